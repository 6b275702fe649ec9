#include "park/file_codec.h"

#include <cstring>

#include "platform/files.h"

FileCodecState FileCodec;

namespace {

enum EncoderState : uint8_t { NothingPending = 0, OnePending = 1, RepeatRun = 2, LiteralRun = 3 };

void BufferFlush() {
    if (FileCodec.bufferFill == 0) return;
    const int32_t written = FileWrite(FileCodec.handle, FileCodec.buffer, FileCodec.bufferFill);
    if (written != int32_t(FileCodec.bufferFill)) FileCodec.error = 1;
    FileCodec.bufferFill = 0;
}

void EmitByte(uint8_t byte) {
    FileCodec.checksum = ChecksumAdd(FileCodec.checksum, byte);
    FileCodec.buffer[FileCodec.bufferFill++] = byte;
    if (FileCodec.bufferFill == FileBufferSize) BufferFlush();
}

void EmitRepeat(uint32_t copies, uint8_t value) {
    EmitByte(uint8_t(1 - int32_t(copies)));
    EmitByte(value);
}

void EmitLiteral(uint32_t count) {
    EmitByte(uint8_t(count - 1));
    for (uint32_t i = 0; i < count; i++)
        EmitByte(FileCodec.runBuffer[i]);
}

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

void EncodeByte(uint8_t byte) {
    FileCodecState& codec = FileCodec;
    switch (codec.coderState) {
    case NothingPending:
        StartPending(byte);
        break;
    case OnePending:
        if (byte == codec.runBuffer[0]) {
            StartRepeat(byte);
        } else {
            codec.runBuffer[1] = byte;
            codec.runLength = 2;
            codec.coderState = LiteralRun;
        }
        break;
    case RepeatRun:
        if (byte == codec.runBuffer[0] && codec.runLength < RunLengthLimit) {
            codec.runLength++;
        } else {
            EmitRepeat(codec.runLength, codec.runBuffer[0]);
            StartPending(byte);
        }
        break;
    default:
        if (codec.runLength >= RunLengthLimit) {
            EmitLiteral(codec.runLength);
            StartPending(byte);
        } else if (byte == codec.runBuffer[codec.runLength - 1]) {
            // The run's last byte joins the new one in a repeat run instead.
            EmitLiteral(codec.runLength - 1);
            StartRepeat(byte);
        } else {
            codec.runBuffer[codec.runLength++] = byte;
        }
        break;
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

void TrailerWrite(uint32_t value) {
    const uint8_t bytes[ChecksumTrailerSize] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                                uint8_t(value >> 24)};
    if (FileWrite(FileCodec.handle, bytes, ChecksumTrailerSize) != int32_t(ChecksumTrailerSize))
        FileCodec.error = 1;
}

// The next encoded byte of the stream; false once the stream before the trailer is used up.
bool NextStreamByte(uint8_t* byte) {
    FileCodecState& codec = FileCodec;
    if (codec.streamLeft == 0) return false;
    if (codec.bufferPosition == codec.bufferFill) {
        const int32_t got = FileRead(codec.handle, codec.buffer, FileBufferSize);
        if (got <= 0) {
            codec.error = 1;
            return false;
        }
        codec.bufferFill = uint32_t(got);
        codec.bufferPosition = 0;
    }
    *byte = codec.buffer[codec.bufferPosition++];
    codec.streamLeft--;
    return true;
}

// Reads the next control byte and what belongs to it into the run buffer.
bool NextRun() {
    FileCodecState& codec = FileCodec;
    uint8_t control = 0;
    if (!NextStreamByte(&control)) return false;
    codec.runPosition = 0;
    if (control < 0x80) {
        codec.runRepeats = 0;
        const uint32_t count = uint32_t(control) + 1; // at most 128, the run buffer's size
        for (uint32_t i = 0; i < count; i++)
            if (!NextStreamByte(&codec.runBuffer[i])) return false;
        codec.runLength = count;
    } else {
        codec.runRepeats = 1;
        if (!NextStreamByte(&codec.runBuffer[0])) return false;
        codec.runLength = uint32_t(1 - int32_t(int8_t(control)));
    }
    return true;
}

int32_t FileSize(int32_t handle) {
    const int32_t size = FileSeekEnd(handle, 0);
    if (size < 0 || FileSeekSet(handle, 0) != 0) return FileFailed;
    return size;
}

bool TrailerMatches(int32_t handle, int32_t minimumSize, uint32_t first, uint32_t second) {
    const int32_t size = FileSize(handle);
    if (size < minimumSize) return false;
    uint8_t buffer[FileBufferSize];
    uint32_t sum = 0;
    uint32_t left = uint32_t(size) - ChecksumTrailerSize;
    while (left > 0) {
        const uint32_t want = left < FileBufferSize ? left : FileBufferSize;
        const int32_t got = FileRead(handle, buffer, want);
        if (got <= 0) return false;
        for (int32_t i = 0; i < got; i++)
            sum = ChecksumAdd(sum, buffer[i]);
        left -= uint32_t(got);
    }
    uint8_t trailer[ChecksumTrailerSize];
    if (FileRead(handle, trailer, ChecksumTrailerSize) != int32_t(ChecksumTrailerSize)) return false;
    const uint32_t stored = uint32_t(trailer[0]) | uint32_t(trailer[1]) << 8 | uint32_t(trailer[2]) << 16 |
                            uint32_t(trailer[3]) << 24;
    return stored == sum + first || stored == sum + second;
}

} // namespace

void FileCodecInit(int32_t handle, uint8_t checksumMode) {
    std::memset(&FileCodec, 0, sizeof FileCodec);
    FileCodec.handle = handle;
    FileCodec.checksumMode = checksumMode;
}

void RleWriteBlock(const void* source, uint32_t count) {
    const auto* bytes = static_cast<const uint8_t*>(source);
    for (uint32_t i = 0; i < count; i++)
        EncodeByte(bytes[i]);
}

void FileEncodeFinish() {
    EncoderFlush();
    BufferFlush();
}

void FileChecksumWrite() {
    TrailerWrite(FileCodec.checksumMode == ChecksumModeSavedGame ? FileCodec.checksum + ChecksumAdjustment
                                                                 : FileCodec.checksum - ChecksumAdjustment);
}

void TrackDesignChecksumWrite() {
    TrailerWrite(FileCodec.checksum - ChecksumAdjustment);
}

bool FileDecodeInit(int32_t handle) {
    const uint8_t mode = FileCodec.checksumMode;
    std::memset(&FileCodec, 0, sizeof FileCodec);
    FileCodec.handle = handle;
    FileCodec.checksumMode = mode;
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

bool ChecksumVerify(int32_t handle, uint8_t checksumMode) {
    if (checksumMode == ChecksumModeSavedGame)
        return TrailerMatches(handle, ChecksumMinimumFileSize, ChecksumAdjustment, ChecksumAdjustmentOlder);
    return TrailerMatches(handle, ChecksumMinimumFileSize, 0u - ChecksumAdjustment,
                          0u - ChecksumAdjustmentOlder);
}

bool TrackDesignChecksumVerify(int32_t handle) {
    return TrailerMatches(handle, TrackDesignMinimumFileSize, 0u - ChecksumAdjustment,
                          0u - TrackDesignChecksumAdjustmentOlder);
}
