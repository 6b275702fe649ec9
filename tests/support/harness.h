#pragma once
// Boots the game on the headless host and drives it frame by frame, as the main loop would.
#include <cstdint>

#include "platform/host/host.h"

class GameHarness {
  public:
    // A fresh headless host, clock at 0, no frame run yet.
    GameHarness();
    // Runs frames of the fixed headless length.
    void RunFrames(int frames);
    // Runs one frame that begins deltaMs after the previous one began.
    void RunFrameAfter(uint32_t deltaMs);
    // Boots and runs until the intro has ended and the title world runs. Returns the frames it took.
    int RunUntilTitle(int frameLimit = 5000);
    void Push(HostEventType type, int32_t x = 0, int32_t y = 0, uint32_t key = 0);
    void Click(int32_t x, int32_t y);
    void KeyPress(uint32_t virtualKey);
    // False once the game asked to quit.
    bool running() const { return running_; }

  private:
    void Frame();
    bool running_ = true;
};
