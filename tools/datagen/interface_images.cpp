// The interface's pictures: each one a pictogram drawn in the same manner (a dark outline, a lit and a
// shaded edge, two or three shades of one colour per part), centred in the box it is shown in.
// Pictograms are designed on a 24 x 24 grid and scaled to their box.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

#include "datagen.h"
#include "gfx/interface_images.h"

namespace {

// --- Shapes on the design grid -------------------------------------------------------------------------

using Shape = std::function<bool(float x, float y)>;
struct Point {
    float x, y;
};

Shape Rect(float left, float top, float right, float bottom) {
    return [=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; };
}
Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
    };
}
Shape Polygon(std::initializer_list<Point> list) {
    std::vector<Point> points(list);
    return [points](float x, float y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[i], b = points[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}
// A stroke of the given width from one point to another, with round ends.
Shape Line(float ax, float ay, float bx, float by, float width) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        const float t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0f, 1.0f) : 0;
        const float px = ax + t * dx - x, py = ay + t * dy - y;
        return px * px + py * py <= width * width / 4;
    };
}
// A ring between two radii, from one angle to another (degrees, clockwise from the right).
Shape Arc(float cx, float cy, float inner, float outer, float from, float to) {
    return [=](float x, float y) {
        const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d2 < inner * inner || d2 > outer * outer) return false;
        float angle = std::atan2(y - cy, x - cx) * 57.29578f;
        while (angle < from)
            angle += 360;
        return angle <= to;
    };
}
Shape operator|(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}
Shape operator-(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
Shape operator&(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

// --- Drawing shapes into a picture ----------------------------------------------------------------------

constexpr uint8_t Outline = Ramp(RampGrey, 0);
constexpr int SecondaryRemapRamp = RampSecondary;

enum class Finish : uint8_t { Lit, Flat };

// The design grid placed on a canvas: 24 units over `size` pixels, from a corner.
struct Sketch {
    Canvas& canvas;
    float left, top, size;

    // Pixels of the shape, by the design point at each pixel's centre.
    std::vector<uint8_t> Mask(const Shape& shape) const {
        std::vector<uint8_t> mask(canvas.pixels.size(), 0);
        for (int y = 0; y < canvas.height; y++)
            for (int x = 0; x < canvas.width; x++)
                mask[size_t(y) * canvas.width + x] =
                    shape((x + 0.5f - left) * 24 / size, (y + 0.5f - top) * 24 / size) ? 1 : 0;
        return mask;
    }
    bool In(const std::vector<uint8_t>& mask, int x, int y) const {
        return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height &&
               mask[size_t(y) * canvas.width + x];
    }
    // A dark outline around the shape, then the shape lit from the upper left: its upper-left edge
    // two shades lighter, its lower-right edge two darker. A ramp of -1 paints the primary remap range.
    void Fill(const Shape& shape, int ramp, int shade = 7, Finish finish = Finish::Lit, bool outline = true) {
        const std::vector<uint8_t> mask = Mask(shape);
        const int edge = std::max(1, int(size / 30));
        if (outline)
            for (int y = 0; y < canvas.height; y++)
                for (int x = 0; x < canvas.width; x++)
                    if (!In(mask, x, y) && (In(mask, x - 1, y) || In(mask, x + 1, y) || In(mask, x, y - 1) ||
                                            In(mask, x, y + 1)))
                        canvas.Set(x, y, Outline);
        for (int y = 0; y < canvas.height; y++)
            for (int x = 0; x < canvas.width; x++) {
                if (!In(mask, x, y)) continue;
                int s = shade;
                if (finish == Finish::Lit) {
                    bool lit = false, dark = false;
                    for (int d = 1; d <= edge; d++) {
                        lit = lit || !In(mask, x - d, y) || !In(mask, x, y - d);
                        dark = dark || !In(mask, x + d, y) || !In(mask, x, y + d);
                    }
                    s = lit ? shade + 2 : dark ? shade - 2 : shade;
                }
                canvas.Set(x, y, Colour(ramp, s));
            }
    }
    static uint8_t Colour(int ramp, int shade) {
        if (ramp < 0) return static_cast<uint8_t>(RemapRangeFirst + std::clamp(shade, 0, 11));
        return Ramp(ramp, shade);
    }
};

// --- The pictograms --------------------------------------------------------------------------------------

using Draw = void (*)(Sketch& s, int param);

void DrawPause(Sketch& s, int) {
    s.Fill(Rect(5, 4, 10, 20), RampDarkBlue, 7);
    s.Fill(Rect(14, 4, 19, 20), RampDarkBlue, 7);
}

void DrawDisk(Sketch& s, int) {
    s.Fill(Polygon({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}), RampDarkBlue, 6);
    s.Fill(Rect(7, 3, 16, 9), RampGrey, 8);
    s.Fill(Rect(12, 4, 14, 8), RampGrey, 3, Finish::Flat, false);
    s.Fill(Rect(6, 12, 18, 21), RampCream, 9);
    s.Fill(Rect(8, 15, 16, 16) | Rect(8, 18, 16, 19), RampGrey, 5, Finish::Flat, false);
}

Shape SpeakerShape() {
    return Rect(3, 9, 8, 15) | Polygon({{7, 9}, {13, 3}, {13, 21}, {7, 15}});
}
void DrawSpeaker(Sketch& s, int) {
    s.Fill(SpeakerShape(), RampGrey, 4);
    s.Fill(Arc(12, 12, 4, 5.6f, -50, 50), RampYellow, 8, Finish::Flat);
    s.Fill(Arc(12, 12, 7.5f, 9.1f, -50, 50), RampYellow, 8, Finish::Flat);
}
void DrawSpeakerCrossed(Sketch& s, int) {
    s.Fill(SpeakerShape(), RampGrey, 4);
    s.Fill(Line(15, 8, 22, 16, 2.6f) | Line(22, 8, 15, 16, 2.6f), RampRed, 6, Finish::Flat);
}

void Magnifier(Sketch& s, bool plus) {
    s.Fill(Line(14, 14, 21, 21, 4), RampBrown, 5);
    s.Fill(Circle(10, 10, 8), RampGrey, 7);
    s.Fill(Circle(10, 10, 5.8f), RampLightBlue, 9, Finish::Flat, false);
    s.Fill(Rect(6, 9, 14, 11), RampGrey, 1, Finish::Flat, false);
    if (plus) s.Fill(Rect(9, 6, 11, 14), RampGrey, 1, Finish::Flat, false);
}
void DrawMagnifierMinus(Sketch& s, int) {
    Magnifier(s, false);
}
void DrawMagnifierPlus(Sketch& s, int) {
    Magnifier(s, true);
}

// A ring turning clockwise, its head at the end of the turn.
Shape TurningArrow(float cx, float cy, float inner, float outer, float from, float to) {
    const float end = to * 0.0174533f, middle = (inner + outer) / 2, half = outer - inner;
    const float ex = cx + middle * std::cos(end), ey = cy + middle * std::sin(end);
    const float tx = -std::sin(end), ty = std::cos(end), nx = std::cos(end), ny = std::sin(end);
    return Arc(cx, cy, inner, outer, from, to) | Polygon({{ex + tx * half * 1.6f, ey + ty * half * 1.6f},
                                                          {ex + nx * half * 1.3f, ey + ny * half * 1.3f},
                                                          {ex - nx * half * 1.3f, ey - ny * half * 1.3f}});
}

void DrawTurningArrow(Sketch& s, int) {
    s.Fill(TurningArrow(12, 12, 5, 8.5f, 150, 395), RampGreen, 6);
}

void DrawEye(Sketch& s, int) {
    const Shape lid = Ellipse(12, 12, 11, 6.5f) & (Circle(12, 24, 15) & Circle(12, 0, 15));
    s.Fill(lid, RampCream, 10, Finish::Flat);
    s.Fill(Circle(12, 12, 5), RampLightBlue, 5);
    s.Fill(Circle(12, 12, 2.3f), RampGrey, 0, Finish::Flat, false);
    s.Fill(Circle(10.5f, 10.5f, 1.2f), RampCream, 11, Finish::Flat, false);
}

void DrawFoldedMap(Sketch& s, int) {
    s.Fill(Polygon({{2, 5}, {8, 3}, {8, 19}, {2, 21}}), RampGreen, 7);
    s.Fill(Polygon({{8, 3}, {16, 5}, {16, 21}, {8, 19}}), RampCream, 9);
    s.Fill(Polygon({{16, 5}, {22, 3}, {22, 19}, {16, 21}}), RampGreen, 6);
    s.Fill(Ellipse(12, 10, 2.5f, 3.5f), RampLightBlue, 7, Finish::Flat, false);
    s.Fill(Line(3, 14, 21, 12, 1.2f), RampRed, 6, Finish::Flat, false);
}

void DrawShovelOnSlope(Sketch& s, int) {
    s.Fill(Polygon({{1, 22}, {23, 22}, {23, 13}}), RampGrass, 6);
    s.Fill(Line(17, 2, 9, 13, 2.2f), RampBrown, 6);
    s.Fill(Line(15, 2, 20, 3, 2.2f), RampBrown, 5);
    s.Fill(Polygon({{7, 11}, {12, 15}, {8, 21}, {3, 17}}), RampGrey, 8);
}

void DrawWaterDrop(Sketch& s, int) {
    s.Fill(Circle(12, 15, 7) | Polygon({{12, 1}, {6, 11}, {18, 11}}), RampLightBlue, 6);
    s.Fill(Arc(12, 15, 3.5f, 5, 120, 190), RampCream, 11, Finish::Flat, false);
}

void DrawTree(Sketch& s, int) {
    s.Fill(Rect(10, 15, 14, 23), RampBrown, 5);
    s.Fill(Circle(12, 9, 7) | Circle(7, 13, 5) | Circle(17, 13, 5), RampGreen, 6);
}

// An isometric tile: its four corners from a centre, half-width and half-height.
Shape Diamond(float cx, float cy, float hw, float hh) {
    return Polygon({{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}});
}

void DrawPathTiles(Sketch& s, int) {
    s.Fill(Diamond(12, 13, 12, 7), RampGrass, 6, Finish::Flat);
    s.Fill(Polygon({{4, 17}, {16, 8}, {20, 10}, {8, 19}}), RampGrey, 7);
    s.Fill(Line(7, 16, 10, 14, 0.8f) | Line(11, 13, 14, 11, 0.8f), RampGrey, 4, Finish::Flat, false);
}

void DrawCoasterLoop(Sketch& s, int) {
    s.Fill(Rect(1, 19, 23, 21), RampRed, 6);
    s.Fill(Arc(12, 11, 5.5f, 8, -360, 360) - Rect(9, 17, 15, 24), RampRed, 6);
    s.Fill(Line(7, 19, 7, 23, 1.2f) | Line(17, 19, 17, 23, 1.2f), RampGrey, 5, Finish::Flat);
    s.Fill(Rect(2, 15, 7, 19), RampYellow, 8);
}

// A coin; param 1 with a second one behind it (money set aside).
void DrawCoin(Sketch& s, int pile) {
    if (pile) s.Fill(Circle(17, 8, 6.5f), RampYellow, 6);
    s.Fill(Circle(12, 12, 10), RampYellow, 7);
    s.Fill(Arc(12, 12, 6.5f, 7.5f, -360, 360), RampYellow, 5, Finish::Flat, false);
    s.Fill(Rect(11, 7, 13, 17), RampOrange, 4, Finish::Flat, false);
    s.Fill(Arc(12, 10, 2, 3.2f, 90, 360) | Arc(12, 14, 2, 3.2f, -90, 180), RampOrange, 4, Finish::Flat,
           false);
}

void DrawFlask(Sketch& s, int) {
    const Shape glass = Rect(9, 2, 15, 10) | Polygon({{9, 9}, {15, 9}, {21, 21}, {3, 21}});
    s.Fill(glass, RampCream, 10, Finish::Flat);
    s.Fill(glass & Rect(0, 13, 24, 24), RampGreen, 7, Finish::Flat, false);
    s.Fill(Circle(10, 17, 1.2f) | Circle(14, 15, 0.9f), RampCream, 11, Finish::Flat, false);
    s.Fill(Rect(8, 1, 16, 3), RampGrey, 6);
}

void DrawList(Sketch& s, int) {
    s.Fill(Rect(4, 2, 20, 22), RampCream, 9);
    for (int row = 0; row < 4; row++) {
        const float y = 6 + row * 4;
        s.Fill(Rect(7, y, 9, y + 2), RampRed, 6, Finish::Flat, false);
        s.Fill(Rect(11, y, 18, y + 1.4f), RampGrey, 3, Finish::Flat, false);
    }
}

// The park's entrance: two posts, the name board across them with a flag, the way in between.
void DrawGate(Sketch& s, int) {
    s.Fill(Polygon({{6, 18}, {18, 18}, {20, 23}, {4, 23}}), RampGrey, 7, Finish::Flat);
    s.Fill(Rect(2, 8, 6, 23) | Rect(18, 8, 22, 23), RampBrown, 6);
    s.Fill(Line(12, 1, 12, 6, 1), RampGrey, 3, Finish::Flat);
    s.Fill(Polygon({{12.5f, 0.5f}, {18, 2}, {12.5f, 3.5f}}), RampYellow, 8, Finish::Flat);
    s.Fill(Rect(1, 5, 23, 10), RampRed, 6);
    s.Fill(Rect(5, 7, 19, 8), RampCream, 10, Finish::Flat, false);
}

Shape PersonBody() {
    return Polygon({{7, 10}, {17, 10}, {17, 16}, {7, 16}}) | Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3) |
           Line(7.5f, 11, 5, 17, 2.6f) | Line(16.5f, 11, 19, 17, 2.6f);
}
void DrawPerson(Sketch& s, int) {
    s.Fill(Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3), RampDarkBlue, 5);
    s.Fill(Rect(7, 9, 17, 17) | Line(7.5f, 11, 5, 17, 2.6f) | Line(16.5f, 11, 19, 17, 2.6f), RampRed, 6);
    s.Fill(Circle(12, 5, 3.6f), RampOrange, 9);
}
void DrawStaffMember(Sketch& s, int) {
    s.Fill(Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3), RampGrey, 3);
    s.Fill(PersonBody() - Line(9, 16, 9, 22, 3) - Line(15, 16, 15, 22, 3), RampGrey, 6);
    s.Fill(Circle(12, 6, 3.6f), RampOrange, 9);
}
// The same figure's shirt and cap, drawn on top in the two staff colours.
void DrawStaffUniform(Sketch& s, int) {
    s.Fill(Rect(7, 9, 17, 17) | Line(7.5f, 11, 5, 16, 2.6f) | Line(16.5f, 11, 19, 16, 2.6f), -1, 6);
    s.Fill(Ellipse(12, 3.6f, 4.2f, 2.4f) | Rect(12, 3.5f, 17.5f, 5), SecondaryRemapRamp, 6);
}

void DrawEnvelope(Sketch& s, int) {
    s.Fill(Rect(2, 5, 22, 19), RampCream, 10);
    s.Fill(Line(2.5f, 5.5f, 12, 13, 1.3f) | Line(21.5f, 5.5f, 12, 13, 1.3f), RampBrown, 4, Finish::Flat,
           false);
    s.Fill(Circle(12, 13, 1.8f), RampRed, 6, Finish::Flat, false);
}

void DrawStartGame(Sketch& s, int) {
    s.Fill(Polygon({{5, 2}, {21, 12}, {5, 22}}), RampGreen, 6);
    s.Fill(Polygon({{8, 8}, {15, 12}, {8, 16}}), RampGreen, 9, Finish::Flat, false);
}

void DrawLoadGame(Sketch& s, int) {
    s.Fill(Polygon({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 21}, {2, 21}}), RampOrange, 6);
    s.Fill(Polygon({{5, 11}, {23, 11}, {20, 21}, {2, 21}}), RampYellow, 8);
    s.Fill(Rect(10, 1, 14, 8) | Polygon({{7, 8}, {17, 8}, {12, 14}}), RampGreen, 6);
}

void DrawTutorial(Sketch& s, int) {
    s.Fill(Circle(12, 12, 11), RampDarkBlue, 6);
    s.Fill(Arc(12, 9, 2.5f, 5, 180, 405) | Line(14.5f, 12.5f, 12, 14, 2.5f) | Rect(10.8f, 13.5f, 13.2f, 16),
           RampCream, 11, Finish::Flat, false);
    s.Fill(Circle(12, 18.5f, 1.5f), RampCream, 11, Finish::Flat, false);
}

void DrawExitGame(Sketch& s, int) {
    s.Fill(Rect(3, 2, 14, 22), RampBrown, 4);
    s.Fill(Polygon({{3, 2}, {10, 4}, {10, 23}, {3, 22}}), RampBrown, 7);
    s.Fill(Circle(8.5f, 13, 1), RampYellow, 9, Finish::Flat, false);
    s.Fill(Rect(13, 10.5f, 19, 13.5f) | Polygon({{18, 7}, {23, 12}, {18, 17}}), RampRed, 6);
}

void DrawLocate(Sketch& s, int) {
    s.Fill(Arc(12, 12, 6, 8.5f, -360, 360), RampRed, 6);
    s.Fill(Rect(11, 1, 13, 7) | Rect(11, 17, 13, 23) | Rect(1, 11, 7, 13) | Rect(17, 11, 23, 13), RampGrey, 3,
           Finish::Flat);
    s.Fill(Circle(12, 12, 2), RampRed, 7, Finish::Flat);
}

void Face(Sketch& s, bool happy) {
    s.Fill(Circle(12, 12, 11), happy ? RampGreen : RampRed, 7, Finish::Flat);
    s.Fill(Circle(8, 9, 2) | Circle(16, 9, 2), RampGrey, 0, Finish::Flat, false);
    const Shape mouth = happy ? Arc(12, 12, 5, 7.5f, 20, 160) : Arc(12, 22, 5, 7.5f, 200, 340);
    s.Fill(mouth, RampGrey, 0, Finish::Flat, false);
}
void DrawSadFace(Sketch& s, int) {
    Face(s, false);
}
void DrawHappyFace(Sketch& s, int) {
    Face(s, true);
}

void DrawNextArrow(Sketch& s, int) {
    s.Fill(Rect(2, 10, 13, 14) | Polygon({{12, 5}, {22, 12}, {12, 19}}), RampGrey, 9);
}

void DrawTick(Sketch& s, int) {
    s.Fill(Line(3, 13, 9, 19, 4) | Line(9, 19, 21, 4, 4), RampGreen, 6);
}

void DrawResizeGrip(Sketch& s, int) {
    for (int k = 0; k < 3; k++) {
        const float at = 8 + k * 6;
        s.Fill(Line(at, 23, 23, at, 1.6f), -1, 9, Finish::Flat, false);
        s.Fill(Line(at + 1.5f, 23, 23, at + 1.5f, 1.2f), -1, 3, Finish::Flat, false);
    }
}

// Five by five tiles of land, those the tool works on in yellow; size 0 is one corner of one tile.
void DrawAreaSize(Sketch& s, int size) {
    constexpr int Tiles = 5;
    constexpr float Step = 23.0f / Tiles;
    const auto at = [](float column, float row) {
        return Point{12 + (column - row) * Step / 2, 0.5f + (column + row) * Step / 2};
    };
    s.Fill(Diamond(12, 12, 11.5f, 11.5f), RampGrass, 6, Finish::Flat);
    const float first = float(Tiles - std::max(size, 1)) / 2, last = first + float(std::max(size, 1));
    if (size > 0)
        s.Fill(Polygon({at(first, first), at(last, first), at(last, last), at(first, last)}), RampYellow, 8,
               Finish::Flat, false);
    for (int k = 1; k < Tiles; k++) {
        const Point a = at(float(k), 0), b = at(float(k), Tiles), c = at(0, float(k)),
                    d = at(Tiles, float(k));
        s.Fill(Line(a.x, a.y, b.x, b.y, 0.6f) | Line(c.x, c.y, d.x, d.y, 0.6f), RampGrass, 3, Finish::Flat,
               false);
    }
    if (size == 0) {
        const Point corner = at(2, 2);
        s.Fill(Circle(corner.x, corner.y, 1.8f), RampYellow, 9, Finish::Flat);
    }
}

// A block of land seen from the front corner: its top in the surface, its two sides below.
void LandBlock(Sketch& s, int topRamp, int topShade, int sideRamp, int sideShade) {
    s.Fill(Polygon({{1, 9}, {12, 15}, {12, 23}, {1, 17}}), sideRamp, sideShade + 1, Finish::Flat);
    s.Fill(Polygon({{12, 15}, {23, 9}, {23, 17}, {12, 23}}), sideRamp, sideShade - 1, Finish::Flat);
    s.Fill(Diamond(12, 9, 11, 6), topRamp, topShade, Finish::Flat);
}
void DrawSurface(Sketch& s, int style) {
    constexpr int Ramps[6] = {RampGrass, RampSand, RampBrown, RampGrey, RampRed, RampGrey};
    constexpr int Shades[6] = {6, 8, 5, 6, 5, 9};
    LandBlock(s, Ramps[style], Shades[style], RampBrown, 4);
    if (style == 5)
        s.Fill(Diamond(6.5f, 9, 5.5f, 3) | Diamond(17.5f, 9, 5.5f, 3), RampGrey, 1, Finish::Flat, false);
    if (style == 3)
        s.Fill(Circle(8, 9, 1.5f) | Circle(15, 7, 1.2f) | Circle(14, 11, 1), RampGrey, 3, Finish::Flat,
               false);
    if (style == 0)
        s.Fill(Line(7, 9, 7, 7, 0.6f) | Line(14, 6, 14, 4, 0.6f) | Line(16, 11, 16, 9, 0.6f), RampGreen, 8,
               Finish::Flat, false);
}
void DrawEdge(Sketch& s, int style) {
    constexpr int Ramps[4] = {RampGrey, RampRed, RampOrange, RampBrown};
    constexpr int Shades[4] = {6, 5, 4, 6};
    LandBlock(s, RampGrass, 6, Ramps[style], Shades[style]);
    // The side's grain: courses of brick, planks of wood, rivets of iron, cracks of rock.
    if (style == 1)
        for (int k = 0; k < 3; k++)
            s.Fill(Line(1, 12 + k * 2.5f, 12, 18 + k * 2.5f, 0.7f) |
                       Line(12, 18 + k * 2.5f, 23, 12 + k * 2.5f, 0.7f),
                   RampCream, 8, Finish::Flat, false);
    if (style == 3)
        for (int k = 0; k < 2; k++)
            s.Fill(Line(1, 13 + k * 3, 12, 19 + k * 3, 0.8f) | Line(12, 19 + k * 3, 23, 13 + k * 3, 0.8f),
                   RampBrown, 2, Finish::Flat, false);
    if (style == 2)
        s.Fill(Circle(4, 13, 0.9f) | Circle(9, 16, 0.9f) | Circle(15, 17, 0.9f) | Circle(20, 14, 0.9f),
               RampOrange, 8, Finish::Flat, false);
    if (style == 0)
        s.Fill(Line(4, 12, 6, 17, 0.7f) | Line(17, 16, 19, 13, 0.7f), RampGrey, 3, Finish::Flat, false);
}

void DrawMinus(Sketch& s, int) {
    s.Fill(Rect(4, 9, 20, 15), RampGrey, 9);
}
void DrawPlus(Sketch& s, int) {
    s.Fill(Rect(4, 9, 20, 15) | Rect(9, 4, 15, 20), RampGrey, 9);
}

void DrawPathType(Sketch& s, int type) {
    constexpr int Ramps[6] = {RampGrey, RampGrey, RampBrown, RampSand, RampGrey, RampPink};
    constexpr int Shades[6] = {7, 4, 6, 8, 8, 8};
    s.Fill(Diamond(12, 12, 12, 7), Ramps[type], Shades[type], Finish::Flat);
    if (type == 0) {
        s.Fill(Line(3, 11, 12, 6, 0.8f) | Line(12, 18, 21, 13, 0.8f), RampGrey, 2, Finish::Flat, false);
        s.Fill(Line(6, 13, 15, 8, 0.8f) | Line(9, 16, 18, 11, 0.8f), RampYellow, 9, Finish::Flat, false);
    }
    if (type == 3)
        s.Fill(Line(6, 12, 10, 10, 0.7f) | Line(10, 10, 12, 14, 0.7f) | Line(12, 14, 17, 12, 0.7f) |
                   Line(12, 8, 14, 10, 0.7f),
               RampBrown, 4, Finish::Flat, false);
    if (type == 5)
        s.Fill(Line(6, 9, 18, 15, 0.7f) | Line(6, 15, 18, 9, 0.7f), RampCream, 10, Finish::Flat, false);
    if (type == 2)
        s.Fill(Circle(8, 12, 0.9f) | Circle(14, 10, 0.8f) | Circle(15, 14, 0.9f), RampBrown, 3, Finish::Flat,
               false);
    if (type == 1) s.Fill(Circle(9, 11, 0.6f) | Circle(15, 13, 0.6f), RampGrey, 2, Finish::Flat, false);
}

// An arrow along one of the view's four tile directions: 0 up-left, 1 up-right, 2 down-right,
// 3 down-left, drawn over a tile.
void DrawDirection(Sketch& s, int direction) {
    s.Fill(Diamond(12, 12, 11, 6), RampGrass, 6, Finish::Flat);
    const float dx = (direction == 1 || direction == 2) ? 1 : -1, dy = direction >= 2 ? 0.5f : -0.5f;
    const float length = 9;
    const float tipX = 12 + dx * length, tipY = 12 + dy * length;
    const float nx = -dy, ny = dx; // across the arrow
    s.Fill(Line(12 - dx * 6, 12 - dy * 6, 12 + dx * 3, 12 + dy * 3, 2.6f) |
               Polygon({{tipX, tipY},
                        {12 + dx * 2 + nx * 4, 12 + dy * 2 + ny * 4},
                        {12 + dx * 2 - nx * 4, 12 + dy * 2 - ny * 4}}),
           RampYellow, 8);
}

// A path piece seen from the side: down, level or up from left to right.
void SlopePiece(Sketch& s, float rise) {
    s.Fill(Polygon({{2, 14 - rise}, {22, 14 + rise}, {22, 18 + rise}, {2, 18 - rise}}), RampGrey, 7);
    s.Fill(Polygon({{2, 18 - rise}, {22, 18 + rise}, {22, 22}, {2, 22}}), RampBrown, 4, Finish::Flat);
}
void DrawSlopeDown(Sketch& s, int) {
    SlopePiece(s, 6);
}
void DrawSlopeLevel(Sketch& s, int) {
    SlopePiece(s, 0);
}
void DrawSlopeUp(Sketch& s, int) {
    SlopePiece(s, -6);
}

// A bin for the piece that goes.
void DrawRemovePiece(Sketch& s, int) {
    s.Fill(Polygon({{6, 7}, {18, 7}, {16.5f, 22}, {7.5f, 22}}), RampGrey, 6);
    s.Fill(Line(10, 10, 10, 19, 1) | Line(14, 10, 14, 19, 1), RampGrey, 3, Finish::Flat, false);
    s.Fill(Rect(4, 4, 20, 7) | Rect(10, 2, 14, 4), RampGrey, 8);
}

void DrawPathOnLand(Sketch& s, int) {
    LandBlock(s, RampGrass, 6, RampBrown, 4);
    s.Fill(Polygon({{4, 10}, {15, 4}, {19, 6}, {8, 12}}), RampGrey, 8, Finish::Flat);
}

void DrawPathBridge(Sketch& s, int) {
    s.Fill(Rect(1, 18, 23, 23), RampLightBlue, 6, Finish::Flat);
    s.Fill(Rect(3, 8, 6, 20) | Rect(18, 8, 21, 20), RampBrown, 5);
    s.Fill(Rect(1, 6, 23, 9), RampGrey, 8);
    s.Fill(Line(2, 5, 22, 5, 0.8f), RampBrown, 4, Finish::Flat, false);
}

void DrawRotate(Sketch& s, int) {
    s.Fill(TurningArrow(12, 12, 5, 8.5f, 150, 395), RampOrange, 7);
}

void DrawTreesTab(Sketch& s, int) {
    s.Fill(Rect(6, 16, 8, 22) | Rect(16, 15, 18, 22), RampBrown, 5);
    s.Fill(Polygon({{7, 2}, {13, 17}, {1, 17}}), RampDarkGreen, 7);
    s.Fill(Circle(17, 10, 6), RampGreen, 6);
}
void DrawShrubsTab(Sketch& s, int) {
    s.Fill(Polygon({{4, 14}, {11, 14}, {10, 22}, {5, 22}}), RampOrange, 5);
    s.Fill(Circle(7.5f, 10, 4.5f), RampGreen, 6);
    s.Fill(Ellipse(17, 17, 6, 5), RampDarkGreen, 7);
}
void DrawGardensTab(Sketch& s, int) {
    s.Fill(Rect(1, 18, 23, 23), RampBrown, 4, Finish::Flat);
    const int ramps[3] = {RampRed, RampYellow, RampPurple};
    for (int k = 0; k < 3; k++) {
        const float x = 5 + k * 7;
        s.Fill(Line(x, 10, x, 19, 1.2f), RampGreen, 6, Finish::Flat);
        s.Fill(Circle(x, 9, 3), ramps[k], 7);
    }
}
void DrawFencesTab(Sketch& s, int) {
    s.Fill(Rect(3, 5, 6, 22) | Rect(11, 5, 14, 22) | Rect(19, 5, 22, 22), RampBrown, 6);
    s.Fill(Rect(1, 8, 23, 11) | Rect(1, 15, 23, 18), RampBrown, 7);
}
void DrawWallsTab(Sketch& s, int) {
    s.Fill(Rect(4, 11, 20, 22), RampRed, 5);
    s.Fill(Polygon({{2, 12}, {12, 3}, {22, 12}}), RampDarkBlue, 6);
    s.Fill(Rect(10, 15, 14, 22), RampBrown, 3, Finish::Flat);
}
void DrawSignsTab(Sketch& s, int) {
    s.Fill(Rect(11, 10, 13, 23), RampBrown, 5);
    s.Fill(Polygon({{3, 3}, {18, 3}, {22, 7}, {18, 11}, {3, 11}}), RampYellow, 8);
    s.Fill(Rect(6, 6.5f, 16, 7.5f), RampBrown, 3, Finish::Flat, false);
}
void DrawClassicalTab(Sketch& s, int) {
    s.Fill(Rect(3, 20, 21, 23), RampCream, 8);
    s.Fill(Rect(5, 6, 9, 20) | Rect(15, 6, 19, 20), RampCream, 9);
    s.Fill(Polygon({{2, 6}, {12, 1}, {22, 6}}), RampCream, 8);
}
void DrawWildWestTab(Sketch& s, int) {
    s.Fill(Rect(9, 3, 15, 23) | Rect(3, 8, 7, 13) | Rect(17, 6, 21, 11) | Rect(3, 11, 10, 14) |
               Rect(14, 9, 21, 12),
           RampGreen, 6);
    s.Fill(Rect(1, 21, 23, 23), RampSand, 7, Finish::Flat);
}
void DrawJungleTab(Sketch& s, int) {
    s.Fill(Line(12, 22, 13, 9, 2.4f), RampBrown, 5);
    s.Fill(Ellipse(7, 8, 6, 2.5f) | Ellipse(17, 8, 6, 2.5f) | Ellipse(9, 5, 4, 2) | Ellipse(16, 5, 4, 2),
           RampGreen, 6);
}
void DrawCreepyTab(Sketch& s, int) {
    s.Fill(Rect(1, 20, 23, 23), RampDarkGreen, 5, Finish::Flat);
    s.Fill(Rect(6, 9, 18, 21) | Circle(12, 9, 6), RampGrey, 6);
    s.Fill(Rect(11, 8, 13, 16) | Rect(9, 10, 15, 12), RampGrey, 3, Finish::Flat, false);
}
void DrawSnowTab(Sketch& s, int) {
    for (int k = 0; k < 3; k++) {
        const float a = k * 1.0472f;
        s.Fill(Line(12 - 10 * std::cos(a), 12 - 10 * std::sin(a), 12 + 10 * std::cos(a),
                    12 + 10 * std::sin(a), 2.2f),
               RampLightBlue, 9, Finish::Flat);
    }
    s.Fill(Circle(12, 12, 2.5f), RampCream, 11, Finish::Flat);
}
void DrawSpaceTab(Sketch& s, int) {
    s.Fill(Polygon({{12, 1}, {16, 7}, {16, 18}, {8, 18}, {8, 7}}), RampGrey, 8);
    s.Fill(Polygon({{8, 12}, {4, 19}, {8, 19}}) | Polygon({{16, 12}, {20, 19}, {16, 19}}), RampRed, 6);
    s.Fill(Circle(12, 10, 2), RampLightBlue, 7, Finish::Flat);
    s.Fill(Polygon({{9, 19}, {15, 19}, {12, 24}}), RampOrange, 8, Finish::Flat);
}

// --- Ride window ---------------------------------------------------------------------------------------

// A coaster car from the side on its rail; with riders, two guests sit in it.
void DrawRideCar(Sketch& s, int withRiders) {
    s.Fill(Rect(0, 21.5f, 24, 23.5f), RampGrey, 5, Finish::Flat);
    if (withRiders) {
        s.Fill(Rect(5, 7, 10, 13), RampLightBlue, 7);
        s.Fill(Rect(13, 7, 18, 13), RampGreen, 7);
        s.Fill(Circle(7.5f, 4.5f, 2.8f) | Circle(15.5f, 4.5f, 2.8f), RampOrange, 9);
    }
    s.Fill(Polygon({{1, 10}, {17, 10}, {23, 14}, {23, 19}, {1, 19}}), RampRed, 6);
    s.Fill(Rect(3, 12, 12, 13.5f), RampRed, 3, Finish::Flat, false);
    s.Fill(Circle(6, 20, 2.4f) | Circle(17, 20, 2.4f), RampGrey, 4);
}

void DrawCog(Sketch& s, int) {
    Shape cog = Circle(12, 12, 7.5f);
    for (int k = 0; k < 8; k++) {
        const float a = k * 0.7854f;
        cog = cog | Line(12, 12, 12 + 10.5f * std::cos(a), 12 + 10.5f * std::sin(a), 3.6f);
    }
    s.Fill(cog - Circle(12, 12, 3), RampGrey, 7);
}

void DrawPalette(Sketch& s, int) {
    s.Fill(Ellipse(12, 12.5f, 11, 9) - Circle(15.5f, 17, 2.2f), RampSand, 8);
    constexpr int Blots[4] = {RampRed, RampYellow, RampLightBlue, RampGreen};
    constexpr Point At[4] = {{6.5f, 10.5f}, {11.5f, 7}, {17.5f, 8.5f}, {7, 16}};
    for (int k = 0; k < 4; k++)
        s.Fill(Circle(At[k].x, At[k].y, 2.3f), Blots[k], 7, Finish::Flat);
}

void DrawStopwatch(Sketch& s, int) {
    s.Fill(Rect(10, 1, 14, 4) | Line(19, 5, 21, 3, 2), RampGrey, 6);
    s.Fill(Circle(12, 14, 9.5f), RampGrey, 7);
    s.Fill(Circle(12, 14, 7.5f), RampCream, 10, Finish::Flat, false);
    for (int k = 0; k < 4; k++) {
        const float a = k * 1.5708f;
        s.Fill(Line(12 + 5.5f * std::cos(a), 14 + 5.5f * std::sin(a), 12 + 7 * std::cos(a), 14 + 7 * std::sin(a),
                    1),
               RampGrey, 3, Finish::Flat, false);
    }
    s.Fill(Line(12, 14, 15.5f, 9, 1.4f), RampRed, 6, Finish::Flat, false);
}

// A line graph; param 1 with a coin (cash), 2 with a gate (park value), 3 rising with an arrow (profit).
void DrawLineGraph(Sketch& s, int badge) {
    s.Fill(Rect(3, 2, 22, 21), RampCream, 10, Finish::Flat);
    s.Fill(Line(3, 2, 3, 21, 1.4f) | Line(3, 21, 22, 21, 1.4f), RampGrey, 3, Finish::Flat, false);
    if (badge == 3) {
        s.Fill(Line(5, 18, 10, 14, 2) | Line(10, 14, 13, 15, 2) | Line(13, 15, 18, 7, 2), RampGreen, 6, Finish::Flat,
               false);
        s.Fill(Polygon({{15.5f, 5}, {21, 3}, {20, 9}}), RampGreen, 6, Finish::Flat, false);
        return;
    }
    s.Fill(Line(5, 17, 9, 8, 2) | Line(9, 8, 13, 14, 2) | Line(13, 14, 19, 5, 2), RampRed, 6, Finish::Flat, false);
    if (badge == 1) {
        s.Fill(Circle(17.5f, 16.5f, 5), RampYellow, 7);
        s.Fill(Rect(16.8f, 13.5f, 18.2f, 19.5f), RampOrange, 4, Finish::Flat, false);
    } else if (badge == 2) {
        s.Fill(Rect(12, 13, 14, 21) | Rect(20, 13, 22, 21), RampBrown, 6);
        s.Fill(Rect(11, 12, 23, 15), RampRed, 6);
    }
}

// Three guests seen from the front, head and shoulders, the middle one nearest.
void DrawCrowd(Sketch& s, int) {
    const auto bust = [&](float x, float y, int shirt) {
        s.Fill(Ellipse(x, y + 9, 5, 4.5f) & Rect(0, 0, 24, 24 - 0.5f), shirt, 7);
        s.Fill(Circle(x, y + 2.5f, 3.4f), RampOrange, 9);
    };
    bust(6, 4, RampGreen);
    bust(18, 4, RampLightBlue);
    bust(12, 9.5f, RampRed);
}

// A signal lamp in its dark housing.
void DrawLight(Sketch& s, int colour) {
    constexpr int Ramps[3] = {RampGreen, RampYellow, RampRed};
    s.Fill(Circle(12, 12, 11.5f), RampGrey, 2, Finish::Flat);
    s.Fill(Circle(12, 12, 8), Ramps[colour], 8);
    s.Fill(Circle(9.5f, 9.5f, 2.2f), RampCream, 11, Finish::Flat, false);
}

void DrawSpannerOnTrack(Sketch& s, int) {
    s.Fill(Rect(1, 19, 23, 21.5f), RampRed, 6);
    s.Fill(Line(5, 21.5f, 5, 23.5f, 1.2f) | Line(19, 21.5f, 19, 23.5f, 1.2f), RampGrey, 5, Finish::Flat);
    const Shape spanner = (Line(4, 17, 15, 7, 3.6f) | Circle(17, 5.5f, 5)) - Line(17.5f, 5, 24, -1.5f, 3.6f);
    s.Fill(spanner, RampGrey, 8);
}

void DrawPencilOnNamePlate(Sketch& s, int) {
    s.Fill(Rect(1, 11, 20, 21), RampCream, 10);
    s.Fill(Rect(4, 14, 13, 15) | Rect(4, 17, 11, 18), RampGrey, 4, Finish::Flat, false);
    s.Fill(Line(11, 14, 20, 5, 4), RampYellow, 8);
    s.Fill(Line(19.5f, 5.5f, 22, 3, 4), RampPink, 8);
    s.Fill(Polygon({{9.6f, 12.6f}, {12.4f, 15.4f}, {7, 18}}), RampSand, 9);
    s.Fill(Circle(7.8f, 17.2f, 1), RampGrey, 1, Finish::Flat, false);
}

void DrawBulldozer(Sketch& s, int) {
    s.Fill(Rect(14, 5, 15.5f, 11), RampGrey, 4, Finish::Flat);
    s.Fill(Rect(6, 4, 12, 11), RampYellow, 8);
    s.Fill(Rect(7.5f, 5.5f, 11, 9), RampLightBlue, 8, Finish::Flat, false);
    s.Fill(Rect(3, 11, 17, 17), RampYellow, 8);
    s.Fill(Line(15, 14, 19, 15, 1.6f), RampGrey, 5, Finish::Flat);
    s.Fill(Polygon({{18, 9}, {22, 9}, {23.5f, 21}, {19, 21}}), RampGrey, 7);
    s.Fill(Line(4, 19.5f, 15, 19.5f, 5), RampGrey, 3);
    s.Fill(Circle(4, 19.5f, 1.2f) | Circle(9.5f, 19.5f, 1.2f) | Circle(15, 19.5f, 1.2f), RampGrey, 6, Finish::Flat,
           false);
}

void DrawThoughtBubble(Sketch& s, int) {
    s.Fill(Circle(3, 21, 1.5f) | Circle(6.5f, 17.5f, 2.2f), RampCream, 11, Finish::Flat);
    s.Fill(Ellipse(13.5f, 8.5f, 10, 7.5f), RampCream, 11, Finish::Flat);
    s.Fill(Circle(9, 8.5f, 1.4f) | Circle(13.5f, 8.5f, 1.4f) | Circle(18, 8.5f, 1.4f), RampGrey, 3, Finish::Flat,
           false);
}

// Three guests one behind another between the rails of a queue line.
void DrawQueueLine(Sketch& s, int) {
    constexpr int Shirts[3] = {RampGreen, RampLightBlue, RampRed};
    for (int k = 0; k < 3; k++) {
        const float x = 4.5f + k * 7.5f;
        s.Fill(Line(x - 1, 15, x - 1, 21, 1.8f) | Line(x + 1, 15, x + 1, 21, 1.8f), RampDarkBlue, 5);
        s.Fill(Rect(x - 2.5f, 8, x + 2.5f, 15.5f), Shirts[k], 7);
        s.Fill(Circle(x, 5, 2.6f), RampOrange, 9);
    }
    s.Fill(Rect(0, 17, 24, 18.5f), RampGrey, 8, Finish::Flat);
}

// --- Park, finances and research windows ---------------------------------------------------------------

// An admission ticket with its torn-off stub.
void DrawTicket(Sketch& s, int) {
    const Shape ticket = Polygon({{2, 7}, {22, 7}, {22, 10}, {20.5f, 12}, {22, 14}, {22, 17}, {2, 17}, {2, 14},
                                  {3.5f, 12}, {2, 10}});
    s.Fill(ticket, RampOrange, 8);
    s.Fill(Line(16, 8, 16, 16, 0.8f), RampBrown, 4, Finish::Flat, false);
    s.Fill(Rect(5, 10, 13, 11) | Rect(5, 13, 11, 14), RampBrown, 4, Finish::Flat, false);
}

// A target with an arrow in its centre.
void DrawTarget(Sketch& s, int) {
    s.Fill(Circle(11, 13, 10), RampRed, 6);
    s.Fill(Circle(11, 13, 7), RampCream, 10, Finish::Flat, false);
    s.Fill(Circle(11, 13, 4), RampRed, 6, Finish::Flat, false);
    s.Fill(Line(11, 13, 21, 3, 1.6f), RampBrown, 5, Finish::Flat);
    s.Fill(Polygon({{19, 1}, {23, 1}, {23, 5}}), RampYellow, 8, Finish::Flat);
}

// A cup on a plinth, one colour per award: dull and dented for the two booby prizes.
void DrawTrophy(Sketch& s, int award) {
    constexpr int Ramps[8] = {RampOlive, RampGreen, RampRed, RampYellow, RampPink, RampBrown, RampLightBlue, RampYellow};
    const int ramp = Ramps[award & 7];
    const bool booby = award == 0 || award == 5;
    s.Fill(Rect(6, 19, 18, 23), RampBrown, 5);
    s.Fill(Rect(10.5f, 13, 13.5f, 19), ramp, 6);
    s.Fill(Arc(5, 7.5f, 2, 3.6f, 90, 270) | Arc(19, 7.5f, 2, 3.6f, -90, 90), ramp, 6);
    s.Fill(Polygon({{4, 2}, {20, 2}, {18, 10}, {14, 14}, {10, 14}, {6, 10}}), ramp, 8);
    if (booby) s.Fill(Polygon({{14, 2}, {18, 2}, {15, 6}}), ramp, 4, Finish::Flat, false);
    if (award == 7) s.Fill(Circle(12, 7, 2.2f), RampCream, 11, Finish::Flat, false);
}

// A tile of grass with a "for sale" sign on a post.
void DrawLandForSale(Sketch& s, int) {
    s.Fill(Polygon({{12, 12}, {23, 17.5f}, {12, 23}, {1, 17.5f}}), RampGrass, 7);
    s.Fill(Rect(11, 5, 13, 18), RampBrown, 5);
    s.Fill(Rect(4, 2, 20, 10), RampCream, 10);
    s.Fill(Rect(6, 4, 18, 5.4f) | Rect(6, 6.8f, 14, 8.2f), RampRed, 5, Finish::Flat, false);
}

// A deed with a seal, a crane's jib across it: the right to build here.
void DrawRightsDeed(Sketch& s, int) {
    s.Fill(Rect(3, 2, 18, 22), RampCream, 10);
    s.Fill(Rect(6, 5, 15, 6.2f) | Rect(6, 8, 13, 9.2f) | Rect(6, 11, 15, 12.2f), RampGrey, 4, Finish::Flat, false);
    s.Fill(Circle(14, 18, 3), RampRed, 6);
    s.Fill(Line(20, 23, 20, 6, 2) | Line(20, 6, 9, 6, 1.6f) | Line(11, 6, 11, 10, 0.8f), RampYellow, 7);
}

// A megaphone, its sound going out.
void DrawMegaphone(Sketch& s, int) {
    s.Fill(Polygon({{3, 10}, {9, 10}, {19, 3}, {19, 21}, {9, 14}, {3, 14}}), RampRed, 6);
    s.Fill(Rect(6, 14, 9, 19), RampGrey, 5);
    s.Fill(Arc(19, 12, 3, 4.2f, -50, 50), RampGrey, 4, Finish::Flat, false);
}

constexpr Draw Drawings[] = {
    DrawPause,         DrawDisk,         DrawSpeaker,      DrawSpeakerCrossed, DrawMagnifierMinus,
    DrawMagnifierPlus, DrawTurningArrow, DrawEye,          DrawFoldedMap,      DrawShovelOnSlope,
    DrawWaterDrop,     DrawTree,         DrawPathTiles,    DrawCoasterLoop,    DrawCoin,
    DrawFlask,         DrawList,         DrawGate,         DrawPerson,         DrawStaffMember,
    DrawStaffUniform,  DrawEnvelope,     DrawStartGame,    DrawLoadGame,       DrawTutorial,
    DrawExitGame,      DrawLocate,       DrawSadFace,      DrawHappyFace,      DrawNextArrow,
    DrawTick,          DrawResizeGrip,   DrawAreaSize,     DrawSurface,        DrawEdge,
    DrawMinus,         DrawPlus,         DrawPathType,     DrawDirection,      DrawSlopeDown,
    DrawSlopeLevel,    DrawSlopeUp,      DrawRemovePiece,  DrawPathOnLand,     DrawPathBridge,
    DrawRotate,        DrawTreesTab,     DrawShrubsTab,    DrawGardensTab,     DrawFencesTab,
    DrawWallsTab,      DrawSignsTab,     DrawClassicalTab, DrawWildWestTab,    DrawJungleTab,
    DrawCreepyTab,     DrawSnowTab,      DrawSpaceTab,     DrawRideCar,        DrawCog,
    DrawPalette,       DrawStopwatch,    DrawLineGraph,    DrawCrowd,          DrawLight,
    DrawSpannerOnTrack, DrawPencilOnNamePlate, DrawBulldozer, DrawThoughtBubble, DrawQueueLine,
    DrawTicket,        DrawTarget,       DrawTrophy,       DrawLandForSale,    DrawRightsDeed,
    DrawMegaphone,
};
static_assert(std::size(Drawings) == size_t(Pictogram::Count));

// The pictogram centred in a box, leaving a margin for the widget's bevel.
Canvas PictogramCanvas(const InterfaceImage& row, int margin) {
    Canvas canvas(row.width, row.height);
    const float size = float(std::min(row.width, row.height) - 2 * margin);
    Sketch sketch{canvas, (row.width - size) / 2, (row.height - size) / 2, size};
    Drawings[size_t(row.pictogram)](sketch, row.param);
    return canvas;
}

// --- Toolbar buttons: the face, pressed, greyed ----------------------------------------------------------

enum class ButtonState : uint8_t { Raised, Pressed, Greyed };

Canvas ToolbarButton(const InterfaceImage& row, ButtonState state) {
    Canvas button(row.width, row.height);
    const int w = row.width, h = row.height;
    const bool pressed = state == ButtonState::Pressed;
    const int face = pressed ? 6 : 8;
    for (int y = 1; y < h - 1; y++)
        for (int x = 1; x < w - 1; x++) {
            const bool corner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
            if (corner) continue;
            const bool upperLeft = x <= 2 || y <= 2, lowerRight = x >= w - 3 || y >= h - 3;
            int shade = face;
            if (upperLeft && !lowerRight) shade = pressed ? face - 3 : face + 2;
            if (lowerRight && !upperLeft) shade = pressed ? face + 1 : face - 3;
            button.Set(x, y, Ramp(RampCream, shade));
        }
    for (int k = 2; k < w - 2; k++) {
        button.Set(k, 0, Outline);
        button.Set(k, h - 1, Outline);
    }
    for (int k = 2; k < h - 2; k++) {
        button.Set(0, k, Outline);
        button.Set(w - 1, k, Outline);
    }
    const Canvas picture = PictogramCanvas(row, 4);
    const int shift = pressed ? 1 : 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t colour = picture.Get(x, y);
            if (colour == 0) continue;
            if (state == ButtonState::Greyed) {
                const int shade = colour >= RampFirstEntry ? (colour - RampFirstEntry) % RampShades : 6;
                colour = Ramp(RampCream, 4 + shade / 3);
            }
            button.Set(x + shift, y + shift, colour);
        }
    return button;
}

} // namespace

void WriteInterfaceImages(ImageWriter& writer) {
    for (const InterfaceImage& row : InterfaceImages) {
        if (row.face == ImageFace::Plain) {
            const Canvas picture = PictogramCanvas(row, std::min(row.width, row.height) <= 12 ? 0 : 2);
            writer.Put(row.image, picture, FormFor(row.image, picture), 0, 0);
            continue;
        }
        for (int frame = 0; frame < InterfaceImageFrames(row.face); frame++) {
            const Canvas button = ToolbarButton(row, ButtonState(frame));
            writer.Put(row.image + uint32_t(frame), button, FormFor(row.image, button), 0, 0);
        }
    }
}
