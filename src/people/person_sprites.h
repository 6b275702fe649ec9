#pragma once
// What the logic reads of the person sprite table: frame counts of the animations and the extents
// of the sprite types. The images themselves belong to the painter.
#include <cstdint>

inline constexpr int PersonSpriteTypeCount = 27;
inline constexpr int PersonActionCount = 0x1d;

// Frames of each action's animation; an action ends after its last frame.
inline constexpr uint8_t PersonActionFrames[PersonActionCount] = {
    16, 24, 12, 12, 20, 20, 20, 16, 24, 16, 16, 32, 16, 16, 16,
    16, 16, 16, 16, 16, 20, 24, 16, 16, 16, 16, 24, 16, 16,
};

constexpr uint8_t PersonActionFrameCount(uint8_t action) {
    return action < PersonActionCount ? PersonActionFrames[action] : 1;
}

// Walking animations have eight frames; a slow, laden walk has twelve.
constexpr uint8_t PersonWalkFrameCount(uint8_t spriteType, uint8_t actionSpriteType) {
    return actionSpriteType == 0 && spriteType >= 12 && spriteType <= 21 ? 12 : 8;
}

constexpr bool PersonSpriteTypeValid(uint8_t spriteType) {
    return spriteType < PersonSpriteTypeCount;
}
constexpr bool PersonActionValid(uint8_t action) {
    return action < PersonActionCount || action >= 0xfe;
}
