// Staff hired, ordered, given patrol areas, paid and fired through the commands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/game_state_image.h"
#include "park/finance.h"
#include "people/guest.h"
#include "people/guest_fixture.h"
#include "people/staff.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// Passed to EmptyParkLay, to the hires and to the guest alike, so that people start at the height
// the park was laid with.
constexpr uint8_t Height = 4;

// GameState is shared by the whole program, so a test or a loop case that counts staff, wages or
// numbers must call this first, or it would also see what ran before it.
void EmptyPark() {
    EmptyParkLay(Height);
}

// Returns the new member's entity index. Tests keep the index and look the person up again through
// Member or PersonGet, since firing ends the entity.
uint16_t Hire(uint8_t kind, Tile tile = {20, 20}) {
    return StaffHireOnTile(kind, tile, Height);
}

// Dereferences PersonGet without a check, so the index must belong to a person still in use; for a
// fired member PersonGet gives null.
PersonRecord& Member(uint16_t index) {
    return PersonOf(*PersonGet(index));
}

TEST(StaffHire, EachKindStartsWithItsNameOrdersColourAndSlot) {
    struct Case {
        uint8_t kind;
        const char* name;
        uint8_t orders;
        uint8_t spriteType;
        uint8_t colour;
    };
    // The orders are bit sets: 0x0f turns on the four lowest, 0x03 the two lowest. Three uniform
    // colours serve four kinds, so the guard and the entertainer both expect the third, 13.
    const Case cases[] = {{StaffKindHandyman, "Handyman 1", 0x0f, 1, 11},
                          {StaffKindMechanic, "Mechanic 1", 0x03, 2, 12},
                          {StaffKindSecurityGuard, "Security Guard 1", 0, 3, 13},
                          {StaffKindEntertainer, "Entertainer 1", 0, 4, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Laid afresh for each kind: the wage total must be this one member's wage, with nothing
        // left over from the case before.
        EmptyPark();
        // Three different colours, so that a kind reading the wrong entry fails the colour checks.
        GameState.parkRecord.staffUniformColours[0] = 11;
        GameState.parkRecord.staffUniformColours[1] = 12;
        GameState.parkRecord.staffUniformColours[2] = 13;
        GameState.dateMonth = 7;
        const uint16_t index = Hire(c.kind);
        ASSERT_NE(index, EntityNone);
        const PersonRecord& fields = Member(index);
        EXPECT_EQ(std::string(PersonName(*PersonGet(index))), c.name);
        EXPECT_EQ(fields.personKind, PersonKindStaff);
        EXPECT_EQ(fields.staffKind, c.kind);
        EXPECT_EQ(fields.staffOrders, c.orders);
        EXPECT_EQ(fields.spriteType, c.spriteType);
        EXPECT_EQ(fields.tshirtColour, c.colour);
        EXPECT_EQ(fields.trousersColour, c.colour);
        EXPECT_EQ(fields.state, PersonStateFalling);
        EXPECT_EQ(fields.outsidePark, 0);
        EXPECT_EQ(fields.energy, 96);
        EXPECT_EQ(fields.parkEntryTicks, 7) << "the month of hiring";
        EXPECT_EQ(GameState.staffSlotFlags[fields.staffSlot], StaffSlotUsed);
        EXPECT_EQ(StaffWagesTotal(), StaffWageTable[c.kind]);
    }
}

TEST(StaffHire, OffTheMapWaitsToBePlacedAndTheTestPassCreatesNothing) {
    EmptyPark();
    uint16_t hired = 0;
    // The last argument holds the command's flags, and 0 leaves out the one that applies it. The
    // call then returns the cost without hiring, which the wage total of 0 confirms. Calls that
    // omit the argument do carry out the hiring.
    EXPECT_EQ(StaffHireSend(0, 0, 0, StaffKindHandyman, &hired, 0), 0);
    EXPECT_EQ(StaffWagesTotal(), 0) << "the test pass only checks";
    ASSERT_NE(StaffHireSend(EntityOffMap, 0, 0, StaffKindMechanic, &hired), GameCommandFailure);
    EXPECT_EQ(Member(hired).state, PersonStatePicked);
    EXPECT_EQ(PersonGet(hired)->x, EntityOffMap);
}

// The handymen get 1, 2 and 3 and the mechanic 1. Firing the second handyman frees 2, so the next
// one hired becomes 2 and not 4, while the first keeps 1.
TEST(StaffHire, NumbersTakeTheLowestFreeWithinTheKind) {
    EmptyPark();
    const uint16_t first = Hire(StaffKindHandyman);
    const uint16_t second = Hire(StaffKindHandyman);
    const uint16_t mechanic = Hire(StaffKindMechanic);
    Hire(StaffKindHandyman);
    EXPECT_EQ(Member(second).number, 2u);
    EXPECT_EQ(Member(mechanic).number, 1u) << "each kind counts on its own";
    ASSERT_EQ(StaffFireSend(second), 0);
    EXPECT_EQ(Member(Hire(StaffKindHandyman)).number, 2u);
    EXPECT_EQ(Member(first).number, 1u);
}

TEST(StaffHire, RefusesAKindAboveThreeAndThe117thMember) {
    EmptyPark();
    EXPECT_EQ(StaffHireSend(World(20), World(20), 32, 4), GameCommandFailure);
    // Cycles through the four kinds, so the limit that is reached next is on the staff as a whole
    // and not on one kind.
    for (int i = 0; i < StaffMemberSlotCount; i++)
        ASSERT_NE(StaffHireSend(World(20), World(20), 32, uint8_t(i % StaffKindCount)), GameCommandFailure)
            << i;
    uint16_t hired = 0;
    EXPECT_EQ(StaffHireSend(World(20), World(20), 32, StaffKindHandyman, &hired), GameCommandFailure);
    EXPECT_EQ(GameCommandErrorText, TextTooManyStaffInGame);
    EXPECT_EQ(hired, EntityNone);
    // The slots from StaffKindPatrolMapFirst on hold the patrol maps of whole kinds. They must
    // stay marked as used even with the staff full, or a member would share a map with a kind.
    for (int slot = StaffKindPatrolMapFirst; slot < StaffSlotCount; slot++)
        EXPECT_EQ(GameState.staffSlotFlags[slot], StaffSlotUsed) << "the kinds' slots are never handed out";
}

TEST(StaffCommands, RefuseWhatIsNotAStaffMemberInUse) {
    EmptyPark();
    const uint16_t guest = GuestInside({20, 20}, Height).index;
    const uint16_t fired = Hire(StaffKindHandyman);
    const uint16_t entertainer = Hire(StaffKindEntertainer);
    const uint16_t handyman = Hire(StaffKindHandyman);
    // Fired after the others are hired, so that neither of them can have been given the freed
    // entity; the index then really names nobody.
    ASSERT_EQ(StaffFireSend(fired), 0);
    struct Case {
        const char* what;
        uint16_t entity;
    };
    const Case cases[] = {
        {"a guest", guest}, {"a fired member", fired}, {"no entity", EntityNone}, {"past the store", 60000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StaffPatrolAreaSend(World(20), World(20), c.entity), GameCommandFailure);
        EXPECT_EQ(StaffFireSend(c.entity), GameCommandFailure);
        EXPECT_EQ(StaffSetOrdersSend(c.entity, 1), GameCommandFailure);
    }
    EXPECT_NE(PersonGet(guest), nullptr) << "the guest is not fired";
    EXPECT_EQ(StaffPatrolAreaSend(MapWorldLimit + 1, 0, handyman), GameCommandFailure);
    EXPECT_EQ(StaffPatrolAreaSend(-1, 0, handyman), GameCommandFailure);

    // The rows run in order on the same two members, so the sprite type expected after a refusal
    // is the one the last accepted row left.
    struct Costume {
        uint16_t member;
        uint8_t orders;
        bool accepted;
        uint8_t spriteType;
    };
    // With bit 0x80 set the value picks a costume, and the sprite type is 4 plus the low bits:
    // 0x82 gives 6. 0x83 and 0xff are refused and leave 6. A handyman may not wear a costume, so
    // 0x81 fails, while 0x05 without the bit is taken as plain orders.
    const Costume costumes[] = {{entertainer, 0x80, true, 4},  {entertainer, 0x82, true, 6},
                                {entertainer, 0x83, false, 6}, {entertainer, 0xff, false, 6},
                                {handyman, 0x81, false, 1},    {handyman, 0x05, true, 1}};
    for (const Costume& c : costumes) {
        SCOPED_TRACE(int(c.orders));
        EXPECT_EQ(StaffSetOrdersSend(c.member, c.orders) != GameCommandFailure, c.accepted);
        EXPECT_EQ(Member(c.member).spriteType, c.spriteType);
    }
    EXPECT_EQ(Member(handyman).staffOrders, 0x05);
    EXPECT_EQ(Member(entertainer).staffOrders, 0) << "a costume leaves the orders alone";
}

TEST(StaffPatrolArea, BlocksToggleAndTheKindsUnionFollows) {
    EmptyPark();
    const uint16_t a = Hire(StaffKindHandyman);
    const uint16_t b = Hire(StaffKindHandyman);
    const uint16_t guard = Hire(StaffKindSecurityGuard);
    // A kind's union has a patrol map of its own, stored after the members' maps and read with the
    // same PatrolMapBlockSet.
    const int handymen = StaffKindPatrolMapFirst + StaffKindHandyman;
    const int guards = StaffKindPatrolMapFirst + StaffKindSecurityGuard;
    ASSERT_EQ(StaffPatrolAreaSend(World(20), World(21), a), 0);
    ASSERT_EQ(StaffPatrolAreaSend(World(40), World(8), b), 0);
    // Slots are read now because b is fired below, after which Member(b) would dereference null.
    const uint8_t slotA = Member(a).staffSlot;
    const uint8_t slotB = Member(b).staffSlot;
    EXPECT_EQ(GameState.staffSlotFlags[slotA], StaffSlotUsed | StaffSlotHasPatrolArea);
    struct Probe {
        Tile tile;
        bool inA, inB, inHandymen, inGuards;
    };
    // Tile 20, 21 lies in block 5, 5 (tiles 20..23); tile 40, 8 in block 10, 2.
    const Probe probes[] = {{{20, 20}, true, false, true, false},   {{23, 23}, true, false, true, false},
                            {{24, 20}, false, false, false, false}, {{19, 20}, false, false, false, false},
                            {{43, 11}, false, true, true, false},   {{0, 0}, false, false, false, false}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.tile.x << "," << p.tile.y);
        EXPECT_EQ(PatrolMapBlockSet(slotA, World(p.tile.x), World(p.tile.y)), p.inA);
        EXPECT_EQ(PatrolMapBlockSet(slotB, World(p.tile.x), World(p.tile.y)), p.inB);
        EXPECT_EQ(PatrolMapBlockSet(handymen, World(p.tile.x), World(p.tile.y)), p.inHandymen);
        EXPECT_EQ(PatrolMapBlockSet(guards, World(p.tile.x), World(p.tile.y)), p.inGuards);
    }
    // Positions off the map count as outside the area.
    EXPECT_FALSE(PatrolMapBlockSet(slotA, -1, 0));
    EXPECT_FALSE(PatrolMapBlockSet(slotA, MapWorldLimit + 200, 0));

    ASSERT_EQ(StaffPatrolAreaSend(World(22), World(22), a), 0) << "the same block toggles off";
    // That was a's last block, so the flag for having a patrol area goes too, and the member is
    // again free to roam.
    EXPECT_EQ(GameState.staffSlotFlags[slotA], StaffSlotUsed);
    EXPECT_FALSE(PatrolMapBlockSet(handymen, World(20), World(20)));
    // The union must lose a's block but keep b's, which still stands.
    EXPECT_TRUE(PatrolMapBlockSet(handymen, World(40), World(8)));

    ASSERT_EQ(StaffFireSend(b), 0);
    EXPECT_EQ(GameState.staffSlotFlags[slotB], 0);
    EXPECT_FALSE(PatrolMapBlockSet(slotB, World(40), World(8))) << "a freed slot's map is cleared";
    EXPECT_FALSE(PatrolMapBlockSet(handymen, World(40), World(8)));
    EXPECT_NE(PersonGet(guard), nullptr);
}

TEST(StaffFire, AMechanicOnItsWayReleasesTheRidesCall) {
    // In these three states the ride counts on this mechanic. Firing him must put it back to
    // called with no mechanic, or it would wait for an entity that is gone.
    for (uint8_t status :
         {MechanicStatusHeading, MechanicStatusFixing, MechanicStatusHasFixedStationBrakes}) {
        SCOPED_TRACE(int(status));
        EmptyPark();
        uint8_t ride = 0;
        ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), ride));
        const uint16_t mechanic = Hire(StaffKindMechanic);
        RideRecord& record = *RideGet(ride);
        record.mechanicStatus = status;
        record.mechanic = mechanic;
        ASSERT_EQ(StaffFireSend(mechanic), 0);
        EXPECT_EQ(record.mechanicStatus, MechanicStatusCalled);
        EXPECT_EQ(record.mechanic, EntityNone);
        EXPECT_EQ(PersonGet(mechanic), nullptr);
    }
}

TEST(StaffWages, TheFourWeeksOfAMonthAddUpToTheMonthlyWage) {
    EmptyPark();
    for (uint8_t kind = 0; kind < StaffKindCount; kind++)
        Hire(kind);
    // Summed over four weeks because a monthly wage need not divide evenly by four; the weekly
    // parts must still add up exactly.
    int32_t total = 0;
    for (int week = 0; week < 4; week++) {
        for (uint8_t kind = 0; kind < StaffKindCount; kind++)
            total += StaffWeeklyWage(kind, week);
    }
    EXPECT_EQ(total, 350 + 550 + 450 + 400);

    // A month of game days pays them through the date's weekly work; the month's column then shifts.
    DateReset();
    int weeks = 0;
    uint8_t events = 0;
    // The week is counted before the loop tests for the new month, so a week that ends on the
    // month's last step is included.
    do {
        events = DateStep();
        if (events & CalendarWeek) weeks++;
    } while (!(events & CalendarNewMonth));
    EXPECT_EQ(weeks, 4);
    // Row 1 is the month just finished, as the new month has taken row 0. The magnitude is
    // compared, so the sign used for spending does not matter.
    EXPECT_EQ(std::abs(GameState.parkRecord.expenditureTable[1][ExpenditureStaffWages]),
              350 + 550 + 450 + 400);
}

} // namespace

namespace {

TEST(StaffPatrolArea, KeepsAMemberOnTheParksLandAndInsideItsBlocks) {
    EmptyPark(); // owned tiles 10..40
    const uint16_t free = Hire(StaffKindHandyman);
    const uint16_t bound = Hire(StaffKindHandyman);
    ASSERT_EQ(StaffPatrolAreaSend(World(20), World(20), bound), 0); // tiles 20..23 both ways
    const Entity& anywhere = *PersonGet(free);
    const Entity& inBlock = *PersonGet(bound);
    struct Case {
        Tile tile;
        bool freeRefused, boundRefused;
        // One bit per direction: 1 is -x, 2 is +y, 4 is +x and 8 is -y. The block's near corner
        // thus gives 2 + 4 = 0x06 and its far corner 1 + 8 = 0x09.
        uint8_t freeDirections, boundDirections;
    };
    const Case cases[] = {
        {{20, 20}, false, false, 0x0f, 0x06}, // the block's corner: +y and +x stay inside
        {{23, 23}, false, false, 0x0f, 0x09}, // the far corner: -x and -y
        {{10, 30}, false, true, 0x0e, 0x0f},  // the park's edge: -x leaves it; outside the block all four
        {{9, 30}, true, true, 0x04, 0x0f},    // off the park: only +x leads back in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile.x << "," << c.tile.y);
        // Moves the point from the tile's corner to its inside, as a walking person would stand.
        const int32_t x = World(c.tile.x) + 16;
        const int32_t y = World(c.tile.y) + 16;
        // StaffInPatrolArea returns true when the position is refused, the reverse of what its
        // name suggests. At tile 10, 30 the free member gets false, and the bound one, outside his
        // block, gets true.
        EXPECT_EQ(StaffInPatrolArea(anywhere, x, y), c.freeRefused);
        EXPECT_EQ(StaffInPatrolArea(inBlock, x, y), c.boundRefused);
        EXPECT_EQ(StaffPatrolDirections(anywhere, x, y), c.freeDirections);
        EXPECT_EQ(StaffPatrolDirections(inBlock, x, y), c.boundDirections);
    }
}

} // namespace
