/*
 * Keeps the game's sound in step with what the player sees, by choosing what should be heard and
 * passing volume, pan and frequency to the platform's samples and streams. One shared state record
 * holds every channel, and the step functions compare it with the world as it is now, then start,
 * adjust or release sounds. Vehicles, ride music and the crowd are measured through the viewport
 * of the window flagged for sound. Ride music needs its calls in order: begin, one add for a
 * playing ride, then update. Switching off or pausing only silences things; the next steps start
 * them again by themselves.
 */
#include "ui/sound.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "paint/paint_run.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/ride.h"
#include "platform/files.h"
#include "platform/sound_output.h"
#include "platform/sound_streams.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"
#include "ui/sound_tables.h"
#include "ui/window_manager.h"

int32_t SoundDeviceIndex = -1;

namespace {

constexpr int EffectChannelCount = 6;
constexpr int VehicleChannelCount = 6;
constexpr int MusicSourceLimit = 5;
constexpr uint16_t SoundNone = 0xffff;
constexpr uint8_t VehicleSoundIdNone = 0xff;
constexpr int32_t SoundWhereCentre = 0x8000;
constexpr int32_t DeviceRate = 22050;
constexpr uint8_t MuffleFull = 0x30;
// Muffling moves by this much a step, so going from 0 to MuffleFull (48) takes 12 steps and a
// vehicle entering a tunnel fades instead of jumping.
constexpr uint8_t MuffleStep = 4;
constexpr int32_t UndergroundDepth = 5;
constexpr uint8_t WeatherEffectRain = 1;
constexpr uint8_t WeatherEffectHeavyRain = 2;
constexpr int32_t RainQuietest = -4000;
constexpr int32_t RainLoudest = -1400;
constexpr int32_t RainVolumeStep = 80;
// Rain and crowd volumes in use are negative, so 1 can mark "not playing" without a separate flag.
constexpr int32_t RainNotPlaying = 1;
constexpr int32_t CrowdNotPlaying = 1;
constexpr uint8_t ThunderFree = 8;
constexpr uint8_t ThunderPlaying = 0;
constexpr uint8_t ThunderPairHalf = 1;
constexpr uint32_t ThunderStormChance = 436;
constexpr uint32_t ThunderFlashChance = 0x2000;
constexpr int32_t MusicQuietest = -4000;
constexpr uint32_t MusicOpenLead = 10000;
// Loudness taken off per zoom level, on the 0 to 255 scale of VehicleLoudness. ZoomIndex keeps the
// index within the three entries.
constexpr uint8_t VehicleZoomAttenuation[] = {0, 35, 70};
constexpr uint8_t MusicZoomAttenuation[] = {0, 30, 60};
constexpr char MusicPlaceholder[4] = {'x', 'x', 'x', 'x'};

// The channel is in use exactly while sound is not SoundNone; volume and pan keep the values of
// the last effect after it is freed.
struct EffectChannel {
    uint16_t sound = SoundNone;
    SampleSlot slot{};
    int32_t volume = 0;
    int32_t pan = 0;
};

// The values last sent to the platform, so that VehicleSoundPlay can skip calls that would change
// nothing.
struct VehicleSoundSlot {
    SampleSlot slot{};
    uint16_t sound = SoundNone;
    int32_t volume = 0;
    int32_t pan = 0;
    int32_t frequency = 0;
};

// Bound to one vehicle for as long as that vehicle stays audible. The muffle is remembered here
// from step to step because it moves gradually towards the source's target.
struct VehicleChannel {
    uint16_t entity = EntityNone;
    uint8_t muffle = 0;
    VehicleSoundSlot sounds[2];
};

// One audible vehicle as measured in the current step; rebuilt each SoundStep and matched to a
// channel by its entity index.
struct VehicleSource {
    uint16_t entity;
    int32_t panX;
    int32_t panY;
    int32_t frequency;
    uint8_t muffleTarget;
};

struct MusicSource {
    uint8_t ride;
    uint8_t record;
    uint32_t position;
    int32_t volume;
    int32_t pan;
    int32_t frequency;
};

// What a stream channel is playing. The pair of ride and record identifies it, and ride RideNone
// means the channel is idle.
struct MusicChannel {
    uint8_t ride = RideNone;
    uint8_t record = 0;
    int32_t volume = 0;
    int32_t pan = 0;
    int32_t frequency = 0;
};

// The sample slots are linked by the platform while they hold a buffer, so they stay where they
// are for the whole run and are only ever released, never copied over.
struct SoundState {
    bool soundsOn = true;
    // A count rather than a flag, so nested pauses need as many resumes before sound returns.
    uint8_t pauseCount = 0;
    // Set when the stream part of the platform has started. It can be false with a device open, in
    // which case effects work but music, crowd and title music stay silent.
    bool streaming = false;
    EffectChannel effects[EffectChannelCount];
    SampleSlot prepared[SoundPreparedIds.size()]{};
    VehicleChannel vehicles[VehicleChannelCount];
    MusicSource musicSources[MusicSourceLimit]{};
    int musicSourceCount = 0;
    // Valid from RideMusicBegin through the RideMusicAdd calls that follow it; null when no window
    // carries the sound viewport.
    const ViewportRecord* musicViewport = nullptr;
    uint8_t musicZoomAttenuation = 0;
    MusicChannel music[MusicChannelCount];
    // A length of 0 marks a record whose file is a placeholder: its position still moves on, but
    // it is never sent to a stream.
    uint32_t musicLengths[MusicRecordCount]{};
    SampleSlot rain{};
    int32_t rainVolume = RainNotPlaying;
    SampleSlot thunder[2]{};
    uint8_t thunderState[2] = {ThunderFree, ThunderFree};
    // Sound and volume of the left half, kept so that ThunderStep can start a matching right half
    // one step later.
    uint8_t thunderPairSound = 0;
    int32_t thunderPairVolume = 0;
    uint16_t thunderCountdown = 0;
    uint32_t thunderRandom = 0x1f123bb5;
    uint16_t flashCount = 0;
    int32_t crowdVolume = CrowdNotPlaying;
    bool titleMusic = false;
    SampleSlot intro{};
};

SoundState Sound;

bool DeviceOpen() {
    return SoundDeviceIndex >= 0;
}

// The screen pan of a screen coordinate: -2048 at the left (top) edge, 0 in the middle.
int32_t ScreenPan(int32_t at, int32_t extent) {
    // The cast makes the shift of a negative coordinate well defined. On a 640 wide screen, 160
    // gives 16384 - 32768 = -16384, shifted to -1024. Points off the screen go beyond -2048 and
    // 2048, which the loudness functions use to measure distance from the edge.
    return ((int32_t(uint32_t(at) << 16) / std::max(extent, 64)) - 0x8000) >> 4;
}

// Searches from the end of the window array, so the last flagged window wins. A window returned
// here has a viewport, which is why callers use it without a null check.
const WindowRecord* SoundWindow() {
    for (const WindowRecord* w = WindowEnd; w != WindowArray;) {
        --w;
        if (w->viewport != nullptr && (w->viewport->viewFlags & ViewFlagSoundViewport)) return w;
    }
    return nullptr;
}

struct ViewRect {
    int32_t left, top, right, bottom;
    // The left and top edges belong to the rectangle, the right and bottom edges do not.
    bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

ViewRect ViewRectOf(const ViewportRecord& v) {
    return {v.viewX, v.viewY, v.viewX + v.viewWidth, v.viewY + v.viewHeight};
}

// Where a view point lands on the screen through a viewport.
int32_t ScreenX(const ViewportRecord& v, int32_t viewX) {
    // View coordinates shrink by half per zoom level: a point 100 units right of viewX at zoom 1
    // lands 50 pixels right of screenX.
    return ((viewX - v.viewX) >> v.zoom) + v.screenX;
}
int32_t ScreenY(const ViewportRecord& v, int32_t viewY) {
    return ((viewY - v.viewY) >> v.zoom) + v.screenY;
}

uint8_t ZoomIndex(const ViewportRecord& v) {
    return std::min<uint8_t>(v.zoom, 2);
}

int32_t SurfaceWorldZ(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    // Without a surface element the ground counts as height 0, so only something below 0 is
    // treated as underground there.
    return surface == nullptr ? 0 : surface->baseHeight * HeightUnitWorldZ;
}

bool Stereo() {
    return Settings.stereo != 0;
}

int32_t Clamp(int64_t value, int32_t low, int32_t high) {
    return int32_t(std::clamp<int64_t>(value, low, high));
}

void SlotRelease(SampleSlot& slot) {
    ReleaseSampleBuffer(&slot);
}

// --- Vehicles --------------------------------------------------------------------------------

// How loud a vehicle is heard along one axis of the screen.
int32_t VehicleLoudness(int32_t pan) {
    const int32_t a = std::min(std::abs(pan), 0xfff);
    if (a <= 0x800) return 255;
    return std::clamp((0xc00 - a) / 4, 0, 255);
}

// Both sample slots are released before the channel is given up, since clearing the entity lets
// VehicleChannelFor hand it to another vehicle.
void VehicleChannelFree(VehicleChannel& channel) {
    for (VehicleSoundSlot& sound : channel.sounds) {
        SlotRelease(sound.slot);
        sound.sound = SoundNone;
    }
    channel.entity = EntityNone;
}

// Pitch rises with speed in either direction from a base of 11025. A velocity of 393216 gives
// 12288 after the shift, then 4134, so 15159 with no frequency shift; the high pitch flag doubles
// the speed part to 8268.
int32_t VehicleFrequency(const VehicleFields& car) {
    int64_t speed = std::abs(int64_t(car.velocity));
    if (car.vehicleType < VehicleTypeCount &&
        (VehicleTypeSounds[car.vehicleType].flags & VehicleSoundFlagHighPitch))
        speed *= 2;
    // Wider than the record keeps it, so a fast car or a large pitch offset cannot wrap round.
    const int64_t hertz = (((speed >> 5) * 5512) >> 14) + 11025 + 16 * int64_t(car.soundFrequencyShift);
    return Clamp(hertz, SoundFrequencyMin, SoundFrequencyMax);
}

// Fills sources, which must have room for VehicleChannelCount entries, and returns how many were
// written. A vehicle counts when it has at least one sound and its sprite box overlaps the audible
// rectangle.
int VehicleSourcesFind(const WindowRecord& window, VehicleSource* sources) {
    const ViewportRecord& v = *window.viewport;
    ViewRect rect = ViewRectOf(v);
    // The main view listens a quarter of its width beyond all four sides, so vehicles just off
    // screen are collected and can fade through VehicleLoudness instead of stopping at the edge.
    if (window.windowClass == WindowClassMainView) {
        const int32_t margin = v.viewWidth / 4;
        rect = {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
    }
    int count = 0;
    // Vehicles with a car linked behind them are collected first and single or last cars second,
    // so the former take the limited places when there are more than six.
    for (const bool linked : {true, false}) {
        EntityListForEach(EntityListVehicles, [&](Entity& e) {
            // Returning from the lambda skips one entity, not the walk, so the limit is tested for
            // each one to keep the array from overrunning.
            if (count >= VehicleChannelCount) return;
            const VehicleFields& car = VehicleOf(e);
            if ((car.nextCar != EntityNone) != linked) return;
            if (car.soundId == VehicleSoundIdNone && car.secondSoundId == VehicleSoundIdNone) return;
            if (e.screenLeft == EntityOffMap) return;
            if (e.screenRight <= rect.left || e.screenLeft >= rect.right || e.screenBottom <= rect.top ||
                e.screenTop >= rect.bottom)
                return;
            const int32_t x = ScreenX(v, (e.screenLeft + e.screenRight) / 2);
            const int32_t y = ScreenY(v, (e.screenTop + e.screenBottom) / 2);
            const uint8_t muffle = SurfaceWorldZ(e.x, e.y) > e.z ? MuffleFull : 0;
            sources[count++] = {e.index, ScreenPan(x, ScreenWidth), ScreenPan(y, ScreenHeight),
                                VehicleFrequency(car), muffle};
        });
    }
    return count;
}

// Looks for the vehicle's present channel among all of them before taking a free one, so a vehicle
// never holds two. The settings limit applies just to new claims; null means none is free.
VehicleChannel* VehicleChannelFor(uint16_t entity) {
    for (VehicleChannel& channel : Sound.vehicles) {
        if (channel.entity == entity) return &channel;
    }
    const int usable = std::min<int>(Settings.vehicleSoundChannels, VehicleChannelCount);
    for (int i = 0; i < usable; i++) {
        VehicleChannel& channel = Sound.vehicles[i];
        if (channel.entity != EntityNone) continue;
        channel.entity = entity;
        // A new channel starts fully muffled, so a vehicle coming into earshot above ground swells
        // over 12 steps rather than starting at once.
        channel.muffle = MuffleFull;
        for (VehicleSoundSlot& sound : channel.sounds)
            sound.sound = SoundNone;
        return &channel;
    }
    return nullptr;
}

void VehicleSoundPlay(VehicleSoundSlot& slot, uint8_t id, uint8_t volumeByte, int32_t loudness, int32_t pan,
                      int32_t frequency) {
    // Covers both "no sound" and ids outside the tables, so the SoundLoops lookup below stays in
    // range. A sound that was playing in this slot ends here.
    if (id == VehicleSoundIdNone || id >= SoundIdCount) {
        SlotRelease(slot.slot);
        slot.sound = SoundNone;
        return;
    }
    // Byte volume times loudness, scaled to the platform's negative range: 255 * 255 / 8 - 8191 =
    // -63 at the loudest, while 128 with full loudness gives -4111.
    const int32_t volume = std::max(volumeByte * loudness / 8 - 8191, SoundVolumeSilent);
    if (slot.sound != id) {
        SlotRelease(slot.slot);
        slot.sound = SoundNone;
        // On failure the slot stays marked SoundNone, so the next step sees a different id and
        // tries again.
        if (CreateSampleBuffer(id, &slot.slot, SampleControlsVolumePanFrequency, 0) == 0) return;
        slot.sound = id;
        slot.volume = volume;
        slot.pan = pan;
        slot.frequency = frequency;
        PlaySample(&slot.slot, SoundLoops[id], volume, pan, frequency);
        return;
    }
    if (volume != slot.volume) SetSampleVolume(&slot.slot, slot.volume = volume);
    if (Stereo() && pan != slot.pan) SetSamplePan(&slot.slot, slot.pan = pan);
    if (frequency != slot.frequency) SetSampleFrequency(&slot.slot, slot.frequency = frequency);
}

// --- Music -----------------------------------------------------------------------------------

int32_t MusicLoudness(int32_t pan) {
    const int32_t a = std::min(std::abs(pan), 0x17ff);
    if (a <= 0x800) return 255;
    return std::clamp((0x400 - (a - 0x800) / 4) / 4, 0, 255);
}

int MusicChannelOf(uint8_t ride, uint8_t record) {
    for (int c = 0; c < MusicChannelCount; c++) {
        if (Sound.music[c].ride == ride && Sound.music[c].record == record) return c;
    }
    return -1;
}

void MusicChannelsStop() {
    for (int c = 0; c < MusicChannelCount; c++) {
        if (Sound.music[c].ride == RideNone) continue;
        StreamStop(c);
        Sound.music[c].ride = RideNone;
    }
}

bool MusicFileIsPlaceholder(uint8_t dataFile) {
    const int32_t handle = FileOpenRead(DataFilePath(dataFile).c_str());
    // A file that cannot be opened is not called a placeholder. Its record keeps its length, and
    // the failure shows up later when MusicSourceStart opens the stream.
    if (handle == FileFailed) return false;
    char head[4] = {};
    const bool read = FileRead(handle, head, sizeof head) == int32_t(sizeof head);
    FileClose(handle);
    return read && std::memcmp(head, MusicPlaceholder, sizeof head) == 0;
}

// Needs at least one source in the list. With equal volumes the later one goes, so -700, -900,
// -900 loses its third entry, and the rest keep their order.
void MusicSourceDropQuietest() {
    int quietest = 0;
    for (int i = 1; i < Sound.musicSourceCount; i++) {
        if (Sound.musicSources[i].volume <= Sound.musicSources[quietest].volume) quietest = i;
    }
    std::copy(Sound.musicSources + quietest + 1, Sound.musicSources + Sound.musicSourceCount,
              Sound.musicSources + quietest);
    Sound.musicSourceCount--;
}

void MusicSourceStart(const MusicSource& source) {
    int channel = -1;
    for (int c = 0; c < MusicChannelCount && channel < 0; c++) {
        if (Sound.music[c].ride == RideNone) channel = c;
    }
    if (channel < 0) return;
    const MusicRecord& record = MusicRecords[source.record];
    if (Sound.musicLengths[source.record] == 0 || MusicFileIsPlaceholder(record.dataFile)) return;
    const std::string path = DataFilePath(record.dataFile);
    // The stream is opened at a point 10000 before the ride's position, or at the start when there
    // is less behind it, rounded down to a multiple of 16: position 50007 becomes 40007 and then
    // 40000.
    const uint32_t offset = (source.position > MusicOpenLead ? source.position - MusicOpenLead : 0) & ~15u;
    if (StreamOpen(channel, path.c_str(), int32_t(offset)) == 0) {
        // A stream that cannot be opened turns the music setting off, so RideMusicUpdate returns
        // early instead of trying the file again each step.
        Settings.music = 0;
        return;
    }
    StreamPlay(channel, 0, source.volume, source.pan, source.frequency);
    if (source.record == MusicRecordRepeating) StreamQueue(channel, path.c_str(), 0, 0);
    Sound.music[channel] = {source.ride, source.record, source.volume, source.pan, source.frequency};
}

// --- Ambience --------------------------------------------------------------------------------

void RainStop() {
    SlotRelease(Sound.rain);
    Sound.rainVolume = RainNotPlaying;
}

void ThunderStop() {
    for (int i = 0; i < 2; i++) {
        SlotRelease(Sound.thunder[i]);
        Sound.thunderState[i] = ThunderFree;
    }
}

void CrowdStop() {
    if (Sound.crowdVolume == CrowdNotPlaying) return;
    StreamStop(StreamChannelCrowd);
    Sound.crowdVolume = CrowdNotPlaying;
}

void TitleMusicStop() {
    if (!Sound.titleMusic) return;
    StreamStop(StreamChannelTitle);
    Sound.titleMusic = false;
}

bool ThunderPlay(int slot, uint8_t sound, int32_t volume, int32_t pan) {
    if (CreateSampleBuffer(sound, &Sound.thunder[slot], SampleControlsVolumePanFrequency, 0) == 0)
        return false;
    PlaySample(&Sound.thunder[slot], 0, volume, pan, SoundFrequencyOwn);
    return true;
}

// Fades rain in and out by 80 a step. From -4000 it takes 33 steps to reach -1400, the last one
// cut short by the limit; fading out from there releases the sample on the 33rd step. Light and
// heavy rain share one sound, so a change between them is not heard here.
void RainStep() {
    const uint8_t effect = GameState.weatherState.currentEffect;
    if (effect == WeatherEffectRain || effect == WeatherEffectHeavyRain) {
        if (Sound.rainVolume == RainNotPlaying) {
            if (CreateSampleBuffer(SoundRain, &Sound.rain, SampleControlsVolumePanFrequency, 0) == 0) return;
            PlaySample(&Sound.rain, 1, RainQuietest, 0, SoundFrequencyOwn);
            Sound.rainVolume = RainQuietest;
        } else if (Sound.rainVolume < RainLoudest) {
            Sound.rainVolume = std::min(Sound.rainVolume + RainVolumeStep, RainLoudest);
            SetSampleVolume(&Sound.rain, Sound.rainVolume);
        }
    } else if (Sound.rainVolume != RainNotPlaying) {
        Sound.rainVolume -= RainVolumeStep;
        if (Sound.rainVolume <= RainQuietest)
            RainStop();
        else
            SetSampleVolume(&Sound.rain, Sound.rainVolume);
    }
}

// Thunder draws from a generator of its own: the weather's sound and flashes are for the player
// only, and must not change the game's random numbers (sound off, or a saved game, would then play on
// differently).
uint32_t ThunderRandomNext() {
    Sound.thunderRandom = Sound.thunderRandom * 1664525u + 1013904223u;
    // The lowest bit of this generator simply alternates, so higher bits are folded into the
    // result before callers test its low 16 bits.
    return Sound.thunderRandom ^ (Sound.thunderRandom >> 15);
}

// One random number decides everything: bit 17 picks the sound, bit 16 a stereo pair or a single
// clap, and bits 18 to 25 the volume of the pair or the pan of the single. A value of 200 there
// means volume -1600 for a pair, or pan 1152 for a single.
void ThunderChoose() {
    const uint32_t r = ThunderRandomNext();
    const uint8_t sound = (r & 0x20000) ? SoundThunderFirst : SoundThunderSecond;
    if (r & 0x10000) {
        // A pair needs both slots, so it is dropped when either is still sounding.
        if (Sound.thunderState[0] != ThunderFree || Sound.thunderState[1] != ThunderFree) return;
        Sound.thunderPairSound = sound;
        Sound.thunderPairVolume = -8 * int32_t((r >> 18) & 0xff);
        if (ThunderPlay(0, sound, Sound.thunderPairVolume, SoundPanLeft))
            Sound.thunderState[0] = ThunderPairHalf;
        return;
    }
    // Each sound has its own slot for single claps, so the two may overlap but the same one is not
    // started twice.
    const int slot = sound == SoundThunderFirst ? 0 : 1;
    if (Sound.thunderState[slot] != ThunderFree) return;
    if (ThunderPlay(slot, sound, 0, (int32_t((r >> 18) & 0xff) - 128) * 16))
        Sound.thunderState[slot] = ThunderPlaying;
}

void ThunderStep() {
    // The second half of a stereo pair follows its first a step later, on the right.
    if (Sound.thunderState[0] == ThunderPairHalf) {
        Sound.thunderState[0] = ThunderPlaying;
        if (Sound.thunderState[1] == ThunderFree &&
            ThunderPlay(1, Sound.thunderPairSound, Sound.thunderPairVolume, SoundPanRight))
            Sound.thunderState[1] = ThunderPlaying;
    }
    // Runs before the weather test, so thunder still sounding when heavy rain ends is released
    // once it finishes.
    for (int i = 0; i < 2; i++) {
        if (Sound.thunderState[i] == ThunderPlaying && IsSamplePlaying(&Sound.thunder[i]) == 0) {
            SlotRelease(Sound.thunder[i]);
            Sound.thunderState[i] = ThunderFree;
        }
    }
    // Leaving here does not reset the countdown: a storm interrupted by lighter weather carries on
    // from the same count when heavy rain returns.
    if (GameState.weatherState.currentEffect != WeatherEffectHeavyRain) return;
    if (Sound.thunderCountdown == 0) {
        const uint32_t r = ThunderRandomNext();
        // Passes for 437 of 65536 values, about once in 150 steps. The countdown then gets 43 to
        // 106 steps and the flashes 0 to 31, so the flash steps have run out before the thunder
        // comes.
        if ((r & 0xffff) > ThunderStormChance) return;
        Sound.thunderCountdown = uint16_t(43 + ((r >> 16) & 0x3f));
        Sound.flashCount = uint16_t((r >> 24) & 0x1f);
        PaletteFlashState = 1;
        return;
    }
    if (Sound.flashCount != 0) {
        Sound.flashCount--;
        // A new flash starts only after the previous one has returned the state to 0, with a
        // chance of about one in eight per step.
        if (PaletteFlashState == 0 && (ThunderRandomNext() & 0xffff) <= ThunderFlashChance)
            PaletteFlashState = 1;
    }
    if (--Sound.thunderCountdown == 0) ThunderChoose();
}

// Everything that stops with sound switched off, or paused (which leaves the title music be).
void SoundsQuieten() {
    ThunderStop();
    RainStop();
    VehicleSoundsStop();
    MusicChannelsStop();
    CrowdStop();
}

} // namespace

// Falls back to the first device when none was chosen or the stored id is not in the list. The
// music lengths are filled in whether or not the device opens.
void SoundDeviceSelect() {
    int32_t index = 0;
    if (Settings.soundDeviceChosen != 0) {
        for (int32_t i = 0; i < SoundDeviceCount; i++) {
            if (std::memcmp(SoundDeviceList[i].id, Settings.soundDevice, sizeof Settings.soundDevice) == 0) {
                index = i;
                break;
            }
        }
    }
    SoundDeviceOpen(index);
    for (int record = 0; record < MusicRecordCount; record++) {
        Sound.musicLengths[record] =
            MusicFileIsPlaceholder(MusicRecords[record].dataFile) ? 0 : MusicRecords[record].length;
    }
}

void SoundDeviceOpen(int32_t index) {
    SoundShutdown();
    // SoundShutdown does not clear the vehicle and effect channels, so they are emptied here
    // before a device is opened; otherwise they would still look occupied.
    for (VehicleChannel& channel : Sound.vehicles)
        VehicleChannelFree(channel);
    for (EffectChannel& channel : Sound.effects) {
        SlotRelease(channel.slot);
        channel.sound = SoundNone;
    }
    if (InitSoundDevice(0, index, 2, DeviceRate, 16) == 0) return;
    if (MapSoundFile(DataFilePath(DataFileSoundEffects).c_str()) == 0) {
        ShutdownSoundDevice();
        return;
    }
    for (size_t i = 0; i < SoundPreparedIds.size(); i++)
        CreateSampleBuffer(SoundPreparedIds[i], &Sound.prepared[i], SampleControlsVolumePanFrequency, 0);
    // Set only once both the device and the effects file are ready, so DeviceOpen means that both
    // are usable. The choice is also saved no earlier than this, and a failed attempt leaves the
    // stored device unchanged.
    SoundDeviceIndex = index;
    std::memcpy(Settings.soundDevice, SoundDeviceList[index].id, sizeof Settings.soundDevice);
    Settings.soundDeviceChosen = 1;
    SaveSettings();
    if (StartStreaming() != 0) {
        Sound.streaming = true;
        for (MusicChannel& channel : Sound.music)
            channel.ride = RideNone;
    }
}

bool SoundsAreOn() {
    return Sound.soundsOn;
}

// Switching on starts nothing itself; the step functions see the flag and bring back what should
// be heard.
void SoundToggle() {
    Sound.soundsOn = !Sound.soundsOn;
    if (Sound.soundsOn) return;
    SoundsQuieten();
    TitleMusicStop();
}

void SoundPause() {
    // Only the first of several nested pauses has anything to silence.
    if (Sound.pauseCount++ == 0) SoundsQuieten();
}

void SoundResume() {
    // An extra resume is ignored; without the test the unsigned count would wrap to 255 and keep
    // sound paused.
    if (Sound.pauseCount > 0) Sound.pauseCount--;
}

// Streams are stopped before StopStreaming, and the index is cleared last because DeviceOpen
// depends on it. With no device open it does nothing, so it may be called repeatedly.
void SoundShutdown() {
    if (!DeviceOpen()) return;
    ThunderStop();
    RainStop();
    CrowdStop();
    TitleMusicStop();
    if (Sound.streaming) {
        MusicChannelsStop();
        StopStreaming();
        Sound.streaming = false;
    }
    UnmapSoundFile();
    ShutdownSoundDevice();
    SoundDeviceIndex = -1;
}

void VehicleSoundsStop() {
    if (!DeviceOpen()) return;
    for (VehicleChannel& channel : Sound.vehicles)
        VehicleChannelFree(channel);
}

void SoundPlay(uint8_t sound, int32_t where, int32_t x, int32_t y, int32_t z) {
    if (!Sound.soundsOn || sound >= SoundPlayIdCount) return;
    int32_t volume = SoundVolumeFull;
    int32_t pan = 0;
    if (where == SoundWhereMapPosition) {
        const WindowRecord* window = SoundWindow();
        if (window == nullptr) return;
        const ViewportRecord& v = *window->viewport;
        // A sound counts as underground only when more than UndergroundDepth below the surface, so
        // one at or just under ground level is not muffled.
        const bool muffled = z < SurfaceWorldZ(x, y) - UndergroundDepth;
        const ViewPoint at = MapPointToView(x, y, z, CurrentRotation);
        if (!ViewRectOf(v).Contains(at.x, at.y)) return;
        where = ScreenX(v, at.x);
        const int32_t base = SoundBaseVolume[sound];
        // Without muffling, each zoom level costs 1024. At zoom 0 a muffled sound plays at its
        // base volume less 1023.
        volume = muffled ? (-1024 * v.zoom - 1) * 1024 + 1 + base : base - 1024 * v.zoom;
        if (volume < SoundVolumeSilent) return;
    }
    EffectChannel* channel = nullptr;
    const int usable = std::min<int>(Settings.effectSoundChannels, EffectChannelCount);
    for (int i = 0; i < usable && channel == nullptr; i++) {
        if (Sound.effects[i].sound == SoundNone) channel = &Sound.effects[i];
    }
    // With all permitted channels busy the new effect is dropped; one already playing is never cut
    // off for it.
    if (channel == nullptr) return;
    if (where != SoundWhereCentre && Stereo()) pan = ScreenPan(where, ScreenWidth);
    if (CreateSampleBuffer(sound, &channel->slot, SampleControlsVolumePanFrequency, 0) == 0) return;
    channel->sound = sound;
    channel->volume = volume;
    channel->pan = pan;
    PlaySample(&channel->slot, 0, volume, pan, SoundFrequencyOwn);
}

// Returns finished effects to the free channels. SoundPlay does not reclaim them itself, so
// without regular calls it would soon find none free.
void SoundChannelsPoll() {
    for (EffectChannel& channel : Sound.effects) {
        if (channel.sound == SoundNone || IsSamplePlaying(&channel.slot) != 0) continue;
        SlotRelease(channel.slot);
        channel.sound = SoundNone;
    }
}

void SoundStep() {
    if (!DeviceOpen() || Sound.pauseCount != 0 || !Sound.soundsOn) return;
    const WindowRecord* window = SoundWindow();
    if (window == nullptr) return;
    const int32_t attenuation = VehicleZoomAttenuation[ZoomIndex(*window->viewport)];
    VehicleSource sources[VehicleChannelCount];
    const int count = VehicleSourcesFind(*window, sources);
    // Channels of vehicles no longer heard are freed before the sources are served, so that newly
    // audible vehicles can claim them in the same step.
    for (VehicleChannel& channel : Sound.vehicles) {
        if (channel.entity == EntityNone) continue;
        if (std::none_of(sources, sources + count,
                         [&](const VehicleSource& s) { return s.entity == channel.entity; }))
            VehicleChannelFree(channel);
    }
    for (int i = 0; i < count; i++) {
        const VehicleSource& source = sources[i];
        // The quieter of the two axes counts, then zoom and muffling are taken off. A vehicle on
        // screen at zoom 1 has 255 - 35 = 220, and 176 in its first step above ground, when the
        // muffle has gone from 48 to 44.
        int32_t loudness =
            std::max(std::min(VehicleLoudness(source.panX), VehicleLoudness(source.panY)) - attenuation, 0);
        VehicleChannel* channel = VehicleChannelFor(source.entity);
        if (channel == nullptr) continue;
        if (channel->muffle < source.muffleTarget)
            channel->muffle = uint8_t(std::min<int>(channel->muffle + MuffleStep, source.muffleTarget));
        else if (channel->muffle > source.muffleTarget)
            channel->muffle = uint8_t(std::max<int>(channel->muffle - MuffleStep, source.muffleTarget));
        loudness = std::max(loudness - channel->muffle, 0);
        const VehicleFields& car = VehicleOf(*EntityGet(source.entity));
        const int32_t pan = Stereo() ? Clamp(source.panX, SoundPanLeft, SoundPanRight) : 0;
        VehicleSoundPlay(channel->sounds[0], car.soundId, car.soundVolume, loudness, pan, source.frequency);
        VehicleSoundPlay(channel->sounds[1], car.secondSoundId, car.secondSoundVolume, loudness, pan,
                         source.frequency);
    }
}

// Must come before the step's RideMusicAdd calls: it empties the source list and fixes the
// viewport they measure against. With no sound window they still advance positions but add no
// sources.
void RideMusicBegin() {
    Sound.musicSourceCount = 0;
    const WindowRecord* window = SoundWindow();
    Sound.musicViewport = window != nullptr ? window->viewport : nullptr;
    Sound.musicZoomAttenuation = window != nullptr ? MusicZoomAttenuation[ZoomIndex(*window->viewport)] : 0;
}

// The music moves on by its record's step whether anyone hears it or not, so the ride's record
// never depends on the sound device, the view or the stream's timing: a saved game and a run
// without sound go on exactly as the one that was heard.
RideMusicPlayState RideMusicAdd(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t record,
                                uint32_t position, uint16_t frequency) {
    if (record >= MusicRecordCount) return {RideMusicEnded, 0};
    // The advance comes before any test of audibility, and later returns all hand back this new
    // position. The caller has to store it, as nothing here remembers it between steps.
    position += MusicRecords[record].stepAdvance;
    if (position >= MusicRecords[record].length) return {RideMusicEnded, 0};
    if (Sound.pauseCount != 0 || Sound.musicViewport == nullptr || Sound.musicLengths[record] == 0)
        return {record, position};
    const ViewportRecord& v = *Sound.musicViewport;
    const ViewPoint at = MapPointToView(x, y, z, CurrentRotation);
    // Reaches two view widths to either side but one view height up and down, and drops distant
    // rides before the pan is worked out.
    const ViewRect heard{v.viewX - 2 * v.viewWidth, v.viewY - v.viewHeight, v.viewX + 3 * v.viewWidth,
                         v.viewY + 2 * v.viewHeight};
    if (!heard.Contains(at.x, at.y)) return {record, position};
    const int32_t panX = ScreenPan(ScreenX(v, at.x), ScreenWidth);
    const int32_t panY = ScreenPan(ScreenY(v, at.y), ScreenHeight);
    const int32_t loudness =
        std::max(std::min(MusicLoudness(panX), MusicLoudness(panY)) - 3 * Sound.musicZoomAttenuation, 0);
    if (loudness == 0) return {record, position};
    // The fall is quadratic: loudness 255 gives -700, 128 gives -1708, and 26 gives -3977, the
    // last value above the -4000 limit. Loudness 25 gives -4006 and is left out.
    const int32_t volume = -((255 - loudness) * (255 - loudness) / 16) - 700;
    if (volume < MusicQuietest || Sound.musicSourceCount >= MusicSourceLimit) return {record, position};
    const int32_t pan = Stereo() ? Clamp(panX, SoundPanLeft, SoundPanRight) : 0;
    Sound.musicSources[Sound.musicSourceCount++] = {ride, record, position, volume, pan, frequency};
    return {record, position};
}

void RideMusicStop() {
    MusicChannelsStop();
}

void RideMusicUpdate() {
    if (!Sound.streaming || Sound.pauseCount != 0 || !Sound.soundsOn || Settings.music == 0 ||
        TitleModeActive())
        return;
    // Every music file lies in the install directory here, so only the count limits the sources.
    while (Sound.musicSourceCount > MusicChannelCount)
        MusicSourceDropQuietest();
    const MusicSource* sources = Sound.musicSources;
    const MusicSource* end = sources + Sound.musicSourceCount;
    for (int c = 0; c < MusicChannelCount; c++) {
        MusicChannel& channel = Sound.music[c];
        if (channel.ride == RideNone) continue;
        const bool wanted = std::any_of(sources, end, [&](const MusicSource& s) {
            return s.ride == channel.ride && s.record == channel.record;
        });
        // A wanted stream that has run out is stopped too; its channel becomes free and the loop
        // below starts it again at the ride's current position.
        if (wanted && StreamIsPlaying(c) != 0) continue;
        StreamStop(c);
        channel.ride = RideNone;
    }
    // Runs after the loop above has freed channels, because MusicSourceStart gives up when none is
    // idle. Music already playing just gets the values that changed.
    for (const MusicSource* source = sources; source != end; source++) {
        const int c = MusicChannelOf(source->ride, source->record);
        if (c < 0) {
            MusicSourceStart(*source);
            continue;
        }
        MusicChannel& channel = Sound.music[c];
        if (channel.volume != source->volume) StreamSetVolume(c, channel.volume = source->volume);
        if (channel.pan != source->pan) StreamSetPan(c, channel.pan = source->pan);
        if (channel.frequency != source->frequency)
            StreamSetFrequency(c, channel.frequency = source->frequency);
    }
}

void AmbientSoundStep() {
    if (!DeviceOpen() || Sound.pauseCount != 0 || !Sound.soundsOn || TitleModeActive()) return;
    RainStep();
    ThunderStep();
}

void CrowdSoundStep() {
    if (!Sound.streaming || Sound.pauseCount != 0 || !Sound.soundsOn) return;
    const WindowRecord* window = SoundWindow();
    if (window == nullptr) return;
    const ViewportRecord& v = *window->viewport;
    const ViewRect rect = ViewRectOf(v);
    int32_t count = 0;
    EntityListForEach(EntityListPeople, [&](Entity& e) {
        if (!PersonIsGuest(e) || e.screenLeft == EntityOffMap) return;
        if (e.screenRight <= rect.left || e.screenLeft >= rect.right || e.screenBottom <= rect.top ||
            e.screenTop >= rect.bottom)
            return;
        // A queuing guest counts half as much as another guest, so 6 walking or 12 queuing guests
        // in view are the fewest that make a crowd sound.
        count += PersonOf(e).state == PersonStateQueuing ? 1 : 2;
    });
    const int32_t n = count / 2 - 6;
    if (n < 0) {
        CrowdStop();
        return;
    }
    constexpr int64_t Full = 120LL * 120 * 120 * 120;
    const int64_t thin = int64_t(120 - std::min(n, 120));
    // A fourth-power curve over n from 0 to 120, running from -3314 to -150 at zoom 0. With n = 60
    // the volume is -347, and at zoom 1 it is -1830 because the gain over silence is halved per
    // zoom level. The 64-bit type keeps the products clear of overflow.
    const int32_t volume =
        -int32_t((Full - ((Full - thin * thin * thin * thin) >> ZoomIndex(v))) >> 16) - 150;
    if (Sound.crowdVolume == CrowdNotPlaying) {
        if (StreamOpen(StreamChannelCrowd, DataFilePath(DataFileCrowd).c_str(), 0) == 0) return;
        StreamPlay(StreamChannelCrowd, 1, volume, 0, SoundFrequencyOwn);
        Sound.crowdVolume = volume;
    } else if (volume != Sound.crowdVolume) {
        StreamSetVolume(StreamChannelCrowd, Sound.crowdVolume = volume);
    }
}

void TitleMusicStep() {
    if (!Sound.streaming || !Sound.soundsOn || !TitleModeActive()) {
        TitleMusicStop();
        return;
    }
    if (Sound.titleMusic) return;
    // Set before the file is opened, so a failed open is not tried again each step. TitleMusicStop
    // clears it, which allows another try the next time the title is shown.
    Sound.titleMusic = true;
    const std::string path = DataFilePath(MusicRecords[MusicRecordTitle].dataFile);
    if (StreamOpen(StreamChannelTitle, path.c_str(), 0) != 0)
        StreamPlay(StreamChannelTitle, 1, SoundVolumeFull, 0, SoundFrequencyOwn);
}

void IntroSampleStart(uint8_t sample, bool loop, int32_t volume, int32_t frequency) {
    if (!DeviceOpen()) return;
    // There is a single intro slot, so the previous sample is released before the slot is filled
    // again.
    SlotRelease(Sound.intro);
    if (CreateSampleBuffer(sample, &Sound.intro, SampleControlsVolumePanFrequency, 0) == 0) return;
    PlaySample(&Sound.intro, loop ? 1 : 0, volume, 0, frequency);
}

void IntroSampleRelease() {
    SlotRelease(Sound.intro);
}

// --- What tests read -------------------------------------------------------------------------

SoundChannelsView SoundChannelsNow() {
    SoundChannelsView view{};
    for (int i = 0; i < EffectChannelCount; i++) {
        view.effects[i] = Sound.effects[i].sound;
        view.effectVolume[i] = Sound.effects[i].volume;
        view.effectPan[i] = Sound.effects[i].pan;
    }
    for (int i = 0; i < VehicleChannelCount; i++) {
        view.vehicles[i] = Sound.vehicles[i].entity;
        view.vehicleVolume[i] = Sound.vehicles[i].sounds[0].volume;
        view.vehiclePan[i] = Sound.vehicles[i].sounds[0].pan;
        view.vehicleFrequency[i] = Sound.vehicles[i].sounds[0].frequency;
    }
    for (int i = 0; i < MusicChannelCount; i++) {
        view.musicRides[i] = Sound.music[i].ride;
        view.musicVolume[i] = Sound.music[i].volume;
    }
    view.rainVolume = Sound.rainVolume;
    view.crowdVolume = Sound.crowdVolume;
    view.titleMusic = Sound.titleMusic;
    return view;
}
