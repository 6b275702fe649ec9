#pragma once
// Map animations (map records whose pictures change on their own) and the map tile step (grass,
// scenery age, fountains).
#include <cstddef>
#include <cstdint>

inline constexpr int MapAnimationCapacity = 1000;

enum MapAnimationType : uint8_t {
    MapAnimationRideEntrance = 0,
    MapAnimationQueueLine = 1,
    MapAnimationSmallScenery = 2,
    MapAnimationParkEntrance = 3,
    MapAnimationWaterfalls = 4,
    MapAnimationRapids = 5,
    MapAnimationOnRidePhoto = 6,
    MapAnimationWhirlpool = 7,
};
inline constexpr uint8_t MapAnimationTypeCount = 8;

// Map records visited by the tile step in each game step.
inline constexpr int MapTileStepTilesPerStep = 10;
inline constexpr uint16_t MapTileStepCursorMask = 0x3fff;

// Grass byte of a surface: length in bits 0-2, a half-cycle flag and a growth counter.
inline constexpr uint8_t GrassLengthMask = 0x07;
inline constexpr uint8_t GrassHalfCycle = 0x08;
inline constexpr uint8_t GrassCounterStep = 0x10;
inline constexpr uint8_t GrassCut = 1;
inline constexpr uint8_t GrassLengthLongest = 6;

#pragma pack(push, 1)
struct MapAnimation {
    uint8_t baseHeight; // of the animated record
    uint8_t type;       // MapAnimationType
    uint16_t x;         // world x of the tile
    uint16_t y;
};
#pragma pack(pop)
static_assert(sizeof(MapAnimation) == 6);
static_assert(offsetof(MapAnimation, type) == 1);
static_assert(offsetof(MapAnimation, x) == 2);
static_assert(offsetof(MapAnimation, y) == 4);

void MapTileStep();
void AnimatedObjectsStep();
// Lists an animated element at world x, y, base height; a full list or a repeat adds nothing.
void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t type);
