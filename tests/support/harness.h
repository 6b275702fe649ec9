#pragma once
// Boots the game on the headless host and drives it frame by frame, as the main loop would.
#include <cstdint>

#include "platform/host/host.h"

class GameHarness {
  public:
    // A fresh headless host (clock at 0, the default desktop unless one is given), no frame run yet.
    GameHarness();
    explicit GameHarness(const HostDesktop& desktop);
    // Runs frames of the fixed headless length.
    void RunFrames(int frames);
    // Runs one frame that begins deltaMs after the previous one began.
    void RunFrameAfter(uint32_t deltaMs);
    // Boots and runs until the intro has ended and the title world runs. Returns the frames it took.
    int RunUntilTitle(int frameLimit = 5000);
    // Queues a window message for the next frame.
    void Push(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
    void Click(int32_t x, int32_t y);
    void KeyPress(uint32_t virtualKey);
    // False once the game asked to quit.
    bool running() const { return running_; }

  private:
    void Frame();
    bool running_ = true;
};
