/*
 * Paints one tile of a large scenery object as a single image with a bounding box, then sets the
 * support heights for what is painted above it. The tile's table entry decides the box height and
 * how supports are treated.
 */
#include "core/large_scenery.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/tile_paint.h"

namespace {

// Keeps the box height within int8_t: a clearance of 160 is cut to 128 and passed as 127.
constexpr int LargeSceneryMaxHeight = 128;
// Four images for the whole object come before each tile's four.
constexpr uint32_t LargeSceneryTileImageFirst = 4;

} // namespace

void PaintLargeScenery(MapElement& element, uint8_t direction, int32_t z) {
    // A record naming an object or tile the tables do not hold draws nothing.
    const LargeSceneryTile* tile = LargeSceneryTileOf(element);
    if (tile == nullptr) return;
    PaintInteractionKind = PaintKindLargeScenery;
    const LargeSceneryObject& object = LargeSceneryObjectTable[element.LargeSceneryObject()];
    // Tile 2 seen from direction 3 uses baseImage + 8 + 4 + 3, which is baseImage + 15.
    const uint32_t number = object.baseImage + 4 * uint32_t(element.LargeSceneryTile()) +
                            LargeSceneryTileImageFirst + (direction & 3);
    const ImageId image = ImageIdWithTwoRemaps(number, element.LargeSceneryPrimaryColour(),
                                               element.LargeScenerySecondaryColour());
    const int height = tile->clearance < LargeSceneryMaxHeight ? tile->clearance : LargeSceneryMaxHeight;
    PaintBoxOffset = {2, 2, int16_t(z)};
    PaintAddImageBox(image, 0, 0, int16_t(z), 28, 28, int8_t(height - 1));

    if (tile->flags & LargeSceneryTileKeepsSupports) return;
    // Rounds up to a multiple of 16: a clearance height of 5 gives 20, then 32.
    const uint16_t top = uint16_t((element.clearanceHeight * 4 + 15) & ~15);
    if (tile->flags & LargeSceneryTileFlatSupportTop)
        SupportSegmentsSet(SupportSegmentsAll, top, SupportSlopeFlatTop);
    else
        SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(top, SupportSlopeFlatTop);
}
