#pragma once
// The start shared by the scenery and wall commands.
#include <cstdint>

#include "core/game_command.h"
#include "core/map.h"

inline constexpr uint16_t TextLevelLandRequired = 1379; // "Level land required"
// The messages of arguments no tool sends: a thing that is not there, an unknown object.
inline constexpr uint16_t TextCannotConstructThisHere = 945; // "Can't construct this here..."

// A tile position of a command, its world x and y moved to the tile's corner.
struct SceneryCommandTile {
    int32_t x;
    int32_t y;
};

// Shows the cost at the tile's centre on the land and refuses a tile off the map, without a message.
// The tile is written to `tile`.
bool SceneryCommandBegin(const GameCommandArgs& args, SceneryCommandTile& tile);

// The first record of the tile at world x, y for which `match` holds, or nullptr.
template <typename Match> MapElement* TileRecordFind(int32_t x, int32_t y, Match match) {
    MapElement* element = MapTileFirstAt(x, y);
    if (element == nullptr) return nullptr;
    for (;; element++) {
        if (match(*element)) return element;
        if (element->IsLastForTile()) return nullptr;
    }
}
