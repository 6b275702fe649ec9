#pragma once
// What the park, finances and research windows share: the tabbed frame every page begins with,
// the page switch, and text arguments built word by word. Only those windows' files include this.
#include <array>
#include <cstdint>
#include <cstring>

#include "gfx/draw_target.h"
#include "gfx/text_format.h"
#include "ui/window.h"

// The widgets every tabbed page begins with; a page's own follow from the tabs.
enum TabbedWindowWidget : uint8_t { TabbedFrame, TabbedCaption, TabbedCloseBox, TabbedPanel, TabbedTabFirst };

// The shape of a tabbed window: its size, colours and tabs (image and tooltip per tab).
struct TabbedWindowShape {
    int16_t width;
    int16_t height;
    uint8_t colour;
    uint8_t panelColour;
    uint16_t caption;
    int tabCount;
    const uint32_t* tabImages;
    const uint16_t* tabTooltips;
};

inline constexpr int16_t TabbedPageTop = 43; // below the tabs
constexpr uint32_t TabbedTabsMask(int tabCount) {
    return ((1u << tabCount) - 1) << TabbedTabFirst;
}
constexpr uint32_t TabbedCommonEnabled(int tabCount) {
    return (1u << TabbedCloseBox) | TabbedTabsMask(tabCount);
}

// A page's widget table: the frame, caption, close box, panel and tabs, then the page's own, then the end.
template <size_t Tabs, size_t N>
constexpr auto TabbedWindowWidgets(const TabbedWindowShape& shape, const std::array<WidgetRecord, N>& own) {
    std::array<WidgetRecord, TabbedTabFirst + Tabs + N + 1> widgets{};
    widgets[TabbedFrame] = FrameWidget(shape.colour, shape.width, shape.height);
    widgets[TabbedCaption] = CaptionWidget(shape.colour, shape.width, shape.caption);
    widgets[TabbedCloseBox] = CloseBoxWidget(shape.colour, shape.width);
    widgets[TabbedPanel] = MakeWidget(WidgetType::ImageButton, shape.panelColour, 0, int16_t(shape.width - 1),
                                      TabbedPageTop, int16_t(shape.height - 1));
    for (size_t tab = 0; tab < Tabs; tab++)
        widgets[TabbedTabFirst + tab] =
            MakeWidget(WidgetType::ImageButton, shape.panelColour, int16_t(3 + 31 * tab), int16_t(33 + 31 * tab), 17,
                       43, shape.tabImages[tab], shape.tabTooltips[tab]);
    for (size_t i = 0; i < N; i++)
        widgets[TabbedTabFirst + Tabs + i] = own[i];
    widgets[TabbedTabFirst + Tabs + N] = WidgetEnd();
    return widgets;
}

// Installs a page's widgets, masks and handlers; the window keeps its place, its size follows the page.
// The viewport is dropped and a tool of this window cancelled.
void TabbedWindowPageSet(WindowRecord& w, const WindowDefinition& page);
// The tab of the page pressed, the others raised.
void TabbedWindowTabsPress(WindowRecord& w, int tabCount, int page);
// What every page's mouse-up shares: the close box closes the window, a tab other than the shown
// page's calls `pageSet`. False for a widget of the page's own.
bool TabbedWindowCommonMouseUp(WindowRecord& w, WidgetIndex widget, int tabCount, uint8_t shownPage,
                               void (*pageSet)(WindowRecord&, uint8_t));

// Words for a text's format arguments, in order.
struct TextWords {
    uint8_t bytes[FormatArgsSize]{};
    int offset = 0;
    TextWords& Word(uint16_t value) {
        if (offset + 2 <= int(sizeof bytes)) std::memcpy(bytes + offset, &value, sizeof value);
        offset += 2;
        return *this;
    }
    TextWords& Long(int32_t value) { return Word(uint16_t(uint32_t(value))).Word(uint16_t(uint32_t(value) >> 16)); }
};

// Draws a text at a window point, clipped at the window's right edge less 4; returns the line below.
int32_t WindowTextLine(const WindowRecord& w, const DrawTarget& target, int32_t x, int32_t y, uint16_t text,
                       const TextWords& words = {});
