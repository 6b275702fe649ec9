#pragma once
// Staff: hiring, orders, patrol areas, wages and the staff list.
#include <cstdint>

#include "core/game_command.h"

struct Entity;

inline constexpr int PatrolMapCount = 120;
inline constexpr int StaffKindCount = 4;
// Slots 0..115 belong to staff members; 116..119 stand for the four kinds and hold their union maps.
inline constexpr int StaffMemberSlotCount = 116;
inline constexpr int StaffKindPatrolMapFirst = 116;
// Monthly wage by staff kind: handyman, mechanic, security guard, entertainer.
inline constexpr int32_t StaffWageTable[StaffKindCount] = {350, 550, 450, 400};
inline constexpr uint8_t StaffSpriteTypeTable[StaffKindCount] = {1, 2, 3, 4};

enum StaffKind : uint8_t {
    StaffKindHandyman = 0,
    StaffKindMechanic = 1,
    StaffKindSecurityGuard = 2,
    StaffKindEntertainer = 3,
};

// StaffSlotFlags bits.
enum StaffSlotFlag : uint8_t {
    StaffSlotUsed = 0x01,
    StaffSlotHasPatrolArea = 0x02,
};

// Orders (+0xc6) of handymen and of mechanics.
enum StaffOrder : uint8_t {
    HandymanOrderSweep = 0x01,
    HandymanOrderWater = 0x02,
    HandymanOrderEmptyBins = 0x04,
    HandymanOrderMow = 0x08,
    MechanicOrderInspect = 0x01,
    MechanicOrderFix = 0x02,
};
// An orders byte with this bit set picks an entertainer's costume instead.
inline constexpr uint8_t StaffOrdersCostume = 0x80;
inline constexpr uint8_t EntertainerCostumeCount = 3;
inline constexpr uint8_t EntertainerCostumeSpriteTypeFirst = 4;

inline constexpr uint16_t TextStaffNameFirst = 768;       // + kind: "Handyman |", ...
inline constexpr uint16_t TextCantHireStaff = 1679;       // "Can't hire new staff..."
inline constexpr uint16_t TextTooManyPeopleInGame = 1674; // "Too many people in game"
inline constexpr uint16_t TextTooManyStaffInGame = 1682;  // "Too many staff in game"
inline constexpr int StaffHireFreeEntities = 400;

// A staff member's patrol area: one bit per 4 x 4-tile block, bit (y block x 32 + x block).
inline constexpr int PatrolBlockTiles = 4;
struct PatrolMap {
    uint8_t bytes[128];
};
static_assert(sizeof(PatrolMap) == 128);

void StaffReset();
void StaffListTabReset();
// Week `week` (0..3) of the month's wage of a kind; the four add up to the monthly wage.
int32_t StaffWeeklyWage(uint8_t kind, int week);
// One of the four weekly payments, the week read from the month's progress, under staff wages.
void StaffPayWages();
// The monthly wages of every staff member together.
int32_t StaffWagesTotal();
// Gives every staff member of a uniformed type (0..2) both uniform colour bytes of `colour`.
void StaffUniformColourApply(uint8_t staffType, uint8_t colour);

// The staff member at an entity index whose slot is in use, or null.
Entity* StaffMemberGet(uint16_t index);
// Whether the block holding world x, y is set in patrol map `map`; false off the 32 x 32 blocks.
bool PatrolMapBlockSet(int map, int32_t x, int32_t y);
// Whether a staff member may not go to world x, y: outside the park's land or, for a member with
// a patrol area, outside its blocks.
bool StaffInPatrolArea(const Entity& member, int32_t x, int32_t y);
// The neighbour tiles (bit 0 -x, 1 +y, 2 +x, 3 -y) a member may go to from world x, y; all four when
// none is allowed, so a member outside its area can always walk back.
uint8_t StaffPatrolDirections(const Entity& member, int32_t x, int32_t y);
// Maps 116..119 become the union of the maps of each kind's members that have a patrol area.
void StaffTypePatrolMapsRebuild();
// The staff part of removing a person: the slot is freed and a mechanic's call is released.
void StaffSlotRelease(Entity& person);

// Commands 28 to 31 and their senders. Hiring reports the new member's entity in args.output.
int32_t StaffHireCommand(uint16_t flags, GameCommandArgs& args);       // x, y, z; values[0] kind
int32_t StaffPatrolAreaCommand(uint16_t flags, GameCommandArgs& args); // x, y; values[0] entity
int32_t StaffFireCommand(uint16_t flags, GameCommandArgs& args);       // values[0] entity
int32_t StaffSetOrdersCommand(uint16_t flags, GameCommandArgs& args);  // values[0] entity, [1] orders
// Hires at world x, y, z (x = EntityOffMap: to be placed by the player); `hired` receives the entity.
int32_t StaffHireSend(int32_t x, int32_t y, int32_t z, uint8_t kind, uint16_t* hired = nullptr,
                      uint16_t flags = GameCommandFlagApply);
int32_t StaffPatrolAreaSend(int32_t x, int32_t y, uint16_t staff, uint16_t flags = GameCommandFlagApply);
int32_t StaffFireSend(uint16_t staff, uint16_t flags = GameCommandFlagApply);
int32_t StaffSetOrdersSend(uint16_t staff, uint8_t orders, uint16_t flags = GameCommandFlagApply);
