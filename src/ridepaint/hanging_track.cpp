// Track hanging under its structure: the level piece and the stations the suspended and inverted
// coasters share. The track stands 29 above the element's base with its cars below it; the columns
// reach up past it to the beam it hangs from.
#include "core/map_element.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"

namespace {

constexpr int LevelClearance = 48;
constexpr int PlatformRise = 6;

// The hanging track of a level tile: box 32 x 20 x 3, 6 in from the side, at the rise.
void LevelTrackAdd(const TrackPaintInput& input, uint32_t image) {
    if (image == 0) return;
    const bool odd = input.direction & 1;
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {int16_t(odd ? 6 : 0), int16_t(odd ? 0 : 6), int16_t(z + PathHangingRise)};
    PaintAddImageBox(image | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, z, odd ? 20 : 32, odd ? 32 : 20, 3);
}

const PathTrackModule* ModuleOf(const TrackPaintInput& input) {
    return PathTrackModuleOf(input.ride.type);
}

} // namespace

void HangingLevelPaint(const TrackPaintInput& input) {
    const PathTrackModule* module = ModuleOf(input);
    if (module == nullptr || input.sequence != 0) return;
    // v and v + 2 draw alike: the image of v & 1, tunnels on the face of v & 1.
    const uint8_t v = input.direction & 1;
    LevelTrackAdd(input, PathTrackImageNumber(*module, 0, v, 0, input.element.TrackHasChainLift()));
    MetalSupportsPaint(4, module->supportType, input.z + HangingColumnTop, 0, SupportImageColourFlags);
    TunnelListAppend(v, uint8_t(std::max(0, input.z) >> 4), TunnelKindOf(TunnelFamily::Inverted, TunnelEnd::Level));
    SupportSegmentsSet(PathTrackTileOf(0, v, 0).segments, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + LevelClearance), SupportSlopeFlatTop);
}

void HangingStationPaint(const TrackPaintInput& input) {
    const PathTrackModule* module = ModuleOf(input);
    if (module == nullptr || input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const bool odd = v & 1;
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox((HangingStationPlateImage + (odd ? 1 : 0)) | SupportImageColourFlags, 0, 0, z, 32, 32, 1);
    LevelTrackAdd(input, PathTrackImageNumber(*module, input.element.TrackType(), v, 0, false));
    const StationImages platforms{StationPlatformOpenImages[v] - (v & 1), StationFenceImage,
                                  uint8_t((v & 1) ? 2 : 8), PlatformRise};
    StationPlatformsPaint(input, platforms);
    for (uint8_t segment : {odd ? 6 : 5, odd ? 7 : 8})
        MetalSupportsPaint(segment, module->supportType, input.z + HangingColumnTop, 0, SupportImageColourFlags);
    TunnelListAppend(odd, uint8_t(std::max(0, input.z) >> 4), TunnelKindTall);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + LevelClearance), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable HangingLevelDirections = EachDirection(HangingLevelPaint);
constexpr DirectionPaintTable HangingStationDirections = EachDirection(HangingStationPaint);
