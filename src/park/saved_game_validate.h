#pragma once
// Checks of a game state image read from a file, before it takes the place of the live game.
#include <cstdint>

#include "core/map.h"
#include "park/awards.h"

struct Entity;
struct GameStateImage;
struct MapElement;
struct NewsItem;
struct ParkRecord;
struct RideRecord;

inline constexpr int ObjectiveTypeCount = 5;
inline constexpr int GuestTrendCount = 3;
inline constexpr int ViewZoomLevelCount = 3;
inline constexpr int ViewRotationCount = 4;

// A record's name: 0, a game text or a user string id.
bool NameTextIdValid(uint16_t textId);
bool RideRecordValid(const RideRecord& ride);
bool ParkRecordValid(const ParkRecord& park);
bool NewsItemValid(const NewsItem& item);
// A record of the image's map store: each field that picks an entry of a table (track piece and its
// block, path type and addition, scenery object and tile, wall types, entrance kind and part,
// surface and edge styles) picks one that exists, and a ride it names is in use in the image.
bool MapElementValid(const MapElement& element, const GameStateImage& image);
// A vehicle entity: its car type, status, station, path kind and track piece are in their tables.
bool VehicleEntityValid(const Entity& car);
// A person entity: every field that selects a handler or indexes a table is within its table, and
// its queue link and the ride it acts on exist.
bool PersonEntityValid(const Entity& person, const GameStateImage& image);
// Where each tile's run starts in an image's map store, and one past the last run: the tile
// pointers of that store, as TilePointersRebuild would find them.
struct MapTilePointers {
    uint32_t table[MapTileCount];
    uint32_t end;
};
// Every table of the image that a loaded byte selects from, every link and count, every string
// terminated within its field: true when the game may run on it. The walk over the map store notes
// the store's tile pointers in `tilePointers` on the way, so a load need not walk it again.
bool SavedGameImageValid(const GameStateImage& image, MapTilePointers* tilePointers = nullptr);
