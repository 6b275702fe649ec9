#pragma once
// RIFF WAVE files: reading a format and its data across the reader's own buffer, writing a new
// file chunk by chunk, and whole files loaded or saved at once. Results are 0 or an error code.
#include <cstdint>
#include <span>
#include <vector>

enum WaveResult : uint32_t {
    WaveOk = 0,
    WaveErrorNoMemory = 0xe000,
    WaveErrorOpen = 0xe100,
    WaveErrorNotWave = 0xe101, // or a format record too short
    WaveErrorShortRead = 0xe102,
    WaveErrorPastData = 0xe103,
    WaveErrorWrite = 0xe104,
};

inline constexpr uint16_t WaveFormatPcm = 1;
inline constexpr uint32_t WaveFormatRecordSize = 18;
// Larger format records or files are refused: no sound of the game comes near them.
inline constexpr uint32_t WaveFormatExtraLimit = 1024;
inline constexpr uint32_t WaveFileSizeLimit = 64u << 20;

#pragma pack(push, 1)
struct WaveFormatRecord {
    uint16_t formatTag;
    uint16_t channels;
    uint32_t samplesPerSecond;
    uint32_t averageBytesPerSecond;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
    uint16_t extraSize; // bytes that follow the record
};
#pragma pack(pop)
static_assert(sizeof(WaveFormatRecord) == WaveFormatRecordSize);

// Where a file's format and data lie.
struct WaveLayout {
    std::vector<uint8_t> format; // the record and its extra bytes; a PCM record has no extra
    uint32_t dataOffset;
    uint32_t dataSize;
};

// Finds the format and the data in the bytes of a whole file.
uint32_t WaveParse(std::span<const uint8_t> file, WaveLayout* layout);

struct WaveReader {
    int32_t handle;
    WaveLayout layout;
    uint32_t dataRead;
    std::vector<uint8_t> buffer; // refilled from the file as the data is read
    uint32_t bufferStart;        // data offset of buffer[0]
};

uint32_t WaveOpenRead(const char* path, WaveReader* reader);
// Reads `count` bytes of the data; WaveErrorPastData when fewer are left (none are read then).
uint32_t WaveRead(WaveReader* reader, void* out, uint32_t count);
// Moves the reading to `position` bytes into the data (at most its end); false when the file
// cannot be positioned.
bool WaveSeek(WaveReader* reader, uint32_t position);
void WaveCloseRead(WaveReader* reader);

struct WaveWriter {
    int32_t handle;
    uint32_t factOffset; // 0: no fact chunk
    uint32_t dataOffset;
    uint32_t dataSize;
    bool failed;
};

// Starts a file: RIFF, WAVE, the format (16 bytes for PCM, else 18 + extra), a fact chunk, and the
// head of the data chunk.
uint32_t WaveCreate(const char* path, std::span<const uint8_t> format, WaveWriter* writer);
uint32_t WaveWrite(WaveWriter* writer, const void* data, uint32_t size);
// Copies the chunks of another file that this writer does not make ("cue ", "LIST", "JUNK"...),
// before the data is begun.
uint32_t WaveCopyUnknownChunks(const char* source, WaveWriter* writer);
// Ends the data and the RIFF chunk and puts the sample count into the fact chunk.
uint32_t WaveCloseWrite(WaveWriter* writer, uint32_t sampleCount);

uint32_t WaveLoad(const char* path, std::vector<uint8_t>* format, std::vector<uint8_t>* data);
uint32_t WaveSave(const char* path, std::span<const uint8_t> format, std::span<const uint8_t> data);
