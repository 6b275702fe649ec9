#pragma once
// Sound effects placement and music.
#include <cstdint>

void SoundDeviceSelect();
void SoundChannelsPoll();
void SoundStep();
void CrowdSoundStep();
void AmbientSoundStep();
void TitleMusicStep();
void SoundShutdown();
void SoundPause();
void SoundResume();
// The intro's one sample; nothing happens when no sound device is open.
void IntroSampleStart(uint8_t sample, bool loop, int32_t volume, int32_t frequency);
void IntroSampleRelease();
// `where` of SoundPlay for a sound placed at a map position.
inline constexpr int32_t SoundWhereMapPosition = 0x8001;
// Plays a one-shot sound 0..47, panned by `where`: a screen x, or SoundWhereMapPosition for x, y, z.
void SoundPlay(uint8_t sound, int32_t where, int32_t x = 0, int32_t y = 0, int32_t z = 0);
