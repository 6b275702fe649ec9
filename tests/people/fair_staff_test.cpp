// The fair's staff seen from outside: the game played for a month and saved holds staff of every
// kind, a ride that broke down and was mended, and paths cleaner than the fair's without a handyman.
#include <gtest/gtest.h>

#include <string>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "park/install_files.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "people/person.h"
#include "people/staff.h"
#include "people/staff_work.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace {

constexpr char FairScenario[] = "SC6.SC4";
// A game month is 16,384 steps; one step a frame in a headless run.
constexpr int MonthFrames = 16384;

int LitterOnTheMap() {
    int litter = 0;
    EntityListForEach(EntityListLitter, [&](Entity&) { litter++; });
    return litter;
}

// Gives the last handyman in the people list, or nullptr when there is none. The pointer leads to
// the entity itself, so it must be looked up again after another park is loaded.
const Entity* HandymanFind() {
    const Entity* handyman = nullptr;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        const PersonRecord& fields = PersonOf(person);
        if (fields.personKind == PersonKindStaff && fields.staffKind == StaffKindHandyman) handyman = &person;
    });
    return handyman;
}

// Drops litter on every third walk tile of the handyman's patrol area, the same in every run.
int LitterScatter(const Entity& handyman) {
    int scattered = 0;
    int walkTiles = 0;
    for (int tileY = 0; tileY < MapSize; tileY++) {
        for (int tileX = 0; tileX < MapSize; tileX++) {
            const int32_t x = tileX * 32, y = tileY * 32;
            // Only blocks set in his patrol map count, so no litter lands where he would not go.
            if (!PatrolMapBlockSet(PersonOf(handyman).staffSlot, x, y)) continue;
            // A tile's elements lie one after another, and the one marked as last ends the walk;
            // going beyond it would read the next tile's.
            for (const MapElement* element = MapTileFirstAt(x, y); element != nullptr; element++) {
                // The count moves on only for path elements, because the type is tested first.
                // Paths number 0, 3, 6 and so on get litter, and the break then leaves the tile,
                // so one tile never gets two pieces.
                if (element->Type() == MapElementTypePath && walkTiles++ % 3 == 0) {
                    // Adding 16 puts the litter in the middle of a 32-unit tile, and the height
                    // goes from height units to world units.
                    LitterCreate(x + 16, y + 16, element->baseHeight * HeightUnitWorldZ, 0, 2);
                    scattered++;
                    break;
                }
                if (element->IsLastForTile()) break;
            }
        }
    }
    return scattered;
}

// Starts the fair afresh, also over a game already running; the request takes effect in the frame
// that follows. A failed assertion leaves only this function, not the test that called it.
void FairStart(GameHarness& game) {
    ScenarioStartRequest(ScenarioFolderPath(FairScenario).c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the fair did not start";
}

} // namespace

TEST(FairStaff, AMonthPlayedAndSavedHoldsEveryKindOfStaffAndARideMended) {
    saved_game_fixture::ScratchFolder scratch;
    const std::string saved = scratch.File("fair.SV4");
    const ProgramOutput run =
        ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--scenario",
                            BesideTests((std::string("Scenarios/") + FairScenario).c_str()), "--frames",
                            std::to_string(MonthFrames), "--save", saved});
    // Checked first, because without a finished run there may be no saved game to load.
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    GameHarness game;
    game.RunUntilTitle();
    PendingFileRemember(saved.c_str());
    game.RunFrames(1);
    ASSERT_FALSE(TitleModeActive()) << "the saved game did not load";

    int kinds[StaffKindCount] = {};
    int ridesFixed = 0;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        const PersonRecord& fields = PersonOf(person);
        if (fields.personKind != PersonKindStaff) return;
        // The kind is used as an index into kinds just below, so it must be in range. A failure
        // here leaves only the lambda, and the walk goes on with the next person.
        ASSERT_LT(fields.staffKind, StaffKindCount);
        kinds[fields.staffKind]++;
        // For a mechanic, this slot is read as the number of rides mended, whatever the index is
        // called.
        if (fields.staffKind == StaffKindMechanic) ridesFixed += fields.spending[StaffWorkLawnsMown];
    });
    for (int kind = 0; kind < StaffKindCount; kind++)
        EXPECT_EQ(kinds[kind], 1) << "staff kind " << kind;

    int brokeDown = 0;
    // A ride counts by its last breakdown reason, so one that has since been mended can still be
    // found.
    for (const RideRecord& ride : GameState.rideArray)
        brokeDown += ride.type != RideNone && ride.lastBreakdownReason != BreakdownNone;
    EXPECT_GE(brokeDown, 1) << "no ride broke down in a month";
    EXPECT_GE(ridesFixed, 1) << "the mechanic mended nothing";
}

TEST(FairStaff, TheHandymanKeepsThePathsCleanerThanNoHandyman) {
    GameHarness game;
    game.RunUntilTitle();
    // Index 0 holds the count with the handyman, 1 the count without. The test wants less than
    // half: 30 against 61 passes, 30 against 60 does not.
    int litter[2] = {};
    for (const bool withHandyman : {true, false}) {
        SCOPED_TRACE(withHandyman ? "with its handyman" : "without its handyman");
        FairStart(game);
        const Entity* handyman = HandymanFind();
        ASSERT_NE(handyman, nullptr);
        // The litter is dropped before he is fired, since the scatter reads his patrol area
        // through his staff slot. Both rounds thus start from the same litter.
        ASSERT_GE(LitterScatter(*handyman), 10);
        if (!withHandyman) {
            EXPECT_EQ(StaffFireSend(handyman->index), 0);
        }
        game.RunFrames(MonthFrames);
        litter[withHandyman ? 0 : 1] = LitterOnTheMap();
    }
    // Most of what was dropped is gone with a handyman; all of it stays without one.
    EXPECT_LT(litter[0] * 2, litter[1]);
}
