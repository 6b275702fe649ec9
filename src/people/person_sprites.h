#pragma once
// The person sprite table: frame counts of the animations, the extents of the sprite types and the
// first image of each sprite type's animations (numbers from the image table).
#include <cstdint>

#include "gfx/image_table.h"

struct Entity;

// Actions (+0x71): what a person does for a while in place of walking.
enum PersonAction : uint8_t {
    PersonActionCheckTime = 0x00,
    PersonActionEatFood = 0x01,
    PersonActionShakeHead = 0x02,
    PersonActionEmptyPockets = 0x03,
    PersonActionSittingEat = 0x04,
    PersonActionSittingLookLeft = 0x05,
    PersonActionSittingLookRight = 0x06,
    PersonActionWow = 0x07,
    PersonActionThrowUp = 0x08,
    PersonActionScratchHead = 0x09,
    PersonActionStaffSweep = 0x0a,
    PersonActionDrowning = 0x0b,
    PersonActionStaffAnswerCall = 0x0c,
    PersonActionStaffFixDone = 0x0d,
    PersonActionStaffCheckStation = 0x0e,
    PersonActionStaffFixRestraints = 0x0f,
    PersonActionStaffFixRestraintsLong = 0x10,
    PersonActionStaffFixGround = 0x11,
    PersonActionStaffFixVehicle = 0x12,
    PersonActionStaffWatering = 0x13,
    PersonActionJoy = 0x14,
    PersonActionReadMap = 0x15,
    PersonActionLookAround = 0x16,
    PersonActionStaffEmptyBin = 0x17,
    PersonActionWave = 0x18,
    PersonActionTakePhoto = 0x19,
    PersonActionClap = 0x1a,
    PersonActionDisgust = 0x1b,
    PersonActionDance = 0x1c,
};
inline constexpr int PersonActionCount = 0x1d;

// Frames of each action; an action ends after its last frame. The mechanic's repairs run long
// enough for the frames at which their work is done (up to frame 101).
inline constexpr uint8_t PersonActionFrames[PersonActionCount] = {
    16, 24, 12, 12,  20, 20, 20, 16, 24, 16, 16, 32, 16, 16, 16,
    48, 96, 56, 112, 16, 20, 24, 16, 16, 16, 16, 24, 16, 16,
};

constexpr uint8_t PersonActionFrameCount(uint8_t action) {
    return action < PersonActionCount ? PersonActionFrames[action] : 1;
}

// Walking animations have eight frames; a slow, laden walk has twelve.
constexpr uint8_t PersonWalkFrameCount(uint8_t spriteType, uint8_t actionSpriteType) {
    return actionSpriteType == 0 ? uint8_t(PersonWalkFrames(spriteType)) : 8;
}

// Sprite types that walk at half speed.
constexpr bool PersonSpriteTypeSlow(uint8_t spriteType) {
    switch (spriteType) {
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
    case 19:
    case 20:
    case 21:
    case 24:
    case 25:
        return true;
    default:
        return false;
    }
}

constexpr bool PersonSpriteTypeValid(uint8_t spriteType) {
    return spriteType < PersonSpriteTypeCount;
}
constexpr bool PersonActionValid(uint8_t action) {
    return action < PersonActionCount || action >= 0xfe;
}

// The images of a sprite type's animation for an action sprite type: the first (direction 0, frame 0)
// and the frame count; no frames for a sprite type or action sprite type outside the table.
struct PersonAnimation {
    uint32_t first;
    uint8_t frames;
};
constexpr PersonAnimation PersonAnimationOf(uint8_t spriteType, uint8_t actionSprite) {
    if (!PersonSpriteTypeValid(spriteType) || actionSprite >= PersonActionSpriteTypes) return {0, 0};
    if (actionSprite == 0) return {PersonWalkFirst(spriteType), uint8_t(PersonWalkFrames(spriteType))};
    return {PersonActionFirst(PersonFigureOf(spriteType), actionSprite), PersonActionSpriteFrames};
}

// The action sprite by action. The animations the data draws: 1 standing, 2 standing and waiting,
// 3 arms waving, 4 jumping, 5 bending, 6 reaching forward, 7 sitting.
inline constexpr uint8_t PersonActionSpriteStand = 1;
inline constexpr uint8_t PersonActionSpriteWait = 2;
inline constexpr uint8_t PersonActionSpriteWave = 3;
inline constexpr uint8_t PersonActionSpriteJump = 4;
inline constexpr uint8_t PersonActionSpriteBend = 5;
inline constexpr uint8_t PersonActionSpriteReach = 6;
inline constexpr uint8_t PersonActionSpriteSit = 7;
inline constexpr uint8_t PersonActionSpriteTable[PersonActionCount] = {
    PersonActionSpriteStand, PersonActionSpriteReach, PersonActionSpriteBend, // check time, eat, shake head
    PersonActionSpriteBend,  PersonActionSpriteSit,   PersonActionSpriteSit,  // empty pockets, sitting acts
    PersonActionSpriteSit,   PersonActionSpriteJump,  PersonActionSpriteBend, // sitting, wow, throw up
    PersonActionSpriteWave,  PersonActionSpriteReach, PersonActionSpriteWave, // scratch head, sweep, drowning
    PersonActionSpriteStand, PersonActionSpriteStand, PersonActionSpriteBend, // radio, fix done, station
    PersonActionSpriteBend,  PersonActionSpriteBend,  PersonActionSpriteBend, // restraints, ground
    PersonActionSpriteReach, PersonActionSpriteReach, PersonActionSpriteJump, // vehicle, watering, joy
    PersonActionSpriteReach, PersonActionSpriteStand, PersonActionSpriteReach, // map, look around, bin
    PersonActionSpriteWave,  PersonActionSpriteReach, PersonActionSpriteJump,  // wave, photo, clap
    PersonActionSpriteBend,  PersonActionSpriteJump,                           // disgust, dance
};

// Poses (+0x6d): how a person walks when no action runs.
enum PersonPose : uint8_t {
    PersonPoseNormal = 0,
    PersonPoseSlideMat = 1, // carrying a mat up the spiral slide
    PersonPoseMower = 2,    // pushing a lawn mower
};
inline constexpr int PersonPoseCount = 3;
// The action sprite by pose: the walk, or the mower pushed ahead.
inline constexpr uint8_t PersonPoseSpriteTable[PersonPoseCount] = {0, 0, PersonActionSpriteReach};

// The animation frame shown at an action's frame: its frames spread over the drawn ones.
constexpr uint8_t PersonActionAnimationFrame(uint8_t action, uint8_t actionFrame) {
    return uint8_t(actionFrame * PersonActionSpriteFrames / PersonActionFrameCount(action));
}

// The screen box of a person around its point, unzoomed pixels: what its sprite's images cover.
struct PersonExtents {
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
};
// The walk by sprite type: what is carried shows there (a balloon or umbrella stands tall).
inline constexpr PersonExtents PersonWalkExtents[PersonSpriteTypeCount] = {
    {6, 14, 3}, {7, 14, 4}, {8, 14, 4}, {7, 15, 4}, {6, 16, 3}, {6, 16, 3}, {6, 16, 3},
    {6, 16, 3}, {6, 16, 3}, {6, 16, 3}, {6, 16, 3}, {6, 16, 3}, {8, 14, 3}, {8, 14, 3},
    {8, 14, 3}, {8, 14, 3}, {9, 22, 3}, {9, 14, 3}, {9, 19, 3}, {8, 14, 3}, {8, 14, 3},
    {8, 14, 3}, {6, 14, 3}, {6, 14, 3}, {6, 14, 3}, {6, 14, 3}, {6, 14, 3},
};
// The other action sprites by figure (1..7; entry 0 unused: the walk is by sprite type).
inline constexpr PersonExtents PersonActionExtents[PersonFigureCount][PersonActionSpriteTypes] = {
    {{}, {6, 14, 3}, {6, 14, 3}, {6, 15, 3}, {6, 17, 3}, {6, 14, 3}, {8, 14, 3}, {8, 12, 3}},
    {{}, {7, 14, 4}, {7, 14, 4}, {7, 15, 4}, {7, 17, 4}, {7, 14, 4}, {8, 14, 4}, {8, 13, 4}},
    {{}, {6, 16, 3}, {6, 16, 3}, {6, 16, 3}, {6, 19, 3}, {8, 15, 3}, {8, 16, 3}, {8, 14, 3}},
};
constexpr PersonExtents PersonExtentsOf(uint8_t spriteType, uint8_t actionSprite) {
    if (!PersonSpriteTypeValid(spriteType)) return PersonWalkExtents[0];
    if (actionSprite == 0 || actionSprite >= PersonActionSpriteTypes) return PersonWalkExtents[spriteType];
    return PersonActionExtents[PersonFigureOf(spriteType)][actionSprite];
}

// The action sprite (+0x6e) from the running action, or from the pose when none runs; the extents
// follow it.
void PersonUpdateActionSprite(Entity& person);
// The person stands idle (action PersonActionIdle) in an idle animation (+0x6f), whose extents it takes.
void PersonUseIdleSprite(Entity& person, uint8_t idleSprite);
// Takes a pose; an idle person's frame restarts; the action sprite follows.
void PersonSetPose(Entity& person, uint8_t pose);
// Starts an action at its first frame, with its sprite.
void PersonActionStart(Entity& person, uint8_t action);
