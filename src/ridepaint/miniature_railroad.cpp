// The Miniature Railroad: two rails on sleepers over the wooden trestles, level track with its rails
// chained over the sleepers, slopes on the railroad's own trestle tops, stations on a plate with the
// platforms 7 up.
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t PieceLevel = 0, PieceUp25 = 4, PieceLevelTo25 = 6, PieceUp25ToLevel = 9;
constexpr uint8_t PieceDown25 = 10, PieceLevelToDown25 = 12, PieceDown25ToLevel = 15;

// The railroad's own trestle tops under its slopes by view direction, seen from the up end's start.
struct SlopeTops {
    uint8_t piece;
    uint8_t tops[4];
};
constexpr SlopeTops Tops[] = {
    {PieceLevelTo25, {37, 38, 39, 40}},
    {PieceUp25ToLevel, {41, 42, 43, 44}},
    {PieceUp25, {45, 46, 47, 48}},
};

uint8_t SlopeTop(uint8_t piece, uint8_t viewDirection) {
    const PathImageOwner owner = PathImageOwnerOf(piece);
    for (const SlopeTops& slope : Tops)
        if (slope.piece == owner.piece) return slope.tops[(viewDirection + owner.turn) & 3];
    return 0;
}

constexpr uint8_t Square = uint8_t(TunnelFamily::Square);

void SlopePaint(const TrackPaintInput& input) {
    PathTrackPaintDressed(input, {.tunnelFamily = Square, .specialTop = SlopeTop(input.element.TrackType(), input.direction)});
}

// Level track: the sleepers, one image for v and v + 2, with the rails chained over them.
void LevelPaint(const TrackPaintInput& input) {
    const uint8_t odd = input.direction & 1;
    PathTrackPaintDressed(input, {.tunnelFamily = Square,
                                  .image = MiniatureRailroadLevelImage + odd,
                                  .chainedImage = MiniatureRailroadRailImages[odd]});
}

// The station: the level track on a plate, the platforms 7 up, the general support 30 above.
constexpr uint32_t StationPlateImage = 0x91CC;

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3, odd = v & 1;
    WoodenSupportsPaint(WoodenKindAlong(WoodenStyle::Plain, v), input.z, 0, SupportImageColourFlags);
    PlateStationPaint(input, {StationPlateImage + odd, MiniatureRailroadLevelImage + odd,
                              MiniatureRailroadRailImages[odd], 7, 30});
}

} // namespace

constexpr PathTrackModule MiniatureRailroadPath =
    PathTrackModuleMake(RideTypeMiniatureRailroad, PathTrackStyle::Railway, PathTrackSupport::Wooden,
                        uint8_t(WoodenStyle::Plain), Square, PathTrackImageBlockOf(RideTypeMiniatureRailroad).first,
                        TransportTrackPieces);
static_assert(PathTrackImageCount(MiniatureRailroadPath) == PathTrackImageBlockOf(RideTypeMiniatureRailroad).count);

namespace {

constexpr DirectionPaintTable LevelDirections = EachDirection(LevelPaint);
constexpr DirectionPaintTable SlopeDirections = EachDirection(SlopePaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr PathTrackPieces PiecesMake() {
    PathTrackPieces pieces = PathTrackPiecesMake(MiniatureRailroadPath);
    pieces[PieceLevel] = &LevelDirections;
    for (uint8_t piece = 1; piece <= 3; piece++)
        pieces[piece] = &StationDirections;
    for (uint8_t piece : {PieceUp25, PieceLevelTo25, PieceUp25ToLevel, PieceDown25, PieceDown25ToLevel,
                          PieceLevelToDown25})
        pieces[piece] = &SlopeDirections;
    return pieces;
}
constexpr PathTrackPieces Table = PiecesMake();

} // namespace

constexpr TrackElementPaintTable MiniatureRailroadModule{Table.data(), 172};
