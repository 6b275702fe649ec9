#pragma once
// The intro that plays before the title screen.
#include <cstdint>

enum IntroStateValue : uint8_t {
    IntroGameRuns = 0,
    IntroNoticeShown = 8,
    IntroNoticeWait = 9,
    IntroEnding = 0xfe,
    IntroDone = 0xff,
};

extern uint8_t IntroState;
extern int32_t IntroCounter;

void IntroSequence();
// True while the title-screen intro is playing.
bool IntroRunning();
// A key or a click during the intro: skips the notice, or ends the intro.
void IntroSkip();
// Ends the intro at once, as its last frames would: the game runs from the next frame on.
void IntroFinish();
