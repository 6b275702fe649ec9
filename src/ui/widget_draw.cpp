/*
 * Paints a window's widgets into a clipped draw target. WindowDraw walks the widget list, skips
 * what lies outside the target, works out the pressed and disabled states, and hands a WidgetPaint
 * to the drawer that WidgetDrawTable holds for the widget's type. The drawers build their picture
 * from BevelBoxDraw, FillRect, sprites and text, and take their opaque colours from ColourShade.
 * ColourShadeTableBuild therefore has to run before the first paint, and WindowTextColour and
 * FormatArgs must already be set for the window when WindowDraw is called. Scroll views narrow the
 * target with DrawingClipSet and pass it on to the window definition's own scrollDraw.
 */
#include "ui/widget_draw.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "ui/input.h"
#include "ui/window_manager.h"

uint8_t ColourShadeTable[WindowColourCount][8];
uint8_t WindowTextColour = 0x22;

namespace {

constexpr uint8_t TextColourCaption = 0x22;
constexpr uint32_t CaptionFill = FillTranslucent | 0x28;
constexpr uint32_t TransparentWindowFill = FillTranslucent | 0x32;
constexpr uint8_t BlackBoxColour = 10;
constexpr int HighlightColour = 2;

// Each result starts a run of three fills: BevelBoxDraw uses the base for the inside and base + 1
// and base + 2 for the edges. Colour 3 gives 0x28, so its edges use 0x29 and 0x2A.
uint8_t TranslucentBase(uint8_t colour) {
    const uint8_t c = colour & 0x7F;
    if (c <= 2) return 0x2F;
    if (c == 3) return 0x28;
    if (c <= 6) return 0x33;
    if (c == 22) return 0x2C;
    return 0x28;
}

// What a drawer gets for one widget. The edges are screen coordinates, already offset by the
// window position, and inclusive. WindowDraw fills this by position, so the order of the fields
// must match its initialiser.
struct WidgetPaint {
    WindowRecord& w;
    // Must refer to the element inside the window's widget list, not to a copy, because
    // DrawCaption steps from it to the widgets that follow.
    const WidgetRecord& widget;
    WidgetIndex index;
    const DrawTarget& target;
    int32_t left;
    int32_t right;
    int32_t top;
    int32_t bottom;
    // True when the widget's bit is set in pressedWidgets, and also while it is the held widget or
    // the tool widget.
    bool pressed;
    bool disabled;
};

uint8_t TextColourOf(const WidgetPaint& p) {
    return p.disabled ? uint8_t((p.widget.colour & 0x7F) | TextColourWindow) : WindowTextColour;
}

// Content uses its two highest values as markers, so they must be ruled out before it is used as
// an image or text id. Text drawers share this test, since the cut to 16 bits would turn the
// markers into ordinary-looking ids.
bool HasImage(uint32_t content) {
    return content != WidgetContentNone && content != WidgetContentBorder;
}

void DrawEmbossed(uint32_t image, int32_t x, int32_t y, uint8_t colour, const DrawTarget& target) {
    // One pass per shade: each image pixel becomes that shade.
    std::array<uint8_t, 256> remap;
    // Shade 6 goes down first, one pixel right and down, then shade 4 at the true position covers
    // most of it. What stays visible of the first pass is the rim that gives the engraved look.
    for (int shade : {6, 4}) {
        remap.fill(ColourShade(colour, shade));
        // Index 0 keeps mapping to itself, so the background pixels of the image don't turn into
        // the shade.
        remap[0] = 0;
        const int offset = shade == 6 ? 1 : 0;
        const uint8_t* saved = CurrentRemap;
        DrawFlags = ImageIdRemap;
        CurrentRemap = remap.data();
        DrawSpriteNoRemap(image & ImageNumberMask, x + offset, y + offset, target);
        // The remap array lives on this function's stack, so the shared pointer has to be put back
        // before returning or it would dangle.
        CurrentRemap = saved;
        DrawFlags = 0;
    }
}

void DrawNothing(const WidgetPaint&) {}

void DrawFrame(const WidgetPaint& p) {
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, 0, p.target);
    if (p.w.flags & WindowFlagResizable)
        DrawSprite(ImageIdWithRemap(ImageResizeGrip, p.widget.colour & 0x7F), p.right - 18, p.bottom - 18,
                   p.target);
}

// Border content paints the edges alone and leaves the inside as it was. Otherwise the image goes
// over a filled box: the next image id when pressed, for the type that has one, and the embossed
// form when disabled.
void DrawImageButton(const WidgetPaint& p) {
    const uint8_t style = p.pressed ? BevelInset : 0;
    if (p.widget.content == WidgetContentBorder) {
        BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, style | BevelNoFill, p.target);
        return;
    }
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, style, p.target);
    if (!HasImage(p.widget.content)) return;
    uint32_t image = p.widget.content;
    if (p.widget.type == WidgetType::ImageButtonPressedImage && p.pressed) image++;
    if (p.disabled)
        DrawEmbossed(image, p.left, p.top, p.widget.colour, p.target);
    else
        DrawSprite(image, p.left, p.top, p.target);
}

// The state picks a neighbouring image id. With content 100, a toolbar image shows 100 normally,
// 101 pressed and 102 disabled, and disabled wins over pressed. The other image types draw nothing
// when disabled, and a plain Image ignores being pressed.
void DrawImage(const WidgetPaint& p) {
    if (!HasImage(p.widget.content)) return;
    uint32_t image = p.widget.content;
    if (p.widget.type == WidgetType::ToolbarImage && p.disabled) {
        DrawSprite(image + 2, p.left, p.top, p.target);
        return;
    }
    if (p.disabled) return;
    if (p.widget.type != WidgetType::Image && p.pressed) image++;
    DrawSprite(image, p.left, p.top, p.target);
}

void DrawCentredText(const WidgetPaint& p, uint32_t text) {
    if (!HasImage(text)) return;
    // For a widget from 10 to 109 across and 20 to 31 down, the centre is x = 60, the text starts
    // at y = 25 - 4 = 21, and it is clipped to 97 pixels.
    DrawTextIdCentredClipped(uint16_t(text), FormatArgs, TextColourOf(p), (p.left + p.right + 1) / 2,
                             (p.top + p.bottom) / 2 - 4, p.right - p.left - 2, p.target);
}

void DrawTextButton(const WidgetPaint& p) {
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, p.pressed ? BevelInset : 0, p.target);
    uint32_t text = p.widget.content;
    if (p.widget.type == WidgetType::TextButtonPressedText && p.pressed) text++;
    DrawCentredText(p, text);
}

void DrawCentredTextWidget(const WidgetPaint& p) {
    DrawCentredText(p, p.widget.content);
}

// Also serves dropdown boxes and viewports. A viewport gets only its box, as its content is not a
// text id, though border content still leaves the inside unfilled.
void DrawLabelBox(const WidgetPaint& p) {
    const uint8_t style = p.widget.content == WidgetContentBorder ? BevelInset | BevelNoFill : BevelInset;
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, style, p.target);
    if (p.widget.type == WidgetType::Viewport || !HasImage(p.widget.content)) return;
    DrawTextIdClipped(uint16_t(p.widget.content), FormatArgs, TextColourOf(p), p.left + 2, p.top + 1,
                      p.right - p.left - 2, p.target);
}

void DrawGridBox(const WidgetPaint& p) {
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, p.pressed ? BevelInset : 0, p.target);
    // The low byte of the content is the column count and the next byte the row count, so 0x0304
    // means 4 columns and 3 rows. A count of zero becomes one, which keeps the divisions below
    // valid.
    const int columns = std::max<int>(1, p.widget.content & 0xFF);
    const int rows = std::max<int>(1, (p.widget.content >> 8) & 0xFF);
    const int columnWidth = (p.right - p.left + 1) / columns;
    const int rowHeight = (p.bottom - p.top + 1) / rows;
    for (int pass = 0; pass < 2; pass++) {
        const uint8_t colour = ColourShade(p.widget.colour, pass == 0 ? 6 : 4);
        for (int k = 1; k < columns; k++) {
            // Each divider is two pixels: shade 6 at the cell boundary and shade 4 just before it.
            // A box 100 wide with 4 columns gets lines at 25, 50 and 75, then at 24, 49 and 74.
            // Pixels left over by the division end up in the last cell.
            const int x = p.left + k * columnWidth - pass;
            FillRect(x, x, p.top + 1, p.bottom - 1, colour, p.target);
        }
        for (int k = 1; k < rows; k++) {
            const int y = p.top + k * rowHeight - pass;
            FillRect(p.left + 1, p.right - 1, y, y, colour, p.target);
        }
    }
}

void DrawGroupBox(const WidgetPaint& p) {
    int32_t gapEnd = p.left + 5;
    if (p.widget.content != WidgetContentNone) {
        DrawTextId(uint16_t(p.widget.content), FormatArgs, 0x20, p.left + 6, p.top, p.target);
        // Measures the text that DrawTextId has just formatted into TextBuffer, so it has to come
        // after that call.
        gapEnd = p.left + 6 + MeasureTextWidth(TextBuffer);
    }
    // The top line sits 4 pixels down so that it runs level with the title, and it is drawn in two
    // pieces to leave a gap for it. Without a title gapEnd is left + 5, where the first piece
    // ends, and the line is unbroken.
    const int32_t top = p.top + 4;
    for (int pass = 0; pass < 2; pass++) {
        const uint8_t colour = ColourShade(p.widget.colour, pass == 0 ? 3 : 7);
        const int32_t l = p.left + pass, r = p.right - pass, t = top + pass, b = p.bottom - pass;
        FillRect(l, l + 5 - pass, t, t, colour, p.target);
        FillRect(std::max(gapEnd, l), r, t, t, colour, p.target);
        FillRect(l, l, t, b, colour, p.target);
        FillRect(r, r, t, b, colour, p.target);
        FillRect(l, r, b, b, colour, p.target);
    }
}

void DrawCaption(const WidgetPaint& p) {
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, BevelInset | BevelLightFill, p.target);
    FillRect(p.left + 1, p.right - 1, p.top + 1, p.bottom - 1, CaptionFill, p.target);
    if (!HasImage(p.widget.content)) return;
    int32_t width = p.right - p.left - 4;
    // Reading ahead is in bounds because the list closes with an End widget, and the second step
    // is taken only if the first found a close box. Each close box takes 10 pixels off the title's
    // room: a caption from 1 to 198 has 193, or 183 with one box, which centres the title at 1 + 2
    // + 91 = 94.
    const WidgetRecord* next = &p.widget + 1;
    if (next->type == WidgetType::CloseBox) {
        width -= 10;
        if ((next + 1)->type == WidgetType::CloseBox) width -= 10;
    }
    DrawTextIdCentredClipped(uint16_t(p.widget.content), FormatArgs, TextColourCaption,
                             p.left + 2 + width / 2, p.top + 2, width, p.target);
}

// The rectangle l, r, t, b is the bar itself, with a 10-pixel arrow button at each end and the
// track between them.
void DrawScrollBar(const WidgetPaint& p, const ScrollArea& area, bool horizontal, int32_t l, int32_t r,
                   int32_t t, int32_t b) {
    const uint8_t colour = p.widget.colour;
    const uint16_t flags = area.flags;
    const bool firstHeld = flags & (horizontal ? ScrollFlagLeftArrowHeld : ScrollFlagUpArrowHeld);
    const bool secondHeld = flags & (horizontal ? ScrollFlagRightArrowHeld : ScrollFlagDownArrowHeld);
    const bool thumbHeld = flags & (horizontal ? ScrollFlagHorizontalThumbHeld : ScrollFlagVerticalThumbHeld);
    static constexpr char Arrows[4][2] = {{char(0xBE), 0}, {char(0xAF), 0}, {char(0xA0), 0}, {char(0xAA), 0}};
    FontBase = FontBaseB;
    if (horizontal) {
        BevelBoxDraw(l, l + 9, t, b, colour, firstHeld ? BevelInset : 0, p.target);
        DrawString(0, l + 1, t, Arrows[0], p.target);
        BevelBoxDraw(r - 9, r, t, b, colour, secondHeld ? BevelInset : 0, p.target);
        DrawString(0, r - 8, t, Arrows[1], p.target);
        // The track is layered: solid shade 7, a checkerboard of shade 3 over it, then two grooves
        // of paired lines. The thumb comes last because it covers part of the track.
        FillRect(l + 10, r - 10, t, b, ColourShade(colour, 7), p.target);
        FillRect(l + 10, r - 10, t, b, FillCheckerboard | ColourShade(colour, 3), p.target);
        FillRect(l + 10, r - 10, t + 2, t + 2, ColourShade(colour, 3), p.target);
        FillRect(l + 10, r - 10, t + 3, t + 3, ColourShade(colour, 7), p.target);
        FillRect(l + 10, r - 10, t + 7, t + 7, ColourShade(colour, 3), p.target);
        FillRect(l + 10, r - 10, t + 8, t + 8, ColourShade(colour, 7), p.target);
        // Thumb positions are counted from the widget's own edge, not from the bar's edge l, which
        // lies one pixel further in.
        BevelBoxDraw(p.left + area.horizontalThumbStart, p.left + area.horizontalThumbEnd, t, b, colour,
                     thumbHeld ? BevelInset : 0, p.target);
    } else {
        BevelBoxDraw(l, r, t, t + 9, colour, firstHeld ? BevelInset : 0, p.target);
        DrawString(0, l + 1, t - 1, Arrows[2], p.target);
        BevelBoxDraw(l, r, b - 9, b, colour, secondHeld ? BevelInset : 0, p.target);
        DrawString(0, l + 1, b - 9, Arrows[3], p.target);
        FillRect(l, r, t + 10, b - 10, ColourShade(colour, 7), p.target);
        FillRect(l, r, t + 10, b - 10, FillCheckerboard | ColourShade(colour, 3), p.target);
        FillRect(l + 2, l + 2, t + 10, b - 10, ColourShade(colour, 3), p.target);
        FillRect(l + 3, l + 3, t + 10, b - 10, ColourShade(colour, 7), p.target);
        FillRect(l + 7, l + 7, t + 10, b - 10, ColourShade(colour, 3), p.target);
        FillRect(l + 8, l + 8, t + 10, b - 10, ColourShade(colour, 7), p.target);
        BevelBoxDraw(l, r, p.top + area.verticalThumbStart, p.top + area.verticalThumbEnd, colour,
                     thumbHeld ? BevelInset : 0, p.target);
    }
}

void DrawScrollView(const WidgetPaint& p) {
    BevelBoxDraw(p.left, p.right, p.top, p.bottom, p.widget.colour, BevelInset, p.target);
    const int scrollIndex = WindowScrollIndex(p.w, p.index);
    if (scrollIndex < 0 || scrollIndex >= WindowScrollCount) return;
    const ScrollArea& area = p.w.scrolls[scrollIndex];
    int32_t l = p.left + 1, r = p.right - 1, t = p.top + 1, b = p.bottom - 1;
    // When both bars show, each stops 11 pixels short, so they don't overlap in the corner.
    const bool both = (area.flags & ScrollFlagHorizontalBar) && (area.flags & ScrollFlagVerticalBar);
    if (area.flags & ScrollFlagHorizontalBar) DrawScrollBar(p, area, true, l, r - (both ? 11 : 0), b - 9, b);
    if (area.flags & ScrollFlagVerticalBar) DrawScrollBar(p, area, false, r - 9, r, t, b - (both ? 11 : 0));
    // Taken off only after both bars are drawn, since they are placed from the full edges. The 11
    // pixels are the bar's 10 and a gap of one.
    if (area.flags & ScrollFlagHorizontalBar) b -= 11;
    if (area.flags & ScrollFlagVerticalBar) r -= 11;
    const std::optional<DrawTarget> contents = DrawingClipSet(p.target, l, t, r - l + 1, b - t + 1);
    if (!contents || p.w.definition == nullptr || p.w.definition->scrollDraw == nullptr) return;
    DrawTarget shifted = *contents;
    // The clipped target counts from the view's corner, and adding the scroll offset turns that
    // into content coordinates. With an offset of 200 and a target that begins 30 pixels into the
    // view, x becomes 230.
    shifted.x = int16_t(shifted.x + area.horizontalOffset);
    shifted.y = int16_t(shifted.y + area.verticalOffset);
    p.w.definition->scrollDraw(p.w, scrollIndex, shifted);
}

void DrawCheckBox(const WidgetPaint& p) {
    if (p.widget.type == WidgetType::CheckBox) {
        BevelBoxDraw(p.left, p.left + 9, p.top, p.bottom - 1, p.widget.colour, BevelInset, p.target);
        // Tests the mask and not p.pressed, which is also true while the mouse holds the widget,
        // so the tick shows the stored state and not the click in progress.
        if (p.w.pressedWidgets & (1u << (p.index & 31))) {
            static constexpr char Tick[2] = {char(0xD4), 0};
            FontBase = FontBaseB;
            DrawString(TextColourOf(p), p.left + 1, p.top + 1, Tick, p.target);
        }
    }
    if (!HasImage(p.widget.content)) return;
    DrawTextId(uint16_t(p.widget.content), FormatArgs, TextColourOf(p), p.left + 14, p.top + 1, p.target);
}

void DrawBlackBox(const WidgetPaint& p) {
    FillRect(p.left, p.right, p.top, p.bottom, BlackBoxColour, p.target);
}

using WidgetDrawer = void (*)(const WidgetPaint&);
// Indexed by the value of WidgetType, so the entries must stay in the order of that enum. A close
// box is drawn as a text button.
constexpr std::array<WidgetDrawer, WidgetTypeCount> WidgetDrawTable = {
    DrawNothing,  DrawFrame,      DrawImageButton, DrawImageButton, DrawImage,
    DrawImage,    DrawImage,      DrawTextButton,  DrawTextButton,  DrawCentredTextWidget,
    DrawLabelBox, DrawLabelBox,   DrawLabelBox,    DrawGridBox,     DrawGroupBox,
    DrawCaption,  DrawTextButton, DrawScrollView,  DrawCheckBox,    DrawCheckBox,
    DrawBlackBox, DrawNothing};

} // namespace

void ColourShadeTableBuild() {
    for (int colour = 0; colour < WindowColourCount; colour++) {
        // The shades sit in entries 245..252 of the colour's remap table.
        const uint8_t* remap = RemapTable(uint32_t(colour));
        for (int shade = 0; shade < 8; shade++)
            ColourShadeTable[colour][shade] = remap[245 + shade];
    }
}

// The translucent bit is masked off and the shade wraps within 0..7. A colour past the table
// yields palette index 0 instead of reading out of bounds.
uint8_t ColourShade(uint8_t colour, int shade) {
    const int c = colour & 0x7F;
    return c < WindowColourCount ? ColourShadeTable[c][shade & 7] : 0;
}

void BevelBoxDraw(int32_t left, int32_t right, int32_t top, int32_t bottom, uint8_t colour, uint8_t style,
                  const DrawTarget& target) {
    // Coordinates are cut to 16 bits here, so a box beyond that range would wrap.
    auto fill = [&](int32_t l, int32_t r, int32_t t, int32_t b, uint32_t c) {
        FillRect(int16_t(l), int16_t(r), int16_t(t), int16_t(b), c, target);
    };
    if (colour & ColourTranslucent) {
        const uint32_t base = FillTranslucent | TranslucentBase(colour);
        if (style & BevelFlat) {
            fill(left, right, top, bottom, base);
            return;
        }
        // Inset swaps the two edge fills, which turns a raised box into a sunken one. The four
        // edges share no pixel, so a translucent fill isn't laid twice on a corner.
        const uint32_t lightEdge = style & BevelInset ? base + 1 : base + 2;
        const uint32_t darkEdge = style & BevelInset ? base + 2 : base + 1;
        fill(left, left, top, bottom, lightEdge);
        fill(left + 1, right, top, top, lightEdge);
        fill(right, right, top + 1, bottom, darkEdge);
        fill(left + 1, right - 1, bottom, bottom, darkEdge);
        if (!(style & BevelNoFill)) fill(left + 1, right - 1, top + 1, bottom - 1, base);
        return;
    }
    // Flat wins over the other styles: one fill over the whole rectangle in shade 5, without
    // edges.
    if (style & BevelFlat) {
        fill(left, right, top, bottom, ColourShade(colour, 5));
        return;
    }
    uint8_t inside;
    if (style & BevelInset) {
        fill(left, left, top, bottom, ColourShade(colour, 3));
        fill(left + 1, right, top, top, ColourShade(colour, 3));
        fill(right, right, top + 1, bottom - 1, ColourShade(colour, 7));
        fill(left + 1, right, bottom, bottom, ColourShade(colour, 7));
        inside = ColourShade(colour, style & BevelLightFill ? 5 : 6);
    } else {
        fill(left, left, top, bottom - 1, ColourShade(colour, 7));
        fill(left + 1, right - 1, top, top, ColourShade(colour, 7));
        fill(right, right, top, bottom - 1, ColourShade(colour, 3));
        fill(left, right, bottom, bottom, ColourShade(colour, 3));
        inside = ColourShade(colour, 5);
    }
    if (style & BevelNoFill) return;
    // Black fill overrides the chosen inside shade with palette index 0, on this opaque path only.
    fill(left + 1, right - 1, top + 1, bottom - 1, style & BevelBlackFill ? 0 : inside);
}

std::optional<DrawTarget> DrawingClipSet(const DrawTarget& target, int32_t left, int32_t top, int32_t width,
                                         int32_t height) {
    const int32_t l = std::max<int32_t>(left, target.x);
    const int32_t t = std::max<int32_t>(top, target.y);
    const int32_t r = std::min<int32_t>(left + width, target.x + target.width);
    const int32_t b = std::min<int32_t>(top + height, target.y + target.height);
    if (r <= l || b <= t) return std::nullopt;
    DrawTarget clipped = target;
    // Bytes from one row to the next. It stays the same for the clipped target, so a narrower
    // width is made up by a larger rowSkip.
    const int32_t stride = target.width + target.rowSkip;
    clipped.bits = target.bits + (t - target.y) * stride + (l - target.x);
    clipped.width = int16_t(r - l);
    clipped.height = int16_t(b - t);
    clipped.rowSkip = uint16_t(stride - clipped.width);
    // How far into the rectangle the visible part begins: a rectangle at 90 on a target starting
    // at 100 gives x = 10, and one lying wholly inside gives 0.
    clipped.x = int16_t(l - left);
    clipped.y = int16_t(t - top);
    return clipped;
}

std::optional<DrawTarget> DrawingClipKeep(const DrawTarget& target, int32_t left, int32_t top, int32_t right,
                                          int32_t bottom) {
    // The inclusive edges become a width and height, hence the + 1. Adding left and top back
    // afterwards undoes the shift to rectangle coordinates.
    std::optional<DrawTarget> clipped = DrawingClipSet(target, left, top, right - left + 1, bottom - top + 1);
    if (!clipped) return std::nullopt;
    clipped->x = int16_t(clipped->x + left);
    clipped->y = int16_t(clipped->y + top);
    return clipped;
}

void WindowDraw(WindowRecord& w, const DrawTarget& target) {
    // Laid down before the widgets so that it tints only what is behind the window.
    if (w.flags & WindowFlagTransparent)
        FillRect(w.x, w.x + w.width - 1, w.y, w.y + w.height - 1, TransparentWindowFill, target);
    const WidgetIndex held = WindowHeldWidget(w);
    const WidgetIndex tool = WindowToolWidget(w);
    const WidgetRecord* list = w.widgets;
    WidgetIndex index = 0;
    for (; list != nullptr && list[index].type != WidgetType::End; index++) {
        const WidgetRecord& widget = list[index];
        const int32_t left = w.x + widget.left, right = w.x + widget.right;
        const int32_t top = w.y + widget.top, bottom = w.y + widget.bottom;
        // A widget's right and bottom are inclusive while the target's end is exclusive, which is
        // why one side compares with < and the other with >=.
        if (right < target.x || left >= target.x + target.width || bottom < target.y ||
            top >= target.y + target.height)
            continue;
        // The masks have 32 bits. Later widgets get an empty bit, which avoids an invalid shift
        // and means they are never disabled and look pressed only when held or used as the tool.
        const uint32_t bit = index < 32 ? 1u << index : 0;
        const bool pressed = (w.pressedWidgets & bit) || index == held || index == tool;
        const bool disabled = (w.disabledWidgets & bit) != 0;
        WidgetDrawTable[size_t(widget.type) % WidgetTypeCount](
            {w, widget, index, target, left, right, top, bottom, pressed, disabled});
    }
    // Outlines the whole window on top of its widgets while the countdown runs. The count is only
    // read here, so painting several times doesn't shorten the highlight.
    if (WindowHighlightCountdown(w) != 0)
        BevelBoxDraw(w.x, w.x + w.width - 1, w.y, w.y + w.height - 1, HighlightColour, BevelNoFill, target);
}
