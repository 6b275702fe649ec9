#pragma once
// Player-given names.
#include <cstdint>

inline constexpr int UserStringCount = 1024;

// A player-given name. Its fields are named as the work that owns it is built.
struct UserString {
    uint8_t bytes[32];
};
static_assert(sizeof(UserString) == 32);

void UserStringsReset();
// Frees the slot of a user string id (0x8000..0x8fff); other text ids are ignored.
void UserStringFree(uint16_t textId);
