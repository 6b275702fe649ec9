#pragma once
// Effect entities (floating money, smoke, crash debris, explosions, fountain jets, balloons, water
// creatures) and litter. Both ride on the entity store; these records name the bytes after the head.
#include <cstddef>
#include <cstdint>

#include "core/entity.h"

enum EffectKind : uint8_t {
    EffectKindSmoke = 0,
    EffectKindMoney = 1,
    EffectKindCrashParticle = 2,
    EffectKindExplosionCloud = 3,
    EffectKindExplosionFlare = 4,
    EffectKindCrashSplash = 5,
    EffectKindFountainJet = 6,
    EffectKindBalloon = 7,
    EffectKindWaterCreature = 8,
};
inline constexpr uint8_t EffectKindCount = 9;

// The path addition whose tiles start fountain jets.
inline constexpr uint8_t PathAdditionFountain = 5;

inline constexpr uint8_t LitterKindCount = 5;
inline constexpr int LitterCap = 500;

// Money effects rise for this many moves, one every second step.
inline constexpr uint16_t MoneyEffectMoves = 55;
inline constexpr uint16_t MoneyWobblePhases = 22;
inline constexpr uint16_t TextMoneyGain = 1425; // "+ " and the amount
inline constexpr uint16_t TextMoneyLoss = 1426; // "- " and the amount

// Balloon states (the counter field of a balloon).
inline constexpr uint16_t BalloonRising = 0;
inline constexpr uint16_t BalloonBursting = 1;
inline constexpr int16_t BalloonBurstHeight = 974;

// Water creature states.
enum WaterCreatureState : uint8_t {
    WaterCreatureArriving = 0,
    WaterCreatureOnWater = 1,
    WaterCreatureAnimationA = 2,
    WaterCreatureAnimationB = 3,
    WaterCreatureLeaving = 4,
};
inline constexpr int16_t WaterCreatureFlightHeight = 496;
// Image frames of the two short animations on the water, by phase.
inline constexpr uint8_t WaterCreatureFramesA[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                                     2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0};
inline constexpr uint8_t WaterCreatureFramesB[39] = {4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7,
                                                     7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 6, 6, 6,
                                                     6, 5, 5, 5, 5, 4, 4, 4, 4, 0, 0, 0, 0};

// Sounds the effects play.
inline constexpr uint8_t SoundDebrisSplash = 17;
inline constexpr uint8_t SoundBalloonPop = 33;

#pragma pack(push, 1)

struct EffectSubUnits {
    uint16_t x;
    uint16_t y;
    uint16_t z;
};

// The bytes of an effect from offset 0x24 of its entity record.
struct EffectFields {
    // Lifetime (debris), step count (money), accumulator (smoke), state (balloon).
    uint16_t counter;
    uint16_t phase; // animation phase; the frame is the high byte
    int32_t moneyAmount;
    uint8_t colours[2];
    uint8_t subType;  // debris image set
    uint8_t jetFlags; // fountain jet pattern flags; bit 7 picks the side of the jet's edge
    union {
        EffectSubUnits fraction; // debris: position below one world unit, in 1/65536
        EffectSubUnits target;   // water creature: where it lands
    };
    uint8_t unused36[2];
    int32_t velocityX; // 1/65536 world units per step
    int32_t velocityY;
    int32_t velocityZ;
    int16_t textOffsetX;
    union {
        uint16_t wobblePhase; // money
        uint16_t generation;  // fountain jet
    };
    uint8_t state; // water creature
};

// The bytes of a litter entity from offset 0x24.
struct LitterFields {
    uint32_t creationTick; // WorldTicks when it was dropped
};

#pragma pack(pop)

inline constexpr size_t EntityKindOffset = offsetof(Entity, kindBytes);
static_assert(EntityKindOffset + offsetof(EffectFields, phase) == 0x26);
static_assert(EntityKindOffset + offsetof(EffectFields, moneyAmount) == 0x28);
static_assert(EntityKindOffset + offsetof(EffectFields, colours) == 0x2c);
static_assert(EntityKindOffset + offsetof(EffectFields, subType) == 0x2e);
static_assert(EntityKindOffset + offsetof(EffectFields, fraction) == 0x30);
static_assert(EntityKindOffset + offsetof(EffectFields, velocityX) == 0x38);
static_assert(EntityKindOffset + offsetof(EffectFields, velocityZ) == 0x40);
static_assert(EntityKindOffset + offsetof(EffectFields, textOffsetX) == 0x44);
static_assert(EntityKindOffset + offsetof(EffectFields, wobblePhase) == 0x46);
static_assert(EntityKindOffset + offsetof(EffectFields, state) == 0x48);
static_assert(sizeof(EffectFields) <= sizeof(Entity::kindBytes));

inline EffectFields& EffectOf(Entity& entity) {
    return *reinterpret_cast<EffectFields*>(entity.kindBytes);
}
inline LitterFields& LitterOf(Entity& entity) {
    return *reinterpret_cast<LitterFields*>(entity.kindBytes);
}

// A new effect of a kind at a world point with the kind's screen sizes and its fields zeroed, or
// null when the store keeps its last records from effects.
Entity* EffectCreate(EffectKind kind, int32_t x, int32_t y, int32_t z);

// Once per game step: every effect, in list order.
void MiscEntitiesStep();

// Creators. Each creates nothing when the store has no record to spare for an effect.
// The floating money text: `amount` rises from world point x, y, z.
void MoneyEffectCreate(int32_t amount, int32_t x, int32_t y, int32_t z);
// A puff of a vehicle's smoke, only where the point is above the land.
void SmokeEffectCreate(int32_t x, int32_t y, int32_t z);
// One piece of crash debris in two colours.
void CrashParticleCreate(int32_t x, int32_t y, int32_t z, uint8_t primaryColour, uint8_t secondaryColour);
void ExplosionCloudCreate(int32_t x, int32_t y, int32_t z);
void ExplosionFlareCreate(int32_t x, int32_t y, int32_t z);
void CrashSplashCreate(int32_t x, int32_t y, int32_t z);
// A released balloon, rising (BalloonRising) or already bursting (BalloonBursting).
void MiscEffectCreateKind7(int32_t x, int32_t y, int32_t z, uint8_t colour, uint16_t state);

// Fountain jets (fountains.cpp). `direction` is 0..3; flags as EffectFields::jetFlags.
void FountainJetCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t flags,
                       uint16_t generation);
// Starts the jets of the fountain path at world x, y with the given base height.
void FountainJetsStart(int32_t x, int32_t y, uint8_t baseHeight);
void FountainJetUpdate(Entity& entity);

// Water creatures (water_creatures.cpp). True when a flock was created on a lake; each try picks
// one tile of the map's centre, so callers try again.
bool WaterCreaturesSpawn();
// One creature that flies in from a map edge to land near world point x, y.
void WaterCreatureCreate(int32_t x, int32_t y);
void WaterCreatureUpdate(Entity& entity);
// Frees every water creature.
void WaterCreaturesRemove();

// Litter (litter.cpp).
// Drops litter of a kind 0..4 near world point x, y, z, moved a little in direction 0..31; only on
// a path where the park may build.
void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind);
// Removes the litter on the tile at world x, y within 32 height units of world z.
void LitterRemoveAt(int32_t x, int32_t y, int32_t z);
// Sweeps the litter of the tile within 8 units of x, y and 16 of z; returns the pieces swept.
int LitterFindNear(int32_t x, int32_t y, int32_t z);
