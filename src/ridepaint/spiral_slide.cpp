// The Spiral Slide: a 2 x 2 floor with fences, the tower over its middle and, close up, the guest
// coming down it in the shirt colour kept with the slide.
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"

namespace {

constexpr uint8_t PieceSquareBase2 = 110;
constexpr int16_t TowerHeight = 108;

// The frame of the guest on the slide from the slide's step counter; none past the last.
bool SlidingFrame(const RideRecord& ride, uint32_t& frame) {
    if (ride.slidePersonCount == 0 || ride.slideStepCounter == 0) return false;
    frame = ride.slideStepCounter == 47 ? 45 : uint32_t(ride.slideStepCounter - 1);
    return frame < SpiralSlideGuestFrames;
}

void SlidePaint(const TrackPaintInput& input) {
    if (input.sequence >= 4) return;
    const uint8_t v = input.direction & 3;
    WoodenSupportsPaint(v & 1, input.z, 0, SupportImageColourFlags);
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox((SpiralSlideFloorImageFirst + input.sequence) | TrackImageColourFlags, 0, 0, z, 32, 32,
                     1);
    const uint32_t alongY = SpiralSlideFenceImageFirst, alongX = SpiralSlideFenceImageFirst + 1;
    OuterFencesPaint(input, {alongY, alongX, alongY, alongX}, input.z);
    // The three tiles in front of the back corner draw the tower, over the middle of the base; the
    // front tile carries the guest.
    const PieceTilePosition at = PieceTileFromBack(input);
    if (at.x != 0 || at.y != 0) {
        const int8_t x = int8_t(32 - 32 * at.x), y = int8_t(32 - 32 * at.y);
        const bool front = at.x == 1 && at.y == 1;
        const int16_t boxX = at.x == 0 ? 16 : 0, boxY = at.y == 0 ? 16 : front ? 8 : 0;
        const int16_t lengthY = front ? 8 : 16, towerZ = int16_t(z + 3);
        PaintBoxOffset = {boxX, boxY, towerZ};
        const bool tower = PaintAddImageBox(SpiralSlideTowerImage | TrackImageColourFlags | ImageIdTwoRemaps,
                                            x, y, towerZ, 16, lengthY, TowerHeight) != nullptr;
        uint32_t frame = 0;
        const bool close = PaintDrawTarget == nullptr || PaintDrawTarget->zoom == 0;
        if (tower && front && close && SlidingFrame(input.ride, frame))
            PaintAddImageChained(ImageIdWithRemap(SpiralSlideGuestImageFirst + frame,
                                                  input.ride.slidePersonShirtColour & 0x7f),
                                 x, y, towerZ, 16, 8, TowerHeight);
    }
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 128), SupportSlopeFlatTop);
}

constexpr DirectionPaintTable SlideDirections = EachDirection(SlidePaint);
constexpr auto SlidePieces = OnePieceTable<PieceSquareBase2>(&SlideDirections);

} // namespace

constexpr TrackElementPaintTable SpiralSlideModule{SlidePieces.data(), PieceSquareBase2 + 1};
