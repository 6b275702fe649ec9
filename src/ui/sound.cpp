#include "ui/sound.h"

void SoundDeviceSelect() {}
int32_t SoundDeviceIndex = -1;
void SoundDeviceOpen(int32_t) {}
void SoundToggle() {}
bool SoundsAreOn() { return true; }
void SoundChannelsPoll() {}
void SoundStep() {}
void CrowdSoundStep() {}
void AmbientSoundStep() {}
void TitleMusicStep() {}
void SoundShutdown() {}
void SoundPause() {}
void SoundResume() {}
void SoundPlay(uint8_t, int32_t, int32_t, int32_t, int32_t) {}
void IntroSampleStart(uint8_t, bool, int32_t, int32_t) {}
void IntroSampleRelease() {}
void RideMusicBegin() {}
RideMusicPlayState RideMusicAdd(int32_t, int32_t, int32_t, uint8_t, uint8_t record, uint32_t position,
                                uint16_t) {
    return {record, position};
}
void RideMusicUpdate() {}
