#pragma once
// Staff: hiring, wages and the staff list.
#include <cstdint>

inline constexpr int PatrolMapCount = 120;
inline constexpr int StaffKindCount = 4;
// Monthly wage by staff kind: handyman, mechanic, security guard, entertainer.
inline constexpr int32_t StaffWageTable[StaffKindCount] = {350, 550, 450, 400};

// A staff member's patrol area. Its fields are named as the work that owns it is built.
struct PatrolMap {
    uint8_t bytes[128];
};
static_assert(sizeof(PatrolMap) == 128);

void StaffReset();
void StaffListTabReset();
void StaffPayWages();
// The monthly wages of every staff member together.
int32_t StaffWagesTotal();
// Gives every staff member of a uniformed type (0..2) both uniform colour bytes of `colour`.
void StaffUniformColourApply(uint8_t staffType, uint8_t colour);
