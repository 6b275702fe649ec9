/*
 * Builds small rides through the circuit fixture, steps their trains and checks what each step
 * does to speed, place and result flags. A case usually starts from a fresh ride, holds references
 * to the front car's entity and to its train fields, writes velocity or acceleration there, and
 * then calls VehicleTrackMotion itself or the fixture's DriveStep. The motion changes velocity as
 * it goes, so cases that need a constant speed write it again before every call. Velocity is
 * signed, with negative values running backward. Loops that wait for an event carry a step limit,
 * so a train that never gets there ends the loop instead of hanging the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "circuit_fixture.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"

using namespace circuit_fixture;

TEST(VehicleTrackMotion, ACoasterRunsLapAfterLapWithinTheEnergyOfItsHill) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 4);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    // The bound is a speed, so the root is taken of the fixture's squared value; the extra 5
    // percent leaves room for rounding in the stepwise motion.
    const double bound = std::sqrt(DropSpeedSquaredBound()) * 1.05;
    ASSERT_GT(bound, 4.0 * LiftSpeed) << "the drop is worth measuring";

    int laps = 0;
    int stepsSinceLap = 0;
    int longestLap = 0;
    int32_t fastest = 0;
    // Starting as true keeps a train that begins on the end piece from scoring a lap at once. A
    // lap counts only on the step that enters the piece, however many steps the train then spends
    // on it.
    bool wasOnPlatformEnd = true;
    for (int step = 0; step < 100000; step++) {
        const VehicleMotionResult result = DriveStep(head);
        ASSERT_FALSE(result.flags & (VehicleMotionCrash | VehicleMotionTrackEnd)) << "step " << step;
        // The absolute value holds a train rolling backward to the same bound as one running
        // forward.
        ASSERT_LE(double(std::abs(train.velocity)), bound) << "step " << step;
        fastest = std::max(fastest, train.velocity);
        const bool onPlatformEnd = PieceOf(train) == TrackPieceStationEnd;
        if (onPlatformEnd && !wasOnPlatformEnd) {
            laps++;
            longestLap = std::max(longestLap, stepsSinceLap);
            stepsSinceLap = 0;
        }
        wasOnPlatformEnd = onPlatformEnd;
        // The counter is advanced inside the assertion, so this line must stay even if the limit
        // is changed. On a step that completes a lap it goes from 0 to 1 here.
        ASSERT_LT(++stepsSinceLap, 20000) << "the train stalled at step " << step << " on piece "
                                          << int(PieceOf(train)) << " progress " << train.trackProgress;
    }
    EXPECT_GT(laps, 20);
    EXPECT_GT(double(fastest), 0.8 * std::sqrt(DropSpeedSquaredBound())) << "the drop speeds the train up";
    // Every car followed the first round the circuit, one spacing apart.
    const std::vector<Entity*> cars = [&] {
        std::vector<Entity*> list;
        // Follows the nextCar links from the front car until VehicleGet gives null, so the list is
        // in train order and neighbours in it are coupled neighbours.
        for (Entity* car = &head; car != nullptr; car = VehicleGet(VehicleOf(*car).nextCar))
            list.push_back(car);
        return list;
    }();
    ASSERT_EQ(cars.size(), 4u);
    for (size_t i = 1; i < cars.size(); i++) {
        // The distance is the sum over the three axes, not the straight line: two cars 4 apart in
        // x and 4 in y count as 8. The limits below therefore leave room for bends and slopes.
        const int apart = std::abs(cars[i]->x - cars[i - 1]->x) + std::abs(cars[i]->y - cars[i - 1]->y) +
                          std::abs(cars[i]->z - cars[i - 1]->z);
        EXPECT_GE(apart, 5);
        EXPECT_LE(apart, 12);
    }
}

// Pins the speed at which resistance sets in on level track: up to and including 0x10000, in
// either direction, velocity must stay exactly as written for 50 steps, while 0x10001 must already
// drop.
TEST(VehicleTrackMotion, AStandingTrainOnTheLevelDoesNotCreep) {
    struct Case {
        int32_t velocity;
        bool keepsItsSpeed;
    };
    const Case cases[] = {
        {0, true},        {0x8000, true},   {-0x8000, true},  {0x10000, true},
        {-0x10000, true}, {0x10001, false}, {0x30000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        // A ride is built anew for each case, so speed and progress left by the case before cannot
        // leak into this one.
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 3);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        train.velocity = c.velocity;
        train.acceleration = 0;
        const int16_t x = head.x;
        for (int step = 0; step < 50; step++) {
            const VehicleMotionResult result = VehicleTrackMotion(head);
            ASSERT_FALSE(result.flags & VehicleMotionTrackEnd);
        }
        if (c.keepsItsSpeed) {
            EXPECT_EQ(train.velocity, c.velocity);
            EXPECT_EQ(train.acceleration, 0);
        } else {
            // The comparison is signed and fits because both slowing cases run forward. A backward
            // case would need the opposite test, since slowing down raises a negative velocity
            // towards 0.
            EXPECT_LT(train.velocity, c.velocity) << "friction and drag slow a moving train";
        }
        // Only the case with no speed can expect the same x; the others keep their speed and so
        // may move along the platform.
        if (c.velocity == 0) {
            EXPECT_EQ(head.x, x);
        }
    }
}

// Sends a train at one speed over brakes of four settings and measures the loss over two steps.
// Settings 12 and 8 must leave it alone, while 2 and 0 must take hold.
TEST(VehicleTrackMotion, BrakesSlowOnlyATrainFasterThanTheirSetting) {
    struct Case {
        uint8_t brakeSpeed;
        bool slows;
    };
    const Case cases[] = {{12, false}, {8, false}, {2, true}, {0, true}};
    constexpr int32_t Speed = 0x60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.brakeSpeed));
        const std::vector<CircuitPiece> back{
            {TrackPieceFlat}, {TrackPieceBrakes, false, c.brakeSpeed}, {TrackPieceFlat}};
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, Circuit(back, 3), 1, 3);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        train.velocity = Speed;
        int step = 0;
        // The piece is tested before the counter, so the counter grows only while the train is
        // still on its way. The assertion after the loop tells arrival from running out of steps.
        while (PieceOf(train) != TrackPieceBrakes && step++ < 2000)
            VehicleTrackMotion(head);
        ASSERT_EQ(PieceOf(train), TrackPieceBrakes);
        // Halving drops the lowest bit, so an odd setting would come back one lower, 3 as 2. The
        // settings used here are all even and come back unchanged.
        EXPECT_EQ(train.pieceSpeed, c.brakeSpeed & ~1) << "the element keeps half the speed";
        // Read once the train is already on the brakes, so the loss from the flat track before
        // them is left out and the difference covers just the next two steps.
        const int32_t entering = train.velocity;
        VehicleTrackMotion(head);
        VehicleTrackMotion(head);
        const int32_t lost = entering - train.velocity;
        if (c.slows) {
            // The limits scale with the speed on arrival. For a full 0x60000 (393216), braking
            // must push acceleration below -24576 and take more than 49152 in two steps, while a
            // train left alone must lose less than 3932.
            EXPECT_LT(train.acceleration, -entering / 16) << "the brake takes hold at once";
            EXPECT_GT(lost, entering / 8);
        } else {
            EXPECT_LT(lost, entering / 100) << "only friction and drag";
        }
    }
}

// Runs the same broken-down ride twice, changing only mechanicStatus. The brake setting is 0, so
// working brakes would slow any moving train: with status 0 it must keep over 99 percent of its
// speed across two steps, with status 4 it must lose over an eighth.
TEST(VehicleTrackMotion, BrakesThatFailedHoldNothingUntilTheMechanicIsThere) {
    const std::vector<CircuitPiece> back{{TrackPieceFlat}, {TrackPieceBrakes, false, 0}, {TrackPieceFlat}};
    for (const uint8_t mechanicStatus : {0, 4}) {
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, Circuit(back, 3), 1, 1);
        ride.lifecycleFlags |= RideLifecycleBrokenDown;
        ride.breakdownReason = 6;
        ride.mechanicStatus = mechanicStatus;
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        train.velocity = 0x60000;
        for (int step = 0; step < 2000 && PieceOf(train) != TrackPieceBrakes; step++)
            VehicleTrackMotion(head);
        const int32_t entering = train.velocity;
        VehicleTrackMotion(head);
        VehicleTrackMotion(head);
        if (mechanicStatus == 4)
            EXPECT_LT(train.velocity, entering * 7 / 8);
        else
            EXPECT_GT(train.velocity, entering * 99 / 100);
    }
}

namespace {

// A vertical coaster's circuit: a chain up to a level top, the holding brake tipping over into a
// 60-degree drop, and down to the level again.
std::vector<CircuitPiece> HoldingBrakeCircuit() {
    constexpr uint8_t SteepDownToFlat = 65;
    const std::vector<CircuitPiece> back{{FlatToUp, true}, {Up, true},       {Up, true},
                                         {UpToFlat, true}, {TrackPieceFlat}, {VehiclePathHoldingBrakePiece},
                                         {SteepDownToFlat}};
    return Circuit(back, int(back.size()));
}

} // namespace

TEST(VehicleTrackMotion, TheHoldingBrakeHoldsNinetyStepsThenLetsTheTrainDrop) {
    RideRecord& ride = RideOnTrack(RideTypeVerticalRollerCoaster, HoldingBrakeCircuit(), 1, 2);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    // Gives the train its first push, so that it leaves the platform and DriveStep can take it to
    // the chain.
    train.velocity = StationSpeed;
    int step = 0;
    // Stops on the very step that sets the flag, which is why the countdown below still reads its
    // full 90.
    while (!(train.trainFlags & VehicleFlagHoldingBrake) && step++ < 5000)
        DriveStep(head);
    ASSERT_TRUE(train.trainFlags & VehicleFlagHoldingBrake);
    EXPECT_EQ(PieceOf(train), VehiclePathHoldingBrakePiece);
    EXPECT_EQ(train.trackProgress, VehiclePathHoldingBrakeHold);
    EXPECT_EQ(train.holdingBrakeCountdown, 90);
    // Held over the drop, where gravity pulls.
    EXPECT_GT(VehiclePitchGravityTable[VehiclePitch(head)], 0);

    // Whatever pushes the train, it stands for 90 steps.
    const int16_t x = head.x;
    const int16_t z = head.z;
    for (int held = 0; held < 90; held++) {
        // Written anew before each step, so the brake has to cancel a forward push every time and
        // not just once.
        train.acceleration = 0x4000;
        DriveStep(head);
        ASSERT_EQ(train.velocity, 0) << "held step " << held;
        ASSERT_EQ(head.x, x);
        ASSERT_EQ(head.z, z);
    }

    // Let go, it falls by itself: off the brake before the brake could take it again, and fast.
    DriveStep(head);
    EXPECT_GT(train.velocity, 0) << "let go after 90 steps";
    int falling = 0;
    // Allows at most 69 more steps to leave the piece, 70 with the step that let go. Velocity must
    // not turn negative on the way, so a train that rolls back fails even if it would get off
    // later.
    while (PieceOf(train) == VehiclePathHoldingBrakePiece && falling++ < 69) {
        DriveStep(head);
        ASSERT_GE(train.velocity, 0) << "falling step " << falling;
    }
    EXPECT_NE(PieceOf(train), VehiclePathHoldingBrakePiece)
        << "still on the brake at progress " << train.trackProgress;
    EXPECT_LT(head.z, z);
    int32_t fastest = 0;
    for (int run = 0; run < 100; run++) {
        DriveStep(head);
        fastest = std::max(fastest, train.velocity);
    }
    EXPECT_GT(fastest, 0x40000) << "the drop speeds the train up";
    // Once gone, the brake is ready for the next train.
    EXPECT_FALSE(train.trainFlags & VehicleFlagHoldingBrake);
}

// Brings a train round onto the platform's end and records its progress on the first step that
// reports a station stop. The match is exact, so the speed must stay low enough that a step does
// not carry the train past the expected record.
TEST(VehicleTrackMotion, TheStationStopComesAtThePlatformsStoppingPoint) {
    // Forward the front car stops past record 17 of the platform's end (karts further on, less so
    // in the right lane); backward at 22 or before.
    struct Case {
        uint8_t rideType;
        int32_t velocity;
    };
    const Case cases[] = {{RideTypeSteelRollerCoaster, 0x10000},
                          {RideTypeSteelRollerCoaster, -0x10000},
                          {RideTypeGoKarts, 0x10000}};
    // Direction is decided first, then ride type, then lane. A backward train gives 22 whatever it
    // is, a forward coaster 18, and a forward kart 19 in the right lane or 21 otherwise.
    const auto expectedRecord = [](const Case& c, uint8_t pathKind) {
        if (c.velocity < 0) return 22;
        if (c.rideType != RideTypeGoKarts) return 18;
        return pathKind == VehiclePathLaneRight ? 19 : 21;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType) * 0x1000000 + c.velocity);
        RideRecord& ride = RideOnTrack(
            c.rideType, c.rideType == RideTypeGoKarts ? Circuit({{0}, {0}, {0}}, 3) : HillCircuit(), 1, 1);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        // Leave the platform's end piece first, then come round onto it again.
        train.velocity = c.velocity;
        int step = 0;
        while (PieceOf(train) == TrackPieceStationEnd && step++ < 2000)
            VehicleTrackMotion(head);
        // The start values differ on purpose: a train that never reports a stop leaves -1 against
        // 0, and the final comparison fails.
        int reportedAt = -1;
        int expected = 0;
        // The step count runs on from the loop above, so 20000 limits both stretches together.
        for (; step < 20000 && reportedAt < 0; step++) {
            // Resetting both values each step takes the hill and friction out of the result, and
            // keeps a backward train moving backward all the way round.
            train.velocity = c.velocity;
            train.acceleration = 0;
            const VehicleMotionResult result = VehicleTrackMotion(head);
            if (PieceOf(train) != TrackPieceStationEnd) {
                ASSERT_FALSE(result.flags & VehicleMotionStationStop);
                continue;
            }
            EXPECT_TRUE(result.flags & VehicleMotionOnStation);
            if (result.flags & VehicleMotionStationStop) {
                reportedAt = train.trackProgress;
                // The lane is read at the moment of the report, so the expected record fits
                // whichever lane the kart is in by then.
                expected = expectedRecord(c, train.trackPathKind);
                EXPECT_EQ(result.station, 0);
            }
        }
        EXPECT_EQ(reportedAt, expected);
    }
}

// Each coaster train leaves a bump with half the speed the other had: 0x40000 into 0x10000 gives
// the mover 0x8000 and the other 0x20000. At 0x100000 the same exchange also reports a crash. A
// kart drops from 0x100000 to 0xc0000 and the kart it hits keeps its 0x10000.
TEST(VehicleTrackMotion, TrainsThatBumpShareHalfTheirSpeedsAndAHardBumpCrashes) {
    // Karts only lose a quarter of their own speed, and never crash.
    struct Case {
        uint8_t rideType;
        int mover; // the train that is moved: 1 runs into the one ahead, 0 backs into the one behind
        int32_t moverSpeed;
        int32_t otherSpeed;
        uint16_t bumpFlag;
        int32_t moverAfter;
        int32_t otherAfter;
        bool crash;
    };
    const Case cases[] = {
        {RideTypeSteelRollerCoaster, 1, 0x40000, 0x10000, VehicleMotionBumpedForward, 0x8000, 0x20000, false},
        {RideTypeSteelRollerCoaster, 1, 0x100000, 0x10000, VehicleMotionBumpedForward, 0x8000, 0x80000, true},
        {RideTypeSteelRollerCoaster, 0, -0x40000, 0, VehicleMotionBumpedBackward, 0, -0x20000, false},
        {RideTypeGoKarts, 1, 0x100000, 0x10000, VehicleMotionBumpedForward, 0xc0000, 0x10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType) * 0x1000000 + c.moverSpeed);
        const bool karts = c.rideType == RideTypeGoKarts;
        RideRecord& ride =
            RideOnTrack(c.rideType, karts ? Circuit({{0}, {0}, {0}}, 3) : HillCircuit(), 2, karts ? 1 : 2);
        Entity& mover = TrainHead(ride, c.mover);
        VehicleFields& moving = Train(ride, c.mover);
        VehicleFields& other = Train(ride, 1 - c.mover);
        // Karts start side by side; in the same lane the one runs into the other at once.
        if (karts) moving.trackPathKind = other.trackPathKind;
        VehicleMotionResult result{0, 0};
        // Speeds are restored before each step, so what is read afterwards comes from the bump
        // step alone. Only the mover is stepped; the other train has a speed to share but is not
        // driven.
        for (int step = 0; step < 50 && !(result.flags & c.bumpFlag); step++) {
            moving.velocity = c.moverSpeed;
            moving.acceleration = 0;
            other.velocity = c.otherSpeed;
            result = VehicleTrackMotion(mover);
        }
        ASSERT_TRUE(result.flags & c.bumpFlag);
        EXPECT_EQ(moving.velocity, c.moverAfter);
        EXPECT_EQ(other.velocity, c.otherAfter);
        EXPECT_TRUE(moving.trainFlags & VehicleFlagBumped);
        EXPECT_EQ(bool(result.flags & VehicleMotionCrash), c.crash);
        // The loop ends at the first bump, so exactly one blocked step has been counted.
        EXPECT_EQ(moving.blockedSteps, 1);
    }
}

TEST(VehicleTrackMotion, RecordsFromAFileAreCheckedBeforeUse) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; one that
        // captured a variable would not convert.
        void (*spoil)(VehicleFields&);
    };
    const Case cases[] = {
        {"unknown piece", [](VehicleFields& car) { car.trackTypeAndDirection = uint16_t(250 << 2); }},
        {"unknown path kind", [](VehicleFields& car) { car.trackPathKind = 40; }},
        {"progress past the list", [](VehicleFields& car) { car.trackProgress = 5000; }},
        {"no element under the piece", [](VehicleFields& car) { car.trackZ = int16_t(car.trackZ + 64); }},
        {"a speed no walk pays for", [](VehicleFields& car) { car.velocity = INT32_MAX; }},
        {"the heaviest pull", [](VehicleFields& car) { car.acceleration = INT32_MIN; }},
        {"no mass", [](VehicleFields& car) { car.mass = 0; }},
        {"powered without a speed", [](VehicleFields& car) { car.runValue = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 2);
        Entity& head = TrainHead(ride);
        c.spoil(Train(ride));
        // There is nothing to compare here: a case holds when all 20 steps return. The damage is
        // done once, so later steps also run on whatever state the first one left.
        for (int step = 0; step < 20; step++)
            VehicleTrackMotion(head);
    }
    // A vehicle type past the table leaves the train where it is.
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 2);
    Train(ride).vehicleType = 200;
    // The train gets a speed so that an unchanged x shows that the motion refused to move it, not
    // that it was standing anyway.
    Train(ride).velocity = 0x40000;
    const int16_t x = TrainHead(ride).x;
    EXPECT_TRUE(VehicleTrackMotion(TrainHead(ride)).flags & VehicleMotionTrackEnd);
    EXPECT_EQ(TrainHead(ride).x, x);
}

// A file's piece field may carry bits above the piece's byte: the car rides the piece of that byte
// just the same. A car placed beyond an entity's range is shown at its edge.
TEST(VehicleTrackMotion, ACarFromAFileRidesThePieceOfItsPieceByteAndShowsWithinRange) {
    struct Where {
        int16_t x, y, z;
        uint16_t progress;
        int32_t velocity;
    };
    const auto run = [](uint16_t highBits) {
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 3);
        Entity& head = TrainHead(ride);
        // Direction takes bits 0 and 1 and the piece byte bits 2 to 9, so 0x400 is the lowest bit
        // above them and 0xfc00 is all six. Neither touches the piece or the direction.
        Train(ride).trackTypeAndDirection |= highBits;
        for (int step = 0; step < 300; step++)
            DriveStep(head);
        return Where{head.x, head.y, head.z, Train(ride).trackProgress, Train(ride).velocity};
    };
    const Where plain = run(0);
    for (uint16_t highBits : {uint16_t(0x400), uint16_t(0xfc00)}) {
        SCOPED_TRACE(highBits);
        const Where spoiled = run(highBits);
        EXPECT_EQ(spoiled.x, plain.x);
        EXPECT_EQ(spoiled.y, plain.y);
        EXPECT_EQ(spoiled.z, plain.z);
        EXPECT_EQ(spoiled.progress, plain.progress);
        EXPECT_EQ(spoiled.velocity, plain.velocity);
    }

    struct Case {
        int16_t trackX;
        int16_t trackY;
    };
    // The sums are made in int and then limited. An offset of 16 takes 0x7ff0 to 0x8000, shown as
    // 0x7fff, and an offset of 0 leaves INT16_MIN, shown as -0x7fff, since the range is the same
    // on both sides.
    for (const Case& c : {Case{0x7ff0, 0x7ff0}, Case{INT16_MIN, INT16_MIN}}) {
        SCOPED_TRACE(c.trackX);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 1);
        Entity& head = TrainHead(ride);
        VehicleFields& car = Train(ride);
        car.trackX = c.trackX;
        car.trackY = c.trackY;
        // With no speed or push the car walks no record, so the place it is shown at depends only
        // on the altered origin and its current record.
        car.velocity = 0;
        car.acceleration = 0;
        VehicleTrackMotion(head);
        const VehiclePath path =
            VehiclePathGet(car.trackPathKind, PieceOf(car), uint8_t(car.trackTypeAndDirection & 3));
        const VehiclePositionRecord& record = path.records[car.trackProgress];
        EXPECT_EQ(head.x, std::clamp(c.trackX + record.x, -0x7fff, 0x7fff));
        EXPECT_EQ(head.y, std::clamp(c.trackY + record.y, -0x7fff, 0x7fff));
    }
}

TEST(VehicleTrackMotion, AnOpenTrackEndStopsTheTrainAndAFastArrivalCrashes) {
    // A platform and three straight tiles that lead nowhere, or into a banked piece that does not
    // join them: the train stops at the end either way, but only runs off an open end.
    constexpr uint8_t LeftBankToFlat = 20;
    struct Case {
        int32_t speed;
        bool bankBeyond;
        bool crash;
    };
    const Case cases[] = {{0x40000, false, false}, {0x100000, false, true}, {0x100000, true, false}};
    for (const Case& c : cases) {
        // Adding the flag tells the two fast cases apart in a failure message: 0x100000 for the
        // open end, 0x100001 for the bank.
        SCOPED_TRACE(c.speed + c.bankBeyond);
        std::vector<CircuitPiece> pieces(3, {TrackPieceStationEnd});
        for (int i = 0; i < 3; i++)
            pieces.push_back({TrackPieceFlat});
        if (c.bankBeyond) pieces.push_back({LeftBankToFlat});
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, pieces, 1, 1);
        if (c.bankBeyond) {
            // Makes sure that all seven pieces are on the map. Without the banked piece this case
            // would quietly become an open end.
            ASSERT_EQ(TrackRecords().size(), pieces.size());
        }
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        VehicleMotionResult result{0, 0};
        for (int step = 0; step < 3000 && !(result.flags & VehicleMotionTrackEnd); step++) {
            train.velocity = c.speed;
            train.acceleration = 0;
            result = VehicleTrackMotion(head);
        }
        EXPECT_TRUE(result.flags & VehicleMotionTrackEnd);
        EXPECT_EQ(bool(result.flags & VehicleMotionCrash), c.crash);
        // Velocity was set to the case's speed just before the last step, so 0 is the work of that
        // step. The piece check below shows that the train did not cross onto the bank.
        EXPECT_EQ(train.velocity, 0);
        EXPECT_EQ(PieceOf(train), TrackPieceFlat);
    }
}

TEST(VehicleTrackMotion, ATrainHeldByASafetyCutOutStandsWhateverPushesIt) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 2);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    train.trainFlags |= VehicleFlagSafetyHold;
    const int16_t x = head.x;
    for (int step = 0; step < 20; step++) {
        // Both values are forced before every step, so the hold must clear the speed each time,
        // and x must be unchanged after all 20.
        train.velocity = 0x40000;
        train.acceleration = 0x4000;
        VehicleTrackMotion(head);
        ASSERT_EQ(train.velocity, 0);
    }
    EXPECT_EQ(head.x, x);
}

// With 42 added per step, a remainder of Level could pay for a level record but moves nothing. One
// short of the dearest cost still waits; reaching it walks one record. Starting from 2 * Level -
// 42 the car walks two and ends at 0, so the dearest cost gates only the start of the walk.
// Backward cases mirror this with the signs turned.
TEST(VehicleTrackMotion, ACarWalksNoRecordUntilItsRemainderPaysTheDearestStep) {
    // Along the platform every record step costs a level step; the car still waits until its
    // remainder reaches the dearest step, then walks as far as the remainder pays.
    constexpr int32_t Level = VehicleStepCostTable[1];
    constexpr int32_t Crawl = 0x400; // a distance of 42 a step
    constexpr int32_t Distance = (Crawl >> 10) * 42;
    struct Case {
        int32_t velocity;
        int32_t remainder; // before the step's distance
        int moved;         // records
    };
    const Case cases[] = {
        {Crawl, Level, 0},
        {Crawl, VehicleStepCostLargest - Distance - 1, 0},
        {Crawl, VehicleStepCostLargest - Distance, 1},
        {Crawl, 2 * Level - Distance, 2},
        {-Crawl, -Level, 0},
        {-Crawl, -(VehicleStepCostLargest - Distance - 1), 0},
        {-Crawl, -(VehicleStepCostLargest - Distance), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remainder);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 1);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        ASSERT_EQ(PieceOf(train), TrackPieceStationEnd);
        const VehiclePath path = VehiclePathGet(train.trackPathKind, TrackPieceStationEnd,
                                                uint8_t(train.trackTypeAndDirection & 3));
        const int progress = train.trackProgress;
        // Leaves room for two records either way, so no case crosses onto another piece, where
        // progress would start over and costs could differ.
        ASSERT_GE(progress, 2);
        ASSERT_LT(progress + 2, path.count);
        train.velocity = c.velocity;
        train.acceleration = 0;
        train.remainder = c.remainder;
        VehicleTrackMotion(head);
        EXPECT_EQ(int(train.trackProgress), progress + c.moved);
        // The moved count is signed, so a backward record gives Level back: the last case ends at
        // Level - VehicleStepCostLargest, a small debt still owed in the backward direction.
        EXPECT_EQ(train.remainder, c.remainder + (c.velocity < 0 ? -Distance : Distance) - c.moved * Level);
    }
}

// A car that walks no record in a step is still shown at the record of its own line: where it
// stands already, put back when something moved it, and on a line beside the centre for the cars
// that ride one.
TEST(VehicleTrackMotion, AStandingCarIsShownAtTheRecordOfItsOwnLine) {
    // The cable cases put a car on a line beside the centre of flat track, which means something
    // only if offsets apply to that piece.
    ASSERT_TRUE(VehiclePathOffsetsApply(TrackPieceFlat));
    struct Case {
        const char* what;
        uint8_t pathKind;
        int16_t nudge;
    };
    const Case cases[] = {
        {"shown where it stands", VehiclePathCentre, 0},
        {"moved off its record", VehiclePathCentre, 5},
        {"on the outgoing cable", VehiclePathCableOut, 0},
        {"on the outgoing cable, moved", VehiclePathCableOut, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, HillCircuit(), 1, 2);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        // The second car is the one examined, while speed is set on the front car, so this also
        // covers a car that takes its motion from the train.
        Entity& car = *VehicleGet(train.nextCar);
        VehicleFields& fields = VehicleOf(car);
        // Waits until both cars are on flat pieces, because the path kind is swapped below and the
        // list is then looked up for that piece.
        for (int step = 0;
             step < 5000 && (PieceOf(train) != TrackPieceFlat || PieceOf(fields) != TrackPieceFlat); step++)
            DriveStep(head);
        ASSERT_EQ(PieceOf(fields), TrackPieceFlat) << "both cars stand on the level";
        train.velocity = 0;
        train.acceleration = 0;
        // Only the line changes; progress stays, so the car must be shown at the same record
        // number of the other list. The nudge then moves x alone, which the step has to undo.
        fields.trackPathKind = c.pathKind;
        car.x = int16_t(car.x + c.nudge);
        const uint16_t progress = fields.trackProgress;

        VehicleTrackMotion(head);
        EXPECT_EQ(fields.trackProgress, progress) << "the car walked no record";
        const VehiclePath path =
            VehiclePathGet(c.pathKind, TrackPieceFlat, uint8_t(fields.trackTypeAndDirection & 3));
        const VehiclePositionRecord& record = path.records[progress];
        EXPECT_EQ(car.x, fields.trackX + record.x);
        EXPECT_EQ(car.y, fields.trackY + record.y);
        // Height is the one coordinate with a further part: the ride type's vehicle offset is
        // added on top of the record's z.
        EXPECT_EQ(car.z, fields.trackZ + record.z + RideTypeLimits[ride.type].vehicleHeightOffset);
        EXPECT_EQ(car.direction, record.direction);
    }
}
