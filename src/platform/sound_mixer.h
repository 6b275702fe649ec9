#pragma once
// The mixer under the sample buffers and the stream channels: one voice is PCM data in memory that
// plays at a volume, a pan and a rate, once or round and round.
#include <cstdint>

#include "platform/sound_output.h"

struct MixVoice {
    const uint8_t* data;
    uint32_t frames; // whole frames of the data
    uint8_t channels;
    uint8_t bits;
    uint32_t rate; // the data's own
    bool playing;
    bool looping;
    uint64_t position; // in frames, 32.32
    int32_t volume;
    int32_t pan;
    int32_t frequency; // SoundFrequencyOwn or hertz
};

// Stereo frames of one mixing pass are summed as floats at the scale of 16-bit samples.
inline constexpr uint32_t MixPassFrames = 1024;

// Adds `frames` frames of the voice into `sum` (left, right, ...) at the device's rate and moves it
// on; a voice that is not looping stops at the end of its data.
void MixVoiceAdd(MixVoice& voice, float* sum, uint32_t frames, uint32_t deviceRate);
// Both sides' gains for a volume and a pan in hundredths of a decibel.
void MixGains(int32_t volume, int32_t pan, float* left, float* right);

// The stream channels' share of a pass (platform/sound_streams.cpp).
void StreamChannelsMix(float* sum, uint32_t frames, uint32_t deviceRate);
