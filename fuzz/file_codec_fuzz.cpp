// The file codec alone, as any coded file may bring it: its checksum and its run-length decoder.
// A 4-byte head: bit 0 of the first byte signs the rest with a saved game's trailer (so that the
// decoder's runs, not only the sum, are what varies), the next three are how many bytes to ask the
// decoder for (little-endian, up to 4 MiB). The decoder must never write past what it was asked for, must
// agree with the trailer check, and what it decodes must come back byte for byte through the encoder.
//
// The saved-game and game-image targets take the decoded image from here on. Run it as
//   build/fuzz/fuzz/file_codec_fuzz build/fuzz/fuzz/file_codec_corpus -max_total_time=60
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_trailer.h"
#include "park/file_codec.h"
#include "platform/files.h"

namespace {

constexpr size_t HeadSize = 4;
constexpr uint32_t AskLimit = 1u << 22;
constexpr uint32_t GuardSize = 64;
constexpr uint8_t Guard = 0xa5;

std::string PathFor(const char* kind) {
    return "/tmp/gyrovale_fuzz_" + std::to_string(getpid()) + kind;
}

bool FileWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int32_t handle = FileCreateWrite(path.c_str());
    if (handle == FileFailed) return false;
    const bool written = FileWrite(handle, bytes.data(), uint32_t(bytes.size())) == int32_t(bytes.size());
    return FileClose(handle) != 0 && written;
}

// A file too short to hold a sum and a trailer never matches one.
bool Signable(int32_t handle) {
    return FileSeekEnd(handle, 0) >= ChecksumMinimumFileSize;
}

// Decodes `path` into `out` (room for the largest ask and a guard; only the guard past `count` is
// set, as filling megabytes per input was most of a run); whether it decoded whole to the trailer.
bool Decode(const std::string& path, std::vector<uint8_t>& out, uint32_t count, bool* signable,
            ChecksumMatch* match) {
    const int32_t handle = FileOpenRead(path.c_str());
    if (handle == FileFailed) std::abort();
    *signable = Signable(handle);
    *match = ChecksumMatches(handle);
    out.resize(AskLimit + GuardSize);
    std::memset(out.data() + count, Guard, GuardSize);
    FileCodec.checksumMode = ChecksumModeSavedGame;
    const bool whole = FileDecodeInit(handle) && RleReadBlock(out.data(), count) && FileDecodeAtTrailer();
    FileClose(handle);
    for (uint32_t i = count; i < count + GuardSize; i++)
        if (out[i] != Guard) std::abort(); // written past the block asked for
    return whole;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HeadSize) return 0;
    static std::vector<uint8_t> file;
    file.assign(data + HeadSize, data + size);
    if (data[0] & 1) FuzzTrailerAppend(file, ChecksumAdjustment);
    const uint32_t count =
        (uint32_t(data[1]) | uint32_t(data[2]) << 8 | uint32_t(data[3]) << 16) % (AskLimit + 1);
    static const std::string input = PathFor(".in"), again = PathFor(".out");
    if (!FileWhole(input, file)) std::abort();

    static std::vector<uint8_t> decoded, redecoded;
    bool signable = false;
    ChecksumMatch match{};
    const bool whole = Decode(input, decoded, count, &signable, &match);
    if ((data[0] & 1) && signable && !match.savedGame) std::abort();
    if (!whole) return 0;

    // Whatever decoded whole codes again to a file that checks and decodes to the same bytes.
    if (!CodedFileWrite(again.c_str(), decoded.data(), count, ChecksumModeSavedGame)) std::abort();
    ChecksumMatch rematch{};
    if (!Decode(again, redecoded, count, &signable, &rematch) || (signable && !rematch.savedGame))
        std::abort();
    if (std::memcmp(decoded.data(), redecoded.data(), count) != 0) std::abort();
    return 0;
}
