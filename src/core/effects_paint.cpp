/*
 * Draws effect and litter entities by turning their current fields into image numbers and paint
 * calls. MiscEntityPaint picks the first image of the kind and adds a frame, taken from the phase
 * that the update code advances, and for some kinds a direction or a colour remap. It changes
 * nothing in the entity. Loaded records may hold any value, so frames, sets and phases are brought
 * into range before they select an image or index a table. The finely detailed kinds and litter
 * are skipped in zoomed-out views.
 */
#include <array>

#include "core/effects.h"
#include "gfx/text_format.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"

namespace {

constexpr uint32_t SmokeImageFirst = 0x920D;
constexpr uint32_t CrashParticleImageFirst = 0x1600; // 5 sets of 12 frames
constexpr uint8_t CrashParticleSetCount = 5;
constexpr uint8_t CrashParticleFrames = 12;
constexpr uint32_t ExplosionCloudImageFirst = 0x94A6;
constexpr uint32_t ExplosionFlareImageFirst = 0x94D7;
constexpr uint32_t CrashSplashImageFirst = 0x94B8;
constexpr uint32_t FountainJetImageFirst = 0x9535;
constexpr uint8_t FountainJetFrames = 16;
constexpr uint32_t BalloonImageFirst = 0x921B;
constexpr uint8_t BalloonBurstFrames = 5;
constexpr uint32_t WaterCreatureImageFirst = 0x957F;

// Frames of the last phase of each kind that runs until a phase limit.
constexpr uint8_t SmokeFrames = 0x0e;
// These counts match the high byte of each kind's end phase in effects.cpp: the cloud is freed at
// 0x1200, so it shows frames 0 to 0x11. Change both together.
constexpr uint8_t ExplosionCloudFrames = 0x12;
constexpr uint8_t ExplosionFlareFrames = 0x1c;
constexpr uint8_t CrashSplashFrames = 0x1f;

constexpr uint32_t LitterImageBases[LitterKindCount] = {38261, 38263, 38265, 38267, 38269};
constexpr uint8_t LitterImageMask = 1;

// Each character of a money text is moved down by the next entry from its wobble phase on: a wave
// over the 22 phases, repeated for the longest text.
constexpr int8_t MoneyWobbleWave[MoneyWobblePhases] = {0, 1,  1,  2,  2,  2,  2,  2,  2,  1,  1,
                                                       0, -1, -1, -2, -2, -2, -2, -2, -2, -1, -1};
// The text painter gets a pointer to entry 0..21 of this table, so the TextBufferSize entries
// beyond one wave keep the offsets of later characters inside it.
constexpr auto MoneyWobbleOffsets = [] {
    std::array<int8_t, MoneyWobblePhases + TextBufferSize> offsets{};
    for (size_t i = 0; i < offsets.size(); i++)
        offsets[i] = MoneyWobbleWave[i % MoneyWobblePhases];
    return offsets;
}();

// Flying creatures and the ones on the water, by state, phase.
constexpr uint8_t WaterCreatureFlyingFrames[6] = {8, 9, 10, 11, 12, 13};

bool Unzoomed() {
    // Without a draw target nothing counts as unzoomed, so the detailed kinds are not drawn.
    return PaintDrawTarget != nullptr && PaintDrawTarget->zoom == 0;
}

// An animation frame of a kind that ends at a phase limit; a phase past it shows the last frame.
uint32_t FrameOf(const EffectFields& effect, uint8_t frames) {
    const uint8_t frame = uint8_t(effect.phase >> 8);
    return frame < frames ? frame : frames - 1u;
}

void EffectImageAdd(ImageId image, int32_t z) {
    PaintAddImage(image, 0, 0, int16_t(z), 1, 1, 0);
}

uint8_t WaterCreatureFrame(const EffectFields& effect) {
    // Here the whole phase is the index, not its high byte. Flight loops through its six frames,
    // whereas the two animations fall back to entry 0 when the phase is past their table.
    const uint16_t phase = effect.phase;
    switch (effect.state) {
    case WaterCreatureArriving:
    case WaterCreatureLeaving:
        return WaterCreatureFlyingFrames[phase % std::size(WaterCreatureFlyingFrames)];
    case WaterCreatureAnimationA:
        return WaterCreatureFramesA[phase < std::size(WaterCreatureFramesA) ? phase : 0];
    case WaterCreatureAnimationB:
        return WaterCreatureFramesB[phase < std::size(WaterCreatureFramesB) ? phase : 0];
    default:
        return 0;
    }
}

void FountainJetPaint(Entity& entity, const EffectFields& effect, uint8_t screenDirection, int32_t z) {
    const uint8_t frame = uint8_t((effect.phase >> 8) % FountainJetFrames);
    // Three bits decide the side, and each one that is set flips it: half a turn of the screen
    // direction, half a turn of the jet's own direction, and flag bit 7. Screen direction 2,
    // entity direction 0 and flags 0x80 give 1 ^ 0 ^ 1 = 0.
    const int side =
        ((screenDirection >> 1) & 1) ^ (((entity.direction / 8) >> 1) & 1) ^ (effect.jetFlags >> 7);
    constexpr int16_t BoxOffsets[2][4][2] = {
        {{-32, 3}, {3, 0}, {0, 3}, {3, -32}},
        {{-32, -3}, {-3, 0}, {0, -3}, {-3, -32}},
    };
    // The box is a thin strip 32 long, along x for even screen directions and along y for odd
    // ones. Its offsets must agree: side 0, direction 0 starts at x -32, y 3 and reaches to x 0.
    const bool alongX = screenDirection % 2 == 0;
    PaintBoxOffset = {BoxOffsets[side][screenDirection][0], BoxOffsets[side][screenDirection][1],
                      int16_t(z + 6)};
    // Each direction has 16 images in a row, so direction 2, frame 5 is image 37 after the first.
    PaintAddImageBox(FountainJetImageFirst + 16u * screenDirection + frame, 0, 0, int16_t(z + 6),
                     alongX ? 32 : 1, alongX ? 1 : 32, 3);
}

} // namespace

void MiscEntityPaint(Entity& entity, uint8_t imageDirection, int32_t z) {
    const EffectFields& effect = EffectOf(entity);
    // Reduces 32 directions to quarter turns: 17 gives 2.
    const uint8_t screenDirection = uint8_t((imageDirection / 8) & 3);
    switch (entity.kind) {
    case EffectKindSmoke:
        EffectImageAdd(SmokeImageFirst + FrameOf(effect, SmokeFrames), z);
        break;
    case EffectKindMoney: {
        if (!Unzoomed()) break;
        const int32_t amount = effect.moneyAmount;
        const uint32_t magnitude = amount < 0 ? 0u - uint32_t(amount) : uint32_t(amount);
        // The remainder keeps a loaded phase inside the first wave of the offset table.
        const uint16_t phase = effect.wobblePhase % MoneyWobblePhases;
        // Uses the same text and magnitude that MoneyEffectCreate measured, so the stored offset
        // still centres it.
        PaintAddString(amount < 0 ? TextMoneyLoss : TextMoneyGain, magnitude, 0, 0,
                       &MoneyWobbleOffsets[phase], effect.textOffsetX, int16_t(z));
        break;
    }
    case EffectKindCrashParticle: {
        if (!Unzoomed()) break;
        // An unknown set is drawn as set 0. Set 2, frame 5 is image 2 * 12 + 5 = 29 after the
        // first.
        const uint8_t set = effect.subType < CrashParticleSetCount ? effect.subType : 0;
        const uint32_t number =
            CrashParticleImageFirst + set * CrashParticleFrames + FrameOf(effect, CrashParticleFrames);
        EffectImageAdd(ImageIdWithTwoRemaps(number, effect.colours[0], effect.colours[1]), z);
        break;
    }
    case EffectKindExplosionCloud:
        EffectImageAdd(ExplosionCloudImageFirst + FrameOf(effect, ExplosionCloudFrames), z);
        break;
    case EffectKindExplosionFlare:
        EffectImageAdd(ExplosionFlareImageFirst + FrameOf(effect, ExplosionFlareFrames), z);
        break;
    case EffectKindCrashSplash:
        EffectImageAdd(CrashSplashImageFirst + FrameOf(effect, CrashSplashFrames), z);
        break;
    case EffectKindFountainJet:
        if (Unzoomed()) FountainJetPaint(entity, effect, screenDirection, z);
        break;
    case EffectKindBalloon: {
        // A rising balloon loops through 8 images, so frame 11 shows image 3. The burst images
        // follow those 8 and hold on the last one.
        const uint8_t frame = uint8_t(effect.phase >> 8);
        const uint32_t number =
            effect.counter == BalloonRising
                ? BalloonImageFirst + (frame & 7)
                : BalloonImageFirst + 8 + (frame < BalloonBurstFrames ? frame : BalloonBurstFrames - 1);
        EffectImageAdd(ImageIdWithRemap(number, effect.colours[0]), z);
        break;
    }
    case EffectKindWaterCreature:
        // Each frame has four images, one per direction: frame 8 seen in direction 1 is image 33
        // after the first.
        if (Unzoomed())
            EffectImageAdd(WaterCreatureImageFirst + 4u * WaterCreatureFrame(effect) + screenDirection, z);
        break;
    default:
        break; // a kind the game does not know draws nothing
    }
}

void LitterPaint(Entity& entity, uint8_t, int32_t z) {
    if (!Unzoomed() || entity.kind >= LitterKindCount) return;
    // Each kind has two images, chosen by whether the rotation is even or odd: kind 2 at rotation
    // 3 is 38265 + 1 = 38266.
    const uint32_t image = LitterImageBases[entity.kind] + (CurrentRotation & LitterImageMask);
    PaintBoxOffset = {-4, -4, int16_t(z + 2)};
    PaintAddImageBox(image, 0, 0, int16_t(z), 4, 4, 0);
}
