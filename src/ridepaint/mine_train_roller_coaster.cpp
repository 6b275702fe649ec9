// The Mine Train Roller Coaster: rails on heavy timbers over the mine style of wooden trestles.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
constexpr uint8_t Pieces[] = {0, 39, 42, 49, 87, 94, 99, 99, 114, 114, 133, 153, 158, 171};
} // namespace

constexpr PathTrackModule MineTrainRollerCoasterPath =
    PathTrackModuleMake(RideTypeMineTrainRollerCoaster, PathTrackStyle::Mine, PathTrackSupport::Wooden, uint8_t(WoodenStyle::Mine), uint8_t(TunnelFamily::Square),
                        PathTrackImageBlockOf(RideTypeMineTrainRollerCoaster).first, Pieces);
static_assert(PathTrackImageCount(MineTrainRollerCoasterPath) == PathTrackImageBlockOf(RideTypeMineTrainRollerCoaster).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(MineTrainRollerCoasterPath, PathPhoto::SteelCamera);
} // namespace

constexpr TrackElementPaintTable MineTrainRollerCoasterModule{Table.data(), 172};
