#pragma once
// Boots the game on the headless host and drives it frame by frame, as the main loop would.
#include <cstdint>
#include <vector>

#include "platform/host/host.h"

inline constexpr uint8_t KeyShift = 1;
inline constexpr uint8_t KeyControl = 2;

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
    // Presses a key with modifiers (KeyShift, KeyControl) held down, runs the frame that takes it,
    // then lets the modifiers go.
    void Key(uint32_t virtualKey, uint8_t modifiers = 0);
    // Holds a key down, or lets it go, from the next frame on.
    void KeyHold(uint32_t virtualKey);
    void KeyRelease(uint32_t virtualKey);
    void RightClick(int32_t x, int32_t y);
    // Presses a button (WM_LBUTTONDOWN or WM_RBUTTONDOWN) at from, moves to `to` in equal steps over
    // the frames, releases there.
    void Drag(uint32_t press, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int frames);
    // Rests the pointer there for the frames.
    void Hover(int32_t x, int32_t y, int frames);
    // Clicks the centre of a widget of an open window, from the window's own table; false when the
    // window is not open.
    bool ClickWidget(uint8_t windowClass, uint16_t number, int16_t widget);
    // The player types the text into the open prompt and presses OK, or presses Cancel; false when
    // no prompt is open.
    bool Answer(const char* text);
    // The screen's pixel after one more frame, so that what input changed is drawn. From the first
    // call on the headless window counts as watched, so the frames paint the screen.
    uint8_t PixelAt(int32_t x, int32_t y);
    // The whole screen after one more frame, row by row, ScreenWidth pixels a row.
    std::vector<uint8_t> Screen();
    bool Cancel();
    // False once the game asked to quit.
    bool running() const { return running_; }

  private:
    void Frame();
    bool running_ = true;
};
