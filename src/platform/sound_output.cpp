/*
 * Mixes sound effects from a memory-mapped file into one open device. Listing the devices, opening
 * one and mapping the file come first; creating a buffer then points a voice at samples inside the
 * mapping, and playing or tuning a slot only edits that voice. The device's callback sums the
 * voices of the used buffers with the stream channels and converts the sum to the primary format.
 * The callback walks the buffer pool while the other functions walk the list of slots, so changes
 * to a pooled voice are made under the device's lock. Closing the device or unmapping the file
 * releases every slot's buffer first.
 */
#include "platform/sound_output.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/files.h"
#include "platform/host/host.h"
#include "platform/main_loop.h"
#include "platform/sound_mixer.h"

SoundDeviceRecord* SoundDeviceList = nullptr;
int32_t SoundDeviceCount = 0;
// All zero while no device is open; SoundMix takes a zero block alignment as the sign to write
// plain zeros.
WaveFormatRecord SoundPrimaryFormat{};
SoundListenerRecord SoundListener{};

// One entry of the fixed pool. The callback skips it while `used` is false, so a released entry
// keeps its old voice harmlessly until BufferTake clears it.
struct SoundBufferRecord {
    bool used;
    MixVoice voice;
};

namespace {

// Enough for every slot the game keeps at once, with room to spare.
constexpr int SoundBufferCount = 96;
// The file starts with a 32-bit count of samples, followed by a table of 32-bit offsets.
constexpr uint32_t SoundFileHeadSize = 4;
// Each sample's data follows its 32-bit length and its format record.
constexpr uint32_t SampleHeadSize = 4 + WaveFormatRecordSize;

SoundBufferRecord Buffers[SoundBufferCount];
// The slots that hold a buffer, in the order they were created. The callback never follows this
// list, so it is changed without the lock.
SampleSlot* SlotsHead = nullptr;
SampleSlot* SlotsTail = nullptr;
// Read by the streaming thread when it takes the device's lock.
std::atomic<bool> DeviceOpen{false};
// Null while no file is mapped. Voices point straight into this memory, so it must outlive every
// buffer.
const uint8_t* MappedBase = nullptr;
uint64_t MappedSize = 0;

// A saved device choice must find its device again after the system lists them in another order,
// so a device's id is made from its name alone.
void DeviceIdFromName(const char* name, uint8_t id[16]) {
    // Two 64-bit hashes take in the same bytes from different starting values, and together they
    // fill the 16 bytes of the id.
    uint64_t halves[2] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
    for (const char* c = name; *c != 0; c++) {
        for (uint64_t& h : halves)
            h = (h ^ uint8_t(*c)) * 0x100000001b3ull;
    }
    // The low byte of each half goes first: byte 10, for example, is the second half shifted right
    // by 16 bits.
    for (int i = 0; i < 16; i++)
        id[i] = uint8_t(halves[i / 8] >> (8 * (i % 8)));
    // All zero is the primary device's.
    if (std::all_of(id, id + 16, [](uint8_t b) { return b == 0; })) id[0] = 1;
}

// The slot must not be in the list already, since its `next` is overwritten.
void Link(SampleSlot* slot) {
    slot->next = nullptr;
    if (SlotsTail != nullptr)
        SlotsTail->next = slot;
    else
        SlotsHead = slot;
    SlotsTail = slot;
}

// A slot that is not in the list is left alone, so releasing one that never got a buffer does no
// harm.
void Unlink(SampleSlot* slot) {
    SampleSlot* previous = nullptr;
    for (SampleSlot* s = SlotsHead; s != nullptr; previous = s, s = s->next) {
        if (s != slot) continue;
        (previous != nullptr ? previous->next : SlotsHead) = s->next;
        if (SlotsTail == s) SlotsTail = previous;
        s->next = nullptr;
        return;
    }
}

// Call with the lock held, because the callback reads the same pool. Gives null when all 96
// entries are in use.
SoundBufferRecord* BufferTake() {
    for (SoundBufferRecord& buffer : Buffers) {
        if (!buffer.used) {
            buffer = {};
            buffer.used = true;
            return &buffer;
        }
    }
    return nullptr;
}

// Only these two kinds of slot accept a volume, a pan and a frequency; the others play at the
// defaults set on creation.
bool HasTuning(const SampleSlot* slot) {
    return slot->controls == SampleControlsVolumePanFrequency || slot->controls == SampleControls3dAll;
}

// The mixer steps through the data by channels and bits alone, so the block alignment must agree
// with them: 2 channels of 16 bits need exactly 4 bytes.
bool FormatPlayable(const WaveFormatRecord& format) {
    return format.formatTag == WaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.samplesPerSecond >= uint32_t(SoundFrequencyMin) &&
           format.samplesPerSecond <= uint32_t(SoundFrequencyMax);
}

// Reads one frame at the scale of 16-bit samples. With one channel, index Channels - 1 is 0, so
// both sides get the same value.
template <int Bits, int Channels>
inline void FrameRead(const uint8_t* data, uint32_t frame, float& l, float& r) {
    if constexpr (Bits == 16) {
        int16_t s[Channels];
        // Copied rather than read through a pointer, as the data may lie at an odd address in the
        // file.
        std::memcpy(s, data + size_t(frame) * Channels * 2, sizeof s);
        l = s[0];
        r = s[Channels - 1];
    } else {
        const uint8_t* p = data + size_t(frame) * Channels;
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        l = float((int(p[0]) - 128) * 256);
        r = float((int(p[Channels - 1]) - 128) * 256);
    }
}

// Resamples by linear interpolation: the high half of the position is the frame, the low half the
// fraction on the way to the next. The voice must have at least one frame, or the reads and the
// remainder below would fail.
template <int Bits, int Channels>
void VoiceAdd(MixVoice& v, float* sum, uint32_t frames, uint64_t step, float gainLeft, float gainRight) {
    const uint64_t end = uint64_t(v.frames) << 32;
    for (uint32_t n = 0; n < frames; n++) {
        const uint32_t i = uint32_t(v.position >> 32);
        const float fraction = float(uint32_t(v.position)) * (1.0f / 4294967296.0f);
        uint32_t j = i + 1;
        // Past the last frame, a looping voice blends towards its first frame so the seam is
        // smooth; the others hold the last frame.
        if (j >= v.frames) j = v.looping ? 0 : i;
        float l0, r0, l1, r1;
        FrameRead<Bits, Channels>(v.data, i, l0, r0);
        FrameRead<Bits, Channels>(v.data, j, l1, r1);
        sum[2 * n] += (l0 + (l1 - l0) * fraction) * gainLeft;
        sum[2 * n + 1] += (r0 + (r1 - r0) * fraction) * gainRight;
        v.position += step;
        if (v.position >= end) {
            if (!v.looping) {
                v.playing = false;
                // Rewound here, so the next play starts from the beginning; the rest of the pass
                // gets nothing from this voice.
                v.position = 0;
                return;
            }
            // The overshoot is kept so the loop holds its pitch: in 100 frames, position 100.25
            // goes on at 0.25.
            v.position %= end;
        }
    }
}

template <typename Sample> Sample Saturate(float value);
// Limits the sum of many voices instead of letting it wrap: 40000 becomes 32767.
template <> int16_t Saturate<int16_t>(float value) {
    return int16_t(std::clamp(std::lrintf(value), -32768L, 32767L));
}

} // namespace

// 2000 hundredths are 20 decibels, a factor of ten, so volume -2000 gives 0.1. A pan only weakens
// the far side: volume 0 with pan 2000 gives 0.1 on the left and 1 on the right.
void MixGains(int32_t volume, int32_t pan, float* left, float* right) {
    const float gain = std::pow(10.0f, float(volume) / 2000.0f);
    *left = pan > 0 ? gain * std::pow(10.0f, float(-pan) / 2000.0f) : gain;
    *right = pan < 0 ? gain * std::pow(10.0f, float(pan) / 2000.0f) : gain;
}

void MixVoiceAdd(MixVoice& voice, float* sum, uint32_t frames, uint32_t deviceRate) {
    if (!voice.playing) return;
    // A voice that cannot be mixed is stopped, so IsSamplePlaying does not report it forever.
    if (voice.frames == 0 || voice.data == nullptr || deviceRate == 0) {
        voice.playing = false;
        return;
    }
    const uint32_t hertz = voice.frequency == SoundFrequencyOwn ? voice.rate : uint32_t(voice.frequency);
    // Source frames per output frame in 32.32: 11025 Hz data on a 22050 Hz device moves on by 0.5.
    const uint64_t step = (uint64_t(hertz) << 32) / deviceRate;
    float left, right;
    MixGains(voice.volume, voice.pan, &left, &right);
    if (voice.bits == 16) {
        if (voice.channels == 2)
            VoiceAdd<16, 2>(voice, sum, frames, step, left, right);
        else
            VoiceAdd<16, 1>(voice, sum, frames, step, left, right);
    } else {
        if (voice.channels == 2)
            VoiceAdd<8, 2>(voice, sum, frames, step, left, right);
        else
            VoiceAdd<8, 1>(voice, sum, frames, step, left, right);
    }
}

void SoundMix(uint8_t* out, uint32_t bytes) {
    const WaveFormatRecord& f = SoundPrimaryFormat;
    if (f.blockAlign == 0) {
        std::memset(out, 0, bytes);
        return;
    }
    uint32_t frames = bytes / f.blockAlign;
    // Bytes after the last whole frame get silence, which is 0x80 in unsigned 8-bit sound. With
    // 4-byte frames, 10 bytes hold 2 frames and 2 such bytes.
    std::memset(out + size_t(frames) * f.blockAlign, f.bitsPerSample == 8 ? 0x80 : 0, bytes % f.blockAlign);
    float sum[2 * MixPassFrames];
    while (frames > 0) {
        // Passes keep the sum in a fixed array on the stack: 2500 frames are mixed as 1024, 1024
        // and 452.
        const uint32_t pass = std::min(frames, MixPassFrames);
        std::fill(sum, sum + 2 * pass, 0.0f);
        for (SoundBufferRecord& buffer : Buffers) {
            if (buffer.used) MixVoiceAdd(buffer.voice, sum, pass, f.samplesPerSecond);
        }
        StreamChannelsMix(sum, pass, f.samplesPerSecond);
        for (uint32_t n = 0; n < pass; n++) {
            float value[2] = {sum[2 * n], sum[2 * n + 1]};
            if (f.channels == 1) value[0] = (value[0] + value[1]) * 0.5f;
            for (int c = 0; c < f.channels; c++) {
                const int16_t s = Saturate<int16_t>(value[c]);
                if (f.bitsPerSample == 16) {
                    std::memcpy(out, &s, 2);
                    out += 2;
                } else {
                    *out++ = uint8_t((s >> 8) + 128);
                }
            }
        }
        frames -= pass;
    }
}

// With the device closed there is no callback to keep out. The device must not open or close
// between a lock and its unlock, or the pair would not match.
void SoundLock() {
    if (DeviceOpen) Host->audioLock();
}

void SoundUnlock() {
    if (DeviceOpen) Host->audioUnlock();
}

int32_t InitSound() {
    if (SoundDeviceList != nullptr) ShutdownSound();
    const int32_t systemDevices = std::max(0, Host->audioDeviceCount());
    SoundDeviceCount = 1 + systemDevices;
    // The parentheses zero the records, which gives the primary device its all-zero id.
    SoundDeviceList = new SoundDeviceRecord[size_t(SoundDeviceCount)]();
    std::strcpy(SoundDeviceList[0].description, "Primary Sound Driver");
    for (int32_t i = 0; i < systemDevices; i++) {
        SoundDeviceRecord& record = SoundDeviceList[i + 1];
        if (!Host->audioDeviceName(i, record.description, sizeof record.description))
            std::strcpy(record.description, "Sound device");
        std::strcpy(record.driverModule, Host->name);
        DeviceIdFromName(record.description, record.id);
    }
    return 1;
}

void ShutdownSound() {
    delete[] SoundDeviceList;
    SoundDeviceList = nullptr;
    SoundDeviceCount = 0;
    ShutdownSoundDevice();
    UnmapSoundFile();
}

int32_t InitSoundDevice(int32_t mode, int32_t deviceIndex, int32_t channels, int32_t rate, int32_t bits) {
    if (deviceIndex < 0 || deviceIndex >= SoundDeviceCount || (mode != 0 && mode != 1)) return 0;
    if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < SoundFrequencyMin ||
        rate > SoundFrequencyMax)
        return 0;
    // Reopening releases all sample buffers, so they must be created again afterwards.
    if (DeviceOpen) ShutdownSoundDevice();
    WaveFormatRecord format{WaveFormatPcm,
                            uint16_t(channels),
                            uint32_t(rate),
                            0,
                            uint16_t(channels * bits / 8),
                            uint16_t(bits),
                            0};
    format.averageBytesPerSecond = format.blockAlign * format.samplesPerSecond;
    // The format is in place before the first callback can read it.
    SoundPrimaryFormat = format;
    // The list has the primary device in front, so index 0 is passed as -1 and index 3 as system
    // device 2.
    if (!Host->audioOpen(deviceIndex - 1, {rate, uint8_t(channels), uint8_t(bits)}, SoundMix)) {
        SoundPrimaryFormat = {};
        return 0;
    }
    DeviceOpen = true;
    if (mode == 1) SoundListener = {-1.0f, 0.0f, 0.0f, 0.25f, 9.9f};
    return 1;
}

// The format is cleared only after the device has closed, as the callback reads it until then.
void ShutdownSoundDevice() {
    ReleaseAllSamples();
    if (DeviceOpen) Host->audioClose();
    DeviceOpen = false;
    SoundListener = {};
    SoundPrimaryFormat = {};
}

bool SoundDeviceIsOpen() {
    return DeviceOpen;
}

// One file at a time: a second call fails until UnmapSoundFile. The file is opened first only to
// learn its size, against which SoundFileSample checks each sample.
int32_t MapSoundFile(const char* path) {
    if (MappedBase != nullptr) return 0;
    const int32_t handle = FileOpenRead(path);
    if (handle == FileFailed) return 0;
    const int32_t size = FileSeekEnd(handle, 0);
    FileClose(handle);
    if (size < int32_t(SoundFileHeadSize)) return 0;
    void* base = MapFile(path, MapFileRead, 0);
    if (base == nullptr) return 0;
    MappedBase = static_cast<const uint8_t*>(base);
    MappedSize = uint64_t(size);
    return 1;
}

int32_t UnmapSoundFile() {
    if (MappedBase == nullptr) return 0;
    // Before the unmapping, so the callback cannot read memory that is gone.
    ReleaseAllSamples();
    UnmapFile(const_cast<uint8_t*>(MappedBase));
    MappedBase = nullptr;
    MappedSize = 0;
    return 1;
}

// Follows the table to the sample: the entry for index 2 is at byte 12, so the file needs at least
// 16 bytes. Sums are made in 64 bits so that large offsets and lengths cannot wrap past the
// checks. On failure `sample` may be partly written.
bool SoundFileSample(const uint8_t* file, uint64_t fileSize, int32_t sampleIndex, SoundSample* sample) {
    if (file == nullptr || fileSize < SoundFileHeadSize || sampleIndex < 0) return false;
    const uint32_t count = LoadLittle32(file);
    if (uint32_t(sampleIndex) >= count || SoundFileHeadSize + 4 * uint64_t(sampleIndex) + 4 > fileSize)
        return false;
    const uint64_t offset = LoadLittle32(file + SoundFileHeadSize + 4 * sampleIndex);
    if (offset + SampleHeadSize > fileSize) return false;
    const uint32_t length = LoadLittle32(file + offset);
    std::memcpy(&sample->format, file + offset + 4, WaveFormatRecordSize);
    if (!FormatPlayable(sample->format)) return false;
    if (offset + SampleHeadSize + length > fileSize) return false;
    sample->data = file + offset + SampleHeadSize;
    sample->size = length;
    return true;
}

// The slot's `buffer` must be null or valid on entry. An old buffer is released first, even if the
// call then fails, which also keeps the slot from being found as its own twin.
int32_t CreateSampleBuffer(int32_t sampleIndex, SampleSlot* slot, int32_t controls, int32_t software) {
    (void)software; // every buffer is mixed in software here
    if (slot == nullptr) return 0;
    if (slot->buffer != nullptr) ReleaseSampleBuffer(slot);
    if (!DeviceOpen || controls < SampleControlsNone || controls > SampleControls3dAll) return 0;
    const SampleSlot* twin = SlotsHead;
    while (twin != nullptr && twin->sampleIndex != sampleIndex)
        twin = twin->next;
    MixVoice voice{};
    int32_t size;
    if (twin != nullptr) {
        // The samples are shared through the mapping: a twin only copies where they lie (under the
        // lock, as the callback moves the twin's own voice on meanwhile).
        SoundLock();
        voice = twin->buffer->voice;
        SoundUnlock();
        // The twin's controls win over the ones asked for.
        controls = twin->controls;
        size = twin->size;
    } else {
        SoundSample sample;
        if (!SoundFileSample(MappedBase, MappedSize, sampleIndex, &sample)) return 0;
        voice.data = sample.data;
        // A partial frame at the end is dropped: 10 bytes of 4-byte frames give 2.
        voice.frames = sample.size / sample.format.blockAlign;
        voice.channels = uint8_t(sample.format.channels);
        voice.bits = uint8_t(sample.format.bitsPerSample);
        voice.rate = sample.format.samplesPerSecond;
        size = int32_t(sample.size);
    }
    voice.playing = false;
    voice.looping = false;
    voice.position = 0;
    voice.volume = SoundVolumeFull;
    voice.pan = 0;
    voice.frequency = SoundFrequencyOwn;
    SoundLock();
    SoundBufferRecord* buffer = BufferTake();
    if (buffer != nullptr) buffer->voice = voice;
    SoundUnlock();
    if (buffer == nullptr) return 0;
    slot->buffer = buffer;
    slot->sampleIndex = sampleIndex;
    slot->controls = controls;
    slot->size = size;
    Link(slot);
    return 1;
}

void ReleaseSampleBuffer(SampleSlot* slot) {
    if (slot == nullptr) return;
    if (slot->buffer != nullptr) {
        SoundLock();
        slot->buffer->used = false;
        slot->buffer->voice.playing = false;
        SoundUnlock();
        slot->buffer = nullptr;
    }
    Unlink(slot);
}

// The position is left alone: a stopped sample resumes where it was, and one already playing
// carries on. A slot without tuning still has its three values checked, but they are not applied.
int32_t PlaySample(SampleSlot* slot, int32_t loop, int32_t volume, int32_t pan, int32_t frequency) {
    if (slot == nullptr || slot->buffer == nullptr) return 0;
    if (!SoundVolumeValid(volume) || !SoundPanValid(pan) || !SoundFrequencyValid(frequency)) return 0;
    SoundLock();
    MixVoice& voice = slot->buffer->voice;
    if (HasTuning(slot)) {
        voice.frequency = frequency;
        voice.pan = pan;
        voice.volume = volume;
    }
    if (loop == 0 || loop == 1) {
        voice.looping = loop == 1;
        voice.playing = true;
    }
    SoundUnlock();
    return 1;
}

int32_t IsSamplePlaying(const SampleSlot* slot) {
    if (slot == nullptr || slot->buffer == nullptr) return 0;
    SoundLock();
    const bool playing = slot->buffer->voice.playing;
    SoundUnlock();
    return playing ? 1 : 0;
}

namespace {
// `change` runs under the lock, so the callback sees the voice either before or after it. Unlike
// PlaySample, this fails for a slot without tuning.
template <typename Change> int32_t Tune(SampleSlot* slot, bool valid, Change change) {
    if (slot == nullptr || slot->buffer == nullptr || !valid || !HasTuning(slot)) return 0;
    SoundLock();
    change(slot->buffer->voice);
    SoundUnlock();
    return 1;
}
} // namespace

int32_t SetSampleFrequency(SampleSlot* slot, int32_t hertz) {
    return Tune(slot, SoundFrequencyValid(hertz), [&](MixVoice& v) { v.frequency = hertz; });
}

int32_t SetSamplePan(SampleSlot* slot, int32_t pan) {
    return Tune(slot, SoundPanValid(pan), [&](MixVoice& v) { v.pan = pan; });
}

int32_t SetSampleVolume(SampleSlot* slot, int32_t volume) {
    return Tune(slot, SoundVolumeValid(volume), [&](MixVoice& v) { v.volume = volume; });
}

int32_t StopSample(SampleSlot* slot) {
    if (slot == nullptr || slot->buffer == nullptr) return 0;
    SoundLock();
    slot->buffer->voice.playing = false;
    SoundUnlock();
    return 1;
}

// Ends because each release unlinks the head.
void ReleaseAllSamples() {
    while (SlotsHead != nullptr)
        ReleaseSampleBuffer(SlotsHead);
}

// Takes every slot that is not playing, including stopped ones and those never started.
void ReleaseFinishedSamples() {
    for (SampleSlot* slot = SlotsHead; slot != nullptr;) {
        // Read before the release, which clears the slot's `next`.
        SampleSlot* next = slot->next;
        if (!IsSamplePlaying(slot)) ReleaseSampleBuffer(slot);
        slot = next;
    }
}

void RestoreLostSamples() {}
