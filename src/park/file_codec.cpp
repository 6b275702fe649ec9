#include "park/file_codec.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/files.h"

FileCodecState FileCodec;

namespace {

// One step of the sum. Adding into the low byte register keeps the chain at two instructions a
// byte; the portable form needs four.
inline uint32_t ChecksumStep(uint32_t sum, uint8_t byte) {
#if defined(__x86_64__) || defined(__i386__)
    __asm__("addb %b1, %b0\n\troll $3, %0" : "+q"(sum) : "q"(byte) : "cc");
    return sum;
#else
    return ChecksumAdd(sum, byte);
#endif
}

// The bytes that whole chunks covering `count` bytes take.
constexpr uint32_t ChunksCover(uint32_t count) {
    return (count + RunCopyChunk - 1) & ~(RunCopyChunk - 1);
}

void CopyChunks(uint8_t* out, const uint8_t* in, uint32_t count) {
    for (uint32_t done = 0; done < count; done += RunCopyChunk)
        std::memcpy(out + done, in + done, RunCopyChunk);
}

// Repeat runs are filled in wider chunks: most of a saved game's bytes come from runs at the limit,
// which two of these cover.
constexpr uint32_t FillChunk = 64;

constexpr uint32_t FillChunksCover(uint32_t count) {
    return (count + FillChunk - 1) & ~(FillChunk - 1);
}

void FillChunks(uint8_t* out, uint8_t value, uint32_t count) {
    uint8_t chunk[FillChunk];
    std::memset(chunk, value, FillChunk);
    for (uint32_t done = 0; done < count; done += FillChunk)
        std::memcpy(out + done, chunk, FillChunk);
}

enum EncoderState : uint8_t { NothingPending = 0, OnePending = 1, RepeatRun = 2, LiteralRun = 3 };

// Brings the sum up to `end` bytes of the file buffer.
void BufferSum(uint32_t end) {
    FileCodecState& codec = FileCodec;
    codec.checksum = ChecksumAddBytes(codec.checksum, codec.buffer + codec.summed, end - codec.summed);
    codec.summed = end;
}

void BufferFlush() {
    if (FileCodec.bufferFill == 0) return;
    BufferSum(FileCodec.bufferFill);
    FileCodec.summed = 0;
    const int32_t written = FileWrite(FileCodec.handle, FileCodec.buffer, FileCodec.bufferFill);
    if (written != int32_t(FileCodec.bufferFill)) FileCodec.error = 1;
    FileCodec.bufferFill = 0;
}

// Room in the file buffer for `count` more encoded bytes, writing what it holds when they would not
// fit: a run is never split between two writes.
uint8_t* EmitSpace(uint32_t count) {
    if (FileCodec.bufferFill + count > FileBufferSize) BufferFlush();
    return FileCodec.buffer + FileCodec.bufferFill;
}

void EmitRepeat(uint32_t copies, uint8_t value) {
    uint8_t* out = EmitSpace(2);
    out[0] = uint8_t(1 - int32_t(copies));
    out[1] = value;
    FileCodec.bufferFill += 2;
}

void EmitLiteralFrom(const uint8_t* bytes, uint32_t count) {
    uint8_t* out = EmitSpace(1 + count);
    out[0] = uint8_t(count - 1);
    std::memcpy(out + 1, bytes, count);
    FileCodec.bufferFill += 1 + count;
}

void EmitLiteral(uint32_t count) {
    EmitLiteralFrom(FileCodec.runBuffer, count);
}

uint64_t LoadWord(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The top bit of each zero byte of a word is set, and of no byte below the first zero byte; bytes
// after it may be flagged wrongly.
uint64_t ZeroByteFlags(uint64_t word) {
    constexpr uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
    return (word - Ones) & ~word & Highs;
}

// The index of the first zero byte of a little-endian word that has one.
uint32_t FirstZeroByte(uint64_t word) {
    return uint32_t(std::countr_zero(ZeroByteFlags(word))) / 8;
}

bool HasZeroByte(uint64_t word) {
    return ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0;
}

// How many of the first `limit` bytes equal `value`, eight at a time.
uint32_t SameLength(const uint8_t* bytes, uint32_t limit, uint8_t value) {
    const uint64_t spread = 0x0101010101010101ull * value;
    uint32_t length = 0;
    // Two words a step through the long runs of one byte that most of a saved game is.
    while (length + 16 <= limit &&
           ((LoadWord(bytes + length) ^ spread) | (LoadWord(bytes + length + 8) ^ spread)) == 0)
        length += 16;
    for (; length + 8 <= limit; length += 8) {
        const uint64_t differ = LoadWord(bytes + length) ^ spread;
        if (differ != 0) return length + uint32_t(std::countr_zero(differ)) / 8;
    }
    while (length < limit && bytes[length] == value)
        length++;
    return length;
}

// How many of the first `limit` bytes differ from the byte before them (`previous` before the first).
uint32_t ChangingLength(const uint8_t* bytes, uint32_t limit, uint8_t previous) {
    if (limit == 0 || bytes[0] == previous) return 0;
    uint32_t length = 1;
    for (; length + 8 <= limit; length += 8) {
        const uint64_t equal = LoadWord(bytes + length) ^ LoadWord(bytes + length - 1);
        if (HasZeroByte(equal)) return length + FirstZeroByte(equal);
    }
    while (length < limit && bytes[length] != bytes[length - 1])
        length++;
    return length;
}

// One bit per byte of a word, set where the byte is zero, in the bytes' order.
uint64_t ZeroByteBits(uint64_t word) {
    constexpr uint64_t Lows = 0x7f7f7f7f7f7f7f7full;
    const uint64_t nonzeroHighs = ((word & Lows) + Lows) | word;
    const uint64_t zeroOnes = (~nonzeroHighs & ~Lows) >> 7;
    // Gathers the bytes' bits into the top byte of the product, with no carries between them.
    return (zeroOnes * 0x0102040810204080ull) >> 56;
}

// The runs decided within a window of this many bytes are found from one mask of it.
constexpr uint32_t WindowBytes = 32;
// A window reads one byte past itself, and copies a literal run in whole chunks.
constexpr std::ptrdiff_t WindowReach = WindowBytes + RunCopyChunk;

// Bit i set where byte i equals byte i + 1, for the window's bytes.
uint64_t EqualNextBits(const uint8_t* in) {
    uint64_t bits = 0;
    for (uint32_t word = 0; word < WindowBytes / 8; word++)
        bits |= ZeroByteBits(LoadWord(in + 8 * word) ^ LoadWord(in + 8 * word + 1)) << (8 * word);
    return bits;
}

// Room the file buffer must have before a run or a window of runs is coded: a window's runs take
// at most two bytes a byte, a chunk's copy reaches past a run, and a run is at most the limit.
constexpr uint32_t RunsRoom = 2 * WindowBytes + RunCopyChunk + 1 + RunLengthLimit;

void StartPending(uint8_t byte) {
    FileCodec.runBuffer[0] = byte;
    FileCodec.runLength = 1;
    FileCodec.coderState = OnePending;
}

void StartRepeat(uint8_t byte) {
    FileCodec.runBuffer[0] = byte;
    FileCodec.runLength = 2;
    FileCodec.coderState = RepeatRun;
}

// Where the whole-run coder keeps its place: in registers, back in FileCodec only to flush.
struct RunCoder {
    uint8_t* out;
    const uint8_t* summed;
    uint32_t sum;
};

RunCoder RunCoderTake() {
    FileCodecState& codec = FileCodec;
    return {codec.buffer + codec.bufferFill, codec.buffer + codec.summed, codec.checksum};
}

void RunCoderGive(const RunCoder& coder) {
    FileCodecState& codec = FileCodec;
    codec.bufferFill = uint32_t(coder.out - codec.buffer);
    codec.summed = uint32_t(coder.summed - codec.buffer);
    codec.checksum = coder.sum;
}

// Writes the file buffer out when it has less than `room` left.
void RunCoderMakeRoom(RunCoder& coder, uint32_t room) {
    if (coder.out + room <= FileCodec.buffer + FileBufferSize) return;
    RunCoderGive(coder);
    BufferFlush();
    coder = RunCoderTake();
}

// Every run is at least two bytes, so two bytes are summed per run with no test: the sum's chain of
// dependent steps then runs alongside the search for runs, and the flush sums what it lags behind.
void RunCoderSumStep(RunCoder& coder) {
    coder.sum = ChecksumStep(ChecksumStep(coder.sum, coder.summed[0]), coder.summed[1]);
    coder.summed += 2;
}

// Codes the runs that lie whole in a window at `in`, which has WindowReach bytes; returns how many
// bytes they cover, 0 when the first run goes on past the window. Runs are found by counting bits,
// not by branching on bytes, which the processor cannot guess across a saved game's many short runs.
uint32_t EncodeWindow(RunCoder& coder, const uint8_t* in) {
    const uint64_t equal = EqualNextBits(in);
    // Where the runs start: at the window's start; where equal bytes begin (a repeat run, or the end
    // of a literal run before them); and two bytes after equal bytes end, past the byte a repeat run
    // takes. Each run then ends where the next one starts, and none waits on the one before to be
    // measured. A start one past the window is known only from a repeat run that ends in it.
    constexpr uint64_t Known = (2ull << WindowBytes) - 1;
    uint64_t starts = (1 | (equal & ~(equal << 1)) | ((equal << 2) & ~(equal << 1))) & Known;
    starts &= starts - 1;
    uint8_t* out = coder.out;
    uint32_t at = 0;
    while (starts != 0) {
        const uint32_t next = uint32_t(std::countr_zero(starts));
        starts &= starts - 1;
        const uint32_t repeat = uint32_t(equal >> at) & 1;
        const uint32_t length = next - at;
        // 1 - length for a repeat run, length - 1 for a literal one, and the bytes each takes,
        // reckoned without a branch that would be guessed wrong at every other run.
        const uint32_t negate = 0u - repeat;
        out[0] = uint8_t(((length - 1) ^ negate) + repeat);
        // The repeated byte, or the literal bytes; more chunks for a long literal (or repeat) run.
        std::memcpy(out + 1, in + at, RunCopyChunk);
        if (length > RunCopyChunk)
            CopyChunks(out + 1 + RunCopyChunk, in + at + RunCopyChunk, length - RunCopyChunk);
        out += 1 + (length & ~negate) + repeat;
        at = next;
        RunCoderSumStep(coder);
    }
    coder.out = out;
    return at;
}

// Codes the runs that start at `in` with nothing pending and end before `end`, straight from the
// block; returns where the first run that reaches `end` starts, for the state machine to take.
// A run ends where the state machine below would end it: a repeat run at a different byte or at
// the length limit, a literal run at the limit or where two equal bytes begin a repeat run.
const uint8_t* EncodeWholeRuns(const uint8_t* in, const uint8_t* end) {
    RunCoder coder = RunCoderTake();
    while (end - in >= 2) {
        RunCoderMakeRoom(coder, RunsRoom);
        // A window starting in a run of nine equal bytes or more would find nothing whole in it.
        if (end - in >= WindowReach && LoadWord(in) != LoadWord(in + 1)) {
            const uint32_t covered = EncodeWindow(coder, in);
            in += covered;
            if (covered != 0) continue;
        }
        uint8_t* const out = coder.out;
        const uint32_t after = uint32_t(std::min<std::ptrdiff_t>(RunLengthLimit - 2, end - in - 2));
        if (in[1] == in[0]) {
            const uint32_t length = 2 + SameLength(in + 2, after, in[0]);
            if (in + length == end) break;
            out[0] = uint8_t(1 - int32_t(length));
            out[1] = in[0];
            coder.out += 2;
            in += length;
        } else {
            const uint32_t length = 2 + ChangingLength(in + 2, after, in[1]);
            if (in + length == end) break;
            // Short of the limit, the run's last byte is the first of a repeat run.
            const uint32_t literal = length >= RunLengthLimit ? length : length - 1;
            out[0] = uint8_t(literal - 1);
            if (uint32_t(end - in) >= ChunksCover(literal))
                CopyChunks(out + 1, in, literal);
            else
                std::memcpy(out + 1, in, literal);
            coder.out += 1 + literal;
            in += literal;
        }
        RunCoderSumStep(coder);
    }
    RunCoderGive(coder);
    return in;
}

// The four-state machine of the format, taking whole stretches of a run at a time: a repeat run
// grows by the equal bytes that follow it, a literal run by the bytes that each differ from the one
// before. The state carries over from one block to the next; between, the runs that lie whole in
// the block are coded without it.
void Encode(const uint8_t* in, const uint8_t* end) {
    FileCodecState& codec = FileCodec;
    const uint8_t* const start = in;
    bool wholeRunsCoded = false;
    while (in < end) {
        if (!wholeRunsCoded && codec.coderState == OnePending && in > start) {
            // The pending byte is the block's own: nothing is pending before it.
            in = EncodeWholeRuns(in - 1, end);
            codec.coderState = NothingPending;
            wholeRunsCoded = true;
            continue;
        }
        switch (codec.coderState) {
        case NothingPending:
            StartPending(*in++);
            break;
        case OnePending:
            if (*in == codec.runBuffer[0]) {
                StartRepeat(*in++);
            } else {
                codec.runBuffer[1] = *in++;
                codec.runLength = 2;
                codec.coderState = LiteralRun;
            }
            break;
        case RepeatRun: {
            const uint32_t room = RunLengthLimit - codec.runLength;
            const uint32_t same =
                SameLength(in, uint32_t(std::min<std::ptrdiff_t>(room, end - in)), codec.runBuffer[0]);
            codec.runLength += same;
            in += same;
            if (in == end) break;
            // A different byte, or the run is full.
            EmitRepeat(codec.runLength, codec.runBuffer[0]);
            StartPending(*in++);
            break;
        }
        default: {
            const uint32_t room = RunLengthLimit - codec.runLength;
            const uint32_t taken = ChangingLength(in, uint32_t(std::min<std::ptrdiff_t>(room, end - in)),
                                                  codec.runBuffer[codec.runLength - 1]);
            std::memcpy(codec.runBuffer + codec.runLength, in, taken);
            codec.runLength += taken;
            in += taken;
            if (in == end) break;
            if (codec.runLength >= RunLengthLimit) {
                EmitLiteral(codec.runLength);
                StartPending(*in++);
            } else {
                // The run's last byte joins the next, equal one in a repeat run instead.
                EmitLiteral(codec.runLength - 1);
                StartRepeat(*in++);
            }
            break;
        }
        }
    }
}

void EncoderFlush() {
    FileCodecState& codec = FileCodec;
    switch (codec.coderState) {
    case OnePending:
        EmitLiteral(1);
        break;
    case RepeatRun:
        EmitRepeat(codec.runLength, codec.runBuffer[0]);
        break;
    case LiteralRun:
        EmitLiteral(codec.runLength);
        break;
    default:
        break;
    }
    codec.coderState = NothingPending;
    codec.runLength = 0;
}

uint32_t ChecksumTrailerValue() {
    return FileCodec.checksumMode == ChecksumModeSavedGame ? FileCodec.checksum + ChecksumAdjustment
                                                           : FileCodec.checksum - ChecksumAdjustment;
}

// The trailer goes out with the last of the runs, in the same write.
void TrailerBuffer() {
    FileCodecState& codec = FileCodec;
    BufferSum(codec.bufferFill);
    if (codec.bufferFill + ChecksumTrailerSize > FileBufferSize) BufferFlush();
    StoreLittle32(codec.buffer + codec.bufferFill, ChecksumTrailerValue());
    codec.bufferFill += ChecksumTrailerSize;
    codec.summed = codec.bufferFill;
}

void TrailerWrite(uint32_t value) {
    const uint8_t bytes[ChecksumTrailerSize] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                                uint8_t(value >> 24)};
    if (FileWrite(FileCodec.handle, bytes, ChecksumTrailerSize) != int32_t(ChecksumTrailerSize))
        FileCodec.error = 1;
}

// Refills the file buffer when it is used up; false once the stream before the trailer is.
bool StreamAvailable() {
    FileCodecState& codec = FileCodec;
    if (codec.streamLeft == 0) return false;
    if (codec.bufferPosition == codec.bufferFill) {
        BufferSum(codec.bufferFill);
        codec.summed = 0;
        const int32_t got = FileRead(codec.handle, codec.buffer, FileBufferSize);
        if (got <= 0) {
            codec.error = 1;
            return false;
        }
        codec.bufferFill = uint32_t(got);
        codec.bufferPosition = 0;
    }
    return true;
}

// The next `count` encoded bytes of the stream, copied a buffer's worth at a time; false once the
// stream before the trailer is used up.
bool NextStreamBytes(uint8_t* out, uint32_t count) {
    FileCodecState& codec = FileCodec;
    while (count > 0) {
        if (!StreamAvailable()) return false;
        const uint32_t take = std::min({count, codec.bufferFill - codec.bufferPosition, codec.streamLeft});
        std::memcpy(out, codec.buffer + codec.bufferPosition, take);
        codec.bufferPosition += take;
        codec.streamLeft -= take;
        out += take;
        count -= take;
    }
    return true;
}

// Reads the next control byte and what belongs to it into the run buffer.
bool NextRun() {
    FileCodecState& codec = FileCodec;
    uint8_t control = 0;
    if (!NextStreamBytes(&control, 1)) return false;
    codec.runPosition = 0;
    if (control < 0x80) {
        codec.runRepeats = 0;
        codec.runLength = uint32_t(control) + 1; // at most 128, the run buffer's size
        return NextStreamBytes(codec.runBuffer, codec.runLength);
    }
    codec.runRepeats = 1;
    codec.runLength = uint32_t(1 - int32_t(int8_t(control)));
    return NextStreamBytes(codec.runBuffer, 1);
}

// Decodes the runs that lie whole in the file buffer and fit whole in the destination straight
// from the buffer; what is left goes through the run buffer. Two bytes are summed per run, as in
// the encoder, and the refill sums what the sum lags behind. A run is stored in whole chunks while
// the destination has room for them: what a chunk writes past the run, the runs after it write over.
void DecodeWholeRuns(uint8_t*& out, uint32_t& count) {
    FileCodecState& codec = FileCodec;
    const uint8_t* in = codec.buffer + codec.bufferPosition;
    const uint8_t* const end = in + std::min(codec.bufferFill - codec.bufferPosition, codec.streamLeft);
    uint8_t* to = out;
    uint32_t left = count;
    const uint8_t* summed = codec.buffer + codec.summed;
    uint32_t sum = codec.checksum;
    while (end - in >= 2) {
        const uint8_t control = in[0];
        uint32_t length;
        if (control < 0x80) {
            length = uint32_t(control) + 1;
            if (uint32_t(end - in) < 1 + length) break;
            if (ChunksCover(length) <= left) {
                CopyChunks(to, in + 1, length);
            } else {
                if (length > left) break;
                std::memcpy(to, in + 1, length);
            }
            in += 1 + length;
        } else {
            length = uint32_t(1 - int32_t(int8_t(control)));
            if (FillChunksCover(length) <= left) {
                FillChunks(to, in[1], length);
            } else {
                if (length > left) break;
                std::memset(to, in[1], length);
            }
            in += 2;
        }
        sum = ChecksumStep(ChecksumStep(sum, summed[0]), summed[1]);
        summed += 2;
        to += length;
        left -= length;
    }
    codec.summed = uint32_t(summed - codec.buffer);
    const uint32_t used = uint32_t(in - (codec.buffer + codec.bufferPosition));
    codec.bufferPosition += used;
    codec.streamLeft -= used;
    codec.checksum = sum;
    out = to;
    count = left;
}

int32_t FileSize(int32_t handle) {
    const int32_t size = FileSeekEnd(handle, 0);
    if (size < 0 || FileSeekSet(handle, 0) != 0) return FileFailed;
    return size;
}

uint32_t TrailerValue(const uint8_t (&trailer)[ChecksumTrailerSize]) {
    return uint32_t(trailer[0]) | uint32_t(trailer[1]) << 8 | uint32_t(trailer[2]) << 16 |
           uint32_t(trailer[3]) << 24;
}

// The sum of every byte before the trailer, and the trailer; false when the file is shorter than
// `minimumSize` or cannot be read.
bool TrailerRead(int32_t handle, int32_t minimumSize, uint32_t* sum, uint32_t* stored) {
    const int32_t size = FileSize(handle);
    if (size < minimumSize) return false;
    uint8_t buffer[FileBufferSize];
    *sum = 0;
    uint32_t left = uint32_t(size) - ChecksumTrailerSize;
    while (left > 0) {
        const uint32_t want = left < FileBufferSize ? left : FileBufferSize;
        const int32_t got = FileRead(handle, buffer, want);
        if (got <= 0) return false;
        *sum = ChecksumAddBytes(*sum, buffer, uint32_t(got));
        left -= uint32_t(got);
    }
    uint8_t trailer[ChecksumTrailerSize];
    if (FileRead(handle, trailer, ChecksumTrailerSize) != int32_t(ChecksumTrailerSize)) return false;
    *stored = TrailerValue(trailer);
    return true;
}

bool StoredMatches(uint32_t stored, uint32_t sum, uint32_t first, uint32_t second) {
    return stored == sum + first || stored == sum + second;
}

ChecksumMatch TrailerMatchesBoth(uint32_t stored, uint32_t sum) {
    return {StoredMatches(stored, sum, ChecksumAdjustment, ChecksumAdjustmentOlder),
            StoredMatches(stored, sum, 0u - ChecksumAdjustment, 0u - ChecksumAdjustmentOlder)};
}

bool TrailerMatches(int32_t handle, int32_t minimumSize, uint32_t first, uint32_t second) {
    uint32_t sum = 0, stored = 0;
    return TrailerRead(handle, minimumSize, &sum, &stored) && StoredMatches(stored, sum, first, second);
}

} // namespace

// Step by step, the sum adds a byte into its low byte and turns left by 3. Told by the low byte
// after each add, A(k), the turn brings in five bits of A(k - 1) and the top three bits of A(k - 9),
// which eight turns carried round from the low byte: A(k) = 8 A(k - 1) + b(k) + A(k - 9) / 32,
// modulo 256, and the sum is the last nine A laid side by side. The dependent chain is then one
// multiply-add a byte instead of an add and a turn, and nine bytes go at a time with their A in
// registers.
uint32_t ChecksumAddBytes(uint32_t sum, const uint8_t* bytes, uint32_t count) {
    constexpr uint32_t Span = 9;
    // Where the sum keeps the top three bits of A(k - 9 + j), for j below 8.
    constexpr auto topShift = [](uint32_t j) { return (32 - 3 * j) % 32; };
    uint32_t added[Span]; // A(k - 9) to A(k - 1); only the top three bits of all but the last count
    for (uint32_t j = 0; j + 1 < Span; j++)
        added[j] = ((sum >> topShift(j)) & 7) << 5;
    added[Span - 1] = sum >> 3;
    uint32_t previous = added[Span - 1];
    for (; count >= Span; count -= Span, bytes += Span)
        for (uint32_t i = 0; i < Span; i++) {
            previous = previous * 8 + bytes[i] + ((added[i] >> 5) & 7);
            added[i] = previous;
        }
    sum = (added[Span - 1] & 0xff) << 3;
    for (uint32_t j = 0; j + 1 < Span; j++)
        sum |= ((added[j] >> 5) & 7) << topShift(j);
    for (uint32_t i = 0; i < count; i++)
        sum = ChecksumStep(sum, bytes[i]);
    return sum;
}

void FileCodecInit(int32_t handle, uint8_t checksumMode) {
    // Every field but the buffers, which are never read beyond what was put in them.
    FileCodecState& codec = FileCodec;
    codec.handle = handle;
    codec.bufferFill = 0;
    codec.bufferPosition = 0;
    codec.coderState = NothingPending;
    codec.error = 0;
    codec.runLength = 0;
    codec.runPosition = 0;
    codec.runRepeats = 0;
    codec.checksumMode = checksumMode;
    codec.checksum = 0;
    codec.summed = 0;
    codec.streamLeft = 0;
}

void RleWriteBlock(const void* source, uint32_t count) {
    const auto* bytes = static_cast<const uint8_t*>(source);
    Encode(bytes, bytes + count);
}

void FileEncodeFinish() {
    EncoderFlush();
    BufferFlush();
}

void FileChecksumWrite() {
    TrailerWrite(ChecksumTrailerValue());
}

void TrackDesignChecksumWrite() {
    TrailerWrite(FileCodec.checksum - ChecksumAdjustment);
}

bool FileDecodeInit(int32_t handle) {
    FileCodecInit(handle, FileCodec.checksumMode);
    const int32_t size = FileSize(handle);
    if (size < int32_t(ChecksumTrailerSize)) {
        FileCodec.error = 1;
        return false;
    }
    FileCodec.streamLeft = uint32_t(size) - ChecksumTrailerSize;
    return true;
}

bool RleReadBlock(void* destination, uint32_t count) {
    FileCodecState& codec = FileCodec;
    auto* out = static_cast<uint8_t*>(destination);
    while (count > 0) {
        if (codec.runLength == 0) DecodeWholeRuns(out, count);
        if (count == 0) break;
        if (codec.runLength == 0 && !NextRun()) {
            codec.error = 1;
            codec.runLength = 0;
            return false;
        }
        const uint32_t take = codec.runLength < count ? codec.runLength : count;
        if (codec.runRepeats) {
            std::memset(out, codec.runBuffer[0], take);
        } else {
            std::memcpy(out, codec.runBuffer + codec.runPosition, take);
            codec.runPosition += take;
        }
        out += take;
        count -= take;
        codec.runLength -= take;
    }
    return codec.error == 0;
}

bool FileDecodeAtTrailer() {
    return FileCodec.error == 0 && FileCodec.streamLeft == 0 && FileCodec.runLength == 0;
}

ChecksumMatch FileDecodeChecksumMatches() {
    FileCodecState& codec = FileCodec;
    if (!FileDecodeAtTrailer()) return {false, false};
    BufferSum(codec.bufferPosition);
    // The last read usually brought the trailer with it.
    if (codec.bufferFill >= uint32_t(ChecksumMinimumFileSize) &&
        codec.bufferFill - codec.bufferPosition == ChecksumTrailerSize)
        return TrailerMatchesBoth(LoadLittle32(codec.buffer + codec.bufferPosition), codec.checksum);
    const int32_t size = FileSeekEnd(codec.handle, 0);
    uint8_t trailer[ChecksumTrailerSize];
    if (size < ChecksumMinimumFileSize ||
        FileSeekSet(codec.handle, size - int32_t(ChecksumTrailerSize)) !=
            size - int32_t(ChecksumTrailerSize) ||
        FileRead(codec.handle, trailer, ChecksumTrailerSize) != int32_t(ChecksumTrailerSize))
        return {false, false};
    return TrailerMatchesBoth(TrailerValue(trailer), codec.checksum);
}

ChecksumMatch ChecksumMatches(int32_t handle) {
    uint32_t sum = 0, stored = 0;
    if (!TrailerRead(handle, ChecksumMinimumFileSize, &sum, &stored)) return {false, false};
    return TrailerMatchesBoth(stored, sum);
}

bool ChecksumVerify(int32_t handle, uint8_t checksumMode) {
    const ChecksumMatch match = ChecksumMatches(handle);
    return checksumMode == ChecksumModeSavedGame ? match.savedGame : match.scenario;
}

bool TrackDesignChecksumVerify(int32_t handle) {
    return TrailerMatches(handle, TrackDesignMinimumFileSize, 0u - ChecksumAdjustment,
                          0u - TrackDesignChecksumAdjustmentOlder);
}

bool CodedFileWrite(const char* path, const void* source, uint32_t count, uint8_t checksumMode) {
    FileReplacement file = FileReplaceBegin(path);
    if (file.handle == FileFailed) return false;
    FileCodecInit(file.handle, checksumMode);
    RleWriteBlock(source, count);
    EncoderFlush();
    TrailerBuffer();
    BufferFlush();
    return FileReplaceEnd(file, FileCodec.error == 0);
}
