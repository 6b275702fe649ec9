// Research as the player meets it: funding and priorities set through command 45, items found over
// the game's ticks, the weekly cost, the swaps a scenario start draws, and lists read from files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/random.h"
#include "core/scenery_tool.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park_fixture.h"
#include "park/research.h"
#include "park/saved_game_validate.h"
#include "rides/ride_type.h"

namespace {

using Entries = std::vector<ResearchEntry>;

// Writes small research lists straight into the park record, runs the research over ticks, weeks
// or commands, and compares the list, stage, invented bits, money and news that result. A list has
// three parts, each closed by a marker: items already invented, items still to research, and pairs
// for swapping. Start writes a list, lets ResearchInit work through it and then sets funding and
// priorities by command, after which Ticks moves the research on. The state is global, so fixture
// tests that loop over cases call SetUp again for each one.
constexpr uint16_t ResearchCommandFlags = GameCommandFlagApply | GameCommandFlagNoErrorWindow;
// Progress overflows after 164 steps of 400 at full funding.
constexpr uint32_t FullFundingStageTicks = 164 * ResearchStepInterval;

ResearchEntry Ride(uint8_t rideType, uint8_t category) {
    return {ResearchItemRideType(rideType), category};
}

// Lays the parts out one after another with their markers. One invented item and two to research
// give the item at 0, the first marker at 1, the items at 2 and 3, the second marker at 4 and the
// end at 5. The caller keeps the total within ResearchItemCapacity, since nothing here checks it.
void ListSet(const Entries& invented, const Entries& toResearch, const Entries& pairs = {}) {
    ParkRecord& park = Park();
    // Clears entries left from a longer list, which would otherwise stay behind the new end
    // marker.
    std::memset(park.researchItemList, 0, sizeof park.researchItemList);
    int index = 0;
    for (const ResearchEntry& entry : invented)
        ResearchEntrySet(park, index++, entry);
    ResearchEntrySet(park, index++, {ResearchEndOfInvented, 0});
    for (const ResearchEntry& entry : toResearch)
        ResearchEntrySet(park, index++, entry);
    ResearchEntrySet(park, index++, {ResearchEndOfToResearch, 0});
    for (const ResearchEntry& entry : pairs)
        ResearchEntrySet(park, index++, entry);
    ResearchEntrySet(park, index, {ResearchEndOfList, 0});
}

// Returns the items with their markers, up to and including the end marker. A list without one
// stops at the capacity, so the loop cannot run past the array.
std::vector<uint32_t> ListItems() {
    std::vector<uint32_t> items;
    for (int index = 0; index < ResearchItemCapacity; index++) {
        const uint32_t item = ResearchEntryGet(Park(), index).item;
        items.push_back(item);
        if (item == ResearchEndOfList) break;
    }
    return items;
}

bool RideTypeInvented(uint8_t rideType) {
    // One bit for each ride type, 32 to a word: type 48 is bit 16 of word 1.
    return (Park().rideTypesInvented[rideType / 32] >> (rideType % 32)) & 1;
}

int NewsCount() {
    int count = 0;
    // The queue is filled from the front, so the first empty entry gives the count. The length is
    // tested first because a full queue has no empty entry to stop at.
    while (count < NewsItemQueueLength && GameState.newsItemQueue[count].type != NewsTypeNone)
        count++;
    return count;
}

class Research : public testing::Test {
  protected:
    void SetUp() override {
        EmptyPark();
        DateReset();
        NewsReset();
        // Starting the tick count at zero gives each test the same phase of the research interval,
        // so tick counts can be compared with FullFundingStageTicks.
        GameState.worldTicks = 0;
        // A fixed random state makes the draws repeatable from run to run.
        GameState.randomState = {0x12345678, 0x9abcdef0};
        Park().cash = 1000000;
    }
    // Runs the research of `ticks` game ticks.
    static void Ticks(uint32_t ticks) {
        for (uint32_t i = 0; i < ticks; i++) {
            // The count moves before the step, so after SetUp the first step runs at tick 1, and a
            // run of one whole interval ends on a multiple of it.
            GameState.worldTicks++;
            ResearchStep();
        }
    }
    // The list as a scenario starts it: invented part invented, funding and priorities by command.
    static void Start(const Entries& invented, const Entries& toResearch, uint8_t funding,
                      uint8_t priorities = ResearchCategoriesAll) {
        // The list has to be in place before ResearchInit, which invents its first part.
        ListSet(invented, toResearch);
        ResearchInit();
        // Drops any news from the setup, so NewsCount sees only what the research itself
        // announces.
        NewsReset();
        // Sent after ResearchInit so that the levels under test are the ones in force when the
        // ticks begin.
        ASSERT_NE(ResearchFundingLevelSend(funding, ResearchCommandFlags), GameCommandFailure);
        ASSERT_NE(ResearchPrioritiesSend(priorities, ResearchCommandFlags), GameCommandFailure);
    }
};

TEST_F(Research, TheItemTakenNextFollowsFundingPrioritiesAndInventedRideTypes) {
    const ResearchEntry merryGoRound = Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide);
    const ResearchEntry swingingShip = Ride(RideTypeSwingingShip, ResearchCategoryThrillRide);
    const ResearchEntry coasterTrain = {ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1),
                                        ResearchCategoryRollerCoaster};
    const ResearchEntry coaster = Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster);
    struct Case {
        const char* what;
        Entries invented;
        Entries toResearch;
        uint8_t funding;
        uint8_t priorities;
        uint32_t expected; // ResearchItemNone: nothing is taken, the stage stays 0
    };
    // The train cases come as a pair: the same train is passed over while its ride type is missing
    // and taken first once the coaster is in the invented part. A waiting train with nothing
    // behind it leaves the research idle.
    const Case cases[] = {
        {"no funding never advances", {}, {merryGoRound}, 0, ResearchCategoriesAll, ResearchItemNone},
        {"the first of a preferred category",
         {},
         {merryGoRound, swingingShip},
         3,
         1 << ResearchCategoryThrillRide,
         swingingShip.item},
        {"no priorities: the first of any category",
         {},
         {merryGoRound, swingingShip},
         3,
         0,
         merryGoRound.item},
        {"a train waits for its ride type",
         {},
         {coasterTrain, merryGoRound},
         3,
         ResearchCategoriesAll,
         merryGoRound.item},
        {"a train of an invented ride type",
         {coaster},
         {coasterTrain, merryGoRound},
         3,
         ResearchCategoriesAll,
         coasterTrain.item},
        {"only a waiting train left", {}, {coasterTrain}, 3, ResearchCategoriesAll, ResearchItemNone},
        {"nothing left to research", {coaster}, {}, 3, ResearchCategoriesAll, ResearchItemNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty park; otherwise the stage, list and news of the case
        // before would carry over.
        SetUp();
        Start(c.invented, c.toResearch, c.funding, c.priorities);
        // Progress is 16 bits wide, and 164 steps of 400 make 65600, just past 65535. Ticks for
        // two stages are enough to take an item but too few for the third stage, so the item is
        // still in progress when it is checked.
        Ticks(FullFundingStageTicks * 2);
        const ParkRecord& park = Park();
        if (c.expected == ResearchItemNone) {
            EXPECT_EQ(park.researchStage, ResearchStageInitial);
            EXPECT_EQ(park.researchExpectedDay, ResearchExpectedDayUnknown);
            EXPECT_EQ(NewsCount(), 0);
            // Only without funding must progress stay at zero; the other cases that take nothing
            // are not held to that.
            if (c.funding == 0) {
                EXPECT_EQ(uint16_t{park.researchProgress}, 0);
            }
        } else {
            EXPECT_NE(park.researchStage, ResearchStageInitial);
            EXPECT_EQ(uint32_t{park.researchItemInProgress}, c.expected);
            // Taken items move in front of the end of the invented part.
            EXPECT_EQ(ListItems()[c.invented.size()], c.expected);
            EXPECT_EQ(ListItems()[c.invented.size() + 1], ResearchEndOfInvented);
            EXPECT_NE(park.researchExpectedDay, ResearchExpectedDayUnknown);
        }
    }
}

TEST_F(Research, AtFullFundingAnItemPassesThreeStagesAndIsAnnounced) {
    Start({}, {Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide)}, 3);
    const int before = ResearchInventedCount();
    uint32_t ticks = 0;
    uint8_t stagesSeen = 0;
    // The limit of four stages ends the loop if the item is never invented, and the check on the
    // ticks then fails.
    while (!RideTypeInvented(RideTypeFerrisWheel) && ticks < 4 * FullFundingStageTicks) {
        Ticks(1);
        ticks++;
        stagesSeen |= uint8_t(1u << Park().researchStage);
    }
    // Three stages need 3 * 65536 = 196608 of progress, which is 492 steps of 400. That equals 3 *
    // 164, so carrying the remainder into the next stage makes no difference. One interval is
    // allowed either way.
    EXPECT_NEAR(double(ticks), 3.0 * FullFundingStageTicks, double(ResearchStepInterval));
    // One bit for each stage number met: 0b111 means that stages 0, 1 and 2 were all seen and no
    // other.
    EXPECT_EQ(stagesSeen, 0b111);
    EXPECT_EQ(ResearchInventedCount(), before + 1);
    EXPECT_EQ(uint32_t{Park().lastItemInvented}, ResearchItemRideType(RideTypeFerrisWheel));
    EXPECT_EQ(Park().researchStage, ResearchStageInitial);
    ASSERT_EQ(NewsCount(), 1);
    EXPECT_EQ(GameState.newsItemQueue[0].type, NewsTypeResearch);
    EXPECT_EQ(uint32_t{GameState.newsItemQueue[0].subject}, ResearchItemRideType(RideTypeFerrisWheel));
    EXPECT_STREQ(GameState.newsItemQueue[0].text, "New ride/attraction now available:-");
}

TEST_F(Research, EachKindOfItemSetsItsOwnBitsAndNews) {
    Start({Ride(RideTypeWoodenRollerCoaster, ResearchCategoryRollerCoaster)}, {}, 3);
    ParkRecord& park = Park();
    ResearchItemInvent(ResearchItemVehicle(RideTypeWoodenRollerCoaster, 1));
    // Vehicle 1 sets bit 1 and leaves bit 0 clear.
    EXPECT_EQ(uint32_t{park.vehicleTypesInvented[0]}, 0b10u);
    EXPECT_STREQ(GameState.newsItemQueue[0].text,
                 "New train/vehicle design now available for Wooden Roller Coaster:-\x05"
                 "Wooden Coaster Trains (6 seater)");

    // A ride type starts with features of its own, so the word is cleared to show that the item
    // adds exactly one bit.
    park.trackFeatureAvailability[RideTypeWoodenRollerCoaster] = 0;
    ResearchItemInvent(ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBrakes));
    EXPECT_EQ(uint32_t{park.trackFeatureAvailability[RideTypeWoodenRollerCoaster]}, 1u << TrackFeatureBrakes);
    // The literal is split after \x05 because a hex escape takes in every hex digit that follows,
    // and the B of Brakes would be read as one.
    EXPECT_STREQ(GameState.newsItemQueue[1].text,
                 "New special track now available for Wooden Roller Coaster:-\x05"
                 "Brakes");
    // A feature without a name of its own comes without news.
    ResearchItemInvent(ResearchItemTrackFeature(RideTypeWoodenRollerCoaster, TrackFeatureBanking));
    // Still the two messages from above.
    EXPECT_EQ(NewsCount(), 2);

    // The first item on the master list of tab 0 stands for the whole set; it is checked before
    // and after so that the change is known to come from the item.
    const uint16_t firstTree = SceneryTabMasterLists[0][0];
    EXPECT_FALSE(SceneryItemInvented(firstTree));
    ResearchItemInvent(ResearchItemScenerySet(0));
    EXPECT_TRUE(SceneryItemInvented(firstTree));
    EXPECT_EQ(SceneryTabLists[0][0], firstTree) << "the scenery tool offers it at once";
    // Index 2: the third message, since the banking feature added none.
    EXPECT_STREQ(GameState.newsItemQueue[3 - 1].text, "New scenery/themeing now available:-");
}

TEST_F(Research, AScenarioStartInventsOnlyTheInventedPart) {
    ListSet({Ride(RideTypeMerryGoRound, ResearchCategoryGentleRide), {ResearchItemScenerySet(1), 4}},
            {Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide), {ResearchItemScenerySet(0), 4}});
    // Stage and progress are given values left from other research, to show that the start resets
    // them.
    Park().researchStage = ResearchStageCompleting;
    Park().researchProgress = 0x8000;
    ResearchInit();
    // Two items are in the invented part but the count is 1: the scenery set does not count as an
    // invention here.
    EXPECT_EQ(ResearchInventedCount(), 1);
    EXPECT_TRUE(RideTypeInvented(RideTypeMerryGoRound));
    EXPECT_EQ(uint32_t{Park().vehicleTypesInvented[0]}, 0u);
    EXPECT_TRUE(SceneryItemInvented(SceneryTabMasterLists[1][0]));
    EXPECT_FALSE(SceneryItemInvented(SceneryTabMasterLists[0][0]));
    // The features are set from the game's own table for each ride type, not from the list, which
    // names none.
    EXPECT_EQ(uint32_t{Park().trackFeatureAvailability[RideTypeWoodenRollerCoaster]},
              RideTypeTrackFeatureAvailability[RideTypeWoodenRollerCoaster]);
    EXPECT_EQ(uint32_t{Park().lastItemInvented}, ResearchItemNone);
    EXPECT_EQ(Park().researchStage, ResearchStageInitial);
    EXPECT_EQ(uint16_t{Park().researchProgress}, 0);
    // One bit for each category found among the two items still to research.
    EXPECT_EQ(ResearchCategoriesLeft(), (1 << ResearchCategoryGentleRide) | (1 << ResearchCategoryScenery));
}

TEST_F(Research, TheWeeklyChargeIsAQuarterOfTheMonthlyCost) {
    int32_t cashUnfunded = 0;
    // Level 0 has to come first: its run supplies the cash that the other levels are compared
    // with.
    for (uint8_t funding = 0; funding < ResearchFundingLevelCount; funding++) {
        SCOPED_TRACE(int(funding));
        SetUp();
        // The result is the command's cost, so 0 says both that it was accepted and that changing
        // the level is free.
        ASSERT_EQ(ResearchFundingLevelSend(funding, ResearchCommandFlags), 0);
        // The body is empty because the condition does the work: it steps the date until a new
        // week begins, which is when the charge falls due.
        while (!(DateStep() & CalendarWeek)) {
        }
        // Spending is booked as a negative amount. The division drops any remainder, so a monthly
        // cost of 10 would be charged as 2 a week.
        EXPECT_EQ(int32_t{Park().expenditureTable[0][ExpenditureResearch]}, -ResearchCostTable[funding] / 4);
        if (funding == 0) cashUnfunded = Park().cash;
        // Other weekly costs fall on every level alike. Subtracting from the unfunded run cancels
        // them and leaves the research charge.
        EXPECT_EQ(cashUnfunded - int32_t{Park().cash}, ResearchCostTable[funding] / 4);
    }
}

TEST_F(Research, CommandFortyFiveTakesFourLevelsAndSixCategories) {
    struct Case {
        bool priorities;
        uint32_t value;
        bool accepted;
        uint8_t funding;
        uint8_t kept;
    };
    // A funding level is judged by its whole value: 0x103 is refused although its low byte is 3.
    // Priorities are never refused but cut to six bits, so 0xff is kept as 0x3f and 0x100 as 0.
    const Case cases[] = {
        {false, 0, true, 0, 0xff},      {false, 3, true, 3, 0xff},   {false, 4, false, 1, 0xff},
        {false, 0x103, false, 1, 0xff}, {true, 0xff, true, 1, 0x3f}, {true, 0x15, true, 1, 0x15},
        {true, 0x100, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priorities << " " << c.value);
        SetUp();
        // Starting values that differ from the results make a refusal visible: level 1 and 0xff
        // must still be there afterwards.
        Park().researchFundingLevel = 1;
        Park().researchPriorities = 0xff;
        GameCommandArgs args = GameCommandArgsAt(0, 0, 0, c.priorities ? 1 : 0, c.value);
        const int32_t result = GameCommandSend(GameCommand::ResearchFundingSet, TextCantChangeResearch,
                                               ResearchCommandFlags, args);
        EXPECT_EQ(result != GameCommandFailure, c.accepted);
        EXPECT_EQ(Park().researchFundingLevel, c.funding);
        EXPECT_EQ(Park().researchPriorities, c.kept);
    }
}

TEST_F(Research, ChangingTheFundingMovesTheExpectedDate) {
    Start({}, {Ride(RideTypeFerrisWheel, ResearchCategoryGentleRide)}, 3);
    // One stage at full funding brings the item into the designing stage, where an expected date
    // exists that a change of funding can move.
    Ticks(FullFundingStageTicks);
    ASSERT_EQ(Park().researchStage, ResearchStageDesigning);
    const uint8_t fullMonth = Park().researchExpectedMonth;
    EXPECT_NE(Park().researchExpectedDay, ResearchExpectedDayUnknown);
    ResearchFundingLevelSend(1, ResearchCommandFlags);
    EXPECT_NE(Park().researchExpectedMonth, fullMonth) << "minimum funding takes longer";
    ResearchFundingLevelSend(0, ResearchCommandFlags);
    // With no funding there is no date to expect, even though an item is in progress.
    EXPECT_EQ(Park().researchExpectedDay, ResearchExpectedDayUnknown);
}

TEST_F(Research, SwapPairsFollowTheBitsOfOneDraw) {
    // 40 pairs: pair i exchanges its items when bit i mod 32 of the draw is 0.
    constexpr int PairCount = 40;
    Entries toResearch, pairs;
    for (int i = 0; i < PairCount; i++) {
        // The two entries of a pair differ in item and also in category (pair 5 has 5 and 0), so a
        // swap that moved only one of the two would be noticed.
        const ResearchEntry a{ResearchItemVehicle(uint8_t(i), 0), uint8_t(i % 6)};
        const ResearchEntry b{ResearchItemVehicle(uint8_t(i), 1), uint8_t((i + 1) % 6)};
        toResearch.push_back(a);
        toResearch.push_back(b);
        // The pair is listed in the reverse order of the two items in the part to research.
        pairs.push_back(b);
        pairs.push_back(a);
    }
    ListSet({}, toResearch, pairs);
    const RandomStateRecord start = GameState.randomState;
    // Draws ahead to learn the value, then puts the random state back so that ResearchInit draws
    // the same one.
    const uint32_t draw = RandomNext();
    GameState.randomState = start;
    ResearchInit();
    int swapped = 0;
    for (int i = 0; i < PairCount; i++) {
        // With 40 pairs the 32 bits run out, and pair 32 goes by bit 0 again, like pair 0.
        const bool kept = (draw >> (i % 32)) & 1;
        // Nothing is invented, so entry 0 is the first marker and pair i lies at 1 + 2i and 2 +
        // 2i; pair 3 is at 7 and 8.
        const ResearchEntry first = ResearchEntryGet(Park(), 1 + 2 * i);
        const ResearchEntry second = ResearchEntryGet(Park(), 2 + 2 * i);
        EXPECT_EQ(first.item, toResearch[2 * i + (kept ? 0 : 1)].item) << "pair " << i;
        EXPECT_EQ(second.category, toResearch[2 * i + (kept ? 1 : 0)].category) << "pair " << i;
        swapped += !kept;
    }
    // The draw must have both kept and swapped pairs, or one of the two outcomes would go
    // untested.
    EXPECT_GT(swapped, 0);
    EXPECT_LT(swapped, PairCount);
}

TEST(ResearchList, AListFromAFileIsTakenOnlyWhole) {
    struct Case {
        const char* what;
        Entries entries; // markers included
        bool valid;
    };
    const ResearchEntry invented{ResearchEndOfInvented, 0}, toResearch{ResearchEndOfToResearch, 0},
        end{ResearchEndOfList, 0};
    const ResearchEntry ride = Ride(RideTypeMerryGoRound, 2);
    // The accepted list uses the highest values allowed, ride type 48, vehicle 60, scenery set 11
    // and feature 31, and the refused ones go one beyond each. It also repeats a ride, so
    // duplicates do not make a list invalid.
    const Case cases[] = {
        {"empty", {invented, toResearch, end}, true},
        {"every kind",
         {ride,
          invented,
          {ResearchItemScenerySet(11), 4},
          {ResearchItemVehicle(48, 60), 0},
          {ResearchItemTrackFeature(48, 31), 5},
          toResearch,
          ride,
          ride,
          end},
         true},
        {"markers out of order", {toResearch, invented, end}, false},
        {"no end", {invented, toResearch}, false},
        {"ride type 49", {{ResearchItemRideType(49), 0}, invented, toResearch, end}, false},
        {"vehicle 61", {invented, {ResearchItemVehicle(0, 61), 0}, toResearch, end}, false},
        {"vehicle of ride type 49", {invented, {ResearchItemVehicle(49, 0), 0}, toResearch, end}, false},
        {"scenery set 12", {invented, {ResearchItemScenerySet(SceneryTabCount), 4}, toResearch, end}, false},
        {"feature 32", {invented, toResearch, {ResearchItemTrackFeature(0, 32), 5}, end}, false},
        {"category 6", {invented, {ResearchItemRideType(0), 6}, toResearch, end}, false},
        {"item of no kind", {invented, {0x40000, 0}, toResearch, end}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkReset();
        for (size_t i = 0; i < c.entries.size(); i++)
            ResearchEntrySet(Park(), int(i), c.entries[i]);
        // Only the case without an end marker has two entries. A valid ride goes on the list
        // there, so the entry ParkReset leaves at that place does not decide the result.
        if (c.entries.size() == 2) ResearchEntrySet(Park(), 2, ride);
        EXPECT_EQ(ResearchListValid(Park()), c.valid);
        // The check of the whole record must agree: a bad list is enough to refuse the park.
        EXPECT_EQ(ParkRecordValid(Park()), c.valid);
    }
    // The end marker in the last entry is found; none in 200 entries is not looked for beyond them.
    ParkReset();
    for (int i = 0; i < ResearchItemCapacity; i++)
        ResearchEntrySet(Park(), i, ride);
    // The two markers overwrite rides at the front, so the end marker is all that the list still
    // lacks.
    ResearchEntrySet(Park(), 0, invented);
    ResearchEntrySet(Park(), 1, toResearch);
    EXPECT_FALSE(ResearchListValid(Park()));
    // The last index that exists, 199, is still searched.
    ResearchEntrySet(Park(), ResearchItemCapacity - 1, end);
    EXPECT_TRUE(ResearchListValid(Park()));
    // An item in progress that the game does not have is refused too.
    Park().researchStage = ResearchStageDesigning;
    // The list itself has just been found valid, so the refusal can only come from the item in
    // progress: ride types end at 48.
    Park().researchItemInProgress = ResearchItemRideType(60);
    EXPECT_FALSE(ParkRecordValid(Park()));
}

} // namespace
