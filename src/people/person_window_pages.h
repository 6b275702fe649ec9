#pragma once
// What the guest and staff windows share: their words, the tabs every page begins with, page
// switching, the view of the person and the pick-up tool. Only the people windows include this.
#include <array>
#include <cstdint>

#include "people/person.h"
#include "ui/window.h"

// The window's words in its record.
struct PersonWindowState {
    uint8_t page;
    uint8_t dragCounter; // the held person's animation while the pick-up tool runs, 0..47
    uint8_t soundView;   // 1: the view is the one sounds are placed by
    uint8_t unused3;
    uint16_t frame;      // the tab pictures' animation; 0 on a page change
    int16_t pickedX;     // where the lifted person stood, to put it back
    uint16_t tickerOffset;
    uint32_t viewTarget;   // PersonViewNone, entity | PersonViewEntity, or x | y << 16 | PersonViewPoint
    uint32_t viewRotation; // rotation << 8, and a fixed point's z << 16
};
inline PersonWindowState& PersonWindowStateOf(WindowRecord& w) {
    return WindowStateOf<PersonWindowState>(w);
}

inline constexpr uint32_t PersonViewNone = 0xFFFF;
inline constexpr uint32_t PersonViewEntity = 0xC0000000;
inline constexpr uint32_t PersonViewPoint = 0x40000000;

inline constexpr int16_t PersonWidgetTabFirst = 4;
inline constexpr uint16_t TextPersonCaption = 863; // the name alone

// Frame, caption, close box, the page panel and the tabs, then a page's own widgets.
template <size_t Tabs, size_t N>
constexpr auto PersonWindowWidgets(int16_t width, int16_t height, uint8_t frameColour, uint8_t colour,
                                   const std::array<uint16_t, Tabs>& tabTooltips,
                                   const std::array<WidgetRecord, N>& own) {
    std::array<WidgetRecord, PersonWidgetTabFirst + Tabs + N + 1> widgets{};
    widgets[0] = FrameWidget(frameColour, width, height);
    widgets[1] = CaptionWidget(frameColour, width, TextPersonCaption);
    widgets[2] = CloseBoxWidget(frameColour, width);
    widgets[3] = MakeWidget(WidgetType::ImageButton, colour, 2, int16_t(width - 3), 44, int16_t(height - 3));
    for (size_t tab = 0; tab < Tabs; tab++)
        widgets[PersonWidgetTabFirst + tab] =
            MakeWidget(WidgetType::ImageButton, colour, int16_t(4 + 31 * tab), int16_t(34 + 31 * tab), 18, 44,
                       WidgetContentNone, tabTooltips[tab]);
    for (size_t i = 0; i < N; i++)
        widgets[PersonWidgetTabFirst + Tabs + i] = own[i];
    widgets[PersonWidgetTabFirst + Tabs + N] = WidgetEnd();
    return widgets;
}

// The person of the window, of the kind the window shows; a window whose person is gone or has
// become another kind of record closes, and null comes back.
Entity* PersonWindowPerson(WindowRecord& w, bool staff);
// Installs a page from the table: widgets, masks, a fresh frame, no view until it is made again.
void PersonWindowPageSet(WindowRecord& w, const WindowDefinition* const* pages, int pageCount, uint8_t page);
// A tab pressed: the page shown, and the view tab's sound-view choice.
void PersonWindowTabPress(WindowRecord& w, const WindowDefinition* const* pages, int pageCount, uint8_t page);
// Every page: the caption's name and the page's tab pressed (tabs `tabCount` from widget 4).
void PersonWindowCommonPrepare(WindowRecord& w, const Entity& person, int tabCount);
// The window's view of its person over the viewport widget; made again when the target or the
// rotation changes.
void PersonWindowViewUpdate(WindowRecord& w, const Entity& person, WidgetIndex viewport);
// Scrolls the main view to the window's view target, when it has one.
void PersonWindowLocate(WindowRecord& w);
// Draws the viewport, and the sound mark when it is the sound viewport.
void PersonWindowViewDraw(WindowRecord& w, const DrawTarget& target);
// Draws an image centred over a widget.
void PersonWindowImageOnWidget(const WindowRecord& w, const DrawTarget& target, WidgetIndex widget, uint32_t image);

// Whether the person's state lets the player lift it.
bool PersonPickUpAllowed(const Entity& person);
// The pick-up tool of a window's widget: its press, the pointer's moves, the drop and the cancel.
// A guest's drop lowers its happiness target; a staff member's does not, and shows no tile.
void PersonPickUpPress(WindowRecord& w, Entity& person, WidgetIndex widget);
void PersonPickUpToolUpdate(WindowRecord& w, ScreenPoint at, bool showTile);
void PersonPickUpToolDown(WindowRecord& w, ScreenPoint at);
void PersonPickUpToolAbort(WindowRecord& w);

// The guest window's stats page: the six bars' values 0..255 (happiness, energy, hunger, thirst,
// nausea, bathroom) and whether each blinks for a need that is pressing.
struct GuestStatsBars {
    int values[6];
    bool blinks[6];
};
GuestStatsBars GuestStatsBarsOf(const Entity& guest);

// The staff window's pages, for the opener.
extern const WindowDefinition* const StaffWindowPageTables[3];
extern const WindowDefinition* const GuestWindowPageTables[6];
