// How guests walk: following the one ahead in a queue, looking ahead along a path, and what they
// notice on a new path tile.
#include <gtest/gtest.h>

#include "core/footpath.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

constexpr uint8_t Height = 16;
constexpr uint8_t Tarmac = 1;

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

} // namespace
