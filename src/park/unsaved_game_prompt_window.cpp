/*
 * Shows a small window offering to save before the current game is left, and holds the game paused
 * meanwhile. UnsavedGamePromptOpen creates the window and notes in its State whether it did the
 * pausing; OnClose uses that note to undo it. The buttons don't leave the game themselves: they
 * send either a close or a carry-out request through the leave-game functions.
 */
#include "park/unsaved_game_prompt_window.h"

#include <algorithm>
#include <cstring>

#include "gfx/graphics.h"
#include "gfx/text_draw.h"
#include "park/file_menu.h"
#include "park/leave_game.h"
#include "park/pause.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr int16_t Width = 310;
constexpr int16_t Height = 80;
constexpr int32_t HighestTop = 30;
constexpr uint8_t Colour = 26;
constexpr uint16_t TextCaption = 863;        // the kind's title
constexpr uint16_t TextKindTitleFirst = 966; // "Load Game", "New Game", "Quit Game"
constexpr uint16_t TextWarning = 963;        // "Warning!"
constexpr uint16_t TextNotSaved = 964;       // "You haven't saved your current game recently..."
constexpr uint16_t TextSaveGame = 960;
constexpr uint16_t TextDoNotSave = 961;

// The values index Widgets and form the enabled bits below, so both lists need the same order; the
// assertion compares only their lengths.
enum Widget : uint8_t { Frame, Caption, CloseBox, SaveGameButton, DoNotSaveButton, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::TextButton, Colour, 10, 149, 58, 71, TextSaveGame),
    MakeWidget(WidgetType::TextButton, Colour, 160, 299, 58, 71, TextDoNotSave),
    WidgetEnd(),
};
static_assert(std::size(Widgets) == WidgetCount + 1);

struct State {
    bool pausedGame; // the prompt paused the game, and unpauses it when it closes
};

void OnMouseUp(WindowRecord&, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        LeaveGamePromptCloseSend();
        break;
    case SaveGameButton:
        // When SaveGameAsk returns false the game is not left: only the prompt closes and play
        // goes on.
        if (SaveGameAsk())
            LeaveGameCarryOutSend();
        else
            LeaveGamePromptCloseSend();
        break;
    case DoNotSaveButton:
        LeaveGameCarryOutSend();
        break;
    default:
        break;
    }
}

void OnClose(WindowRecord& w) {
    // PauseToggle flips the state, so the game must still be paused here; if something else had
    // already resumed it, a toggle would pause it again.
    if (WindowStateOf<State>(w).pausedGame && GamePausedNow()) PauseToggle();
}

void Prepare(WindowRecord&) {
    // Fills the argument that the caption text shows. The kind is capped at LeaveGameQuit so that
    // a larger value can't reach past the titles; kind 0 gives 966, "Load Game".
    FormatArgsSet16(0, uint16_t(TextKindTitleFirst + std::min<uint8_t>(LeaveKind, LeaveGameQuit)));
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    DrawTextIdCentred(TextWarning, nullptr, WindowTextColour, w.x + Width / 2, w.y + 21, target);
    DrawTextIdCentred(TextNotSaved, nullptr, WindowTextColour, w.x + Width / 2, w.y + 36, target);
}

constexpr WindowEvents Events{.close = OnClose, .mouseUp = OnMouseUp};
constexpr WindowDefinition Definition{.windowClass = WindowClassUnsavedGamePrompt,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets =
                                          (1u << CloseBox) | (1u << SaveGameButton) | (1u << DoNotSaveButton),
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void UnsavedGamePromptOpen() {
    // An open prompt is closed before the pause state is read, so that its OnClose can resume the
    // game. Otherwise the new prompt would find the game paused, take no charge of it, and leave
    // it paused on closing.
    WindowCloseByClass(WindowClassUnsavedGamePrompt);
    const int32_t x = (ScreenWidth - Width) / 2;
    // On a screen 480 high the top is 240 - 40 = 200; on one 100 high the centred 10 is raised to
    // 30.
    const int32_t y = std::max(HighestTop, ScreenHeight / 2 - Height / 2);
    WindowRecord* w = WindowCreateAt(Definition, x, y, Width, Height, 0);
    if (w == nullptr) return;
    const bool pause = !GamePausedNow();
    WindowStateOf<State>(*w).pausedGame = pause;
    if (pause) PauseToggle();
}

void UnsavedGamePromptClose() {
    WindowCloseByClass(WindowClassUnsavedGamePrompt);
}
