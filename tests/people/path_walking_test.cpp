// How guests walk: following the one ahead in a queue, looking ahead along a path, and what they
// notice on a new path tile.
#include <gtest/gtest.h>

#include "core/effects.h"
#include "core/footpath.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/thoughts.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

constexpr uint8_t Height = 16;
constexpr uint8_t Tarmac = 1;
constexpr uint8_t LitterKindRubbish = 2;
// A straight walk from (19, 20) to (23, 20); guests step from From into Into along it.
constexpr Tile From{20, 20};
constexpr Tile Into{21, 20};

void WalkLay() {
    EmptyParkLay(Height);
    ASSERT_TRUE(PathLineBuild({19, 20}, {23, 20}, Height, Tarmac));
}

// A guest in the line waits for the one ahead only when it is within 10 height units: above or
// below, at the edge and one world unit past it.
TEST(QueueFollowing, WaitsForTheOneAheadWithin10HeightUnits) {
    struct Case {
        int dz;
        bool waits;
    };
    const Case cases[] = {{0, true}, {40, true}, {41, false}, {-40, true}, {-41, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dz);
        EmptyParkLay(Height);
        Entity& guest = GuestInside({20, 20}, Height);
        Entity& ahead = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.state = PersonStateQueuing;
        fields.subState = 10;
        fields.personAhead = ahead.index;
        fields.footing = 0;
        // Heading towards -x within the tile; the one ahead stands 5 units in front.
        DestinationSet(fields, guest.x - 10, guest.y, 0);
        EntityMove(ahead, int16_t(guest.x - 5), guest.y, int16_t(guest.z + c.dz));
        const int16_t before = guest.x;
        PersonPathStep(guest);
        EXPECT_EQ(guest.x == before, c.waits);
        EXPECT_EQ(fields.action == PersonActionIdle && fields.idleSpriteType == PersonActionSpriteWait,
                  c.waits);
    }
}

// On a new path tile a guest counts the walking guests within 16 height units of it and the
// litter within 16 world units: ten walkers make it too crowded, three pieces of litter too dirty.
TEST(GuestSurroundings, CrowdsCountWithin16HeightUnitsAndLitterWithin16Units) {
    enum class What { Walkers, Litter };
    struct Case {
        const char* what;
        What kind;
        int dz;
        uint8_t thought;
        bool thinks;
    };
    const Case cases[] = {
        {"walkers at the edge above", What::Walkers, 64, ThoughtCrowded, true},
        {"walkers just too far above", What::Walkers, 65, ThoughtCrowded, false},
        {"walkers at the edge below", What::Walkers, -64, ThoughtCrowded, true},
        {"walkers just too far below", What::Walkers, -65, ThoughtCrowded, false},
        {"litter at the edge above", What::Litter, 16, ThoughtBadLitter, true},
        {"litter just too far above", What::Litter, 17, ThoughtBadLitter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(WalkLay());
        const int32_t z = Height * HeightUnitWorldZ + c.dz;
        for (int i = 0; i < (c.kind == What::Walkers ? 10 : 3); i++) {
            if (c.kind == What::Walkers) {
                Entity& other = GuestInside(Into, Height);
                PersonOf(other).state = PersonStateWalking;
                EntityMove(other, other.x, other.y, int16_t(z));
            } else {
                LitterCreate(World(Into.x) + 16, World(Into.y) + 16, Height * HeightUnitWorldZ, 8,
                             LitterKindRubbish);
                Entity& litter = *EntityGet(EntityListHead(EntityListLitter));
                EntityMove(litter, litter.x, litter.y, int16_t(z));
            }
        }
        Entity& guest = GuestInside(From, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.state = PersonStateWalking;
        fields.footing = 0;
        // The thought follows a random draw: a guest walks onto the tile again and again.
        bool thought = false;
        for (int trial = 0; trial < 30 && !thought; trial++) {
            EntityMove(guest, int16_t(World(From.x) + 16), int16_t(World(From.y) + 16),
                       int16_t(Height * HeightUnitWorldZ));
            fields.tileX = int16_t(World(From.x));
            fields.walkingDirection = 2;
            fields.litterHistory = fields.vomitHistory = 0;
            for (ThoughtRecord& record : fields.thoughts)
                record.type = ThoughtTypeNone;
            DestinationSet(fields, World(Into.x) + 16, World(Into.y) + 16, 0);
            for (int step = 0; step < 20 && fields.tileX != World(Into.x); step++)
                PersonPathStep(guest);
            ASSERT_EQ(fields.tileX, World(Into.x));
            thought = fields.thoughts[0].type == c.thought;
        }
        EXPECT_EQ(thought, c.thinks);
    }
}

// Litter that lies under a crowd (older, so further along the tile's chain than ten walkers) is
// still counted, and so is litter carried onto the tile, after the store's buckets are rebuilt as a
// load rebuilds them, and not litter swept away or carried off.
TEST(GuestSurroundings, LitterUnderACrowdIsStillCounted) {
    enum class Then { Nothing, Rebuild, SweepOne, CarryOneOff, CarryOneOn };
    struct Case {
        const char* what;
        Then then;
        int seen;
    };
    const Case cases[] = {
        {"as dropped", Then::Nothing, 3},
        {"after a rebuild", Then::Rebuild, 3},
        {"one swept away", Then::SweepOne, 2},
        {"one carried off", Then::CarryOneOff, 2},
        {"one carried onto it", Then::CarryOneOn, 1},
    };
    constexpr Tile Beside{22, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(WalkLay());
        const Tile litterTile = c.then == Then::CarryOneOn ? Beside : Into;
        for (int i = 0; i < 3; i++)
            LitterCreate(World(litterTile.x) + 16, World(litterTile.y) + 16, Height * HeightUnitWorldZ, 8,
                         LitterKindRubbish);
        Entity& newest = *EntityGet(EntityListHead(EntityListLitter));
        switch (c.then) {
        case Then::SweepOne:
            EntityFree(newest);
            break;
        case Then::CarryOneOff:
            EntityMove(newest, int16_t(World(Beside.x) + 16), newest.y, newest.z);
            break;
        case Then::CarryOneOn:
            EntityMove(newest, int16_t(World(Into.x) + 16), newest.y, newest.z);
            break;
        default:
            break;
        }
        for (int i = 0; i < 12; i++)
            PersonOf(GuestInside(Into, Height)).state = PersonStateWalking;
        if (c.then == Then::Rebuild) EntitySpatialRebuild();
        Entity& guest = GuestInside(From, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.state = PersonStateWalking;
        fields.footing = 0;
        fields.walkingDirection = 2;
        fields.litterHistory = 0;
        DestinationSet(fields, World(Into.x) + 16, World(Into.y) + 16, 0);
        for (int step = 0; step < 20 && fields.tileX != World(Into.x); step++)
            PersonPathStep(guest);
        ASSERT_EQ(fields.tileX, World(Into.x));
        EXPECT_EQ(fields.litterHistory & 3, c.seen);
    }
}

// Looking along a path onto a ride's exit or entrance finds it only when it faces the path; turned
// any other way it is a dead end.
TEST(PathLookAhead, FindsARideExitOrEntranceOnlyWhenItFacesThePath) {
    enum class Way { Exit, Entrance };
    struct Case {
        Way way;
        uint8_t turn; // from the way it was built, facing the path
        uint8_t kind;
    };
    const Case cases[] = {
        {Way::Exit, 0, PathAheadRideExit},         {Way::Exit, 1, PathAheadDeadEnd},
        {Way::Exit, 2, PathAheadDeadEnd},          {Way::Exit, 3, PathAheadDeadEnd},
        {Way::Entrance, 0, PathAheadRideEntrance}, {Way::Entrance, 1, PathAheadDeadEnd},
        {Way::Entrance, 2, PathAheadDeadEnd},      {Way::Entrance, 3, PathAheadDeadEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.way == Way::Exit ? "exit" : "entrance") << " turned " << int(c.turn));
        RidePark park;
        ASSERT_TRUE(ParkWithRideBuild(park));
        const Tile tile = c.way == Way::Exit ? park.rideExit : park.rideEntrance;
        const uint8_t kind = c.way == Way::Exit ? EntranceKindRideExit : EntranceKindRideEntrance;
        MapElement* way = TileFind(tile.x, tile.y, [&](const MapElement& element) {
            return element.Type() == MapElementTypeEntrance && element.EntranceKindOf() == kind;
        });
        ASSERT_NE(way, nullptr);
        way->SetDirection(uint8_t((way->Direction() + c.turn) & 3));
        // From the path (or queue) just below it, looking up towards -y.
        const PathLookAheadResult ahead = PathLookAhead(tile.x, tile.y + 1, way->baseHeight, 3);
        EXPECT_EQ(ahead.kind, c.kind);
        if (c.kind != PathAheadDeadEnd) {
            EXPECT_EQ(ahead.ride, park.ride);
        }
    }
}

} // namespace
