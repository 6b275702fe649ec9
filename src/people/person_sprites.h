#pragma once
// The person sprite table: frame counts of the animations, the extents of the sprite types and the
// first image of each sprite type's animations (numbers from the image table).
#include <cstdint>

#include "gfx/image_table.h"

inline constexpr int PersonActionCount = 0x1d;

// Frames of each action's animation; an action ends after its last frame. A mechanic's repairs
// (0x0f to 0x12) run long: their work is done at late frames.
inline constexpr uint8_t PersonActionFrames[PersonActionCount] = {
    16, 24, 12, 12,  20, 20, 20, 16, 24, 16, 16, 32, 16, 16, 16,
    48, 96, 48, 112, 16, 20, 24, 16, 16, 16, 16, 24, 16, 16,
};

constexpr uint8_t PersonActionFrameCount(uint8_t action) {
    return action < PersonActionCount ? PersonActionFrames[action] : 1;
}

// Walking animations have eight frames; a slow, laden walk has twelve.
constexpr uint8_t PersonWalkFrameCount(uint8_t spriteType, uint8_t actionSpriteType) {
    return actionSpriteType == 0 ? uint8_t(PersonWalkFrames(spriteType)) : 8;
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
