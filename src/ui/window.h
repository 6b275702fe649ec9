#pragma once
// The window record, the widget record, the window events and the definition a window class is
// declared by. Only the window manager, the window files and the frame tick use this header.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "gfx/draw_target.h"
#include "paint/viewport_record.h"
#include "ui/window_invalidate.h"
#include "ui/window_system.h"

inline constexpr int WindowScrollCount = 3;
inline constexpr int WindowClassAreaSize = 96;
inline constexpr uint16_t FollowedEntityNone = 0xFFFF;

using WidgetIndex = int16_t;
inline constexpr WidgetIndex WidgetNone = -1;

enum class WidgetType : uint8_t {
    Empty = 0,
    Frame = 1,
    ImageButton = 2,
    ImageButtonPressedImage = 3,
    Image = 4,
    ImagePressedImage = 5,
    ToolbarImage = 6,
    TextButton = 7,
    TextButtonPressedText = 8,
    CentredText = 9,
    LabelBox = 10,
    DropdownBox = 11,
    Viewport = 12,
    GridBox = 13,
    GroupBox = 14,
    Caption = 15,
    CloseBox = 16,
    ScrollView = 17,
    CheckBox = 18,
    CheckBoxLabel = 19,
    BlackBox = 20,
    End = 21,
};
inline constexpr int WidgetTypeCount = 22;

inline constexpr uint8_t ColourTranslucent = 0x80;
inline constexpr uint32_t WidgetContentNone = 0xFFFFFFFF;   // -1: no image or text
inline constexpr uint32_t WidgetContentBorder = 0xFFFFFFFE; // -2: the border only
inline constexpr uint16_t TooltipNone = 0xFFFF;
inline constexpr int16_t WidgetLeftHidden = -2; // left of a widget that widget invalidation skips

struct WidgetRecord {
    WidgetType type;
    uint8_t colour; // window colour 0..26; bit 7 translucent
    int16_t left;   // window-relative, all inclusive
    int16_t right;
    int16_t top;
    int16_t bottom;
    uint32_t content; // image id, text id or flags, by type
    uint16_t tooltip;
};

// The widget tables of the window files are built from these.
constexpr WidgetRecord MakeWidget(WidgetType type, uint8_t colour, int16_t left, int16_t right, int16_t top,
                                  int16_t bottom, uint32_t content = WidgetContentNone,
                                  uint16_t tooltip = TooltipNone) {
    return {type, colour, left, right, top, bottom, content, tooltip};
}
// The frame, caption and close box that a floating window of that width and height begins with.
inline constexpr uint16_t TextCloseBox = 823;    // "X"
inline constexpr uint16_t TooltipCloseBox = 827; // "Close Window"
inline constexpr uint16_t TooltipCaption = 828;  // "Window Title - Drag this to move window"
constexpr WidgetRecord FrameWidget(uint8_t colour, int16_t width, int16_t height) {
    return MakeWidget(WidgetType::Frame, colour, 0, int16_t(width - 1), 0, int16_t(height - 1));
}
constexpr WidgetRecord CaptionWidget(uint8_t colour, int16_t width, uint16_t text) {
    return MakeWidget(WidgetType::Caption, colour, 1, int16_t(width - 2), 1, 14, text, TooltipCaption);
}
constexpr WidgetRecord CloseBoxWidget(uint8_t colour, int16_t width) {
    return MakeWidget(WidgetType::CloseBox, colour, int16_t(width - 13), int16_t(width - 3), 2, 13,
                      TextCloseBox, TooltipCloseBox);
}
constexpr WidgetRecord WidgetEnd() {
    return {WidgetType::End, 0, 0, 0, 0, 0, 0, TooltipNone};
}

enum WindowFlag : uint16_t {
    WindowFlagStickToBack = 0x0001,
    WindowFlagStickToFront = 0x0002,
    WindowFlagViewLocked = 0x0004,
    WindowFlagSmoothScroll = 0x0008,
    WindowFlagTransparent = 0x0010,
    WindowFlagResizable = 0x0080,
    WindowFlagProtected = 0x0100,
    WindowFlagHighlightMask = 0x0600,
};
inline constexpr int WindowHighlightShift = 9;

// Creation flags of WindowCreateAt: the window flags shifted up by 8.
inline constexpr uint32_t WindowCreateStickToBack = 0x100;
inline constexpr uint32_t WindowCreateStickToFront = 0x200;
inline constexpr uint32_t WindowCreateTransparent = 0x1000;
inline constexpr uint32_t WindowCreateResizable = 0x8000;
inline constexpr uint32_t WindowCreateProtected = 0x10000;

enum ScrollFlag : uint16_t {
    ScrollFlagHorizontalBar = 0x01,
    ScrollFlagHorizontalThumbHeld = 0x02,
    ScrollFlagLeftArrowHeld = 0x04,
    ScrollFlagRightArrowHeld = 0x08,
    ScrollFlagVerticalBar = 0x10,
    ScrollFlagVerticalThumbHeld = 0x20,
    ScrollFlagUpArrowHeld = 0x40,
    ScrollFlagDownArrowHeld = 0x80,
    ScrollFlagsHeld = 0xEE,
};

// Sizes and offsets are 32-bit so that no content size can wrap the thumb arithmetic.
struct ScrollArea {
    uint16_t flags;
    int32_t horizontalOffset;
    int32_t contentWidth;
    int32_t horizontalThumbStart;
    int32_t horizontalThumbEnd;
    int32_t verticalOffset;
    int32_t contentHeight;
    int32_t verticalThumbStart;
    int32_t verticalThumbEnd;
};

enum class ScrollPart : int8_t {
    None = -1,
    Contents = 0,
    LeftArrow = 1,
    RightArrow = 2,
    TrackLeft = 3,
    TrackRight = 4,
    HorizontalThumb = 5,
    UpArrow = 6,
    DownArrow = 7,
    TrackAbove = 8,
    TrackBelow = 9,
    VerticalThumb = 10,
};

enum class WindowEvent : uint8_t {
    OnClose = 0,
    OnMouseUp = 1,
    OnRefresh = 2,
    OnMouseDown = 3,
    OnDropdown = 4,
    OnPeriodicUpdate = 5,
    OnUpdate = 6,
    OnToolUpdate = 7,
    OnToolDown = 8,
    OnToolDrag = 9,
    OnToolUp = 10,
    OnToolAbort = 11,
    OnScrollGetSize = 12,
    OnScrollMouseDown = 13,
    OnScrollMouseOver = 14,
    OnTextInput = 15,
    OnViewportRotate = 16,
    OnScrollBarDown = 17,
    OnTooltip = 18,
};

struct ScreenPoint {
    int32_t x;
    int32_t y;
};

struct ScrollSize {
    int32_t width;
    int32_t height;
};

struct WindowRecord;
struct WindowDefinition;

// One named slot per window event; an empty slot ignores the event.
struct WindowEvents {
    void (*close)(WindowRecord& w) = nullptr;
    void (*mouseUp)(WindowRecord& w, WidgetIndex widget) = nullptr;
    void (*refresh)(WindowRecord& w) = nullptr;
    void (*mouseDown)(WindowRecord& w, WidgetIndex widget) = nullptr;
    void (*dropdown)(WindowRecord& w, int16_t item, WidgetIndex owner) = nullptr;
    void (*periodicUpdate)(WindowRecord& w) = nullptr;
    void (*update)(WindowRecord& w) = nullptr;
    void (*toolUpdate)(WindowRecord& w, WidgetIndex widget, ScreenPoint at) = nullptr;
    void (*toolDown)(WindowRecord& w, WidgetIndex widget, ScreenPoint at) = nullptr;
    void (*toolDrag)(WindowRecord& w, WidgetIndex widget, ScreenPoint at) = nullptr;
    void (*toolUp)(WindowRecord& w, WidgetIndex widget, ScreenPoint at) = nullptr;
    void (*toolAbort)(WindowRecord& w, WidgetIndex widget) = nullptr;
    ScrollSize (*scrollGetSize)(WindowRecord& w, int scrollIndex) = nullptr;
    void (*scrollMouseDown)(WindowRecord& w, int scrollIndex, ScreenPoint content) = nullptr;
    void (*scrollMouseOver)(WindowRecord& w, int scrollIndex, ScreenPoint content) = nullptr;
    // text is null when the prompt was cancelled or closed.
    void (*textInput)(WindowRecord& w, WidgetIndex widget, const char* text) = nullptr;
    void (*viewportRotate)(WindowRecord& w) = nullptr;
    void (*scrollBarDown)(WindowRecord& w, int scrollIndex, ScrollPart part) = nullptr;
    // False: no tooltip. May set FormatArgs for the tooltip's text.
    bool (*tooltip)(WindowRecord& w, WidgetIndex widget) = nullptr;
};

// A window class as data: its widgets, masks, handlers and paint.
struct WindowDefinition {
    WindowClass windowClass;
    int16_t width;
    int16_t height;
    const WidgetRecord* widgets;
    uint32_t enabledWidgets = 0;
    uint32_t holdRepeatWidgets = 0;
    uint32_t creationFlags = 0;
    const WindowEvents* events = nullptr;
    // Masks, widget lists and format arguments for the coming draw or hit test.
    void (*prepare)(WindowRecord& w) = nullptr;
    // Null: WindowDraw alone.
    void (*draw)(WindowRecord& w, const DrawTarget& target) = nullptr;
    // The contents of scroll view scrollIndex, in content coordinates.
    void (*scrollDraw)(WindowRecord& w, int scrollIndex, const DrawTarget& target) = nullptr;
    // The page this declaration shows of a window with pages; -1 for a window without.
    int8_t page = -1;
};

struct WindowRecord {
    const WindowDefinition* definition;
    ViewportRecord* viewport;
    uint32_t enabledWidgets;
    uint32_t disabledWidgets;
    uint32_t pressedWidgets;
    uint32_t holdRepeatWidgets;
    const WidgetRecord* widgets;
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    int16_t minWidth;
    int16_t maxWidth;
    int16_t minHeight;
    int16_t maxHeight;
    uint16_t number;
    uint16_t flags;
    ScrollArea scrolls[WindowScrollCount];
    alignas(8) uint8_t classArea[WindowClassAreaSize];
    uint16_t followedEntity;
    int16_t viewTargetX;
    int16_t viewTargetY;
    WindowClass windowClass;
};

// The one way to a window class's own state in its record.
template <class State> State& WindowStateOf(WindowRecord& w) {
    static_assert(sizeof(State) <= WindowClassAreaSize, "a window's state must fit its record's class area");
    static_assert(std::is_trivially_copyable_v<State> && alignof(State) <= 8);
    return *reinterpret_cast<State*>(w.classArea);
}

inline uint8_t WindowHighlightCountdown(const WindowRecord& w) {
    return (w.flags & WindowFlagHighlightMask) >> WindowHighlightShift;
}
inline void WindowHighlightCountdownSet(WindowRecord& w, uint8_t count) {
    w.flags = uint16_t((w.flags & ~WindowFlagHighlightMask) | ((count & 3) << WindowHighlightShift));
}
