// The Steel Roller Coaster: two tubes on a spine over steel columns, with loops, corkscrews, helices and diagonals.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
constexpr uint8_t Pieces[] = {0, 49, 56, 61, 87, 100, 114, 114, 133, 153, 158, 171};
} // namespace

constexpr PathTrackModule SteelRollerCoasterPath =
    PathTrackModuleMake(RideTypeSteelRollerCoaster, PathTrackStyle::Steel, PathTrackSupport::Metal, 0, uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeSteelRollerCoaster).first, Pieces);
static_assert(PathTrackImageCount(SteelRollerCoasterPath) == PathTrackImageBlockOf(RideTypeSteelRollerCoaster).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(SteelRollerCoasterPath, PathPhoto::SteelCamera);
} // namespace

constexpr TrackElementPaintTable SteelRollerCoasterModule{Table.data(), 172};
