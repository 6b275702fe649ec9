#pragma once
// Bitmap files (8-bit, uncompressed) and the off-screen surfaces they are loaded into. The
// program carries no bitmap resources, so a name is always a file's.
#include <cstdint>
#include <span>
#include <vector>

inline constexpr uint32_t BitmapFileSizeLimit = 16u << 20;
inline constexpr int32_t BitmapSideLimit = 4096;
inline constexpr uint32_t BitmapGeneralFailure = 0x80004005;

struct PaletteColour {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t unused;
};

struct BitmapImage {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> pixels; // rows top down, width bytes each
    PaletteColour palette[256];
};

// Decodes the bytes of a whole bitmap file: a 14-byte file header, a 40-byte (or larger) info
// header, the colour table and 8-bit rows. False for anything else.
bool BitmapDecode(std::span<const uint8_t> file, BitmapImage* image);
bool BitmapLoad(const char* name, BitmapImage* image);

struct BitmapSurface {
    int32_t width;
    int32_t height;
    std::vector<uint8_t> pixels;
    PaletteColour palette[256];
    bool keyed;
    uint8_t colourKey; // the source colour key: pixels of this value are not copied
};

// A surface of the bitmap's size (or the given size when both are non-zero) holding the bitmap,
// or nullptr. Freed with ReleaseBitmapSurface.
BitmapSurface* LoadBitmapSurface(const char* name, int32_t width, int32_t height);
void ReleaseBitmapSurface(BitmapSurface* surface);
// Loads the bitmap into the surface again: 0, or BitmapGeneralFailure when none can be loaded.
uint32_t ReloadBitmapSurface(BitmapSurface* surface, const char* name);
// Stretches the bitmap (or, with a width and height, its part from the top left) over the surface
// from (x, y) to its far corner, nearest neighbour.
void CopyBitmapToSurface(BitmapSurface* surface, const BitmapImage& bitmap, int32_t x, int32_t y,
                         int32_t width, int32_t height);
// The bitmap's colour table, or without one the system's colours.
void LoadBitmapPalette(const char* name, PaletteColour palette[256]);
// The surface's pixel value closest to the colour 0x00BBGGRR.
uint8_t MatchColour(const BitmapSurface* surface, uint32_t colour);
void SetColourKey(BitmapSurface* surface, uint32_t colour);
