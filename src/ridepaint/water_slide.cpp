// The Water Slide: a trough with water running in it, open or covered, on steel columns.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
constexpr uint8_t Pieces[] = {0, 17, 38, 39, 42, 43, 68, 86};
} // namespace

constexpr PathTrackModule WaterSlidePath =
    PathTrackModuleMake(RideTypeWaterSlide, PathTrackStyle::Slide, PathTrackSupport::Metal, 0, uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeWaterSlide).first, Pieces);
static_assert(PathTrackImageCount(WaterSlidePath) == PathTrackImageBlockOf(RideTypeWaterSlide).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(WaterSlidePath);
} // namespace

constexpr TrackElementPaintTable WaterSlideModule{Table.data(), 87};
