/*
 * Holds the live game state and pins its layout: the assertions stop the build when a field moves
 * from its place in the saved game, and the hash runs over the same bytes.
 */
#include "core/game_state_image.h"

GameStateImage GameState;

// The field's name is made part of the message, so a failed build says which field moved. The
// first one reported is usually the one just after the record that changed size.
#define GAME_STATE_AT(field, offset)                                                                          \
    static_assert(offsetof(GameStateImage, field) == (offset), #field " is not at its saved-game offset")

GAME_STATE_AT(dateMonth, 0x000000);
GAME_STATE_AT(dateMonthProgress, 0x000002);
GAME_STATE_AT(worldTicks, 0x000004);
GAME_STATE_AT(randomState, 0x000008);
GAME_STATE_AT(mapElementStore, 0x000010);
GAME_STATE_AT(mapCompactCursor, 0x060010);
GAME_STATE_AT(entityArray, 0x060014);
GAME_STATE_AT(entityListHeads, 0x198814);
GAME_STATE_AT(entityListCounts, 0x198820);
GAME_STATE_AT(parkRecord, 0x19882C);
GAME_STATE_AT(unusedBlock0, 0x199C24);
GAME_STATE_AT(userStringTable, 0x19B89C);
GAME_STATE_AT(stepCounter, 0x1A389C);
GAME_STATE_AT(rideArray, 0x1A38A0);
GAME_STATE_AT(frameCounter, 0x1C9640);
GAME_STATE_AT(savedViewCentre, 0x1C9642);
GAME_STATE_AT(mapAnimationList, 0x1C9648);
GAME_STATE_AT(mapAnimationCount, 0x1CADB8);
// Also covers the spare bytes before it: the count at 0x1CADB8 takes 2 bytes and the spare 2 more.
GAME_STATE_AT(rideRatingCalcState, 0x1CADBC);
GAME_STATE_AT(rideMeasurementSlots, 0x1CAE44);
GAME_STATE_AT(nextGuestNumber, 0x1F06A4);
GAME_STATE_AT(mapTileStepCursor, 0x1F06A8);
GAME_STATE_AT(patrolMaps, 0x1F06AA);
GAME_STATE_AT(staffSlotFlags, 0x1F42AA);
GAME_STATE_AT(localPlayer, 0x1F4324);
GAME_STATE_AT(weatherState, 0x1F432A);
GAME_STATE_AT(newsItemQueue, 0x1F4338);
GAME_STATE_AT(newsArchive, 0x1F4EBC);
GAME_STATE_AT(scenarioName, 0x1F8314);
GAME_STATE_AT(scenarioNumber, 0x1F8352);
GAME_STATE_AT(unusedBlock1, 0x1F8354);
// Guards the tail, which no later offset checks: 0x1F8354 + 440 = 2065676.
static_assert(sizeof(GameStateImage) == GameStateImageSize, "the saved-game image has the wrong size");
static_assert(sizeof(SavedViewCentreRecord) == 6);
static_assert(sizeof(RandomStateRecord) == 8);

// Spare and unused bytes are hashed too, so images differing only there normally give different
// hashes.
uint64_t GameStateHash(const GameStateImage& image) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < sizeof(image); i++) {
        hash ^= bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}
