#include "park/scenario_start.h"

#include <string>
#include <utility>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/input_playback.h"
#include "park/news.h"
#include "park/park.h"
#include "park/park_window.h"
#include "park/research.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"
#include "platform/main_loop.h"
#include "ui/dirty_blocks.h"
#include "ui/error_window.h"

namespace {

std::string RequestedScenario;

// Loads the file, and on success begins the scenario and ends the frame.
FileResult ScenarioBegin(const char* path, uint16_t requiredNumber) {
    // The clock makes every start of the same scenario a different game.
    const RandomStateRecord prepared{GetTimeMs() ^ GameState.randomState.s0, GameState.randomState.s1};
    if (!FileNameBufferSet(path)) return FileResult::PathTooLong;
    const FileResult result = ScenarioLoad(requiredNumber);
    if (result != FileResult::Done) return result;
    ScenarioLoadedBegin(prepared);
    FrameAbandon();
}

} // namespace

FileResult RequestedScenarioResult = FileResult::Done;

void ScenarioLoadedBegin(const RandomStateRecord& prepared) {
    LoadedGameRebuild();
    DefaultSaveName();
    // A recording needs the same game every time it is made or played: the file's own random state.
    if (InputRecordMode == InputRecordOff) GameState.randomState = prepared;
    ResearchInit();
    NewsReset();
    if (GameState.parkRecord.objectiveType != ObjectiveNone) ParkWindowOpenObjectivePage();
    ParkRecord& park = GameState.parkRecord;
    park.parkRating = ParkRatingCalc();
    park.parkValue = ParkValueCalc();
    park.companyValue = CompanyValueCalc();
    ScreenInvalidateAll();
    StepsSinceReset = 0;
}

FileResult ScenarioStart(uint16_t slot) {
    if (slot >= ScenarioSlotCount || ScenarioIndex.fileNames[slot][0] == 0) return FileResult::Missing;
    const FileResult result = ScenarioBegin(ScenarioFolderPath(ScenarioIndex.fileNames[slot]).c_str(), slot);
    ErrorWindowOpen(TextLoadFailed, TextFileInvalidData);
    return result;
}

FileResult ScenarioFileStart(const char* path) {
    return ScenarioBegin(path, ScenarioNumberNone);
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
