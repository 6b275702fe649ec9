#pragma once
// Sound effects output: the sound devices the system offers.
#include <cstdint>

struct SoundDeviceRecord {
    uint8_t id[16]; // all zero for the primary device
    char description[256];
    char driverModule[256];
};
static_assert(sizeof(SoundDeviceRecord) == 528);

// Filled at start-up in the system's order; empty when there is no sound.
extern SoundDeviceRecord* SoundDeviceList;
extern int32_t SoundDeviceCount;
