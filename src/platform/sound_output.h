#pragma once
// Sound effects output: the sound devices, the open device with its one mixing callback, the
// mapped sound effects file and sample buffers made from its samples. Results are 1 for success
// and 0 for failure.
#include <cstdint>

#include "platform/wave_file.h"

// The device's limits on the values a voice plays with.
inline constexpr int32_t SoundVolumeSilent = -10000;
inline constexpr int32_t SoundVolumeFull = 0;
inline constexpr int32_t SoundPanLeft = -10000;
inline constexpr int32_t SoundPanRight = 10000;
inline constexpr int32_t SoundFrequencyOwn = 0; // the data's own rate
inline constexpr int32_t SoundFrequencyMin = 100;
inline constexpr int32_t SoundFrequencyMax = 100000;

inline bool SoundVolumeValid(int32_t volume) {
    return volume >= SoundVolumeSilent && volume <= SoundVolumeFull;
}
inline bool SoundPanValid(int32_t pan) {
    return pan >= SoundPanLeft && pan <= SoundPanRight;
}
inline bool SoundFrequencyValid(int32_t hertz) {
    return hertz == SoundFrequencyOwn || (hertz >= SoundFrequencyMin && hertz <= SoundFrequencyMax);
}

struct SoundDeviceRecord {
    uint8_t id[16]; // all zero for the primary device
    char description[256];
    char driverModule[256];
};
static_assert(sizeof(SoundDeviceRecord) == 528);

// Filled at start-up in the system's order, the primary device first; empty when there is no sound.
extern SoundDeviceRecord* SoundDeviceList;
extern int32_t SoundDeviceCount;

// The platform's buffer behind a slot.
struct SoundBufferRecord;

enum SampleControls : int32_t {
    SampleControlsNone = 0,
    SampleControlsVolumePanFrequency = 1,
    SampleControls3d = 2,
    SampleControls3dAll = 3,
};

// Owned by the caller; the platform links every slot that holds a buffer.
struct SampleSlot {
    SoundBufferRecord* buffer; // null: none
    int32_t sampleIndex;
    int32_t controls; // SampleControls
    int32_t size;     // bytes
    SampleSlot* next;
};

// The primary format: what the device plays.
extern WaveFormatRecord SoundPrimaryFormat;

// The 3D listener's values, kept when the device opens in mode 1; nothing else reads them.
struct SoundListenerRecord {
    float x, y, z;
    float rolloffFactor;
    float dopplerFactor;
};
extern SoundListenerRecord SoundListener;

int32_t InitSound();
void ShutdownSound();
// Mode 0, or 1 (3D); device index 0 is the primary device. The game opens 2 channels, 22050 Hz,
// 16 bits.
int32_t InitSoundDevice(int32_t mode, int32_t deviceIndex, int32_t channels, int32_t rate, int32_t bits);
void ShutdownSoundDevice();
bool SoundDeviceIsOpen();

int32_t MapSoundFile(const char* path);
int32_t UnmapSoundFile();
// The effects file's sample at an index, checked: PCM of 1 or 2 channels at 8 or 16 bits, its
// block alignment right, 100 to 100,000 Hz, its data inside the file. False for no such sample.
struct SoundSample {
    WaveFormatRecord format;
    const uint8_t* data;
    uint32_t size;
};
bool SoundFileSample(const uint8_t* file, uint64_t fileSize, int32_t sampleIndex, SoundSample* sample);

int32_t CreateSampleBuffer(int32_t sampleIndex, SampleSlot* slot, int32_t controls, int32_t software);
void ReleaseSampleBuffer(SampleSlot* slot);
// loop 0 once, 1 looping; any other value only sets the three values. Volume in hundredths of a
// decibel (-10,000..0), pan -10,000 (left) .. 10,000 (right), frequency in hertz (0: the sample's
// own, else 100..100,000). A value out of its range fails and changes nothing.
int32_t PlaySample(SampleSlot* slot, int32_t loop, int32_t volume, int32_t pan, int32_t frequency);
int32_t IsSamplePlaying(const SampleSlot* slot);
int32_t SetSampleFrequency(SampleSlot* slot, int32_t hertz);
int32_t SetSamplePan(SampleSlot* slot, int32_t pan);
int32_t SetSampleVolume(SampleSlot* slot, int32_t volume);
int32_t StopSample(SampleSlot* slot);
void ReleaseAllSamples();
void ReleaseFinishedSamples();
// Buffers here live in memory and are never lost: nothing to restore.
void RestoreLostSamples();

// The device's lock: the mixing callback does not run while it is held.
void SoundLock();
void SoundUnlock();
// The callback: mixes every playing sample and stream channel into `bytes` bytes of the primary
// format. The headless host and the benchmarks call it directly.
void SoundMix(uint8_t* out, uint32_t bytes);
