// What a train sounds like this step: its running sound, its riders' screams or its whistle, the
// lift under it, and the pitch its speed and heading give. The sound placement plays them.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/game_state_image.h"
#include "core/random.h"
#include "rides/vehicle_states.h"

namespace {

constexpr uint8_t SoundNone = VehicleSoundNone;
// A scream was weighed for this drop and none came.
constexpr uint8_t ScreamNoneThisDrop = 0xfe;
constexpr uint8_t SoundWhistle = 0x12;

constexpr int64_t RunningSoundSpeed = 0x10000;
constexpr int RunningVolumeBase = 0xd0;
constexpr int VolumeFull = 0xff;
constexpr int LiftVolume = 0xf3;
constexpr uint32_t WhistlePeriodMask = 0x7f;
constexpr int64_t WhistleSpeed = 0x40000;
constexpr uint32_t WhistleChance = 0x5555;
constexpr int64_t ScreamSpeed = 0x2c000;

// A slot fades its old sound out by this much per step and brings a new one in below this.
constexpr int FadeOutStep = 9;
constexpr int FadeInStep = 15;
constexpr int FadeSwitchVolume = 0x50;

// The screams of each set.
struct ScreamSet {
    uint8_t count;
    uint8_t sounds[5];
};
constexpr ScreamSet ScreamSets[VehicleScreamSetCount] = {
    {4, {3, 7, 8, 9, 0}},
    {5, {3, 7, 8, 9, 35}},
    {5, {10, 11, 35, 7, 8}},
};

// Pitch images of a car going down, forward (and, ridden backward, the climbing ones).
bool DescendingForward(uint8_t pitch) {
    return (pitch >= 5 && pitch <= 8) || (pitch >= 17 && pitch <= 23);
}
bool DescendingBackward(uint8_t pitch) {
    return (pitch >= 1 && pitch <= 4) || (pitch >= 9 && pitch <= 15);
}

// The pitch a sound shifts by, per image direction: highest coming straight at the viewer
// (direction 12, toward +x +y), lowest going away (direction 28). Units of 1/16384.
constexpr int16_t QuarterCosine[9] = {16384, 16069, 15137, 13623, 11585, 9102, 6270, 3196, 0};
constexpr int16_t HeadingFactorOf(int direction) {
    const int away = (direction - 12 + 32) % 32;
    const int fromAxis = away % 16;
    const int cosine = fromAxis <= 8 ? QuarterCosine[fromAxis] : -QuarterCosine[16 - fromAxis];
    return int16_t(away < 16 ? cosine : -cosine);
}
constexpr auto HeadingFactors = [] {
    std::array<int16_t, 32> factors{};
    for (int direction = 0; direction < 32; direction++)
        factors[direction] = HeadingFactorOf(direction);
    return factors;
}();

struct Sound {
    uint8_t id;
    uint8_t volume;
};

// The riders scream on a drop, each drop weighed once; a whistle blows now and then.
Sound SecondSoundChoose(Entity& firstCar, const VehicleTypeSoundsRecord& sounds, uint16_t typeFlags) {
    VehicleFields& car = VehicleOf(firstCar);
    const int64_t velocity = car.velocity;
    const int64_t speed = std::abs(velocity);
    if (sounds.kind == VehicleSoundKindWhistle) {
        // Each period a whistle ends, and at speed another may blow at once.
        if ((GameState.stepCounter & WhistlePeriodMask) == 0) {
            car.scream = SoundNone;
            if (speed >= WhistleSpeed && (RandomNext() & 0xffff) <= WhistleChance) car.scream = SoundWhistle;
        }
        if (car.scream != SoundNone) return {car.scream, VolumeFull};
    } else if (typeFlags & VehicleTypeFlagScreams) {
        int riders = 0;
        bool descending = false;
        // Below screaming speed no car descends fast enough, so the cars need no look.
        if (speed >= ScreamSpeed) TrainForEachCar(firstCar, [&](Entity& entity) {
            riders += VehicleOf(entity).ridersSeated;
            const uint8_t pitch = VehiclePitch(entity);
            if (velocity >= ScreamSpeed && DescendingForward(pitch)) descending = true;
            if (velocity <= -ScreamSpeed && DescendingBackward(pitch)) descending = true;
        });
        if (riders == 0 || !descending) {
            car.scream = SoundNone;
        } else if (car.scream == SoundNone) {
            const uint32_t random = RandomNext();
            const ScreamSet& set = ScreamSets[std::min<int>(sounds.kind, VehicleScreamSetCount - 1)];
            if (int(random & 15) > riders)
                car.scream = ScreamNoneThisDrop;
            else
                car.scream = set.sounds[(((random >> 8) & 0xff) * set.count) >> 8];
        }
        if (car.scream != SoundNone && car.scream != ScreamNoneThisDrop) return {car.scream, VolumeFull};
    }
    if ((car.soundFlags & VehicleSoundFlagLift) && sounds.second != SoundNone)
        return {sounds.second, LiftVolume};
    return {SoundNone, 0};
}

// A slot follows the sound wanted of it: the same sound swells to its volume, another fades the
// old one out before it comes in, quietly unless it is wanted at full volume.
void SoundSlotMove(uint8_t& id, uint8_t& volume, Sound wanted) {
    if (wanted.id == id) {
        if (id == SoundNone) return;
        volume = uint8_t(volume < wanted.volume ? std::min(volume + FadeInStep, int{wanted.volume})
                                                : wanted.volume);
        return;
    }
    if (id != SoundNone) {
        volume = uint8_t(std::max(volume - FadeOutStep, 0));
        if (volume >= FadeSwitchVolume) return;
    }
    id = wanted.id;
    // A sound wanted at full volume (a scream, a whistle) starts at full volume.
    if (wanted.id == SoundNone)
        volume = 0;
    else
        volume = wanted.volume == VolumeFull ? VolumeFull : uint8_t(wanted.volume / 4);
}

} // namespace

void VehicleSoundsUpdate(Entity& firstCar) {
    VehicleFields& car = VehicleOf(firstCar);
    if (!VehicleTypeValid(car.vehicleType)) return;
    const VehicleTypeSoundsRecord& sounds = VehicleTypeSounds[car.vehicleType];
    const int64_t speed = std::abs(int64_t{car.velocity});
    Sound running{SoundNone, 0};
    if (speed > RunningSoundSpeed && sounds.running != SoundNone)
        running = {sounds.running, uint8_t(std::min<int64_t>(
                                       RunningVolumeBase + ((speed - RunningSoundSpeed) >> 15), VolumeFull))};
    const Sound second = SecondSoundChoose(firstCar, sounds, VehicleTypeInfo[car.vehicleType].flags);
    SoundSlotMove(car.soundId, car.soundVolume, running);
    SoundSlotMove(car.secondSoundId, car.secondSoundVolume, second);
    const int64_t shift = ((int64_t{car.velocity} >> 14) * HeadingFactors[firstCar.direction & 31]) >> 14;
    car.soundFrequencyShift = int8_t(std::clamp<int64_t>(shift, -127, 127));
}
