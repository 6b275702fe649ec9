#include "platform/sound_output.h"

SoundDeviceRecord* SoundDeviceList = nullptr;
int32_t SoundDeviceCount = 0;
