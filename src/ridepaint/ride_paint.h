#pragma once
// The way from a track element to the routine that paints it: ride type, track piece type, view
// direction and tile of the piece, each a constant table; and the routines the ride painting
// modules share.
#include <array>
#include <cstdint>

#include "gfx/sprite.h"
#include "rides/ride_type.h"

struct MapElement;
struct Entity;
struct RideRecord;

// Set by PaintTrackElement for the element being painted.
extern ImageId TrackImageColourFlags;
extern ImageId SupportImageColourFlags;
inline constexpr ImageId TrackHighlightColourFlags = 0x204E0000;
// Fixed colour words of the flat-ride floors' supports and of the stalls' supports and bases.
inline constexpr ImageId FloorSupportColourFlags = 0x20000000;
inline constexpr ImageId StallSupportColourFlags = 0x20280000;

struct TrackPaintInput {
    MapElement& element;
    uint8_t direction; // view direction 0..3
    uint8_t sequence;  // tile of the piece
    uint8_t pieceData; // the whole of element byte 5
    int32_t z;         // base height x 4
    const RideRecord& ride;
};

using TrackPieceRoutine = void (*)(const TrackPaintInput& input);
using DirectionPaintTable = std::array<TrackPieceRoutine, 4>;
struct TrackElementPaintTable {
    const DirectionPaintTable* const* pieces;
    uint8_t count; // piece types at or past it paint nothing
};

extern const std::array<const TrackElementPaintTable*, RideTypeCount> RideTypePaintTable;

// A piece drawn by one routine in every view direction.
constexpr DirectionPaintTable EachDirection(TrackPieceRoutine routine) {
    return {routine, routine, routine, routine};
}

// The routines of the ride types with modules of their own.
extern const TrackElementPaintTable WoodenRollerCoasterModule;
extern const TrackElementPaintTable WoodenCrazyRodentRollerCoasterModule;
extern const TrackElementPaintTable SingleRailRollerCoasterModule;
extern const TrackElementPaintTable CarRideModule;
extern const TrackElementPaintTable BobsledRollerCoasterModule;
extern const TrackElementPaintTable SteelRollerCoasterModule;
extern const TrackElementPaintTable WaterSlideModule;
extern const TrackElementPaintTable MineTrainRollerCoasterModule;
extern const TrackElementPaintTable VerticalRollerCoasterModule;
extern const TrackElementPaintTable SteelMiniRollerCoasterModule;
extern const TrackElementPaintTable SuspendedSingleRailRollerCoasterModule;
extern const TrackElementPaintTable SteelCorkscrewRollerCoasterModule;
extern const TrackElementPaintTable StandUpRollerCoasterModule;
extern const TrackElementPaintTable SuspendedRollerCoasterModule;
extern const TrackElementPaintTable InvertedRollerCoasterModule;
extern const TrackElementPaintTable ReverseWhoaBellyRollerCoasterModule;
extern const TrackElementPaintTable TowerRideModule; // the Whoa Belly and the Observation Tower
extern const TrackElementPaintTable LogFlumeModule;
extern const TrackElementPaintTable RiverRapidsModule;
// The flat rides and stalls: one piece type each.
extern const TrackElementPaintTable HedgeMazeModule, SpiralSlideModule, BumperCarsModule, SwingingShipModule,
    InverterShipModule, FerrisWheelModule, MotionSimulatorModule, MerryGoRoundModule, CinemaModule,
    GravitronModule, SpaceRingsModule;
// The stalls, each by its row of the stall table; the Information Kiosk's piece is its own.
extern const TrackElementPaintTable StallModule, KioskModule;
extern const TrackElementPaintTable ChairliftModule;
extern const TrackElementPaintTable GoKartsModule;
extern const TrackElementPaintTable MiniatureRailroadModule;
extern const TrackElementPaintTable MonorailModule;
extern const TrackElementPaintTable BoatHireModule;
// The Scrambled Eggs and the Haunted House, on the 3 x 3 floor.
extern const TrackElementPaintTable ScrambledEggsModule, HauntedHouseModule;

// A maze tile's hedge mask as seen in a view direction: turned by four bits a quarter.
uint16_t MazeMaskInView(uint16_t mask, uint8_t viewDirection);

// A piece nothing is painted for.
void EmptyPiecePaint(const TrackPaintInput& input);
extern const DirectionPaintTable EmptyPieceDirections;
// A module's pieces: the empty routine up to its one piece type, which the table just reaches.
template <uint8_t Piece>
constexpr std::array<const DirectionPaintTable*, Piece + 1>
OnePieceTable(const DirectionPaintTable* routines) {
    std::array<const DirectionPaintTable*, Piece + 1> pieces{};
    pieces.fill(&EmptyPieceDirections);
    pieces[Piece] = routines;
    return pieces;
}

// The routine for an element, or null when nothing is to be painted (a piece type past the
// module's table).
TrackPieceRoutine TrackPieceRoutineOf(uint8_t rideType, uint8_t piece, uint8_t direction);

// Steps in a packed tile index (x tile low byte, y tile high byte): word (CurrentRotation + k) is
// the neighbour on the view's side k (0 -x, 1 -y, 2 +x, 3 +y).
inline constexpr uint16_t TileOffsetWords[7] = {0xffff, 0xff00, 0x0001, 0x0100, 0xffff, 0xff00, 0x0001};
// The packed index of the tile being painted and of its neighbour on the view's side k.
uint16_t PaintTilePacked();
uint16_t PaintTileNeighbour(uint8_t viewSide);
// Whether the neighbour on the view's side k is the entrance or exit of the element's station.
bool NeighbourIsStationDoor(const TrackPaintInput& input, uint8_t viewSide);

// Where the tile of the piece lies in the view's frame, from the piece's first tile.
struct PieceTilePosition {
    int8_t x;
    int8_t y;
};
PieceTilePosition PieceTileInView(const TrackPaintInput& input);
// The same from the piece's back corner in the view (the tile furthest from the viewer): 0 or more.
PieceTilePosition PieceTileFromBack(const TrackPaintInput& input);
// Whether the view's side k (0 -x, 1 -y, 2 +x, 3 +y) of the tile has no tile of the same piece
// beyond it.
bool PieceSideIsOuter(const TrackPaintInput& input, uint8_t viewSide);
// Fences on the outer sides of the piece's tile, but towards the station's entrance or exit: the
// image for the view's side k, 2 in from the side, 7 high from z.
void OuterFencesPaint(const TrackPaintInput& input, const std::array<uint32_t, 4>& bySide, int32_t z);

// --- Standard piece steps as data ------------------------------------------------------------------

enum TrackSupportKind : uint8_t {
    TrackSupportNone,
    TrackSupportWooden, // kind = supportType (+ (v & 1) when supportAlongTrack)
    TrackSupportMetal,  // at the centre, of supportType
};

// One tile of a piece in one view direction: the image with its box, the support under it, the
// tunnel where it meets the next tile, the segments it blocks and the height it reaches. A view
// direction with odd v turns the box a quarter (x and y swap).
struct TrackPieceStep {
    uint32_t image; // 0: none
    int16_t chainStep;
    int8_t boxX, boxY, boxZ;
    uint8_t lengthX, lengthY, height;
    uint8_t supportKind; // TrackSupportKind
    uint8_t supportType;
    bool supportAlongTrack;
    uint8_t supportTop;    // wooden special top, or metal extra height
    uint8_t tunnelKind;    // 0xff none
    int8_t tunnelZ;        // added to z for the tunnel's height
    uint16_t segments;     // bits of the segments blocked
    uint8_t clearance;     // general support at z + clearance
    uint32_t chainedImage; // 0: none; drawn right after the image in its box
    bool imageAtBox;       // the image is placed where its box starts rather than at the tile origin
};
inline constexpr uint8_t TunnelNone = 0xff;

// Paints one step for the input's element: the one routine the modules' data entries run.
void TrackPieceStepPaint(const TrackPieceStep& step, const TrackPaintInput& input);

// --- Shared routines ------------------------------------------------------------------------------

struct StationImages {
    uint32_t platform;    // near half along x; + 1 along y
    uint32_t fence;       // along x; + 1 along y
    uint8_t loweredStep;  // subtracted when the near edge is closed
    uint8_t platformRise; // above the base
    uint32_t farPlatform = 0; // when set, the far half's own image (+ 1 along y)
    bool signalShown = true;  // the departure signal shows the second set of halves
};
// The platforms and fence of a station piece (track and supports painted by the caller).
void StationPlatformsPaint(const TrackPaintInput& input, const StationImages& images);

// A station on a plate, in the images of the view direction: the plate (box 32 x 28 from the tile's
// corner) with the station track and a second image (0: none) chained to it, the square tunnel, every
// segment blocked, the platforms `platformRise` up with the fence 2 higher, the general support at
// `clearance` above the base. The caller draws the supports.
struct PlateStation {
    uint32_t plate, track, chained;
    uint8_t platformRise, clearance;
};
void PlateStationPaint(const TrackPaintInput& input, const PlateStation& station);
// The on-ride photo section's two posts and its camera, boxes 1 x 1 x 19 from `z`; the camera shows
// its flash, PhotoFlashStep further on, while the element's photo timer runs.
void OnRidePhotoCameraPaint(const TrackPaintInput& input, uint32_t post, uint32_t camera, int32_t z);

// A tower section with its cap unless another section stands on it.
void TowerSectionPaint(const TrackPaintInput& input, uint32_t sectionImage, uint32_t capImage);

// A one-tile stall: supports, the base block when a support was drawn, the stall image in a box
// 28 x 28 from (2, 2), or a narrow one 2 deep along the tile's far side.
void StallPaint(const TrackPaintInput& input, uint32_t stallImage, uint8_t height, bool narrow = false);

// Where a tile of the 3 x 3 base lies in the view's frame, from its centre (-1..1 each).
struct SquarePosition {
    int8_t x;
    int8_t y;
};
SquarePosition SquareBasePosition(uint8_t sequence, uint8_t viewDirection);

// A structure painter: image offset of the centre from the calling tile, view direction, z.
using StructurePainter = void (*)(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY);

struct FloorImages {
    uint32_t centre, edgeAlongX, edgeAlongY, corner;
    uint32_t fenceAlongX, fenceAlongY;
    uint32_t fenceBySide = 0; // when set, the fence on the view's side k is this + k
    uint32_t backEdges = 0;   // when set, the edges at (-1, 0) and (0, -1) show it
};
// One tile of a 3 x 3 flat ride: floor, fences on the outer sides but the station's doors, the
// structure from six of the nine tiles, segments and general support.
void SquareRidePaint(const TrackPaintInput& input, const FloorImages& floor, StructurePainter structure,
                     uint8_t height);

// The first car of the ride's train (0 unless said; others only below the ride's train count) when
// its trains exist; it becomes the object a click on the structure picks, until
// StructureInteractionEnd.
Entity* StructureInteractionBegin(const RideRecord& ride, uint8_t train = 0);
void StructureInteractionEnd();

// Train 0's colours, or the ride's first vehicle colours without a vehicle.
ImageId StructureColours(const RideRecord& ride, const Entity* vehicle);

// Whether riders are drawn: below zoom 2, or for a run that draws nothing.
bool StructureRidersShown();
// Whether the riders drawn only close up are drawn: at zoom 0, or for a run that draws nothing.
bool StructureRidersShownCloseUp();

void CinemaStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY);
void MerryGoRoundStructurePaint(const TrackPaintInput& input, int8_t offsetX, int8_t offsetY);
