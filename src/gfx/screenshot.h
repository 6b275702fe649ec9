#pragma once
// Screenshots: the screen written as a run-length coded 8-bit PCX file with its palette.
#include <cstddef>
#include <cstdint>

inline constexpr uint16_t TextScreenshotFileName = 911; // "SCR~.PCX"
inline constexpr uint16_t TextScreenshotSaved = 913;
inline constexpr uint16_t TextScreenshotFailed = 914;
inline constexpr size_t PcxHeaderSize = 128;
inline constexpr uint8_t PcxPaletteMark = 0x0C;

struct PcxPicture {
    const uint8_t* pixels;
    int32_t width;
    int32_t height;
    int32_t pitch;          // bytes from one row to the next
    const uint8_t* palette; // 256 entries of blue, green, red, unused (PaletteBuffer's order)
};

// Writes the picture to a new file at path; false (and the file closed) on any failure.
bool PcxWrite(const char* path, const PcxPicture& picture);
// Writes the screen at path.
bool ScreenWrite(const char* path);
// Writes the screen as the first free SCR<n>.PCX in the install directory. Returns n, or 0 when
// it failed.
uint32_t SaveScreenshot();
