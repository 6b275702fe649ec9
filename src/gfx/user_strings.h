#pragma once
// Player-given names: ride, guest, staff and park names kept in the saved game.
//
// A user string id is 0x8000 | (n << 10) | slot: the name stands in for a text that would have
// taken 2 x n bytes of format arguments, so a text showing it skips those arguments.
#include <cstdint>

inline constexpr int UserStringCount = 1024;
inline constexpr int UserStringSize = 32;
inline constexpr int UserStringLengthLimit = UserStringSize - 1;
inline constexpr uint16_t UserStringIdFirst = 0x8000;
inline constexpr uint16_t UserStringIdEnd = 0x9000;

inline constexpr uint16_t TextChosenNameInUse = 824;
inline constexpr uint16_t TextTooManyNames = 825;

#pragma pack(push, 1)
// One slot; a slot whose first byte is 0 is free.
struct UserString {
    char text[UserStringSize];
};
#pragma pack(pop)
static_assert(sizeof(UserString) == 32);

// Frees every slot.
void UserStringsReset();
// Stores a name in the free slot with the highest index, cut to 31 characters, and returns its id
// for a text that took argumentByteCount (0, 2, 4 or 6) bytes of arguments. Returns 0 with
// GameCommandErrorText set when the same name is in use (824) or no slot is free (825); an empty
// name gives 0 and leaves the error text to the caller (each names its own, e.g. 1486).
uint16_t UserStringAllocate(const char* name, int argumentByteCount);
// Frees the slot of a user string id; any other id changes nothing.
void UserStringFree(uint16_t textId);
// Byte for byte, letter case included.
bool StringsEqual(const char* a, const char* b);

bool UserStringIdIs(uint16_t textId);
// The argument words a user string id passes over.
int UserStringArgumentWords(uint16_t textId);
// The name of a user string id, at most 31 characters even when a loaded slot lacks its
// terminator; an empty text for any other id.
const char* UserStringText(uint16_t textId);
