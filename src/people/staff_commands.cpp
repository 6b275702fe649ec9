/*
 * Carries out the player's staff orders: hiring, patrol areas, sacking, and work orders or
 * costumes. The senders at the end pack their arguments and go through GameCommandSend. The
 * command functions make their tests first and, without the apply flag, return 0 before changing
 * staff data, so a call can ask whether an action would succeed. Past that point they change the
 * entity, its slot flags and its patrol map, then mark the affected windows or tiles for
 * redrawing.
 */
#include <cstring>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "people/guest.h"
#include "people/path_walking.h"
#include "people/person.h"
#include "people/person_sprites.h"
#include "people/staff.h"
#include "ui/viewport.h"
#include "ui/window_invalidate.h"

namespace {

// The lowest number from 1 that no member of the kind uses.
uint32_t StaffNumberFree(uint8_t kind) {
    // The people list is walked again for each candidate, so gaps are filled: with 1, 2 and 4
    // taken the result is 3. The search ends because the list is finite.
    for (uint32_t number = 1;; number++) {
        bool used = false;
        EntityListForEach(EntityListPeople, [&](Entity& person) {
            const PersonRecord& fields = PersonOf(person);
            if (person.type == EntityTypePerson && fields.personKind == PersonKindStaff &&
                fields.staffKind == kind && fields.number == number)
                used = true;
        });
        if (!used) return number;
    }
}

int StaffSlotFree() {
    // The search stops before the slots that hold the kinds' union maps, so a new member can't
    // take one of those. With all 116 member slots in use the result is -1.
    for (int slot = 0; slot < StaffMemberSlotCount; slot++) {
        if (!(GameState.staffSlotFlags[slot] & StaffSlotUsed)) return slot;
    }
    return -1;
}

uint8_t StaffUniformColour(uint8_t kind) {
    // Entertainers wear the security guards' colour.
    const uint8_t uniform = kind == StaffKindEntertainer ? uint8_t(StaffKindSecurityGuard) : kind;
    return GameState.parkRecord.staffUniformColours[uniform];
}

constexpr uint8_t StaffInitialOrders[StaffKindCount] = {HandymanOrderSweep | HandymanOrderWater |
                                                            HandymanOrderEmptyBins | HandymanOrderMow,
                                                        MechanicOrderInspect | MechanicOrderFix, 0, 0};

// Builds a complete staff member in a new entity. The caller must have checked that the kind is
// below StaffKindCount, that the slot is free and that entities are left, because the allocation
// result is used without a test.
Entity& StaffCreate(int32_t x, int32_t y, int32_t z, uint8_t kind, int slot) {
    Entity& member = *EntityAllocate(0);
    EntityListMove(member, EntityListPeople);
    member.type = EntityTypePerson;
    member.kind = 0;
    std::memset(member.kindBytes, 0, sizeof member.kindBytes);
    member.direction = 0;
    PersonRecord& fields = PersonOf(member);
    fields.personKind = PersonKindStaff;
    fields.staffKind = kind;
    fields.outsidePark = 0;
    // A member hired off the map starts as picked up, waiting to be placed; one with a real
    // position starts by falling.
    fields.state = x == EntityOffMap ? PersonStatePicked : PersonStateFalling;
    fields.action = PersonActionNone;
    fields.staffOrders = StaffInitialOrders[kind];
    fields.staffSlot = uint8_t(slot);
    fields.number = StaffNumberFree(kind);
    member.nameTextId = uint16_t(TextStaffNameFirst + kind);
    // The sprite type has to be set before the sprite update that follows, which works on this
    // member's record.
    fields.spriteType = StaffSpriteTypeTable[kind];
    PersonUpdateActionSprite(member);
    fields.parkEntryTicks = GameState.dateMonth;
    fields.tshirtColour = fields.trousersColour = StaffUniformColour(kind);
    fields.energy = fields.energyTarget = 96;
    for (ThoughtRecord& thought : fields.thoughts)
        thought.type = ThoughtTypeNone;
    fields.currentRide = fields.rideLookedAt = fields.photoRide = fields.refusedRide = PersonRideNone;
    fields.personAhead = EntityNone;
    PathFindReset(member);
    EntityMove(member, int16_t(x), int16_t(y), int16_t(z));
    PeopleListInsertSorted(member);
    // Plain assignment also drops any patrol flag, matching the cleared map below, so a new member
    // starts without an area.
    GameState.staffSlotFlags[slot] = StaffSlotUsed;
    std::memset(&GameState.patrolMaps[slot], 0, sizeof(PatrolMap));
    return member;
}

} // namespace

int32_t StaffHireCommand(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t kind = args.values[0];
    // The full 32-bit value is compared before it is narrowed: 256 is refused here, but as a byte
    // it would become 0 and hire a handyman.
    if (kind >= StaffKindCount) return GameCommandFail(GameCommandNoText);
    // Hiring needs at least 400 unreserved entities, so 399 is refused although a slot for one
    // member would exist. This also covers the allocation in StaffCreate.
    if (EntityFreeSlotsUnreserved() < StaffHireFreeEntities) return GameCommandFail(TextTooManyPeopleInGame);
    const int slot = StaffSlotFree();
    if (slot < 0) return GameCommandFail(TextTooManyStaffInGame);
    if (!(flags & GameCommandFlagApply)) return 0;
    Entity& member = StaffCreate(args.x, args.y, args.z, uint8_t(kind), slot);
    args.output = member.index;
    WindowInvalidateByClass(WindowClassStaffList);
    return 0;
}

int32_t StaffPatrolAreaCommand(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    Entity* member = StaffMemberGet(uint16_t(args.values[0]));
    if (member == nullptr || args.x < 0 || args.y < 0 || args.x > MapWorldLimit || args.y > MapWorldLimit)
        return GameCommandFail(GameCommandNoText);
    if (!(flags & GameCommandFlagApply)) return 0;
    const uint8_t slot = PersonOf(*member).staffSlot;
    const int cell = int((args.x >> 7) + 32 * (args.y >> 7));
    PatrolMap& area = GameState.patrolMaps[slot];
    // The bit is flipped, so sending the same block twice restores the area. Position 130, 260 is
    // block 1, 2, cell 65, and flips bit 1 of byte 8.
    area.bytes[cell >> 3] ^= uint8_t(1 << (cell & 7));
    bool empty = true;
    for (uint8_t byte : area.bytes)
        empty = empty && byte == 0;
    // The patrol flag follows the map: removing the last block clears it, which frees the member
    // to roam instead of shutting it out of all blocks. The other flag bits are kept.
    GameState.staffSlotFlags[slot] = uint8_t(empty ? GameState.staffSlotFlags[slot] & ~StaffSlotHasPatrolArea
                                                   : GameState.staffSlotFlags[slot] | StaffSlotHasPatrolArea);
    // Clearing the low bits gives the block's corner, from which the loops redraw its 4 x 4 tiles.
    const int32_t blockX = args.x & ~(PatrolBlockTiles * TileSize - 1);
    const int32_t blockY = args.y & ~(PatrolBlockTiles * TileSize - 1);
    for (int dy = 0; dy < PatrolBlockTiles; dy++) {
        for (int dx = 0; dx < PatrolBlockTiles; dx++)
            MapPositionInvalidate(blockX + dx * TileSize, blockY + dy * TileSize);
    }
    // The kind's union map has to follow both the flipped bit and the flag, so it is rebuilt after
    // the two are up to date.
    StaffTypePatrolMapsRebuild();
    return 0;
}

int32_t StaffFireCommand(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    Entity* member = StaffMemberGet(uint16_t(args.values[0]));
    if (member == nullptr) return GameCommandFail(GameCommandNoText);
    if (!(flags & GameCommandFlagApply)) return 0;
    WindowInvalidateByClass(WindowClassFireStaffPrompt);
    PersonRemove(*member);
    return 0;
}

int32_t StaffSetOrdersCommand(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    Entity* member = StaffMemberGet(uint16_t(args.values[0]));
    if (member == nullptr) return GameCommandFail(GameCommandNoText);
    PersonRecord& fields = PersonOf(*member);
    const uint8_t orders = uint8_t(args.values[1]);
    const bool costume = orders & StaffOrdersCostume;
    // A costume is accepted for entertainers alone, and its number must be below 3: 0x82 picks
    // costume 2, while 0x83 is refused.
    if (costume && (fields.staffKind != StaffKindEntertainer ||
                    (orders & ~StaffOrdersCostume) >= EntertainerCostumeCount))
        return GameCommandFail(GameCommandNoText);
    if (!(flags & GameCommandFlagApply)) return 0;
    if (costume) {
        // Costume 2 becomes sprite type 2 + 4 = 6. The frame counters restart with it, so the new
        // sprite type does not begin in the middle of the old animation.
        fields.spriteType = uint8_t((orders & ~StaffOrdersCostume) + EntertainerCostumeSpriteTypeFirst);
        fields.animationFrame = 0;
        fields.walkFrameCounter = 0;
        if (fields.action < PersonActionIdle) fields.action = PersonActionNone;
        PersonUpdateActionSprite(*member);
        EntityInvalidate(*member);
    } else {
        // The byte's meaning depends on the kind: bit 0x01 is sweeping for a handyman and
        // inspecting for a mechanic.
        fields.staffOrders = orders;
    }
    WindowInvalidateByClass(WindowClassPerson, member->index);
    WindowInvalidateByClass(WindowClassStaffList);
    return 0;
}

int32_t StaffHireSend(int32_t x, int32_t y, int32_t z, uint8_t kind, uint16_t* hired, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, z, kind);
    const int32_t cost = GameCommandSend(GameCommand::StaffHireCommand, TextCantHireStaff, flags, args);
    // A failed hire reports EntityNone, so the caller can't mistake leftover output for a new
    // member.
    if (hired != nullptr) *hired = cost == GameCommandFailure ? EntityNone : uint16_t(args.output);
    return cost;
}

int32_t StaffPatrolAreaSend(int32_t x, int32_t y, uint16_t staff, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, staff);
    return GameCommandSend(GameCommand::StaffPatrolAreaCommand, GameCommandNoText, flags, args);
}

int32_t StaffFireSend(uint16_t staff, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, staff);
    return GameCommandSend(GameCommand::StaffFireCommand, GameCommandNoText, flags, args);
}

int32_t StaffSetOrdersSend(uint16_t staff, uint8_t orders, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, staff, orders);
    return GameCommandSend(GameCommand::StaffSetOrdersCommand, GameCommandNoText, flags, args);
}
