/*
 * Keeps a person's sprite and its extents matched to its action, pose or idle animation. Each
 * change of one of these ends by taking the extents anew from the sprite type and the sprite in
 * use.
 */
#include "people/person_sprites.h"

#include "people/person.h"

namespace {

void ExtentsTake(Entity& person, uint8_t actionSprite) {
    const PersonExtents extents = PersonExtentsOf(PersonOf(person).spriteType, actionSprite);
    person.halfWidth = extents.halfWidth;
    person.heightAbove = extents.heightAbove;
    person.heightBelow = extents.heightBelow;
}

} // namespace

void PersonUpdateActionSprite(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    // A numbered action takes precedence over the pose; with neither in range, sprite 0 is used.
    if (fields.action < PersonActionCount)
        fields.actionSpriteType = PersonActionSpriteTable[fields.action];
    else if (fields.pose < PersonPoseCount)
        fields.actionSpriteType = PersonPoseSpriteTable[fields.pose];
    else
        fields.actionSpriteType = 0;
    ExtentsTake(person, fields.action == PersonActionIdle ? fields.idleSpriteType : fields.actionSpriteType);
}

void PersonUseIdleSprite(Entity& person, uint8_t idleSprite) {
    PersonRecord& fields = PersonOf(person);
    fields.idleSpriteType = idleSprite;
    fields.action = PersonActionIdle;
    ExtentsTake(person, idleSprite);
}

void PersonSetPose(Entity& person, uint8_t pose) {
    PersonRecord& fields = PersonOf(person);
    fields.pose = pose;
    // Without a numbered action the frames belong to the pose and start over; a running action
    // keeps its place.
    if (fields.action >= PersonActionIdle) {
        fields.animationFrame = 0;
        fields.walkFrameCounter = 0;
    }
    PersonUpdateActionSprite(person);
}

void PersonActionStart(Entity& person, uint8_t action) {
    PersonRecord& fields = PersonOf(person);
    fields.action = action;
    fields.actionFrame = 0;
    fields.animationFrame = 0;
    PersonUpdateActionSprite(person);
}
