#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "core/game_state_image.h"
#include "core/map.h"

namespace {

// A map store as a file holds it, checked outside the live game state.
MapElement FileStore[MapElementCount];

// The store of a fresh map with some scenery and a path on it, rewritten in tile order.
void GoodStoreInto(MapElement (&store)[MapElementCount]) {
    GameState.randomState = {7, 11};
    MapReset();
    for (int i = 0; i < 200; i++) {
        MapElement* element = MapElementInsert((i % 20 + 1) * TileSize, (i / 20 + 1) * TileSize, 60, 0x0f);
        element->SetType(i % 2 ? MapElementTypeSmallScenery : MapElementTypePath);
        element->clearanceHeight = 64;
    }
    MapElementsDefragment();
    std::memcpy(store, GameState.mapElementStore, sizeof(store));
}

// Slot of the first record of tile (x, y) in a store in tile order.
uint32_t SlotOfTile(const MapElement (&store)[MapElementCount], int tileX, int tileY) {
    uint32_t slot = 0;
    for (uint32_t tile = 0; tile < TileIndex(tileX, tileY); tile++) {
        while (!store[slot].IsLastForTile())
            slot++;
        slot++;
    }
    return slot;
}

TEST(MapStoreValidation, GoodStoresPass) {
    GoodStoreInto(FileStore);
    EXPECT_TRUE(MapElementStoreValid(FileStore));
    // Stale data after the last run does not matter.
    FileStore[MapElementCount - 1] = MapElement{0x3f, 0, 0, 0, {}};
    EXPECT_TRUE(MapElementStoreValid(FileStore));
}

TEST(MapStoreValidation, BrokenStoresFail) {
    struct Case {
        const char* name;
        std::function<void(MapElement (&)[MapElementCount])> damage;
    };
    const Case cases[] = {
        {"first tile's surface is a path", [](auto& s) { s[0].SetType(MapElementTypePath); }},
        {"a tile's run starts with scenery",
         [](auto& s) { s[SlotOfTile(s, 40, 40)].SetType(MapElementTypeSmallScenery); }},
        {"a run starts with a marked record", [](auto& s) { s[SlotOfTile(s, 40, 40)].SetMarked(true); }},
        {"a record of unknown type", [](auto& s) { s[SlotOfTile(s, 3, 1) + 1].SetType(9); }},
        {"a free slot inside a run", [](auto& s) { s[SlotOfTile(s, 3, 1) + 1].SetFree(); }},
        {"last run never ends",
         [](auto& s) {
             uint32_t last = SlotOfTile(s, 127, 127);
             for (uint32_t i = last; i < uint32_t(MapElementCount); i++)
                 s[i].SetLastForTile(false);
         }},
        {"runs end too early: tiles missing at the end",
         [](auto& s) {
             uint32_t last = SlotOfTile(s, 127, 127);
             std::memset(&s[last], MapElementFreeSlot, (MapElementCount - last) * sizeof(MapElement));
         }},
        {"a surface missing its last flag merges two tiles",
         [](auto& s) {
             s[SlotOfTile(s, 60, 60)].SetLastForTile(false);
             uint32_t last = SlotOfTile(s, 127, 127) + 1;
             std::memset(&s[last], MapElementFreeSlot, (MapElementCount - last) * sizeof(MapElement));
         }},
        {"every slot a marked record",
         [](auto& s) {
             for (MapElement& e : s)
                 e = MapElement{0x3c, MapElementLastForTile, 0, 0, {}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoodStoreInto(FileStore);
        c.damage(FileStore);
        EXPECT_FALSE(MapElementStoreValid(FileStore));
    }
}

// Bytes from outside never crash the check, whatever they hold.
TEST(MapStoreValidation, RandomBytesNeverCrash) {
    std::mt19937 random(99);
    for (int round = 0; round < 20; round++) {
        uint8_t* bytes = reinterpret_cast<uint8_t*>(FileStore);
        for (size_t i = 0; i < sizeof(FileStore); i++)
            bytes[i] = uint8_t(random());
        EXPECT_FALSE(MapElementStoreValid(FileStore));
        // Mostly plausible: surfaces with last flags, a few corrupted bytes.
        for (MapElement& e : FileStore)
            e = MapElement{0, MapElementLastForTile, 4, 4, {}};
        for (int i = 0; i < 50; i++)
            bytes[random() % sizeof(FileStore)] = uint8_t(random());
        MapElementStoreValid(FileStore);
    }
}

} // namespace
