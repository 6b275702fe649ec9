#pragma once
// Text on an 8-bit surface in the dialog font, the way the library once drew with GDI: one
// surface at a time is taken for text, with a colour, a background mode and an alignment. Fonts
// are kept as records; every one draws in the dialog font.
#include <cstdint>

#include "platform/dialog_font.h"

struct GdiTextRecord {
    PixelArea<uint8_t> surface;
};

enum GdiBackMode : int32_t {
    GdiBackTransparent = 1,
    GdiBackOpaque = 2,
};

enum GdiAlignment : int32_t {
    GdiAlignLeft = 0,
    GdiAlignCentre = 1,
    GdiAlignRight = 2,
};

inline constexpr int32_t GdiFontWeightNormal = 400;
inline constexpr uint32_t GdiFontCharSetDefault = 129;
inline constexpr int GdiFontFaceSize = 32;
inline constexpr int GdiFontCount = 16;

struct GdiFontRecord {
    bool used;
    int32_t height;
    int32_t weight;
    uint8_t italic;
    uint8_t underline;
    uint32_t charSet;
    char face[GdiFontFaceSize];
};

// 1 when the record's surface was taken; 0 while another is out. Alignment starts left.
int32_t BeginGdiText(GdiTextRecord* record);
// Gives the surface back; only the record that took it can.
void EndGdiText(GdiTextRecord* record);
// Colours are palette indices of the surface; each setting holds only while a surface is out.
void SetGdiTextColour(uint8_t colour);
void SetGdiBackColour(uint8_t colour);
void SetGdiBackMode(int32_t mode);
// 1 centre, 2 right, anything else left.
void SetGdiTextAlignment(int32_t mode);
int32_t GdiTextAlignment();

void GdiTextOut(int32_t x, int32_t y, const char* text);
// Word-wrapped into the width from (x, y), not clipped, aligned.
void GdiTextInWidth(int32_t x, int32_t y, const char* text, int32_t width);
// One line in the width from (x, y), aligned.
void GdiTextLineInWidth(int32_t x, int32_t y, const char* text, int32_t width);
// Word-wrapped and clipped to the rectangle, aligned.
void GdiTextInRect(const PixelRect& rect, const char* text);
// The rectangle of one line at (0, 0).
void GdiMeasureLine(PixelRect* rect, const char* text);
// The rectangle at (0, 0) of the text wrapped in `width`: its height is what counts.
void GdiMeasureInWidth(PixelRect* rect, const char* text, int32_t width);

// A font of the face and height; 0 when the table is full.
int32_t CreateGdiFont(const char* face, int32_t height, int32_t weight, uint8_t italic, uint8_t underline);
int32_t CreateGdiFontOfCharSet(const char* face, int32_t height, int32_t weight, uint8_t italic,
                               uint8_t underline, uint32_t charSet);
const GdiFontRecord* GdiFont(int32_t font);
void DeleteGdiFont(int32_t font);
// Selects a font for the surface that is out; the font before the first selection comes back when
// the surface is given back.
void SelectGdiFont(int32_t font);
int32_t GdiSelectedFont();
