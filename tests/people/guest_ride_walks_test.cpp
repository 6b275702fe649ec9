// Guests walking on and off rides that have no track to speak of: flat rides they walk up to, the
// ferris wheel's seat pairs, the spiral slide, the hedge maze; and admission to a race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/footpath.h"
#include "people/guest_fixture.h"
#include "people/guest_ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/vehicle_types.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// GuestsFor sets its guests down at this height and on this row, so both must agree with the path
// of the park that was built.
constexpr uint8_t Height = 4;
constexpr int RowY = 24;

// Guests on the row heading for the ride, awake and with money.
std::vector<Entity*> GuestsFor(const FlatRidePark& park, int count) {
    std::vector<Entity*> guests;
    for (int i = 0; i < count; i++) {
        // Six places, from three tiles left of the entrance to two tiles right of it. The seventh
        // guest (i = 6) shares the first one's place.
        Entity& guest = GuestInside({park.entrance.x - 3 + i % 6, RowY}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.targetRide = park.ride;
        fields.lostCountdown = 200;
        fields.energy = fields.energyTarget = 128;
        fields.cash = 5000;
        guests.push_back(&guest);
    }
    return guests;
}

// Tests the guest's tile, not its exact position, and both edges belong to the rectangle: with
// left and right both 30, every x from 30 * TileSize to 31 * TileSize - 1 is inside.
bool InRect(const Entity& guest, int left, int top, int right, int bottom) {
    const int x = guest.x / TileSize;
    const int y = guest.y / TileSize;
    return x >= left && x <= right && y >= top && y <= bottom;
}

// The vehicle in the ride's first slot. Callers check for nullptr before they use it.
Entity* CarOf(const RideRecord& ride) {
    return VehicleGet(ride.vehicles[0]);
}

TEST(GuestRideWalks, FlatRideGuestsWalkUpInThreeStepsAndOutAlongTheExitPath) {
    FlatRidePark park;
    ASSERT_TRUE(
        FlatRideParkBuild(park, {.type = RideTypeMerryGoRound, .piece = 123, .pieceTiles = {{30, 16}}}));
    const RideRecord& ride = GameState.rideArray[park.ride];
    const std::vector<Entity*> guests = GuestsFor(park, 6);
    // -1 means the guest is not walking up. Since a step may be the last one or the next, a walk
    // has to begin at step 0.
    std::vector<int> lastStep(guests.size(), -1);
    int walkedUp = 0, boardedNearTheCentre = 0, walkedOut = 0;
    std::vector<bool> onExitPath(guests.size(), false);
    for (int step = 0; step < 15000 && ride.totalCustomers < 3; step++) {
        Step();
        // Asked after every step, so a broken queue is reported at the step that broke it and not
        // thousands of steps later.
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
        for (size_t i = 0; i < guests.size(); i++) {
            const Entity& guest = *guests[i];
            const PersonRecord& fields = PersonOf(guest);
            if (fields.state == PersonStateEnteringRide && fields.subState == GuestRideUpToCar) {
                // The low two bits of the phase hold the step; the rest of the phase is of no
                // interest here.
                const int stepNow = fields.phase & 3;
                // The steps come in order, none skipped.
                ASSERT_TRUE(stepNow == lastStep[i] || stepNow == lastStep[i] + 1) << "guest " << i;
                lastStep[i] = stepNow;
                // One row below the ride is allowed as well, as the guest comes from that side.
                ASSERT_TRUE(InRect(guest, park.left, park.top, park.right, park.bottom + 1));
            }
            // The last step is set back to -1 further down, so a guest that stays in the boarding
            // state for several game steps is counted once. Steps 0, 1, 2 and then boarding add
            // one to walkedUp.
            if (fields.state == PersonStateEnteringRide && fields.subState == GuestRideBoard &&
                lastStep[i] >= 0) {
                ASSERT_EQ(lastStep[i], 2) << "guest " << i << " boards before its last step";
                walkedUp++;
                const Entity* car = CarOf(ride);
                ASSERT_NE(car, nullptr);
                // How far from the car's centre a guest may stand, on each axis: half the car's
                // width and 2 units more. A half width of 10 would allow 12.
                const int reach = VehicleTypeInfo[VehicleOf(*car).vehicleType].halfWidth + 2;
                if (std::abs(guest.x - car->x) <= reach && std::abs(guest.y - car->y) <= reach)
                    boardedNearTheCentre++;
                lastStep[i] = -1;
            }
            // The mark stays set until the guest steps out of the exit, so each walk out is
            // counted once, and only for guests who were seen on the exit path.
            if (fields.state == PersonStateLeavingRide && fields.subState == GuestRideExitPath) {
                onExitPath[i] = true;
                ASSERT_TRUE(InRect(guest, park.left, park.top, park.right, park.bottom + 1));
            }
            if (onExitPath[i] && fields.state == PersonStateLeavingRide &&
                fields.subState == GuestRideOutOfExit) {
                // Out through the exit, not through the fence.
                EXPECT_TRUE(InRect(guest, park.exit.x, park.exit.y, park.exit.x, park.exit.y + 1))
                    << guest.x << ", " << guest.y;
                onExitPath[i] = false;
                walkedOut++;
            }
        }
    }
    EXPECT_GT(walkedUp, 0);
    // Nobody may board from farther away; the check above makes sure that this is not merely 0
    // equal to 0.
    EXPECT_EQ(boardedNearTheCentre, walkedUp);
    EXPECT_GE(walkedOut, 3);
    EXPECT_GT(ride.totalCustomers, 0u);
}

TEST(GuestRideWalks, FerrisWheelSeatsAPairAtThePlatformEachRunAndKeepsTurning) {
    FlatRidePark park;
    ASSERT_TRUE(FlatRideParkBuild(
        park, {.type = RideTypeFerrisWheel, .piece = 122, .pieceTiles = {{30, 17}}, .direction = 0}));
    const RideRecord& ride = GameState.rideArray[park.ride];
    GuestsFor(park, 12);
    std::vector<int> pairsLoaded;
    bool loading = false;
    for (int step = 0; step < 40000 && ride.totalCustomers < 6; step++) {
        Step();
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
        Entity* car = CarOf(ride);
        ASSERT_NE(car, nullptr);
        VehicleFields& wheel = VehicleOf(*car);
        // The pair of seats now at the platform. It is read after the step, so it goes with the
        // status tested below.
        const int pair = VehiclePlatformSeatPair(*car);
        // Seats given are the riders plus those walking to the car; those let out are on their way.
        int taken = 0;
        // An empty seat finds no person and adds nothing. A guest on the way out may still be
        // listed as a rider, but its seat no longer counts as given.
        for (uint16_t rider : wheel.riders) {
            const Entity* person = PersonGet(rider);
            taken += person != nullptr && PersonOf(*person).state != PersonStateLeavingRide;
        }
        ASSERT_EQ(wheel.seatsGiven, taken) << "at step " << step;
        if (wheel.status == VehicleStatusWaitingToLoad) {
            // Riders already seated may be in any pair, so only those still entering are checked.
            for (int seat = 0; seat < VehicleSeatCount; seat++) {
                const Entity* rider = PersonGet(wheel.riders[seat]);
                if (rider == nullptr || PersonOf(*rider).state != PersonStateEnteringRide) continue;
                // Up the steps to the gondola without leaving the wheel's narrow platform.
                if (PersonOf(*rider).subState == GuestRideUpToCar) {
                    ASSERT_TRUE(InRect(*rider, park.left, park.top, park.right, park.bottom + 1))
                        << rider->x << ", " << rider->y;
                }
                // Only the pair at the platform takes new riders.
                ASSERT_EQ(seat / 2, pair) << "at step " << step;
            }
            // Remembers that the wheel was loading. The first step with another status then
            // records the pair once for that run, however long the loading lasted.
            loading = true;
        } else if (loading) {
            // Each run starts from the pair the last one stopped at.
            loading = false;
            pairsLoaded.push_back(pair);
        }
    }
    // The wheel turns on to a new pair each run and never sticks with riders left on it.
    ASSERT_GE(pairsLoaded.size(), 16u);
    // Only neighbours in the list have to differ; a pair may come round again later.
    for (size_t i = 1; i < pairsLoaded.size(); i++)
        EXPECT_NE(pairsLoaded[i], pairsLoaded[i - 1]);
    EXPECT_GT(ride.totalCustomers, 2u);
}

TEST(GuestRideWalks, ASpiralSlideGuestClimbsSlidesComesOutAndLeavesByTheExit) {
    FlatRidePark park;
    ASSERT_TRUE(FlatRideParkBuild(park, {.type = RideTypeSpiralSlide,
                                         .piece = 110,
                                         .pieceTiles = {{30, 16}},
                                         .mode = RideModeSingleRidePerAdmission}));
    RideRecord& ride = GameState.rideArray[park.ride];
    // The first guest to come in is followed; with one ride per admission the others wait their turn.
    const std::vector<Entity*> guests = GuestsFor(park, 4);
    Entity* followed = nullptr;
    int highestStep = -1, slides = 0, hiddenSteps = 0;
    bool slideTaken = false;
    bool cameDown = false, wentOut = false, leftByTheExit = false;
    for (int step = 0; step < 12000; step++) {
        Step();
        // The first guest to reach the slide's walk is kept for the whole test, so everything
        // measured below belongs to one guest and one admission.
        for (Entity* guest : guests)
            if (followed == nullptr && PersonOf(*guest).subState == GuestRideSlideWalk) followed = guest;
        if (followed == nullptr) continue;
        const Entity& guest = *followed;
        const PersonRecord& fields = PersonOf(guest);
        // The visit is over once the guest has left by the exit and walks freely again. Going on
        // could count a second visit and spoil the single slide expected below.
        if (leftByTheExit && fields.state == PersonStateWalking) break;
        if (fields.state == PersonStateEnteringRide && fields.subState == GuestRideSlideWalk) {
            highestStep = std::max(highestStep, fields.phase & 3);
            // The way up goes round the outside of the slide, so one tile more is allowed on each
            // side.
            ASSERT_TRUE(InRect(guest, park.left - 1, park.top - 1, park.right + 1, park.bottom + 1));
        }
        // Phase step 3 is the top, where the guest is taken off the map. Each such step is counted
        // to show that it waits there.
        if (fields.subState == GuestRideSlideTop && (fields.phase & 3) == 3) {
            ASSERT_EQ(guest.x, EntityOffMap) << "a guest at the top is hidden";
            hiddenSteps++;
        }
        // The second field also serves the maze, as its name says, so it is compared with the
        // guest only while the slide has one person on it.
        const bool taken = ride.slidePersonCount == 1 && ride.slidePersonOrMazeTiles == guest.index;
        // Counts only the change from free to taken, so a slide lasting a hundred steps adds one.
        slides += taken && !slideTaken;
        slideTaken = taken;
        // The same sub-state at another phase step, with the guest on the map again, means that it
        // has come off the slide.
        if (fields.subState == GuestRideSlideTop && (fields.phase & 3) != 3 && guest.x != EntityOffMap)
            cameDown = true;
        if (fields.state == PersonStateLeavingRide && fields.subState == GuestRideSlideDown) wentOut = true;
        // Set anew at every step on the way out, so what remains is the guest's last position in
        // that sub-state: the exit's tile or the one below it.
        if (wentOut && fields.state == PersonStateLeavingRide && fields.subState == GuestRideOutOfExit)
            leftByTheExit = InRect(guest, park.exit.x, park.exit.y, park.exit.x, park.exit.y + 1);
    }
    EXPECT_EQ(highestStep, 3) << "it climbs to the top";
    EXPECT_GT(hiddenSteps, 30) << "it waits at the top before it slides";
    EXPECT_EQ(slides, 1) << "one slide per admission";
    EXPECT_TRUE(cameDown);
    EXPECT_TRUE(leftByTheExit);
    EXPECT_GE(ride.totalCustomers, 1u);
}

TEST(GuestRideWalks, SlideGuestsTakeTheSlideOneAtATime) {
    FlatRidePark park;
    ASSERT_TRUE(
        FlatRideParkBuild(park, {.type = RideTypeSpiralSlide, .piece = 110, .pieceTiles = {{30, 16}}}));
    RideRecord& ride = GameState.rideArray[park.ride];
    const std::vector<Entity*> guests = GuestsFor(park, 6);
    int slides = 0;
    bool slideTaken = false;
    for (int step = 0; step < 15000; step++) {
        Step();
        int sliding = 0;
        for (const Entity* guest : guests) {
            const PersonRecord& fields = PersonOf(*guest);
            // Counts guests that are at the top and in slide stage 2. The others may wait there at
            // the same time without breaking the rule.
            sliding += fields.state == PersonStateEnteringRide && fields.subState == GuestRideSlideTop &&
                       (fields.phase & 3) == 3 && fields.slideStage == 2;
        }
        ASSERT_LE(sliding, 1) << "at step " << step;
        // One guest more than the option may be on the ride: an option of 3 allows 4.
        ASSERT_LE(ride.guestsOnRide, ride.operationOption + 1) << "at step " << step;
        // Unlike the test before, it does not matter here who is sliding, only how often the slide
        // is taken.
        const bool taken = ride.slidePersonCount == 1;
        slides += taken && !slideTaken;
        slideTaken = taken;
    }
    EXPECT_GT(slides, 3);
    EXPECT_GT(ride.totalCustomers, 0u);
}

TEST(GuestRideWalks, MazeGuestsFindTheExitWithinTheHedges) {
    FlatRidePark park;
    // Two by two tiles of maze, every hedge inside open: only the outer edges close it.
    ASSERT_TRUE(FlatRideParkBuild(park, {.type = RideTypeHedgeMaze,
                                         .piece = TrackPieceMaze,
                                         .pieceTiles = {{30, 16}, {31, 16}, {30, 17}, {31, 17}}}));
    RideRecord& ride = GameState.rideArray[park.ride];
    const std::vector<Entity*> guests = GuestsFor(park, 4);
    int out = 0;
    std::vector<bool> inMaze(guests.size(), false);
    for (int step = 0; step < 30000 && ride.totalCustomers < 4; step++) {
        Step();
        for (size_t i = 0; i < guests.size(); i++) {
            const Entity& guest = *guests[i];
            const PersonRecord& fields = PersonOf(guest);
            // The maze's rectangle does not take in the entrance and the exit, so the check below
            // allows those two tiles by name. A guest anywhere else has gone through a hedge.
            if (fields.state == PersonStateEnteringRide && fields.subState == GuestRideMaze) {
                inMaze[i] = true;
                // Within the hedges, or on the way in or out.
                ASSERT_TRUE(
                    InRect(guest, park.left, park.top, park.right, park.bottom) ||
                    InRect(guest, park.entrance.x, park.entrance.y, park.entrance.x, park.entrance.y) ||
                    InRect(guest, park.exit.x, park.exit.y, park.exit.x, park.exit.y))
                    << "guest " << i << " at " << guest.x << ", " << guest.y;
            }
            // The mark is cleared on leaving, so a guest counts once however many steps it takes
            // to walk away.
            if (inMaze[i] && fields.state == PersonStateLeavingRide) {
                inMaze[i] = false;
                out++;
            }
        }
    }
    EXPECT_EQ(out, 4) << "every guest found the exit";
    EXPECT_GE(ride.totalCustomers, 4u);
}

// The maze element of this ride on the tile, or nullptr. Type, ride and piece must all match,
// because a tile can hold other elements too.
MapElement* MazePiece(int tileX, int tileY, uint8_t ride) {
    return TileFind(tileX, tileY, [&](const MapElement& e) {
        return e.Type() == MapElementTypeTrack && e.TrackRide() == ride && e.TrackType() == TrackPieceMaze;
    });
}

TEST(GuestRideWalks, AHedgeBetweenTwoMazeTilesSendsGuestsRoundByTheFarSide) {
    FlatRidePark park;
    ASSERT_TRUE(FlatRideParkBuild(
        park, {.type = RideTypeHedgeMaze, .piece = TrackPieceMaze, .pieceTiles = {{30, 16}, {31, 16}}}));
    RideRecord& ride = GameState.rideArray[park.ride];
    ride.operationOption = 3;
    // The hedge between the two tiles' points nearest the entrance row closes, from either side.
    MapElement* west = MazePiece(30, 16, park.ride);
    MapElement* east = MazePiece(31, 16, park.ride);
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    // Each tile keeps its own record of the shared hedge: bit 9 on the west tile and bit 4 on the
    // east one. With only one of them set, the two sides would disagree about whether the way is
    // closed. The shift comes before the or, so an empty mask would become 0x200 here and 0x10
    // below.
    west->SetMazeHedgeMask(uint16_t(west->MazeHedgeMask() | 1u << 9));
    east->SetMazeHedgeMask(uint16_t(east->MazeHedgeMask() | 1u << 4));
    const std::vector<Entity*> guests = GuestsFor(park, 4);
    std::vector<int> lastTileX(guests.size(), -1);
    int crossings = 0;
    for (int step = 0; step < 30000 && ride.totalCustomers < 4; step++) {
        Step();
        for (size_t i = 0; i < guests.size(); i++) {
            const Entity& guest = *guests[i];
            const PersonRecord& fields = PersonOf(guest);
            // Outside the maze, or off its row of tiles, the last tile is forgotten. A guest that
            // leaves and comes back elsewhere is then not taken for one that crossed.
            if (!(fields.state == PersonStateEnteringRide && fields.subState == GuestRideMaze) ||
                guest.y / TileSize != 16) {
                lastTileX[i] = -1;
                continue;
            }
            const int tileX = guest.x / TileSize;
            // A crossing is a change of tile between two steps in a row. The guest's place within
            // the tile at that moment tells which half it used: 10 is the open half, 24 would be
            // through the hedge.
            if (lastTileX[i] >= 0 && tileX != lastTileX[i]) {
                // Across only on the far half of the tiles, where no hedge stands between them.
                EXPECT_LT(guest.y % TileSize, 16) << "guest " << i << " at step " << step;
                crossings++;
            }
            lastTileX[i] = tileX;
        }
    }
    // Without a crossing the check above would never have run, and the test would pass without
    // showing anything.
    EXPECT_GT(crossings, 0);
    EXPECT_GE(ride.totalCustomers, 4u) << "every guest found the way round to the exit";
}

TEST(GuestRideWalks, ARaceAdmitsIntoALoadingTrainAndNobodyWhileItRuns) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    // Only go karts race among the rides a player builds; the coaster's trains race as well.
    ride.mode = RideModeRace;
    ride.operationOption = 1;
    // These guests are given no cash, unlike those of GuestsFor, so the ride is free and money
    // cannot keep them out.
    ride.price = 0;
    std::vector<Entity*> guests;
    for (int i = 0; i < 8; i++) {
        // Starts at the third tile of the path and uses six in a row; the last two guests share
        // the first two places.
        Entity& guest = GuestInside(park.path[size_t(2 + i % 6)], Height);
        PersonOf(guest).targetRide = park.ride;
        PersonOf(guest).lostCountdown = 200;
        PersonOf(guest).energy = PersonOf(guest).energyTarget = 128;
        guests.push_back(&guest);
    }
    std::vector<uint8_t> stateBefore(guests.size());
    int admitted = 0;
    bool raced = false;
    for (int step = 0; step < 20000 && !(raced && admitted >= 4); step++) {
        // Read before the step, so a guest let in during the very step that starts the race is not
        // counted as admitted while it ran.
        const bool racing = ride.lifecycleFlags & RideLifecycleRaceInProgress;
        raced = raced || racing;
        for (size_t i = 0; i < guests.size(); i++)
            stateBefore[i] = PersonOf(*guests[i]).state;
        Step();
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
        for (size_t i = 0; i < guests.size(); i++) {
            const PersonRecord& fields = PersonOf(*guests[i]);
            // An admission is the change from the front of the queue to entering within one step.
            // Comparing the states before and after finds each one once.
            if (stateBefore[i] != PersonStateQueuingFront || fields.state != PersonStateEnteringRide)
                continue;
            EXPECT_FALSE(racing) << "admitted during the race at step " << step;
            // The train the guest was given, which must still be loading after the step that let
            // the guest in.
            const Entity* train = VehicleGet(ride.vehicles[fields.currentTrain]);
            ASSERT_NE(train, nullptr);
            EXPECT_EQ(VehicleOf(*train).status, VehicleStatusWaitingToLoad);
            admitted++;
        }
    }
    // The loop also ends at its step limit, so both the race and the admissions have to be
    // confirmed here.
    EXPECT_TRUE(raced);
    EXPECT_GE(admitted, 4);
}

} // namespace
