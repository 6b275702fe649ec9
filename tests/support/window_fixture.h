#pragma once
// A 640 x 480 screen in memory with an empty window system, and windows of the classes no game
// window uses, so that tests drive the manager itself.
#include <cstdint>
#include <vector>

#include "ui/window.h"

inline constexpr WindowClass TestWindowClassA = 0x03;
inline constexpr WindowClass TestWindowClassB = 0x04;
inline constexpr WindowClass TestWindowClassC = 0x07;

// What the test windows were told, in order.
struct TestWindowLog {
    std::vector<WindowEvent> events;
    std::vector<WidgetIndex> widgets;
    int paints;
};
extern TestWindowLog TestWindows;

// A 200 x 150 window: frame, caption, close box, a text button (hold-repeat) and a scroll view.
enum TestWidget : uint8_t { TestFrame, TestCaption, TestCloseBox, TestButton, TestScroll, TestWidgetCount };
extern const WindowDefinition TestWindowDefinition;
// The same, of another class, transparent.
extern const WindowDefinition TestTransparentDefinition;

// A plain window over the whole screen, stuck to the back, of class TestWindowClassC.
WindowRecord* OpenBackdrop();

class WindowScreen {
  public:
    WindowScreen();
    ~WindowScreen();
    // Redraws what is dirty and reads it back.
    void Redraw();

    std::vector<uint8_t> pixels;
};
