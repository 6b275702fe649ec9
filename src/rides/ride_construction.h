#pragma once
// Building a tracked ride piece by piece: the construction state the construction window, the
// entrance tool and the maze window share, the walk along the track, the choice of the piece the
// selections describe, building and removing it, the blinking arrow, ghost and highlight, and the
// first piece placed with the tool.
#include <cstdint>

#include "core/map_element.h"
#include "rides/track_pieces.h"

struct DrawTarget;

inline constexpr int32_t RideConstructionCostNone = int32_t(0x80000000);
inline constexpr int RideConstructionSpecialCapacity = TrackSpecialPiecesMost;

enum RideConstructionMode : uint8_t {
    ConstructionModeNone = 0,
    ConstructionModeForwards = 1,  // arrow after the last piece
    ConstructionModeBackwards = 2, // arrow before the first piece
    ConstructionModeSelected = 3,
    ConstructionModeFirstPiece = 4,
    ConstructionModeEntranceExit = 5,
    ConstructionModeMazeBuild = 6,
    ConstructionModeMazeMove = 7,
    ConstructionModeMazeFill = 8,
};

// Curve selections; 0x10 + p (TrackCurvePieceFirst) selects special piece p, 0xff nothing.
enum RideConstructionCurve : uint8_t {
    CurveStraight = 0,
    CurveLeft = 1,
    CurveRight = 2,
    CurveSmallLeft = 3,
    CurveSmallRight = 4,
    CurveVerySmallLeft = 5,
    CurveVerySmallRight = 6,
    CurveLargeLeft = 7,
    CurveLargeRight = 8,
};

enum RideConstructionMarkerFlag : uint8_t {
    ConstructionMarkerPhase = 0x01, // arrow shown, or the selected piece highlighted
    ConstructionMarkerGhostPlaced = 0x02,
};

enum RideConstructionSpeedButtons : uint8_t {
    SpeedButtonsNone = 0,
    SpeedButtonsBrakes = 1,
    SpeedButtonsBoosters = 2,
};

struct RideConstructionPosition {
    int16_t x; // world units
    int16_t y;
    int16_t z;
    uint8_t direction; // 0..3 along the tile axes, 4..7 diagonal
};

// The entrance and exit tool's part of the construction state.
struct RideEntranceExitToolState {
    int16_t platformMinX; // the platform's tiles widened by one tile on every side (world)
    int16_t platformMinY;
    int16_t platformMaxX;
    int16_t platformMaxY;
    int16_t cursorTileX; // multiples of 32
    int16_t cursorTileY;
    int16_t cursorX; // the map point under the pointer
    int16_t cursorY;
    uint8_t stationHeight; // height units
    uint8_t exit;          // 0 placing an entrance, 1 an exit
    uint8_t ride;
    uint8_t station;    // 0..3
    uint8_t chosenSide; // direction from the platform to the cursor tile; RideEntranceSideNone: no place
    uint8_t sideTries;
    uint8_t platformDirection;
};
inline constexpr uint8_t RideEntranceSideNone = 0xff;

// Run-time only: never saved, rebuilt whenever construction starts.
struct RideConstructionState {
    int32_t shownCost;
    int32_t builtCost;
    uint16_t specialCount;
    uint16_t specialEnabledCount;
    uint8_t specialList[RideConstructionSpecialCapacity];
    uint64_t specialDisabledMask;
    uint8_t mode;
    uint8_t ride;
    RideConstructionPosition position;
    uint8_t selectedPiece;
    uint8_t markerFlags;
    int8_t blinkCountdown;
    uint8_t curve;
    uint8_t slope;
    uint8_t bank;
    uint8_t chainLift;
    uint8_t trackStyle; // 0 open, 1 enclosed
    uint8_t previousBank;
    uint8_t previousSlope;
    uint8_t selectionRelation; // where the selection goes after a removal: 1, 2 or 3
    RideConstructionPosition ghost;
    uint8_t modeBeforeEntrance;
    uint8_t brakeSpeed;
    uint8_t boosterSpeed;
    uint8_t speedPiece; // 0xff none
    uint8_t speedButtons;
    uint8_t previewRide;
    uint8_t previewDirection;
    uint8_t previewPiece;
    uint16_t previewSpeed;
    RideEntranceExitToolState entranceTool;
};
static_assert(RideConstructionSpecialCapacity <= 64, "the disabled mask holds a bit per special entry");

extern RideConstructionState RideConstruction;

// The arguments of the piece-placing command for the current selections.
struct TrackPieceChoice {
    uint8_t ride;
    uint8_t piece;
    uint8_t direction; // 0..3
    int32_t x;         // world: the piece's origin
    int32_t y;
    int32_t z; // low 16 bits world z; brake or booster speed above
    bool chainLift;
};

// The piece offered first on a ride of the type without track.
uint8_t RideTypeFirstPiece(uint8_t rideType);
// The piece built instead of `piece` with the enclosed track style.
uint8_t TrackEnclosedVariant(uint8_t piece);
// The construction state's selections turned into a piece; false when nothing can be built.
bool TrackPieceChoose(TrackPieceChoice& choice);
// The availability word of a ride type: the park's, which research extends.
uint32_t RideTypeTrackFeatures(uint8_t rideType);

// A track record of a ride and the world position of its tile.
struct TrackPieceOnMap {
    MapElement* element;
    int32_t x;
    int32_t y;
};
// The ride's first station piece, else any track record of it; element nullptr when it has none.
TrackPieceOnMap RideTrackFindFirst(uint8_t ride);

// Starts construction on a piece of a ride (a record of its track on the tile at world x, y).
void RideConstructionStart(int32_t x, int32_t y, const MapElement& element);
// Starts construction on a ride without track: the window opens with the first-piece tool.
void RideConstructionFirstPiece(uint8_t ride);
void RideConstructionNext();
void RideConstructionPrevious();
void RideConstructionBuildPiece();
void RideConstructionDemolishPiece();
void RideConstructionGhostRemove();
void RideConstructionDefaultsSet();
void RideConstructionMarkerStep();
// The first-piece tool: the cursor moves to, or clicks at, screen x, y.
void RideConstructionFirstPieceToolUpdate(int32_t screenX, int32_t screenY);
void RideConstructionFirstPieceToolDown(int32_t screenX, int32_t screenY);
// Paints the piece into the screen rectangle left, top to right, bottom (exclusive) of the target.
void TrackPiecePreviewPaint(const DrawTarget& target, int32_t left, int32_t top, int32_t right, int32_t bottom,
                            uint8_t ride, uint8_t piece, uint8_t direction, uint16_t speed);
// The selected piece's first record and its tile; element nullptr when it has vanished.
TrackPieceOnMap RideConstructionSelectedPiece();
