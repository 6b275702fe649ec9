/*
 * Measures text by summing glyph advances, and wraps it by testing ever longer prefixes against
 * that measure.
 */
#include "platform/dialog_font.h"

#include <algorithm>

// DialogTextDraw reads this many of a glyph's 16 rows.
static_assert(DialogFontLineHeight <= 16);

int32_t DialogGlyphAdvance(uint8_t character) {
    return character < DialogFontFirst ? 0 : DialogFontGlyphs[character - DialogFontFirst].advance;
}

int32_t DialogTextWidth(std::string_view text) {
    int32_t width = 0;
    for (const char c : text)
        width += DialogGlyphAdvance(uint8_t(c));
    return width;
}

// The lines are views into the caller's characters, which must outlive them.
std::vector<std::string_view> DialogTextWrap(std::string_view text, int32_t width) {
    std::vector<std::string_view> lines;
    while (true) {
        const size_t newline = text.find('\n');
        std::string_view paragraph = text.substr(0, newline);
        do {
            size_t fit = paragraph.size();
            if (DialogTextWidth(paragraph) > width) {
                fit = 0;
                for (size_t space = paragraph.find(' '); space != std::string_view::npos;
                     space = paragraph.find(' ', space + 1)) {
                    // With room for five equally wide characters, "ab cd ef" breaks at index 5:
                    // "ab cd", then "ef".
                    if (DialogTextWidth(paragraph.substr(0, space)) > width) break;
                    fit = space;
                }
                // With no space left, find gives npos and min takes the whole paragraph.
                if (fit == 0) fit = std::min(paragraph.find(' '), paragraph.size());
            }
            lines.push_back(paragraph.substr(0, fit));
            paragraph.remove_prefix(fit);
            while (!paragraph.empty() && paragraph.front() == ' ')
                paragraph.remove_prefix(1);
        } while (!paragraph.empty());
        if (newline == std::string_view::npos) break;
        // After a final newline the empty rest still yields one empty line.
        text.remove_prefix(newline + 1);
    }
    return lines;
}
