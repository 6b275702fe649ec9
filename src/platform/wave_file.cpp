/*
 * Reads and writes RIFF WAVE files on top of the platform's file calls. One chunk walker serves
 * both the parser and the copying of foreign chunks. A reader parses the file in memory, then
 * opens it again and streams the data through a buffer of 16 KiB. A writer goes through
 * WaveCreate, optional chunk copies, WaveWrite and WaveCloseWrite in that order, because the sizes
 * and the sample count are known only at the end and are patched in then. Write errors gather in
 * the writer's failed flag, so a run of writes can be checked once.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace {

constexpr uint32_t ReadBufferSize = 16384;
constexpr uint32_t ChunkHeadSize = 8;
// The format record without its last field, extraSize.
constexpr uint32_t PcmFormatSize = 16;

bool IdIs(const uint8_t* p, const char* id) {
    return std::memcmp(p, id, 4) == 0;
}

bool ReadAll(const char* path, std::vector<uint8_t>* bytes, uint32_t* result) {
    if (FileReadWhole(path, bytes, WaveFileSizeLimit)) {
        *result = WaveOk;
        return true;
    }
    *result = FileExists(path) ? WaveErrorShortRead : WaveErrorOpen;
    return false;
}

// Calls visit(id, offset of the body, size of the body) for each chunk inside RIFF/WAVE; the
// chunks are padded to even sizes. Stops when visit returns false.
template <typename Visit> uint32_t ChunksVisit(std::span<const uint8_t> file, Visit visit) {
    if (file.size() < 12 || !IdIs(file.data(), "RIFF") || !IdIs(file.data() + 8, "WAVE"))
        return WaveErrorNotWave;
    // The RIFF size leaves out its own 8-byte head. The smaller of it and the real length bounds
    // the walk, so bytes after the RIFF chunk are not taken for chunks. Offsets are 64-bit so that
    // a huge chunk size cannot wrap past the checks.
    const uint64_t end = std::min<uint64_t>(file.size(), uint64_t(LoadLittle32(file.data() + 4)) + 8);
    uint64_t at = 12;
    while (at + ChunkHeadSize <= end) {
        const uint8_t* head = file.data() + at;
        const uint64_t body = at + ChunkHeadSize;
        const uint64_t size = LoadLittle32(head + 4);
        if (body + size > end) return WaveErrorShortRead;
        // A visitor that stops the walk still yields WaveOk; one that stops because of an error
        // has to record it itself, as WaveParse does.
        if (!visit(head, uint32_t(body), uint32_t(size))) return WaveOk;
        // The size field does not count the padding: a 5-byte body at 20 ends at 25, and the next
        // head is at 26.
        at = body + size + (size & 1);
    }
    return WaveOk;
}

// Once a write has failed, later ones are skipped and also return false, so callers may chain
// calls and look at the flag afterwards.
bool Put(WaveWriter* writer, const void* bytes, uint32_t size) {
    if (!writer->failed && FileWrite(writer->handle, bytes, size) != int32_t(size)) writer->failed = true;
    return !writer->failed;
}

bool ChunkHeadPut(WaveWriter* writer, const char* id, uint32_t size) {
    uint8_t head[ChunkHeadSize];
    std::memcpy(head, id, 4);
    StoreLittle32(head + 4, size);
    return Put(writer, head, sizeof head);
}

// Leaves the file position just after the patched value, so anything to be appended must be
// written first or seek to the end again.
bool Patch32(WaveWriter* writer, uint32_t offset, uint32_t value) {
    uint8_t bytes[4];
    StoreLittle32(bytes, value);
    return FileSeekSet(writer->handle, int32_t(offset)) == int32_t(offset) && Put(writer, bytes, 4);
}

} // namespace

uint32_t WaveParse(std::span<const uint8_t> file, WaveLayout* layout) {
    *layout = {};
    bool haveFormat = false;
    bool haveData = false;
    uint32_t failure = WaveOk;
    // Takes the first format chunk and the first data chunk after it; a data chunk that comes
    // earlier is passed over. The walk ends at the data, so damage in later chunks does not
    // matter.
    const uint32_t walk = ChunksVisit(file, [&](const uint8_t* head, uint32_t body, uint32_t size) {
        if (IdIs(head, "fmt ") && !haveFormat) {
            if (size < PcmFormatSize) {
                failure = WaveErrorNotWave;
                return false;
            }
            // Zeroed first because only 16 bytes are copied: extraSize stays 0, and a PCM format
            // always comes out as 18 bytes, even if its chunk holds more.
            WaveFormatRecord record{};
            std::memcpy(&record, file.data() + body, PcmFormatSize);
            uint32_t extra = 0;
            if (record.formatTag != WaveFormatPcm) {
                if (size < WaveFormatRecordSize) {
                    failure = WaveErrorNotWave;
                    return false;
                }
                std::memcpy(&record.extraSize, file.data() + body + PcmFormatSize, 2);
                extra = record.extraSize;
                // The extra bytes must lie inside the chunk: with 32 of them, the chunk needs at
                // least 18 + 32 = 50 bytes.
                if (extra > WaveFormatExtraLimit || WaveFormatRecordSize + extra > size) {
                    failure = WaveErrorNotWave;
                    return false;
                }
            }
            layout->format.resize(WaveFormatRecordSize + extra);
            std::memcpy(layout->format.data(), &record, WaveFormatRecordSize);
            std::memcpy(layout->format.data() + WaveFormatRecordSize,
                        file.data() + body + WaveFormatRecordSize, extra);
            haveFormat = true;
        } else if (IdIs(head, "data") && haveFormat) {
            layout->dataOffset = body;
            layout->dataSize = size;
            haveData = true;
            return false;
        }
        return true;
    });
    if (walk != WaveOk) return walk;
    // Checked apart from the walk's own result, which is WaveOk when the visitor stopped over a
    // bad format.
    if (failure != WaveOk) return failure;
    if (!haveFormat) return WaveErrorNotWave;
    return haveData ? WaveOk : WaveErrorShortRead;
}

uint32_t WaveOpenRead(const char* path, WaveReader* reader) {
    *reader = {};
    // Zero might be a real handle, so an unopened reader is marked with FileFailed, also on the
    // early returns below.
    reader->handle = FileFailed;
    // The head of the file up to the data is small; it is read whole and parsed, then the data is
    // read through the buffer.
    std::vector<uint8_t> file;
    uint32_t result;
    if (!ReadAll(path, &file, &result)) return result;
    result = WaveParse(file, &reader->layout);
    if (result != WaveOk) return result;
    reader->handle = FileOpenRead(path);
    if (reader->handle == FileFailed) return WaveErrorOpen;
    // Reading starts with an empty buffer at data position 0, so the file has to stand on the
    // first data byte for the first refill.
    if (FileSeekSet(reader->handle, int32_t(reader->layout.dataOffset)) !=
        int32_t(reader->layout.dataOffset)) {
        WaveCloseRead(reader);
        return WaveErrorShortRead;
    }
    return WaveOk;
}

uint32_t WaveRead(WaveReader* reader, void* out, uint32_t count) {
    if (reader->handle == FileFailed) return WaveErrorOpen;
    // Comparing with what is left, rather than adding count to dataRead, cannot overflow. It also
    // ensures that a refill below never asks for 0 bytes.
    if (count > reader->layout.dataSize - reader->dataRead) return WaveErrorPastData;
    auto* bytes = static_cast<uint8_t*>(out);
    while (count > 0) {
        // Bytes buffered but not yet handed out. Reading 20000 bytes from the start of a
        // 20000-byte chunk fills 16384, copies them, then fills and copies the remaining 3616.
        const uint32_t inBuffer = reader->bufferStart + uint32_t(reader->buffer.size()) - reader->dataRead;
        if (inBuffer == 0) {
            const uint32_t want = std::min(ReadBufferSize, reader->layout.dataSize - reader->dataRead);
            reader->buffer.resize(want);
            const int32_t got = FileRead(reader->handle, reader->buffer.data(), want);
            if (got != int32_t(want)) {
                reader->buffer.clear();
                return WaveErrorShortRead;
            }
            // The new buffer begins at the current data position; the loop then goes round to
            // count its bytes before copying.
            reader->bufferStart = reader->dataRead;
            continue;
        }
        const uint32_t take = std::min(count, inBuffer);
        std::memcpy(bytes, reader->buffer.data() + (reader->dataRead - reader->bufferStart), take);
        bytes += take;
        count -= take;
        reader->dataRead += take;
    }
    return WaveOk;
}

bool WaveSeek(WaveReader* reader, uint32_t position) {
    if (reader->handle == FileFailed) return false;
    position = std::min(position, reader->layout.dataSize);
    // The buffer keeps its room, so a seek on the streaming thread allocates nothing.
    reader->buffer.clear();
    // With an empty buffer starting at the new position, the next WaveRead refills from there,
    // which is why the file itself is moved to the same place below.
    reader->bufferStart = position;
    reader->dataRead = position;
    const int32_t at = int32_t(reader->layout.dataOffset + position);
    return FileSeekSet(reader->handle, at) == at;
}

void WaveCloseRead(WaveReader* reader) {
    if (reader->handle != FileFailed) FileClose(reader->handle);
    *reader = {};
    // Clearing the reader sets the handle to 0, so it is marked closed again; a second close then
    // does nothing.
    reader->handle = FileFailed;
}

uint32_t WaveCreate(const char* path, std::span<const uint8_t> format, WaveWriter* writer) {
    *writer = {};
    writer->handle = FileFailed;
    if (format.size() < WaveFormatRecordSize) return WaveErrorNotWave;
    WaveFormatRecord record;
    std::memcpy(&record, format.data(), sizeof record);
    const bool pcm = record.formatTag == WaveFormatPcm;
    const uint32_t formatSize = pcm ? PcmFormatSize : WaveFormatRecordSize + record.extraSize;
    // The caller's format must hold the extra bytes it announces; this is checked before the file
    // is created, so a bad format leaves no file behind.
    if (formatSize > format.size()) return WaveErrorNotWave;
    writer->handle = FileCreateWrite(path);
    if (writer->handle == FileFailed) return WaveErrorOpen;
    const uint8_t zero[4] = {};
    Put(writer, "RIFF", 4);
    Put(writer, zero, 4); // patched when closed
    Put(writer, "WAVE", 4);
    ChunkHeadPut(writer, "fmt ", formatSize);
    Put(writer, format.data(), formatSize);
    if (formatSize & 1) Put(writer, zero, 1);
    // The place of the fact chunk's body, for the patch at closing. For PCM it is 12 + 8 + 16 + 0
    // + 8 = 44.
    writer->factOffset = 12 + ChunkHeadSize + formatSize + (formatSize & 1) + ChunkHeadSize;
    ChunkHeadPut(writer, "fact", 4);
    Put(writer, zero, 4);
    return writer->failed ? WaveErrorWrite : WaveOk;
}

uint32_t WaveCopyUnknownChunks(const char* source, WaveWriter* writer) {
    // Once the data chunk has begun, further chunks would land among the samples, so the copy is
    // refused.
    if (writer->dataOffset != 0) return WaveErrorWrite;
    std::vector<uint8_t> file;
    uint32_t result;
    if (!ReadAll(source, &file, &result)) return result;
    const uint8_t zero = 0;
    result = ChunksVisit(file, [&](const uint8_t* head, uint32_t body, uint32_t size) {
        // The writer makes these three itself; copying them would give the file duplicates.
        if (IdIs(head, "fmt ") || IdIs(head, "fact") || IdIs(head, "data")) return true;
        ChunkHeadPut(writer, reinterpret_cast<const char*>(head), size);
        Put(writer, file.data() + body, size);
        if (size & 1) Put(writer, &zero, 1);
        return !writer->failed;
    });
    return writer->failed ? WaveErrorWrite : result;
}

uint32_t WaveWrite(WaveWriter* writer, const void* data, uint32_t size) {
    // An offset of 0 means that the data chunk is not begun, so the first write adds its head,
    // with size 0 until closing. With a PCM format and no copied chunks the head goes at 48 and
    // dataOffset becomes 56.
    if (writer->dataOffset == 0) {
        const int32_t here = FileSeekEnd(writer->handle, 0);
        if (here == FileFailed || !ChunkHeadPut(writer, "data", 0)) return WaveErrorWrite;
        writer->dataOffset = uint32_t(here) + ChunkHeadSize;
    }
    if (!Put(writer, data, size)) return WaveErrorWrite;
    writer->dataSize += size;
    return WaveOk;
}

uint32_t WaveCloseWrite(WaveWriter* writer, uint32_t sampleCount) {
    if (writer->handle == FileFailed) return WaveErrorWrite;
    // A file without any samples still gets a data chunk, of size 0.
    if (writer->dataOffset == 0) WaveWrite(writer, nullptr, 0);
    const uint8_t zero = 0;
    // The padding byte goes in before the end is measured: it counts in the RIFF size but not in
    // dataSize.
    if (writer->dataSize & 1) Put(writer, &zero, 1);
    const int32_t end = FileSeekEnd(writer->handle, 0);
    if (end == FileFailed) writer->failed = true;
    if (!writer->failed) {
        Patch32(writer, 4, uint32_t(end) - 8);
        // The size field is the last 4 bytes of the chunk head, right before the data.
        Patch32(writer, writer->dataOffset - 4, writer->dataSize);
        Patch32(writer, writer->factOffset, sampleCount);
    }
    // The file is closed even after a failed write, and a failed close counts as a failed write.
    // The handle is then marked, so closing again returns WaveErrorWrite.
    if (FileClose(writer->handle) == 0) writer->failed = true;
    writer->handle = FileFailed;
    return writer->failed ? WaveErrorWrite : WaveOk;
}

// Both outputs are left untouched unless the file reads and parses.
uint32_t WaveLoad(const char* path, std::vector<uint8_t>* format, std::vector<uint8_t>* data) {
    std::vector<uint8_t> file;
    uint32_t result;
    if (!ReadAll(path, &file, &result)) return result;
    WaveLayout layout;
    result = WaveParse(file, &layout);
    if (result != WaveOk) return result;
    *format = std::move(layout.format);
    data->assign(file.begin() + layout.dataOffset, file.begin() + layout.dataOffset + layout.dataSize);
    return WaveOk;
}

uint32_t WaveSave(const char* path, std::span<const uint8_t> format, std::span<const uint8_t> data) {
    WaveWriter writer;
    uint32_t result = WaveCreate(path, format, &writer);
    if (result != WaveOk) {
        // WaveCreate can fail after opening the file, when a write goes wrong; the handle must
        // still be released.
        if (writer.handle != FileFailed) WaveCloseWrite(&writer, 0);
        return result;
    }
    WaveFormatRecord record;
    std::memcpy(&record, format.data(), sizeof record);
    // The count is of whole blocks, one sample for every channel: 1000 bytes at a blockAlign of 4
    // give 250. A blockAlign of 0 gives 0 instead of a division by zero.
    const uint32_t samples = record.blockAlign != 0 ? uint32_t(data.size() / record.blockAlign) : 0;
    result = WaveWrite(&writer, data.data(), uint32_t(data.size()));
    const uint32_t closed = WaveCloseWrite(&writer, samples);
    // The first error wins, but the file is closed either way.
    return result != WaveOk ? result : closed;
}
