#pragma once
// The file codec shared by saved games, scenarios, track designs and the scenario index: a
// run-length coding of the bytes, through a file buffer, followed by a 4-byte checksum.
//
// A control byte c of 0x00..0x7F is followed by c + 1 literal bytes; one of 0x80..0xFF by one byte
// that stands for 1 - c copies (c read as signed). The encoder writes runs of at most 125 bytes.
#include <cstdint>

// Files are read and written a large block at a time: one call per 64 KiB, not per kilobyte.
inline constexpr uint32_t FileBufferSize = 65536;
inline constexpr uint32_t RunBufferSize = 128;
inline constexpr uint32_t RunLengthLimit = 125;
inline constexpr uint32_t ChecksumTrailerSize = 4;
// Runs are copied in whole chunks of this many bytes; the file buffer has this much room past its
// end for a run's last chunk.
inline constexpr uint32_t RunCopyChunk = 16;

enum ChecksumMode : uint8_t {
    ChecksumModeSavedGame = 0,
    ChecksumModeScenario = 1, // scenarios and track designs
};

// What the trailer adds to (saved games) or takes from (scenarios, track designs) the sum.
inline constexpr uint32_t ChecksumAdjustment = 0x1a67c;
// Older files of each kind were written with these; they are still accepted.
inline constexpr uint32_t ChecksumAdjustmentOlder = 0x1a655;
inline constexpr uint32_t TrackDesignChecksumAdjustmentOlder = 0x1a650;
inline constexpr int32_t ChecksumMinimumFileSize = 8;
inline constexpr int32_t TrackDesignMinimumFileSize = 14;

struct FileCodecState {
    int32_t handle;
    uint8_t buffer[FileBufferSize + RunCopyChunk];
    uint32_t bufferFill;     // writing: bytes waiting; reading: bytes in the buffer
    uint32_t bufferPosition; // reading: the next byte in the buffer
    uint8_t coderState;      // encoder: 0 nothing pending, 1 one byte, 2 repeat run, 3 literal run
    uint8_t error;           // a short write, a failed read, or a stream that ended early
    uint8_t runBuffer[RunBufferSize];
    uint32_t runLength;   // encoder: bytes of the run; decoder: bytes of the run still to give
    uint32_t runPosition; // decoder: next byte of a literal run
    uint8_t runRepeats;   // decoder: the pending run repeats runBuffer[0]
    uint8_t checksumMode;
    uint32_t checksum;  // the sum of every encoded byte before the file buffer's `summed`
    uint32_t summed;    // bytes of the file buffer in the sum: never more than written or read
    uint32_t streamLeft; // decoder: encoded bytes before the trailer not yet read
};

// One file is coded at a time.
extern FileCodecState FileCodec;

// The running checksum after one more encoded byte: the byte goes into the low 8 bits only, then
// the whole value turns left by 3 bits.
constexpr uint32_t ChecksumAdd(uint32_t sum, uint8_t byte) {
    const uint32_t added = (sum & 0xffffff00u) | ((sum + byte) & 0xffu);
    return (added << 3) | (added >> 29);
}
// The same over `count` bytes, at the speed of one dependent add and turn per byte.
uint32_t ChecksumAddBytes(uint32_t sum, const uint8_t* bytes, uint32_t count);

// Starts writing to an open file: buffer, encoder, error flag and checksum back to 0.
void FileCodecInit(int32_t handle, uint8_t checksumMode);
void RleWriteBlock(const void* source, uint32_t count);
// Flushes the encoder, then writes what the file buffer holds.
void FileEncodeFinish();
// The trailer: sum + 0x1A67C for a saved game, sum - 0x1A67C for a scenario.
void FileChecksumWrite();
// Codes a whole block into the file at `path` with the trailer of the mode, through a temporary
// file beside it that takes the file's place only when whole: a failed write keeps the old file.
bool CodedFileWrite(const char* path, const void* source, uint32_t count, uint8_t checksumMode);
// The track design trailer, sum - 0x1A67C whatever the mode.
void TrackDesignChecksumWrite();

// Starts reading an open file from its start. The stream is taken to end at the 4-byte trailer.
// False when the file cannot be sized or is too short to hold one.
bool FileDecodeInit(int32_t handle);
// Stores `count` decoded bytes. False when the stream ends before them or a read fails; the
// destination then holds what was decoded, and anything after it. Never writes past `count` bytes,
// whatever the runs.
bool RleReadBlock(void* destination, uint32_t count);
// True when every encoded byte before the trailer has been used and no run is left over.
bool FileDecodeAtTrailer();

// Which kind's trailer the file's sum matches, summed once for both.
struct ChecksumMatch {
    bool savedGame; // sum + 0x1A67C or + 0x1A655
    bool scenario;  // sum - 0x1A67C or - 0x1A655
};
ChecksumMatch ChecksumMatches(int32_t handle);
// The same for a file decoded up to its trailer, summed as it was read: neither kind when the
// decoding stopped short of the trailer or the trailer cannot be read.
ChecksumMatch FileDecodeChecksumMatches();
// Whether the file's trailer matches the sum of its other bytes, for a saved game (mode 0:
// sum + 0x1A67C or + 0x1A655) or a scenario (mode 1: sum - 0x1A67C or - 0x1A655).
bool ChecksumVerify(int32_t handle, uint8_t checksumMode);
// The same for a track design: at least 14 bytes, sum - 0x1A67C or - 0x1A650.
bool TrackDesignChecksumVerify(int32_t handle);
