#pragma once
// Sound effects placement and music.
#include <cstdint>

void SoundDeviceSelect();
// The open device's index in SoundDeviceList; -1 when none is open.
extern int32_t SoundDeviceIndex;
// Opens device `index` of SoundDeviceList and stores it as the chosen device.
void SoundDeviceOpen(int32_t index);
// The toolbar's sound button: turns all sound off or on again.
void SoundToggle();
bool SoundsAreOn();
void SoundChannelsPoll();
void SoundStep();
void CrowdSoundStep();
void AmbientSoundStep();
void TitleMusicStep();
void SoundShutdown();
void SoundPause();
void SoundResume();
// Stops the sounds of every moving vehicle.
void VehicleSoundsStop();
// SoundPlay's `where` for a sound placed at a map position (x, y, z) rather than a screen x.
inline constexpr int32_t SoundWhereMapPosition = 0x8001;
// Plays effect 0..47 once, placed at a screen x, 0x8000 for the centre, or at the map position.
void SoundPlay(uint8_t sound, int32_t where, int32_t x = 0, int32_t y = 0, int32_t z = 0);
// The intro's one sample; nothing happens when no sound device is open.
void IntroSampleStart(uint8_t sample, bool loop, int32_t volume, int32_t frequency);
void IntroSampleRelease();

inline constexpr uint8_t RideMusicEnded = 0xff;
// What RideMusicAdd gives back: the music record still playing (0xff when the music has ended) and
// the position it has reached.
struct RideMusicPlayState {
    uint8_t record;
    uint32_t position;
};
// The ride step opens a list of music sources, adds one per ride playing music, then plays them.
void RideMusicBegin();
RideMusicPlayState RideMusicAdd(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t record,
                                uint32_t position, uint16_t frequency);
void RideMusicUpdate();
// Stops the ride music that plays now: the player turned music off.
void RideMusicStop();

// What the game has sent to the platform, as tests and the options window read it.
struct SoundChannelsView {
    uint16_t effects[6];     // sound id per effect channel, 0xffff free
    int32_t effectVolume[6]; // as played
    int32_t effectPan[6];
    uint16_t vehicles[6];     // entity per vehicle channel, 0xffff free
    int32_t vehicleVolume[6]; // of each channel's first sound
    int32_t vehiclePan[6];
    int32_t vehicleFrequency[6];
    uint8_t musicRides[2]; // ride per music channel, 0xff idle
    int32_t musicVolume[2];
    int32_t rainVolume;  // 1: not playing
    int32_t crowdVolume; // 1: not playing
    bool titleMusic;
};
SoundChannelsView SoundChannelsNow();
