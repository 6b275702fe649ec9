/*
 * Turns music requests into text commands for a sequencer and reports whether they were accepted.
 * Opening, playing, stopping and status pass through Send to MciSendCommand, which accepts just
 * close all, so MusicOpen and the play calls return 0 while MusicClose returns 1. The Midi
 * functions forward to the Music ones. InitMusic comes first and ShutdownMusic last; the variables
 * here hold the play state and what is needed to put a volume back.
 */
#include "platform/music.h"

#include <cstdio>
#include <cstring>

int32_t MusicMidiKind = MidiKindNone;

namespace {

constexpr uint32_t MciErrorNoDevice = 263;
constexpr uint32_t MusicAnswerSize = 256;

bool Playing = false;
uint32_t SavedVolume = 0;
bool VolumeSaved = false;
bool VolumeChanged = false;

bool Send(const char* command, char* answer = nullptr, uint32_t answerSize = 0) {
    return MciSendCommand(command, answer, answerSize) == 0;
}

} // namespace

uint32_t MciSendCommand(const char* command, char* answer, uint32_t answerSize) {
    // The answer is emptied even when the command fails, so the caller's buffer holds a terminated
    // string either way.
    if (answer != nullptr && answerSize > 0) answer[0] = 0;
    return std::strcmp(command, "close all") == 0 ? 0 : MciErrorNoDevice;
}

void InitMusic() {
    // No MIDI output device is there to look at.
    MusicMidiKind = MidiKindNone;
    MusicClose();
    // Nor a mapper whose volume could be read.
    VolumeSaved = false;
    VolumeChanged = false;
    SavedVolume = 0;
}

void ShutdownMusic() {
    MusicClose();
    // The saved volume packs left in the low 16 bits and right in the high 16: 0x80004000 gives
    // left 0x4000 and right 0x8000.
    if (VolumeSaved && VolumeChanged) MusicSetVolume(uint16_t(SavedVolume), uint16_t(SavedVolume >> 16));
}

int32_t MusicOpen(const char* path) {
    if (!Send("close all")) return 0;
    char command[300];
    // The fixed words take 32 of the 299 usable characters, so a path of up to 267 goes in whole.
    std::snprintf(command, sizeof command, "open %s type sequencer alias MUSIC", path);
    return Send(command) ? 1 : 0;
}

int32_t MusicPlayFromStart() {
    Playing = Send("play MUSIC from 0");
    return Playing ? 1 : 0;
}

int32_t MusicStop() {
    return Send("stop MUSIC") ? 1 : 0;
}

int32_t MusicResume() {
    return Send("play MUSIC") ? 1 : 0;
}

int32_t MusicClose() {
    if (!Send("close all")) return 0;
    Playing = false;
    return 1;
}

int32_t MusicIsPlaying() {
    char answer[MusicAnswerSize];
    Playing = Send("status MUSIC mode", answer, sizeof answer) && std::strcmp(answer, "playing") == 0;
    return Playing ? 1 : 0;
}

int32_t MusicSetVolume(uint16_t, uint16_t) {
    // Only a volume read at start could be changed, and restored at exit; there is none.
    if (!VolumeSaved) return 0;
    VolumeChanged = true;
    return 1;
}

int32_t MidiOpen(const char* path) {
    return MusicOpen(path);
}
int32_t MidiPlayFromStart() {
    return MusicPlayFromStart();
}
int32_t MidiStop() {
    return MusicStop();
}
int32_t MidiResume() {
    return MusicResume();
}
int32_t MidiClose() {
    return MusicClose();
}
int32_t MidiIsPlaying() {
    return MusicIsPlaying();
}
int32_t MidiSetVolume(uint16_t left, uint16_t right) {
    return MusicSetVolume(left, right);
}
