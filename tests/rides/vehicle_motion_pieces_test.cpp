// Powered trains, boosters, racing lanes, chairlift wheels, photo sections, chains ridden backward
// and the force check of cars that riders could be thrown from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "circuit_fixture.h"
#include "core/effects.h"
#include "rides/vehicle_paths.h"

using namespace circuit_fixture;

namespace {

// The walk starts at the given car and follows nextCar until no vehicle is found, so the front car
// comes first and back() is the last. The cap of TrainCarsMost ends the walk even if the links ran
// in a ring.
std::vector<Entity*> CarsOf(Entity& head) {
    std::vector<Entity*> cars;
    for (Entity* car = &head; car != nullptr && cars.size() < TrainCarsMost;
         car = VehicleGet(VehicleOf(*car).nextCar))
        cars.push_back(car);
    return cars;
}

// A level circuit with these pieces on its back straight, one tile each.
std::vector<CircuitPiece> LevelCircuit(const std::vector<CircuitPiece>& back) {
    return Circuit(back, int(back.size()));
}

// A chain lift up one slope and a drop down one.
std::vector<CircuitPiece> SmallHillCircuit() {
    // The second field puts the chain on the three climbing pieces only; the level top and the
    // three pieces of the drop are left without it. Pieces 9 and 12 are where the track bends over
    // the top.
    const std::vector<CircuitPiece> back{{6, true}, {4, true}, {9, true}, {0}, {12}, {10}, {15}};
    return Circuit(back, int(back.size()));
}

} // namespace

TEST(VehicleTrackMotion, APoweredTrainRunsAtItsSetSpeed) {
    struct Case {
        uint8_t rideType;
        bool reversing;
        bool gentleBackward; // a railway's motor barely pushes against the way it runs
    };
    const Case cases[] = {
        {RideTypeMiniatureRailroad, false, false},
        {RideTypeCarRide, true, false},
        {RideTypeMiniatureRailroad, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType) * 10 + c.reversing);
        RideRecord& ride = RideOnTrack(c.rideType, LevelCircuit({{0}, {0}, {0}}), 1, 4);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        if (c.reversing) train.trainFlags |= VehicleFlagReversing;
        // The aim carries the sign of travel: a run value of 20 gives 20 << 14 = 0x50000 going
        // forward and -0x50000 when reversing.
        const int32_t aim = (int32_t{train.runValue} << 14) * (c.reversing ? -1 : 1);
        // With an aim of zero, a train that never moved would pass the speed check below.
        ASSERT_NE(aim, 0);
        const uint16_t effectsBefore = EntityListLength(EntityListEffects);
        // Nothing here sets the velocity, so the motor alone has to bring the train to its speed,
        // and 3000 steps give it time to settle.
        for (int step = 0; step < 3000; step++) {
            const VehicleMotionResult result = VehicleTrackMotion(head);
            ASSERT_FALSE(result.flags & (VehicleMotionTrackEnd | VehicleMotionCrash));
        }
        if (c.gentleBackward) {
            // Both values are negative here, so the comparisons read the other way round: with an
            // aim of -100 the velocity must lie between -90 and -50, faster than half the set
            // speed but short of nine tenths of it.
            EXPECT_LT(train.velocity, aim / 2);
            EXPECT_GT(train.velocity, aim * 9 / 10);
        } else {
            EXPECT_NEAR(train.velocity, aim, std::abs(aim) / 10);
        }
        // Both bits of the mask must be set, not just one of them. The check then works in both
        // directions: the effects list must grow for such a vehicle and must not grow for the
        // others.
        const bool steam = (VehicleTypeInfo[train.vehicleType].flags & 0x180) == 0x180;
        EXPECT_EQ(EntityListLength(EntityListEffects) > effectsBefore, steam)
            << "a locomotive puffs as it goes";
    }
}

TEST(VehicleTrackMotion, ABoosterSpeedsUpOnlyATrainSlowerThanItsSetting) {
    // The reverse whoa belly coaster boosts on its level pieces too, which keep no speed of their
    // own: there only a train rolling backward is slower than the setting.
    struct Case {
        uint8_t rideType;
        uint8_t piece;
        int32_t speed;
        bool boosted;
    };
    const Case cases[] = {
        {RideTypeSteelRollerCoaster, TrackPieceBooster, 0x30000, true},
        {RideTypeSteelRollerCoaster, TrackPieceBooster, 0xc0000, false},
        {RideTypeSteelRollerCoaster, TrackPieceFlat, -0x20000, false},
        {RideTypeReverseWhoaBellyRollerCoaster, TrackPieceFlat, -0x20000, true},
        {RideTypeReverseWhoaBellyRollerCoaster, TrackPieceFlat, 0x30000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.rideType) * 0x1000000 + c.piece * 0x10000 + c.speed);
        const uint8_t power = RideTypeInfo[c.rideType].poweredAcceleration;
        ASSERT_NE(power, 0);
        RideRecord& ride = RideOnTrack(c.rideType, LevelCircuit({{0}, {c.piece, false, 10}, {0}}), 1, 2);
        Entity& head = TrainHead(ride);
        VehicleFields& train = Train(ride);
        // Velocity and acceleration are rewritten before every step, so the train arrives at a
        // steady 0x30000 whatever the pieces on the way do to it. The loop stops with the front
        // car just on the tested piece.
        for (int step = 0; step < 3000 && PieceOf(train) != c.piece; step++) {
            train.velocity = 0x30000;
            train.acceleration = 0;
            VehicleTrackMotion(head);
        }
        ASSERT_EQ(PieceOf(train), c.piece);
        // Every case builds its piece with a speed of 10, but only the booster keeps it; a level
        // piece reads back 0. Against 0, a train at 0x30000 is already fast enough and one at
        // -0x20000 is too slow.
        ASSERT_EQ(train.pieceSpeed, c.piece == TrackPieceBooster ? 10 : 0);
        // The speed under test is set only now, and acceleration is cleared, so what is read
        // afterwards comes from this one step.
        train.velocity = c.speed;
        train.acceleration = 0;
        VehicleTrackMotion(head);
        // A boost on one of the two cars is worth far more than friction and drag.
        const int32_t someBoost = ((int32_t{power} << 16) * 21 >> 9) / 4;
        if (c.boosted)
            EXPECT_GT(train.acceleration, someBoost);
        else
            EXPECT_LT(std::abs(train.acceleration), someBoost) << "only friction and drag";
    }
}

// The train is first driven up until its last car is on the chain, then forced backward. The last
// car leads on the way down, so it is the one whose leaving the chain is reported.
TEST(VehicleTrackMotion, ATrainRollingBackOffTheChainSaysSoOnce) {
    RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, SmallHillCircuit(), 1, 3);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    const std::vector<Entity*> cars = CarsOf(head);
    VehicleFields& lastCar = VehicleOf(*cars.back());
    for (int step = 0; step < 5000 && !(lastCar.trainFlags & VehicleFlagOnLiftHill); step++)
        DriveStep(head);
    ASSERT_TRUE(lastCar.trainFlags & VehicleFlagOnLiftHill) << "the whole train is on the chain";
    int reported = 0;
    // The backward speed is renewed each step so that neither the chain nor the slope can change
    // it. Counting over 300 steps shows that the report comes in a single step and is not repeated
    // while the train rolls on.
    for (int step = 0; step < 300; step++) {
        train.velocity = -0x20000;
        train.acceleration = 0;
        const VehicleMotionResult result = VehicleTrackMotion(head);
        if (result.flags & VehicleMotionLiftLeftBackward) {
            reported++;
            EXPECT_FALSE(lastCar.trainFlags & VehicleFlagOnLiftHill);
        }
    }
    EXPECT_EQ(reported, 1);
}

TEST(VehicleTrackMotion, RidersAreThrownOutOverACrestTakenFarTooFast) {
    // Bobsleds check the force; the same cars on a coaster's crest.
    constexpr uint8_t Bobsled = 20;
    // Without this flag the vehicle type would not have its force checked, and the slow case would
    // pass without proving anything.
    ASSERT_TRUE(VehicleTypeInfo[Bobsled].flags & VehicleTypeFlagNegativeForceCheck);
    struct Case {
        int32_t speed;
        bool thrown;
    };
    for (const Case& c : {Case{0x40000, false}, Case{0x140000, true}}) {
        SCOPED_TRACE(c.speed);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, SmallHillCircuit(), 1, 2);
        Entity& head = TrainHead(ride);
        // Only the vehicle type of each car changes; the ride stays a steel coaster, so the track
        // and its crest are the same for both speeds.
        for (Entity* car : CarsOf(head))
            VehicleOf(*car).vehicleType = Bobsled;
        VehicleFields& train = Train(ride);
        bool thrown = false;
        std::set<uint8_t> piecesThrownOn;
        // The loop goes on after the first throw, so that every piece on which riders are thrown
        // is collected, not just the first.
        for (int step = 0; step < 3000; step++) {
            train.velocity = c.speed;
            train.acceleration = 0;
            // The force is taken where the front car stands as the step begins.
            const uint8_t piece = PieceOf(train);
            const VehicleMotionResult result = VehicleTrackMotion(head);
            if (result.flags & VehicleMotionDerail) {
                thrown = true;
                piecesThrownOn.insert(piece);
            }
        }
        EXPECT_EQ(thrown, c.thrown);
        for (uint8_t piece : piecesThrownOn)
            EXPECT_TRUE(piece == 9 || piece == 12)
                << "only where the track bends over the top: " << int(piece);
    }
}

TEST(VehicleTrackMotion, RacingCarsChangeLanesOnlyThroughTheLaneChangingLines) {
    RideRecord& ride = RideOnTrack(RideTypeGoKarts, LevelCircuit({{0}, {0}, {0}}), 1, 1);
    Entity& kart = TrainHead(ride);
    VehicleFields& car = Train(ride);
    ASSERT_TRUE(car.trackPathKind == VehiclePathLaneLeft || car.trackPathKind == VehiclePathLaneRight);
    // Left to right and right to left are missing on purpose: a kart must pass through a crossing
    // line first. The last two pairs let one crossing follow another with no stretch in a plain
    // lane between them.
    const std::set<std::pair<uint8_t, uint8_t>> allowed{
        {VehiclePathLaneLeft, VehiclePathLaneToRight},   {VehiclePathLaneToRight, VehiclePathLaneRight},
        {VehiclePathLaneRight, VehiclePathLaneToLeft},   {VehiclePathLaneToLeft, VehiclePathLaneLeft},
        {VehiclePathLaneToRight, VehiclePathLaneToLeft}, {VehiclePathLaneToLeft, VehiclePathLaneToRight}};
    int changes = 0;
    // The kart drives on its own power and changes lanes only now and then, hence far more steps
    // than in the other tests.
    for (int step = 0; step < 20000; step++) {
        const uint8_t kind = car.trackPathKind;
        const int16_t x = kart.x;
        const int16_t y = kart.y;
        const VehicleMotionResult result = VehicleTrackMotion(kart);
        ASSERT_FALSE(result.flags & (VehicleMotionTrackEnd | VehicleMotionCrash));
        // The distance is the sum of both axes, so a step of 5 along x and 4 along y counts as 9.
        // A lane change that moved the kart sideways at once would exceed the limit.
        ASSERT_LE(std::abs(kart.x - x) + std::abs(kart.y - y), 12) << "no jump to the other lane";
        if (car.trackPathKind != kind) {
            EXPECT_TRUE(allowed.count({kind, car.trackPathKind}))
                << int(kind) << " -> " << int(car.trackPathKind);
            changes++;
        }
    }
    EXPECT_GT(changes, 4) << "the karts go at their powered speed and now and then move over";
}

TEST(VehicleTrackMotion, ATrainOnThePhotoSectionSetsOffTheCamera) {
    RideRecord& ride =
        RideOnTrack(RideTypeSteelRollerCoaster, LevelCircuit({{0}, {TrackPieceOnRidePhoto}, {0}}), 1, 2);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    const MapElement* photo = nullptr;
    // The pointer refers to the map's own record and not to a copy, so it shows what the train's
    // motion writes there later.
    for (const MapElement* element : TrackRecords())
        if (element->TrackType() == TrackPieceOnRidePhoto) photo = element;
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->TrackPieceData(), 0);
    // The loop ends on the step that brings the front car onto the section, so the value checked
    // below is the one left by its arrival.
    for (int step = 0; step < 3000 && PieceOf(train) != TrackPieceOnRidePhoto; step++) {
        train.velocity = 0x30000;
        VehicleTrackMotion(head);
    }
    EXPECT_EQ(photo->TrackPieceData(), 3);
}

TEST(VehicleTrackMotion, ChairsRideOutAlongOneCableRoundTheWheelsAndBackAlongTheOther) {
    FlatPark(Land);
    EntityStoreReset();
    RideRecord& ride = MakeRide(RideTypeChairlift);
    // A chairlift is an open line with a station piece at each end, not a closed circuit, so the
    // ride is set up by hand here: six pieces in all, four of them level.
    std::vector<CircuitPiece> pieces{{TrackPieceStationEnd}};
    for (int i = 0; i < 4; i++)
        pieces.push_back({TrackPieceFlat});
    pieces.push_back({TrackPieceStationEnd});
    const std::vector<BuiltPiece> built = BuildTrack(pieces, 16);
    ASSERT_EQ(built.size(), pieces.size());
    // The wheels turn on the two end pieces.
    ride.chairliftBullwheelTile[0] = uint16_t(built.front().x / TileSize | (built.front().y / TileSize) << 8);
    // The tile is packed with x in the low byte and y in the high byte: tile 5, 7 becomes 5 | 7 <<
    // 8 = 0x705.
    ride.chairliftBullwheelTile[1] = uint16_t(built.back().x / TileSize | (built.back().y / TileSize) << 8);
    ride.chairliftBullwheelHeight[0] = ride.chairliftBullwheelHeight[1] = 4;
    ride.trainType = RideTypeAllowedTrainTypes(ride.type)[0];
    ride.trainCount = 1;
    ride.carsPerTrain = 1;
    // This is the set speed of the chairs; the loop below expects it as 4 << 16 on every step.
    ride.operationOption = 4;
    ASSERT_TRUE(RideVehiclesCreate(TestRide, true));
    Entity& chair = TrainHead(ride);
    // The list starts with the path the chair is created on and grows only when the path changes,
    // so neighbouring entries always differ.
    std::vector<uint8_t> kinds{VehicleOf(chair).trackPathKind};
    for (int step = 0; step < 3000; step++) {
        const VehicleMotionResult result = VehicleTrackMotion(chair);
        ASSERT_FALSE(result.flags & VehicleMotionTrackEnd)
            << "step " << step << " piece " << int(PieceOf(VehicleOf(chair)));
        EXPECT_EQ(VehicleOf(chair).velocity, 4 << 16) << "chairs go at the set speed";
        // Chairs, going at a set speed, reach the platform's stopping point early on its end piece.
        if (PieceOf(VehicleOf(chair)) == TrackPieceStationEnd) {
            // The stop must be reported exactly when progress is past 6: not at 6, but at 7 and on
            // every later step on the end piece.
            EXPECT_EQ(bool(result.flags & VehicleMotionStationStop), VehicleOf(chair).trackProgress > 6)
                << "step " << step << " progress " << VehicleOf(chair).trackProgress;
        }
        if (VehicleOf(chair).trackPathKind != kinds.back()) kinds.push_back(VehicleOf(chair).trackPathKind);
    }
    // Four changes after the first entry bring the chair back to the path it started on, so five
    // entries prove one whole loop.
    ASSERT_GE(kinds.size(), 5u);
    // Whatever end it starts at, it goes round the same loop of cables and wheels.
    const std::vector<uint8_t> loop{VehiclePathCableOut, VehiclePathEndWheel, VehiclePathCableBack,
                                    VehiclePathStartWheel};
    const auto at = std::find(loop.begin(), loop.end(), kinds[0]);
    ASSERT_NE(at, loop.end());
    // The comparison begins at the chair's own starting path and wraps round. If it starts on the
    // returning cable, index 2, the next expected entries are 3, 0 and 1.
    size_t offset = size_t(at - loop.begin());
    for (size_t i = 0; i < kinds.size(); i++)
        EXPECT_EQ(kinds[i], loop[(offset + i) % loop.size()]) << i;

    // A safety cut-out stops the chairs.
    ride.lifecycleFlags |= RideLifecycleBrokenDown;
    // The flag and the reason are both set before the step. One step is enough to bring the
    // velocity to 0; the chairs do not slow down gradually.
    ride.breakdownReason = 0;
    VehicleTrackMotion(chair);
    EXPECT_EQ(VehicleOf(chair).velocity, 0);
}

TEST(VehicleTrackMotion, TheWaterSplashDragsOnATrainInItsTrough) {
    constexpr int32_t Speed = 0x40000;
    const std::vector<CircuitPiece> back{{0}, {VehiclePathWaterSplashPiece}, {0}};
    // The length is 7 for three pieces because the splash is longer than one tile: the two level
    // pieces take one each and leave five for it.
    RideRecord& ride = RideOnTrack(RideTypeWoodenRollerCoaster, Circuit(back, 7), 1, 2);
    Entity& head = TrainHead(ride);
    VehicleFields& train = Train(ride);
    // Every step starts from the same speed and no acceleration, so the readings on the level and
    // in the water differ only by what the track adds.
    const auto step = [&] {
        train.velocity = Speed;
        train.acceleration = 0;
        VehicleTrackMotion(head);
    };
    step();
    ASSERT_EQ(PieceOf(train), TrackPieceStationEnd);
    const int32_t onTheLevel = train.acceleration;
    for (int i = 0; i < 3000 && !(PieceOf(train) == VehiclePathWaterSplashPiece && train.trackProgress >= 88);
         i++)
        step();
    ASSERT_EQ(PieceOf(train), VehiclePathWaterSplashPiece);
    // The match is exact: at 0x40000 the water takes 0x40000 >> 6 = 4096 on top of the losses
    // measured on the level.
    EXPECT_EQ(train.acceleration, onTheLevel - (Speed >> 6));
}

TEST(VehicleTrackMotion, TheNegativeForceLimitIsTighterOnAClimb) {
    // Over a crest (radius -103) a level or falling car may reach -0.7 g, a climbing one -0.35 g;
    // the tower and vertical pieces are not checked at all.
    constexpr uint8_t Bobsled = 20;
    constexpr uint8_t Crest = 9;
    constexpr uint8_t CrestOfAVerticalPiece = 74;
    struct Case {
        uint8_t piece;
        uint8_t pitch;
        int32_t velocity;
        bool thrown;
    };
    // The first four cases share one speed and differ only in pitch. A force of -0.45 g is within
    // the -0.7 g limit but beyond -0.35 g, so the same speed that is fine on the level throws
    // riders on a climb.
    const Case cases[] = {
        {Crest, 0, 0xf0000, false}, // about -0.45 g
        {Crest, 1, 0xf0000, true},  // climbing
        {Crest, 5, 0xf0000, false}, // falling as gently
        {Crest, 8, 0xf0000, true},  // falling steeply: less of 1 g to start from
        {Crest, 0, 0x130000, true}, // about -0.81 g
        {CrestOfAVerticalPiece, 0, 0x130000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.pitch) * 0x1000000 + c.velocity);
        RideRecord& ride = RideOnTrack(RideTypeSteelRollerCoaster, SmallHillCircuit(), 1, 1);
        Entity& head = TrainHead(ride);
        VehicleFields& car = Train(ride);
        car.vehicleType = Bobsled;
        // The piece sits above the two direction bits, which are kept: piece 9 with direction 3
        // becomes 9 << 2 | 3 = 39. The car is not driven to the crest; its state is written in
        // place and judged by a single step.
        car.trackTypeAndDirection = uint16_t(c.piece << 2 | (car.trackTypeAndDirection & 3));
        car.velocity = c.velocity;
        VehiclePitch(head) = c.pitch;
        // The force is read before the step, since the step moves the car. It only serves to
        // explain a failed check.
        const int32_t vertical = VehicleGForces(head).vertical;
        EXPECT_EQ(bool(VehicleTrackMotion(head).flags & VehicleMotionDerail), c.thrown) << vertical;
    }
}

TEST(VehicleTrackMotion, KartsAimSlowerRoundTightTurnsAndSlowestOnTheInsideLane) {
    // At its full set speed a kart on the level gets no push either way; on a tight right turn it
    // aims at three quarters of it (half in the right lane), on a tight left turn at half in the
    // left lane only.
    constexpr uint8_t TightLeft = 50;
    constexpr uint8_t TightRight = 51;
    // Each call builds a fresh ride, drives the kart to the wanted piece and measures one step
    // there. The checks inside are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    const auto accelerationAt = [](uint8_t piece, uint8_t lane) {
        const std::vector<CircuitPiece> pieces{
            {TrackPieceStationEnd}, {TrackPieceStationEnd}, {0}, {0}, {piece}, {0}, {0}};
        RideRecord& ride = RideOnTrack(RideTypeGoKarts, pieces, 1, 1);
        Entity& kart = TrainHead(ride);
        VehicleFields& car = Train(ride);
        const int32_t aim = int32_t{car.runValue} << 14;
        for (int step = 0; step < 3000 && PieceOf(car) != piece; step++) {
            car.velocity = aim;
            car.acceleration = 0;
            VehicleTrackMotion(kart);
        }
        EXPECT_EQ(PieceOf(car), piece);
        // Lane, progress and remainder are overwritten because the kart may have arrived in either
        // lane and at any fraction of a step. All measurements then start from the same point of
        // the piece.
        car.trackPathKind = lane;
        car.trackProgress = 0;
        car.remainder = 0;
        car.velocity = aim;
        car.acceleration = 0;
        VehicleTrackMotion(kart);
        // The reading counts for this piece only if the step has not carried the kart onto the
        // next one.
        EXPECT_EQ(PieceOf(car), piece);
        return car.acceleration;
    };
    // This is the reference for the rest: at full set speed only the ordinary losses remain, and a
    // lower aim shows as a smaller value. With a run value of 40 the aim is 0xa0000, three
    // quarters of it 0x78000 and half 0x50000.
    const int32_t level = accelerationAt(TrackPieceFlat, VehiclePathLaneLeft);
    EXPECT_EQ(accelerationAt(TrackPieceFlat, VehiclePathLaneRight), level);
    const int32_t rightOutside = accelerationAt(TightRight, VehiclePathLaneLeft);
    const int32_t rightInside = accelerationAt(TightRight, VehiclePathLaneRight);
    EXPECT_LT(rightOutside, level);
    EXPECT_LT(rightInside, rightOutside);
    // The inside lanes of both turns aim at half speed, so they match exactly. The outside lane of
    // the left turn is not slowed at all, unlike that of the right turn.
    EXPECT_EQ(accelerationAt(TightLeft, VehiclePathLaneLeft), rightInside);
    EXPECT_EQ(accelerationAt(TightLeft, VehiclePathLaneRight), level);
}
