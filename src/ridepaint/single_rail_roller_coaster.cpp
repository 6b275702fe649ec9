// The Single-Rail Roller Coaster: one rail on short ties over steel columns.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
// Lists the coaster's track pieces and builds its paint table from them at compile time.
constexpr uint8_t Pieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 17, 38, 39, 42, 43};
} // namespace

constexpr PathTrackModule SingleRailRollerCoasterPath =
    PathTrackModuleMake(RideTypeSingleRailRollerCoaster, PathTrackStyle::SingleRail, PathTrackSupport::Metal, 4, uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeSingleRailRollerCoaster).first, Pieces);
// Stops the build if the path's image count differs from the block reserved for this ride type.
static_assert(PathTrackImageCount(SingleRailRollerCoasterPath) == PathTrackImageBlockOf(RideTypeSingleRailRollerCoaster).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(SingleRailRollerCoasterPath);
} // namespace

// The length is one more than the highest listed piece, 43.
constexpr TrackElementPaintTable SingleRailRollerCoasterModule{Table.data(), 44};
