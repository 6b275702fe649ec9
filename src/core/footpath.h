#pragma once
// Footpaths and queue lines: path records, their connections to the neighbouring tiles, and the labels
// that tie a queue line to the ride station it leads to.
#include <cstdint>

#include "core/game_command.h"
#include "core/map.h"
#include "core/map_element.h"

// Path types (byte 4 bits 4-7); type 0 is the queue line. Names are texts FootpathTypeNameFirst + type.
inline constexpr uint8_t FootpathTypeQueue = 0;
inline constexpr uint8_t FootpathTypeCount = 6;
inline constexpr uint16_t FootpathTypeNameFirst = 1233; // "Queuing Line", "Tarmac Footpath", ...
// The window offers every type but the main road.
inline constexpr bool FootpathTypeOffered[FootpathTypeCount] = {true, true, true, true, false, true};

// Path additions (byte 5 bits 0-3).
inline constexpr uint8_t FootpathAdditionNone = 0;
inline constexpr uint8_t FootpathAdditionFountain = 5;
inline constexpr uint8_t FootpathAdditionCount = 8;
enum FootpathAdditionFlag : uint8_t {
    FootpathAdditionNotOnSlope = 0x01,
    FootpathAdditionNotOnQueue = 0x02,
    FootpathAdditionHasState = 0x04, // a litter bin: byte 7 holds its fill per side, 0xff when new
    FootpathAdditionBench = 0x08,
    FootpathAdditionBreakable = 0x10,
};
// None, two lamps, litter bin, bench, jumping fountains, two more lamps.
inline constexpr int32_t FootpathAdditionPrice[FootpathAdditionCount] = {0, 40, 50, 30, 50, 200, 60, 60};
// Kinds 8 to 13 are the broken forms of the six breakable additions: they work no more (no bench,
// no bin) and are only ever made by vandals.
inline constexpr uint8_t FootpathAdditionKindCount = 14;
inline constexpr uint8_t FootpathAdditionFlags[FootpathAdditionKindCount] = {
    0, 0x10, 0x10, 0x16, 0x1b, 0x03, 0x10, 0x10, 0, 0, 0x02, 0x03, 0, 0};
// The broken form of each addition kind; an addition that cannot break stays as it is.
inline constexpr uint8_t FootpathAdditionBroken[FootpathAdditionKindCount] = {0,  8, 9, 10, 11, 5,  12,
                                                                              13, 8, 9, 10, 11, 12, 13};
constexpr bool FootpathAdditionIsBroken(uint8_t addition) {
    return addition >= FootpathAdditionCount && addition < FootpathAdditionKindCount;
}
constexpr bool FootpathAdditionIsLitterBin(uint8_t addition) {
    return addition < FootpathAdditionKindCount &&
           (FootpathAdditionFlags[addition] & FootpathAdditionHasState);
}
// A litter bin's fill levels per side.
inline constexpr uint8_t LitterBinFull = 0;
inline constexpr uint8_t LitterBinEmpty = 3;
// Where a person stands to use the bin on side 0..3, from the tile corner.
struct LitterBinStandPoint {
    int16_t x;
    int16_t y;
};
inline constexpr LitterBinStandPoint LitterBinStandPoints[4] = {{11, 16}, {16, 21}, {21, 16}, {16, 11}};

// Slope argument and byte 4 bits 0-2: a direction the path rises towards, and whether it slopes.
inline constexpr uint8_t FootpathSlopeDirectionMask = 0x03;
inline constexpr uint8_t FootpathSloped = 0x04;
// Only in the command's argument: the land under the path cannot take any path slope.
inline constexpr uint8_t FootpathSlopeUnsuitable = 0x08;
// Clearance quarters of a sloped path by slope direction; the high nibble lets the two raised
// quarters start below the land.
inline constexpr uint8_t FootpathSlopeQuarterTable[4] = {0xcf, 0x9f, 0x3f, 0x6f};

inline constexpr uint8_t FootpathClearance = 8;
inline constexpr uint8_t FootpathSlopeRise = 4;
inline constexpr uint8_t FootpathQueueRideNone = 0xff;
inline constexpr uint8_t FootpathLowestHeight = 4;
inline constexpr uint8_t FootpathHighestHeight = 240;

inline constexpr int32_t FootpathNewPrice = 120;
inline constexpr int32_t FootpathRetypePrice = 60;
inline constexpr int32_t FootpathSupportPrice = 50; // per 4 height units above the land
inline constexpr int32_t FootpathRemoveRefund = -100;

// Which sides of an entrance record open to a path: by kind 0..2 and part number (byte 5 low
// nibble), bit i = the side (i + the record's direction) & 3. A ride entrance or exit faces its
// station, so it opens to the path behind it; the park entrance's middle part opens both ways.
inline constexpr uint8_t EntranceConnectionTable[EntranceKindCount][16] = {{0x04}, {0x04}, {0x05}};
// Whether an entrance record opens to a path on its side in `direction` (0..3).
bool EntranceOpensTowards(const MapElement& entrance, uint8_t direction);

// The side of a ride entrance where its queue line starts: the back, away from the station.
constexpr uint8_t EntranceQueueSide(uint8_t entranceDirection) {
    return uint8_t((entranceDirection + 2) & 3);
}

inline constexpr uint16_t TextCantBuildOnSlopedFootpath = 1239;  // "Can't build this on sloped footpath"
inline constexpr uint16_t TextCantBuildFootpathHere = 1240;      // "Can't build footpath here..."
inline constexpr uint16_t TextCantRemoveFootpathFromHere = 1241; // "Can't remove footpath from here..."
inline constexpr uint16_t TextLandSlopeUnsuitable = 1242;        // "Land slope unsuitable"
inline constexpr uint16_t TextTooHighForSupports = 1410;         // "Too high for supports!"
inline constexpr uint16_t TextCannotPlaceOnQueueLine = 1673;     // "Cannot place these on queue line"

// The FootpathPlace command. x, y: world position of the tile; z: base height; values[0] path type,
// values[1] slope, values[2] addition. Builds a path, retypes one, or sets its addition.
int32_t FootpathPlace(uint16_t flags, GameCommandArgs& args);
// The FootpathRemove command. x, y: world position of the tile; z: base height. Refunds 100 (none with the
// free flag).
int32_t FootpathRemove(uint16_t flags, GameCommandArgs& args);
GameCommandArgs FootpathPlaceArgs(int32_t tileX, int32_t tileY, uint8_t height, uint8_t type, uint8_t slope,
                                  uint8_t addition);
GameCommandArgs FootpathRemoveArgs(int32_t tileX, int32_t tileY, uint8_t height);
// The footpath window's and tools' senders (titles 1240 "Can't build footpath here..." and 1241).
int32_t FootpathPlaceSend(int32_t tileX, int32_t tileY, uint8_t height, uint8_t type, uint8_t slope,
                          uint8_t addition, uint16_t flags = GameCommandFlagApply,
                          uint16_t errorTitle = TextCantBuildFootpathHere);
int32_t FootpathRemoveSend(int32_t tileX, int32_t tileY, uint8_t height,
                           uint16_t flags = GameCommandFlagApply);

// The view's remove clicks: the path at world x, y goes, or only its addition.
void FootpathRemoveClicked(int32_t x, int32_t y, const MapElement& path);
void FootpathAdditionRemoveClicked(int32_t x, int32_t y, const MapElement& path);

// A path, entrance or track record on the tile at world x, y lets go of its neighbours: their edges
// and corners towards it are cleared, and a path's own connections are forgotten.
void FootpathNeighboursUpdate(int32_t x, int32_t y, MapElement& record);
// Joins a path, entrance or track record on the tile at world x, y to its neighbours, the most
// wanted first (entrances, then queue lines with a free end, then paths, then track), and fills the
// corners between flat paths.
void QueueConnectionsUpdate(int32_t x, int32_t y, MapElement& record);
// The rides whose queue lines a change touched; reset before the change, processed after it.
void QueueRideListReset();
void QueueRideListProcess();
// Labels the chain of queue paths that starts on the tile at world x, y, entered heading `direction`
// at `height`, with the ride and station; ride FootpathQueueRideNone clears the labels. The last
// queue path of a labelled chain gets the end marker.
void QueueChainFollow(int32_t x, int32_t y, uint8_t height, uint8_t direction, uint8_t ride, uint8_t station);
// Height in world z units of a path with these slope bits above its base, at world point x, y.
// Inline: every walker's every step on a path asks it, and most paths are level.
inline int32_t FootpathSlopeHeightAt(uint8_t slope, int32_t x, int32_t y) {
    if (!(slope & FootpathSloped)) return 0;
    const int32_t across = x & (TileSize - 1);
    const int32_t along = y & (TileSize - 1);
    // Rising 16 world units across the tile towards the slope direction.
    switch (slope & FootpathSlopeDirectionMask) {
    case 0:
        return (TileSize - across) / 2;
    case 1:
        return (along + 1) / 2;
    case 2:
        return (across + 1) / 2;
    default:
        return (TileSize - along) / 2;
    }
}
// A path met while heading in `direction` at `height`: level there, rising onwards from there, or
// falling onwards so that its raised end is there. Inline, with the next one: the guests' path
// search asks them for every tile it looks at.
inline bool PathMeets(const MapElement& element, uint8_t height, uint8_t direction) {
    if (element.Type() != MapElementTypePath) return false;
    const uint8_t slope = element.PathSlope();
    const bool sloped = (slope & FootpathSloped) != 0;
    const uint8_t rises = slope & FootpathSlopeDirectionMask;
    if (element.baseHeight == height) return !sloped || rises == direction;
    if (element.baseHeight + FootpathSlopeRise == height) return sloped && rises == ((direction + 2) & 3);
    return false;
}
// Height at which a record meets its neighbour in `direction`.
inline uint8_t EdgeHeight(const MapElement& record, uint8_t direction) {
    if (record.Type() != MapElementTypePath) return record.baseHeight;
    const uint8_t slope = record.PathSlope();
    const bool risesThere = (slope & FootpathSloped) && (slope & FootpathSlopeDirectionMask) == direction;
    return risesThere ? uint8_t(record.baseHeight + FootpathSlopeRise) : record.baseHeight;
}
