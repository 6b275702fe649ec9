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
