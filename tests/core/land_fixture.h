#pragma once
// A small park for the landscaping tests: flat, dry grass everywhere, the tiles from OwnedFirst to
// OwnedLast (both directions) owned by the park, everything else neither owned nor for sale.
#include <cstring>
#include <vector>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/finance.h"
#include "park/pause.h"
#include "support/park_builder.h"

inline constexpr int OwnedFirst = 10;
inline constexpr int OwnedLast = 40;
inline constexpr uint8_t FlatLand = 16;

inline MapElement& Surface(int tileX, int tileY) {
    return *MapTileFirst(tileX, tileY);
}

inline void FlatPark(uint8_t height = FlatLand) {
    park_builder::FlatParkLay({.height = height, .ownedFirst = OwnedFirst, .ownedLast = OwnedLast});
}

inline void SetLand(int tileX, int tileY, uint8_t height, uint8_t slope = 0, uint8_t waterLevel = 0) {
    MapElement& surface = Surface(tileX, tileY);
    surface.baseHeight = height;
    surface.clearanceHeight = height;
    surface.SetSurfaceSlope(slope);
    surface.SetSurfaceWaterLevel(waterLevel);
}

// A record above the tile's surface, given as it is stored: byte 0, byte 1, base, clearance, bytes 4-7.
inline MapElement* AddRecord(int tileX, int tileY, const MapElement& record) {
    // Records below the land still follow the surface in the tile's run.
    const uint8_t land = Surface(tileX, tileY).baseHeight;
    const uint8_t insertAt = record.baseHeight > land ? record.baseHeight : land;
    MapElement* element = MapElementInsert(tileX * TileSize, tileY * TileSize, insertAt, record.flags);
    if (element == nullptr) return nullptr;
    const bool last = element->IsLastForTile();
    *element = record;
    element->SetLastForTile(last);
    return element;
}

inline GameCommandArgs TileArgs(int tileX, int tileY, uint32_t first = 0, uint32_t second = 0) {
    GameCommandArgs args;
    args.x = tileX * TileSize;
    args.y = tileY * TileSize;
    args.values[0] = first;
    args.values[1] = second;
    return args;
}

// An area command's arguments, tiles inclusive, the position at the first tile.
inline GameCommandArgs AreaArgs(int tileX1, int tileY1, int tileX2, int tileY2, uint32_t third = 0,
                                uint32_t fourth = 0) {
    GameCommandArgs args;
    args.x = tileX1 * TileSize;
    args.y = tileY1 * TileSize;
    MapAreaPack(args, tileX1 * TileSize, tileY1 * TileSize, tileX2 * TileSize, tileY2 * TileSize);
    args.values[2] = third;
    args.values[3] = fourth;
    return args;
}

inline int32_t Command(GameCommand command, GameCommandArgs args, uint16_t flags = GameCommandFlagApply) {
    return GameCommandExecute(command, flags, args);
}
