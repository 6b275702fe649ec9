// The Monorail: a box beam on steel columns, its cars sitting astride it; stations on a plate with
// the platforms 5 up.
#include "gfx/image_table.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t PieceLevel = 0, PieceSBendLeft = 38, PieceSBendRight = 39;
constexpr uint8_t MetalKind = 3;
constexpr uint8_t Square = uint8_t(TunnelFamily::Square);

// Level track: one beam image for v and v + 2.
void LevelPaint(const TrackPaintInput& input) {
    PathTrackPaintDressed(input, {.tunnelFamily = Square, .image = MonorailLevelImage + (input.direction & 1u)});
}

// The S-bends swing the beam off the tile's middle where they meet the next piece, so their ends cut
// the low round tunnel (kind 0) rather than the square one.
void SBendPaint(const TrackPaintInput& input) {
    PathTrackPaintDressed(input, {.tunnelFamily = uint8_t(TunnelFamily::Steel)});
}

// The station: the beam on a plate, columns at the two side segments, the platforms 5 up.
constexpr uint32_t StationPlateImage = 0x91CC;

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t odd = input.direction & 1;
    for (uint8_t segment : {uint8_t(odd ? 6 : 5), uint8_t(odd ? 7 : 8)})
        MetalSupportsPaint(segment, MetalKind, input.z, 0, SupportImageColourFlags);
    PlateStationPaint(input, {StationPlateImage + odd, MonorailLevelImage + odd, 0, 5, 32});
}

} // namespace

constexpr PathTrackModule MonorailPath =
    PathTrackModuleMake(RideTypeMonorail, PathTrackStyle::Monorail, PathTrackSupport::Metal, MetalKind, Square,
                        PathTrackImageBlockOf(RideTypeMonorail).first, TransportTrackPieces);
static_assert(PathTrackImageCount(MonorailPath) == PathTrackImageBlockOf(RideTypeMonorail).count);

namespace {

constexpr DirectionPaintTable LevelDirections = EachDirection(LevelPaint);
constexpr DirectionPaintTable SBendDirections = EachDirection(SBendPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr PathTrackPieces PiecesMake() {
    PathTrackPieces pieces = PathTrackPiecesMake(MonorailPath);
    pieces[PieceLevel] = &LevelDirections;
    for (uint8_t piece = 1; piece <= 3; piece++)
        pieces[piece] = &StationDirections;
    pieces[PieceSBendLeft] = pieces[PieceSBendRight] = &SBendDirections;
    return pieces;
}
constexpr PathTrackPieces Table = PiecesMake();

} // namespace

constexpr TrackElementPaintTable MonorailModule{Table.data(), 172};
