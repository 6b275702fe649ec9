// The Vertical Roller Coaster: wide steel track on square-tunnel supports, its station on a plate, the
// vertical drop with no column in the way, the holding brake at the top of the drop and the steep
// diagonal transitions on half-tile crossbeams.
#include "core/map_element.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t PieceVerticalUp = 126, PieceVerticalDown = 127, Piece60UpToVertical = 128,
                  PieceVerticalTo60Down = 129, Piece60DownToVertical = 131, PieceHoldingBrake = 132;
constexpr uint8_t Even = 0b0101, Odd = 0b1010;

constexpr uint8_t Pieces[] = {0, 39, 42, 49, 62, 65, 87, 100, 114, 114, 126, 171};

// The numbers its Part names; the holding brake's second images follow the level track's chain forms.
constexpr PathNamedImage Named[] = {
    {0x8242, 0, Even, 0, false},   {0x8243, 0, Odd, 0, false},    {0x838E, 0, 0b0001, 0, true},
    {0x838F, 0, 0b0010, 0, true},  {0x8390, 0, 0b0100, 0, true},  {0x8391, 0, 0b1000, 0, true},
    {0x8244, 99, Even, 0, false},  {0x8245, 99, Odd, 0, false},   {0x8246, 1, Even, 0, false},
    {0x8247, 1, Odd, 0, false},    {0x8278, 4, 0b0001, 0, false}, {0x8279, 4, 0b0010, 0, false},
    {0x827A, 4, 0b0100, 0, false}, {0x827B, 4, 0b1000, 0, false}, {0x839A, 4, 0b0001, 0, true},
    {0x839B, 4, 0b0010, 0, true},  {0x839C, 4, 0b0100, 0, true},  {0x839D, 4, 0b1000, 0, true},
    {0x838A, 132, 0b0001, 0, false}, {0x838B, 132, 0b0010, 0, false}, {0x838C, 132, 0b0100, 0, false},
    {0x838D, 132, 0b1000, 0, false}, {0x8392, 132, 0b0001, 0, true},  {0x8393, 132, 0b0010, 0, true},
    {0x8394, 132, 0b0100, 0, true},  {0x8395, 132, 0b1000, 0, true},  {0x83AE, 128, 0b0001, 0, false},
    {0x83AF, 128, 0b0010, 0, false}, {0x83B6, 126, 0b0001, 0, false}, {0x83B7, 126, 0b0010, 0, false},
    {0x8416, 154, 0b0001, 0, false}, {0x8417, 154, 0b0010, 0, false}, {0x8418, 154, 0b0100, 0, false},
    {0x8419, 154, 0b1000, 0, false}, {0x845C, 154, 0b0001, 0, true},  {0x845D, 154, 0b0010, 0, true},
    {0x845E, 154, 0b0100, 0, true},  {0x845F, 154, 0b1000, 0, true},
    // The booster is the Steel Corkscrew's, shared.
    {CorkscrewBoosterImage, 100, Even, 0, false}, {CorkscrewBoosterImage + 1, 100, Odd, 0, false},
};

} // namespace

constexpr PathTrackModule VerticalRollerCoasterPath =
    PathTrackModuleInBlocks(RideTypeVerticalRollerCoaster, PathTrackStyle::VerticalSteel, PathTrackSupport::Metal, 3,
                            uint8_t(TunnelFamily::Square), Pieces, Named);
static_assert(PathTrackBlocksFilled(VerticalRollerCoasterPath));

namespace {

constexpr uint8_t SupportType = 3;

// The 25-degree pieces clear 56 above their base.
void Slope25Paint(const TrackPaintInput& input) {
    PathTileStyle style = PathTileStyleOf(VerticalRollerCoasterPath);
    style.clearance = 56;
    PathTrackStyledPaint(input, VerticalRollerCoasterPath, style);
}

// The diagonal slopes stand on half-tile crossbeams; the steep transitions clear 64 above their base.
void DiagonalSlopePaint(const TrackPaintInput& input) {
    PathTileStyle style = PathTileStyleOf(VerticalRollerCoasterPath);
    style.metalB = true;
    const uint8_t piece = input.element.TrackType();
    if (piece >= 154 && piece <= 157) style.clearance = 64;
    PathTrackStyledPaint(input, VerticalRollerCoasterPath, style);
}

// The vertical pieces draw no column at all: nothing may stand in the drop. The straight vertical
// track and the pieces that meet it at their top mark the tile's vertical tunnel; the transitions
// that leave or meet a face at 60 degrees cut the square tunnel there.
void VerticalPaint(const TrackPaintInput& input) {
    const uint8_t piece = input.element.TrackType();
    const bool straight = piece == PieceVerticalUp || piece == PieceVerticalDown;
    PathTileStyle style = PathTileStyleOf(VerticalRollerCoasterPath);
    style.supports = false;
    style.pathTunnels = false;
    style.clearance = straight ? 32 : 56;
    PathTrackStyledPaint(input, VerticalRollerCoasterPath, style);
    const bool rightFace = input.direction & 1;
    if (piece == Piece60UpToVertical)
        TunnelListAppend(rightFace, uint8_t(input.z >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Low));
    if (piece == Piece60DownToVertical)
        TunnelListAppend(rightFace, uint8_t(input.z >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::High));
    if (piece >= PieceVerticalUp && piece <= PieceVerticalTo60Down) TunnelVertical = uint8_t((input.z + 32) >> 4);
}

// The holding brake: the track over the drop's lip and the brake chained to it, one column under the
// middle; the level end cuts the level tunnel, the drop's foot the low one.
void HoldingBrakePaint(const TrackPaintInput& input) {
    const uint8_t v = input.direction & 3;
    PathTileStyle style = PathTileStyleOf(VerticalRollerCoasterPath);
    style.pathTunnels = false;
    style.supportSegments = 1u << 4;
    style.clearance = 72;
    style.image = PathTrackImageNumber(VerticalRollerCoasterPath, PieceHoldingBrake, v, 0, false);
    style.chainedImage = PathTrackImageNumber(VerticalRollerCoasterPath, PieceHoldingBrake, v, 0, true);
    PathTrackStyledPaint(input, VerticalRollerCoasterPath, style);
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[PieceHoldingBrake];
    if (v < 2)
        TunnelListAppend(v & 1, uint8_t((input.z + shape.startZ) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    else
        TunnelListAppend(v & 1, uint8_t((input.z + shape.endZ) >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Low));
}

void StationPaint(const TrackPaintInput& input) {
    PathPlateStationPaint(input, VerticalRollerCoasterPath, {0x91CA, SupportType, 0x91C8, 2});
}

constexpr DirectionPaintTable Slope25Directions = EachDirection(Slope25Paint);
constexpr DirectionPaintTable DiagonalSlopeDirections = EachDirection(DiagonalSlopePaint);
constexpr DirectionPaintTable VerticalDirections = EachDirection(VerticalPaint);
constexpr DirectionPaintTable HoldingBrakeDirections = EachDirection(HoldingBrakePaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr PathTrackPieces PiecesMake() {
    PathTrackPieces pieces = PathTrackPiecesWith(VerticalRollerCoasterPath, &PathTrackDirections, &StationDirections,
                                                     PathPhoto::SteelCamera);
    for (int piece = 142; piece <= 169; piece++)
        if (piece <= 157 || piece >= 162) pieces[size_t(piece)] = &DiagonalSlopeDirections;
    for (int piece = PieceVerticalUp; piece <= 131; piece++)
        pieces[size_t(piece)] = &VerticalDirections;
    pieces[PieceHoldingBrake] = &HoldingBrakeDirections;
    pieces[4] = pieces[10] = &Slope25Directions;
    return pieces;
}
constexpr PathTrackPieces Table = PiecesMake();

} // namespace

constexpr TrackElementPaintTable VerticalRollerCoasterModule{Table.data(), 172};
