#pragma once
// Input recording and playback: the pointer's position and button events of every frame as a
// stream of little-endian 16-bit words, played back into the tutorial's park so that the same
// input builds the same park.
#include <cstdint>

struct GameStateImage;

enum InputRecordModeValue : uint8_t {
    InputRecordOff = 0,
    InputRecordPlayback = 1,
    InputRecordRecording = 2,
};
extern uint8_t InputRecordMode;

// The scenario a recording is made in and played back into: description number 2, slot 0.
inline constexpr uint8_t InputRecordScenarioDescription = 2;
// Recorded words are written in pieces of this many bytes.
inline constexpr uint32_t InputRecordBufferSize = 1000;

// Plays the recording at `path` back into the tutorial's park. Does not return when the park
// starts (the frame ends); nothing happens when the file cannot be read, and playback stops at
// once when the park does not start.
void InputPlaybackStart(const char* path);
// As InputPlaybackStart, with the tutorial's park laid from `loaded`, the image its scenario file
// loads to, in place of reading that file again: for playing many recordings from the park's start.
// Returns with playback running (the frame goes on), or false, with the game as it was, when the
// recording cannot be read.
bool InputPlaybackStartLoaded(const char* path, const GameStateImage& loaded);
void InputPlaybackStop();
// The next word; false, with playback stopped and control back with the player, at the end of the
// recording.
bool InputPlaybackReadWord(uint16_t* word);

// Records into `path` from the start of the tutorial's park. Does not return when the park starts;
// nothing happens when the file cannot be made, and recording stops when the park does not start.
// The words go to a file beside `path` that takes its place when the recording stops.
void InputRecordStart(const char* path);
void InputRecordWriteWord(uint16_t word);
// Writes what is left and puts the recording in its place. False when it was not written whole
// (nothing then reaches `path`); true when no recording was running.
bool InputRecordStop();

// Asks for a recording or a playback to begin once start-up is done (the host's --record and
// --play); begun in the frame that takes it, as a requested scenario is.
void InputRecordRequest(const char* path, InputRecordModeValue mode);
void InputRecordRequested();
// False once a recording failed to be written: what the host reports at exit.
bool InputRecordWrittenWhole();

// The input routines' side of the stream, once per call. Positions come back clamped to the screen.
struct RecordedPointer {
    int32_t x;
    int32_t y;
};
// Playback: the cursor position from the recording; false when playback is not running or ended.
bool InputPlaybackCursorRead(RecordedPointer* at);
// Recording: the cursor position the game read.
void InputRecordCursorWrite(RecordedPointer at);
// Playback: the next event (kind 1..4 and position); false when the frame has no more events, or
// playback ended (the end of the recording, a half word or a kind outside 1..4).
bool InputPlaybackEventRead(uint8_t* kind, RecordedPointer* at);
// Recording: an event (kind 1..4) the game read, or with kind 0 the end of the frame's events.
void InputRecordEventWrite(uint8_t kind, RecordedPointer at);
