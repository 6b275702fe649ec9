/*
 * Queues one person for painting as a single sprite recoloured with its two clothing colours,
 * unless the view is zoomed far out or hides people.
 */
#include "core/entity.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "people/person.h"
#include "people/person_sprites.h"

void PersonPaint(Entity& entity, uint8_t imageDirection, int32_t z) {
    if (PaintDrawTarget != nullptr && PaintDrawTarget->zoom >= 2) return;
    if (PaintViewFlags & ViewFlagNoPeople) return;
    const PersonRecord& person = PersonOf(entity);
    const bool idle = person.action == PersonActionIdle;
    const PersonAnimation animation =
        PersonAnimationOf(person.spriteType, idle ? person.idleSpriteType : person.actionSpriteType);
    const uint8_t frame = idle ? 0 : person.animationFrame;
    // A sprite type, action sprite or frame outside the table draws nothing, never a neighbour's image.
    if (frame >= animation.frames) return;
    // Images lie frame by frame, with a frame's directions side by side; an imageDirection of 17
    // gives direction 2.
    const ImageId image =
        ImageIdWithTwoRemaps(animation.first + imageDirection / 8 + frame * PersonDirectionCount,
                             uint8_t(person.tshirtColour & 0x7f), person.trousersColour);
    // The sorting box starts 3 above the height the image is drawn at.
    PaintBoxOffset = {0, 0, int16_t(z + 3)};
    PaintAddImageBox(image, 0, 0, int16_t(z), 1, 1, 11);
}
