/*
 * Creates the short-lived visual effects as entities and advances each of them once per game step.
 * EffectCreate takes a record from the entity store, clears it and places it, and the creators
 * then fill in the fields their kind needs. MiscEntitiesStep walks the effects list and hands each
 * entity to MiscEntityUpdate, which marks its screen area for redrawing and passes it to the
 * update for its kind. An update may free its own entity, so code must stop using the record once
 * a helper has ended it. The kinds share one set of fields, and counter in particular means
 * something different in each.
 */
#include "core/effects.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "gfx/text_codes.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "ui/sound.h"
#include "ui/viewport.h"

namespace {

struct EffectSizes {
    uint8_t halfWidth;
    uint8_t heightAbove;
    uint8_t heightBelow;
    bool unzoomedOnly; // redrawn (and drawn) only in unzoomed views
};

// Indexed by EffectKind, so the rows must stay in the order of the enum. EffectCreate copies the
// sizes into the entity, where they become its screen bounds.
constexpr EffectSizes EffectSizeTable[EffectKindCount] = {
    {20, 18, 16, false}, // smoke
    {64, 20, 30, false}, // money
    {8, 8, 8, true},     // crash particle
    {44, 32, 34, false}, // explosion cloud
    {33, 51, 16, false}, // explosion flare
    {25, 85, 8, false},  // crash splash
    {33, 36, 12, true},  // fountain jet
    {13, 22, 11, false}, // balloon
    {9, 12, 9, true},    // water creature
};

// Kinds that only play their frames: the phase step and the phase that ends them.
struct PhaseAnimation {
    uint16_t step;
    uint16_t end;
};
// Phases count 1/256 frames. Smoke moves a quarter frame a step, so it ends after 0xe00 / 0x40 =
// 56 steps, having shown 14 frames.
constexpr PhaseAnimation SmokeAnimation = {0x40, 0xe00};
constexpr PhaseAnimation ExplosionCloudAnimation = {0x80, 0x1200};
constexpr PhaseAnimation ExplosionFlareAnimation = {0x55, 0x1c00};
constexpr PhaseAnimation CrashSplashAnimation = {0x40, 0x1f00};

// Height above the creator's point at which the crash effects start.
constexpr int32_t ExplosionCloudRise = 4;
constexpr int32_t ExplosionFlareRise = 3;
constexpr int32_t CrashSplashRise = 4;

// Added to a 16-bit accumulator, whose carry lifts the smoke by one unit. From 0 the first carry
// comes on the fourth step (three make just 0xffff) and the next on the seventh, which gives 18
// units over the 56 steps.
constexpr uint16_t SmokeRiseStep = 0x5555;

constexpr uint16_t DebrisLifetimeBase = 140;
constexpr int32_t DebrisGravity = 0x13b1;
constexpr uint16_t DebrisPhaseStep = 0x55;
constexpr uint16_t DebrisPhaseEnd = 0xc00; // 12 frames
constexpr int32_t DebrisImageSets = 5;

// Accumulates in the low byte of the phase in the same way: a carry about every third step lifts
// the balloon one unit and advances its frame.
constexpr uint8_t BalloonRiseStep = 0x55;
constexpr uint16_t BalloonBurstFrameStep = 0x100;
constexpr uint16_t BalloonBurstEnd = 0x500; // 5 frames

// One screen unit up for each view rotation, in world x, y.
constexpr WorldDelta MoneyRiseTable[4] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

bool FitsWorldZ(int32_t z) {
    return z >= std::numeric_limits<int16_t>::min() && z <= std::numeric_limits<int16_t>::max();
}

// Moves an effect, or ends it when the point lies off the map.
bool EffectMoveOrEnd(Entity& entity, int32_t x, int32_t y, int32_t z) {
    // Checked on the 32-bit values, because the casts to int16_t below would wrap a point outside
    // the range to some other place.
    if (!WorldInMap(x, y) || !FitsWorldZ(z)) {
        EntityFree(entity);
        return false;
    }
    EntityMove(entity, int16_t(x), int16_t(y), int16_t(z));
    return true;
}

void PhaseAnimationUpdate(Entity& entity, PhaseAnimation animation) {
    EffectFields& effect = EffectOf(entity);
    effect.phase = uint16_t(effect.phase + animation.step);
    if (effect.phase >= animation.end) EntityFree(entity);
}

void SmokeUpdate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    const uint32_t sum = uint32_t(effect.counter) + SmokeRiseStep;
    effect.counter = uint16_t(sum);
    // A failed move has already put the record on the free list, so the animation must not go on
    // with it.
    if (sum > 0xffff && !EffectMoveOrEnd(entity, entity.x, entity.y, entity.z + 1)) return;
    PhaseAnimationUpdate(entity, SmokeAnimation);
}

// The wobble advances every step, but the text moves only on even counts. It is freed on its 110th
// step, right after the 55th move.
void MoneyUpdate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    effect.wobblePhase = uint16_t((effect.wobblePhase + 1) % MoneyWobblePhases);
    effect.counter++;
    if (effect.counter & 1) return;
    // The rise is a diagonal step in world x and y with z unchanged. The rotation is read at every
    // move, so the text keeps rising on screen after the view is turned.
    const WorldDelta rise = MoneyRiseTable[CurrentRotation & 3];
    if (!EffectMoveOrEnd(entity, entity.x + rise.x, entity.y + rise.y, entity.z)) return;
    if (effect.counter / 2 >= MoneyEffectMoves) EntityFree(entity);
}

// Air slows the debris by 1/256 of its speed a step. Kept within a range whose negation fits, as
// a saved velocity may hold anything.
int32_t DebrisDrag(int64_t velocity) {
    // The shift rounds down, so a negative velocity shrinks all the way to 0, while a positive one
    // below 256 is no longer slowed. 65536 becomes 65280.
    velocity -= velocity >> 8;
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    return int32_t(std::clamp(velocity, -limit, limit));
}

// One axis of debris flight: position and its 1/65536 fraction advanced by the velocity.
int32_t DebrisAdvance(int32_t position, uint16_t& fraction, int32_t velocity) {
    // Works on one combined fixed-point number, so borrows come out right for negative velocities:
    // position 10, fraction 0 and velocity -1 give position 9, fraction 0xffff.
    const int64_t fine = int64_t(position) * 65536 + fraction + velocity;
    fraction = uint16_t(fine & 0xffff);
    return int32_t(fine >> 16);
}

void CrashParticleUpdate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    // A lifetime of 0 (only from a file) would otherwise wrap and keep the debris flying.
    if (effect.counter <= 1) {
        EntityFree(entity);
        return;
    }
    effect.counter--;
    effect.velocityX = DebrisDrag(effect.velocityX);
    effect.velocityY = DebrisDrag(effect.velocityY);
    // Widened before gravity is taken off, as a velocity near the int32_t minimum would overflow
    // in 32 bits.
    effect.velocityZ = DebrisDrag(int64_t{effect.velocityZ} - DebrisGravity);

    const int32_t oldZ = entity.z;
    // Copied to locals because DebrisAdvance takes a uint16_t reference, which must be aligned,
    // and a packed struct does not promise that.
    uint16_t fractionX = effect.fraction.x;
    uint16_t fractionY = effect.fraction.y;
    uint16_t fractionZ = effect.fraction.z;
    const int32_t x = DebrisAdvance(entity.x, fractionX, effect.velocityX);
    const int32_t y = DebrisAdvance(entity.y, fractionY, effect.velocityY);
    int32_t z = DebrisAdvance(entity.z, fractionZ, effect.velocityZ);
    effect.fraction = {fractionX, fractionY, fractionZ};
    // Tested here as well as in EffectMoveOrEnd, so that the land height is only looked up for a
    // point on the map.
    if (!WorldInMap(x, y)) {
        EntityFree(entity);
        return;
    }

    const LandHeight ground = LandHeightAt(x, y);
    // Water comes before land, so a piece that falls through both surfaces in one step splashes
    // and ends instead of bouncing. Comparing the old and new heights catches a fast piece that is
    // never exactly at the surface; one that was already below it is left alone.
    if (ground.water != 0 && oldZ >= ground.water && ground.water >= z) {
        SoundPlay(SoundDebrisSplash, SoundWhereMapPosition, x, y, ground.water);
        ExplosionFlareCreate(x, y, ground.water);
        EntityFree(entity);
        return;
    }
    if (oldZ >= ground.z && ground.z >= z) {
        // Bounces with its full speed, set back on the ground so that the next step starts from
        // the surface and not from below it.
        effect.velocityZ = -effect.velocityZ;
        z = ground.z;
    }
    if (!EffectMoveOrEnd(entity, x, y, z)) return;
    effect.phase = uint16_t(effect.phase + DebrisPhaseStep);
    // Subtracting the end, not setting 0, keeps the part of a frame left over, so the tumbling
    // loops evenly.
    if (effect.phase >= DebrisPhaseEnd) effect.phase = uint16_t(effect.phase - DebrisPhaseEnd);
}

void BalloonUpdate(Entity& entity) {
    EffectFields& effect = EffectOf(entity);
    if (effect.counter != BalloonRising) {
        effect.phase = uint16_t(effect.phase + BalloonBurstFrameStep);
        if (effect.phase >= BalloonBurstEnd) EntityFree(entity);
        return;
    }
    const uint32_t low = uint32_t(effect.phase & 0xff) + BalloonRiseStep;
    // Only the low byte is replaced, since the high byte holds the frame; the carry is added to it
    // separately below.
    effect.phase = uint16_t((effect.phase & 0xff00) | (low & 0xff));
    if (low <= 0xff) return;
    effect.phase = uint16_t(effect.phase + 0x100);
    const int32_t z = entity.z + 1;
    EntityMove(entity, entity.x, entity.y, int16_t(z));
    if (z >= BalloonBurstHeight) {
        effect.counter = BalloonBursting;
        // The phase changes meaning here, from rise accumulator and frame to burst frame, so it
        // has to start again from 0.
        effect.phase = 0;
        SoundPlay(SoundBalloonPop, SoundWhereMapPosition, entity.x, entity.y, entity.z);
    }
}

void MiscEntityUpdate(Entity& entity) {
    if (entity.kind >= EffectKindCount) {
        // A kind no creator makes cannot be stepped or drawn; it would only hold its record.
        EntityFree(entity);
        return;
    }
    // Done before the update because neither EntityMove nor EntityFree marks the place the effect
    // leaves; afterwards its old screen bounds would be lost.
    if (EffectSizeTable[entity.kind].unzoomedOnly)
        EntityInvalidateZoom0(entity);
    else
        EntityInvalidate(entity);
    switch (entity.kind) {
    case EffectKindSmoke:
        SmokeUpdate(entity);
        break;
    case EffectKindMoney:
        MoneyUpdate(entity);
        break;
    case EffectKindCrashParticle:
        CrashParticleUpdate(entity);
        break;
    case EffectKindExplosionCloud:
        PhaseAnimationUpdate(entity, ExplosionCloudAnimation);
        break;
    case EffectKindExplosionFlare:
        PhaseAnimationUpdate(entity, ExplosionFlareAnimation);
        break;
    case EffectKindCrashSplash:
        PhaseAnimationUpdate(entity, CrashSplashAnimation);
        break;
    case EffectKindFountainJet:
        FountainJetUpdate(entity);
        break;
    case EffectKindBalloon:
        BalloonUpdate(entity);
        break;
    case EffectKindWaterCreature:
        WaterCreatureUpdate(entity);
        break;
    }
}

} // namespace

Entity* EffectCreate(EffectKind kind, int32_t x, int32_t y, int32_t z) {
    // Refused before a record is allocated, so a bad kind or point has nothing to give back.
    if (kind >= EffectKindCount || !WorldInMap(x, y) || !FitsWorldZ(z)) return nullptr;
    Entity* entity = EntityAllocate(EntityAllocateEffect);
    if (entity == nullptr) return nullptr;
    // A record comes back from the free list as its last owner left it.
    std::memset(entity->kindHeadBytes, 0, sizeof entity->kindHeadBytes);
    std::memset(entity->kindBytes, 0, sizeof entity->kindBytes);
    entity->type = EntityTypeEffect;
    entity->kind = kind;
    entity->direction = 0;
    const EffectSizes sizes = EffectSizeTable[kind];
    // The sizes must be set before EntityMove, which works out the screen bounds from them.
    entity->halfWidth = sizes.halfWidth;
    entity->heightAbove = sizes.heightAbove;
    entity->heightBelow = sizes.heightBelow;
    EntityMove(*entity, int16_t(x), int16_t(y), int16_t(z));
    return entity;
}

void MiscEntitiesStep() {
    // New effects go to the front of the list, so a flare made by debris during this walk gets its
    // first update in the next step.
    EntityListForEach(EntityListEffects, MiscEntityUpdate);
}

void MoneyEffectCreate(int32_t amount, int32_t x, int32_t y, int32_t z) {
    Entity* entity = EffectCreate(EffectKindMoney, x, y, z);
    if (entity == nullptr) return;
    EffectFields& effect = EffectOf(*entity);
    effect.moneyAmount = amount;

    uint8_t arguments[4];
    // Negating as unsigned also handles the lowest int32_t, whose positive value does not fit: it
    // gives 0x80000000. The sign is carried by the choice of text.
    const uint32_t magnitude = amount < 0 ? 0u - uint32_t(amount) : uint32_t(amount);
    std::memcpy(arguments, &magnitude, sizeof arguments);
    FormatArguments cursor = FormatArgumentsOver(arguments, sizeof arguments);
    char text[TextBufferSize];
    // The font code comes first so that the width is measured in the small font. Half the width is
    // stored once here, negative, and centres the text: a width of 31 gives -15.
    text[0] = char(TextCodeFontSmall);
    FormatText(amount < 0 ? TextMoneyLoss : TextMoneyGain, cursor, text + 1, sizeof text - 1);
    effect.textOffsetX = int16_t(-MeasureTextWidth(text) / 2);
}

void SmokeEffectCreate(int32_t x, int32_t y, int32_t z) {
    if (!WorldInMap(x, y) || z <= LandHeightAt(x, y).z) return;
    EffectCreate(EffectKindSmoke, x, y, z);
}

void CrashParticleCreate(int32_t x, int32_t y, int32_t z, uint8_t primaryColour, uint8_t secondaryColour) {
    Entity* entity = EffectCreate(EffectKindCrashParticle, x, y, z);
    if (entity == nullptr) return;
    EffectFields& effect = EffectOf(*entity);
    // One random number supplies every field, so fields that use the same bits are linked.
    const uint32_t r = RandomNext();
    // At most 255 * 12 = 3060, just below DebrisPhaseEnd (3072), so the piece starts at a random
    // point of its loop.
    effect.phase = uint16_t((r & 0xff) * 12);
    effect.counter = uint16_t((r & 0x7f) + DebrisLifetimeBase);
    // Scales 0..255 to sets 0..4: 255 * 5 >> 8 = 4.
    effect.subType = uint8_t((((r >> 23) & 0xff) * DebrisImageSets) >> 8);
    // Sideways speed lies within 2 units a step either way; the upward speed below runs from 1 to
    // just under 5 units a step.
    effect.velocityX = int32_t(int16_t(r & 0xffff)) * 4;
    effect.velocityY = int32_t(int16_t(r >> 16)) * 4;
    effect.velocityZ = int32_t((r >> 8) & 0xffff) * 4 + 0x10000;
    effect.colours[0] = primaryColour;
    effect.colours[1] = secondaryColour;
}

void ExplosionCloudCreate(int32_t x, int32_t y, int32_t z) {
    EffectCreate(EffectKindExplosionCloud, x, y, z + ExplosionCloudRise);
}

void ExplosionFlareCreate(int32_t x, int32_t y, int32_t z) {
    EffectCreate(EffectKindExplosionFlare, x, y, z + ExplosionFlareRise);
}

void CrashSplashCreate(int32_t x, int32_t y, int32_t z) {
    EffectCreate(EffectKindCrashSplash, x, y, z + CrashSplashRise);
}

void MiscEffectCreateKind7(int32_t x, int32_t y, int32_t z, uint8_t colour, uint16_t state) {
    Entity* entity = EffectCreate(EffectKindBalloon, x, y, z);
    if (entity == nullptr) return;
    EffectFields& effect = EffectOf(*entity);
    // Any state other than BalloonRising is stored as bursting. Such a balloon starts at burst
    // frame 0, as EffectCreate cleared the phase, and no pop is played for it here.
    effect.counter = state == BalloonRising ? BalloonRising : BalloonBursting;
    effect.colours[0] = colour;
}
