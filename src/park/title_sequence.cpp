#include "park/title_sequence.h"

#include <iterator>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "core/scenery_tool.h"
#include "park/news.h"
#include "park/research.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/scenario_select_window.h"
#include "people/guest.h"
#include "ui/dirty_blocks.h"
#include "ui/window_system.h"

namespace {

constexpr TitleCommand TitleWait(uint8_t n) {
    return {TitleOpcodeWait, n, 0};
}
constexpr TitleCommand TitleLoad(uint8_t description) {
    return {TitleOpcodeLoad, description, 0};
}
constexpr TitleCommand TitleView(uint8_t x, uint8_t y) {
    return {TitleOpcodeView, x, y};
}
constexpr TitleCommand TitleRotate() {
    return {TitleOpcodeRotate, 0, 0};
}
constexpr TitleCommand TitleRestart() {
    return {TitleOpcodeRestart, 0, 0};
}

// One shot a line: the turns and the view, then the wait that holds it.
// clang-format off
constexpr TitleCommand TitleScript[] = {
    TitleLoad(5), TitleRotate(), TitleRotate(), TitleView(47, 99), TitleWait(15),
    TitleRotate(), TitleRotate(), TitleView(90, 48), TitleWait(15),
    TitleRotate(), TitleView(86, 43), TitleWait(15),
    TitleRotate(), TitleRotate(), TitleRotate(), TitleView(57, 50), TitleWait(15),
    TitleRotate(), TitleRotate(), TitleView(86, 64), TitleWait(15),
    TitleLoad(6), TitleView(48, 44), TitleWait(15),
    TitleView(64, 41), TitleWait(15),
    TitleLoad(8), TitleRotate(), TitleRotate(), TitleView(56, 64), TitleWait(15),
    TitleLoad(14), TitleRotate(), TitleRotate(), TitleRotate(), TitleView(96, 88), TitleWait(15),
    TitleView(84, 95), TitleWait(15),
    TitleLoad(15), TitleRotate(), TitleRotate(), TitleView(64, 37), TitleWait(15),
    TitleLoad(9), TitleView(84, 56), TitleWait(15),
    TitleView(34, 36), TitleWait(15),
    TitleView(33, 65), TitleWait(15),
    TitleLoad(16), TitleRotate(), TitleRotate(), TitleRotate(), TitleView(50, 50), TitleWait(15),
    TitleView(35, 39), TitleWait(15),
    TitleRotate(), TitleRotate(), TitleRotate(), TitleView(62, 39), TitleWait(15),
    TitleLoad(17), TitleRotate(), TitleRotate(), TitleRotate(), TitleView(57, 94), TitleWait(15),
    TitleView(44, 84), TitleWait(15),
    TitleRotate(), TitleView(76, 59), TitleWait(15),
    TitleView(76, 48), TitleWait(15),
    TitleLoad(19), TitleView(80, 49), TitleWait(15),
    TitleView(60, 62), TitleWait(15),
    TitleLoad(12), TitleRotate(), TitleRotate(), TitleRotate(), TitleView(50, 77), TitleWait(15),
    TitleRestart()};
// clang-format on
static_assert(std::size(TitleScript) == 89);

constexpr bool LoadsKnownScenarios() {
    for (const TitleCommand& command : TitleScript)
        if (command.opcode == TitleOpcodeLoad && ScenarioSlotOfDescription(command.a) < 0) return false;
    return true;
}
static_assert(LoadsKnownScenarios());

// How long a script that loaded nothing waits before it tries again.
constexpr uint16_t StalledWait = 15 * TitleWaitSteps;

uint8_t Next;
uint16_t Wait;
// The scenario number of the park the script loaded last (none: the title world it began over). A
// world with another number is not the script's to change.
uint16_t Loaded = ScenarioNumberNone;

// The title world becomes the scenario's park; false, and the world as it was, when the file does
// not load or is not the scenario its slot names.
bool ScenarioLoadForTitle(uint8_t description) {
    const int slot = ScenarioSlotOfDescription(description);
    const std::string path = ScenarioFolderPath(("SC" + std::to_string(slot) + ".SC4").c_str());
    if (!FileNameBufferSet(path.c_str()) || ScenarioLoad(uint16_t(slot)) != FileResult::Done) return false;
    TilePointersRebuild();
    EntitySpatialRebuild();
    PeopleNamesRebuild();
    MainViewSavedCentreRestore();
    EntitiesScreenBoundsRefresh();
    SceneryToolInit();
    ResearchInit();
    NewsReset();
    ScreenInvalidateAll();
    StepsSinceReset = 0;
    Loaded = GameState.scenarioNumber;
    return true;
}

// Past the views of a park that did not load: on to the next load or the restart.
void SceneSkip() {
    while (Next < std::size(TitleScript) && TitleScript[Next].opcode != TitleOpcodeLoad &&
           TitleScript[Next].opcode != TitleOpcodeRestart)
        Next++;
}

} // namespace

void TitleSequenceReset() {
    Next = 0;
    Wait = 0;
    Loaded = GameState.scenarioNumber;
    TitleSequenceStep();
}

bool TitleSequenceShowing() {
    return TitleModeActive() && GameState.scenarioNumber == Loaded;
}

void TitleSequenceStep() {
    if (!TitleSequenceShowing()) return;
    if (Wait != 0) {
        Wait--;
        return;
    }
    // A script whose parks all fail to load finds no wait: one pass at most, then it waits anyway.
    for (size_t run = 0; run <= std::size(TitleScript); run++) {
        if (Next >= std::size(TitleScript)) Next = 0;
        const TitleCommand command = TitleScript[Next++];
        switch (command.opcode) {
        case TitleOpcodeWait:
            Wait = uint16_t(command.a * TitleWaitSteps);
            return;
        case TitleOpcodeLoad:
            if (!ScenarioLoadForTitle(command.a)) SceneSkip();
            break;
        case TitleOpcodeView:
            MainViewCentreOnTile(command.a, command.b);
            break;
        case TitleOpcodeRotate:
            MainWindowRotate();
            break;
        case TitleOpcodeRestart:
            Next = 0;
            break;
        }
    }
    Wait = StalledWait;
}

TitleSequencePosition TitleSequenceAt() {
    return {Next, Wait};
}
