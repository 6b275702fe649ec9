#include "park/scenario_start.h"

#include <string>
#include <utility>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/news.h"
#include "platform/main_loop.h"
#include "ui/dirty_blocks.h"

namespace {

std::string RequestedScenario;

} // namespace

FileResult RequestedScenarioResult = FileResult::Done;

FileResult ScenarioFileStart(const char* path) {
    // The clock makes every start of the same scenario a different game.
    const RandomStateRecord prepared{GetTimeMs() ^ GameState.randomState.s0, GameState.randomState.s1};
    if (!FileNameBufferSet(path)) return FileResult::PathTooLong;
    const FileResult result = ScenarioLoad();
    if (result != FileResult::Done) return result;
    LoadedGameRebuild();
    GameState.randomState = prepared;
    NewsReset();
    ScreenInvalidateAll();
    StepsSinceReset = 0;
    FrameAbandon();
}

void ScenarioStartRequest(const char* path) {
    RequestedScenario = path != nullptr ? path : "";
}

void ScenarioStartRequested() {
    if (RequestedScenario.empty()) return;
    const std::string path = std::move(RequestedScenario);
    RequestedScenario.clear();
    RequestedScenarioResult = FileResult::Done; // stays when the start works and ends the frame
    RequestedScenarioResult = ScenarioFileStart(path.c_str());
}
