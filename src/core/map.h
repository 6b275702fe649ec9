#pragma once
// The map element store and its tile pointers: every tile owns a contiguous run of records in
// GameState.mapElementStore, its surface first, the last one flagged last-of-tile.
#include <cstdint>

#include "core/game_state_image.h"
#include "core/map_element.h"

inline constexpr int MapSize = 128;
inline constexpr int MapTileCount = MapSize * MapSize;
inline constexpr int TileSize = 32;
// World x and y of a position on the map run 0..MapWorldLimit.
inline constexpr int32_t MapWorldLimit = MapSize * TileSize - 1;
// World x of an entity that is off the map.
inline constexpr int32_t MapOffMapX = 0x8000;
// A tile position packed as tile x | tile y << 8.
inline constexpr uint16_t TilePositionNone = 0xffff;
// Fewer free slots than this at the store's end and construction must make room first.
inline constexpr uint32_t MapElementSpaceReserve = 16;
// Height units per world z unit step: world z = height * 4.
inline constexpr int HeightUnitWorldZ = 4;
inline constexpr uint16_t TextLandscapeDataAreaFull = 915; // "Landscape data area full !"

// The step in world units to the neighbouring tile in direction 0..3.
struct WorldDelta {
    int32_t x;
    int32_t y;
};
inline constexpr WorldDelta DirectionDeltaTable[4] = {
    {-TileSize, 0}, {0, TileSize}, {TileSize, 0}, {0, -TileSize}};

// Index into the store of each tile's first record; run-time, rebuilt after a load.
extern uint32_t TilePointerTable[MapTileCount];
// One past the last used slot of the store; run-time.
extern uint32_t MapElementsEnd;

constexpr bool TileInMap(int32_t tileX, int32_t tileY) {
    return tileX >= 0 && tileX < MapSize && tileY >= 0 && tileY < MapSize;
}
constexpr bool WorldInMap(int32_t x, int32_t y) {
    return x >= 0 && x <= MapWorldLimit && y >= 0 && y <= MapWorldLimit;
}
// Callers check TileInMap first.
constexpr uint32_t TileIndex(int32_t tileX, int32_t tileY) {
    return uint32_t(tileY * MapSize + tileX);
}

// The lookups below are inline: the paint walk makes them for every tile of every strip.
// The first record of a tile, or nullptr for a tile outside the map.
inline MapElement* MapTileFirst(int32_t tileX, int32_t tileY) {
    if (!TileInMap(tileX, tileY)) return nullptr;
    return &GameState.mapElementStore[TilePointerTable[TileIndex(tileX, tileY)]];
}
// The same by world position.
inline MapElement* MapTileFirstAt(int32_t x, int32_t y) {
    if (!WorldInMap(x, y)) return nullptr;
    return MapTileFirst(x / TileSize, y / TileSize);
}
// The tile's surface (the first record of its run), or nullptr outside the map.
MapElement* MapSurfaceAt(int32_t x, int32_t y);
// Index of a record in the store.
inline uint32_t MapElementIndex(const MapElement* element) {
    return uint32_t(element - GameState.mapElementStore);
}

void MapReset();
// A new map of flat grass at the height (height units), every tile owned: ground for building rides
// where nothing is in the way, as the tools and benchmarks want it.
void MapFlatOwnedLay(uint8_t height);
void TilePointersRebuild();
// Makes room for a record; false (with error 915 in GameCommandErrorText) when the store is full.
bool MapElementSpaceEnsure();
// Inserts a record at world x, y, sorted after the records of the same or lower base height, with
// byte 1 from `flags`, base and clearance = baseHeight, bytes 4-7 = 0 and byte 0 = 0 for the caller
// to fill. Returns nullptr (error 915) when the store has no room or the tile is off the map.
// Any record pointer into the store taken before the call is stale after it.
MapElement* MapElementInsert(int32_t x, int32_t y, uint8_t baseHeight, uint8_t flags);
// Removes a record that is not a surface; the tile's later records move down one slot.
void MapElementRemove(MapElement* element);
// Moves one tile's run down over the free slots before it; once per game step.
void MapCompactStep();
// Rewrites the store in tile order without gaps, then rebuilds the tile pointers.
void MapElementsDefragment();
// The record that covers world point (x, y, z) in height and quarter, or nullptr.
MapElement* MapPointOccupied(int32_t x, int32_t y, int32_t z);
// The quarter bit of a point within its tile.
uint8_t MapQuarterOfPoint(int32_t x, int32_t y);

// Checks a store read from a file before it is used: every one of the 16,384 tile runs lies within
// the store, starts with a surface, ends with the last-of-tile flag, and holds only known types.
bool MapElementStoreValid(const MapElement (&store)[MapElementCount]);

// Terrain of a fresh map (in map_terrain.cpp).
void RandomTerrain();
void TerrainStamp(uint8_t kind);
void MapWaterInit();

// The first record on a tile that `match` accepts; nullptr off the map or when none does.
template <typename Match> MapElement* TileFind(int32_t tileX, int32_t tileY, Match match) {
    MapElement* element = MapTileFirst(tileX, tileY);
    if (element == nullptr) return nullptr;
    const MapElement* const end = GameState.mapElementStore + MapElementCount;
    for (; element < end; element++) {
        if (match(*element)) return element;
        if (element->IsLastForTile()) break;
    }
    return nullptr;
}
