// Mechanics called to a broken or due ride walk to its exit, work through the steps of the repair or
// inspection, and leave the ride running again.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "people/guest.h"
#include "people/guest_fixture.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/vehicle.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// Counted in height units, so calls that take a world z multiply it by HeightUnitWorldZ: 4 becomes
// 16.
constexpr uint8_t Height = 4; // the ride park's land

// Hires through the same command as the game and returns the entity's id, which the tests turn
// into a record with PersonGet. The hire is checked with EXPECT_NE because googletest's ASSERT
// macros return without a value and so can't be used in a function that returns one.
uint16_t MechanicAt(Tile tile) {
    uint16_t hired = EntityNone;
    EXPECT_NE(StaffHireSend(World(tile.x) + 16, World(tile.y) + 16, Height * HeightUnitWorldZ,
                            StaffKindMechanic, &hired),
              GameCommandFailure);
    return hired;
}

// Only work at the ride itself counts. Answering a call and heading to an inspection are separate
// states, so the walk there is not taken for work.
bool Working(const PersonRecord& fields) {
    return fields.state == PersonStateFixing || fields.state == PersonStateInspecting;
}

// Reads the velocity of each train's first vehicle only. Any non-zero value counts, so a train
// rolling backwards is moving too; empty slots are passed over, and a ride without trains gives
// false.
bool TrainsMoving(const RideRecord& ride) {
    for (int train = 0; train < ride.trainCount; train++) {
        const Entity* head = VehicleGet(ride.vehicles[train]);
        if (head != nullptr && VehicleOf(*head).velocity != 0) return true;
    }
    return false;
}

struct Visit {
    // Only neighbouring repeats are merged, so sub-states 0, 0, 1, 1, 2 are kept as 0, 1, 2, while
    // a step that came back after another would be listed twice. The tests can therefore compare
    // the exact order.
    std::vector<int> steps; // the work's steps as they came, each once
    bool worked = false;
    bool finished = false; // the mechanic left the ride and patrols again
    int stepsTaken = 0;
};

// Game steps until the mechanic has finished its work at the ride and patrols again.
Visit MechanicVisit(Entity& mechanic, int mostSteps) {
    Visit visit;
    // A reference, not a copy, so each pass of the loop sees the state that Step has just left.
    const PersonRecord& fields = PersonOf(mechanic);
    for (int step = 0; step < mostSteps; step++) {
        Step();
        visit.stepsTaken = step;
        if (Working(fields)) {
            visit.worked = true;
            if (visit.steps.empty() || visit.steps.back() != fields.subState)
                visit.steps.push_back(fields.subState);
        } else if (visit.worked && fields.state == PersonStatePatrolling) {
            // Patrolling ends the visit only once work has been seen. Before that it means that
            // the mechanic has not taken the call yet, and the states between the work and the
            // patrol are simply waited through.
            visit.finished = true;
            break;
        }
    }
    return visit;
}

TEST(Mechanic, EachBreakdownRunsItsStepsAndTheRideRunsAgain) {
    struct Case {
        uint8_t reason;
        // The sub-states expected, in order. The lists differ in the middle by the kind of fault
        // but share the opening 0 and the closing 12, 13, 14.
        std::vector<int> steps;
        uint8_t rideType = RideTypeNone; // none: the coaster
    };
    // The monorail's doors break as the coaster's restraints do.
    const Case cases[] = {
        {BreakdownSafetyCutOut, {0, 7, 8, 9, 10, 12, 13, 14}},
        {BreakdownDoorsStuckClosed, {0, 1, 3, 12, 13, 14}, RideTypeMonorail},
        {BreakdownDoorsStuckOpen, {0, 1, 5, 12, 13, 14}, RideTypeMonorail},
        {BreakdownRestraintsStuckClosed, {0, 1, 2, 12, 13, 14}},
        {BreakdownRestraintsStuckOpen, {0, 1, 4, 12, 13, 14}},
        {BreakdownVehicleMalfunction, {0, 1, 6, 12, 13, 14}},
        {BreakdownBrakesFailure, {0, 9, 11, 12, 13, 14}},
    };
    // Each case gets a new park and a new mechanic, so the count of repairs starts afresh. A
    // failed ASSERT leaves the whole test, not just the case, and the trace names the reason at
    // fault.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reason));
        RidePark park;
        ASSERT_TRUE(ParkWithRideBuild(park, {.rideType = c.rideType}));
        RideRecord& ride = GameState.rideArray[park.ride];
        // Bit n of the type's mask stands for reason n. A case whose ride type can't have the
        // breakdown stops here instead of failing later in a puzzling way.
        ASSERT_TRUE(RideTypeBreakdownReasons[ride.type] & (1u << c.reason));
        // On the walk, beside its junction with the exit's path.
        Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
        RideBreakdownStart(park.ride, c.reason);
        const Visit visit = MechanicVisit(mechanic, 20000);
        ASSERT_TRUE(visit.finished) << "state " << int(PersonOf(mechanic).state) << " sub-state "
                                    << int(PersonOf(mechanic).subState) << ", ride flags "
                                    << ride.lifecycleFlags;
        EXPECT_EQ(visit.steps, c.steps);
        EXPECT_EQ(ride.lastBreakdownReason, c.reason);
        // The mask covers three bits, 0x40, 0x80 and 0x100, and all of them must be clear once the
        // mechanic has left.
        EXPECT_EQ(ride.lifecycleFlags & 0x01c0, 0);
        EXPECT_EQ(PersonOf(mechanic).spending[0], 1) << "rides fixed";
        // Comparing the masked value with the mask itself demands all of its bits, where a plain
        // truth test would accept one.
        EXPECT_EQ(PersonOf(mechanic).windowRefresh & PersonRefreshStaffWork, PersonRefreshStaffWork);
        for (int train = 0; train < ride.trainCount; train++) {
            TrainForEachCar(*VehicleGet(ride.vehicles[train]), [](Entity& car) {
                EXPECT_EQ(VehicleOf(car).trainFlags & (VehicleFlagFaultyCar | VehicleFlagFaultyTrain), 0);
            });
        }
        // A repaired ride need not move at once, so up to 6000 more steps are allowed. Movement
        // counts only in a step where bits 0x40 and 0x80 are clear as well, which keeps a train
        // still rolling on a broken ride from passing.
        bool moved = false;
        for (int step = 0; step < 6000 && !moved; step++) {
            Step();
            moved = TrainsMoving(ride) && !(ride.lifecycleFlags & 0x00c0);
        }
        EXPECT_TRUE(moved) << "the trains run again";
    }
}

TEST(Mechanic, AnInspectionDueIsWalkedToAndDone) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    // Starts above zero so that the check for 0 at the end proves that the inspection reset it.
    ride.timeSinceInspection = 30;
    Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
    // The call is set up by hand, flag, status and station together, so the test need not wait for
    // the ride to come due.
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    ride.mechanicStatus = MechanicStatusCalled;
    ride.mechanicStation = 0;
    const Visit visit = MechanicVisit(mechanic, 20000);
    ASSERT_TRUE(visit.finished);
    // The inspection's own step ends as it begins.
    EXPECT_EQ(visit.steps, (std::vector<int>{0, 7, 8, 9, 10, 12, 14}));
    EXPECT_EQ(ride.lifecycleFlags & RideLifecycleInspectionDue, 0);
    EXPECT_EQ(ride.timeSinceInspection, 0);
    EXPECT_EQ(PersonOf(mechanic).spending[1], 1) << "rides inspected";
    // Repairs and inspections are counted apart: an inspection must leave the count of repairs
    // alone.
    EXPECT_EQ(PersonOf(mechanic).spending[0], 0);
}

TEST(Mechanic, GivesUpAfter2500StepsWithoutAWayAndTheCallStandsAgain) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    // The exit's path is cut off from the walk.
    ASSERT_NE(FootpathRemoveSend(park.rideExit.x, park.rideExit.y + 2, Height), GameCommandFailure);
    Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
    RideBreakdownStart(park.ride, BreakdownSafetyCutOut);
    const PersonRecord& fields = PersonOf(mechanic);
    // Both hold -1 until seen. In the step that sets answeredAt the state is still answering, so
    // the second test can't pass in that same step; giving up is noted at the first later step
    // with another state.
    int answeredAt = -1;
    int gaveUpAt = -1;
    for (int step = 0; step < 12000 && gaveUpAt < 0; step++) {
        Step();
        if (answeredAt < 0 && fields.state == PersonStateAnswering) answeredAt = step;
        if (answeredAt >= 0 && fields.state != PersonStateAnswering) gaveUpAt = step;
    }
    ASSERT_GE(answeredAt, 0);
    // With one turn in about three steps, 2500 turns take some 7500 steps, which fits in the
    // loop's 12000 along with the time before the call is answered.
    ASSERT_GE(gaveUpAt, 0);
    // The timer counts the mechanic's own turns, about one in three steps at its energy.
    EXPECT_GT(gaveUpAt - answeredAt, 2500);
    EXPECT_EQ(ride.mechanicStatus, MechanicStatusCalled);
    EXPECT_TRUE(ride.lifecycleFlags & RideLifecycleBrokenDown);
}

TEST(Mechanic, LeavesTheCallWhenTheRideNoLongerWaitsForIt) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    ride.mechanicStatus = MechanicStatusCalled;
    const PersonRecord& fields = PersonOf(mechanic);
    for (int step = 0; step < 2000 && fields.state != PersonStateHeadingToInspect; step++)
        Step();
    ASSERT_EQ(fields.state, PersonStateHeadingToInspect);
    // A breakdown starts: the inspection is no longer due and the mechanic is called anew.
    RideBreakdownStart(park.ride, BreakdownSafetyCutOut);
    for (int step = 0; step < 2000 && fields.state == PersonStateHeadingToInspect; step++)
        Step();
    EXPECT_NE(fields.state, PersonStateHeadingToInspect);
    // A new Visit starts with no work seen, so only the repair that follows the abandoned walk can
    // finish it.
    const Visit visit = MechanicVisit(mechanic, 20000);
    EXPECT_TRUE(visit.finished);
    EXPECT_EQ(ride.lifecycleFlags & 0x01c0, 0);
    // One repair is counted, the one for the breakdown that replaced the inspection.
    EXPECT_EQ(fields.spending[0], 1);
}

} // namespace

TEST(Mechanic, AnInspectionOfAStationWithoutAnExitIsCalledOff) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusClosed));
    ASSERT_NE(RideEntranceExitRemoveSend(World(park.rideExit.x), World(park.rideExit.y), park.ride, 0),
              GameCommandFailure);
    Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    ride.mechanicStatus = MechanicStatusCalled;
    // Chosen after the exit is gone, so the choice is made for the ride as the mechanic will find
    // it.
    ride.mechanicStation = RideMechanicStationChoose(ride);
    bool called = false;
    for (int step = 0; step < 2000 && (ride.lifecycleFlags & RideLifecycleInspectionDue); step++) {
        Step();
        // Remembers the heading state from any step, because by the time the flag clears and the
        // loop ends the mechanic may have left it.
        called = called || PersonOf(mechanic).state == PersonStateHeadingToInspect;
    }
    EXPECT_TRUE(called) << "sent to the station's start";
    EXPECT_EQ(ride.lifecycleFlags & RideLifecycleInspectionDue, 0);
    EXPECT_NE(PersonOf(mechanic).state, PersonStateInspecting);
    // The flag also clears after a completed inspection; the count staying at 0 shows that this
    // one was dropped without being done.
    EXPECT_EQ(PersonOf(mechanic).spending[1], 0);
}

TEST(Mechanic, AWornRideBreaksDownByItselfAndIsMended) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    // Worn out: each reliability check breaks it down with a chance of one in forty.
    ride.reliability = 0;
    // A fixed seed makes the chance breakdown come at the same step in every run.
    GameState.randomState = {0x2468ace0, 0x13579bdf};
    // Empties the queue first, so that the breakdown's message can be looked for in slot 0.
    NewsReset();
    Entity& mechanic = *PersonGet(MechanicAt({park.rideExit.x + 1, park.path.front().y}));
    int step = 0;
    // 0xff marks a ride that has not broken down yet, so the loop runs until a reason is written.
    for (; step < 100000 && ride.lastBreakdownReason == 0xff; step++)
        Step();
    ASSERT_NE(ride.lastBreakdownReason, 0xff) << "never broke down";
    EXPECT_NE(std::strstr(GameState.newsItemQueue[0].text, "has broken down"), nullptr);
    // The step count carries on from the first loop. The limit of 200000 is a total, which leaves
    // at least 100000 steps for the repair however late the breakdown came.
    for (; step < 200000 && (ride.lifecycleFlags & (RideLifecycleBreakdownPending | RideLifecycleBrokenDown));
         step++)
        Step();
    EXPECT_FALSE(ride.lifecycleFlags & (RideLifecycleBreakdownPending | RideLifecycleBrokenDown));
    EXPECT_EQ(PersonOf(mechanic).spending[0], 1) << "rides fixed";
    // It was set to 0 above, so any value over that was restored by the mending.
    EXPECT_GT(ride.reliability, 0);
}

// A merry-go-round on (30, 16) with its entrance and exit below it, joined to a walk along y = 24.
bool MerryGoRoundParkBuild(uint8_t& ride) {
    constexpr uint8_t FlatRideSquarePiece = 123;
    // Laid first, since the paths and the ride are placed on this land.
    EmptyParkLay(Height);
    CashSet(1000000);
    if (!PathLineBuild({11, 24}, {35, 24}, Height, 1) || !RideOfTypeBuild(RideTypeMerryGoRound, ride))
        return false;
    if (TrackPiecePlaceSend(World(30), World(16), Height * HeightUnitWorldZ, ride, FlatRideSquarePiece, 0,
                            false, 0) == GameCommandFailure)
        return false;
    // The chain stops at the first failure, and the ride opens only after both doorways and their
    // paths are in place. The two paths run from y = 23 up to y = 19, filling the gap between the
    // walk at 24 and the doorways at 18.
    return RideEntranceExitBuild(ride, {29, 18}, EntranceKindRideEntrance, 3) &&
           RideEntranceExitBuild(ride, {31, 18}, EntranceKindRideExit, 3) &&
           PathLineBuild({29, 23}, {29, 19}, Height, FootpathTypeQueue) &&
           PathLineBuild({31, 23}, {31, 19}, Height, 1) && RideStatusSet(ride, RideStatusOpen);
}

TEST(Mechanic, AFlatRideIsMendedWithoutWalkingAlongAStation) {
    for (uint8_t reason : {BreakdownSafetyCutOut, BreakdownControlFailure}) {
        SCOPED_TRACE(int(reason));
        uint8_t rideIndex = 0;
        ASSERT_TRUE(MerryGoRoundParkBuild(rideIndex));
        RideRecord& ride = GameState.rideArray[rideIndex];
        Entity& mechanic = *PersonGet(MechanicAt({33, 24}));
        RideBreakdownStart(rideIndex, reason);
        const Visit visit = MechanicVisit(mechanic, 20000);
        ASSERT_TRUE(visit.finished);
        // Both reasons give the same list. Of the coaster's safety cut-out steps 7, 8, 9 and 10,
        // only 8 remains here.
        EXPECT_EQ(visit.steps, (std::vector<int>{0, 8, 12, 13, 14}));
        EXPECT_EQ(ride.lifecycleFlags & 0x01c0, 0);
        EXPECT_EQ(PersonOf(mechanic).spending[0], 1);
    }
}

TEST(Mechanic, OneThatFallsIntoAPondIsNotCountedAsAGuest) {
    EmptyParkLay(Height);
    // Water at level 2 (world z 32) over land at height 4 (world z 16).
    MapSurfaceAt(World(20), World(20))->SetSurfaceWaterLevel(2);
    // Both counts start above zero and differ, so a wrong change up or down in either would show.
    GameState.parkRecord.guestsInPark = 5;
    GameState.parkRecord.guestsHeadingForPark = 3;
    // The id is kept because the entity goes away during the test: looking the id up again tells
    // when, and the reference must not be read after that.
    const uint16_t hired = MechanicAt({25, 25});
    Entity& mechanic = *PersonGet(hired);
    // World z 40 is 8 above the water's surface at 32, so the fall ends in the pond and not on the
    // land beneath.
    EntityMove(mechanic, World(20) + 16, World(20) + 16, 40);
    PersonStateSet(mechanic, PersonStateFalling, 0);
    for (int step = 0; step < 2000 && PersonGet(hired) != nullptr; step++)
        Step();
    EXPECT_EQ(PersonGet(hired), nullptr) << "drowned";
    EXPECT_EQ(GameState.parkRecord.guestsInPark, 5);
    EXPECT_EQ(GameState.parkRecord.guestsHeadingForPark, 3);
    // This mechanic is the only one hired, so the total drops to 0 once it is gone.
    EXPECT_EQ(StaffWagesTotal(), 0) << "off the payroll";
}
