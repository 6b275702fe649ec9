// The fair with its staff played for a game year: saved at the start of every month, each saved
// game loaded into a fresh process runs that month exactly as the game that was never saved, and
// nothing comes apart between any two steps on the way.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/install_files.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "people/guest_fixture.h"
#include "people/staff.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace {

using namespace saved_game_fixture;

constexpr char FairScenario[] = "SC6.SC4";
constexpr int MonthsInAYear = 8;
// The process that plays one month from a saved game reads its job here: the saved game, the
// steps to run and the file for the image it ends with, split by '|'.
constexpr char MonthJob[] = "GYROVALE_FAIR_SOAK_MONTH";

Bytes ImageBytes() {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&GameState);
    return Bytes(bytes, bytes + sizeof(GameStateImage));
}

// Runs frames of one step each, checking what must hold after every one; false (with a failure)
// at the first that breaks.
bool RunChecked(GameHarness& game, uint32_t steps) {
    for (uint32_t step = 0; step < steps; step++) {
        game.RunFrames(1);
        const std::string broken = guest_fixture::ParkInvariantBroken();
        if (!broken.empty()) {
            ADD_FAILURE() << broken << ", at step " << GameState.stepCounter << " of month "
                          << int(GameState.dateMonth);
            return false;
        }
    }
    return true;
}

} // namespace

// Started by the test below in a process of its own: loads a month's saved game and plays the month.
TEST(FairSoak, OneMonthFromASavedGame) {
    const char* job = std::getenv(MonthJob);
    if (job == nullptr) GTEST_SKIP() << "started by AYearOfTheFair...";
    const std::string paths = job;
    const size_t first = paths.find('|');
    const size_t second = paths.find('|', first + 1);
    GameHarness game;
    game.RunUntilTitle();
    PendingFileRemember(paths.substr(0, first).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the saved game did not load";
    ASSERT_TRUE(RunChecked(game, uint32_t(std::stoul(paths.substr(first + 1, second - first - 1)))));
    FileBytesWrite(paths.substr(second + 1), ImageBytes());
}

TEST(FairSoak, AYearOfTheFairWithItsStaffLoadsEveryMonthAndRunsOnAsWithout) {
    ScratchFolder folder;
    GameHarness game;
    game.RunUntilTitle();
    ScenarioStartRequest(ScenarioFolderPath(FairScenario).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the fair did not start";
    // The scenario starts a little way into its first month; the year is counted from the next.
    const uint8_t startMonth = GameState.dateMonth;
    while (GameState.dateMonth == startMonth)
        ASSERT_TRUE(RunChecked(game, 1));

    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    int mostGuests = 0;
    for (int month = 0; month < MonthsInAYear; month++) {
        SCOPED_TRACE(testing::Message() << "month " << month);
        const std::string saved = folder.File("month" + std::to_string(month) + ".SV4");
        ASSERT_TRUE(FileNameBufferSet(saved.c_str()) && SaveGame() == FileResult::Done);
        const uint32_t stepsBefore = GameState.stepCounter;
        const uint16_t monthBefore = GameState.dateMonth;
        while (GameState.dateMonth == monthBefore) {
            ASSERT_TRUE(RunChecked(game, 1));
            mostGuests = std::max(mostGuests, int(GameState.parkRecord.guestsInPark));
        }
        const Bytes ours = ImageBytes();

        const std::string image = folder.File("month" + std::to_string(month) + ".image");
        const std::string job = std::string(MonthJob) + "=" + saved + "|" +
                                std::to_string(GameState.stepCounter - stepsBefore) + "|" + image;
        std::vector<char*> environment;
        for (char** entry = environ; *entry != nullptr; entry++)
            environment.push_back(*entry);
        environment.push_back(const_cast<char*>(job.c_str()));
        environment.push_back(nullptr);
        ASSERT_EQ(
            ProgramRun({std::string(self, size_t(length)), "--gtest_filter=FairSoak.OneMonthFromASavedGame"},
                       environment.data()),
            0);
        const Bytes loaded = FileBytes(image);
        ASSERT_EQ(loaded.size(), ours.size());
        const size_t differs =
            size_t(std::mismatch(ours.begin(), ours.end(), loaded.begin()).first - ours.begin());
        ASSERT_EQ(differs, ours.size())
            << "the loaded game's image differs first at offset 0x" << std::hex << differs;
    }
    // The fair was played: guests came, and the staff are all still there.
    EXPECT_GT(mostGuests, 100);
    int staff = 0;
    EntityListForEach(EntityListPeople, [&](Entity& person) { staff += !PersonIsGuest(person); });
    EXPECT_EQ(staff, StaffKindCount);
}
