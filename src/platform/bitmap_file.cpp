/*
 * Turns 8-bit uncompressed bitmap files into palette images and stretches them onto off-screen
 * surfaces. BitmapDecode checks the whole file before it writes to the image, and BitmapLoad puts
 * a size-limited read in front of it; the surface and palette functions build on BitmapLoad.
 * Pixels are palette indices throughout, so a copy to a surface brings the bitmap's palette along.
 * A colour key is looked up in the surface's palette, so the bitmap has to be loaded before the
 * key is set.
 */
#include "platform/bitmap_file.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t CompressionNone = 0;

// The system's colours: six levels of each primary, then a ramp of greys.
void SystemPalette(PaletteColour palette[256]) {
    // Blue changes fastest, then green, then red, in steps of 51: entry 100 gets blue 204, green
    // 204 and red 102. The 40 greys from entry 216 on run from 0 to 255 inclusive, hence the
    // division by 39.
    for (int i = 0; i < 256; i++) {
        if (i < 216) {
            palette[i] = {uint8_t(i % 6 * 51), uint8_t(i / 6 % 6 * 51), uint8_t(i / 36 * 51), 0};
        } else {
            const auto grey = uint8_t((i - 216) * 255 / 39);
            palette[i] = {grey, grey, grey, 0};
        }
    }
}

} // namespace

bool BitmapDecode(std::span<const uint8_t> file, BitmapImage* image) {
    // Both headers must be there before a field is read, as the loads take bare pointers.
    if (file.size() < FileHeaderSize + InfoHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
    const uint8_t* info = file.data() + FileHeaderSize;
    const uint32_t infoSize = LoadLittle32(info);
    const auto width = int32_t(LoadLittle32(info + 4));
    const auto rawHeight = int32_t(LoadLittle32(info + 8));
    const uint16_t bits = LoadLittle16(info + 14);
    const uint32_t compression = LoadLittle32(info + 16);
    uint32_t colours = LoadLittle32(info + 32);
    const uint32_t pixelsAt = LoadLittle32(file.data() + 10);
    if (infoSize < InfoHeaderSize || bits != 8 || compression != CompressionNone) return false;
    // The range check comes before the sign is dropped, so the negation below cannot overflow.
    if (width <= 0 || width > BitmapSideLimit || rawHeight == 0 || rawHeight < -BitmapSideLimit ||
        rawHeight > BitmapSideLimit)
        return false;
    // A count of zero stands for the full table; larger counts are cut to what the palette holds.
    if (colours == 0 || colours > 256) colours = 256;
    const uint64_t tableAt = uint64_t(FileHeaderSize) + infoSize;
    // File rows are padded to four bytes: a width of 5 gives a stride of 8. The sums are 64-bit so
    // that a huge offset cannot wrap and pass the size check.
    const uint64_t stride = (uint64_t(width) + 3) & ~uint64_t(3);
    const int32_t height = rawHeight < 0 ? -rawHeight : rawHeight;
    if (tableAt + colours * 4 > file.size() || pixelsAt + stride * uint64_t(height) > file.size())
        return false;

    image->width = width;
    image->height = height;
    // Entries beyond a short colour table stay black.
    std::memset(image->palette, 0, sizeof image->palette);
    std::memcpy(image->palette, file.data() + tableAt, colours * 4);
    image->pixels.resize(size_t(width) * size_t(height));
    for (int32_t row = 0; row < height; row++) {
        // Rows are kept bottom up unless the height is negative.
        const int32_t fileRow = rawHeight > 0 ? height - 1 - row : row;
        std::memcpy(image->pixels.data() + size_t(row) * size_t(width),
                    file.data() + pixelsAt + stride * uint64_t(fileRow), size_t(width));
    }
    return true;
}

bool BitmapLoad(const char* name, BitmapImage* image) {
    std::vector<uint8_t> bytes;
    return FileReadWhole(name, &bytes, BitmapFileSizeLimit) && BitmapDecode(bytes, image);
}

BitmapSurface* LoadBitmapSurface(const char* name, int32_t width, int32_t height) {
    BitmapImage bitmap;
    if (!BitmapLoad(name, &bitmap)) return nullptr;
    // Unless both sizes are positive and within the limit, the bitmap's own size is used.
    const bool sized = width > 0 && height > 0 && width <= BitmapSideLimit && height <= BitmapSideLimit;
    auto* surface = new BitmapSurface{};
    surface->width = sized ? width : bitmap.width;
    surface->height = sized ? height : bitmap.height;
    surface->pixels.assign(size_t(surface->width) * size_t(surface->height), 0);
    CopyBitmapToSurface(surface, bitmap, 0, 0, 0, 0);
    return surface;
}

void ReleaseBitmapSurface(BitmapSurface* surface) {
    delete surface;
}

uint32_t ReloadBitmapSurface(BitmapSurface* surface, const char* name) {
    BitmapImage bitmap;
    // The surface keeps its size, and a failed load leaves its pixels as they were.
    if (surface == nullptr || !BitmapLoad(name, &bitmap)) return BitmapGeneralFailure;
    CopyBitmapToSurface(surface, bitmap, 0, 0, 0, 0);
    return 0;
}

void CopyBitmapToSurface(BitmapSurface* surface, const BitmapImage& bitmap, int32_t x, int32_t y,
                         int32_t width, int32_t height) {
    if (surface == nullptr || bitmap.width <= 0 || bitmap.height <= 0) return;
    const int32_t sourceWidth = width > 0 ? std::min(width, bitmap.width) : bitmap.width;
    const int32_t sourceHeight = height > 0 ? std::min(height, bitmap.height) : bitmap.height;
    const int32_t targetWidth = surface->width - x;
    const int32_t targetHeight = surface->height - y;
    if (x < 0 || y < 0 || targetWidth <= 0 || targetHeight <= 0) return;
    std::memcpy(surface->palette, bitmap.palette, sizeof surface->palette);
    for (int32_t row = 0; row < targetHeight; row++) {
        // Proportion picks the source: with 100 source rows over 200 target rows, row 150 reads
        // row 75. Since row is below targetHeight, the result stays below sourceHeight.
        const int32_t sourceRow = int32_t(int64_t(row) * sourceHeight / targetHeight);
        for (int32_t column = 0; column < targetWidth; column++) {
            const int32_t sourceColumn = int32_t(int64_t(column) * sourceWidth / targetWidth);
            surface->pixels[size_t(y + row) * size_t(surface->width) + size_t(x + column)] =
                bitmap.pixels[size_t(sourceRow) * size_t(bitmap.width) + size_t(sourceColumn)];
        }
    }
}

void LoadBitmapPalette(const char* name, PaletteColour palette[256]) {
    BitmapImage bitmap;
    if (BitmapLoad(name, &bitmap)) {
        // The parameter is only a pointer, so the size comes from the bitmap's array.
        std::memcpy(palette, bitmap.palette, sizeof bitmap.palette);
        return;
    }
    SystemPalette(palette);
}

// The surface must not be null here; SetColourKey checks that before it calls.
uint8_t MatchColour(const BitmapSurface* surface, uint32_t colour) {
    const int red = int(colour & 0xff);
    const int green = int(colour >> 8 & 0xff);
    const int blue = int(colour >> 16 & 0xff);
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < 256; i++) {
        const PaletteColour& entry = surface->palette[i];
        const int distance = (entry.red - red) * (entry.red - red) +
                             (entry.green - green) * (entry.green - green) +
                             (entry.blue - blue) * (entry.blue - blue);
        // Strictly less, so the lowest index wins a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return uint8_t(best);
}

void SetColourKey(BitmapSurface* surface, uint32_t colour) {
    if (surface == nullptr) return;
    surface->colourKey = MatchColour(surface, colour);
    surface->keyed = true;
}
