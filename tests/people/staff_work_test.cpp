// Staff at work in a small park, hired and ordered through the commands and moved by game steps:
// handymen's jobs inside their patrol areas, guards against vandals, entertainers, and staff that fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/effects.h"
#include "core/footpath.h"
#include "core/small_scenery.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"
#include "people/staff.h"
#include "people/staff_work.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// Counted in map height units; where a world z is needed it is multiplied by HeightUnitWorldZ, as
// in LitterDrop.
constexpr uint8_t Height = 4;
constexpr uint8_t Tarmac = 1;
constexpr uint8_t AdditionLamp = 1;
constexpr uint8_t AdditionLitterBin = 3;
constexpr uint8_t FlowerBed = 0x3d;
constexpr uint8_t LitterKindRubbish = 2;

// A row of tarmac on y = 21 from x = 12 to 27, across the patrol blocks 12..15, 16..19, 20..23 and
// 24..27.
constexpr int RowY = 21;
constexpr Tile RowFirst{12, RowY};
constexpr Tile RowLast{27, RowY};

// ASSERT_TRUE leaves only this helper when the path can't be built, not the test that called it,
// which goes on with the failure recorded.
void RowParkLay() {
    EmptyParkLay(Height);
    ASSERT_TRUE(PathLineBuild(RowFirst, RowLast, Height, Tarmac));
}

// Gives the member's entity index, not a reference. Tests look the person up again through it
// after game steps, which may have moved or removed the member.
uint16_t Hire(uint8_t kind, Tile tile) {
    return StaffHireOnTile(kind, tile, Height);
}

// Needs a person that still exists, as the pointer is dereferenced unchecked. Where a member may
// be gone, the tests compare PersonGet with null first.
PersonRecord& Member(uint16_t index) {
    return PersonOf(*PersonGet(index));
}

// The tile must already hold a path. A null result is reported as a failure, but the reference
// returned needs an element to refer to.
MapElement& PathAt(Tile tile) {
    MapElement* path =
        TileFind(tile.x, tile.y, [](const MapElement& e) { return e.Type() == MapElementTypePath; });
    EXPECT_NE(path, nullptr);
    return *path;
}

// The 16 added to each coordinate puts the piece in the middle of its 32-unit tile, at the level
// of the test paths.
void LitterDrop(Tile tile) {
    LitterCreate(World(tile.x) + 16, World(tile.y) + 16, Height * HeightUnitWorldZ, 8, LitterKindRubbish);
}

// Counts the litter of the whole map, not of one tile, so a test that compares it with a number
// must start from a freshly laid park.
int LitterCount() {
    return EntityListLength(EntityListLitter);
}

// Null when the tile has no small scenery; callers lay the flower bed first.
MapElement* GardenAt(Tile tile) {
    return TileFind(tile.x, tile.y,
                    [](const MapElement& e) { return e.Type() == MapElementTypeSmallScenery; });
}

// The jobs a handyman may find at tile 25 of the row or beside it.
enum class Job { Sweep, Mow, EmptyBin, Water };
// In the patrol block 24..27, two blocks on from 16..19, where the handyman is hired on tile 17. A
// member kept to its own block therefore can't get here.
constexpr Tile JobTile{25, RowY};
// Off the path, but with y = 22 still in the same patrol block (20..23) as the row, so an area
// that covers the row covers this tile too.
constexpr Tile BesideJob{25, RowY + 1};

// Call it after RowParkLay, since a bin needs the path under it. Each case leaves the map in a
// state that JobDone reads as not done yet.
void JobLay(Job job) {
    switch (job) {
    case Job::Sweep:
        LitterDrop(JobTile);
        break;
    case Job::Mow:
        // Any length but 0 would tell mown from unmown here, since JobDone looks for 0.
        MapSurfaceAt(World(BesideJob.x), World(BesideJob.y))->SetSurfaceGrassLength(6);
        break;
    case Job::EmptyBin: {
        // Sends the path placement again for a tile that already has tarmac, this time with an
        // addition, which is how the bin gets onto the existing path.
        ASSERT_NE(FootpathPlaceSend(JobTile.x, JobTile.y, Height, Tarmac, 0, AdditionLitterBin),
                  GameCommandFailure);
        MapElement& path = PathAt(JobTile);
        // All four sides are emptied first, so that the side filled below is the only one with
        // work in it.
        for (uint8_t side = 0; side < 4; side++)
            path.SetPathLitterBinLevel(side, LitterBinEmpty);
        path.SetPathLitterBinLevel(1, LitterBinFull); // the side away from the row's edges
        break;
    }
    case Job::Water:
        ASSERT_NE(
            SmallSceneryPlaceSend(World(BesideJob.x), World(BesideJob.y), FlowerBed, 0, GameCommandNoText),
            GameCommandFailure)
            << GameCommandErrorText;
        // Well past 55, the age from which a garden is watered whichever neighbours are looked at,
        // so the result doesn't hang on that choice.
        GardenAt(BesideJob)->SetSmallSceneryAge(60);
        break;
    }
}

// Asks both the map and the handyman's own tally. The tally must be exactly 1: a job done by
// nobody, or counted twice, is not accepted.
bool JobDone(Job job, const PersonRecord& handyman) {
    switch (job) {
    case Job::Sweep:
        return LitterCount() == 0 && handyman.spending[StaffWorkLitterSwept] == 1;
    case Job::Mow:
        return MapSurfaceAt(World(BesideJob.x), World(BesideJob.y))->SurfaceGrassLength() == 0 &&
               handyman.spending[StaffWorkLawnsMown] == 1;
    case Job::EmptyBin:
        return PathAt(JobTile).PathLitterBinLevel(1) == LitterBinEmpty &&
               handyman.spending[StaffWorkBinsEmptied] == 1;
    case Job::Water:
        return GardenAt(BesideJob)->SmallSceneryAge() == 0 && handyman.spending[StaffWorkGardensWatered] == 1;
    }
    // Reached only with a value outside the four enumerators.
    return false;
}

// Gives the single order that matches the job, so that a handyman who finishes it can't owe that
// to some other order.
constexpr uint8_t JobOrders(Job job) {
    switch (job) {
    case Job::Sweep:
        return HandymanOrderSweep;
    case Job::Mow:
        return HandymanOrderMow;
    case Job::EmptyBin:
        return HandymanOrderEmptyBins;
    case Job::Water:
        return HandymanOrderWater;
    }
    return 0;
}

// Runs four jobs against four cases, sixteen runs in all, each in a newly laid park so that no
// litter, tally or patrol area carries over.
TEST(HandymanWork, EachJobIsDoneOnlyWithItsOrdersAndInsideThePatrolArea) {
    enum class Area { None, OwnBlockOnly, AlongTheRow };
    struct Case {
        const char* what;
        bool ordered;
        Area area;
        bool done;
    };
    // Only the cases with orders and a reachable job expect it done; the other two take away one
    // condition each, first the orders and then the reach.
    const Case cases[] = {
        {"no orders: only patrols", false, Area::None, false},
        {"no patrol area: works anywhere", true, Area::None, true},
        {"an area away from the job", true, Area::OwnBlockOnly, false},
        {"an area that takes in the job", true, Area::AlongTheRow, true},
    };
    const Job jobs[] = {Job::Sweep, Job::Mow, Job::EmptyBin, Job::Water};
    for (Job job : jobs) {
        for (const Case& c : cases) {
            // Names the job and the case in each failure below, which would otherwise look alike
            // across the sixteen runs.
            SCOPED_TRACE(testing::Message() << "job " << int(job) << ", " << c.what);
            RowParkLay();
            JobLay(job);
            const uint16_t handyman = Hire(StaffKindHandyman, {17, RowY});
            // Orders are sent even when they are 0, because a newly hired handyman already has
            // some: the ten-piece litter test sends none and still expects sweeping.
            ASSERT_EQ(StaffSetOrdersSend(handyman, c.ordered ? JobOrders(job) : 0), 0);
            if (c.area != Area::None) {
                // A patrol area is given one block at a time by a position inside it. This one
                // covers tiles 16..19 along x and 20..23 along y, where the handyman stands.
                ASSERT_EQ(StaffPatrolAreaSend(World(16), World(RowY), handyman), 0);
            }
            // Adds blocks 20..23 and 24..27 to the one above, which makes an unbroken strip from
            // tile 17 to the job at 25. Without the middle block the two ends would not touch.
            if (c.area == Area::AlongTheRow) {
                ASSERT_EQ(StaffPatrolAreaSend(World(20), World(RowY), handyman), 0);
                ASSERT_EQ(StaffPatrolAreaSend(World(24), World(RowY), handyman), 0);
            }
            std::set<uint8_t> states;
            // Each starts at the opposite end of its range, so the first step replaces both.
            int lowestX = MapSize, highestX = 0;
            for (int step = 0; step < 6000; step++) {
                Step();
                const Entity& member = *PersonGet(handyman);
                // Collected at every step, since a working state may be over long before the run
                // ends.
                states.insert(Member(handyman).state);
                // World coordinates become tiles by dropping the low five bits: x = 816 gives 816
                // >> 5 = 25.
                lowestX = std::min(lowestX, member.x >> 5);
                highestX = std::max(highestX, member.x >> 5);
            }
            EXPECT_EQ(JobDone(job, Member(handyman)), c.done);
            // The sets must be equal, so each of the three states has to turn up and no working
            // state may. A hired member falls to the ground and is reset before it starts to
            // patrol.
            if (!c.ordered) {
                EXPECT_EQ(states,
                          (std::set<uint8_t>{PersonStateFalling, PersonStateReset, PersonStatePatrolling}));
            }
            // Checked from the extremes over the whole run, so even one step outside tiles 16..19
            // fails.
            if (c.area == Area::OwnBlockOnly) {
                EXPECT_GE(lowestX, 16) << "kept to its block";
                EXPECT_LE(highestX, 19) << "kept to its block";
            }
            // The job must also have flagged the member's window for redrawing its work figures.
            if (c.done) {
                EXPECT_TRUE(Member(handyman).windowRefresh & PersonRefreshStaffWork);
            }
        }
    }
}

TEST(HandymanWork, SweepsTenPiecesOfLitterAlongItsPaths) {
    RowParkLay();
    // x takes 13, 16, 19, 22 and 25, and each drops a pair, which gives the ten pieces. The last
    // pair ends on tile 26, still inside the row.
    for (int x = RowFirst.x + 1; x <= RowLast.x; x += 3) {
        LitterDrop({x, RowY});
        LitterDrop({x + 1, RowY});
    }
    ASSERT_EQ(LitterCount(), 10);
    // No orders are sent, so this also relies on sweeping being among those a handyman is hired
    // with.
    const uint16_t handyman = Hire(StaffKindHandyman, {20, RowY});
    // Ends as soon as the litter is gone; 8000 steps is only the limit for a handyman that never
    // finishes.
    for (int step = 0; step < 8000 && LitterCount() > 0; step++)
        Step();
    EXPECT_EQ(LitterCount(), 0);
    // An empty litter list alone could mean that pieces vanished in some other way; the tally
    // shows that this handyman swept all ten.
    EXPECT_EQ(Member(handyman).spending[StaffWorkLitterSwept], 10);
    // tileY holds a world coordinate, hence the comparison with World(RowY) and not with the tile
    // number.
    EXPECT_EQ(Member(handyman).tileY, World(RowY)) << "the grass is short: it stays on the path";
}

// Litter on the handyman's own tile is swept when it lies within 16 height units of it.
TEST(HandymanWork, SweepsLitterOnItsTileWithin16HeightUnits) {
    struct Case {
        int dz;
        bool sweeps;
    };
    // dz is in world z units, 4 to a height unit: 64 is exactly 16 height units and still swept,
    // 65 is one unit too far.
    const Case cases[] = {{0, true}, {64, true}, {65, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dz);
        EmptyParkLay(Height);
        // Three tiles with the litter on the middle one, so a handyman walking from one end to the
        // other has to cross it.
        ASSERT_TRUE(PathLineBuild({20, RowY}, {22, RowY}, Height, Tarmac));
        LitterDrop({21, RowY});
        // The park was just laid and holds one piece, so the head of the list is the piece dropped
        // above.
        Entity& litter = *EntityGet(EntityListHead(EntityListLitter));
        EntityMove(litter, litter.x, litter.y, int16_t(litter.z + c.dz));
        const uint16_t handyman = Hire(StaffKindHandyman, {20, RowY});
        ASSERT_EQ(StaffSetOrdersSend(handyman, HandymanOrderSweep), 0);
        bool swept = false;
        // Watches for the sweeping state and not for the litter's removal, and stops at its first
        // sight. The case that expects no sweeping runs all 3000 steps.
        for (int step = 0; step < 3000 && !swept; step++) {
            Step();
            swept = Member(handyman).state == PersonStateSweeping;
        }
        EXPECT_EQ(swept, c.sweeps);
    }
}

// Unhappy guests full of energy who have just complained about litter, walking a row of lamps.
void VandalsWalk(int steps, const std::vector<uint16_t>& vandals) {
    // The mood is set again before every step, because game steps change it and a single setting
    // would wear off during a long run.
    for (int step = 0; step < steps; step++) {
        for (uint16_t index : vandals) {
            // A guest that is no longer there gives null and is passed over, so the list may
            // outlive some of its guests.
            if (Entity* guest = PersonGet(index)) {
                PersonRecord& fields = PersonOf(*guest);
                // Value and target are set together, so that the value isn't left moving towards
                // some other target.
                fields.happiness = fields.happinessTarget = 20;
                fields.energy = fields.energyTarget = 100;
                // Switches on the top two bits and leaves the other six as they are.
                fields.litterHistory |= 0xc0;
            }
        }
        Step();
    }
}

// Walks along from.y only, both ends included, and adds 1 for each broken addition. Every tile in
// the range must have a path, as PathAt requires one.
int BrokenLamps(Tile from, Tile to) {
    int broken = 0;
    for (int x = from.x; x <= to.x; x++)
        broken += FootpathAdditionIsBroken(PathAt({x, from.y}).PathAddition());
    return broken;
}

// The unguarded run comes first and must show broken lamps; without it, a count of 0 beside the
// guard would prove nothing. The farthest two people can be apart on tiles 17..23 is 23 * 32 + 31
// - 17 * 32 = 223 units, just inside the 224 that SecurityGuardNear reaches.
TEST(SecurityGuard, NearbyStopsTheVandalismThatHappensWithoutOne) {
    // A row of seven tiles: a guard anywhere on it is within reach of everyone on it.
    const Tile from{17, RowY}, to{23, RowY};
    for (bool guarded : {false, true}) {
        SCOPED_TRACE(guarded ? "guarded" : "unguarded");
        EmptyParkLay(Height);
        ASSERT_TRUE(PathLineBuild(from, to, Height, Tarmac));
        // Every tile gets a lamp, so a vandal has something to break wherever it walks.
        for (int x = from.x; x <= to.x; x++)
            ASSERT_NE(FootpathPlaceSend(x, RowY, Height, Tarmac, 0, AdditionLamp), GameCommandFailure);
        std::vector<uint16_t> vandals;
        // i % 7 spreads the twelve over the seven tiles: 17 to 21 get two each, 22 and 23 one.
        for (int i = 0; i < 12; i++)
            vandals.push_back(GuestInside({from.x + i % 7, RowY}, Height).index);
        // Stays EntityNone in the unguarded run, where nothing reads it.
        uint16_t guard = EntityNone;
        if (guarded) guard = Hire(StaffKindSecurityGuard, {20, RowY});
        VandalsWalk(4000, vandals);
        if (guarded) {
            EXPECT_EQ(BrokenLamps(from, to), 0);
            EXPECT_EQ(Member(guard).tileY, World(RowY)) << "the guard keeps to the path";
        } else {
            EXPECT_GT(BrokenLamps(from, to), 0);
        }
    }
}

// Covers a guard on a path, which must take up the patrolling sprite and slow walk, and one not
// yet on the map, which must give them up.
TEST(SecurityGuard, WalksInItsPatrollingSpriteOnlyWhilePatrolling) {
    struct Case {
        const char* what;
        bool onTheMap;
        uint8_t spriteType;
        bool slow;
    };
    const Case cases[] = {{"patrolling a path", true, SecurityGuardSpriteTypePatrolling, true},
                          {"waiting to be placed", false, SecurityGuardSpriteTypeStill, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RowParkLay();
        uint16_t guard = EntityNone;
        if (c.onTheMap) {
            guard = Hire(StaffKindSecurityGuard, {20, RowY});
        } else {
            // Hired without a place on the map; the new member's index comes back through the last
            // argument.
            ASSERT_NE(StaffHireSend(EntityOffMap, 0, 0, StaffKindSecurityGuard, &guard), GameCommandFailure);
            // Sprite and slow flag are forced on by hand, so that the steps have something to
            // undo. Otherwise a guard that was simply never touched would pass.
            Member(guard).spriteType = SecurityGuardSpriteTypePatrolling;
            Member(guard).guestFlags |= GuestFlagSlow;
        }
        // Both changes are left to ordinary game steps; the test calls no sprite function itself.
        for (int step = 0; step < 300; step++)
            Step();
        EXPECT_EQ(Member(guard).spriteType, c.spriteType);
        EXPECT_EQ((Member(guard).guestFlags & GuestFlagSlow) != 0, c.slow);
    }
}

// Within 96 units on both axes and 48 height units above or below.
TEST(Entertainer, CheersWalkersAndShortensQueuesWithinReach) {
    // EntertainerPerform is called once, directly, with twelve guests placed by hand. No game step
    // runs, so nobody moves and the changes can be checked to the exact number.
    EmptyParkLay(Height);
    const uint16_t entertainer = Hire(StaffKindEntertainer, {20, 20});
    Entity& performer = *PersonGet(entertainer);
    // Puts the entertainer at the centre of the tile and on the ground, since the offsets below
    // are measured from its exact position.
    EntityMove(performer, int16_t(World(20) + 16), int16_t(World(20) + 16), Height * HeightUnitWorldZ);
    struct Case {
        const char* what;
        uint8_t state;
        // World units on all three axes; the limit of 48 height units is therefore 48 * 4 = 192 in
        // dz.
        int dx, dy, dz;
        uint16_t queueTime;
        uint8_t happinessTarget;
        uint16_t queueTimeAfter;
        uint8_t happinessTargetAfter;
    };
    // Walkers gain 4 and queuing guests 3, up to 255: 253 + 4 would be 257 and stays at 255. A
    // queue time loses 200 but not below 0, so 500 becomes 300 and 150 becomes 0. Each limit is
    // tested with the last value inside it and the first outside.
    const Case cases[] = {
        {"a walker beside it", PersonStateWalking, 10, -20, 0, 0, 100, 0, 104},
        {"a walker at the edge of reach, above", PersonStateWalking, 96, 96, 192, 0, 100, 0, 104},
        {"a walker at the edge of reach, below", PersonStateWalking, -96, -96, -192, 0, 100, 0, 104},
        {"a walker just out of reach along x", PersonStateWalking, 97, 0, 0, 0, 100, 0, 100},
        {"a walker just out of reach along y", PersonStateWalking, 0, -97, 0, 0, 100, 0, 100},
        {"a walker just too far above", PersonStateWalking, 0, 0, 193, 0, 100, 0, 100},
        {"a walker just too far below", PersonStateWalking, 0, 0, -193, 0, 100, 0, 100},
        {"a happy walker stays at the top", PersonStateWalking, 0, 0, 0, 0, 253, 0, 255},
        {"a long wait in the queue", PersonStateQueuing, 0, 32, 0, 500, 100, 300, 103},
        {"a short wait ends at 0", PersonStateQueuing, 0, 32, 0, 150, 100, 0, 103},
        {"just joined the queue", PersonStateQueuing, 0, 32, 0, 0, 100, 0, 103},
        {"sitting is left alone", PersonStateSitting, 0, 32, 0, 0, 100, 0, 100},
    };
    std::vector<uint16_t> guests;
    for (const Case& c : cases) {
        Entity& guest = GuestInside({20, 20}, Height);
        // GuestInside puts the guest on the tile first; the move then gives it the exact offset
        // from the performer.
        EntityMove(guest, int16_t(performer.x + c.dx), int16_t(performer.y + c.dy),
                   int16_t(performer.z + c.dz));
        PersonRecord& fields = PersonOf(guest);
        fields.state = c.state;
        fields.queueTime = c.queueTime;
        fields.happinessTarget = c.happinessTarget;
        // Kept in the order of the cases, so that guests[i] belongs to cases[i] in the checks
        // below.
        guests.push_back(guest.index);
    }
    // Called after all guests are in place, so a single performance has to pick out those within
    // reach.
    EntertainerPerform(performer);
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].what);
        const PersonRecord& fields = PersonOf(*PersonGet(guests[i]));
        EXPECT_EQ(fields.queueTime, cases[i].queueTimeAfter);
        EXPECT_EQ(fields.happinessTarget, cases[i].happinessTargetAfter);
    }
}

// Every guest in the list must still exist, and the list must not be empty, since the sum is
// divided by its size.
double AverageHappinessTarget(const std::vector<uint16_t>& guests) {
    double sum = 0;
    for (uint16_t index : guests)
        sum += PersonOf(*PersonGet(index)).happinessTarget;
    return sum / double(guests.size());
}

TEST(Entertainer, OnAPathLiftsTheMoodOfTheGuestsAround) {
    // Indexed by the bool of the loop: 0 for the run alone, 1 for the run with the entertainer.
    double averages[2] = {};
    for (bool entertained : {false, true}) {
        SCOPED_TRACE(entertained ? "entertained" : "alone");
        EmptyParkLay(Height);
        ASSERT_TRUE(PathLineBuild({18, RowY}, {22, RowY}, Height, Tarmac));
        std::vector<uint16_t> guests;
        // i % 5 puts two guests on each of tiles 18 to 20 and one each on 21 and 22.
        for (int i = 0; i < 8; i++) {
            Entity& guest = GuestInside({18 + i % 5, RowY}, Height);
            // The same start in both runs, so that the averages differ only through what happens
            // during the steps.
            PersonOf(guest).happinessTarget = 100;
            guests.push_back(guest.index);
        }
        if (entertained) Hire(StaffKindEntertainer, {20, RowY});
        for (int step = 0; step < 3000; step++)
            Step();
        averages[entertained] = AverageHappinessTarget(guests);
    }
    // Compares the two runs and not a fixed value, because moods also change without an
    // entertainer. The margin of 10 keeps small differences between runs from passing as an
    // effect.
    EXPECT_GT(averages[1], averages[0] + 10);
}

TEST(StaffFalling, AMemberThatDrownsOrFallsOffTheWorldLeavesTheGuestCountAlone) {
    enum class Fall { HiredOverAPond, WaterRisesUnderIt, NoGroundBelow };
    struct Case {
        const char* what;
        Fall fall;
    };
    const Case cases[] = {{"hired over a pond", Fall::HiredOverAPond},
                          {"the water rises over its land", Fall::WaterRisesUnderIt},
                          {"no ground below", Fall::NoGroundBelow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyParkLay(Height);
        // Set by hand with no guests about. A removed member that was counted as a leaving guest
        // would turn the 5 into 4.
        GameState.parkRecord.guestsInPark = 5;
        MapElement* surface = MapSurfaceAt(World(20), World(20));
        // The pond has to be there before the hire, so that the member comes down into water.
        if (c.fall == Fall::HiredOverAPond) surface->SetSurfaceWaterLevel(2);
        // Lifts the land to 40 while the member is hired at height 4, so there is no surface under
        // it to land on.
        if (c.fall == Fall::NoGroundBelow) surface->baseHeight = 40;
        const uint16_t handyman = Hire(StaffKindHandyman, {20, 20});
        // Here the member first has to land and patrol like any other; the assertion makes sure
        // that the flood meets a walking member and not one still falling.
        if (c.fall == Fall::WaterRisesUnderIt) {
            for (int step = 0; step < 200; step++)
                Step();
            ASSERT_EQ(Member(handyman).state, PersonStatePatrolling);
            // A flood all around: every way out is water, so it turns back into its own tile.
            const Entity& member = *PersonGet(handyman);
            // Floods 5 by 5 tiles around where the member stands now, not around tile 20, 20,
            // since it may have walked on during the 200 steps.
            for (int dy = -2; dy <= 2; dy++)
                for (int dx = -2; dx <= 2; dx++)
                    MapSurfaceAt(member.x + dx * TileSize, member.y + dy * TileSize)->SetSurfaceWaterLevel(2);
        }
        // Stops once the member is gone. From then on its index gives null, so Member must not be
        // called with it.
        for (int step = 0; step < 2000 && PersonGet(handyman) != nullptr; step++)
            Step();
        EXPECT_EQ(PersonGet(handyman), nullptr) << "removed";
        EXPECT_EQ(GameState.parkRecord.guestsInPark, 5);
        EXPECT_EQ(StaffWagesTotal(), 0) << "no longer on the staff";
        // Hired on another tile than the one changed above. Numbers are handed out again once
        // free, so with no other handyman the new one must be number 1.
        const uint16_t next = Hire(StaffKindHandyman, {30, 30});
        ASSERT_NE(next, EntityNone);
        EXPECT_EQ(Member(next).number, 1u) << "its number is free again";
    }
}

} // namespace

namespace {

// How often a guest's wait in the coaster's queue was cut short while it stayed in the queue, over
// a run with or without an entertainer kept by its patrol area to the block of the queue.
int QueueWaitsCut(bool entertained) {
    RidePark park;
    // An EXPECT, as the fatal ASSERT forms can't be used in a function that returns a value.
    EXPECT_TRUE(ParkWithRideBuild(park));
    std::vector<uint16_t> guests;
    for (int i = 0; i < 16; i++) {
        // i % 6 spreads the sixteen guests over path tiles 2 to 7, so the fixture's path must have
        // at least eight.
        Entity& guest = GuestInside(park.path[size_t(2 + i % 6)], Height);
        // Sends every guest for the ride, so that the queue fills without waiting for them to
        // choose it.
        PersonOf(guest).targetRide = park.ride;
        PersonOf(guest).lostCountdown = 200;
        guests.push_back(guest.index);
    }
    if (entertained) {
        const Tile end = park.queue.front();
        const uint16_t entertainer = Hire(StaffKindEntertainer, end);
        // The patrol area is the block that holds the first queue tile, which keeps the
        // entertainer from wandering off.
        EXPECT_EQ(StaffPatrolAreaSend(World(end.x), World(end.y), entertainer), 0);
    }
    std::vector<int> waits(guests.size(), -1); // -1: not queuing
    int cuts = 0;
    for (int step = 0; step < 12000; step++) {
        Step();
        for (size_t i = 0; i < guests.size(); i++) {
            // A guest that has left gives null and counts as not queuing.
            const Entity* guest = PersonGet(guests[i]);
            const bool queuing = guest != nullptr && PersonOf(*guest).state == PersonStateQueuing;
            const int wait = queuing ? PersonOf(*guest).queueTime : -1;
            // Both this step and the last must find the guest queuing, so leaving and joining
            // again is not taken for a cut. With a step of its own after the cut, a wait may go
            // 500, 300, 301, which shows as a drop of 199; a short one may go 150, 0, 1.
            if (queuing && waits[i] >= 0 && wait < waits[i]) {
                cuts++;
                // The guest may take a step of its own after the cut.
                EXPECT_TRUE(wait <= 1 || waits[i] - wait >= 200 - 1) << waits[i] << " to " << wait;
            }
            // Stored at every step, also as -1, so that a guest that rejoins starts a new
            // comparison.
            waits[i] = wait;
        }
    }
    return cuts;
}

// The run without an entertainer must count 0: it shows that a wait in this queue doesn't fall by
// itself, so the cuts in the second run are the entertainer's.
TEST(Entertainer, BesideAQueueCutsTheWaits) {
    EXPECT_EQ(QueueWaitsCut(false), 0);
    EXPECT_GT(QueueWaitsCut(true), 0);
}

} // namespace

namespace {

TEST(StaffPatrol, EveryKindKeepsToItsBlockOnOpenLand) {
    for (uint8_t kind = 0; kind < StaffKindCount; kind++) {
        SCOPED_TRACE(int(kind));
        EmptyParkLay(Height);
        // Hired inside the block it is about to be given, so no way back into the area is needed.
        const uint16_t member = Hire(kind, {21, 21});
        ASSERT_EQ(StaffPatrolAreaSend(World(20), World(20), member), 0); // tiles 20..23 both ways
        // A set of tiles, so staying in one place adds nothing and its size is the number of
        // different tiles walked.
        std::set<std::pair<int, int>> visited;
        for (int step = 0; step < 4000; step++) {
            Step();
            const Entity& walker = *PersonGet(member);
            visited.insert({walker.x >> 5, walker.y >> 5});
        }
        for (const auto& [x, y] : visited) {
            EXPECT_TRUE(x >= 20 && x <= 23 && y >= 20 && y <= 23) << x << "," << y;
        }
        // Without this, a member that never moved would pass the check above.
        EXPECT_GE(visited.size(), 4u) << "it walks about its block";
    }
}

} // namespace

namespace {

// Which way a handyman coming from the -x arm of a crossing leaves it, with one piece of litter
// two tiles along the +y arm.
std::pair<int, int> WayOutOfTheCrossing(uint8_t orders) {
    // Two paths of nine tiles that cross at 20, 20, so a handyman reaching the middle has three
    // ways on besides the one it came by.
    EmptyParkLay(Height);
    EXPECT_TRUE(PathLineBuild({16, 20}, {24, 20}, Height, Tarmac));
    EXPECT_TRUE(PathLineBuild({20, 16}, {20, 24}, Height, Tarmac));
    LitterDrop({20, 22});
    const uint16_t handyman = Hire(StaffKindHandyman, {17, 20});
    EXPECT_EQ(StaffSetOrdersSend(handyman, orders), 0);
    bool reached = false;
    for (int step = 0; step < 4000; step++) {
        Step();
        const Entity& member = *PersonGet(handyman);
        const int x = member.x >> 5, y = member.y >> 5;
        // The first tile after the middle is the answer. Towards the litter at 20, 22 that is 20,
        // 21.
        if (x == 20 && y == 20) reached = true;
        if (reached && !(x == 20 && y == 20)) return {x, y};
    }
    // The handyman never got through the crossing. No arm has this tile, so the sweeping trials
    // can't pass with it.
    return {0, 0};
}

TEST(HandymanWork, HeadsForLitterItCanSeeFromACrossing) {
    // Sets of ways out over eight trials: one entry means the same way each time, more than one
    // that the way varied.
    std::set<std::pair<int, int>> sweeping, idle;
    for (int trial = 0; trial < 8; trial++) {
        sweeping.insert(WayOutOfTheCrossing(HandymanOrderSweep));
        idle.insert(WayOutOfTheCrossing(0));
    }
    EXPECT_EQ(sweeping, (std::set<std::pair<int, int>>{{20, 21}})) << "always towards the litter";
    EXPECT_GT(idle.size(), 1u) << "without orders to sweep, any way on";
}

} // namespace

namespace {

TEST(HandymanWork, WatersAGardenOnceItIsDryEnough) {
    struct Case {
        uint8_t age;
        bool watered;
    };
    // From 40 a garden is watered when it is among the last neighbours looked at; from 55 always.
    const Case cases[] = {{39, false}, {45, true}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.age));
        RowParkLay();
        JobLay(Job::Water);
        // Replaces the age of 60 that JobLay has just set; no step runs in between.
        GardenAt(BesideJob)->SetSmallSceneryAge(c.age);
        const uint16_t handyman = Hire(StaffKindHandyman, {17, RowY});
        ASSERT_EQ(StaffSetOrdersSend(handyman, HandymanOrderWater), 0);
        // Stops at the first watering, so the age is read before the garden can dry out again. The
        // garden of age 39 has to stay as it is through all 8000 steps.
        for (int step = 0; step < 8000 && Member(handyman).spending[StaffWorkGardensWatered] == 0; step++)
            Step();
        EXPECT_EQ(Member(handyman).spending[StaffWorkGardensWatered], c.watered ? 1 : 0);
        EXPECT_EQ(GardenAt(BesideJob)->SmallSceneryAge(), c.watered ? 0 : c.age);
    }
}

} // namespace

namespace {

TEST(SecurityGuard, IsNearWithin224UnitsOnBothAxes) {
    struct Case {
        int guestX, guestY;
        int dx, dy;
        bool near;
    };
    // The rows with + 31 show that the distance runs from the guest's exact position and not from
    // its tile: a guest at 671 with a guard 225 below it, at 446, is out of reach, although the
    // tile's corner at 640 is only 194 away. The last two rows put the pair close to the low
    // coordinates and up to y = 4090.
    const Case cases[] = {
        {20 * 32, 20 * 32, 224, 224, true},
        {20 * 32, 20 * 32, -224, -224, true},
        {20 * 32 + 31, 20 * 32, 224, 0, true},
        {20 * 32, 20 * 32 + 31, 0, -224, true},
        {20 * 32, 20 * 32, 225, 0, false},
        {20 * 32, 20 * 32, 0, -225, false},
        {20 * 32 + 31, 20 * 32, -225, 100, false},
        {40, 40, -30, 200, true},
        {40, 4050, 200, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guestX << "," << c.guestY << " " << c.dx << "," << c.dy);
        EmptyParkLay(Height);
        Entity& guest = GuestInside({20, 20}, Height);
        EntityMove(guest, int16_t(c.guestX), int16_t(c.guestY), guest.z);
        uint16_t guard = EntityNone;
        // Hired but not placed, so that the check below can be made before the guard has any
        // position near the guest.
        ASSERT_NE(StaffHireSend(EntityOffMap, 0, 0, StaffKindSecurityGuard, &guard), GameCommandFailure);
        EXPECT_FALSE(SecurityGuardNear(guest)) << "a guard waiting to be placed is nowhere";
        Entity& placed = *PersonGet(guard);
        // Moving the entity is enough; no step runs, so both stay exactly where the case puts
        // them.
        EntityMove(placed, int16_t(c.guestX + c.dx), int16_t(c.guestY + c.dy), guest.z);
        EXPECT_EQ(SecurityGuardNear(guest), c.near);
    }
}

} // namespace
