/*
 * Keeps the staff's slots, patrol maps and wages, working from the people list and from the slot
 * flags and patrol maps in GameState. A member's slot number indexes both its flags and its map,
 * so the two must change together. Movement tests read the member's own map, while the four maps
 * after the member slots are derived from those and have to be rebuilt when a member's map, patrol
 * flag or slot changes.
 */
#include "people/staff.h"

#include <cstring>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "people/person.h"
#include "rides/breakdowns.h"
#include "rides/ride.h"
#include "ui/window_invalidate.h"

namespace {

constexpr int PatrolBlocksPerRow = 32;

template <typename Visit> void StaffMembersForEach(Visit visit) {
    // The entity type is tested first, so the person record is read for entities of type person
    // alone.
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type == EntityTypePerson && PersonOf(person).personKind == PersonKindStaff) visit(person);
    });
}

} // namespace

void StaffReset() {
    std::memset(GameState.patrolMaps, 0, sizeof GameState.patrolMaps);
    for (int slot = 0; slot < StaffSlotCount; slot++)
        GameState.staffSlotFlags[slot] = slot >= StaffKindPatrolMapFirst ? StaffSlotUsed : 0;
}

int32_t StaffWeeklyWage(uint8_t kind, int week) {
    // Each week pays its share of the month so that the four add up to the wage without a remainder.
    const int32_t wage = StaffWageTable[kind];
    // Taking the difference of two rounded running totals keeps rounding from piling up: 550 gives
    // 137, 138, 137 and 138, which make 550, whereas 550 / 4 paid four times would make 548.
    return wage * (week + 1) / 4 - wage * week / 4;
}

void StaffPayWages() {
    // The weekly work runs just before each quarter of the month ends.
    const int week = GameState.dateMonthProgress >> 14;
    StaffMembersForEach([week](Entity& member) {
        const uint8_t kind = PersonOf(member).staffKind;
        // The kind is checked before it indexes the four-entry wage table; a member of any other
        // kind is paid nothing.
        if (kind < StaffKindCount) CashSpendAs(ExpenditureStaffWages, StaffWeeklyWage(kind, week));
    });
}

int32_t StaffWagesTotal() {
    int32_t total = 0;
    StaffMembersForEach([&](Entity& member) {
        const uint8_t kind = PersonOf(member).staffKind;
        if (kind < StaffKindCount) total += StaffWageTable[kind];
    });
    return total;
}

void StaffUniformColourApply(uint8_t staffType, uint8_t colour) {
    StaffMembersForEach([&](Entity& member) {
        PersonRecord& fields = PersonOf(member);
        if (fields.staffKind != staffType) return;
        fields.tshirtColour = fields.trousersColour = colour;
    });
}

Entity* StaffMemberGet(uint16_t index) {
    Entity* person = PersonGet(index);
    if (person == nullptr || PersonOf(*person).personKind != PersonKindStaff) return nullptr;
    const uint8_t slot = PersonOf(*person).staffSlot;
    // A slot out of range or not marked used counts as no member, so callers can index the slot
    // arrays with staffSlot without testing it again.
    if (slot >= StaffMemberSlotCount || !(GameState.staffSlotFlags[slot] & StaffSlotUsed)) return nullptr;
    return person;
}

bool PatrolMapBlockSet(int map, int32_t x, int32_t y) {
    if (map < 0 || map >= PatrolMapCount || x < 0 || y < 0) return false;
    const int32_t blockX = x >> 7;
    const int32_t blockY = y >> 7;
    if (blockX >= PatrolBlocksPerRow || blockY >= PatrolBlocksPerRow) return false;
    // Position 300, 500 lies in block 2, 3, so its cell is 2 + 32 * 3 = 98, which is bit 2 of byte
    // 12.
    const int cell = int(blockX + PatrolBlocksPerRow * blockY);
    return (GameState.patrolMaps[map].bytes[cell >> 3] >> (cell & 7)) & 1;
}

bool StaffInPatrolArea(const Entity& member, int32_t x, int32_t y) {
    if (LandOwnedCheck(x, y)) return true;
    const uint8_t slot = PersonOf(member).staffSlot;
    // Without the patrol flag the map is not consulted, so its empty bits do not forbid the whole
    // park.
    if (slot >= StaffMemberSlotCount || !(GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea))
        return false;
    return !PatrolMapBlockSet(slot, x, y);
}

uint8_t StaffPatrolDirections(const Entity& member, int32_t x, int32_t y) {
    static constexpr int32_t NeighbourSteps[4][2] = {
        {-TileSize, 0}, {0, TileSize}, {TileSize, 0}, {0, -TileSize}};
    uint8_t directions = 0;
    for (int direction = 0; direction < 4; direction++) {
        // The test answers true for a forbidden tile, hence the negation.
        if (!StaffInPatrolArea(member, x + NeighbourSteps[direction][0], y + NeighbourSteps[direction][1]))
            directions |= uint8_t(1 << direction);
    }
    return directions == 0 ? 0x0f : directions;
}

void StaffTypePatrolMapsRebuild() {
    // The loop below can only add bits, so clearing first is what lets a block vanish once no
    // member of the kind covers it.
    for (int kind = 0; kind < StaffKindCount; kind++)
        std::memset(&GameState.patrolMaps[StaffKindPatrolMapFirst + kind], 0, sizeof(PatrolMap));
    StaffMembersForEach([](Entity& member) {
        const PersonRecord& fields = PersonOf(member);
        const uint8_t slot = fields.staffSlot;
        if (fields.staffKind >= StaffKindCount || slot >= StaffMemberSlotCount) return;
        if (!(GameState.staffSlotFlags[slot] & StaffSlotHasPatrolArea)) return;
        PatrolMap& area = GameState.patrolMaps[StaffKindPatrolMapFirst + fields.staffKind];
        for (size_t i = 0; i < sizeof area.bytes; i++)
            area.bytes[i] |= GameState.patrolMaps[slot].bytes[i];
    });
}

void StaffSlotRelease(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (fields.personKind != PersonKindStaff) return;
    if (fields.staffKind == StaffKindMechanic) {
        for (int index = 0; index < RideCount; index++) {
            RideRecord* ride = RideGet(uint8_t(index));
            if (ride == nullptr || ride->mechanic != person.index) continue;
            if (ride->mechanicStatus == MechanicStatusHeading ||
                ride->mechanicStatus == MechanicStatusFixing ||
                ride->mechanicStatus == MechanicStatusHasFixedStationBrakes) {
                // The call stays open but belongs to nobody, so the ride does not keep pointing at
                // a mechanic who is being removed.
                ride->mechanicStatus = MechanicStatusCalled;
                ride->mechanic = EntityNone;
            }
        }
    }
    const uint8_t slot = fields.staffSlot;
    if (slot < StaffMemberSlotCount) {
        // The flags go before the rebuild: a member still in the people list then fails its patrol
        // flag test and adds nothing to the union.
        GameState.staffSlotFlags[slot] = 0;
        std::memset(&GameState.patrolMaps[slot], 0, sizeof(PatrolMap));
        StaffTypePatrolMapsRebuild();
    }
}
