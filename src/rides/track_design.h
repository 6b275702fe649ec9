#pragma once
// Track designs: a ride's layout and settings kept in a file, to be built again in any park.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game_command.h"
#include "park/saved_game.h"
#include "rides/ride.h"

inline constexpr uint32_t TrackDesignSize = 0x1f7a;
inline constexpr uint32_t TrackDesignLayoutOffset = 0x38;
inline constexpr uint32_t TrackDesignLayoutSize = TrackDesignSize - TrackDesignLayoutOffset;
// A tracked layout holds two bytes a piece and the end marker: 4,000 pieces.
inline constexpr int TrackDesignPiecesMost = int(TrackDesignLayoutSize / 2) - 1;
inline constexpr uint8_t TrackDesignPieceEnd = 0xff;
inline constexpr uint8_t TrackDesignPieceChainLift = 0x80;
inline constexpr uint8_t TrackDesignPieceDataMask = 0x0f;
// A maze's tile entries end 12 bytes before the record's end: room for the entrance, the exit and
// the four zero bytes after them.
inline constexpr uint32_t TrackDesignMazeTilesEnd = 0x1f6e;
inline constexpr uint8_t TrackDesignMazeEntrance = 0x08;
inline constexpr uint8_t TrackDesignMazeExit = 0x80;
// Feature bits a design needs: the availability groups of the pieces it uses.
inline constexpr uint32_t TrackDesignFeatureVerticalLoop = 1u << 7;
inline constexpr uint32_t TrackDesignFeatureInLineTwist = 1u << 17;
inline constexpr uint32_t TrackDesignFeatureHalfLoop = 1u << 18;
inline constexpr uint32_t TrackDesignFeatureCorkscrew = 1u << 19;
inline constexpr uint32_t TrackDesignFeatureWaterSplash = 1u << 27;

#pragma pack(push, 1)
struct TrackDesignPieceEntry {
    uint8_t piece; // TrackDesignPieceEnd ends the layout
    uint8_t flags; // bit 7 chain lift; bits 0-3 station number, or brake or booster speed / 2
};
struct TrackDesignMazeEntry {
    int8_t x; // tiles from the first maze tile
    int8_t y;
    uint8_t byte2; // a tile: its hedge bits 0-7; an entrance or exit: its direction
    uint8_t byte3; // a tile: its hedge bits 8-15; else TrackDesignMazeEntrance or TrackDesignMazeExit
};

struct TrackDesign {
    uint8_t rideType;
    uint8_t trainType;
    uint32_t featureFlags;
    uint8_t mode;
    uint8_t colourScheme; // bits 0-1
    RideVehicleColour vehicleColours[RideTrainCount];
    uint8_t trackMainColour;
    uint8_t trackAdditionalColour;
    uint8_t supportColour;
    uint8_t departFlags;
    uint8_t trainCount;
    uint8_t carsPerTrain;
    uint8_t minimumWaitingTime;
    uint8_t maximumWaitingTime;
    uint8_t operationOption;
    uint8_t highestSpeed; // whole part
    uint8_t averageSpeed;
    uint16_t rideLength;
    int8_t highestVerticalG; // G x 100 / 32
    int8_t lowestVerticalG;
    int8_t highestLateralG;
    uint8_t inversions; // the ride's inversions byte, with its share under cover in bits 5-7
    uint8_t drops;      // the ride's drops byte, with its chain lifts in bits 6-7
    uint8_t highestDropHeight;
    uint8_t excitement; // rating / 10
    uint8_t intensity;
    uint8_t nausea;
    uint16_t runningCost;
    uint8_t layout[TrackDesignLayoutSize];
};
#pragma pack(pop)
static_assert(sizeof(TrackDesign) == TrackDesignSize);
static_assert(offsetof(TrackDesign, vehicleColours) == 0x08);
static_assert(offsetof(TrackDesign, trackMainColour) == 0x20);
static_assert(offsetof(TrackDesign, rideLength) == 0x2b);
static_assert(offsetof(TrackDesign, highestVerticalG) == 0x2d);
static_assert(offsetof(TrackDesign, runningCost) == 0x36);
static_assert(offsetof(TrackDesign, layout) == TrackDesignLayoutOffset);

// The design being saved, chosen or placed.
extern TrackDesign TrackDesignBuffer;

inline const TrackDesignPieceEntry* TrackDesignPieces(const TrackDesign& design) {
    return reinterpret_cast<const TrackDesignPieceEntry*>(design.layout);
}
inline const TrackDesignMazeEntry* TrackDesignMazeEntries(const TrackDesign& design) {
    return reinterpret_cast<const TrackDesignMazeEntry*>(design.layout);
}
// The feature bits a piece needs, 0 for most.
uint32_t TrackDesignPieceFeature(uint8_t piece);
// How many maze tiles a checked maze design holds (its entrance and exit follow them).
int TrackDesignMazeTileCount(const TrackDesign& design);
// Whether a design read from a file may be listed, placed or installed: a type that allows designs,
// its train type, mode, colours and counts, and a layout that ends inside the record. Feature bits
// are recomputed from the pieces.
bool TrackDesignCheck(TrackDesign& design);

// Fills the design buffer from a built, rated ride; true when the ride cannot be saved as a design.
bool TrackDesignBuildFromRide(uint8_t ride);
// Write or read the design buffer as the file named in FileNameBuffer. A read that fails leaves the
// buffer as it was.
FileResult TrackDesignFileWrite();
FileResult TrackDesignFileRead();

// The file a ride's design is saved as: its name with every character that could lead out of the
// tracks folder replaced, and the extension. Empty when the name leaves no room for it.
std::string TrackDesignFileNameForRide(uint8_t ride);

// The designs offered for a ride type: file names in the tracks folder, at most 500 of 39
// characters or fewer, ended by an empty name.
inline constexpr int TrackDesignListMost = 500;
inline constexpr int TrackDesignNameSize = 40;
extern char TrackDesignList[TrackDesignListMost + 1][TrackDesignNameSize];
// Fills the list; returns how many designs it holds. The design buffer is left as it was.
int TrackDesignListBuild(uint8_t rideType);

// Command 46. x, y: the origin tile (world); z: its height (world); the design in the buffer, its
// direction in the construction position's direction. The new ride comes back in `output`.
int32_t TrackDesignPlace(uint16_t flags, GameCommandArgs& args);
int32_t TrackDesignPlaceSend(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t& ride,
                             uint16_t flags = GameCommandFlagApply);

enum TrackDesignPlaceMode : uint8_t {
    TrackDesignPlaceSelect = 0, // the footprint becomes the map selection
    TrackDesignPlaceTest = 1,
    TrackDesignPlaceBuild = 2,
    TrackDesignPlaceRaise = 3, // how far the design must be raised to clear the ground
};
struct TrackDesignOrigin {
    int32_t x; // world
    int32_t y;
    int32_t z;
    uint8_t direction;
};
// Runs over the buffer's layout. Modes 1 and 2 give the cost sum or GameCommandFailure, mode 3 the
// raise; `flags` are the command flags passed on to the nested commands.
int32_t TrackDesignPlacePieces(uint8_t mode, uint8_t ride, TrackDesignOrigin origin, uint16_t flags = 0);
// The height (world) the buffer's design is placed at with its origin on the tile at world x, y.
int32_t TrackDesignPlaceHeight(int32_t x, int32_t y, uint8_t direction);
// The land or water surface on the tile at world x, y, as the design must clear it.
int32_t TrackDesignSurfaceHeight(int32_t x, int32_t y);

// The design choice window (its rows the list), and the window with the chosen design's picture.
void TrackDesignWindowOpen(uint8_t rideType);
void TrackDesignPlaceWindowOpen();

// A design's picture: a file beside it with the extension "TP4", palette indices of 256 x 200
// pixels by rows, 0 where nothing is drawn. A file of any other size is no picture.
inline constexpr int TrackDesignPreviewWidth = 256;
inline constexpr int TrackDesignPreviewHeight = 200;
inline constexpr uint32_t TrackDesignPreviewSize = TrackDesignPreviewWidth * TrackDesignPreviewHeight;
struct TrackDesignPreviewRecord {
    bool present;
    uint8_t pixels[TrackDesignPreviewSize];
};
extern TrackDesignPreviewRecord TrackDesignPreview;
// The picture's path: the design's with the extension from the first "." of its file name.
std::string TrackDesignPreviewPath(const std::string& designPath);
// Reads the picture of the design file at the path; false, and no picture, when there is none whole.
bool TrackDesignPreviewRead(const std::string& designPath);

// The design window's statistics of a design, as text ids with their arguments; a cost of
// RideConstructionCostNone is not shown.
inline constexpr int TrackDesignStatisticsMost = 13;
struct TrackDesignStatistic {
    uint16_t text;
    uint8_t arguments[8];
};
int TrackDesignStatisticsOf(const TrackDesign& design, int32_t cost,
                            TrackDesignStatistic (&lines)[TrackDesignStatisticsMost]);
