/*
 * Shows the scenarios of the index as a scrolling list and starts the one clicked. The window's
 * state holds a hovered slot and a clicked slot, with a countdown for each. The mouse handlers
 * turn a content position into a slot and restart the countdowns; the update handler runs them
 * down, then ends the highlight or starts the scenario. Rows are the slots with a file name, in
 * slot order; counting, lookup and drawing must agree on that rule, or a click would pick another
 * row than the one seen.
 */
#include "park/scenario_select_window.h"

#include <algorithm>
#include <iterator>

#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "platform/files.h"
#include "ui/sound.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 400;
constexpr int16_t Height = 200;
constexpr int32_t HighestTop = 30;
constexpr uint8_t Colour = 1;
constexpr uint16_t TextTitle = 2292;
constexpr uint16_t TextCloseBox = 823;
constexpr uint16_t TextScenarioName = 2293;
constexpr uint16_t TextCompletedBy = 2799;
constexpr uint16_t TextArgumentOnly = 863; // the tooltip's words come from the window
constexpr uint8_t LockedColour = 0x41;
constexpr int32_t NameCentreX = 179;
constexpr int32_t CompletedLineOffset = 12;
constexpr int32_t TickX = 355;
constexpr uint8_t HoverFrames = 5;
constexpr uint8_t ClickFrames = 4;
constexpr uint8_t SoundRowClicked = 4;
constexpr uint8_t SoundScenarioStarts = 5;
constexpr int LockableSlots = 32;
constexpr uint32_t ScrollVertical = 2;

// The order must match `Widgets` below, because these values serve as widget indexes and as bit
// numbers in the enabled mask. The assert checks only the number of entries, one more than here
// for the end marker.
enum Widget : uint8_t { Frame, Caption, CloseBox, List, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::Frame, Colour, 0, Width - 1, 0, Height - 1),
    MakeWidget(WidgetType::Caption, Colour, 1, Width - 2, 1, 14, TextTitle),
    MakeWidget(WidgetType::CloseBox, Colour, Width - 13, Width - 3, 2, 13, TextCloseBox),
    MakeWidget(WidgetType::ScrollView, Colour, 3, Width - 4, 17, Height - 4, ScrollVertical,
               TextArgumentOnly),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);
constexpr uint32_t EnabledWidgets = 1u << CloseBox;

// A slot is held only while its countdown is above 0: the mouse handlers set both together, and
// the slot returns to -1 when the count runs out.
struct State {
    int16_t hoverSlot; // -1 none
    int16_t clickedSlot;
    uint8_t hoverFrames;
    uint8_t clickFrames;
    uint16_t tooltipText; // TooltipNone: the row under the cursor has none
};

// The mask has 32 bits and a shift by 32 or more is undefined, so the range test comes first;
// slots from 32 up count as open.
bool SlotLocked(int slot) {
    return slot < LockableSlots && ((ScenarioIndex.lockMask >> slot) & 1);
}

int RowCount() {
    int rows = 0;
    for (const auto& name : ScenarioIndex.fileNames)
        rows += name[0] != 0;
    return rows;
}

// Slot 3 has table entry 5 and gives text 2805; slots from 22 up have no entry and so no
// description.
uint16_t DescriptionOf(int slot) {
    if (slot >= ScenarioOrderTableSize) return TooltipNone;
    return uint16_t(ScenarioDescriptionFirstText + ScenarioOrderTable[slot]);
}

int SlotAt(ScreenPoint content) {
    // A negative y is refused before the division, which rounds towards zero and would turn -5
    // into row 0. A y of 50 falls in row 2.
    if (content.x >= ScenarioSelectRowWidth || content.y < 0) return -1;
    return ScenarioSelectSlotOfRow(content.y / ScenarioSelectRowHeight);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    // Each hover over an open row sets the count back to 5, so the highlight goes out on the fifth
    // update after the last one.
    if (state.hoverFrames != 0 && --state.hoverFrames == 0) {
        state.hoverSlot = -1;
        WindowInvalidate(&w);
    }
    // A count of 0 means that no click is waiting; testing it before the decrement keeps the byte
    // from wrapping to 255.
    if (state.clickFrames == 0 || --state.clickFrames != 0) return;
    const int16_t slot = state.clickedSlot;
    // Reset before the start, because a start that works ends the frame and does not come back
    // here; after a failed one the list shows no pressed row.
    state.clickedSlot = -1;
    WindowInvalidate(&w);
    SoundPlay(SoundScenarioStarts, w.x + w.width / 2);
    ScenarioStart(uint16_t(slot));
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    return {0, ScenarioSelectRowHeight * RowCount()};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    const int slot = SlotAt(content);
    if (slot < 0) return;
    State& state = WindowStateOf<State>(w);
    // A locked row gets the locked text but no highlight; an earlier highlight is left to run out.
    uint16_t text = TextScenarioLocked;
    if (!SlotLocked(slot)) {
        text = DescriptionOf(slot);
        if (state.hoverSlot != slot) WindowInvalidate(&w);
        state.hoverSlot = int16_t(slot);
        state.hoverFrames = HoverFrames;
    }
    // Closed only when the text changes: an open tooltip would keep the former row's words, while
    // closing it at every mouse move would stop it from staying up.
    if (text == state.tooltipText) return;
    state.tooltipText = text;
    TooltipClose();
}

// The press only arms the start, which follows on the fourth update. A click on another open row
// before then replaces the slot and starts the count again.
void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    const int slot = SlotAt(content);
    if (slot < 0 || SlotLocked(slot)) return;
    State& state = WindowStateOf<State>(w);
    state.clickedSlot = int16_t(slot);
    state.clickFrames = ClickFrames;
    SoundPlay(SoundRowClicked, w.x + w.width / 2);
    WindowInvalidate(&w);
}

bool OnTooltip(WindowRecord& w, WidgetIndex widget) {
    const State& state = WindowStateOf<State>(w);
    if (widget != List || state.tooltipText == TooltipNone) return false;
    // Hands the text chosen by the last hover to the list's fixed tooltip text, which prints just
    // this argument.
    FormatArgsSet16(0, state.tooltipText);
    return true;
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    const State& state = WindowStateOf<State>(w);
    int32_t y = 0;
    for (int slot = 0; slot < ScenarioSlotCount; slot++) {
        if (ScenarioIndex.fileNames[slot][0] == 0) continue;
        // The pressed look wins when the same row is both hovered and clicked.
        if (slot == state.clickedSlot || slot == state.hoverSlot)
            BevelBoxDraw(0, ScenarioSelectRowWidth - 1, y, y + ScenarioSelectRowHeight - 1, Colour,
                         slot == state.clickedSlot ? BevelInset : 0, target);
        uint8_t arguments[FormatArgsSize] = {};
        StoreLittle32(arguments, FormatStringRegister(ScenarioIndex.scenarioNames[slot]));
        // Open rows in the window's text colour; locked ones greyed, in the window colour's shade.
        const uint8_t colour = SlotLocked(slot) ? LockedColour : WindowTextColour;
        DrawTextIdCentred(TextScenarioName, arguments, colour, NameCentreX, y + 1, target);
        const int32_t best = ScenarioIndex.bestCompanyValues[slot];
        // Only the marker means not completed, so a best value of 0 or below is still shown. The
        // chart name replaces the scenario name in the first four argument bytes and the value
        // fills the next four.
        if (best != ScenarioNotCompleted) {
            StoreLittle32(arguments, FormatStringRegister(ScenarioIndex.chartNames[slot]));
            StoreLittle32(arguments + 4, uint32_t(best));
            DrawTextIdCentred(TextCompletedBy, arguments, colour, NameCentreX, y + 1 + CompletedLineOffset,
                              target);
            DrawSprite(ImageScenarioCompleted, TickX, y + 1, target);
        }
        y += ScenarioSelectRowHeight;
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver,
                              .tooltip = OnTooltip};
constexpr WindowDefinition Definition{.windowClass = WindowClassScenarioSelection,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledWidgets,
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

} // namespace

int ScenarioSelectSlotOfRow(int row) {
    if (row < 0) return -1;
    for (int slot = 0; slot < ScenarioSlotCount; slot++) {
        if (ScenarioIndex.fileNames[slot][0] == 0) continue;
        // Counts down over the filled slots only: with slots 0, 2 and 5 filled, row 1 passes slot
        // 0, skips slot 1 and returns 2.
        if (row-- == 0) return slot;
    }
    return -1;
}

void ScenarioSelectWindowOpen() {
    if (WindowFind(WindowClassScenarioSelection) != nullptr) return;
    // A screen 480 high gives a top of 140; at 240 the centred value of 20 is raised to 30.
    const int32_t top = std::max(HighestTop, ScreenHeight / 2 - Height / 2);
    WindowRecord* w = WindowCreateAt(Definition, (ScreenWidth - Width) / 2, top, Width, Height, 0);
    if (w == nullptr) return;
    // Slot 0 is a real row, so none has to be written as -1; a zeroed state would draw slot 0 as
    // pressed.
    WindowStateOf<State>(*w) = State{-1, -1, 0, 0, TooltipNone};
    WindowScrollsInit(*w);
}
