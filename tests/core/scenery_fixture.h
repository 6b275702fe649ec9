#pragma once
// A small flat park for the scenery and wall commands: every tile flat at height 8, the tiles from
// 2 to 20 on both axes owned, no pause, plenty of cash.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "gfx/text_format.h"
#include "paint/paint_run.h"
#include "park/finance.h"
#include "park/pause.h"
#include "support/park_builder.h"

namespace scenery_fixture {

inline constexpr uint8_t LandBase = 8;
inline constexpr int OwnedFirst = 2;
inline constexpr int OwnedLast = 20;
inline constexpr int32_t FixtureCash = 100000;

inline void FlatOwnedPark() {
    park_builder::FlatParkLay({.height = LandBase, .ownedFirst = OwnedFirst, .ownedLast = OwnedLast});
    park_builder::CashSet(FixtureCash);
}

using park_builder::World;

inline MapElement& Surface(int tileX, int tileY) {
    return *MapTileFirst(tileX, tileY);
}

// The records of a tile after its surface.
inline std::vector<MapElement> TileRecords(int tileX, int tileY) {
    std::vector<MapElement> records;
    const MapElement* element = MapTileFirst(tileX, tileY);
    while (!element->IsLastForTile()) {
        element++;
        records.push_back(*element);
    }
    return records;
}

// Inserts a record of the given type on a tile, for a fixture.
inline MapElement& RecordAdd(int tileX, int tileY, uint8_t type, uint8_t base, uint8_t clearance,
                             uint8_t quarters) {
    MapElement* element = MapElementInsert(World(tileX), World(tileY), base, quarters);
    element->SetType(type);
    element->clearanceHeight = clearance;
    return *element;
}

inline uint16_t FormatArgument16() {
    return uint16_t(FormatArgs[0] | FormatArgs[1] << 8);
}

inline int32_t Cash() {
    return GameState.parkRecord.cash;
}

} // namespace scenery_fixture
