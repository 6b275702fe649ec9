/*
 * Draws one small scenery record and tells the support painter what room it takes up. The still
 * image goes in first, chosen by direction and age, and animation frames are then chained to it
 * when the view is not zoomed out. Support heights and segments are set at every zoom.
 */
#include "core/game_state_image.h"
#include "core/small_scenery.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"

namespace {

// Taller objects get a box of this height, less one: 127, the largest value an int8_t holds.
constexpr int SmallSceneryMaxHeight = 128;
constexpr int8_t FullTileBoxOffset = 15;
// An animated object's sixteen frames follow its four direction images.
constexpr uint16_t AnimationFrameFirst = 4;
constexpr uint8_t AnimationFrameMask = 15;
// The classical fountain's jets are three layers of its frames, a third of a cycle apart.
constexpr uint8_t LayeredFountainType = 0x56;
constexpr uint8_t FountainLayerSpacing = 5;

// Support segments of the three points inside each turned quarter.
constexpr uint16_t QuarterSegments[4] = {
    (1 << 0) | (1 << 5) | (1 << 6),
    (1 << 2) | (1 << 6) | (1 << 8),
    (1 << 3) | (1 << 7) | (1 << 8),
    (1 << 1) | (1 << 5) | (1 << 7),
};

} // namespace

void PaintSmallScenery(MapElement& element, uint8_t direction, int32_t z) {
    const uint8_t type = element.SmallSceneryType();
    if (type >= SmallSceneryTypeCount) return;
    PaintInteractionKind = PaintKindSmallScenery;
    const SmallSceneryObject& object = SmallSceneryObjectTable[type];

    uint32_t image = object.baseImage + (direction & 3);
    if (object.flags & SmallSceneryShowsAge) {
        const uint8_t age = element.SmallSceneryAge();
        // The older age is tested first, since it also passes the younger test. Direction 1 at age
        // 60 gives baseImage + 9.
        if (age >= SmallSceneryAgeOldest)
            image += 8;
        else if (age >= SmallSceneryAgeOld)
            image += 4;
    }

    const bool fullTile = (object.flags & SmallSceneryFullTile) != 0;
    // The stored quarter is relative to the map, so the view's rotation is added: quarter 3 in a
    // view turned by 1 is drawn as quarter 0.
    const uint8_t quarter = uint8_t((element.SmallSceneryQuarterIndex() + CurrentRotation) & 3);
    const int16_t x = fullTile ? FullTileBoxOffset : QuarterOffsetTable[quarter].x;
    const int16_t y = fullTile ? FullTileBoxOffset : QuarterOffsetTable[quarter].y;
    const int8_t height =
        int8_t((object.height < SmallSceneryMaxHeight ? object.height : SmallSceneryMaxHeight) - 1);
    PaintBoxOffset = {x, y, int16_t(z)};
    PaintAddImageBox(image, int8_t(x), int8_t(y), int16_t(z), 2, 2, height);

    const bool unzoomed = PaintDrawTarget != nullptr && PaintDrawTarget->zoom == 0;
    if ((object.flags & SmallSceneryAnimated) && unzoomed) {
        // A frame lasts two steps, so the cycle repeats after 32.
        const uint8_t frame = uint8_t((GameState.stepCounter / 2) & AnimationFrameMask);
        const uint32_t frames = object.baseImage + AnimationFrameFirst;
        const int layers = type == LayeredFountainType ? 3 : 1;
        for (int layer = 0; layer < layers; layer++) {
            // The mask wraps each layer within the sixteen frames: at frame 14 the three layers
            // show 14, 3 and 8.
            const uint8_t layerFrame = uint8_t((frame + layer * FountainLayerSpacing) & AnimationFrameMask);
            PaintAddImageChained(frames + layerFrame, int8_t(x), int8_t(y), int16_t(z), 2, 2, height);
        }
    }

    // The top is rounded up to a multiple of 16: z 32 with height 20 gives 64.
    GeneralSupportHeightRaise(uint16_t((z + object.height + 15) & ~15), SupportSlopeFlatTop);
    // A full-tile object blocks at least segment 4. A quarter object without the flag leaves the
    // segments as they are.
    if (fullTile) {
        const bool blocksAll = (object.flags & SmallSceneryBlocksSupports) != 0;
        SupportSegmentsSet(blocksAll ? SupportSegmentsAll : uint16_t(1 << 4), SupportHeightBlocked, 0);
    } else if (object.flags & SmallSceneryBlocksSupports) {
        SupportSegmentsSet(QuarterSegments[quarter], SupportHeightBlocked, 0);
    }
}
