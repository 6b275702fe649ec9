#pragma once
// MIDI music through the system's sequencer. This system has none: "close all" is the one command
// that succeeds, so music opens, plays and reports nothing, and no MIDI volume is ever saved.
#include <cstdint>

enum MidiKind : int32_t {
    MidiKindNone = 0,
    MidiKindSynthesiser = 1,
    MidiKindFm = 2,
    MidiKindAwe = 3,
};

extern int32_t MusicMidiKind;

void InitMusic();
void ShutdownMusic();
int32_t MusicOpen(const char* path);
int32_t MusicPlayFromStart();
int32_t MusicStop();
int32_t MusicResume();
int32_t MusicClose();
int32_t MusicIsPlaying();
int32_t MusicSetVolume(uint16_t left, uint16_t right);

// The public wrappers, in the same order.
int32_t MidiOpen(const char* path);
int32_t MidiPlayFromStart();
int32_t MidiStop();
int32_t MidiResume();
int32_t MidiClose();
int32_t MidiIsPlaying();
int32_t MidiSetVolume(uint16_t left, uint16_t right);

// What the stand-in sequencer answers: 0 for success, else an error; `answer` gets the text of a
// status query.
uint32_t MciSendCommand(const char* command, char* answer, uint32_t answerSize);
