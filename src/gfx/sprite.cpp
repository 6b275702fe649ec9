#include "gfx/sprite.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/fatal_error.h"
#include "park/startup_paths.h"
#include "platform/files.h"

SpriteElement SpriteTable[SpriteCount];
const uint8_t* GraphicsDataBase;
size_t GraphicsDataSize;
uint32_t DrawFlags;
const uint8_t* CurrentRemap;
uint8_t SpriteHitFlag;

const uint32_t RemapIndexTable[RemapIndexCount] = {
    0x5E3C, 0x5E3D, 0x5E3E, 0x5E3F, 0x5E40, 0x5E41, 0x5E42, 0x5E43, 0x5E44, 0x5E45, 0x5E46,
    0x5E47, 0x5E48, 0x5E49, 0x5E4A, 0x5E4B, 0x5E4C, 0x5E4D, 0x5E4E, 0x5E4F, 0x5E50, 0x5E51,
    0x5E52, 0x5E53, 0x5E54, 0x5E55, 0x5E56, 0x5E57, 0x5788, 0x5789, 0x578A, 0x578B, 0x578C,
    0x578E, 0x578F, 0x5790, 0x5791, 0x5792, 0x578D, 0x5E58, 0x5E5C, 0x5E5D, 0x5E5E, 0x5E5F,
    0x5E59, 0x5E5A, 0x5E5B, 0x5E60, 0x5E61, 0x5E62, 0x5E63, 0x5E64, 0x5E65, 0x5E66,
};

namespace {

constexpr uint16_t SpriteFormMask = SpriteFlagCompressed | SpriteFlagRowRuns;
constexpr uint32_t RuntimeImageFirst = 0x3F0;
constexpr int RuntimeImageCount = 16;

std::vector<uint8_t> GraphicsData;
std::array<const uint8_t*, RuntimeImageCount> RuntimeImagePixels;
// How many 256-byte tables follow CurrentRemap: glass row runs index the series by pixel value.
uint32_t CurrentRemapTables;

constexpr std::array<uint8_t, 256> IdentityTable = [] {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; i++)
        table[i] = static_cast<uint8_t>(i);
    return table;
}();
std::array<uint8_t, 256> CombinedRemap = IdentityTable;

uint16_t LoadU16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// --- Checking images from a file ------------------------------------------------------------

// Expands a compressed stream; false when it reads past its data or refers back before its start.
bool Decompress(std::span<const uint8_t> stream, uint8_t* out, size_t outSize) {
    size_t in = 0;
    size_t produced = 0;
    while (produced < outSize) {
        if (in >= stream.size()) return false;
        const uint8_t control = stream[in++];
        if (control < 0x80) {
            if (stream.size() - in < control) return false;
            const size_t count = std::min<size_t>(control, outSize - produced);
            std::memcpy(out + produced, stream.data() + in, count);
            in += control;
            produced += count;
        } else {
            if (in >= stream.size()) return false;
            const size_t length = 32 - (control >> 3);
            const size_t distance = ((control & 7u) << 8) | stream[in++];
            if (distance == 0 || distance > produced) return false;
            for (size_t i = 0; i < length && produced < outSize; i++, produced++)
                out[produced] = out[produced - distance];
        }
    }
    return true;
}

bool RowRunsValid(std::span<const uint8_t> data, const SpriteElement& element) {
    const size_t tableBytes = size_t{element.height} * 2;
    if (data.size() < tableBytes) return false;
    for (int row = 0; row < element.height; row++) {
        size_t at = LoadU16(data.data() + row * 2);
        for (;;) {
            if (data.size() < 2 || at > data.size() - 2) return false;
            const uint8_t head = data[at];
            const uint8_t length = head & 0x7f;
            const uint8_t x = data[at + 1];
            at += 2;
            if (size_t{x} + length > element.width || data.size() - at < length) return false;
            at += length;
            if (head & 0x80) break;
        }
    }
    return true;
}

// The checks of one record; compressed streams are checked as they are decoded.
bool ElementValid(const SpriteElement& element, std::span<const uint8_t> data) {
    if (element.data > data.size()) return false;
    if ((element.flags & SpriteFlagHalfSizeWhenZoomed) && element.halfSizeImage >= SpriteCount) return false;
    const std::span<const uint8_t> own = data.subspan(element.data);
    const size_t pixels = size_t{element.width} * element.height;
    switch (element.flags & SpriteFormMask) {
    case 0:
        return own.size() >= pixels;
    case SpriteFlagCompressed:
        return pixels <= SpriteDecodeBufferSize;
    case SpriteFlagRowRuns:
        return RowRunsValid(own, element);
    default:
        return false; // no image is both compressed and in row runs
    }
}

// Compressed images are decoded once, at load, into one store, and drawn from it as plain images.
// Decoding on every draw was two thirds of a full view (a real park at zoom 0: 5.0 ms before,
// 1.1 ms after); a cache filled on first use would add a lookup and an eviction rule to each draw
// and save nothing here: images whose streams are the same share one decoded copy, so the 12,905
// compressed images of the data set come to 1,111 streams and 1.6 MB, decoded at load in less
// time than checking each image apart took before.
// Bounded: streams past SpriteDecodedStoreLimit are decoded for each draw, as all were before.
struct DecodedImages {
    std::vector<uint8_t> pixels;
    std::vector<uint32_t> offsets; // by image number; for compressed images only
};
constexpr uint32_t NotDecoded = UINT32_MAX;
uint8_t DecodeBuffer[SpriteDecodeBufferSize];

// Checks every record and decodes each distinct compressed stream once into `decoded`.
bool IndexValid(std::span<const uint8_t> index, std::span<const uint8_t> data, SpriteElement* out,
                DecodedImages* decoded) {
    if (index.size() < SpriteIndexFileSize) return false;
    decoded->pixels.clear();
    decoded->offsets.assign(SpriteCount, 0);
    std::unordered_map<uint64_t, uint32_t> streams; // (data offset, pixel count) -> decoded offset
    uint32_t decodedSize = 0;
    for (int i = 0; i < SpriteCount; i++) {
        SpriteElement element;
        std::memcpy(&element, index.data() + size_t(i) * sizeof(SpriteElement), sizeof element);
        if (!ElementValid(element, data)) return false;
        if (out != nullptr) out[i] = element;
        if ((element.flags & SpriteFormMask) != SpriteFlagCompressed) continue;
        const uint32_t pixels = uint32_t{element.width} * element.height;
        const auto [found, added] = streams.try_emplace(uint64_t{element.data} << 32 | pixels, decodedSize);
        if (added && decodedSize + pixels <= SpriteDecodedStoreLimit) {
            decodedSize += pixels;
        } else if (added) {
            found->second = NotDecoded;
            if (!Decompress(data.subspan(element.data), DecodeBuffer, pixels)) return false;
        }
        decoded->offsets[i] = found->second;
    }
    decoded->pixels.resize(decodedSize);
    for (const auto& [stream, offset] : streams)
        if (offset != NotDecoded &&
            !Decompress(data.subspan(stream >> 32), decoded->pixels.data() + offset, uint32_t(stream)))
            return false;
    // Every remap must hold at least one whole table.
    for (uint32_t image : RemapIndexTable) {
        SpriteElement element;
        std::memcpy(&element, index.data() + image * sizeof(SpriteElement), sizeof element);
        if ((element.flags & SpriteFormMask) != 0 || data.size() - element.data < 256) return false;
    }
    return true;
}

DecodedImages Decoded;

// Pictures made from the installed images for drawing, each the first time it is drawn in its
// form, and kept until the next install, in room taken once: making one never allocates, so
// drawing never does. Bounded: a picture past the room is drawn from the image, as all were before.
struct PictureStore {
    std::unique_ptr<uint8_t[]> bytes; // `limit` bytes, taken at the first install and kept
    uint32_t limit;
    uint32_t used;
    std::vector<uint32_t> offsets[3]; // by zoom, then image number: where the picture starts
};
constexpr uint32_t PictureUnmade = UINT32_MAX;
constexpr uint32_t PictureRefused = UINT32_MAX - 1;

// Images drawn zoomed out, sampled in the form the full-size drawing loops read: every second or
// fourth row and column of a plain or decoded image, and row runs cut to the sampled columns.
// Reading the sampled pixels from the whole image, a cache line for every few of them, was half of
// a full view at zoom 1 and a third at zoom 2 (the busy landscape: 4.4 and 9.6 ms before). Made on
// first use rather than at load, where it would cost start-up the time of images the player may
// never see zoomed.
PictureStore Zoomed{nullptr, SpriteZoomedStoreLimit, 0, {}};
// Row-run images drawn without a remap or glass, as a transparent plain image sampled at the zoom
// drawn: each row blended whole in blocks costs less than a copy for each run, whose lengths the
// branches could not foresee (a third of a busy view's drawing at zoom 0). Only images whose runs
// hold no empty pixel: such a pixel is drawn by its run and would not be by the blend.
PictureStore RunsBlended{nullptr, SpriteRunsBlendedStoreLimit, 0, {}};

// The rows of a transparent image held in plain form from its first with a pixel to past its last,
// found the first time it is drawn at full size: a quarter of the rows such images drew were
// empty, most of them above or below the picture in its box. Unknown until then: first > end.
struct OpaqueRows {
    uint16_t first;
    uint16_t end;
};
constexpr OpaqueRows OpaqueRowsUnknown{1, 0};
std::vector<OpaqueRows> HeldOpaqueRows; // by image number

void PictureStoreEmpty(PictureStore& store) {
    if (store.bytes == nullptr) store.bytes.reset(new uint8_t[store.limit]);
    store.used = 0;
    for (std::vector<uint32_t>& offsets : store.offsets)
        offsets.assign(SpriteCount, PictureUnmade);
}

// Where the installed image data live: a file mapped at start-up, or a copy the game owns.
void* MappedData;

// Installs the data in place after checking them; the caller keeps them until the next install.
bool Install(std::span<const uint8_t> index, std::span<const uint8_t> data) {
    static SpriteElement staged[SpriteCount];
    DecodedImages decoded;
    if (!IndexValid(index, data, staged, &decoded)) return false;
    Decoded = std::move(decoded);
    // The stores keep their room: it is sized once for any set, and giving it back and taking it
    // again on every install costs more than drawing.
    PictureStoreEmpty(Zoomed);
    PictureStoreEmpty(RunsBlended);
    HeldOpaqueRows.assign(SpriteCount, OpaqueRowsUnknown);
    std::memcpy(SpriteTable, staged, sizeof SpriteTable);
    GraphicsDataBase = data.data();
    GraphicsDataSize = data.size();
    RuntimeImagePixels.fill(nullptr);
    return true;
}

// The image data file mapped whole, or nothing. Mapped rather than read: reading first zeroed a
// page of memory for every 4 KiB of the file and then copied into it, a fifth of start-up.
std::span<const uint8_t> MapImageDataFile(const char* path) {
    const int32_t handle = FileOpenRead(path);
    if (handle == FileFailed) return {};
    const int32_t size = FileSeekEnd(handle, 0);
    FileClose(handle);
    if (size <= 0) return {};
    const auto* base = static_cast<const uint8_t*>(MapFile(path, MapFileRead, uint32_t(size)));
    if (base == nullptr) return {};
    return {base, size_t(size)};
}

// --- Drawing --------------------------------------------------------------------------------

enum class PixelRule : uint8_t {
    Copy,        // plain, not transparent
    Transparent, // write s where s != 0
    RemapTransparent,
    GlassTransparent,
    Run,
    RunRemap,
    RunGlass,
    RunGlassTables,
    Nothing,
};

struct PixelWriter {
    PixelRule rule;
    bool hitTest;
    const uint8_t* remap;
    uint32_t remapTables;
};

// A hit test records where a pixel would be written and writes nothing.
template <bool HitTest> inline void WritePixel(uint8_t* d, uint8_t value) {
    if constexpr (HitTest)
        SpriteHitFlag = 1;
    else
        *d = value;
}

// One pixel by a rule chosen once per image.
template <PixelRule Rule, bool HitTest>
inline void PutPixel(const PixelWriter& writer, uint8_t s, uint8_t* d) {
    const auto write = [d](uint8_t value) { WritePixel<HitTest>(d, value); };
    if constexpr (Rule == PixelRule::Copy || Rule == PixelRule::Run) {
        write(s);
    } else if constexpr (Rule == PixelRule::Transparent) {
        if (s != 0) write(s);
    } else if constexpr (Rule == PixelRule::RemapTransparent) {
        const uint8_t v = writer.remap[s];
        if (v != 0) write(v);
    } else if constexpr (Rule == PixelRule::RunRemap) {
        write(writer.remap[s]);
    } else if constexpr (HitTest) {
        // Glass is removed before a hit test.
    } else if constexpr (Rule == PixelRule::GlassTransparent) {
        if (s != 0) *d = writer.remap[*d];
    } else if constexpr (Rule == PixelRule::RunGlass) {
        *d = writer.remap[*d];
    } else if constexpr (Rule == PixelRule::RunGlassTables) {
        if (s != 0 && uint32_t{s} <= writer.remapTables) *d = writer.remap[(s - 1) * 256 + *d];
    }
}

// Calls body.template operator()<Rule, HitTest>() with the writer's rule as constants.
template <typename Body> void DispatchRule(const PixelWriter& writer, Body&& body) {
    const auto go = [&]<PixelRule Rule>() {
        if (writer.hitTest)
            body.template operator()<Rule, true>();
        else
            body.template operator()<Rule, false>();
    };
    switch (writer.rule) {
    case PixelRule::Copy:
        go.template operator()<PixelRule::Copy>();
        break;
    case PixelRule::Transparent:
        go.template operator()<PixelRule::Transparent>();
        break;
    case PixelRule::RemapTransparent:
        go.template operator()<PixelRule::RemapTransparent>();
        break;
    case PixelRule::GlassTransparent:
        go.template operator()<PixelRule::GlassTransparent>();
        break;
    case PixelRule::Run:
        go.template operator()<PixelRule::Run>();
        break;
    case PixelRule::RunRemap:
        go.template operator()<PixelRule::RunRemap>();
        break;
    case PixelRule::RunGlass:
        go.template operator()<PixelRule::RunGlass>();
        break;
    case PixelRule::RunGlassTables:
        go.template operator()<PixelRule::RunGlassTables>();
        break;
    case PixelRule::Nothing:
        break;
    }
}

PixelRule RuleFor(uint16_t spriteFlags, uint32_t drawFlags) {
    const bool remap = drawFlags & ImageIdRemap;
    const bool glass = drawFlags & ImageIdGlass;
    if (spriteFlags & SpriteFlagRowRuns) {
        if (remap && glass) return PixelRule::RunGlassTables;
        if (remap) return PixelRule::RunRemap;
        if (glass) return PixelRule::RunGlass;
        return PixelRule::Run;
    }
    if (spriteFlags & SpriteFlagTransparent) {
        if (remap) return PixelRule::RemapTransparent;
        if (glass) return PixelRule::GlassTransparent;
        return PixelRule::Transparent;
    }
    if (remap || glass) return PixelRule::Nothing;
    return PixelRule::Copy;
}

// Which image pixels land where: sampling every (1 << zoom)-th row and column, clipped once.
struct SpriteClip {
    int firstRow;    // image row of the first drawn row
    int firstColumn; // sampled column index of the first drawn column
    int rows;
    int columns;
    uint8_t* destination;
    int destinationStride;
};

// Inlined: out of line, its call and saved registers were a third of a small draw's fixed cost.
[[gnu::always_inline]] inline bool ClipSprite(const SpriteElement& element, int32_t x, int32_t y,
                                              const DrawTarget& target, int zoom, SpriteClip* clip) {
    const int targetColumns = target.width >> zoom;
    const int targetRows = target.height >> zoom;
    int left = ((x + element.xOffset) >> zoom) - (target.x >> zoom);
    int top = ((y + element.yOffset) >> zoom) - (target.y >> zoom);
    const int step = 1 << zoom;
    // Rows dropped at the top so that the sampled rows end on the image's last row.
    int firstRow = element.height & (step - 1);
    int rows = element.height >> zoom;
    int columns = (element.width + step - 1) >> zoom;
    // Cut without branches: whether an image sticks out past the target's left or top edge is as
    // good as random in a view drawn in strips.
    const int rowsAbove = std::max(-top, 0);
    const int firstColumn = std::max(-left, 0);
    rows = std::min(rows - rowsAbove, targetRows - (top + rowsAbove));
    firstRow += rowsAbove * step;
    top += rowsAbove;
    columns = std::min(columns - firstColumn, targetColumns - (left + firstColumn));
    left += firstColumn;
    if (rows <= 0 || columns <= 0) return false;
    clip->firstRow = firstRow;
    clip->firstColumn = firstColumn;
    clip->rows = rows;
    clip->columns = columns;
    clip->destinationStride = targetColumns + target.rowSkip;
    clip->destination = target.bits + top * clip->destinationStride + left;
    return true;
}

// A row's run of opaque pixels. Most are a few pixels long, which a call to the library copy costs
// more than: up to 32 go as two blocks that overlap in the middle, never a byte beyond `count`.
template <size_t Size> inline void CopyHeadAndTail(uint8_t* destination, const uint8_t* source, size_t count) {
    uint8_t head[Size], tail[Size];
    std::memcpy(head, source, Size);
    std::memcpy(tail, source + count - Size, Size);
    std::memcpy(destination, head, Size);
    std::memcpy(destination + count - Size, tail, Size);
}

inline void CopyPixels(uint8_t* destination, const uint8_t* source, size_t count) {
    if (count > 32)
        std::memcpy(destination, source, count);
    else if (count >= 16)
        CopyHeadAndTail<16>(destination, source, count);
    else if (count >= 8)
        CopyHeadAndTail<8>(destination, source, count);
    else if (count >= 4)
        CopyHeadAndTail<4>(destination, source, count);
    else if (count >= 2)
        CopyHeadAndTail<2>(destination, source, count);
    else if (count == 1)
        *destination = *source;
}

// Pixels blended a block at a time: the image's where it has one, what is drawn elsewhere. Blocks
// of 4, 8 and 16 pixels are the compiler's vector types, a few vector instructions each (the select
// loop becomes vector instructions only in some callers, and not in the drawing loops); a pair of
// pixels is blended in its own arithmetic.
typedef uint8_t PixelBlock __attribute__((vector_size(16)));
typedef uint8_t PixelHalfBlock __attribute__((vector_size(8)));
typedef uint8_t PixelQuarterBlock __attribute__((vector_size(4)));

template <typename Word> inline Word BlendedWord(const uint8_t* destination, const uint8_t* source) {
    Word from, onto;
    std::memcpy(&from, source, sizeof from);
    std::memcpy(&onto, destination, sizeof onto);
    if constexpr (std::is_integral_v<Word>) {
        constexpr Word ones = Word(Word(~Word(0)) / 0xff); // 0x0101...
        constexpr Word lowSeven = Word(ones * 0x7f);        // 0x7f7f...
        // The top bit of each byte set where the image has a pixel, then spread to the whole byte.
        const Word opaque = Word((Word((Word(from & lowSeven) + lowSeven) | from) >> 7 & ones) * 0xff);
        return Word(from | (onto & Word(~opaque)));
    } else {
        return from != 0 ? from : onto;
    }
}

// The first and last words of a row, which may overlap: blending a pixel twice gives what blending
// it once does. Both are read before either is written, as reading back part of a word just
// written stalls.
template <typename Word> inline void BlendHeadAndTail(uint8_t* destination, const uint8_t* source, size_t count) {
    const Word head = BlendedWord<Word>(destination, source);
    const Word tail = BlendedWord<Word>(destination + count - sizeof(Word), source + count - sizeof(Word));
    std::memcpy(destination, &head, sizeof head);
    std::memcpy(destination + count - sizeof tail, &tail, sizeof tail);
}

// A row of more than two blocks: whole blocks, then the last block, which may overlap them.
inline void BlendBlocks(uint8_t* destination, const uint8_t* source, size_t count) {
    const PixelBlock tail = BlendedWord<PixelBlock>(destination + count - 16, source + count - 16);
    for (size_t done = 0; done + 16 < count; done += 16) {
        const PixelBlock block = BlendedWord<PixelBlock>(destination + done, source + done);
        std::memcpy(destination + done, &block, sizeof block);
    }
    std::memcpy(destination + count - 16, &tail, sizeof tail);
}

// A row exactly one word wide: head and tail would be the same word, blended twice.
template <typename Word> inline void BlendWhole(uint8_t* destination, const uint8_t* source, size_t) {
    const Word word = BlendedWord<Word>(destination, source);
    std::memcpy(destination, &word, sizeof word);
}

inline void BlendOne(uint8_t* destination, const uint8_t* source, size_t) {
    if (*source != 0) *destination = *source;
}

// The rows of a transparent image over what is drawn, never a byte beyond `count` in a row. A
// whole row is blended, its empty ends too, and the way to blend it is chosen once for the draw:
// every row is as wide, and choosing by each row's own opaque span, or again for each row,
// mispredicted and cost more than the blend.
template <void (*BlendRow)(uint8_t*, const uint8_t*, size_t)>
void BlendRowsWith(const uint8_t* source, size_t sourceStride, uint8_t* destination, size_t destinationStride,
                   int rows, size_t count) {
    for (int row = 0; row < rows; row++) {
        BlendRow(destination, source, count);
        source += sourceStride;
        destination += destinationStride;
    }
}

// Rows of eight pixels, two to a block: the rows of a draw into a strip of a zoomed-out view.
void BlendRowsOfEight(const uint8_t* source, size_t sourceStride, uint8_t* destination, size_t destinationStride,
                      int rows) {
    int row = 0;
    for (; row + 1 < rows; row += 2) {
        uint8_t from[16], onto[16];
        std::memcpy(from, source, 8);
        std::memcpy(from + 8, source + sourceStride, 8);
        std::memcpy(onto, destination, 8);
        std::memcpy(onto + 8, destination + destinationStride, 8);
        const PixelBlock block = BlendedWord<PixelBlock>(onto, from);
        std::memcpy(destination, &block, 8);
        std::memcpy(destination + destinationStride, reinterpret_cast<const uint8_t*>(&block) + 8, 8);
        source += 2 * sourceStride;
        destination += 2 * destinationStride;
    }
    if (row < rows) BlendWhole<PixelHalfBlock>(destination, source, 8);
}

void BlendRows(const uint8_t* source, size_t sourceStride, uint8_t* destination, size_t destinationStride,
               int rows, size_t count) {
    // Strips of a zoomed-out view are 8 pixels wide: most rows there are one word.
    if (count == 8)
        BlendRowsOfEight(source, sourceStride, destination, destinationStride, rows);
    else if (count > 32)
        BlendRowsWith<BlendBlocks>(source, sourceStride, destination, destinationStride, rows, count);
    else if (count >= 16)
        BlendRowsWith<BlendHeadAndTail<PixelBlock>>(source, sourceStride, destination, destinationStride, rows, count);
    else if (count >= 8)
        BlendRowsWith<BlendHeadAndTail<PixelHalfBlock>>(source, sourceStride, destination, destinationStride, rows, count);
    else if (count >= 4)
        BlendRowsWith<BlendHeadAndTail<PixelQuarterBlock>>(source, sourceStride, destination, destinationStride, rows, count);
    else if (count >= 2)
        BlendRowsWith<BlendHeadAndTail<uint16_t>>(source, sourceStride, destination, destinationStride, rows, count);
    else
        BlendRowsWith<BlendOne>(source, sourceStride, destination, destinationStride, rows, count);
}

// Remapped transparent rows: recoloured into a buffer a batch of rows at a time, then blended,
// which leaves a pixel whose colour remaps to 0 undrawn as the rule does; a branch for each pixel
// mispredicted on every edge of the image. Rows wider than the buffer are not taken.
constexpr size_t RemapBufferSize = 4096;
void BlendRemappedRows(const uint8_t* source, size_t sourceStride, uint8_t* destination, size_t destinationStride,
                       int rows, size_t count, const uint8_t* remap) {
    uint8_t buffer[RemapBufferSize];
    const int batch = int(RemapBufferSize / count);
    for (int first = 0; first < rows; first += batch) {
        const int batchRows = std::min(batch, rows - first);
        for (int row = 0; row < batchRows; row++) {
            const uint8_t* sourceRow = source + (first + row) * sourceStride;
            for (size_t column = 0; column < count; column++)
                buffer[row * count + column] = remap[sourceRow[column]];
        }
        BlendRows(buffer, count, destination + first * destinationStride, destinationStride, batchRows, count);
    }
}

// Every Step-th pixel of the source: images drawn zoomed that are not in the sampled store.
template <int Step> void BlendTransparentRow(const uint8_t* source, uint8_t* destination, int count) {
    for (int i = 0; i < count; i++)
        destination[i] = source[i * Step] != 0 ? source[i * Step] : destination[i];
}

// The clip and the writer are copied in: the pixel stores could otherwise alias them and have
// them read again for every pixel.
template <PixelRule Rule, bool HitTest, int Step>
void DrawPlainPixelsAt(const uint8_t* pixels, int width, const SpriteClip clip, const PixelWriter writer) {
    const uint8_t* sourceRow = pixels + size_t(clip.firstRow) * width + clip.firstColumn * Step;
    uint8_t* destinationRow = clip.destination;
    if (Rule == PixelRule::Transparent && Step == 1 && !HitTest)
        return BlendRows(sourceRow, size_t(width), destinationRow, size_t(clip.destinationStride), clip.rows,
                         size_t(clip.columns));
    if (Rule == PixelRule::RemapTransparent && Step == 1 && !HitTest && size_t(clip.columns) <= RemapBufferSize)
        return BlendRemappedRows(sourceRow, size_t(width), destinationRow, size_t(clip.destinationStride), clip.rows,
                                 size_t(clip.columns), writer.remap);
    for (int row = 0; row < clip.rows; row++) {
        if (Rule == PixelRule::Copy && Step == 1 && !HitTest) {
            std::memcpy(destinationRow, sourceRow, clip.columns);
        } else if (Rule == PixelRule::Transparent && !HitTest) {
            BlendTransparentRow<Step>(sourceRow, destinationRow, clip.columns);
        } else {
            for (int column = 0; column < clip.columns; column++)
                PutPixel<Rule, HitTest>(writer, sourceRow[column * Step], destinationRow + column);
        }
        sourceRow += size_t(width) * Step;
        destinationRow += clip.destinationStride;
    }
}

template <PixelRule Rule, bool HitTest>
void DrawPlainPixels(const uint8_t* pixels, int width, const SpriteClip clip, int zoom, const PixelWriter writer) {
    if (zoom == 0)
        DrawPlainPixelsAt<Rule, HitTest, 1>(pixels, width, clip, writer);
    else if (zoom == 1)
        DrawPlainPixelsAt<Rule, HitTest, 2>(pixels, width, clip, writer);
    else
        DrawPlainPixelsAt<Rule, HitTest, 4>(pixels, width, clip, writer);
}

// FixedZoom is the zoom known when compiled (the usual full-size draw, whose run bounds then need no
// shifts), or -1 to take runtimeZoom.
template <PixelRule Rule, bool HitTest, int FixedZoom>
void DrawRowRunPixelsAt(const uint8_t* data, const SpriteClip clip, int runtimeZoom, const PixelWriter writer) {
    const int zoom = FixedZoom >= 0 ? FixedZoom : runtimeZoom;
    const int step = 1 << zoom;
    const int firstVisible = clip.firstColumn; // in sampled columns
    const int endVisible = clip.firstColumn + clip.columns;
    uint8_t* destinationRow = clip.destination;
    for (int row = 0; row < clip.rows; row++) {
        const uint8_t* run = data + LoadU16(data + (clip.firstRow + row * step) * 2);
        for (;;) {
            const uint8_t head = run[0];
            const int length = head & 0x7f;
            const int runStart = run[1];
            const uint8_t* runPixels = run + 2;
            // Sampled columns j with runStart <= j * step < runStart + length.
            int first = std::max((runStart + step - 1) >> zoom, firstVisible);
            int end = std::min((runStart + length + step - 1) >> zoom, endVisible);
            if (Rule == PixelRule::Run && step == 1 && !HitTest) {
                if (end > first)
                    CopyPixels(destinationRow + (first - firstVisible), runPixels + (first - runStart),
                               size_t(end - first));
            } else {
                for (int j = first; j < end; j++)
                    PutPixel<Rule, HitTest>(writer, runPixels[j * step - runStart],
                                            destinationRow + (j - firstVisible));
            }
            run = runPixels + length;
            if (head & 0x80) break;
        }
        destinationRow += clip.destinationStride;
    }
}

template <PixelRule Rule, bool HitTest>
void DrawRowRunPixels(const uint8_t* data, const SpriteClip clip, int zoom, const PixelWriter writer) {
    if (zoom == 0)
        DrawRowRunPixelsAt<Rule, HitTest, 0>(data, clip, 0, writer);
    else
        DrawRowRunPixelsAt<Rule, HitTest, -1>(data, clip, zoom, writer);
}

const uint8_t* ImagePixels(uint32_t number) {
    if (number - RuntimeImageFirst < RuntimeImageCount &&
        RuntimeImagePixels[number - RuntimeImageFirst] != nullptr)
        return RuntimeImagePixels[number - RuntimeImageFirst];
    return GraphicsDataBase + SpriteTable[number].data;
}

// A compressed image in plain form: from the store, or decoded now when the store had no room.
const uint8_t* CompressedPixels(uint32_t number, const SpriteElement& element) {
    const uint32_t offset = Decoded.offsets[number];
    if (offset != NotDecoded) return Decoded.pixels.data() + offset;
    // Checked at load: the stream expands within the buffer without reading past its data.
    Decompress({GraphicsDataBase + element.data, GraphicsDataSize - element.data}, DecodeBuffer,
               size_t{element.width} * element.height);
    return DecodeBuffer;
}

// The image's pixels when they are held in plain form, in the data or the decoded store.
const uint8_t* HeldPixels(uint32_t number, const SpriteElement& element) {
    if (number - RuntimeImageFirst < RuntimeImageCount) return nullptr;
    switch (element.flags & SpriteFormMask) {
    case 0:
        return GraphicsDataBase + element.data;
    case SpriteFlagCompressed:
        return Decoded.offsets[number] == NotDecoded ? nullptr : Decoded.pixels.data() + Decoded.offsets[number];
    default:
        return nullptr;
    }
}

// The rows a transparent image draws anything in: its opaque rows when its pixels are held, else
// all of them.
OpaqueRows OpaqueRowsOf(uint32_t number, const SpriteElement& element) {
    const uint8_t* pixels = HeldPixels(number, element);
    if (pixels == nullptr) return {0, element.height};
    OpaqueRows& rows = HeldOpaqueRows[number];
    if (rows.first > rows.end) {
        const auto empty = [&](int row) {
            const uint8_t* start = pixels + size_t(row) * element.width;
            return std::all_of(start, start + element.width, [](uint8_t pixel) { return pixel == 0; });
        };
        int first = 0, end = element.height;
        while (first < end && empty(first))
            first++;
        while (end > first && empty(end - 1))
            end--;
        rows = {uint16_t(first), uint16_t(end)};
    }
    return rows;
}

// The rows and columns a draw at `zoom` samples: rows from (height & (step - 1)) on, so that the
// last one sampled is the image's last, and every step-th column from the first.
struct SampledGrid {
    int zoom;
    int step;
    int firstRow;
    int rows;
    int columns;
};
SampledGrid SampledGridOf(const SpriteElement& element, int zoom) {
    const int step = 1 << zoom;
    return {zoom, step, element.height & (step - 1), element.height >> zoom, (element.width + step - 1) >> zoom};
}

// The sampled pixels of a plain or decoded image; false when the room is too small.
bool SamplePlain(const uint8_t* pixels, const SpriteElement& element, int zoom, std::span<uint8_t> room,
                 size_t* size) {
    const SampledGrid grid = SampledGridOf(element, zoom);
    *size = size_t(grid.rows) * grid.columns;
    if (*size > room.size()) return false;
    uint8_t* out = room.data();
    for (int row = 0; row < grid.rows; row++) {
        const uint8_t* source = pixels + size_t(grid.firstRow + row * grid.step) * element.width;
        for (int column = 0; column < grid.columns; column++)
            *out++ = source[column * grid.step];
    }
    return true;
}

// Calls visit(first, end, pixels, start) for each run of a sampled row, in its order: the run
// covers sampled columns [first, end), and column j's pixel is pixels[j * step - start]. False as
// soon as `visit` returns false.
template <typename Visit> bool SampledRunsOfRow(const uint8_t* data, const SampledGrid& grid, int row, Visit&& visit) {
    const uint8_t* run = data + LoadU16(data + (grid.firstRow + row * grid.step) * 2);
    for (;;) {
        const uint8_t head = run[0];
        const int length = head & 0x7f;
        const int start = run[1];
        const int first = (start + grid.step - 1) >> grid.zoom;
        const int end = (start + length + grid.step - 1) >> grid.zoom;
        if (!visit(first, end, run + 2, start)) return false;
        run += 2 + length;
        if (head & 0x80) return true;
    }
}

// Each run keeps the sampled columns it covers, in its own order; a row left with none ends in an
// empty run. False when the room is too small or a row would start past what the row table can
// address.
bool SampleRowRuns(const uint8_t* data, const SpriteElement& element, int zoom, std::span<uint8_t> room,
                   size_t* size) {
    const SampledGrid grid = SampledGridOf(element, zoom);
    size_t used = size_t(grid.rows) * 2;
    const auto put = [&](uint8_t value) {
        if (used == room.size()) return false;
        room[used++] = value;
        return true;
    };
    if (used > room.size()) return false;
    for (int row = 0; row < grid.rows; row++) {
        if (used > UINT16_MAX) return false;
        room[row * 2] = uint8_t(used);
        room[row * 2 + 1] = uint8_t(used >> 8);
        size_t lastHead = SIZE_MAX;
        const bool fits = SampledRunsOfRow(data, grid, row, [&](int first, int end, const uint8_t* pixels, int start) {
            if (end <= first) return true;
            lastHead = used;
            if (!put(uint8_t(end - first)) || !put(uint8_t(first))) return false;
            for (int j = first; j < end; j++)
                if (!put(pixels[j * grid.step - start])) return false;
            return true;
        });
        if (!fits) return false;
        if (lastHead == SIZE_MAX) {
            lastHead = used;
            if (!put(0) || !put(0)) return false;
        }
        room[lastHead] |= 0x80;
    }
    *size = used;
    return true;
}

// A row-run image's sampled pixels in plain form, empty where no run draws; false when the room is
// too small or a run holds an empty pixel.
bool RunsAsPlain(const uint8_t* data, const SpriteElement& element, int zoom, std::span<uint8_t> room,
                 size_t* size) {
    const SampledGrid grid = SampledGridOf(element, zoom);
    *size = size_t(grid.rows) * grid.columns;
    if (*size > room.size()) return false;
    std::memset(room.data(), 0, *size);
    for (int row = 0; row < grid.rows; row++) {
        uint8_t* out = room.data() + size_t(row) * grid.columns;
        const bool plain = SampledRunsOfRow(data, grid, row, [&](int first, int end, const uint8_t* pixels, int start) {
            for (int j = first; j < end; j++) {
                const uint8_t value = pixels[j * grid.step - start];
                if (value == 0) return false;
                out[j] = value;
            }
            return true;
        });
        if (!plain) return false;
    }
    return true;
}

// The picture of an image in a store, made now by `make` if it is not there yet; null when it
// could not be made there, or for the sign images, whose pixels change as the game runs.
template <typename Make>
const uint8_t* StoredPicture(PictureStore& store, uint32_t number, int zoom, Make&& make) {
    if (number - RuntimeImageFirst < RuntimeImageCount) return nullptr;
    uint32_t& offset = store.offsets[zoom][number];
    if (offset == PictureUnmade) {
        size_t size = 0;
        const std::span<uint8_t> room(store.bytes.get() + store.used, store.limit - store.used);
        offset = PictureRefused;
        if (make(room, &size)) {
            offset = store.used;
            store.used += uint32_t(size);
        }
    }
    return offset == PictureRefused ? nullptr : store.bytes.get() + offset;
}

// The image sampled for `zoom` (1 or 2).
const uint8_t* ZoomedPixels(uint32_t number, const SpriteElement& element, int zoom) {
    return StoredPicture(Zoomed, number, zoom, [&](std::span<uint8_t> room, size_t* size) {
        if (element.flags & SpriteFlagRowRuns)
            return SampleRowRuns(ImagePixels(number), element, zoom, room, size);
        if (element.flags & SpriteFlagCompressed)
            return SamplePlain(CompressedPixels(number, element), element, zoom, room, size);
        return SamplePlain(ImagePixels(number), element, zoom, room, size);
    });
}

// A row-run image sampled for `zoom` as a transparent plain image.
const uint8_t* RunsBlendedPixels(uint32_t number, const SpriteElement& element, int zoom) {
    return StoredPicture(RunsBlended, number, zoom, [&](std::span<uint8_t> room, size_t* size) {
        return RunsAsPlain(ImagePixels(number), element, zoom, room, size);
    });
}

// The pixel loops of every rule for a clipped draw, from the sampled picture when there is one.
void DrawPixels(uint32_t number, const SpriteElement& element, const uint8_t* zoomed, SpriteClip clip, int zoom,
                const PixelWriter& writer) {
    const uint8_t* pixels = zoomed;
    int width = element.width;
    int drawZoom = zoom;
    if (pixels != nullptr) {
        // The sampled rows and columns are the image's own at full size.
        const SampledGrid grid = SampledGridOf(element, zoom);
        width = grid.columns;
        clip.firstRow = (clip.firstRow - grid.firstRow) >> zoom;
        drawZoom = 0;
    } else if ((element.flags & SpriteFormMask) == SpriteFlagCompressed) {
        pixels = CompressedPixels(number, element);
    } else {
        pixels = ImagePixels(number);
    }
    if (element.flags & SpriteFlagRowRuns) {
        DispatchRule(writer, [&]<PixelRule Rule, bool HitTest>() {
            DrawRowRunPixels<Rule, HitTest>(pixels, clip, drawZoom, writer);
        });
        return;
    }
    DispatchRule(writer, [&]<PixelRule Rule, bool HitTest>() {
        DrawPlainPixels<Rule, HitTest>(pixels, width, clip, drawZoom, writer);
    });
}

void DrawImage(uint32_t number, int32_t x, int32_t y, const DrawTarget& target, const PixelWriter& base);

// Images flagged for zoomed views draw their half-size picture into a halved target.
void DrawHalfSize(const SpriteElement& element, int32_t x, int32_t y, const DrawTarget& target,
                  const PixelWriter& base) {
    DrawTarget halved = target;
    halved.zoom = static_cast<uint16_t>(target.zoom - 1);
    halved.x = static_cast<int16_t>(target.x >> 1);
    halved.y = static_cast<int16_t>(target.y >> 1);
    halved.width = static_cast<int16_t>(target.width >> 1);
    halved.height = static_cast<int16_t>(target.height >> 1);
    DrawImage(element.halfSizeImage, x >> 1, y >> 1, halved, base);
}

// The picture of an image already made in a store; null when not made yet, refused, or a sign image.
const uint8_t* PictureMade(const PictureStore& store, uint32_t number, int zoom) {
    if (number - RuntimeImageFirst < RuntimeImageCount) return nullptr;
    const uint32_t offset = store.offsets[zoom][number];
    return offset >= PictureRefused ? nullptr : store.bytes.get() + offset;
}

// Most draws of a zoomed-out view: a small transparent picture already made for the zoom, blended
// whole rows at a time as DrawImageInFull would. Apart, they do not pay for the registers and stack
// of its other rules, half the cost of such a draw. False, having drawn nothing, for any other draw.
bool DrawMadePicture(uint32_t number, int32_t x, int32_t y, const DrawTarget& target, const PixelWriter& base) {
    const SpriteElement& element = SpriteTable[number];
    const int zoom = std::min<int>(target.zoom, 2);
    constexpr uint16_t ZoomedForms = SpriteFlagHiddenWhenZoomed | SpriteFlagHalfSizeWhenZoomed;
    if (zoom == 0 || base.hitTest || (element.flags & ZoomedForms)) return false;
    const PixelRule rule = RuleFor(element.flags, DrawFlags);
    const uint8_t* picture = nullptr;
    if (rule == PixelRule::Transparent)
        picture = PictureMade(Zoomed, number, zoom);
    else if (rule == PixelRule::Run)
        picture = PictureMade(RunsBlended, number, zoom);
    if (picture == nullptr) return false;
    SpriteClip clip;
    if (!ClipSprite(element, x, y, target, zoom, &clip)) return true;
    // The sampled rows and columns are the picture's own.
    const SampledGrid grid = SampledGridOf(element, zoom);
    const int firstRow = (clip.firstRow - grid.firstRow) >> zoom;
    BlendRows(picture + size_t(firstRow) * grid.columns + clip.firstColumn, size_t(grid.columns),
              clip.destination, size_t(clip.destinationStride), clip.rows, size_t(clip.columns));
    return true;
}

// Every other draw, making the pictures of the stores the first time an image needs them.
[[gnu::noinline]] void DrawImageInFull(uint32_t number, int32_t x, int32_t y, const DrawTarget& target,
                                       const PixelWriter& base) {
    SpriteElement element = SpriteTable[number];
    const int zoom = std::min<int>(target.zoom, 2);
    if (zoom > 0) {
        if (element.flags & SpriteFlagHiddenWhenZoomed) return;
        if (element.flags & SpriteFlagHalfSizeWhenZoomed) return DrawHalfSize(element, x, y, target, base);
    }
    PixelWriter writer = base;
    writer.rule = RuleFor(element.flags, DrawFlags);
    // Plain pictures without transparency are drawn at full size only.
    if (writer.rule == PixelRule::Nothing || (writer.rule == PixelRule::Copy && zoom > 0)) return;
    // At full size the empty rows above and below the picture are left out of the draw, unless a
    // remap gives the empty pixel a colour.
    int rowsLeftOut = 0;
    const bool emptyUndrawn = writer.rule == PixelRule::Transparent || writer.rule == PixelRule::GlassTransparent ||
                              (writer.rule == PixelRule::RemapTransparent && writer.remap[0] == 0);
    if (zoom == 0 && emptyUndrawn && !writer.hitTest) {
        const OpaqueRows rows = OpaqueRowsOf(number, element);
        rowsLeftOut = rows.first;
        y += rows.first;
        element.height = uint16_t(rows.end - rows.first);
    }
    SpriteClip clip;
    if (!ClipSprite(element, x, y, target, zoom, &clip)) return;
    clip.firstRow += rowsLeftOut;
    if (writer.rule == PixelRule::Run && !writer.hitTest) {
        if (const uint8_t* plain = RunsBlendedPixels(number, element, zoom)) {
            // The sampled rows and columns are the picture's own.
            const SampledGrid grid = SampledGridOf(element, zoom);
            const int firstRow = (clip.firstRow - grid.firstRow) >> zoom;
            return BlendRows(plain + size_t(firstRow) * grid.columns + clip.firstColumn, size_t(grid.columns),
                             clip.destination, size_t(clip.destinationStride), clip.rows, size_t(clip.columns));
        }
    }
    DrawPixels(number, element, zoom > 0 ? ZoomedPixels(number, element, zoom) : nullptr, clip, zoom, writer);
}

void DrawImage(uint32_t number, int32_t x, int32_t y, const DrawTarget& target, const PixelWriter& base) {
    if (number >= SpriteCount || GraphicsDataBase == nullptr) return;
    if (!DrawMadePicture(number, x, y, target, base)) DrawImageInFull(number, x, y, target, base);
}

uint32_t RemapTableCount(uint32_t remapIndex) {
    if (remapIndex >= RemapIndexCount || GraphicsDataBase == nullptr) return 1;
    const SpriteElement& element = SpriteTable[RemapIndexTable[remapIndex]];
    return static_cast<uint32_t>((GraphicsDataSize - element.data) / 256);
}

void SelectRemap(ImageId image) {
    DrawFlags = image & (ImageIdRemap | ImageIdGlass);
    if (DrawFlags == 0) return;
    const uint32_t primary = (image >> 17) & 0x7f;
    if ((image & ImageIdTwoRemaps) && primary != RemapSingleIndex) {
        const uint32_t secondary = (image >> 24) & 0x1f;
        std::memcpy(&CombinedRemap[0xF3], RemapTable(primary) + 0xF3, 12);
        std::memcpy(&CombinedRemap[0xCA], RemapTable(secondary) + 0xF3, 12);
        CurrentRemap = CombinedRemap.data();
        CurrentRemapTables = 1;
        return;
    }
    CurrentRemap = RemapTable(primary);
    CurrentRemapTables = RemapTableCount(primary);
}

} // namespace

void LoadGraphicsData() {
    std::vector<uint8_t> index;
    const std::span<const uint8_t> data = MapImageDataFile(DataFilePath(DataFileImages).c_str());
    if (data.empty() || !FileReadWhole(DataFilePath(DataFileImageIndex).c_str(), &index, INT32_MAX) ||
        !Install(index, data)) {
        UnmapFile(const_cast<uint8_t*>(data.data()));
        FatalErrorAbort(FatalErrorTitle, 821); // "Unable to access graphic data file"
    }
    GraphicsData = {};
    UnmapFile(MappedData);
    MappedData = const_cast<uint8_t*>(data.data());
}

bool GraphicsDataInstall(std::span<const uint8_t> index, std::span<const uint8_t> data) {
    std::vector<uint8_t> owned(data.begin(), data.end());
    if (!Install(index, owned)) return false;
    GraphicsData = std::move(owned); // the buffer moves with it, where GraphicsDataBase points
    UnmapFile(MappedData);
    MappedData = nullptr;
    return true;
}

bool GraphicsDataValid(std::span<const uint8_t> index, std::span<const uint8_t> data) {
    DecodedImages decoded;
    return IndexValid(index, data, nullptr, &decoded);
}

std::span<const uint8_t> SpriteData(uint32_t imageNumber) {
    if (imageNumber >= SpriteCount || GraphicsDataBase == nullptr) return {};
    const uint32_t offset = SpriteTable[imageNumber].data;
    return {GraphicsDataBase + offset, GraphicsDataSize - offset};
}

const uint8_t* RemapTable(uint32_t remapIndex) {
    if (remapIndex >= RemapIndexCount || GraphicsDataBase == nullptr) return IdentityTable.data();
    return GraphicsDataBase + SpriteTable[RemapIndexTable[remapIndex]].data;
}

void SpriteSetRuntimeImage(uint32_t imageNumber, const uint8_t* pixels, uint16_t width, uint16_t height) {
    if (imageNumber - RuntimeImageFirst >= RuntimeImageCount) return;
    RuntimeImagePixels[imageNumber - RuntimeImageFirst] = pixels;
    // Transparent: a sign shows its letters over whatever stands behind it.
    SpriteTable[imageNumber] = {0, width, height, 0, 0, SpriteFlagTransparent, 0};
}

void DrawSprite(ImageId image, int32_t x, int32_t y, const DrawTarget& target) {
    SelectRemap(image);
    DrawSpriteNoRemap(image, x, y, target);
}

void DrawSpriteNoRemap(ImageId image, int32_t x, int32_t y, const DrawTarget& target) {
    DrawImage(image & ImageNumberMask, x, y, target,
              {PixelRule::Nothing, false, CurrentRemap, CurrentRemapTables});
}

void SpriteHitTest(ImageId image, int32_t x, int32_t y, const DrawTarget& target) {
    SpriteHitFlag = 0;
    SelectRemap(image & ~ImageIdGlass);
    // A one-pixel target at the tested point; the hit test writes nothing into it.
    uint8_t pixel = 0;
    DrawTarget point = {&pixel,
                        target.x,
                        target.y,
                        static_cast<int16_t>(1 << std::min<int>(target.zoom, 2)),
                        static_cast<int16_t>(1 << std::min<int>(target.zoom, 2)),
                        0,
                        target.zoom};
    DrawImage(image & ImageNumberMask, x, y, point,
              {PixelRule::Nothing, true, CurrentRemap, CurrentRemapTables});
}
