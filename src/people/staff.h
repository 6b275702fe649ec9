#pragma once
// Staff: hiring, wages and the staff list.
#include <cstdint>

inline constexpr int PatrolMapCount = 120;

// A staff member's patrol area. Its fields are named as the work that owns it is built.
struct PatrolMap {
    uint8_t bytes[128];
};
static_assert(sizeof(PatrolMap) == 128);

void StaffReset();
void StaffListTabReset();
void StaffPayWages();
