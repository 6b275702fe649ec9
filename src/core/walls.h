#pragma once
// Walls: the fences and walls of one tile's four edges, held in one record per tile.
#include <array>
#include <cstdint>

#include "core/game_command.h"
#include "core/map_element.h"

inline constexpr int WallTypeCount = 37;
inline constexpr uint8_t WallTypeColourable = 0x01;
// The colour argument of WallPlace that asks for no colour.
inline constexpr uint32_t WallNoColour = 0xff;
inline constexpr uint8_t WallColourLimit = 32;
// What an edge without a wall reads as.
inline constexpr uint8_t WallNoType = 0xff;
// Six images per type: level, and each corner raised, in two orientations.
inline constexpr uint16_t WallImageFirst = 0x1500;

// Cost of one edge of each wall type.
inline constexpr int16_t WallTypeCost[WallTypeCount] = {
    40, 40, 50, 50, 50, 50, 50, 50, 50, 50, 60, 0, 40, 40, 0,  0, 40, 40, 0,
    0,  50, 50, 0,  0,  50, 50, 0,  0,  50, 50, 0, 0,  60, 60, 0, 0,  60,
};
inline constexpr uint8_t WallTypeFlags[WallTypeCount] = {
    0, 0,
    0, 0,
    0, WallTypeColourable,
    0, 0,
    0, 0,
    0, 0,
    0, WallTypeColourable,
    0, 0,
    0, 0,
    0, 0,
    0, 0,
    0, 0,
    0, WallTypeColourable,
    0, 0,
    0, WallTypeColourable,
    0, 0,
    0, 0,
    0, 0,
    0,
};
inline constexpr auto WallImageTable = [] {
    std::array<uint16_t, WallTypeCount> images{};
    for (int type = 0; type < WallTypeCount; type++)
        images[type] = uint16_t(WallImageFirst + type * 6);
    return images;
}();

// The wall record of the tile at world x, y, or nullptr.
MapElement* WallRecordAt(int32_t x, int32_t y);
// Removes the tile's wall record (all four edges) when world height z lies within it; every
// command that builds on a tile calls this first. x, y: any world point of the tile.
void WallsRemoveInHeightRange(int32_t x, int32_t y, int32_t z);

// The WallPlace and WallRemove commands.
// x, y: the tile; values: edge 0..3, wall type, colour (0..31, or WallNoColour).
int32_t WallPlace(uint16_t flags, GameCommandArgs& args);
// x, y: the tile; values[0]: edge 0..3.
int32_t WallRemove(uint16_t flags, GameCommandArgs& args);
int32_t WallPlaceSend(int32_t x, int32_t y, uint8_t edge, uint8_t type, uint8_t colour, uint16_t errorTitle,
                      uint16_t flags = GameCommandFlagApply);
int32_t WallRemoveSend(int32_t x, int32_t y, uint8_t edge, uint16_t flags = GameCommandFlagApply);
// The view's remove click on the wall drawn in slot 0..3 of the tile at world x, y.
void WallRemoveClicked(int32_t x, int32_t y, uint8_t slot);
