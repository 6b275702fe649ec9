// The Bobsled Roller Coaster: an open trough on steel columns.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
// Builds the ride's paint table at compile time from the pieces it has. The list reads in pairs of
// first and last piece, so 6, 6 is one piece.
constexpr uint8_t Pieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 33, 38, 39, 42, 45, 87, 94};
} // namespace

constexpr PathTrackModule BobsledRollerCoasterPath =
    PathTrackModuleMake(RideTypeBobsledRollerCoaster, PathTrackStyle::Trough, PathTrackSupport::Metal, 0, uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeBobsledRollerCoaster).first, Pieces);
// The build stops if the images these pieces take up differ from the block's count.
static_assert(PathTrackImageCount(BobsledRollerCoasterPath) == PathTrackImageBlockOf(RideTypeBobsledRollerCoaster).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(BobsledRollerCoasterPath);
} // namespace

constexpr TrackElementPaintTable BobsledRollerCoasterModule{Table.data(), 95};
