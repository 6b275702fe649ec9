/*
 * Keeps player-given names in the slot table of GameState. Allocation packs the slot index and an
 * argument word count into a text id, and the lookups take those fields out of the id again. An
 * all-zero slot is a free one, so resetting and freeing only clear bytes.
 */
#include "gfx/user_strings.h"

#include <cstring>

#include "core/game_command.h"
#include "core/game_state_image.h"

namespace {

constexpr int SlotMask = UserStringCount - 1;

// The slot's name as a terminated string; a slot from a file may fill all 32 bytes.
const char* SlotText(int slot) {
    // Shared by all slots that lack a terminator, so such a result lasts only until the next one
    // is fetched.
    static char bounded[UserStringSize];
    const UserString& entry = GameState.userStringTable[slot];
    if (std::memchr(entry.text, 0, UserStringSize) != nullptr) return entry.text;
    std::memcpy(bounded, entry.text, UserStringLengthLimit);
    bounded[UserStringLengthLimit] = 0;
    return bounded;
}

} // namespace

void UserStringsReset() {
    std::memset(GameState.userStringTable, 0, sizeof GameState.userStringTable);
}

uint16_t UserStringAllocate(const char* name, int argumentByteCount) {
    // An empty name would leave its slot looking free, and the next name would take it over.
    if (name[0] == 0) return 0;
    char cut[UserStringSize] = {};
    std::strncpy(cut, name, UserStringLengthLimit);

    int freeSlot = -1;
    // The scan runs through every slot even after a free one turns up, since a duplicate may sit
    // further on. Names that differ only after 31 characters count as equal, because the cut form
    // is compared.
    for (int slot = 0; slot < UserStringCount; ++slot) {
        const UserString& entry = GameState.userStringTable[slot];
        if (entry.text[0] == 0) {
            freeSlot = slot;
        } else if (StringsEqual(SlotText(slot), cut)) {
            GameCommandErrorText = TextChosenNameInUse;
            return 0;
        }
    }
    if (freeSlot < 0) {
        GameCommandErrorText = TextTooManyNames;
        return 0;
    }
    std::memcpy(GameState.userStringTable[freeSlot].text, cut, UserStringSize);
    // The mask keeps the id below UserStringIdEnd: 4 bytes give 2 words, so slot 5 becomes 0x8805.
    int argumentWords = (argumentByteCount / 2) & 3;
    return uint16_t(UserStringIdFirst + argumentWords * 1024 + freeSlot);
}

void UserStringFree(uint16_t textId) {
    if (!UserStringIdIs(textId)) return;
    std::memset(GameState.userStringTable[textId & SlotMask].text, 0, UserStringSize);
}

bool StringsEqual(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool UserStringIdIs(uint16_t textId) {
    return textId >= UserStringIdFirst && textId < UserStringIdEnd;
}

int UserStringArgumentWords(uint16_t textId) {
    return (textId >> 10) & 3;
}

const char* UserStringText(uint16_t textId) {
    if (!UserStringIdIs(textId)) return "";
    return SlotText(textId & SlotMask);
}
