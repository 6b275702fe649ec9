/*
 * Draws aligned, wrapped and clipped text on one borrowed 8-bit surface. BeginGdiText takes the
 * surface and resets the shared State, the setters change it, and the drawing calls pass through
 * LineDraw, which does nothing while no surface is out. EndGdiText gives the surface back. Font
 * records live in their own table and outlast a surface; the selected number is only remembered
 * and does not affect drawing or measuring.
 */
#include "platform/gdi_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/dialog_font.h"

namespace {

// A null owner means no surface is out. fontBeforeSelection has meaning only while fontSelected is
// true.
struct GdiTextState {
    GdiTextRecord* owner;
    uint8_t textColour;
    uint8_t backColour;
    int32_t backMode;
    int32_t alignment;
    int32_t font;
    int32_t fontBeforeSelection;
    bool fontSelected;
};

GdiTextState State;
std::array<GdiFontRecord, GdiFontCount> Fonts;

int32_t AlignedX(int32_t x, int32_t width, std::string_view line) {
    const int32_t used = DialogTextWidth(line);
    if (State.alignment == GdiAlignCentre) return x + (width - used) / 2;
    if (State.alignment == GdiAlignRight) return x + width - used;
    return x;
}

void LineDraw(int32_t x, int32_t y, std::string_view line, PixelRect clip) {
    if (State.owner == nullptr) return;
    const PixelArea<uint8_t>& surface = State.owner->surface;
    if (State.backMode == GdiBackOpaque) {
        // The background covers just the line's own box, cut to the clip and the surface. An empty
        // overlap leaves right or bottom at or below its start, and the loops do not run.
        const PixelRect box{std::max(x, clip.left), std::max(y, clip.top),
                            std::min({x + DialogTextWidth(line), clip.right, surface.width}),
                            std::min({y + DialogFontLineHeight, clip.bottom, surface.height})};
        for (int32_t py = std::max(box.top, 0); py < box.bottom; py++)
            for (int32_t px = std::max(box.left, 0); px < box.right; px++)
                surface.pixels[py * surface.pitch + px] = State.backColour;
    }
    DialogTextDraw(surface, clip, x, y, line, State.textColour);
}

// Half the integer range lies beyond ordinary coordinates, yet leaves room to add or subtract them
// without overflow.
constexpr PixelRect Unclipped{INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2};

void LinesDraw(int32_t x, int32_t y, const char* text, int32_t width, PixelRect clip) {
    for (const std::string_view line : DialogTextWrap(text != nullptr ? text : "", width)) {
        // Each wrapped line is aligned by its own width, so centred lines start at different
        // places.
        LineDraw(AlignedX(x, width, line), y, line, clip);
        y += DialogFontLineHeight;
    }
}

} // namespace

int32_t BeginGdiText(GdiTextRecord* record) {
    if (State.owner != nullptr || record == nullptr) return 0;
    // Everything starts afresh, font included; no setting carries over from the surface before.
    State = {record, 0, 0, GdiBackOpaque, GdiAlignLeft, 0, 0, false};
    return 1;
}

void EndGdiText(GdiTextRecord* record) {
    if (record == nullptr || record != State.owner) return;
    // Colours, background mode and alignment are left as they are; only the font is put back.
    if (State.fontSelected) State.font = State.fontBeforeSelection;
    State.owner = nullptr;
}

void SetGdiTextColour(uint8_t colour) {
    if (State.owner != nullptr) State.textColour = colour;
}

void SetGdiBackColour(uint8_t colour) {
    if (State.owner != nullptr) State.backColour = colour;
}

void SetGdiBackMode(int32_t mode) {
    if (State.owner != nullptr) State.backMode = mode;
}

void SetGdiTextAlignment(int32_t mode) {
    // Unlike the colour setters this works with no surface out, but the next BeginGdiText returns
    // it to left.
    State.alignment = mode == GdiAlignCentre || mode == GdiAlignRight ? mode : GdiAlignLeft;
}

int32_t GdiTextAlignment() {
    return State.alignment;
}

void GdiTextOut(int32_t x, int32_t y, const char* text) {
    LineDraw(x, y, text != nullptr ? text : "", Unclipped);
}

void GdiTextInWidth(int32_t x, int32_t y, const char* text, int32_t width) {
    LinesDraw(x, y, text, width, Unclipped);
}

void GdiTextLineInWidth(int32_t x, int32_t y, const char* text, int32_t width) {
    const std::string_view line = text != nullptr ? text : "";
    LineDraw(AlignedX(x, width, line), y, line, Unclipped);
}

void GdiTextInRect(const PixelRect& rect, const char* text) {
    LinesDraw(rect.left, rect.top, text, rect.right - rect.left, rect);
}

void GdiMeasureLine(PixelRect* rect, const char* text) {
    *rect = {0, 0, DialogTextWidth(text != nullptr ? text : ""), DialogFontLineHeight};
}

void GdiMeasureInWidth(PixelRect* rect, const char* text, int32_t width) {
    *rect = {};
    int32_t widest = 0;
    const std::vector<std::string_view> lines = DialogTextWrap(text != nullptr ? text : "", width);
    for (const std::string_view line : lines)
        widest = std::max(widest, DialogTextWidth(line));
    *rect = {0, 0, widest, int32_t(lines.size()) * DialogFontLineHeight};
}

int32_t CreateGdiFontOfCharSet(const char* face, int32_t height, int32_t weight, uint8_t italic,
                               uint8_t underline, uint32_t charSet) {
    for (size_t i = 0; i < Fonts.size(); i++) {
        if (Fonts[i].used) continue;
        Fonts[i] = {true, height, weight, italic, underline, charSet, {}};
        std::snprintf(Fonts[i].face, sizeof Fonts[i].face, "%s", face != nullptr ? face : "");
        // Numbers are the slot index plus one, 1 to 16, so that 0 can mean a full table. The
        // lowest free slot is used, so a deleted font's number can come back for a new one.
        return int32_t(i) + 1;
    }
    return 0;
}

int32_t CreateGdiFont(const char* face, int32_t height, int32_t weight, uint8_t italic, uint8_t underline) {
    return CreateGdiFontOfCharSet(face, height, weight, italic, underline, GdiFontCharSetDefault);
}

const GdiFontRecord* GdiFont(int32_t font) {
    if (font < 1 || font > GdiFontCount || !Fonts[size_t(font - 1)].used) return nullptr;
    // Points into the table: DeleteGdiFont clears the record behind it.
    return &Fonts[size_t(font - 1)];
}

void DeleteGdiFont(int32_t font) {
    if (GdiFont(font) != nullptr) Fonts[size_t(font - 1)] = {};
}

void SelectGdiFont(int32_t font) {
    if (State.owner == nullptr) return;
    // Only the first selection saves the old font: from 0, selecting 3 and then 5 still goes back
    // to 0 at the end. The number is not checked against the table.
    if (!State.fontSelected) {
        State.fontBeforeSelection = State.font;
        State.fontSelected = true;
    }
    State.font = font;
}

int32_t GdiSelectedFont() {
    return State.font;
}
