// Breakdowns chosen and started, mechanics called, repairs and inspections paid back in reliability,
// and the check that guests can reach each open ride, on parks built through the commands.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/random.h"
#include "park/news.h"
#include "people/guest.h"
#include "people/guest_fixture.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/vehicle.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

constexpr uint8_t Height = 4; // the ride park's land

// News items with the words, in the queue and the archive (each list ends at its first empty slot).
int NewsCount(const char* words) {
    // Both lists are searched, so an item still counts after moving from the queue to the archive.
    // The result is a running total, which is why callers compare it before and after or reset the
    // news first.
    int count = 0;
    for (const NewsItem* list : {GameState.newsItemQueue, GameState.newsArchive}) {
        const int length = list == GameState.newsItemQueue ? NewsItemQueueLength : NewsArchiveLength;
        for (int slot = 0; slot < length && list[slot].type != NewsTypeNone; slot++)
            if (std::strstr(list[slot].text, words) != nullptr) count++;
    }
    return count;
}

// News from building the park is cleared, so a test counts just its own. The reference points into
// the game state, so it shows what later commands do to the ride.
RideRecord& ParkWithCoaster(RidePark& park) {
    EXPECT_TRUE(ParkWithRideBuild(park));
    NewsReset();
    return GameState.rideArray[park.ride];
}

// Car 0 is the front car. The result is null when the train slot is empty or the train has fewer
// cars than asked for.
Entity* CarOf(const RideRecord& ride, int train, int car) {
    Entity* found = VehicleGet(ride.vehicles[train]);
    for (int index = 0; found != nullptr && index < car; index++)
        found = VehicleGet(VehicleOf(*found).nextCar);
    return found;
}

// Every car flag of the ride's trains, in train order.
std::vector<uint16_t> CarFaults(const RideRecord& ride) {
    // Other train flags are masked out, so tests can compare whole lists. A slot without a train
    // adds no entries, so the list can be shorter than trainCount * carsPerTrain.
    std::vector<uint16_t> faults;
    for (int train = 0; train < ride.trainCount; train++) {
        for (Entity* car = VehicleGet(ride.vehicles[train]); car != nullptr;
             car = VehicleGet(VehicleOf(*car).nextCar))
            faults.push_back(VehicleOf(*car).trainFlags & (VehicleFlagFaultyCar | VehicleFlagFaultyTrain));
    }
    return faults;
}

// A mechanic hired on the tile, landed and patrolling.
uint16_t MechanicAt(Tile tile, uint8_t orders = MechanicOrderInspect | MechanicOrderFix) {
    // The 16 added to each coordinate puts the mechanic inside the tile, not on its corner. A new
    // hire does not patrol at once, so its state is stepped until it does, at most 40 times; until
    // then it would not stand for an available mechanic.
    uint16_t hired = EntityNone;
    EXPECT_NE(StaffHireSend(World(tile.x) + 16, World(tile.y) + 16, Height * HeightUnitWorldZ,
                            StaffKindMechanic, &hired),
              GameCommandFailure);
    Entity& mechanic = *PersonGet(hired);
    EXPECT_EQ(StaffSetOrdersSend(hired, orders), 0);
    for (int step = 0; step < 40 && PersonOf(mechanic).state != PersonStatePatrolling; step++)
        PersonStateStep(mechanic);
    EXPECT_EQ(PersonOf(mechanic).state, PersonStatePatrolling);
    return hired;
}

TEST(RideBreakdownChoose, ReasonsComeAsOftenAsTheirWeightsInRainAndDry) {
    RidePark park;
    const RideRecord& ride = ParkWithCoaster(park);
    const uint32_t reasons = RideTypeBreakdownReasons[ride.type];
    // Rain changes just the brakes' weight, so on a type without that reason both rounds would
    // test the same thing.
    ASSERT_NE(reasons & (1u << BreakdownBrakesFailure), 0u) << "a type whose brakes can fail";
    constexpr int Weights[8] = {25, 12, 10, 13, 10, 6, 3, 3};
    for (uint8_t effect : {0, 1}) {
        SCOPED_TRACE(effect ? "rain" : "dry");
        GameState.weatherState.currentEffect = effect;
        int weights[8];
        std::memcpy(weights, Weights, sizeof weights);
        if (effect) weights[BreakdownBrakesFailure] = 30;
        // Shares are taken among the reasons this ride type can have, not among all eight. If a
        // type allowed all of them in the dry, the sum would be 82 and a weight of 25 would come
        // up in about 30% of draws.
        int sum = 0;
        for (int reason = 0; reason < 8; reason++)
            if (reasons & (1u << reason)) sum += weights[reason];
        constexpr int Draws = 100000;
        int counts[8] = {};
        for (int draw = 0; draw < Draws; draw++) {
            const uint8_t reason = RideBreakdownChoose(park.ride);
            // Stops the test before a result that names no reason could index past the eight
            // counters.
            ASSERT_LT(reason, 8);
            counts[reason]++;
        }
        for (int reason = 0; reason < 8; reason++) {
            const double expected = (reasons & (1u << reason)) ? double(weights[reason]) / sum : 0.0;
            // With 100000 draws the standard deviation of a share is at most about 0.0016, so 0.01
            // is wide enough against chance and still far below the jump that rain gives the
            // brakes.
            EXPECT_NEAR(double(counts[reason]) / Draws, expected, 0.01) << "reason " << reason;
        }
    }
}

TEST(RideBreakdownChoose, TypesThatNeverBreakAndTheBoatHiresBoats) {
    RidePark park;
    ParkWithCoaster(park);
    struct Case {
        uint8_t type;
        uint8_t trainType; // 0xff: the type's first
        uint32_t reasons;  // what draws may give; 0 none
    };
    // Boat hire depends on the train type: with 9 the boats can malfunction, with 10 and 47
    // nothing breaks. The maze and the stall never break, and type 33 has two possible reasons.
    const Case cases[] = {
        {RideTypeBoatHire, 9, 1u << BreakdownVehicleMalfunction},
        {RideTypeBoatHire, 10, 0},
        {RideTypeBoatHire, 47, 0},
        {RideTypeHedgeMaze, 0xff, 0},
        {RideTypePopcornStall, 0xff, 0},
        {33, 0xff, (1u << BreakdownSafetyCutOut) | (1u << BreakdownControlFailure)},
    };
    for (const Case& c : cases) {
        // Packs both numbers into one trace value: boat hire's type times 1000 plus 9, or 33255
        // for type 33 with its first train type.
        SCOPED_TRACE(int(c.type) * 1000 + c.trainType);
        uint8_t ride = 0;
        ASSERT_TRUE(RideOfTypeBuild(c.type, ride));
        if (c.trainType != 0xff) {
            ASSERT_NE(RideSetVehiclesSend(ride, RideVehicleSettingTrainType, c.trainType),
                      GameCommandFailure);
        }
        uint32_t seen = 0;
        for (int draw = 0; draw < 2000; draw++) {
            const uint8_t reason = RideBreakdownChoose(ride);
            if (reason != BreakdownNone) seen |= 1u << reason;
        }
        // Equality checks both ways: no reason outside the set was drawn, and each one in it was.
        // Even a weight of 3 among 82 would be expected about 73 times in 2000 draws.
        EXPECT_EQ(seen, c.reasons);
    }
}

TEST(RideBreakdownStart, EachReasonMarksWhatBrokeAndWaitsForItToShow) {
    struct Case {
        uint8_t reason;
        uint16_t carFlag; // on the broken car, 0 none
    };
    const Case cases[] = {
        {BreakdownSafetyCutOut, 0},
        {BreakdownRestraintsStuckClosed, VehicleFlagFaultyCar},
        {BreakdownRestraintsStuckOpen, VehicleFlagFaultyCar},
        {BreakdownDoorsStuckClosed, VehicleFlagFaultyCar},
        {BreakdownDoorsStuckOpen, VehicleFlagFaultyCar},
        {BreakdownVehicleMalfunction, VehicleFlagFaultyTrain},
        {BreakdownBrakesFailure, 0},
        {BreakdownControlFailure, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reason));
        RidePark park;
        RideRecord& ride = ParkWithCoaster(park);
        ASSERT_TRUE(ride.lifecycleFlags & RideLifecycleTrainsExist);
        // The ride is given stale values first, so the checks below show that starting a breakdown
        // resets them and does not merely find them at zero.
        ride.lifecycleFlags |= RideLifecycleInspectionDue;
        ride.mechanicStation = 3;
        ride.mechanicCallCounter = 9;
        ride.breakdownSoundCounter = 9;
        RideBreakdownStart(park.ride, c.reason);
        EXPECT_EQ(ride.lifecycleFlags & (RideLifecycleBreakdownPending | RideLifecycleInspectionDue),
                  RideLifecycleBreakdownPending);
        EXPECT_EQ(ride.breakdownReason, c.reason);
        EXPECT_EQ(ride.mechanicStatus, MechanicStatusPending);
        EXPECT_EQ(ride.mechanicCallCounter, 0);
        EXPECT_EQ(ride.breakdownSoundCounter, 0);
        // The current list is used for its length alone and then zeroed, giving one entry per
        // existing car.
        std::vector<uint16_t> expected = CarFaults(ride);
        std::fill(expected.begin(), expected.end(), 0);
        if (c.carFlag != 0) {
            ASSERT_LT(ride.brokenTrain, ride.trainCount);
            ASSERT_LT(ride.brokenCar, ride.carsPerTrain);
            // A fault of the whole train is recorded on its front car, so the broken car must be
            // 0.
            if (c.carFlag == VehicleFlagFaultyTrain) {
                EXPECT_EQ(ride.brokenCar, 0);
            }
            // The list runs train by train, so with 4 cars per train, car 2 of train 1 is entry 1
            // * 4 + 2 = 6. Comparing the whole list also proves that no other car was flagged.
            expected[ride.brokenTrain * ride.carsPerTrain + ride.brokenCar] = c.carFlag;
        } else {
            // Without a car to name, the breakdown picks a station for the mechanic instead,
            // replacing the 3 set above.
            EXPECT_EQ(ride.mechanicStation, 0) << "the first station with an exit";
        }
        EXPECT_EQ(CarFaults(ride), expected);

        // Nothing more breaks while it is pending, broken down or crashed.
        const uint8_t other =
            c.reason == BreakdownSafetyCutOut ? BreakdownControlFailure : BreakdownSafetyCutOut;
        for (uint16_t flag : {RideLifecycleBreakdownPending, RideLifecycleBrokenDown, RideLifecycleCrashed}) {
            ride.lifecycleFlags = uint16_t((ride.lifecycleFlags & ~0x04c0) | flag);
            // A different reason is passed, so a breakdown that did start would show as a changed
            // reason.
            RideBreakdownStart(park.ride, other);
            EXPECT_EQ(ride.breakdownReason, c.reason);
        }
    }
}

TEST(RideBreakdownStart, ARideWithoutTrainsOrWithAnEmptyTrainSlotFlagsNoCar) {
    RidePark park;
    RideRecord& coaster = ParkWithCoaster(park);
    uint8_t bare = 0;
    ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), bare));
    RideRecord& ride = *RideGet(bare);
    // The ride has no track and no vehicles; the counts are set by hand so that a broken train and
    // car can be drawn although there is nothing behind them.
    ride.trainCount = 2;
    ride.carsPerTrain = 4;
    for (uint8_t reason : {BreakdownRestraintsStuckClosed, BreakdownVehicleMalfunction}) {
        // Clears the pending breakdown of the previous round, which would otherwise make the next
        // start do nothing.
        ride.lifecycleFlags = 0;
        RideBreakdownStart(bare, reason);
        EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleBreakdownPending);
    }
    // The coaster's second train slot is emptied behind its back: the draw may name it.
    const std::vector<uint16_t> before = CarFaults(coaster);
    // Claims 12 trains while just slot 0 holds one, so most of the 50 draws should name an empty
    // slot.
    coaster.trainCount = 12;
    for (int train = 1; train < RideTrainCount; train++)
        coaster.vehicles[train] = EntityNone;
    for (int start = 0; start < 50; start++) {
        coaster.lifecycleFlags &= uint16_t(~RideLifecycleBreakdownPending);
        RideBreakdownStart(park.ride, BreakdownDoorsStuckOpen);
        // A draw of train 0 rightly flags one of its cars. That mark is wiped, so anything left at
        // the end would come from a draw that named an empty slot.
        if (coaster.brokenTrain != 0) continue;
        for (Entity* car = VehicleGet(coaster.vehicles[0]); car != nullptr;
             car = VehicleGet(VehicleOf(*car).nextCar))
            VehicleOf(*car).trainFlags &= uint16_t(~VehicleFlagFaultyCar);
    }
    // Back to the one real train, so the list covers the same cars as before.
    coaster.trainCount = 1;
    EXPECT_EQ(CarFaults(coaster), before);
}

TEST(RideMechanicCall, TheNearestMechanicWithTheOrdersAndThePatrolAreaIsSent) {
    struct Case {
        const char* what;
        bool inspection;
        uint8_t nearOrders;   // of the mechanic nearest the exit
        bool nearPatrolsAway; // the nearest has a patrol area far from the ride
        bool farPatrolsHere;  // the farther one has a patrol area over the exit
        bool nearChosen;
    };
    // A breakdown needs a mechanic with the fix order and an inspection one with the inspect
    // order. A patrol area that leaves out the exit rules a mechanic out; one that holds it gives
    // no preference over a nearer mechanic without an area.
    const Case cases[] = {
        {"nearest fixes", false, MechanicOrderFix, false, false, true},
        {"nearest only inspects", false, MechanicOrderInspect, false, false, false},
        {"nearest inspects for an inspection", true, MechanicOrderInspect, false, false, true},
        {"nearest only fixes, for an inspection", true, MechanicOrderFix, false, false, false},
        {"nearest patrols elsewhere", false, MechanicOrderFix, true, true, false},
        {"the farther one's area holds the exit", false, MechanicOrderFix, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RidePark park;
        RideRecord& ride = ParkWithCoaster(park);
        // All three stand in row 24, with x growing towards the ride. The two farther ones keep
        // both orders, so one of them can take over when the nearest is ruled out, and the
        // farthest should stay idle.
        const uint16_t farthest = MechanicAt({12, 24});
        const uint16_t farther = MechanicAt({20, 24});
        const uint16_t nearest = MechanicAt({26, 24}, c.nearOrders);
        if (c.nearPatrolsAway) {
            ASSERT_EQ(StaffPatrolAreaSend(World(12), World(12), nearest), 0);
        }
        if (c.farPatrolsHere) {
            ASSERT_EQ(StaffPatrolAreaSend(World(park.rideExit.x), World(park.rideExit.y), farther), 0);
        }
        // An inspection starts directly as called. A breakdown first has to show: one update turns
        // it from pending to broken down, writes the news and marks the mechanic as called.
        // Sending someone takes the next update, which both routes share.
        if (c.inspection) {
            ride.lifecycleFlags |= RideLifecycleInspectionDue;
            ride.mechanicStatus = MechanicStatusCalled;
        } else {
            RideBreakdownStart(park.ride, BreakdownSafetyCutOut);
            RideMechanicCallUpdate(park.ride);
            ASSERT_TRUE(ride.lifecycleFlags & RideLifecycleBrokenDown) << "a cut-out shows at once";
            EXPECT_EQ(ride.mechanicStatus, MechanicStatusCalled);
            EXPECT_EQ(NewsCount("has broken down"), 1);
        }
        RideMechanicCallUpdate(park.ride);
        const uint16_t chosen = c.nearChosen ? nearest : farther;
        EXPECT_EQ(ride.mechanicStatus, MechanicStatusHeading);
        EXPECT_EQ(ride.mechanic, chosen);
        const PersonRecord& fields = PersonOf(*PersonGet(chosen));
        // The state tells an inspection trip from a repair trip, while the sub-state, ride and
        // station are filled in the same way for both.
        EXPECT_EQ(fields.state, c.inspection ? PersonStateHeadingToInspect : PersonStateAnswering);
        EXPECT_EQ(fields.subState, 0);
        EXPECT_EQ(fields.currentRide, park.ride);
        EXPECT_EQ(fields.currentStation, ride.mechanicStation);
        EXPECT_EQ(PersonOf(*PersonGet(farthest)).state, PersonStatePatrolling);

        // The call stands while the mechanic is on its way; fired, the next nearest is called.
        RideMechanicCallUpdate(park.ride);
        EXPECT_EQ(ride.mechanic, chosen);
        // Firing leaves the ride pointing at a mechanic who is gone. The next update must notice
        // that and send another within the same call.
        ASSERT_EQ(StaffFireSend(chosen), 0);
        RideMechanicCallUpdate(park.ride);
        EXPECT_EQ(ride.mechanicStatus, MechanicStatusHeading);
        EXPECT_NE(ride.mechanic, chosen);
    }
}

TEST(RideMechanicCall, AStationWithoutAnExitSendsTheMechanicToItsStartWhateverItsPatrol) {
    RidePark park;
    RideRecord& ride = ParkWithCoaster(park);
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusClosed));
    ASSERT_NE(RideEntranceExitRemoveSend(World(park.rideExit.x), World(park.rideExit.y), park.ride, 0),
              GameCommandFailure);
    // Makes sure the ride is really without an exit, since otherwise the mechanic would be chosen
    // by distance to the exit and by patrol area.
    ASSERT_EQ(ride.stationExit[0], RideStationNone);
    // One stands nearer the exit's old tile, the other nearer the station's start, inside the oval.
    const Tile start = {ride.stationStart[0] & 0xff, ride.stationStart[0] >> 8};
    // A packed tile has x in its low byte and y in its high byte, so 0x1814 would be x 20, y 24.
    // With the same x as the old exit, the distances below depend on y alone.
    ASSERT_EQ(start.x, park.rideExit.x);
    const uint16_t byOldExit = MechanicAt({start.x, start.y + 3});
    const uint16_t byStart = MechanicAt({start.x, start.y - 2});
    // This patrol area is far away and would rule the mechanic out if the station had an exit.
    // Being sent all the same shows that the area is ignored here.
    ASSERT_EQ(StaffPatrolAreaSend(World(12), World(12), byStart), 0);
    RideBreakdownStart(park.ride, BreakdownSafetyCutOut);
    EXPECT_EQ(ride.mechanicStation, 0);
    // The first update makes the breakdown show, the second sends the mechanic.
    RideMechanicCallUpdate(park.ride);
    RideMechanicCallUpdate(park.ride);
    EXPECT_EQ(ride.mechanic, byStart);
    EXPECT_NE(ride.mechanic, byOldExit);
}

TEST(RideMechanicCall, StillNotFixedEvery16CallsUntilAMechanicWorksOnIt) {
    RidePark park;
    RideRecord& ride = ParkWithCoaster(park);
    RideBreakdownStart(park.ride, BreakdownControlFailure);
    // This update makes the breakdown show and is not one of the counted calls; the 16-call rhythm
    // starts with the loop below.
    RideMechanicCallUpdate(park.ride);
    ASSERT_TRUE(ride.lifecycleFlags & RideLifecycleBrokenDown);
    // Past the counter's wrap: it keeps counting through its last sixteen values.
    std::vector<int> newsAt;
    for (int call = 1; call <= 300; call++) {
        // The news adds up over the whole test, so a new item is recognised by the count rising
        // during this one call.
        const int before = NewsCount("still hasn't been fixed");
        RideMechanicCallUpdate(park.ride);
        if (NewsCount("still hasn't been fixed") > before) newsAt.push_back(call);
        ASSERT_NE(ride.mechanicCallCounter, 0);
    }
    // 300 calls give 18 items, at calls 16, 32 and so on up to 288. A counter that restarted or
    // got stuck at its wrap would shift or lose the items after call 255.
    ASSERT_EQ(newsAt.size(), 300u / 16);
    for (size_t i = 0; i < newsAt.size(); i++)
        EXPECT_EQ(newsAt[i], int(16 * (i + 1)));
    EXPECT_EQ(ride.mechanicStatus, MechanicStatusCalled) << "no mechanic to send";

    for (uint8_t status : {MechanicStatusFixing, MechanicStatusHasFixedStationBrakes}) {
        ride.mechanicStatus = status;
        const int before = NewsCount("still hasn't been fixed");
        // 32 calls are two full intervals, so the news would have come at least once if a mechanic
        // at work did not hold it back.
        for (int call = 0; call < 32; call++)
            RideMechanicCallUpdate(park.ride);
        EXPECT_EQ(NewsCount("still hasn't been fixed"), before);
    }
}

TEST(RideMechanicCall, AMazeNeverCallsAndForgetsTheCall) {
    RidePark park;
    ParkWithCoaster(park);
    uint8_t maze = 0;
    ASSERT_TRUE(RideOfTypeBuild(RideTypeHedgeMaze, maze));
    RideRecord& ride = *RideGet(maze);
    // A willing mechanic is at hand, so the missing call cannot be blamed on there being nobody to
    // send.
    MechanicAt({26, 24});
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    ride.mechanicStatus = MechanicStatusCalled;
    RideMechanicCallUpdate(maze);
    // The inspection flag set above is gone, yet the status still says called: the update drops
    // the reason for the call and leaves the status alone.
    EXPECT_EQ(ride.lifecycleFlags & 0x01c0, 0);
    EXPECT_EQ(ride.mechanicStatus, MechanicStatusCalled);
}

TEST(RideMechanicFixed, ReliabilityComesBackByChanceAndNotPastAHundred) {
    struct Case {
        const char* what;
        void (*finish)(uint8_t);
        int share; // of what was lost, at most
    };
    // A repair can give back up to half of what was lost, an inspection up to a quarter.
    const Case cases[] = {{"repair", RideMechanicFixed, 2}, {"inspection", RideMechanicInspected, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RidePark park;
        RideRecord& ride = ParkWithCoaster(park);
        // Reliability keeps whole percent in the high byte and a fraction in the low one. Both
        // values have 100 in the high byte, so nothing counts as lost, and the fraction in 0x64ff
        // must survive too.
        for (uint16_t start : {uint16_t(100 << 8), uint16_t(0x64ff)}) {
            ride.reliability = start;
            c.finish(park.ride);
            EXPECT_EQ(ride.reliability, start) << "nothing to regain";
        }
        int gained = 0;
        for (int call = 0; call < 20; call++) {
            ride.reliability = 40 << 8;
            c.finish(park.ride);
            const int gain = ride.reliability - (40 << 8);
            // At 40 there are 60 points lost, so a repair works with 60 / 2 = 30 and an inspection
            // with 60 / 4 = 15. The gain is that number times a random factor of at most 255: up
            // to 7650 for a repair, just under 30 whole points of 256.
            EXPECT_EQ(gain % (60 / c.share), 0) << gain;
            EXPECT_LE(gain, 255 * (60 / c.share));
            gained += gain;
        }
        // A single call may draw a factor of 0 and gain nothing, so the gain is summed over all 20
        // calls.
        EXPECT_GT(gained, 0);
    }
}

TEST(RideMechanicFixed, ClearsTheCallsAndEveryCarsFaults) {
    RidePark park;
    RideRecord& ride = ParkWithCoaster(park);
    ride.timeSinceInspection = 40;
    RideBreakdownStart(park.ride, BreakdownVehicleMalfunction);
    // The last car gets faults by hand in addition to the one the breakdown chose, so clearing
    // just the broken car, or just the front one, would not pass.
    VehicleOf(*CarOf(ride, 0, ride.carsPerTrain - 1)).trainFlags |=
        VehicleFlagSafetyHold | VehicleFlagFaultyCar;
    ride.lifecycleFlags |= RideLifecycleBrokenDown;
    // Zeroed first, so the comparison below shows exactly the bits the repair set.
    ride.windowInvalidateFlags = 0;
    RideMechanicFixed(park.ride);
    EXPECT_EQ(ride.lifecycleFlags & 0x01c0, 0);
    EXPECT_EQ(ride.windowInvalidateFlags, 0x1c);
    for (uint16_t flags : CarFaults(ride))
        EXPECT_EQ(flags, 0);
    EXPECT_EQ(VehicleOf(*CarOf(ride, 0, ride.carsPerTrain - 1)).trainFlags & VehicleFlagSafetyHold, 0);
    EXPECT_EQ(ride.timeSinceInspection, 40) << "a repair is no inspection";

    // The same ride is now inspected. Unlike the repair, this sets the time since the last
    // inspection back to 0.
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    RideMechanicInspected(park.ride);
    EXPECT_EQ(ride.lifecycleFlags & RideLifecycleInspectionDue, 0);
    EXPECT_EQ(ride.timeSinceInspection, 0);
}

TEST(RideReachabilityCheck, OneNewsThenSilenceForThreeChecks) {
    RidePark park;
    RideRecord& ride = ParkWithCoaster(park);
    RideReachabilityCheck();
    // Also runs the check once on a good ride, which must not start the pause; otherwise the first
    // news below would come late.
    EXPECT_EQ(NewsCount("no path leading") + NewsCount("can't get to"), 0) << "the built park is whole";

    // The exit's path goes: one news, then three quiet checks, then the news again.
    ASSERT_NE(FootpathRemoveSend(park.rideExit.x, park.rideExit.y + 1, Height), GameCommandFailure);
    std::vector<int> news;
    for (int check = 0; check < 9; check++) {
        RideReachabilityCheck();
        news.push_back(NewsCount("has no path leading from it's exit"));
    }
    // The counts add up: news comes at the first, fifth and ninth check, with three silent checks
    // between them.
    EXPECT_EQ(news, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(NewsCount("can't get to"), 0);

    // A closed ride is not checked; the entrance is reported before the exit.
    ASSERT_NE(FootpathRemoveSend(park.rideEntrance.x, park.rideEntrance.y + 1, Height), GameCommandFailure);
    // Clears the pause, so that the silence while the ride is closed is due to its status and not
    // to a pause still running.
    ride.reachabilityNewsPause = 0;
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusClosed));
    RideReachabilityCheck();
    EXPECT_EQ(NewsCount("can't get to"), 0);
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusOpen));
    RideReachabilityCheck();
    EXPECT_EQ(NewsCount("Guests can't get to the entrance of"), 1);
    // The exit is still cut off, but its count stays at 3: a check reports one problem per ride,
    // and the entrance comes first.
    EXPECT_EQ(NewsCount("has no path leading from it's exit"), 3);
}

TEST(RideReachabilityCheck, OnlyTheFirstUnreachableRideOfACheckIsReported) {
    RidePark park;
    RideRecord& first = ParkWithCoaster(park);
    // A second open coaster beside the first, with no paths at all.
    uint8_t other = 0;
    ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), other));
    ASSERT_NE(TrackRunBuild(other, OvalPieces, {World(20), World(20), Height * HeightUnitWorldZ, 0}),
              GameCommandFailure)
        << GameCommandErrorText;
    ASSERT_TRUE(RideEntranceExitBuild(other, {20, 21}, EntranceKindRideEntrance, 3));
    ASSERT_TRUE(RideEntranceExitBuild(other, {18, 21}, EntranceKindRideExit, 3));
    ASSERT_TRUE(RideStatusSet(other, RideStatusOpen));
    ASSERT_NE(FootpathRemoveSend(park.rideExit.x, park.rideExit.y + 1, Height), GameCommandFailure);
    // The expectations below rely on rides being checked in index order, so the coaster with the
    // missing exit path has to come before the new one.
    ASSERT_LT(park.ride, other);
    RideReachabilityCheck();
    // The reported ride starts its pause of three checks. The second ride keeps 0, as it was
    // passed over without using up its turn.
    EXPECT_EQ(first.reachabilityNewsPause, 3);
    EXPECT_EQ(RideGet(other)->reachabilityNewsPause, 0);
    EXPECT_EQ(NewsCount("has no path leading") + NewsCount("can't get to"), 1);
    // The first ride is now pausing, so the check gets as far as the second, whose entrance has no
    // path. The first ride's item was about its exit, so this wording is counted once.
    RideReachabilityCheck();
    EXPECT_EQ(NewsCount("Guests can't get to the entrance of"), 1) << "the second ride's turn";
}

TEST(RideReachabilityCheck, AnEntranceOnTheMapsEdgeFailsWithoutReadingPastIt) {
    RidePark park;
    RideRecord& ride = ParkWithCoaster(park);
    // Moved by hand to the map's edge, facing inward from outside: the path tile would be off the map.
    ride.stationEntrance[0] = uint16_t(0 | (5 << 8));
    MapElement* surface = MapSurfaceAt(0, World(5));
    ASSERT_NE(surface, nullptr);
    // An entrance element is made by hand on the edge tile, at the station's height. The type sits
    // above the two direction bits, and direction 2 points the search for the path off the map.
    // That has to count as unreachable, not read a tile that does not exist.
    MapElement* entrance = MapElementInsert(0, World(5), ride.stationHeight[0], 0);
    ASSERT_NE(entrance, nullptr);
    entrance->typeAndDirection = uint8_t(MapElementTypeEntrance << 2 | 2);
    entrance->clearanceHeight = uint8_t(ride.stationHeight[0] + 12);
    entrance->SetEntranceKind(EntranceKindRideEntrance);
    entrance->SetEntranceRide(park.ride);
    RideReachabilityCheck();
    EXPECT_EQ(NewsCount("Guests can't get to the entrance of"), 1);
}

TEST(RideReachabilityCheck, AStallIsReachedOnlyFromAPathAtItsOpenSide) {
    constexpr uint8_t StallPiece = 118;
    int turnsJoined = 0;
    for (uint8_t direction = 0; direction < 4; direction++) {
        SCOPED_TRACE(int(direction));
        EmptyParkLay(Height);
        CashSet(1000000);
        // The walk runs along row 24, and the stall goes on tile 20, 23 right beside it. Just the
        // stall's direction changes from round to round, on a newly laid park each time.
        ASSERT_TRUE(PathLineBuild({15, 24}, {25, 24}, Height, 1));
        uint8_t stall = 0;
        ASSERT_TRUE(RideOfTypeBuild(RideTypeDrinkStall, stall));
        ASSERT_NE(TrackPiecePlaceSend(World(20), World(23), Height * HeightUnitWorldZ, stall, StallPiece,
                                      direction, false, 0),
                  GameCommandFailure);
        ASSERT_TRUE(RideStatusSet(stall, RideStatusOpen));
        NewsReset();
        // The walk joins the stall where the stall opens towards it.
        const MapElement* walk =
            TileFind(20, 24, [](const MapElement& e) { return e.Type() == MapElementTypePath; });
        ASSERT_NE(walk, nullptr);
        // Edge bit 3 of the path tile at 20, 24 is the side facing the stall. The path takes that
        // edge when the stall opens towards it, so the flag gives the expected result without a
        // table of directions.
        const bool joined = (walk->PathEdges() & (1 << 3)) != 0;
        turnsJoined += joined;
        RideReachabilityCheck();
        EXPECT_EQ(NewsCount("Guests can't get to the entrance of"), joined ? 0 : 1);
    }
    // Guards against a check that passes because the path joined in no round or in all of them.
    EXPECT_EQ(turnsJoined, 1) << "one side of the stall opens";
}

} // namespace
