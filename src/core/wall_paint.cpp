/*
 * Draws the walls of one record, going through the four edges as the view shows them. The land's
 * corner bits are turned to the view once, and for each slot the matching map edge gives the type
 * while the corners at its ends give the image variant. The slot number is left in
 * PaintInteractionByte while its image is added, so that a click can tell the edges apart.
 */
#include "core/walls.h"
#include "paint/footpath_paint.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"

namespace {

constexpr int8_t WallBoxHeight = 9;

struct WallSlot {
    uint8_t firstCorner, secondCorner;
    uint8_t level, firstRaised, secondRaised; // image variants
    int8_t imageX, imageY;
    int16_t lengthX, lengthY;
    int16_t boxX, boxY;
};
// Slot k shows the wall on the view's edge k.
constexpr WallSlot WallSlots[4] = {
    {2, 3, 1, 3, 5, 1, 1, 1, 30, 1, 1},
    {3, 0, 0, 2, 4, 1, 31, 30, 1, 1, 31},
    {1, 0, 1, 3, 5, 31, 0, 1, 30, 31, 1},
    {2, 1, 0, 2, 4, 1, 0, 30, 1, 1, 1},
};

// The image variant of a slot for the turned corner bits, and whether the wall stands 16 higher.
uint8_t WallVariant(const WallSlot& slot, uint8_t corners, bool steep, bool* lifted) {
    const bool first = (corners >> slot.firstCorner) & 1;
    const bool second = (corners >> slot.secondCorner) & 1;
    *lifted = first && second;
    // With both ends raised on a steep slope, one of them is always the corner raised twice,
    // because it lies between the other two raised corners. Corner bits 1011 make corner 2 low and
    // corner 0 doubly raised; slot 1 ends at corner 0, so it uses variant 4.
    if (first && second) {
        if (!steep) return slot.level;
        uint8_t low = 0;
        while (low < 3 && ((corners >> low) & 1))
            low++;
        const uint8_t doublyRaised = uint8_t((low + 2) & 3);
        return doublyRaised == slot.firstCorner ? slot.firstRaised : slot.secondRaised;
    }
    if (first) return slot.firstRaised;
    if (second) return slot.secondRaised;
    return slot.level;
}

} // namespace

void PaintWall(MapElement& element, uint8_t, int32_t z) {
    if (PaintDrawTarget == nullptr || PaintDrawTarget->zoom > 1) return;
    PaintInteractionKind = PaintKindWall;
    const uint8_t rotation = CurrentRotation & 3;
    // After the turn, bit k is the corner the view calls k, which is how WallSlots numbers them.
    const uint8_t corners = NibbleRotateLeft(element.WallSlope() & SlopeCornerBits, rotation);
    const bool steep = (element.WallSlope() & SlopeSteepBit) != 0;
    const uint8_t colour = element.WallColour();
    for (uint8_t slotNumber = 0; slotNumber < 4; slotNumber++) {
        const uint8_t type = element.WallTypeOnEdge(uint8_t((slotNumber - rotation) & 3));
        // No wall, or a type the tables do not hold.
        if (type >= WallTypeCount) continue;
        const WallSlot& slot = WallSlots[slotNumber];
        bool lifted = false;
        const uint32_t number = WallImageTable[type] + WallVariant(slot, corners, steep, &lifted);
        const ImageId image =
            (WallTypeFlags[type] & WallTypeColourable) ? ImageIdWithRemap(number, colour) : number;
        // A wall with both ends raised starts one rise higher, so the variant only has to show the
        // difference between its ends.
        const int32_t wallZ = z + (lifted ? SlopeRiseWorld : 0);
        PaintInteractionByte = slotNumber;
        PaintBoxOffset = {slot.boxX, slot.boxY, int16_t(wallZ + 1)};
        PaintAddImageBox(image, slot.imageX, slot.imageY, int16_t(wallZ), slot.lengthX, slot.lengthY,
                         WallBoxHeight);
    }
    // Cleared so that later images do not carry a wall's slot number.
    PaintInteractionByte = 0;
}
