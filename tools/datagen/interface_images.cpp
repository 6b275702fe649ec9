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
// A place in design units, 0 to 24 across and down, with y growing downwards as on the canvas.
struct Point {
    float x, y;
};

// The left and top edges belong to the rectangle, the right and bottom ones do not, so two
// rectangles that meet at x = 10 never both claim a pixel there.
Shape Rect(float left, float top, float right, float bottom) {
    return [=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; };
}
// Compares squared distances, which saves a square root for every pixel; a point exactly on the
// radius is inside.
Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
// Both radii are divisors, so neither may be zero.
Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1;
    };
}
// Counts how often a ray from the point towards +x crosses the edges: an odd count means inside.
// The corners may go round either way, and the last one joins the first without being repeated.
Shape Polygon(std::initializer_list<Point> list) {
    // The corners are copied into a vector that the returned function owns, because the array
    // behind an initializer list is gone once the call's expression ends, while the shape is asked
    // for pixels later.
    std::vector<Point> points(list);
    return [points](float x, float y) {
        bool inside = false;
        // j trails one behind i and starts at the last corner, so the first round tests the
        // closing edge.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point a = points[i], b = points[j];
            // An edge counts only if its ends lie on different sides of the ray's height. That
            // also keeps the division sound: a level edge has both ends on the same side and never
            // reaches it. With > on both ends, a corner shared by two edges is not counted twice
            // when the outline passes through it.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    };
}
// A stroke of the given width from one point to another, with round ends.
Shape Line(float ax, float ay, float bx, float by, float width) {
    // The width is the full thickness, and the round ends reach half of it past each end point.
    // Strokes that share an end point therefore join without a notch, which the zigzags and ticks
    // below rely on.
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        const float length2 = dx * dx + dy * dy;
        // t is how far along the stroke the nearest point lies, held to 0..1 so that points beyond
        // an end measure to the end itself; this is what rounds the ends. A stroke of no length
        // would divide by zero, so it takes t = 0 and becomes a dot.
        const float t = length2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0f, 1.0f) : 0;
        const float px = ax + t * dx - x, py = ay + t * dy - y;
        // Half the width squared is width * width / 4, so a stroke of width 4 takes in all points
        // up to 2 units away.
        return px * px + py * py <= width * width / 4;
    };
}
// A ring between two radii, from one angle to another (degrees, clockwise from the right).
Shape Arc(float cx, float cy, float inner, float outer, float from, float to) {
    // The angle test only ever moves an angle up, so the range is given with from below to, and to
    // may pass 360. A full ring is written as -360 to 360, which every angle satisfies as it
    // comes.
    return [=](float x, float y) {
        const float d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d2 < inner * inner || d2 > outer * outer) return false;
        // atan2 gives -180 to 180 degrees, and since y grows downwards a positive angle lies below
        // the horizontal. This is why 20 to 160 is a smile and 200 to 340 a frown.
        float angle = std::atan2(y - cy, x - cx) * 57.29578f;
        // Turns the angle up to the start of the range. For an arc from 150 to 395, a point at 20
        // degrees becomes 380 and is inside, while one at 40 becomes 400 and is outside.
        while (angle < from)
            angle += 360;
        return angle <= to;
    };
}
// The operators capture copies of both shapes, so a combined shape stays valid when its parts are
// gone and can be built up step by step in a loop. A union filled in one go gets one outline
// around the whole, where separate fills would draw a line between the parts.
Shape operator|(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}
// Minus binds tighter than & and |, so a cut applies only to the shape just before it. To cut a
// whole union, put the union in brackets, as the spanners do.
Shape operator-(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && !b(x, y); };
}
// Used to keep a part within another's bounds, such as the liquid within its flask.
Shape operator&(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}

// --- Drawing shapes into a picture ----------------------------------------------------------------------

constexpr uint8_t Outline = Ramp(RampGrey, 0);
// The second recolourable range is an ordinary ramp number to Fill, unlike the primary range,
// which is asked for with -1.
constexpr int SecondaryRemapRamp = RampSecondary;

// Lit gives a part its lighter and darker edges; Flat paints one shade throughout, for marks so
// small that the edges would take up most of them.
enum class Finish : uint8_t { Lit, Flat };

// The design grid placed on a canvas: 24 units over `size` pixels, from a corner.
struct Sketch {
    // The sketch only refers to the canvas, which must outlive it; every fill paints straight onto
    // it, so later parts cover earlier ones.
    Canvas& canvas;
    // All three are in canvas pixels and may be fractions when the box and the drawing differ by
    // an odd number.
    float left, top, size;

    // Pixels of the shape, by the design point at each pixel's centre.
    std::vector<uint8_t> Mask(const Shape& shape) const {
        // One entry per canvas pixel, row by row, so the mask covers the margin around the design
        // square as well.
        std::vector<uint8_t> mask(canvas.pixels.size(), 0);
        // A pixel is tested only at its centre. With left = 2 and size = 24, pixel 2 gives design
        // x 0.5 and pixel 3 gives 1.5. At size 12 the centres are 2 units apart, at 1, 3, 5 and so
        // on, so a stroke thinner than that can fall between them and vanish. Points outside 0..24
        // are tested too, so a shape that runs past the grid shows in the margin.
        for (int y = 0; y < canvas.height; y++)
            for (int x = 0; x < canvas.width; x++)
                mask[size_t(y) * canvas.width + x] =
                    shape((x + 0.5f - left) * 24 / size, (y + 0.5f - top) * 24 / size) ? 1 : 0;
        return mask;
    }
    // Everything beyond the canvas counts as outside the shape, so the edge tests in Fill need no
    // bounds checks, and a part that touches the border is lit or darkened there like at any other
    // edge.
    bool In(const std::vector<uint8_t>& mask, int x, int y) const {
        return x >= 0 && y >= 0 && x < canvas.width && y < canvas.height &&
               mask[size_t(y) * canvas.width + x];
    }
    // A dark outline around the shape, then the shape lit from the upper left: its upper-left edge
    // two shades lighter, its lower-right edge two darker. A ramp of -1 paints the primary remap range.
    void Fill(const Shape& shape, int ramp, int shade = 7, Finish finish = Finish::Lit, bool outline = true) {
        // The mask is made once, because the passes below ask about several neighbours of each
        // pixel and the shape may be a long chain of functions.
        const std::vector<uint8_t> mask = Mask(shape);
        // The lit and dark bands grow with the drawing: 1 pixel up to a size of 59, 2 from 60 on.
        const int edge = std::max(1, int(size / 30));
        // The outline lies outside the shape, on pixels that touch it along a side, and covers
        // what was painted there before. Details that sit inside a part pass false, since a dark
        // rim would eat into the part around them.
        if (outline)
            for (int y = 0; y < canvas.height; y++)
                for (int x = 0; x < canvas.width; x++)
                    if (!In(mask, x, y) && (In(mask, x - 1, y) || In(mask, x + 1, y) || In(mask, x, y - 1) ||
                                            In(mask, x, y + 1)))
                        canvas.Set(x, y, Outline);
        // A second pass over the same mask paints the body; the outline never takes any of the
        // shape's own pixels.
        for (int y = 0; y < canvas.height; y++)
            for (int x = 0; x < canvas.width; x++) {
                if (!In(mask, x, y)) continue;
                int s = shade;
                if (finish == Finish::Lit) {
                    bool lit = false, dark = false;
                    // Looks up to edge pixels left and up for the lit side, right and down for the
                    // dark one. Only straight neighbours count, not diagonal ones.
                    for (int d = 1; d <= edge; d++) {
                        lit = lit || !In(mask, x - d, y) || !In(mask, x, y - d);
                        dark = dark || !In(mask, x + d, y) || !In(mask, x, y + d);
                    }
                    // Lit wins where both apply, so a part one pixel thick comes out light all
                    // over. With shade 7 the bands are 9 and 5.
                    s = lit ? shade + 2 : dark ? shade - 2 : shade;
                }
                canvas.Set(x, y, Colour(ramp, s));
            }
    }
    // The primary range is reached by palette entry and holds 12 shades, so the clamp keeps an
    // edge two shades up or down from landing on a neighbouring colour, which would not be
    // recoloured.
    static uint8_t Colour(int ramp, int shade) {
        if (ramp < 0) return static_cast<uint8_t>(RemapRangeFirst + std::clamp(shade, 0, 11));
        return Ramp(ramp, shade);
    }
};

// --- The pictograms --------------------------------------------------------------------------------------

using Draw = void (*)(Sketch& s, int param);

// The bars mirror each other about the middle: 5 to 10 and 14 to 19 leave a gap of 4 around x =
// 12.
void DrawPause(Sketch& s, int) {
    s.Fill(Rect(5, 4, 10, 20), RampDarkBlue, 7);
    s.Fill(Rect(14, 4, 19, 20), RampDarkBlue, 7);
}

// The parts go from back to front: the case with its cut corner, the shutter, the slot in the
// shutter, the label and the writing on it. The slot and the writing have no outline because they
// lie wholly inside a part that has one.
void DrawDisk(Sketch& s, int) {
    s.Fill(Polygon({{3, 3}, {18, 3}, {21, 6}, {21, 21}, {3, 21}}), RampDarkBlue, 6);
    s.Fill(Rect(7, 3, 16, 9), RampGrey, 8);
    s.Fill(Rect(12, 4, 14, 8), RampGrey, 3, Finish::Flat, false);
    s.Fill(Rect(6, 12, 18, 21), RampCream, 9);
    s.Fill(Rect(8, 15, 16, 16) | Rect(8, 18, 16, 19), RampGrey, 5, Finish::Flat, false);
}

// The box and the cone overlap between x = 7 and 8, so that their union leaves no seam. Both
// speaker pictograms share it and differ only in what stands to its right.
Shape SpeakerShape() {
    return Rect(3, 9, 8, 15) | Polygon({{7, 9}, {13, 3}, {13, 21}, {7, 15}});
}
void DrawSpeaker(Sketch& s, int) {
    s.Fill(SpeakerShape(), RampGrey, 4);
    // The waves are rings around (12, 12) cut to 50 degrees either side of the horizontal. The
    // nearer one begins about 14.6 across, just clear of the cone's edge at 13.
    s.Fill(Arc(12, 12, 4, 5.6f, -50, 50), RampYellow, 8, Finish::Flat);
    s.Fill(Arc(12, 12, 7.5f, 9.1f, -50, 50), RampYellow, 8, Finish::Flat);
}
void DrawSpeakerCrossed(Sketch& s, int) {
    s.Fill(SpeakerShape(), RampGrey, 4);
    // Both strokes of the cross are one shape, so neither draws its outline over the other.
    s.Fill(Line(15, 8, 22, 16, 2.6f) | Line(22, 8, 15, 16, 2.6f), RampRed, 6, Finish::Flat);
}

void Magnifier(Sketch& s, bool plus) {
    s.Fill(Line(14, 14, 21, 21, 4), RampBrown, 5);
    s.Fill(Circle(10, 10, 8), RampGrey, 7);
    s.Fill(Circle(10, 10, 5.8f), RampLightBlue, 9, Finish::Flat, false);
    s.Fill(Rect(6, 9, 14, 11), RampGrey, 1, Finish::Flat, false);
    // The upright bar is the level one turned a quarter about the lens's centre, so minus and plus
    // line up exactly.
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
    // Despite its name, half is the ring's whole width, 3.5 for radii 5 and 8.5. The head reaches
    // 1.3 times that to either side of the ring's middle line, so it is 2.6 ring widths across.
    // The factor 0.0174533 turns degrees into the radians that the sine and cosine take.
    const float end = to * 0.0174533f, middle = (inner + outer) / 2, half = outer - inner;
    // The head's base is centred on the ring's middle line where the arc stops.
    const float ex = cx + middle * std::cos(end), ey = cy + middle * std::sin(end);
    // (tx, ty) points the way the angle grows, clockwise on the canvas, and (nx, ny) points
    // outwards from the centre. The tip lies 1.6 ring widths ahead along the first, the base
    // corners to either side along the second.
    const float tx = -std::sin(end), ty = std::cos(end), nx = std::cos(end), ny = std::sin(end);
    return Arc(cx, cy, inner, outer, from, to) | Polygon({{ex + tx * half * 1.6f, ey + ty * half * 1.6f},
                                                          {ex + nx * half * 1.3f, ey + ny * half * 1.3f},
                                                          {ex - nx * half * 1.3f, ey - ny * half * 1.3f}});
}

void DrawTurningArrow(Sketch& s, int) {
    // From 150 to 395 is 245 degrees of ring. It stops at 395 - 360 = 35 degrees, below the
    // horizontal on the right, with the head pointing down and back to the left.
    s.Fill(TurningArrow(12, 12, 5, 8.5f, 150, 395), RampGreen, 6);
}

void DrawEye(Sketch& s, int) {
    // The two circles of radius 15 sit 12 below and 12 above the middle, so their overlap is a
    // lens from x = 3 to 21 and y = 9 to 15, which gives the lid its pointed corners. This lens
    // lies wholly inside the ellipse, so the circles set the shape.
    const Shape lid = Ellipse(12, 12, 11, 6.5f) & (Circle(12, 24, 15) & Circle(12, 0, 15));
    s.Fill(lid, RampCream, 10, Finish::Flat);
    s.Fill(Circle(12, 12, 5), RampLightBlue, 5);
    s.Fill(Circle(12, 12, 2.3f), RampGrey, 0, Finish::Flat, false);
    // The glint is offset up and to the left, the side that Fill lights.
    s.Fill(Circle(10.5f, 10.5f, 1.2f), RampCream, 11, Finish::Flat, false);
}

// The three panels share their edges at x = 8 and 16 and slant by turns, which reads as folds.
// Each panel's outline falls on the edge of the one painted before it and so draws the crease. The
// lake and the road come last and run across the creases.
void DrawFoldedMap(Sketch& s, int) {
    s.Fill(Polygon({{2, 5}, {8, 3}, {8, 19}, {2, 21}}), RampGreen, 7);
    s.Fill(Polygon({{8, 3}, {16, 5}, {16, 21}, {8, 19}}), RampCream, 9);
    s.Fill(Polygon({{16, 5}, {22, 3}, {22, 19}, {16, 21}}), RampGreen, 6);
    s.Fill(Ellipse(12, 10, 2.5f, 3.5f), RampLightBlue, 7, Finish::Flat, false);
    s.Fill(Line(3, 14, 21, 12, 1.2f), RampRed, 6, Finish::Flat, false);
}

// The slope comes first, then the shaft and grip, and the blade last, so that it covers the
// shaft's lower end.
void DrawShovelOnSlope(Sketch& s, int) {
    s.Fill(Polygon({{1, 22}, {23, 22}, {23, 13}}), RampGrass, 6);
    s.Fill(Line(17, 2, 9, 13, 2.2f), RampBrown, 6);
    s.Fill(Line(15, 2, 20, 3, 2.2f), RampBrown, 5);
    s.Fill(Polygon({{7, 11}, {12, 15}, {8, 21}, {3, 17}}), RampGrey, 8);
}

// The point is a triangle that dips into the circle; as one union the drop has no line across it.
void DrawWaterDrop(Sketch& s, int) {
    s.Fill(Circle(12, 15, 7) | Polygon({{12, 1}, {6, 11}, {18, 11}}), RampLightBlue, 6);
    // 120 to 190 degrees is the left side, from the lower left to just above the horizontal, and
    // the band from 3.5 to 5 lies well inside the circle of 7.
    s.Fill(Arc(12, 15, 3.5f, 5, 120, 190), RampCream, 11, Finish::Flat, false);
}

// The trunk is painted first and starts at y = 15, behind the crown, so the two never show a gap.
void DrawTree(Sketch& s, int) {
    s.Fill(Rect(10, 15, 14, 23), RampBrown, 5);
    s.Fill(Circle(12, 9, 7) | Circle(7, 13, 5) | Circle(17, 13, 5), RampGreen, 6);
}

// An isometric tile: its four corners from a centre, half-width and half-height.
Shape Diamond(float cx, float cy, float hw, float hh) {
    // The corners go left, top, right, bottom. Callers choose the half sizes separately: 12 by 7
    // for a flat-looking tile, 11.5 by 11.5 for the square grid of the area tool.
    return Polygon({{cx - hw, cy}, {cx, cy - hh}, {cx + hw, cy}, {cx, cy + hh}});
}

void DrawPathTiles(Sketch& s, int) {
    s.Fill(Diamond(12, 13, 12, 7), RampGrass, 6, Finish::Flat);
    // The path is a parallelogram laid across the tile and painted after it; its joints are drawn
    // without outlines so that they stay thin.
    s.Fill(Polygon({{4, 17}, {16, 8}, {20, 10}, {8, 19}}), RampGrey, 7);
    s.Fill(Line(7, 16, 10, 14, 0.8f) | Line(11, 13, 14, 11, 0.8f), RampGrey, 4, Finish::Flat, false);
}

void DrawCoasterLoop(Sketch& s, int) {
    s.Fill(Rect(1, 19, 23, 21), RampRed, 6);
    // The ring of outer radius 8 around y = 11 comes down to y = 19, exactly the top of the rail.
    // The rectangle cut from it opens the loop at the bottom, between x = 9 and 15 and from y = 17
    // down.
    s.Fill(Arc(12, 11, 5.5f, 8, -360, 360) - Rect(9, 17, 15, 24), RampRed, 6);
    s.Fill(Line(7, 19, 7, 23, 1.2f) | Line(17, 19, 17, 23, 1.2f), RampGrey, 5, Finish::Flat);
    s.Fill(Rect(2, 15, 7, 19), RampYellow, 8);
}

// A coin; param 1 with a second one behind it (money set aside).
void DrawCoin(Sketch& s, int pile) {
    // The second coin must be painted first, so that the front one covers part of it.
    if (pile) s.Fill(Circle(17, 8, 6.5f), RampYellow, 6);
    s.Fill(Circle(12, 12, 10), RampYellow, 7);
    s.Fill(Arc(12, 12, 6.5f, 7.5f, -360, 360), RampYellow, 5, Finish::Flat, false);
    s.Fill(Rect(11, 7, 13, 17), RampOrange, 4, Finish::Flat, false);
    // Two three-quarter rings make the S of the currency sign. The upper runs from its bottom
    // round by the left and the top to the right, the lower from its top round by the right and
    // the bottom to the left. Their centres lie 4 apart, so they overlap near y = 12, and the
    // upright bar passes through both.
    s.Fill(Arc(12, 10, 2, 3.2f, 90, 360) | Arc(12, 14, 2, 3.2f, -90, 180), RampOrange, 4, Finish::Flat,
           false);
}

void DrawFlask(Sketch& s, int) {
    const Shape glass = Rect(9, 2, 15, 10) | Polygon({{9, 9}, {15, 9}, {21, 21}, {3, 21}});
    s.Fill(glass, RampCream, 10, Finish::Flat);
    // The liquid is the part of the glass below y = 13, so it follows the slanting sides by itself
    // if the flask is reshaped.
    s.Fill(glass & Rect(0, 13, 24, 24), RampGreen, 7, Finish::Flat, false);
    s.Fill(Circle(10, 17, 1.2f) | Circle(14, 15, 0.9f), RampCream, 11, Finish::Flat, false);
    // The stopper comes last and covers the neck's upper edge at y = 2.
    s.Fill(Rect(8, 1, 16, 3), RampGrey, 6);
}

void DrawList(Sketch& s, int) {
    s.Fill(Rect(4, 2, 20, 22), RampCream, 9);
    for (int row = 0; row < 4; row++) {
        // The rows start at 6, 10, 14 and 18, so the last bullet ends at 20, inside the sheet that
        // ends at 22.
        const float y = 6 + row * 4;
        s.Fill(Rect(7, y, 9, y + 2), RampRed, 6, Finish::Flat, false);
        s.Fill(Rect(11, y, 18, y + 1.4f), RampGrey, 3, Finish::Flat, false);
    }
}

// The park's entrance: two posts, the name board across them with a flag, the way in between.
void DrawGate(Sketch& s, int) {
    // The order builds the gate from back to front. The name board is painted after the posts and
    // the pole, so that it hides the posts' tops, which start at 8, and the pole's foot at 6; the
    // board runs from 5 to 10.
    s.Fill(Polygon({{6, 18}, {18, 18}, {20, 23}, {4, 23}}), RampGrey, 7, Finish::Flat);
    s.Fill(Rect(2, 8, 6, 23) | Rect(18, 8, 22, 23), RampBrown, 6);
    s.Fill(Line(12, 1, 12, 6, 1), RampGrey, 3, Finish::Flat);
    s.Fill(Polygon({{12.5f, 0.5f}, {18, 2}, {12.5f, 3.5f}}), RampYellow, 8, Finish::Flat);
    s.Fill(Rect(1, 5, 23, 10), RampRed, 6);
    s.Fill(Rect(5, 7, 19, 8), RampCream, 10, Finish::Flat, false);
}

// Torso, legs and arms as one shape, for the staff figure only. The guest figure draws its own,
// because its shirt and trousers differ in colour.
Shape PersonBody() {
    return Polygon({{7, 10}, {17, 10}, {17, 16}, {7, 16}}) | Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3) |
           Line(7.5f, 11, 5, 17, 2.6f) | Line(16.5f, 11, 19, 17, 2.6f);
}
void DrawPerson(Sketch& s, int) {
    // The trousers are painted before the shirt, whose lower edge at 17 covers the tops of the
    // legs at 16.
    s.Fill(Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3), RampDarkBlue, 5);
    s.Fill(Rect(7, 9, 17, 17) | Line(7.5f, 11, 5, 17, 2.6f) | Line(16.5f, 11, 19, 17, 2.6f), RampRed, 6);
    s.Fill(Circle(12, 5, 3.6f), RampOrange, 9);
}
void DrawStaffMember(Sketch& s, int) {
    s.Fill(Line(9, 16, 9, 22, 3) | Line(15, 16, 15, 22, 3), RampGrey, 3);
    // The legs are taken out again, so that this lighter fill does not paint over the darker
    // trousers just drawn. The strokes must stay the same in both lines.
    s.Fill(PersonBody() - Line(9, 16, 9, 22, 3) - Line(15, 16, 15, 22, 3), RampGrey, 6);
    s.Fill(Circle(12, 6, 3.6f), RampOrange, 9);
}
// The same figure's shirt and cap, drawn on top in the two staff colours.
void DrawStaffUniform(Sketch& s, int) {
    // This picture is laid over the staff figure, so the two have to fit: the shirt has the
    // figure's torso from x = 7 to 17 and its arms. If the figure moves, this has to move with it.
    s.Fill(Rect(7, 9, 17, 17) | Line(7.5f, 11, 5, 16, 2.6f) | Line(16.5f, 11, 19, 16, 2.6f), -1, 6);
    // The cap covers y = 1.2 to 6 on a head that begins at 2.4, and its peak sticks out to the
    // right as far as 17.5.
    s.Fill(Ellipse(12, 3.6f, 4.2f, 2.4f) | Rect(12, 3.5f, 17.5f, 5), SecondaryRemapRamp, 6);
}

void DrawEnvelope(Sketch& s, int) {
    s.Fill(Rect(2, 5, 22, 19), RampCream, 10);
    // The two creases meet at (12, 13), and the seal sits on that very point and hides the joint.
    s.Fill(Line(2.5f, 5.5f, 12, 13, 1.3f) | Line(21.5f, 5.5f, 12, 13, 1.3f), RampBrown, 4, Finish::Flat,
           false);
    s.Fill(Circle(12, 13, 1.8f), RampRed, 6, Finish::Flat, false);
}

void DrawStartGame(Sketch& s, int) {
    s.Fill(Polygon({{5, 2}, {21, 12}, {5, 22}}), RampGreen, 6);
    // The lighter triangle lies inside the green one and only brightens its middle, so it takes no
    // outline.
    s.Fill(Polygon({{8, 8}, {15, 12}, {8, 16}}), RampGreen, 9, Finish::Flat, false);
}

void DrawLoadGame(Sketch& s, int) {
    // The folder's back and its tab come first, then the front leaning over it, then the arrow
    // that drops in from above.
    s.Fill(Polygon({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 21}, {2, 21}}), RampOrange, 6);
    s.Fill(Polygon({{5, 11}, {23, 11}, {20, 21}, {2, 21}}), RampYellow, 8);
    s.Fill(Rect(10, 1, 14, 8) | Polygon({{7, 8}, {17, 8}, {12, 14}}), RampGreen, 6);
}

void DrawTutorial(Sketch& s, int) {
    s.Fill(Circle(12, 12, 11), RampDarkBlue, 6);
    // The question mark's bow starts on the left and goes over the top to 405 - 360 = 45 degrees.
    // A short slanted stroke leads from there back to the middle at x = 12, where the stem takes
    // over. The dot is a separate fill because it stands clear of the stem.
    s.Fill(Arc(12, 9, 2.5f, 5, 180, 405) | Line(14.5f, 12.5f, 12, 14, 2.5f) | Rect(10.8f, 13.5f, 13.2f, 16),
           RampCream, 11, Finish::Flat, false);
    s.Fill(Circle(12, 18.5f, 1.5f), RampCream, 11, Finish::Flat, false);
}

void DrawExitGame(Sketch& s, int) {
    s.Fill(Rect(3, 2, 14, 22), RampBrown, 4);
    // The open door leaf slants, its right edge 2 lower at the top and 1 lower at the foot, and
    // covers most of the dark doorway painted before it.
    s.Fill(Polygon({{3, 2}, {10, 4}, {10, 23}, {3, 22}}), RampBrown, 7);
    s.Fill(Circle(8.5f, 13, 1), RampYellow, 9, Finish::Flat, false);
    s.Fill(Rect(13, 10.5f, 19, 13.5f) | Polygon({{18, 7}, {23, 12}, {18, 17}}), RampRed, 6);
}

void DrawLocate(Sketch& s, int) {
    s.Fill(Arc(12, 12, 6, 8.5f, -360, 360), RampRed, 6);
    // The four hairs reach into the ring's outer radius of 8.5, since they end 5 units from the
    // middle, so they are painted after the ring and cross it.
    s.Fill(Rect(11, 1, 13, 7) | Rect(11, 17, 13, 23) | Rect(1, 11, 7, 13) | Rect(17, 11, 23, 13), RampGrey, 3,
           Finish::Flat);
    s.Fill(Circle(12, 12, 2), RampRed, 7, Finish::Flat);
}

// Both faces differ only in colour and mouth, so they stay the same size side by side.
void Face(Sketch& s, bool happy) {
    s.Fill(Circle(12, 12, 11), happy ? RampGreen : RampRed, 7, Finish::Flat);
    s.Fill(Circle(8, 9, 2) | Circle(16, 9, 2), RampGrey, 0, Finish::Flat, false);
    // The smile is the lower part of a ring around the face's own centre. The frown is the upper
    // part of a ring around a point 10 lower, which puts its arch at y = 14.5 to 17, still inside
    // the face.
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
    // Both strokes end at (9, 19), and their round ends close the corner.
    s.Fill(Line(3, 13, 9, 19, 4) | Line(9, 19, 21, 4, 4), RampGreen, 6);
}

void DrawResizeGrip(Sketch& s, int) {
    for (int k = 0; k < 3; k++) {
        // The diagonals start at 8, 14 and 20, each shorter than the last. Each light line has a
        // dark one 1.5 beside it, which makes a ridge. Both use the primary range, so the grip
        // takes on the colour it is recoloured with.
        const float at = 8 + k * 6;
        s.Fill(Line(at, 23, 23, at, 1.6f), -1, 9, Finish::Flat, false);
        s.Fill(Line(at + 1.5f, 23, 23, at + 1.5f, 1.2f), -1, 3, Finish::Flat, false);
    }
}

// Five by five tiles of land, those the tool works on in yellow; size 0 is one corner of one tile.
void DrawAreaSize(Sketch& s, int size) {
    constexpr int Tiles = 5;
    // 23 units for five tiles makes 4.6 a tile, leaving half a unit free on each side of the grid.
    constexpr float Step = 23.0f / Tiles;
    // Turns a column and row of the land into a design point. (0, 0) is the top corner at (12,
    // 0.5), (5, 0) the right one at (23.5, 12) and (5, 5) the bottom one at (12, 23.5), which are
    // the corners of the green diamond below.
    const auto at = [](float column, float row) {
        return Point{12 + (column - row) * Step / 2, 0.5f + (column + row) * Step / 2};
    };
    s.Fill(Diamond(12, 12, 11.5f, 11.5f), RampGrass, 6, Finish::Flat);
    // Centres the marked square on the land: size 3 runs from 1 to 4, size 5 from 0 to 5. The cast
    // comes before the halving, so an even size keeps its half tile. Size 0 counts as 1 here, to
    // avoid an empty square, but the fill below skips it.
    const float first = float(Tiles - std::max(size, 1)) / 2, last = first + float(std::max(size, 1));
    if (size > 0)
        s.Fill(Polygon({at(first, first), at(last, first), at(last, last), at(first, last)}), RampYellow, 8,
               Finish::Flat, false);
    // The four inner lines each way are drawn after the yellow, so that its single tiles can still
    // be counted.
    for (int k = 1; k < Tiles; k++) {
        const Point a = at(float(k), 0), b = at(float(k), Tiles), c = at(0, float(k)),
                    d = at(Tiles, float(k));
        s.Fill(Line(a.x, a.y, b.x, b.y, 0.6f) | Line(c.x, c.y, d.x, d.y, 0.6f), RampGrass, 3, Finish::Flat,
               false);
    }
    if (size == 0) {
        // The top corner of the middle tile, at (12, 9.7).
        const Point corner = at(2, 2);
        s.Fill(Circle(corner.x, corner.y, 1.8f), RampYellow, 9, Finish::Flat);
    }
}

// A block of land seen from the front corner: its top in the surface, its two sides below.
void LandBlock(Sketch& s, int topRamp, int topShade, int sideRamp, int sideShade) {
    // The light comes from the left, so the left side is one shade up and the right side one down.
    // The two meet at x = 12. The top is painted last, and its lower corners match the upper edges
    // of the sides, so a change of its half sizes has to be made in all three.
    s.Fill(Polygon({{1, 9}, {12, 15}, {12, 23}, {1, 17}}), sideRamp, sideShade + 1, Finish::Flat);
    s.Fill(Polygon({{12, 15}, {23, 9}, {23, 17}, {12, 23}}), sideRamp, sideShade - 1, Finish::Flat);
    s.Fill(Diamond(12, 9, 11, 6), topRamp, topShade, Finish::Flat);
}
// The style is used directly as an index and must be 0 to 5. The sides are the same brown for each
// style; only the top tells them apart.
void DrawSurface(Sketch& s, int style) {
    constexpr int Ramps[6] = {RampGrass, RampSand, RampBrown, RampGrey, RampRed, RampGrey};
    constexpr int Shades[6] = {6, 8, 5, 6, 5, 9};
    LandBlock(s, Ramps[style], Shades[style], RampBrown, 4);
    // Style 5 lays two dark quarter tiles, left and right, on the light top. Half the tile's size
    // each way makes them meet in the middle, and the light quarters above and below are what is
    // left.
    if (style == 5)
        s.Fill(Diamond(6.5f, 9, 5.5f, 3) | Diamond(17.5f, 9, 5.5f, 3), RampGrey, 1, Finish::Flat, false);
    if (style == 3)
        s.Fill(Circle(8, 9, 1.5f) | Circle(15, 7, 1.2f) | Circle(14, 11, 1), RampGrey, 3, Finish::Flat,
               false);
    // The blades of grass start on the tile and rise 2 units, in a lighter green than the surface
    // so that they show.
    if (style == 0)
        s.Fill(Line(7, 9, 7, 7, 0.6f) | Line(14, 6, 14, 4, 0.6f) | Line(16, 11, 16, 9, 0.6f), RampGreen, 8,
               Finish::Flat, false);
}
void DrawEdge(Sketch& s, int style) {
    // One entry per edge style, so the style must be 0 to 3.
    constexpr int Ramps[4] = {RampGrey, RampRed, RampOrange, RampBrown};
    constexpr int Shades[4] = {6, 5, 4, 6};
    LandBlock(s, RampGrass, 6, Ramps[style], Shades[style]);
    // The side's grain: courses of brick, planks of wood, rivets of iron, cracks of rock.
    if (style == 1)
        for (int k = 0; k < 3; k++)
            s.Fill(Line(1, 12 + k * 2.5f, 12, 18 + k * 2.5f, 0.7f) |
                       Line(12, 18 + k * 2.5f, 23, 12 + k * 2.5f, 0.7f),
                   RampCream, 8, Finish::Flat, false);
    // The planks' lines fall by 6 over 11 units on the left side and rise as much on the right,
    // the same slope as the top's edges, so that they lie flat on the sides. The brick courses do
    // likewise.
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
    // The two bars are one union, so no outline crosses the middle; the level bar is the minus
    // sign's own.
    s.Fill(Rect(4, 9, 20, 15) | Rect(9, 4, 15, 20), RampGrey, 9);
}

void DrawPathType(Sketch& s, int type) {
    // Indexed by the path type, 0 to 5. Several types are grey, so the shade and the marks below
    // tell them apart; type 4 has no marks and stays a plain light tile.
    constexpr int Ramps[6] = {RampGrey, RampGrey, RampBrown, RampSand, RampGrey, RampPink};
    constexpr int Shades[6] = {7, 4, 6, 8, 8, 8};
    s.Fill(Diamond(12, 12, 12, 7), Ramps[type], Shades[type], Finish::Flat);
    if (type == 0) {
        s.Fill(Line(3, 11, 12, 6, 0.8f) | Line(12, 18, 21, 13, 0.8f), RampGrey, 2, Finish::Flat, false);
        // The yellow lines run along the queue, parallel to the dark rails and between them.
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
    // Half as much down as across follows the edges of the tile. Direction 0 gives (-1, -0.5), 1
    // gives (1, -0.5), 2 gives (1, 0.5) and 3 gives (-1, 0.5).
    const float dx = (direction == 1 || direction == 2) ? 1 : -1, dy = direction >= 2 ? 0.5f : -0.5f;
    const float length = 9;
    // For direction 1 the tip is at (21, 7.5).
    const float tipX = 12 + dx * length, tipY = 12 + dy * length;
    // The way along turned by a quarter. For direction 1 it is (0.5, 1), so the head's base
    // corners are at (16, 15) and (12, 7), to either side of the shaft.
    const float nx = -dy, ny = dx; // across the arrow
    s.Fill(Line(12 - dx * 6, 12 - dy * 6, 12 + dx * 3, 12 + dy * 3, 2.6f) |
               Polygon({{tipX, tipY},
                        {12 + dx * 2 + nx * 4, 12 + dy * 2 + ny * 4},
                        {12 + dx * 2 - nx * 4, 12 + dy * 2 - ny * 4}}),
           RampYellow, 8);
}

// A path piece seen from the side: down, level or up from left to right.
void SlopePiece(Sketch& s, float rise) {
    // A positive rise moves the right end down, because y grows downwards: with 6 the surface goes
    // from y = 8 at the left to 20 at the right. The callers therefore pass 6 for down and -6 for
    // up.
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
    // The lid is painted last and is wider than the bin, so it covers the upper rim.
    s.Fill(Rect(4, 4, 20, 7) | Rect(10, 2, 14, 4), RampGrey, 8);
}

void DrawPathOnLand(Sketch& s, int) {
    LandBlock(s, RampGrass, 6, RampBrown, 4);
    // The path lies within the block's top, whose corners are 11 across and 6 down from (12, 9).
    s.Fill(Polygon({{4, 10}, {15, 4}, {19, 6}, {8, 12}}), RampGrey, 8, Finish::Flat);
}

void DrawPathBridge(Sketch& s, int) {
    s.Fill(Rect(1, 18, 23, 23), RampLightBlue, 6, Finish::Flat);
    // The piers reach from the water up to y = 8, where the deck, painted next, covers their tops.
    s.Fill(Rect(3, 8, 6, 20) | Rect(18, 8, 21, 20), RampBrown, 5);
    s.Fill(Rect(1, 6, 23, 9), RampGrey, 8);
    s.Fill(Line(2, 5, 22, 5, 0.8f), RampBrown, 4, Finish::Flat, false);
}

void DrawRotate(Sketch& s, int) {
    // The same ring and head as the turning arrow of the other pictogram, told apart by colour.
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
    // The flowers stand at x = 5, 12 and 19. The stems reach down to 19, into the bed that starts
    // at 18, and up to 10, behind the heads.
    for (int k = 0; k < 3; k++) {
        const float x = 5 + k * 7;
        s.Fill(Line(x, 10, x, 19, 1.2f), RampGreen, 6, Finish::Flat);
        s.Fill(Circle(x, 9, 3), ramps[k], 7);
    }
}
void DrawFencesTab(Sketch& s, int) {
    s.Fill(Rect(3, 5, 6, 22) | Rect(11, 5, 14, 22) | Rect(19, 5, 22, 22), RampBrown, 6);
    // The rails come after the posts and run across them.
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
    // Trunk and arms are joined into one shape, so the cactus has a single outline.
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
    // The circle's radius of 6 is half the stone's width, so the rounded top runs straight into
    // the sides.
    s.Fill(Rect(6, 9, 18, 21) | Circle(12, 9, 6), RampGrey, 6);
    s.Fill(Rect(11, 8, 13, 16) | Rect(9, 10, 15, 12), RampGrey, 3, Finish::Flat, false);
}
void DrawSnowTab(Sketch& s, int) {
    for (int k = 0; k < 3; k++) {
        // 1.0472 is 60 degrees. Each stroke crosses the whole flake, so three of them make the six
        // arms.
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
    // The flame starts at y = 19, just below the hull's end at 18.
    s.Fill(Polygon({{9, 19}, {15, 19}, {12, 24}}), RampOrange, 8, Finish::Flat);
}

// --- Ride window ---------------------------------------------------------------------------------------

// A coaster car from the side on its rail; with riders, two guests sit in it.
void DrawRideCar(Sketch& s, int withRiders) {
    s.Fill(Rect(0, 21.5f, 24, 23.5f), RampGrey, 5, Finish::Flat);
    // The riders have to be painted before the car: their bodies reach down to 13, and the car's
    // side from y = 10 hides the lower part, so that they sit in it.
    if (withRiders) {
        s.Fill(Rect(5, 7, 10, 13), RampLightBlue, 7);
        s.Fill(Rect(13, 7, 18, 13), RampGreen, 7);
        s.Fill(Circle(7.5f, 4.5f, 2.8f) | Circle(15.5f, 4.5f, 2.8f), RampOrange, 9);
    }
    s.Fill(Polygon({{1, 10}, {17, 10}, {23, 14}, {23, 19}, {1, 19}}), RampRed, 6);
    s.Fill(Rect(3, 12, 12, 13.5f), RampRed, 3, Finish::Flat, false);
    // The wheels' lower edge, 22.4, lies within the rail from 21.5 to 23.5, so the car stands on
    // it.
    s.Fill(Circle(6, 20, 2.4f) | Circle(17, 20, 2.4f), RampGrey, 4);
}

void DrawCog(Sketch& s, int) {
    Shape cog = Circle(12, 12, 7.5f);
    // Eight strokes 45 degrees apart, all starting in the centre so that they are joined to the
    // disc. What sticks out past its radius of 7.5 makes the teeth. Each round wraps the cog in
    // another union, which is fine for eight but makes each pixel test slower with more.
    for (int k = 0; k < 8; k++) {
        const float a = k * 0.7854f;
        cog = cog | Line(12, 12, 12 + 10.5f * std::cos(a), 12 + 10.5f * std::sin(a), 3.6f);
    }
    // The hole is cut last, through the disc and the strokes alike; cut from the disc alone, the
    // strokes would fill it again.
    s.Fill(cog - Circle(12, 12, 3), RampGrey, 7);
}

void DrawPalette(Sketch& s, int) {
    // The thumb hole is cut out of the board, so what lies behind the picture shows through it.
    s.Fill(Ellipse(12, 12.5f, 11, 9) - Circle(15.5f, 17, 2.2f), RampSand, 8);
    constexpr int Blots[4] = {RampRed, RampYellow, RampLightBlue, RampGreen};
    constexpr Point At[4] = {{6.5f, 10.5f}, {11.5f, 7}, {17.5f, 8.5f}, {7, 16}};
    for (int k = 0; k < 4; k++)
        s.Fill(Circle(At[k].x, At[k].y, 2.3f), Blots[k], 7, Finish::Flat);
}

void DrawStopwatch(Sketch& s, int) {
    s.Fill(Rect(10, 1, 14, 4) | Line(19, 5, 21, 3, 2), RampGrey, 6);
    s.Fill(Circle(12, 14, 9.5f), RampGrey, 7);
    // The dial is 2 smaller than the case, which leaves the rim. It has no outline, since that
    // would darken the rim.
    s.Fill(Circle(12, 14, 7.5f), RampCream, 10, Finish::Flat, false);
    for (int k = 0; k < 4; k++) {
        // 1.5708 is a quarter turn, so the marks stand at 3, 6, 9 and 12 o'clock, from 5.5 to 7
        // out from the centre and so inside the dial of 7.5.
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
    // The rising graph has its own line and arrowhead and stops here, so the red line and the
    // badges below are for the other params; param 0 gets the red line alone.
    if (badge == 3) {
        s.Fill(Line(5, 18, 10, 14, 2) | Line(10, 14, 13, 15, 2) | Line(13, 15, 18, 7, 2), RampGreen, 6, Finish::Flat,
               false);
        s.Fill(Polygon({{15.5f, 5}, {21, 3}, {20, 9}}), RampGreen, 6, Finish::Flat, false);
        return;
    }
    s.Fill(Line(5, 17, 9, 8, 2) | Line(9, 8, 13, 14, 2) | Line(13, 14, 19, 5, 2), RampRed, 6, Finish::Flat, false);
    if (badge == 1) {
        // The badges cover the lower right of the sheet, where the red line, which ends high at
        // (19, 5), leaves room.
        s.Fill(Circle(17.5f, 16.5f, 5), RampYellow, 7);
        s.Fill(Rect(16.8f, 13.5f, 18.2f, 19.5f), RampOrange, 4, Finish::Flat, false);
    } else if (badge == 2) {
        s.Fill(Rect(12, 13, 14, 21) | Rect(20, 13, 22, 21), RampBrown, 6);
        s.Fill(Rect(11, 12, 23, 15), RampRed, 6);
    }
}

// Three guests seen from the front, head and shoulders, the middle one nearest.
void DrawCrowd(Sketch& s, int) {
    // Head and shoulders from one anchor: the head is centred 2.5 below it, the shoulders 9 below.
    const auto bust = [&](float x, float y, int shirt) {
        s.Fill(Ellipse(x, y + 9, 5, 4.5f) & Rect(0, 0, 24, 24 - 0.5f), shirt, 7);
        s.Fill(Circle(x, y + 2.5f, 3.4f), RampOrange, 9);
    };
    // The back two come first; the middle one is set 5.5 lower and painted over them, which puts
    // it in front.
    bust(6, 4, RampGreen);
    bust(18, 4, RampLightBlue);
    bust(12, 9.5f, RampRed);
}

// A signal lamp in its dark housing.
void DrawLight(Sketch& s, int colour) {
    // Colour 0 is green, 1 yellow and 2 red. The number is used as an index unchecked.
    constexpr int Ramps[3] = {RampGreen, RampYellow, RampRed};
    s.Fill(Circle(12, 12, 11.5f), RampGrey, 2, Finish::Flat);
    s.Fill(Circle(12, 12, 8), Ramps[colour], 8);
    s.Fill(Circle(9.5f, 9.5f, 2.2f), RampCream, 11, Finish::Flat, false);
}

void DrawSpannerOnTrack(Sketch& s, int) {
    s.Fill(Rect(1, 19, 23, 21.5f), RampRed, 6);
    s.Fill(Line(5, 21.5f, 5, 23.5f, 1.2f) | Line(19, 21.5f, 19, 23.5f, 1.2f), RampGrey, 5, Finish::Flat);
    // The jaw is a disc at the handle's end with a slot cut from its middle out to the upper
    // right. The brackets make the slot cut the handle and the disc together.
    const Shape spanner = (Line(4, 17, 15, 7, 3.6f) | Circle(17, 5.5f, 5)) - Line(17.5f, 5, 24, -1.5f, 3.6f);
    s.Fill(spanner, RampGrey, 8);
}

void DrawPencilOnNamePlate(Sketch& s, int) {
    s.Fill(Rect(1, 11, 20, 21), RampCream, 10);
    s.Fill(Rect(4, 14, 13, 15) | Rect(4, 17, 11, 18), RampGrey, 4, Finish::Flat, false);
    s.Fill(Line(11, 14, 20, 5, 4), RampYellow, 8);
    s.Fill(Line(19.5f, 5.5f, 22, 3, 4), RampPink, 8);
    // The sharpened end starts where the shaft does: its two base corners lie 1.4 across and down
    // from (11, 14), which is half the shaft's width of 4 measured along a 45 degree slope. A
    // different width needs different corners.
    s.Fill(Polygon({{9.6f, 12.6f}, {12.4f, 15.4f}, {7, 18}}), RampSand, 9);
    s.Fill(Circle(7.8f, 17.2f, 1), RampGrey, 1, Finish::Flat, false);
}

void DrawBulldozer(Sketch& s, int) {
    s.Fill(Rect(14, 5, 15.5f, 11), RampGrey, 4, Finish::Flat);
    // The cab goes down to 11, where the body starts, and the exhaust beside it likewise, so
    // neither shows a gap.
    s.Fill(Rect(6, 4, 12, 11), RampYellow, 8);
    s.Fill(Rect(7.5f, 5.5f, 11, 9), RampLightBlue, 8, Finish::Flat, false);
    s.Fill(Rect(3, 11, 17, 17), RampYellow, 8);
    s.Fill(Line(15, 14, 19, 15, 1.6f), RampGrey, 5, Finish::Flat);
    s.Fill(Polygon({{18, 9}, {22, 9}, {23.5f, 21}, {19, 21}}), RampGrey, 7);
    // A thick level stroke with round ends makes the crawler track: width 5 around y = 19.5 runs
    // from 17, the body's underside, to 22. The three rollers lie on its middle line.
    s.Fill(Line(4, 19.5f, 15, 19.5f, 5), RampGrey, 3);
    s.Fill(Circle(4, 19.5f, 1.2f) | Circle(9.5f, 19.5f, 1.2f) | Circle(15, 19.5f, 1.2f), RampGrey, 6, Finish::Flat,
           false);
}

void DrawThoughtBubble(Sketch& s, int) {
    // The small trail and the bubble share one colour and have an outline each, so they read as
    // separate puffs.
    s.Fill(Circle(3, 21, 1.5f) | Circle(6.5f, 17.5f, 2.2f), RampCream, 11, Finish::Flat);
    s.Fill(Ellipse(13.5f, 8.5f, 10, 7.5f), RampCream, 11, Finish::Flat);
    s.Fill(Circle(9, 8.5f, 1.4f) | Circle(13.5f, 8.5f, 1.4f) | Circle(18, 8.5f, 1.4f), RampGrey, 3, Finish::Flat,
           false);
}

// Three guests one behind another between the rails of a queue line.
void DrawQueueLine(Sketch& s, int) {
    constexpr int Shirts[3] = {RampGreen, RampLightBlue, RampRed};
    for (int k = 0; k < 3; k++) {
        // The guests stand at 4.5, 12 and 19.5, evenly spread over the 24 units.
        const float x = 4.5f + k * 7.5f;
        s.Fill(Line(x - 1, 15, x - 1, 21, 1.8f) | Line(x + 1, 15, x + 1, 21, 1.8f), RampDarkBlue, 5);
        s.Fill(Rect(x - 2.5f, 8, x + 2.5f, 15.5f), Shirts[k], 7);
        s.Fill(Circle(x, 5, 2.6f), RampOrange, 9);
    }
    // The rail is painted last, across the legs, which puts the guests behind it.
    s.Fill(Rect(0, 17, 24, 18.5f), RampGrey, 8, Finish::Flat);
}

// --- New ride window -------------------------------------------------------------------------------------

// A small coaster car from the side, its nose towards +x.
Shape CarShape(float x, float y, float length = 6) {
    // The body is 3 high and (x, y) is its upper left corner. The nose is cut off by 1.5 each way,
    // so the length should be more than that.
    return Polygon({{x, y}, {x + length - 1.5f, y}, {x + length, y + 1.5f}, {x + length, y + 3}, {x, y + 3}});
}

// Each category's tab in four phases: what moves is what a player knows the category by.
void DrawNewRideTab(Sketch& s, int param) {
    // The param counts phases within categories: with four phases, 9 is category 2 in phase 1. The
    // categories must keep the order in which the images list them.
    const int category = param / NewRideTabPhases, phase = param % NewRideTabPhases;
    const float step = float(phase);
    switch (category) {
    case 0: // a train along its rails
        s.Fill(Rect(0, 19, 24, 21), RampGrey, 5, Finish::Flat);
        // The train moves 2 units a phase while the rail stays. The engine's tail starts at 1 and
        // the carriage's end at 17, so in phase 3 the train spans 7 to 23 and is still inside the
        // grid.
        s.Fill(Rect(1 + step * 2, 9, 9 + step * 2, 18) | Rect(4 + step * 2, 5, 7 + step * 2, 9), RampDarkBlue,
               7);
        s.Fill(Rect(10 + step * 2, 11, 17 + step * 2, 18), RampRed, 6);
        s.Fill(Circle(3.5f + step * 2, 18.5f, 1.8f) | Circle(7 + step * 2, 18.5f, 1.8f) |
                   Circle(12 + step * 2, 18.5f, 1.8f) | Circle(15.5f + step * 2, 18.5f, 1.8f),
               RampGrey, 3, Finish::Flat);
        break;
    case 1: { // a big wheel turning
        // 0.3927 is 22.5 degrees, so four phases turn the wheel by 90. The cabins stand 90 degrees
        // apart, and the step from the last phase back to the first is the same as any other,
        // which makes the motion run on without a jump.
        const float turn = step * 0.3927f;
        s.Fill(Line(12, 11, 6, 23, 1.6f) | Line(12, 11, 18, 23, 1.6f), RampGrey, 4, Finish::Flat);
        Shape spokes = Arc(12, 11, 8, 9.5f, -360, 360);
        // Four whole diameters 45 degrees apart give eight spokes.
        for (int k = 0; k < 4; k++) {
            const float a = turn + float(k) * 0.7854f;
            spokes = spokes | Line(12 - 8.5f * std::cos(a), 11 - 8.5f * std::sin(a), 12 + 8.5f * std::cos(a),
                                   11 + 8.5f * std::sin(a), 1);
        }
        s.Fill(spokes, RampLightBlue, 6, Finish::Flat);
        for (int k = 0; k < 4; k++) {
            const float a = turn + float(k) * 1.5708f;
            s.Fill(Circle(12 + 9 * std::cos(a), 11 + 9 * std::sin(a), 2.2f), RampRed, 7);
        }
        break;
    }
    case 2: { // a car round the loop
        s.Fill(Rect(1, 20, 23, 22), RampRed, 6);
        s.Fill(Arc(12, 12, 5.5f, 7.5f, -360, 360) - Rect(9, 18, 15, 24), RampRed, 6);
        // A quarter turn per phase, starting at the bottom. The angle shrinks, so the car goes
        // from the bottom to the right, over the top and down the left, against the clock.
        const float a = 1.5708f - step * 1.5708f;
        s.Fill(Circle(12 + 6.5f * std::cos(a), 12 + 6.5f * std::sin(a), 2.4f), RampYellow, 8);
        break;
    }
    case 3: { // a ship swinging on its frame
        // The four phases give angles of -0.525, -0.175, 0.175 and 0.525 radians, even steps on
        // both sides of hanging straight down.
        const float a = (step - 1.5f) * 0.35f;
        s.Fill(Line(12, 3, 4, 23, 1.6f) | Line(12, 3, 20, 23, 1.6f), RampGrey, 5, Finish::Flat);
        // The ship hangs 13 from the pivot at (12, 3), so sine gives the way across and cosine the
        // way down. In phase 0 it is at about (5.5, 14.3). The hull keeps level; only its place
        // changes.
        const float cx = 12 + 13 * std::sin(a), cy = 3 + 13 * std::cos(a);
        s.Fill(Line(12, 3, cx, cy, 1.4f), RampGrey, 3, Finish::Flat);
        s.Fill(Polygon({{cx - 7, cy - 2}, {cx + 7, cy - 2}, {cx + 5, cy + 3}, {cx - 5, cy + 3}}), RampBrown,
               6);
        break;
    }
    case 4: { // a log boat on the waves
        // The boat and its riders share the same bob of one unit on odd phases, so they move
        // together.
        const float bob = phase % 2 == 0 ? 0 : 1;
        Shape waves = Rect(0, 19, 24, 24);
        // The crests are 7 apart and move 1.75 a phase, so after four phases each stands where the
        // next one was and the waves run on. The one at k = -1 fills the left edge as the rest
        // move away from it.
        for (int k = -1; k < 4; k++)
            waves = waves | Circle(float(k) * 7 + step * 1.75f, 19, 2.6f);
        s.Fill(waves, RampLightBlue, 7, Finish::Flat);
        s.Fill(Polygon({{3, 12 + bob}, {21, 12 + bob}, {18, 18 + bob}, {6, 18 + bob}}), RampBrown, 6);
        s.Fill(Circle(10, 9 + bob, 2.2f) | Circle(15, 9 + bob, 2.2f), RampOrange, 9);
        break;
    }
    default: { // a stall and a balloon rising from it
        s.Fill(Rect(4, 13, 20, 23), RampCream, 9);
        s.Fill(Polygon({{2, 13}, {22, 13}, {19, 8}, {5, 8}}), RampRed, 6);
        s.Fill(Rect(8, 17, 16, 23), RampBrown, 4, Finish::Flat, false);
        // The balloon climbs 1.3 a phase, and its string takes the same offset to stay tied to it.
        const float rise = step * 1.3f;
        s.Fill(Line(19, 14 - rise, 19, 10 - rise, 0.7f), RampGrey, 3, Finish::Flat, false);
        s.Fill(Ellipse(19, 6 - rise, 2.8f, 3.4f), RampPurple, 7);
        break;
    }
    }
}

// The scene every ride picture stands in: sky, then grass from the horizon down.
void PreviewScene(Sketch& s, bool water) {
    // The sky fills the whole design square, so each ride picture has a solid background there.
    // Neither fill has an outline, which keeps the horizon at y = 17 clean and draws no frame
    // round the scene.
    s.Fill(Rect(0, 0, 24, 24), RampLightBlue, 10, Finish::Flat, false);
    s.Fill(Rect(0, 17, 24, 24), water ? RampLightBlue : RampGrass, water ? 6 : 7, Finish::Flat, false);
    if (water)
        s.Fill(Line(2, 19, 8, 19, 0.5f) | Line(13, 21, 20, 21, 0.5f), RampLightBlue, 9, Finish::Flat, false);
}

// Coaster track as a hill over the scene: `high` the crest, `steep` how sharply it falls.
Shape HillTrack(float high, float width) {
    // The corners run along the track's upper side from left to right and back along the lower
    // side, which is the same line moved down by width. high is a y value, so a smaller number
    // makes a higher hill: 3 is the tall steel one, 6 the wooden one.
    return Polygon({{0, 18},
                    {5, high},
                    {8, high},
                    {16, 18},
                    {16, 18 + width},
                    {8, high + width},
                    {5, high + width},
                    {0, 18 + width}});
}

// Callers paint the booth first and then what it sells, which stands on the awning between y = 0
// and 11 and is mostly above its upper edge at 8.
void Booth(Sketch& s, int awning) {
    s.Fill(Rect(5, 12, 19, 22), RampCream, 9);
    s.Fill(Polygon({{3, 12}, {21, 12}, {18, 8}, {6, 8}}), awning, 6);
    s.Fill(Rect(7, 14, 17, 17), RampBrown, 3, Finish::Flat, false);
}

void DrawRidePreview(Sketch& s, int rideType) {
    // Boat hire, the water slide, the log flume and the river rapids stand on water, the others on
    // grass. A new ride on water has to be added here as well as below.
    const bool water = rideType == 8 || rideType == 16 || rideType == 23 || rideType == 24;
    PreviewScene(s, water);
    // The scene is already there, and each case paints its ride from back to front. Type 8 has no
    // case of its own and takes the default, and so would a number above 48.
    switch (rideType) {
    case 0: // wooden coaster: a lattice of posts under the hill
        for (int k = 0; k < 5; k++)
            s.Fill(Line(1.5f + k * 3, 20, 1.5f + k * 3, k == 0 || k == 4 ? 17 : 7, 0.8f), RampBrown, 5,
                   Finish::Flat);
        // The braces cross the posts without an outline, so they stay thinner than the posts and
        // read as lying behind the track.
        s.Fill(Line(1, 20, 13, 8, 0.6f) | Line(1, 8, 13, 20, 0.6f), RampBrown, 4, Finish::Flat, false);
        s.Fill(HillTrack(6, 1.2f), RampBrown, 7);
        s.Fill(CarShape(4, 3, 5), RampRed, 6);
        break;
    case 1: // stand-up coaster: riders standing in the car by a loop
        s.Fill(Arc(12, 10, 5, 6.5f, -360, 360), RampGreen, 6);
        s.Fill(Rect(0, 16, 24, 17.5f), RampGreen, 6);
        s.Fill(Rect(3, 12, 5, 16) | Rect(6, 12, 8, 16), RampOrange, 8);
        s.Fill(Circle(4, 11, 1.2f) | Circle(7, 11, 1.2f), RampOrange, 9);
        s.Fill(CarShape(2, 14, 7), RampRed, 6);
        break;
    case 2: // suspended coaster: cars swinging under the rail
        s.Fill(Line(0, 5, 24, 9, 1.4f), RampGrey, 4);
        s.Fill(Line(4, 5.5f, 4, 17, 1.2f) | Line(20, 8.5f, 20, 17, 1.2f), RampGrey, 5, Finish::Flat);
        // The hanger starts on the rail: at x = 11 the rail's middle is at 5 + 4 * 11 / 24, about
        // 6.8. Its foot is 2 further right, which shows the swing.
        s.Fill(Line(11, 7, 13, 12, 0.8f), RampGrey, 3, Finish::Flat);
        s.Fill(Polygon({{10, 12}, {16, 12}, {16, 15}, {10, 15}}), RampYellow, 7);
        break;
    case 3: // inverted coaster: legs dangling under the track round a loop
        s.Fill(Arc(12, 10, 6, 7.5f, -360, 360) | Rect(0, 2.5f, 24, 4), RampPurple, 6);
        s.Fill(Rect(10, 4, 15, 7), RampYellow, 7);
        // The legs hang from the car's underside at y = 7, below the track that passes above the
        // car.
        s.Fill(Line(11, 7, 11, 10, 0.9f) | Line(14, 7, 14, 10, 0.9f), RampDarkBlue, 6, Finish::Flat);
        s.Fill(Line(3, 4, 3, 17, 1) | Line(21, 4, 21, 17, 1), RampGrey, 5, Finish::Flat);
        break;
    case 4: // steel mini coaster: small hills near the ground
        // The first seven corners are the track's upper side, the other seven the same points one
        // unit lower in reverse, so a moved hill needs both changed.
        s.Fill(Polygon({{0, 17},
                        {4, 12},
                        {7, 12},
                        {11, 17},
                        {15, 13},
                        {18, 13},
                        {24, 17},
                        {24, 18},
                        {18, 14},
                        {15, 14},
                        {11, 18},
                        {7, 13},
                        {4, 13},
                        {0, 18}}),
               RampOrange, 7);
        s.Fill(CarShape(4.5f, 9.5f, 4), RampGreen, 6);
        break;
    case 5: // miniature railroad: a locomotive with its chimney
        s.Fill(Rect(0, 19, 24, 20), RampBrown, 4, Finish::Flat);
        s.Fill(Rect(3, 10, 13, 17) | Rect(9, 6, 13, 10), RampDarkGreen, 6);
        s.Fill(Rect(4, 6, 6, 10), RampGrey, 3);
        s.Fill(Rect(14, 11, 22, 17), RampRed, 6);
        s.Fill(Circle(5, 18, 1.8f) | Circle(11, 18, 1.8f) | Circle(16, 18, 1.3f) | Circle(20, 18, 1.3f),
               RampGrey, 3);
        // The puffs grow and drift to the right as they rise from the chimney, whose top is at y =
        // 6.
        s.Fill(Circle(5, 4, 1.5f) | Circle(7, 2, 1.8f), RampCream, 11, Finish::Flat);
        break;
    case 6: // monorail: a sleek train on a single beam
        s.Fill(Rect(0, 14, 24, 16), RampGrey, 7);
        s.Fill(Rect(6, 16, 8, 20) | Rect(17, 16, 19, 20), RampGrey, 6);
        // The train's underside at 14 is the beam's top, so it sits straight on it.
        s.Fill(Polygon({{1, 8}, {19, 8}, {23, 11}, {23, 14}, {1, 14}}), RampLightBlue, 5);
        s.Fill(Rect(4, 9.5f, 18, 11), RampDarkBlue, 4, Finish::Flat, false);
        break;
    case 7: // suspended single rail: a car hanging under a thin rail
        s.Fill(Line(0, 4, 24, 4, 0.8f) | Line(12, 4, 12, 8, 0.8f), RampGrey, 3, Finish::Flat);
        s.Fill(Ellipse(12, 11, 4, 3), RampTeal, 7);
        s.Fill(Line(2, 4, 2, 17, 0.8f) | Line(22, 4, 22, 17, 0.8f), RampGrey, 5, Finish::Flat);
        break;
    case 9: // wooden crazy rodent: a zigzag on wooden posts and a little car with ears
        // Each run starts where the one before ended, at (20, 14) and (4, 9), and the round ends
        // make the hairpins.
        s.Fill(Line(2, 14, 20, 14, 1) | Line(20, 14, 4, 9, 1) | Line(4, 9, 20, 5, 1), RampBrown, 7);
        for (int k = 0; k < 4; k++)
            s.Fill(Line(3 + k * 5.5f, 17, 3 + k * 5.5f, 14, 0.7f), RampBrown, 5, Finish::Flat);
        s.Fill(Rect(15, 2, 19, 5), RampGrey, 8);
        s.Fill(Circle(15.5f, 1.8f, 1) | Circle(18.5f, 1.8f, 1), RampGrey, 8);
        break;
    case 10: // single-rail coaster: one thin rail over a hill
        // The posts at x = 4, 10 and 16 end at y = 9, 8 and 7, exactly the bends of the rail drawn
        // next. Moving a bend means moving its post.
        for (int k = 0; k < 3; k++)
            s.Fill(Line(4 + k * 6, 17, 4 + k * 6, 9 - k, 0.6f), RampGrey, 5, Finish::Flat);
        s.Fill(Line(0, 12, 4, 9, 0.8f) | Line(4, 9, 10, 8, 0.8f) | Line(10, 8, 16, 7, 0.8f) |
                   Line(16, 7, 24, 14, 0.8f),
               RampPink, 8, Finish::Flat);
        s.Fill(CarShape(9, 4, 5), RampPink, 6);
        break;
    case 11: // car ride: an old car on its road
        s.Fill(Rect(0, 19, 24, 21), RampGrey, 4, Finish::Flat);
        s.Fill(Polygon({{3, 14}, {8, 14}, {10, 10}, {16, 10}, {18, 14}, {21, 14}, {21, 18}, {3, 18}}),
               RampYellow, 7);
        s.Fill(Circle(7, 18, 2) | Circle(17, 18, 2), RampGrey, 2);
        break;
    case 12: // whoa belly: a tall tower with a cabin sliding on it
        s.Fill(Rect(10.5f, 1, 13.5f, 20), RampGrey, 6);
        // The cabin is wider than the tower and painted over it, so it seems to go round it.
        s.Fill(Rect(8, 9, 16, 13), RampRed, 6);
        break;
    case 13: // bobsled coaster: a trough with the sled in it
        // The trough is the lower part of a ring around a point high up at (12, 2); its inner side
        // is at y = 14 in the middle and climbs to both sides. At x = 17 that is about 12.9, close
        // to where the sled lies, partway up the wall.
        s.Fill(Arc(12, 2, 12, 15, 20, 160), RampLightBlue, 8);
        s.Fill(Ellipse(17, 12.5f, 3, 1.5f), RampRed, 6);
        break;
    case 14: // observation tower: a column with a ring of windows on it
        s.Fill(Rect(11, 1, 13, 20), RampGrey, 7);
        s.Fill(Ellipse(12, 10, 6, 2.5f), RampLightBlue, 5);
        s.Fill(Rect(6, 10, 18, 11), RampDarkBlue, 4, Finish::Flat, false);
        break;
    case 15: // steel coaster: a big red hill and a loop
        s.Fill(HillTrack(3, 1.2f), RampRed, 6);
        s.Fill(Arc(19, 11, 3.5f, 5, -360, 360), RampRed, 6);
        s.Fill(Line(5, 4, 5, 18, 0.7f) | Line(8, 4, 8, 18, 0.7f), RampGrey, 6, Finish::Flat);
        s.Fill(CarShape(1, 13), RampYellow, 7);
        break;
    case 16: // water slide: a winding blue flume down into the pool
        // Three runs that share their end points, so the bends are closed.
        s.Fill(Line(3, 3, 18, 7, 2) | Line(18, 7, 5, 12, 2) | Line(5, 12, 20, 18, 2), RampTeal, 8);
        s.Fill(Rect(2, 3, 4, 18), RampGrey, 6);
        break;
    case 17: // mine train: a brown mountain and the mine cars
        s.Fill(Polygon({{0, 18}, {9, 4}, {14, 9}, {17, 6}, {24, 18}}), RampBrown, 5);
        s.Fill(Line(0, 16, 24, 14, 1), RampGrey, 3, Finish::Flat);
        s.Fill(Rect(4, 12, 9, 15) | Rect(10, 11, 15, 14), RampOrange, 5);
        break;
    case 18: // chairlift: chairs hanging from the cable between two towers
        s.Fill(Rect(2, 4, 4, 18) | Rect(20, 2, 22, 18), RampGrey, 6);
        s.Fill(Line(3, 4, 21, 2, 0.6f), RampGrey, 2, Finish::Flat);
        for (int k = 0; k < 3; k++) {
            // The chairs are 5 apart and each hangs 0.55 higher than the one before, because the
            // cable climbs 2 units over 18. At x = 12 the cable is at y = 3 and the chair's rod
            // starts at 3.05. If the cable's ends move, this slope must follow.
            const float x = 7 + k * 5, y = 3.6f - k * 0.55f;
            s.Fill(Line(x, y, x, y + 5, 0.5f), RampGrey, 3, Finish::Flat);
            s.Fill(Rect(x - 2, y + 5, x + 2, y + 7), RampRed, 6);
        }
        break;
    case 19: // steel corkscrew: the track twisting round itself
        s.Fill(Line(0, 14, 24, 14, 1.2f), RampDarkBlue, 6);
        for (int k = 0; k < 3; k++)
            s.Fill(Ellipse(5 + k * 7, 11, 3.5f, 4.5f) - Ellipse(5 + k * 7, 11, 2, 3), RampDarkBlue, 6);
        s.Fill(Line(2, 14, 2, 17, 0.7f) | Line(22, 14, 22, 17, 0.7f), RampGrey, 5, Finish::Flat);
        break;
    case 20: // hedge maze: rows of hedges seen from above
        // The outer hedge is a square with a smaller one cut out, and a second cut from x = 10 to
        // 14 opens the way in at the bottom.
        s.Fill(Rect(2, 2, 22, 22) - Rect(4, 4, 20, 20) - Rect(10, 20, 14, 22), RampDarkGreen, 6);
        s.Fill(Rect(4, 8, 16, 10) | Rect(8, 14, 20, 16) | Rect(11, 4, 13, 8), RampDarkGreen, 6);
        break;
    case 21: // spiral slide: a tower with a slide wound round it
        s.Fill(Rect(9, 3, 15, 20), RampYellow, 8);
        s.Fill(Polygon({{8, 2}, {16, 2}, {12, -1}}), RampRed, 6);
        // The visible runs of the slide are parallel and 5 apart, all falling to the right; the
        // parts that would pass behind the tower are left out.
        s.Fill(Line(6, 8, 18, 11, 1.4f) | Line(6, 13, 18, 16, 1.4f) | Line(6, 18, 18, 21, 1.4f), RampRed, 6);
        break;
    case 22: // go karts: a kart with its driver
        s.Fill(Rect(0, 19, 24, 21), RampGrey, 3, Finish::Flat);
        s.Fill(Polygon({{4, 14}, {19, 14}, {21, 17}, {3, 17}}), RampGreen, 6);
        s.Fill(Circle(10, 11, 2.4f), RampRed, 7);
        s.Fill(Circle(6, 18, 1.8f) | Circle(18, 18, 1.8f), RampGrey, 1);
        break;
    case 23: // log flume: a log boat coming down the chute into a splash
        s.Fill(Line(2, 6, 16, 17, 2), RampBrown, 6);
        s.Fill(Ellipse(9, 10, 4, 1.6f), RampBrown, 4);
        s.Fill(Circle(17, 16, 2.3f) | Circle(20, 15, 1.8f) | Circle(15, 14, 1.5f), RampCream, 11,
               Finish::Flat);
        break;
    case 24: // river rapids: a round raft on the foam
        s.Fill(Ellipse(12, 16, 8, 3.5f), RampYellow, 7);
        s.Fill(Ellipse(12, 15, 5, 2), RampOrange, 5, Finish::Flat, false);
        s.Fill(Circle(4, 20, 1.5f) | Circle(20, 20, 1.7f), RampCream, 11, Finish::Flat);
        break;
    case 25: // bumper cars: two cars bumping under the pole
        s.Fill(Ellipse(8, 17, 5, 2.8f), RampRed, 6);
        s.Fill(Ellipse(16, 18, 5, 2.8f), RampLightBlue, 6);
        s.Fill(Line(8, 15, 8, 5, 0.6f) | Line(16, 16, 16, 5, 0.6f), RampGrey, 3, Finish::Flat);
        s.Fill(Rect(2, 4, 22, 5), RampGrey, 6, Finish::Flat);
        break;
    case 26: // swinging ship: the ship at the top of its swing
        s.Fill(Line(12, 3, 4, 20, 1.4f) | Line(12, 3, 20, 20, 1.4f), RampGrey, 6);
        // The hull's corners are tilted by hand, and its rod runs back to the frame's top at (12,
        // 3).
        s.Fill(Polygon({{5, 7}, {18, 11}, {15, 15}, {4, 12}}), RampBrown, 6);
        s.Fill(Line(11, 9, 12, 3, 0.8f), RampGrey, 3, Finish::Flat);
        break;
    case 27: // swinging inverter ship: the ship upside down over its frame
        s.Fill(Line(12, 12, 4, 20, 1.4f) | Line(12, 12, 20, 20, 1.4f), RampGrey, 6);
        s.Fill(Line(12, 12, 12, 5, 1), RampGrey, 3);
        // The deck, the wide side, is at the top edge here and the narrow keel below, with the arm
        // reaching straight up from the pivot at (12, 12).
        s.Fill(Polygon({{5, 2}, {19, 2}, {17, 6}, {7, 6}}), RampDarkRed, 6);
        break;
    case 28: // ice cream stall
        Booth(s, RampPink);
        s.Fill(Polygon({{10, 7}, {14, 7}, {12, 11}}), RampSand, 8);
        s.Fill(Circle(12, 5.5f, 2.4f), RampPink, 9);
        break;
    case 29: // fries stall
        Booth(s, RampYellow);
        s.Fill(Rect(11, 3, 12, 8) | Rect(12.5f, 2, 13.5f, 8) | Rect(14, 3.5f, 15, 8), RampYellow, 9,
               Finish::Flat);
        // The box is painted after the fries and from y = 6 on, so that their lower ends down to 8
        // disappear in it.
        s.Fill(Polygon({{10, 6}, {16, 6}, {15, 10}, {11, 10}}), RampRed, 6);
        break;
    case 30: // drink stall
        Booth(s, RampLightBlue);
        s.Fill(Rect(10, 3, 14, 10), RampRed, 6);
        s.Fill(Line(13, 3, 15, 0, 0.6f), RampCream, 10, Finish::Flat);
        break;
    case 31: // cotton candy stall
        Booth(s, RampPurple);
        s.Fill(Circle(12, 4, 3) | Circle(10, 5.5f, 2), RampPink, 10);
        s.Fill(Line(12, 6, 12, 10, 0.6f), RampCream, 9, Finish::Flat);
        break;
    case 32: // burger bar
        Booth(s, RampOrange);
        s.Fill(Ellipse(12, 4, 4, 1.7f), RampSand, 7);
        // The lower bun is painted after the meat and covers its underside, while the upper bun
        // ends close above it.
        s.Fill(Rect(8, 5.2f, 16, 6.5f), RampBrown, 4);
        s.Fill(Ellipse(12, 7.5f, 4, 1.2f), RampSand, 7);
        break;
    case 33: // merry-go-round: a striped roof over the horses
        s.Fill(Polygon({{2, 8}, {22, 8}, {12, 1}}), RampRed, 6);
        s.Fill(Rect(3, 8, 21, 9.5f), RampYellow, 8);
        s.Fill(Rect(3, 17, 21, 19), RampBrown, 5);
        s.Fill(Line(7, 9, 7, 17, 0.5f) | Line(12, 9, 12, 17, 0.5f) | Line(17, 9, 17, 17, 0.5f), RampYellow, 9,
               Finish::Flat);
        s.Fill(Ellipse(7, 13, 2, 1.2f) | Ellipse(17, 12, 2, 1.2f), RampCream, 11);
        break;
    case 34: // balloon stall
        Booth(s, RampGreen);
        s.Fill(Ellipse(9, 3.5f, 2, 2.6f), RampRed, 7);
        s.Fill(Ellipse(15, 3, 2, 2.6f), RampYellow, 8);
        s.Fill(Line(9, 6, 11, 8, 0.4f) | Line(15, 5.5f, 13, 8, 0.4f), RampGrey, 3, Finish::Flat, false);
        break;
    case 35: // information kiosk: a booth with the question mark
        Booth(s, RampDarkBlue);
        s.Fill(Circle(12, 4.5f, 3.5f), RampLightBlue, 8);
        // The bow runs 270 degrees, from the left over the top to the bottom at 450 - 360 = 90
        // degrees, and there meets the stem. The small bar under it is the dot.
        s.Fill(Arc(12, 3.8f, 1, 2, 180, 450) | Rect(11.5f, 5, 12.5f, 6.5f) | Rect(11.5f, 7, 12.5f, 7.8f),
               RampCream, 11, Finish::Flat, false);
        break;
    case 36: // bathroom: a small house with two doors
        s.Fill(Rect(4, 10, 20, 21), RampCream, 9);
        s.Fill(Polygon({{2, 10}, {22, 10}, {12, 4}}), RampDarkBlue, 6);
        s.Fill(Rect(6, 14, 10, 21), RampLightBlue, 5);
        s.Fill(Rect(14, 14, 18, 21), RampPink, 7);
        break;
    case 37: // ferris wheel
        s.Fill(Line(12, 10, 6, 21, 1.2f) | Line(12, 10, 18, 21, 1.2f), RampGrey, 5, Finish::Flat);
        s.Fill(Arc(12, 10, 7.5f, 8.5f, -360, 360) | Line(4, 10, 20, 10, 0.5f) | Line(12, 2, 12, 18, 0.5f),
               RampGrey, 7, Finish::Flat);
        // Six cabins 60 degrees apart. Only their places follow the angle; each rectangle starts
        // at the rim's height and reaches 2.5 down, so all of them hang upright.
        for (int k = 0; k < 6; k++) {
            const float a = float(k) * 1.0472f;
            s.Fill(Rect(11 + 8 * std::cos(a), 10 + 8 * std::sin(a), 13.5f + 8 * std::cos(a),
                        12.5f + 8 * std::sin(a)),
                   RampYellow, 8);
        }
        break;
    case 38: // motion simulator: a pod on legs
        s.Fill(Line(8, 15, 6, 20, 1) | Line(16, 15, 18, 20, 1), RampGrey, 5);
        s.Fill(Ellipse(12, 10, 8, 5), RampGrey, 8);
        s.Fill(Rect(7, 8, 17, 10), RampDarkBlue, 4, Finish::Flat, false);
        break;
    case 39: // 3D cinema: a building and a pair of 3D glasses
        s.Fill(Rect(2, 8, 22, 21), RampPurple, 6);
        s.Fill(Rect(4, 11, 11, 15), RampRed, 6);
        s.Fill(Rect(13, 11, 20, 15), RampLightBlue, 6);
        s.Fill(Rect(11, 12, 13, 13), RampGrey, 2, Finish::Flat, false);
        break;
    case 40: // gravitron: a spinning disc tilted up
        s.Fill(Ellipse(12, 11, 10, 5), RampGrey, 7);
        s.Fill(Ellipse(12, 10, 7, 3), RampRed, 6);
        s.Fill(Rect(10, 15, 14, 20), RampGrey, 5);
        break;
    case 41: // space rings: the gimbal rings with a rider in the middle
        s.Fill(Arc(12, 11, 7, 8.5f, -360, 360), RampYellow, 7);
        // The inner ring is an upright ellipse with one 1.5 smaller cut out, so it looks like a
        // ring seen at a slant inside the round one.
        s.Fill(Ellipse(12, 11, 4, 7) - Ellipse(12, 11, 2.5f, 5.5f), RampOrange, 6);
        s.Fill(Circle(12, 11, 1.6f), RampOrange, 9);
        s.Fill(Rect(11, 19, 13, 21), RampGrey, 4);
        break;
    case 42: // reverse whoa belly coaster: a track straight up a tall spike
        s.Fill(Rect(17, 1, 20, 20), RampGrey, 7);
        // The level track bends up into the spike's left side at x = 17, where the climb begins.
        s.Fill(Polygon({{0, 18}, {13, 18}, {17, 14}, {17, 16}, {13, 19.5f}, {0, 19.5f}}), RampGrey, 7);
        s.Fill(Rect(16, 5, 21, 9), RampRed, 6);
        break;
    case 43: // souvenir stall: a booth with a hat on show
        Booth(s, RampTeal);
        s.Fill(Ellipse(12, 7, 5, 1.2f) | Rect(9.5f, 2.5f, 14.5f, 7), RampBrown, 6);
        s.Fill(Rect(9.5f, 5, 14.5f, 6), RampRed, 6, Finish::Flat, false);
        break;
    case 44: // vertical coaster: a drop straight down from a high crest
        // The corners go up the climb's outer side, over the crest and down the drop, then back
        // along the inside, so the polygon is a band and not a filled hill. The drop is the strip
        // between x = 13 and 15, and the car is wider by 1 on each side.
        s.Fill(Polygon({{0, 18}, {10, 2}, {15, 2}, {15, 18}, {13, 18}, {13, 4}, {11, 4}, {1.6f, 18}}),
               RampDarkBlue, 6);
        s.Fill(Rect(12, 9, 16, 14), RampYellow, 7);
        break;
    case 45: // pizza stall
        Booth(s, RampDarkGreen);
        s.Fill(Polygon({{8, 8}, {16, 8}, {12, 1}}), RampYellow, 8);
        s.Fill(Circle(11.5f, 5, 0.9f) | Circle(13, 6.8f, 0.8f), RampRed, 6, Finish::Flat, false);
        break;
    case 46: // scrambled eggs: cups on spinning arms
        s.Fill(Rect(11, 6, 13, 18), RampGrey, 6);
        s.Fill(Line(3, 12, 21, 12, 1), RampGrey, 6, Finish::Flat);
        s.Fill(Ellipse(4, 14, 3, 2.2f), RampYellow, 8);
        s.Fill(Ellipse(20, 14, 3, 2.2f), RampOrange, 7);
        s.Fill(Ellipse(12, 18, 3.5f, 2.4f), RampCream, 10);
        break;
    case 47: // haunted house: a dark house and its ghost
        s.Fill(Rect(5, 9, 19, 21), RampGrey, 3);
        s.Fill(Polygon({{3, 9}, {21, 9}, {12, 2}}), RampPurple, 4);
        s.Fill(Rect(10, 15, 14, 21), RampGrey, 1, Finish::Flat, false);
        // The ghost's round head and square body share one outline; its width of 5 is twice the
        // head's radius, so the sides run on straight.
        s.Fill(Circle(18, 7, 2.5f) | Rect(15.5f, 7, 20.5f, 11), RampCream, 11, Finish::Flat);
        s.Fill(Circle(17.2f, 6.8f, 0.5f) | Circle(18.8f, 6.8f, 0.5f), RampGrey, 0, Finish::Flat, false);
        break;
    case 48: // popcorn stall
        Booth(s, RampRed);
        s.Fill(Polygon({{9, 5}, {15, 5}, {14, 10}, {10, 10}}), RampRed, 6);
        s.Fill(Circle(10.5f, 4, 1.3f) | Circle(12.5f, 3.5f, 1.4f) | Circle(14, 4.2f, 1.2f), RampCream, 11);
        break;
    default: // boat hire: a rowing boat on the lake
        s.Fill(Polygon({{4, 15}, {20, 15}, {17, 19}, {7, 19}}), RampRed, 6);
        s.Fill(Line(6, 13, 18, 20, 0.7f), RampBrown, 5, Finish::Flat);
        s.Fill(Circle(12, 12, 1.8f), RampOrange, 9);
        break;
    }
}

// A piece of track seen from above: two rails and their sleepers along a band.
void TrackBand(Sketch& s, const Shape& band, const Shape& rails) {
    // Both shapes come from the caller so that straight and curved track look alike. The rails
    // must lie inside the band: they have no outline of their own and would otherwise be drawn on
    // the bare background.
    s.Fill(band, RampBrown, 5);
    s.Fill(rails, RampGrey, 9, Finish::Flat, false);
}
// Straight ahead, or a quarter turn of a radius by the curve selection, from the bottom middle.
void DrawTrackCurve(Sketch& s, int curve) {
    if (curve == 0) {
        TrackBand(s, Rect(8, 1, 16, 23), Rect(9, 1, 10.5f, 23) | Rect(13.5f, 1, 15, 23));
        return;
    }
    // The selections go in pairs of left and right with the same radius: 1 and 2 use 13, 3 and 4
    // use 9, 5 and 6 use 6, and 7 and 8 use 18. Entry 0 only fills the place of the straight
    // piece, which has returned already.
    constexpr float Radii[9] = {0, 13, 13, 9, 9, 6, 6, 18, 18};
    const float r = Radii[curve];
    const bool left = curve % 2 == 1;
    // The centre lies one radius to the side of (12, 22), so that each curve starts at the bottom
    // middle heading up, whatever its radius.
    const float cx = left ? 12 - r : 12 + r, cy = 22;
    // A left curve has its centre on the left and uses the ring's upper right quarter, a right
    // curve the upper left. For selection 5 the centre is (6, 22), and the track runs from (12,
    // 22) to (6, 16). The widest ones leave the picture at the side before their quarter is done.
    const float from = left ? 270 : 180, to = left ? 360 : 270;
    TrackBand(s, Arc(cx, cy, r - 4, r + 4, from, to),
              Arc(cx, cy, r - 3, r - 1.5f, from, to) | Arc(cx, cy, r + 1.5f, r + 3, from, to));
}
// Track seen from the side with the ground below: falling, level, climbing, or straight up or down.
void DrawTrackSlope(Sketch& s, int slope) {
    s.Fill(Rect(1, 21, 23, 23), RampGrass, 6, Finish::Flat);
    // Selections 5 and 6 are the upright track and have no entry in the table of rises, so they
    // must return before it is read.
    if (slope >= 5) {
        s.Fill(Rect(10, 2, 14, 21), RampGrey, 8);
        // Selection 5 points up, with its tip at 1 and base at 7; selection 6 points down, with
        // tip 20 and base 14.
        const float tip = slope == 5 ? 1 : 20, base = slope == 5 ? 7 : 14;
        s.Fill(Polygon({{12, tip}, {17, base}, {7, base}}), RampYellow, 8);
        return;
    }
    // These are half the difference in height between the two ends, added on the right and taken
    // off on the left. Selection 0 goes from y = 3 down to 21, selection 4 the other way, and 2 is
    // level.
    constexpr float Rises[5] = {9, 4.5f, 0, -4.5f, -9};
    const float rise = Rises[slope];
    s.Fill(Polygon({{2, 12 - rise}, {22, 12 + rise}, {22, 15.5f + rise}, {2, 15.5f - rise}}), RampGrey, 8);
}
// Track seen end on: rolled towards the left, level, or towards the right.
void DrawTrackBank(Sketch& s, int bank) {
    // Bank 0 lowers the left end by 5 and raises the right one by as much, bank 2 does the
    // reverse, and bank 1 stays level.
    const float tilt = bank == 0 ? 5 : bank == 2 ? -5 : 0;
    s.Fill(Rect(11, 14, 13, 22), RampBrown, 5);
    s.Fill(Line(4, 13 + tilt, 20, 13 - tilt, 3.5f), RampGrey, 8);
    // The two rails use the same tilt as the beam and sit 2 above its ends, so they stay on it at
    // every roll.
    s.Fill(Circle(4, 11 + tilt, 1.8f) | Circle(20, 11 - tilt, 1.8f), RampGrey, 5);
}
// Track seen end on: an open U, or an enclosed O.
void DrawTrackStyle(Sketch& s, int enclosed) {
    // The choice between the two binds last, so both upright rectangles belong to the open form:
    // they lengthen the half ring's ends, 4 wide like the ring, from y = 10 up to 4.
    s.Fill(enclosed ? Arc(12, 12, 6, 10, -180, 180) : Arc(12, 10, 6, 10, 0, 180) | Rect(2, 4, 6, 10) | Rect(18, 4, 22, 10),
           RampLightBlue, 7);
}
// An arrow along a piece of track: back to the previous piece, or on to the next.
void DrawPieceStep(Sketch& s, int next) {
    TrackBand(s, Rect(1, 14, 23, 20), Rect(1, 15, 23, 16) | Rect(1, 18, 23, 19));
    // The two directions mirror each other about x = 12: tip 22 becomes 2, base 13 becomes 11 and
    // tail 3 becomes 21.
    const float tip = next ? 22 : 2, base = next ? 13 : 11, tail = next ? 3 : 21;
    s.Fill(Line(tail, 8, base, 8, 3) | Polygon({{tip, 8}, {base, 3}, {base, 13}}), RampYellow, 8);
}
// Links of a chain climbing a slope.
void DrawChainLift(Sketch& s, int) {
    s.Fill(Line(2, 22, 22, 2, 3), RampGrey, 6, Finish::Flat);
    Shape links = Ellipse(5, 19, 3, 1.8f);
    // The links follow the slope in steps of 3.6 across and up, from (5, 19) to (19.4, 4.6). At 6
    // long each overlaps the next, so the union is one chain.
    for (int k = 1; k < 5; k++)
        links = links | Ellipse(5 + 3.6f * k, 19 - 3.6f * k, 3, 1.8f);
    // The thin stroke cut out along the middle lets the darker band behind show through and splits
    // the links lengthwise.
    s.Fill(links - Line(2, 22, 22, 2, 1), RampGrey, 9);
}

// --- Maze construction window ----------------------------------------------------------------------------

// A hedge maze seen from above: sand paths between dark green hedges, its way in at the bottom.
void MazeFromAbove(Sketch& s) {
    // The sand fills the whole square first and the hedges leave parts of it open, so the paths
    // need no drawing of their own. The lower hedge is in two pieces, and the gap between x = 10
    // and 14 is the way in.
    s.Fill(Rect(2, 2, 22, 22), RampSand, 8, Finish::Flat);
    s.Fill(Rect(2, 2, 22, 5) | Rect(2, 2, 5, 22) | Rect(19, 2, 22, 22) | Rect(2, 19, 10, 22) | Rect(14, 19, 22, 22) |
               Rect(8, 8, 16, 11) | Rect(8, 11, 11, 16),
           RampDarkGreen, 7);
}

// The maze and a spade that cuts a path through it.
void DrawMazeBuildMode(Sketch& s, int) {
    MazeFromAbove(s);
    s.Fill(Line(14, 15, 21, 4, 1.8f), RampBrown, 6);
    s.Fill(Polygon({{11, 15}, {15, 13}, {17, 17}, {13, 21}, {10, 19}}), RampGrey, 9);
}

// The maze and a cross of four arrows: the cursor moves, nothing is cut or planted.
void DrawMazeMoveMode(Sketch& s, int) {
    MazeFromAbove(s);
    const Shape bars = Line(12, 5, 12, 19, 2.4f) | Line(5, 12, 19, 12, 2.4f);
    const Shape heads = Polygon({{12, 2}, {16, 7}, {8, 7}}) | Polygon({{12, 22}, {16, 17}, {8, 17}}) |
                        Polygon({{2, 12}, {7, 8}, {7, 16}}) | Polygon({{22, 12}, {17, 8}, {17, 16}});
    // Bars and heads are one fill, so the four arrows share one outline with no lines where they
    // cross.
    s.Fill(bars | heads, RampYellow, 8);
}

// The maze and a young hedge planted on its path.
void DrawMazeFillMode(Sketch& s, int) {
    MazeFromAbove(s);
    s.Fill(Rect(12, 13, 14, 20), RampBrown, 5);
    s.Fill(Circle(13, 11, 4.5f), RampGreen, 7);
    // A plus sign in the upper right corner, painted over the hedge there, marks this mode as the
    // one that adds.
    s.Fill(Rect(17, 4, 19, 12) | Rect(14, 7, 22, 9), RampYellow, 9);
}

// --- Guest and staff windows ------------------------------------------------------------------------------

// A face: its colour and mouth tell the mood; param 0..33 the large faces, 34..46 the small ones,
// in the order of the face images (happiness rising, then tired, sick, very sick, angry).
void DrawMood(Sketch& s, int param) {
    const bool small = param >= GuestFaceLargeCount;
    // The small faces start counting from 0 again, so one chain of tests serves both sets. With 34
    // large faces, param 41 is small face 7 and becomes tired, step 0.
    const int face = small ? param - GuestFaceLargeCount : param;
    // Large: 0..6 happiness, 7..8 tired, 9..13 sick (10..13 moving), 14..29 very sick, 30..33 angry.
    // Small: 0..6 happiness, 7..8 tired, 9..11 sick, 12 angry.
    int kind, step;
    // The order of the tests matters, because each one relies on the lower numbers being taken
    // already. The sets part after 8: large 12 is sick with step 3, while small 12 falls through
    // to angry, with step 0.
    if (face <= 6) kind = 0, step = face;
    else if (face <= 8) kind = 1, step = face - 7;
    else if (small ? face <= 11 : face <= 13) kind = 2, step = face - 9;
    else if (!small && face <= 29) kind = 3, step = face - 14;
    else kind = 4, step = small ? 0 : face - 30;
    // Each mood its own colour, so that even the small faces tell apart.
    struct Tone {
        int ramp, shade;
    };
    // One tone for each happiness step, 0 to 6, from dark red over yellow to green.
    constexpr Tone Happy[7] = {{RampDarkRed, 6}, {RampRed, 7}, {RampOrange, 7}, {RampYellow, 6},
                               {RampYellow, 9}, {RampGrass, 8}, {RampGreen, 8}};
    constexpr Tone Tired[2] = {{RampLightBlue, 8}, {RampLightBlue, 5}};
    // Only three tones for up to five sick steps, so the choice below holds the step to 2: the
    // moving frames 10 to 13 use the second tone once and then the third, and the mouth shows the
    // rest of the motion.
    constexpr Tone Sick[3] = {{RampOlive, 7}, {RampOlive, 5}, {RampDarkGreen, 6}};
    const Tone tone = kind == 0   ? Happy[step]
                      : kind == 1 ? Tired[step]
                      : kind == 2 ? Sick[std::min(step, 2)]
                      : kind == 3 ? Tone{RampDarkGreen, 8}
                                  : Tone{RampPurple, 6};
    s.Fill(Circle(12, 12, 11), tone.ramp, tone.shade, Finish::Flat);
    const float eyeY = kind == 1 ? 10.5f : 9;
    // Tired faces have two flat bars for half-closed eyes instead of round ones.
    if (kind == 1)
        s.Fill(Rect(6, 9.5f, 10.5f, 11) | Rect(13.5f, 9.5f, 18, 11), RampGrey, 0, Finish::Flat, false);
    else
        s.Fill(Circle(8, eyeY, 1.8f) | Circle(16, eyeY, 1.8f), RampGrey, 0, Finish::Flat, false);
    if (kind == 0) {
        // The mouth turns from a frown to a wide smile.
        const float bend = (step - 3) * 1.2f;
        // The bend goes from -3.6 to 3.6. From 0 up the mouth is the bottom of a ring whose centre
        // moves up from the face's middle; below 0 it is the top of a ring whose centre lies 22 or
        // more down. Step 6 has its centre at 8.4 and radius 6.08, so the smile is lowest at about
        // 14.5; step 0 has its centre at 25.6, and the frown peaks at about 19.5.
        const float cy = bend >= 0 ? 12 - bend : 22 - bend;
        const float radius = 5 + std::abs(bend) * 0.3f;
        const Shape mouth = bend >= 0 ? Arc(12, cy, radius - 1.5f, radius, 30, 150)
                                      : Arc(12, cy, radius - 1.5f, radius, 210, 330);
        // Step 3 has no bend and gets a straight bar, the point where frown turns into smile.
        s.Fill(step == 3 ? Rect(7, 16, 17, 17.5f) : mouth, RampGrey, 0, Finish::Flat, false);
    } else if (kind == 1) {
        // An open, yawning mouth, 2.5 high from its middle in the first frame and 1.7 in the
        // second.
        s.Fill(Ellipse(12, 17, 2.5f, 2.5f - step * 0.8f), RampGrey, 0, Finish::Flat, false);
    } else if (kind == 2 || kind == 3) {
        // A wavy mouth that moves with the frame.
        const float shift = kind == 2 ? float(step) - 2 : float(step % 4) - 1.5f;
        // The points at x = 9 and 15 stay at y = 15.5, while the ends and the middle move in
        // opposite directions, which makes the wave roll. For the very sick faces the shift
        // repeats every four steps, from -1.5 to 1.5, and so moves a point by at most 0.9.
        s.Fill(Line(6, 17 + shift * 0.6f, 9, 15.5f, 1.4f) | Line(9, 15.5f, 12, 17 - shift * 0.6f, 1.4f) |
                   Line(12, 17 - shift * 0.6f, 15, 15.5f, 1.4f) | Line(15, 15.5f, 18, 17 + shift * 0.6f, 1.4f),
               RampGrey, 0, Finish::Flat, false);
        // Only the very sick have this drop. It moves right by 0.5 a step for eight steps, then
        // starts again 2 lower: step 7 is at (8.5, 5), step 8 at (5, 7).
        if (kind == 3) s.Fill(Circle(5 + float(step % 8) * 0.5f, 5 + float(step / 8) * 2, 1.6f), RampLightBlue, 8,
                              Finish::Flat, false);
    } else {
        // The brows' inner ends stay at y = 8 and the outer ones sink from 5 to 8 as the step goes
        // from 0 to 3, so the last frame's brows are level.
        s.Fill(Line(5, 5 + step * 1.0f, 10, 8, 1.4f) | Line(19, 5 + step * 1.0f, 14, 8, 1.4f), RampGrey, 0,
               Finish::Flat, false);
        s.Fill(Rect(8, 16, 16, 18.5f), RampGrey, 0, Finish::Flat, false);
    }
}

// An eye looking at a small figure; the frames look and blink.
void DrawViewTab(Sketch& s, int frame) {
    // The same lid as the eye pictogram's.
    const Shape lid = Ellipse(12, 12, 11, 6.5f) & (Circle(12, 24, 15) & Circle(12, 0, 15));
    s.Fill(lid, RampCream, 10, Finish::Flat);
    // Frame 2 is the blink: a dark bar across the closed lid, and no iris.
    if (frame == 2) {
        s.Fill(Rect(2, 11.5f, 22, 13), RampGrey, 2, Finish::Flat, false);
        return;
    }
    // Frame 1 looks 3 units to the right; the pupil takes the same offset to stay centred in the
    // iris.
    const float look = frame == 1 ? 3 : 0;
    s.Fill(Circle(12 + look, 12, 5), RampGreen, 5);
    s.Fill(Circle(12 + look, 12, 2.3f), RampGrey, 0, Finish::Flat, false);
}

// A clock whose hand turns with the frame.
void DrawHistoryTab(Sketch& s, int frame) {
    s.Fill(Circle(12, 12, 10), RampCream, 10);
    // -1.5708 points straight up, and 0.8976 is a seventh of a full turn, so the hand would be
    // back at the top after seven frames. The shorter hand does not move.
    const float a = -1.5708f + frame * 0.8976f;
    s.Fill(Line(12, 12, 12 + 7 * std::cos(a), 12 + 7 * std::sin(a), 1.6f), RampGrey, 2, Finish::Flat, false);
    s.Fill(Line(12, 12, 12, 7, 1.6f), RampGrey, 4, Finish::Flat, false);
}

// A coin spinning: narrower and wider with the frame.
void DrawMoneyTab(Sketch& s, int frame) {
    // The coin keeps its height and loses 1.1 of its half width each frame: 10, 8.9, 7.8 and so
    // on.
    const float width = 10 - frame * 1.1f;
    s.Fill(Ellipse(12, 12, width, 10), RampYellow, 8);
    // The mark is left out once the coin is seen nearly edge on. Frame 4, at 5.6, still has it;
    // frame 5, at 4.5, does not.
    if (width > 5) s.Fill(Rect(11, 7, 13, 17), RampYellow, 4, Finish::Flat, false);
}

// A thought bubble whose dots appear one by one.
void DrawThoughtsTab(Sketch& s, int frame) {
    s.Fill(Circle(3, 21, 1.5f) | Circle(6.5f, 17.5f, 2.2f), RampCream, 11, Finish::Flat);
    s.Fill(Ellipse(13.5f, 8.5f, 10, 7.5f), RampCream, 11, Finish::Flat);
    // One dot in frame 0, four in frame 3, then from one again. In frames 4 and up all dots sit
    // 1.5 lower, so the second round differs from the first.
    for (int dot = 0; dot <= frame % 4; dot++)
        s.Fill(Circle(7.5f + dot * 4, 8.5f + (frame >= 4 ? 1.5f : 0), 1.4f), RampGrey, 3, Finish::Flat, false);
}

void DrawBag(Sketch& s, int) {
    // 180 to 360 degrees is the ring's upper half, so the handle's ends come down at y = 8, the
    // bag's upper edge.
    s.Fill(Arc(12, 8, 3, 5, 180, 360), RampBrown, 4);
    s.Fill(Polygon({{4, 8}, {20, 8}, {22, 22}, {2, 22}}), RampBrown, 7);
    s.Fill(Rect(8, 12, 16, 14), RampBrown, 4, Finish::Flat, false);
}

void DrawBinoculars(Sketch& s, int mark) {
    // A mark swaps the dark grey for red in lighter shades; the shape and the lenses are the same
    // either way.
    const int ramp = mark ? RampRed : RampGrey;
    s.Fill(Circle(6.5f, 15, 5) | Circle(17.5f, 15, 5), ramp, mark ? 7 : 3);
    s.Fill(Rect(4, 4, 9, 13) | Rect(15, 4, 20, 13) | Rect(9, 7, 15, 10), ramp, mark ? 5 : 2);
    s.Fill(Circle(6.5f, 15, 2.5f) | Circle(17.5f, 15, 2.5f), RampLightBlue, 8, Finish::Flat, false);
}

void DrawNameTag(Sketch& s, int) {
    s.Fill(Rect(1, 6, 23, 19), RampCream, 10);
    // The red strip has the tag's own width and no outline, so it stays within the outline the tag
    // has drawn.
    s.Fill(Rect(1, 6, 23, 10), RampRed, 6, Finish::Flat, false);
    s.Fill(Rect(4, 13, 17, 14.5f) | Rect(4, 16, 12, 17.5f), RampGrey, 3, Finish::Flat, false);
}

// A hand reaching down to a small figure.
void DrawPickUpHand(Sketch& s, int) {
    // The figure is painted first, so the fingers, down to about y = 11.5, come in front of its
    // head, which begins at 11.8, and never behind it.
    s.Fill(Line(12, 15, 12, 23, 2.4f) | Rect(9.5f, 17, 14.5f, 21), RampRed, 6);
    s.Fill(Circle(12, 14, 2.2f), RampOrange, 9);
    s.Fill(Rect(7, 1, 17, 6) | Line(8, 6, 8, 10, 2) | Line(11, 6, 11, 10.5f, 2) | Line(14, 6, 14, 10.5f, 2) |
               Line(16.5f, 5, 18.5f, 8, 2),
           RampOrange, 8);
}

// A patch of land marked out by a dashed border.
void DrawPatrolArea(Sketch& s, int mark) {
    s.Fill(Polygon({{12, 3}, {23, 12}, {12, 21}, {1, 12}}), RampGrass, mark ? 8 : 6);
    for (int k = 0; k < 4; k++) {
        // Four dots an edge, at 0.15, 0.37, 0.59 and 0.81 of the way, which keeps them off the
        // corners. The first circle goes from the top corner (12, 3) towards the right one at (23,
        // 12), and the other three are its mirror images.
        const float t = 0.15f + k * 0.22f;
        s.Fill(Circle(12 + 11 * t, 3 + 9 * t, 1.2f) | Circle(12 - 11 * t, 3 + 9 * t, 1.2f) |
                   Circle(12 + 11 * t, 21 - 9 * t, 1.2f) | Circle(12 - 11 * t, 21 - 9 * t, 1.2f),
               RampYellow, 9, Finish::Flat, false);
    }
}

// A pink slip of paper with a cross.
void DrawSackNote(Sketch& s, int) {
    // The upper right corner is cut by 4 each way, which makes the note look like a sheet of
    // paper.
    s.Fill(Polygon({{4, 2}, {17, 2}, {21, 6}, {21, 22}, {4, 22}}), RampPink, 9);
    s.Fill(Line(8, 9, 17, 18, 2.4f) | Line(17, 9, 8, 18, 2.4f), RampDarkRed, 6, Finish::Flat, false);
}

void DrawSoundMark(Sketch& s, int) {
    s.Fill(Rect(2, 8, 8, 16) | Polygon({{7, 8}, {14, 2}, {14, 22}, {7, 16}}), RampYellow, 8);
    s.Fill(Arc(14, 12, 5, 7.5f, -50, 50), RampYellow, 6, Finish::Flat);
}

// Broom, watering can, litter bin and lawn mower.
void DrawHandymanOrder(Sketch& s, int order) {
    // The orders are 0 to 2, and any other number gets the mower.
    switch (order) {
    case 0:
        s.Fill(Line(18, 2, 10, 15, 2.2f), RampBrown, 6);
        s.Fill(Polygon({{6, 13}, {13, 16}, {11, 23}, {1, 20}}), RampYellow, 7);
        break;
    case 1:
        s.Fill(Rect(5, 9, 16, 21), RampGreen, 7);
        s.Fill(Line(15, 14, 22, 7, 2.4f), RampGreen, 5);
        // The drops hang below the spout's end at (22, 7).
        s.Fill(Circle(22, 11, 1) | Circle(21, 14, 1), RampLightBlue, 8, Finish::Flat, false);
        break;
    case 2:
        s.Fill(Polygon({{5, 7}, {19, 7}, {17, 22}, {7, 22}}), RampGrey, 6);
        s.Fill(Rect(4, 4, 20, 7), RampGrey, 8);
        break;
    default:
        s.Fill(Line(4, 4, 10, 13, 2), RampGrey, 4);
        s.Fill(Rect(8, 12, 21, 18), RampRed, 6);
        s.Fill(Circle(10, 20, 2.5f) | Circle(19, 20, 2.5f), RampGrey, 2);
        break;
    }
}

// A magnifying glass over a cog, and a spanner.
void DrawMechanicOrder(Sketch& s, int order) {
    // Order 0 is the inspection, the glass; any other is the repair, the spanner. The glass fills
    // the ring's inner radius of 5 exactly.
    if (order == 0) {
        s.Fill(Line(14, 14, 22, 22, 3), RampBrown, 5);
        s.Fill(Arc(10, 10, 5, 8, -360, 360), RampGrey, 5);
        s.Fill(Circle(10, 10, 5), RampLightBlue, 9, Finish::Flat, false);
    } else {
        s.Fill((Line(4, 20, 15, 9, 3.6f) | Circle(17, 7, 5)) - Line(17.5f, 6.5f, 24, 0, 3.6f), RampGrey, 8);
    }
}

// The heads of the three costumes.
void DrawCostume(Sketch& s, int costume) {
    constexpr int Ramps[3] = {RampCream, RampOrange, RampGrey};
    // The ears come before the head, which then covers their inner halves.
    if (costume == 2) s.Fill(Ellipse(3, 11, 3, 6) | Ellipse(21, 11, 3, 6), RampGrey, 5);
    else s.Fill(Circle(5, 5, 3.5f) | Circle(19, 5, 3.5f), costume == 0 ? RampGrey : RampOrange, costume == 0 ? 1 : 5);
    s.Fill(Circle(12, 12, 9), Ramps[costume], costume == 0 ? 11 : 7);
    // The dark patches lie under the eyes, so they must be painted before the eyes at the end; the
    // eyes are the same for all three heads.
    if (costume == 0) s.Fill(Ellipse(8, 11, 2.5f, 3) | Ellipse(16, 11, 2.5f, 3), RampGrey, 1, Finish::Flat, false);
    if (costume == 1) s.Fill(Line(4, 9, 8, 10, 1.2f) | Line(20, 9, 16, 10, 1.2f) | Line(12, 3, 12, 7, 1.2f), RampGrey, 1,
                             Finish::Flat, false);
    if (costume == 2) s.Fill(Line(12, 15, 12, 23, 3.5f), RampGrey, 6);
    s.Fill(Circle(9, 10, 1.2f) | Circle(15, 10, 1.2f), RampGrey, 0, Finish::Flat, false);
}

// A clipboard whose ticks are written one by one; its clip flashes red in the second half.
void DrawOrdersTab(Sketch& s, int frame) {
    s.Fill(Rect(4, 3, 20, 23), RampBrown, 6);
    s.Fill(Rect(6, 5, 18, 21), RampCream, 11, Finish::Flat, false);
    // Frames 0 to 3 have the grey clip and frames 4 and up the red one.
    s.Fill(Rect(9, 1.5f, 15, 5), frame >= 4 ? RampRed : RampGrey, 6);
    for (int line = 0; line < 3; line++) {
        s.Fill(Rect(11, 8.5f + line * 4.5f, 16.5f, 10 + line * 4.5f), RampGrey, 4, Finish::Flat, false);
        // The number of ticks is the frame within its group of four: none in frame 0, all three in
        // frame 3, and none again in frame 4.
        if (line < frame % 4)
            s.Fill(Line(7, 9 + line * 4.5f, 8.2f, 10.5f + line * 4.5f, 1.2f) |
                       Line(8.2f, 10.5f + line * 4.5f, 10, 7.5f + line * 4.5f, 1.2f),
                   RampGreen, 5, Finish::Flat, false);
    }
}

// The things guests carry, each its own shape and colour.
void DrawShopItem(Sketch& s, int item) {
    // The fills within a case go from back to front. Items 0 to 14 have their own picture, and any
    // other number gets the last one.
    switch (item) {
    case 0: s.Fill(Line(12, 14, 12, 23, 1.2f), RampGrey, 3); s.Fill(Ellipse(12, 8, 6, 7), RampRed, 7); break;
    case 1: s.Fill(Circle(12, 15, 7) | Circle(6, 6, 3) | Circle(18, 6, 3) | Circle(12, 7, 5), RampBrown, 7); break;
    case 2: s.Fill(Polygon({{2, 5}, {12, 3}, {22, 5}, {22, 20}, {12, 18}, {2, 20}}), RampGreen, 7); break;
    case 3: s.Fill(Rect(2, 4, 22, 20), RampCream, 11); s.Fill(Rect(5, 7, 19, 17), RampLightBlue, 6, Finish::Flat, false); break;
    // An inner radius of 0 makes the arc a filled half disc, the umbrella's canopy. The handle's
    // hook is the lower half of a small ring whose left side meets the stick.
    case 4: s.Fill(Arc(12, 12, 0, 10, 180, 360), RampDarkBlue, 7); s.Fill(Line(12, 12, 12, 21, 1.4f) | Arc(14, 21, 1, 2.4f, 0, 180), RampGrey, 3); break;
    case 5: s.Fill(Polygon({{6, 5}, {18, 5}, {16, 22}, {8, 22}}), RampRed, 7); s.Fill(Line(14, 1, 12, 6, 1.4f), RampCream, 10); break;
    // The upper bun is an ellipse cut off level at y = 10, just above the filling, while the lower
    // one is whole and covers the filling's lower edge.
    case 6: s.Fill(Ellipse(12, 9, 10, 5) & Rect(0, 0, 24, 10), RampOrange, 8); s.Fill(Rect(2, 11, 22, 14), RampBrown, 4); s.Fill(Ellipse(12, 17, 10, 3), RampOrange, 8); break;
    case 7: s.Fill(Polygon({{5, 10}, {19, 10}, {17, 22}, {7, 22}}), RampRed, 7); s.Fill(Rect(7, 3, 9, 11) | Rect(11, 2, 13, 11) | Rect(15, 4, 17, 11), RampYellow, 9); break;
    case 8: s.Fill(Polygon({{6, 10}, {18, 10}, {12, 23}}), RampSand, 7); s.Fill(Circle(12, 7, 6), RampPink, 9); break;
    case 9: s.Fill(Line(12, 14, 12, 23, 1.4f), RampCream, 9); s.Fill(Circle(12, 8, 7.5f), RampPink, 10); break;
    case 10: s.Fill(Rect(7, 4, 17, 21), RampGrey, 7); s.Fill(Rect(7, 9, 17, 15), RampLightBlue, 6, Finish::Flat, false); break;
    case 11: s.Fill(Polygon({{3, 12}, {8, 4}, {17, 6}, {21, 14}, {14, 21}, {5, 19}}), RampOlive, 5); break;
    case 12: s.Fill(Polygon({{3, 9}, {21, 9}, {19, 20}, {5, 20}}), RampCream, 9); s.Fill(Polygon({{3, 9}, {12, 3}, {21, 9}}), RampCream, 7); break;
    case 13: s.Fill(Polygon({{12, 2}, {22, 21}, {2, 21}}), RampYellow, 8); s.Fill(Circle(11, 12, 2) | Circle(14, 17, 2) | Circle(8, 18, 1.6f), RampRed, 6, Finish::Flat, false); break;
    case 14: s.Fill(Rect(2, 6, 22, 18), RampYellow, 10); s.Fill(Rect(4, 10.5f, 20, 13.5f), RampRed, 6, Finish::Flat, false); break;
    default: s.Fill(Polygon({{5, 10}, {19, 10}, {17, 22}, {7, 22}}), RampRed, 5); s.Fill(Circle(8, 8, 3) | Circle(12, 6, 3) | Circle(16, 8, 3), RampCream, 11); break;
    }
}

// Guests in groups; the groups shuffle with the frame.
void DrawGroupsTab(Sketch& s, int frame) {
    const auto bust = [&](float x, float y, int shirt) {
        // The cut at 24 keeps the lowest guest's body, which ends exactly there, from ever running
        // into the margin.
        s.Fill(Ellipse(x, y + 6, 3.2f, 3) & Rect(0, 0, 24, 24), shirt, 7);
        s.Fill(Circle(x, y + 1.5f, 2.2f), RampOrange, 9);
    };
    // The left pair drifts right by up to 1.5 and one red guest drifts left over four frames, so
    // those two groups draw together and then jump back; the blue guest only hops up by 1 in
    // frames 4 and up.
    const float shift = float(frame % 4) * 0.5f;
    bust(4 + shift, 4, RampGreen);
    bust(10 + shift, 4, RampGreen);
    bust(6, 14 - (frame >= 4 ? 1 : 0), RampLightBlue);
    bust(17 - shift, 6, RampRed);
    bust(19, 15, RampRed);
}

// --- Park, finances and research windows ---------------------------------------------------------------

// An admission ticket with its torn-off stub.
void DrawTicket(Sketch& s, int) {
    // The short sides have a notch at y = 12, 1.5 deep, and the corners are listed all the way
    // round because a notch makes the polygon hollow; the crossing count copes with that.
    const Shape ticket = Polygon({{2, 7}, {22, 7}, {22, 10}, {20.5f, 12}, {22, 14}, {22, 17}, {2, 17}, {2, 14},
                                  {3.5f, 12}, {2, 10}});
    s.Fill(ticket, RampOrange, 8);
    s.Fill(Line(16, 8, 16, 16, 0.8f), RampBrown, 4, Finish::Flat, false);
    s.Fill(Rect(5, 10, 13, 11) | Rect(5, 13, 11, 14), RampBrown, 4, Finish::Flat, false);
}

// A target with an arrow in its centre.
void DrawTarget(Sketch& s, int) {
    // The discs go from large to small, each leaving a ring 3 wide of the one before. The arrow's
    // shaft ends in their common centre, (11, 13).
    s.Fill(Circle(11, 13, 10), RampRed, 6);
    s.Fill(Circle(11, 13, 7), RampCream, 10, Finish::Flat, false);
    s.Fill(Circle(11, 13, 4), RampRed, 6, Finish::Flat, false);
    s.Fill(Line(11, 13, 21, 3, 1.6f), RampBrown, 5, Finish::Flat);
    s.Fill(Polygon({{19, 1}, {23, 1}, {23, 5}}), RampYellow, 8, Finish::Flat);
}

// A cup on a plinth, one colour per award: dull and dented for the two booby prizes.
void DrawTrophy(Sketch& s, int award) {
    constexpr int Ramps[8] = {RampOlive, RampGreen, RampRed, RampYellow, RampPink, RampBrown, RampLightBlue, RampYellow};
    // The mask keeps the index within the eight ramps.
    const int ramp = Ramps[award & 7];
    const bool booby = award == 0 || award == 5;
    s.Fill(Rect(6, 19, 18, 23), RampBrown, 5);
    s.Fill(Rect(10.5f, 13, 13.5f, 19), ramp, 6);
    // The left handle is the left half of a ring and the right one the right half; the bowl is
    // painted afterwards and covers where they join it.
    s.Fill(Arc(5, 7.5f, 2, 3.6f, 90, 270) | Arc(19, 7.5f, 2, 3.6f, -90, 90), ramp, 6);
    s.Fill(Polygon({{4, 2}, {20, 2}, {18, 10}, {14, 14}, {10, 14}, {6, 10}}), ramp, 8);
    if (booby) s.Fill(Polygon({{14, 2}, {18, 2}, {15, 6}}), ramp, 4, Finish::Flat, false);
    if (award == 7) s.Fill(Circle(12, 7, 2.2f), RampCream, 11, Finish::Flat, false);
}

// A tile of grass with a "for sale" sign on a post.
void DrawLandForSale(Sketch& s, int) {
    s.Fill(Polygon({{12, 12}, {23, 17.5f}, {12, 23}, {1, 17.5f}}), RampGrass, 7);
    // The post runs from behind the board, which is painted over its top, down onto the tile.
    s.Fill(Rect(11, 5, 13, 18), RampBrown, 5);
    s.Fill(Rect(4, 2, 20, 10), RampCream, 10);
    s.Fill(Rect(6, 4, 18, 5.4f) | Rect(6, 6.8f, 14, 8.2f), RampRed, 5, Finish::Flat, false);
}

// A deed with a seal, a crane's jib across it: the right to build here.
void DrawRightsDeed(Sketch& s, int) {
    s.Fill(Rect(3, 2, 18, 22), RampCream, 10);
    s.Fill(Rect(6, 5, 15, 6.2f) | Rect(6, 8, 13, 9.2f) | Rect(6, 11, 15, 12.2f), RampGrey, 4, Finish::Flat, false);
    s.Fill(Circle(14, 18, 3), RampRed, 6);
    // Mast, jib and hook line share their end points and are filled as one, so the crane has a
    // single outline over the deed.
    s.Fill(Line(20, 23, 20, 6, 2) | Line(20, 6, 9, 6, 1.6f) | Line(11, 6, 11, 10, 0.8f), RampYellow, 7);
}

// A megaphone, its sound going out.
void DrawMegaphone(Sketch& s, int) {
    s.Fill(Polygon({{3, 10}, {9, 10}, {19, 3}, {19, 21}, {9, 14}, {3, 14}}), RampRed, 6);
    // The grip starts at y = 14, the horn's lower edge at its narrow end.
    s.Fill(Rect(6, 14, 9, 19), RampGrey, 5);
    s.Fill(Arc(19, 12, 3, 4.2f, -50, 50), RampGrey, 4, Finish::Flat, false);
}

// --- Ride list window ----------------------------------------------------------------------------------

// Three signal lamps, one behind the other: the front one what the button does, the two behind
// what the park's rides show now.
void DrawAllRidesLights(Sketch& s, int param) {
    // The param packs two answers: 2 and up means the button opens rides, and the lowest bit means
    // they are all that way already.
    const bool opening = param >= 2, settled = (param & 1) != 0;
    const int wanted = opening ? RampGreen : RampRed, other = opening ? RampRed : RampGreen;
    // So param 0 is red in front of two greens, 1 all red, 2 green in front of two reds and 3 all
    // green.
    const int behind = settled ? wanted : other;
    const auto lamp = [&](float x, float y, int ramp) {
        s.Fill(Rect(x, y, x + 10, y + 10), RampGrey, 2, Finish::Flat);
        s.Fill(Circle(x + 5, y + 5, 3.6f), ramp, 8);
    };
    // Each lamp stands 6 further right and down, and its housing is 10 wide, so it covers the
    // corner of the one before; the order of the calls is what puts the front lamp in front.
    lamp(1, 1, behind);
    lamp(7, 7, behind);
    lamp(13, 13, wanted);
}

// A list of rides, a car running along the rail beneath it.
void DrawRideListTab(Sketch& s, int frame) {
    s.Fill(Rect(4, 1, 20, 16), RampCream, 9);
    for (int row = 0; row < 3; row++) {
        const float y = 4 + row * 4;
        s.Fill(Rect(6, y, 8, y + 2), RampRed, 6, Finish::Flat, false);
        s.Fill(Rect(10, y, 18, y + 1.4f), RampGrey, 3, Finish::Flat, false);
    }
    s.Fill(Rect(0, 22, 24, 23.5f), RampGrey, 5, Finish::Flat);
    // The car is 5 long and moves 1.25 a frame, so in frame 15 it spans 18.75 to 23.75, the last
    // place that fits on the grid.
    const float x = float(frame) * 1.25f;
    s.Fill(Rect(x, 18, x + 5, 21.5f), RampRed, 6);
}

// Indexed by the pictogram's number, so the order here must be that of the Pictogram enum. A
// drawing put in the wrong place shifts all the pictures after it.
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
    DrawNewRideTab, DrawRidePreview,
    DrawTrackCurve,     DrawTrackSlope,        DrawTrackBank,  DrawTrackStyle,    DrawPieceStep,
    DrawChainLift,
    DrawMazeBuildMode, DrawMazeMoveMode,      DrawMazeFillMode,
    DrawMood,          DrawViewTab,      DrawHistoryTab,   DrawMoneyTab,       DrawThoughtsTab,
    DrawBag,           DrawBinoculars,   DrawNameTag,      DrawPickUpHand,     DrawPatrolArea,
    DrawSackNote,      DrawSoundMark,    DrawHandymanOrder, DrawMechanicOrder, DrawCostume,
    DrawOrdersTab,     DrawShopItem,     DrawGroupsTab,
    DrawTicket,        DrawTarget,       DrawTrophy,       DrawLandForSale,    DrawRightsDeed,
    DrawMegaphone,
    DrawAllRidesLights, DrawRideListTab,
};
// This catches a missing or extra entry but not two that are swapped.
static_assert(std::size(Drawings) == size_t(Pictogram::Count));

// The pictogram centred in a box, leaving a margin for the widget's bevel.
Canvas PictogramCanvas(const InterfaceImage& row, int margin) {
    // A new canvas counts as empty where its pixels stay 0, and the drawings leave them so
    // wherever they paint nothing.
    Canvas canvas(row.width, row.height);
    // The shorter side decides, so the drawing keeps its proportions. It has to be more than twice
    // the margin, because the size is a divisor later on.
    const float size = float(std::min(row.width, row.height) - 2 * margin);
    // In a box of 40 by 28 with a margin of 2 the size is 24, the left edge 8 and the top 2.
    Sketch sketch{canvas, (row.width - size) / 2, (row.height - size) / 2, size};
    // The row's param goes to the drawing as it is, and many use it as an index, so the rows must
    // keep to the range their drawing allows.
    Drawings[size_t(row.pictogram)](sketch, row.param);
    return canvas;
}

// --- Toolbar buttons: the face, pressed, greyed ----------------------------------------------------------

enum class ButtonState : uint8_t { Raised, Pressed, Greyed };

// Paints the face with its bevel, then the rim, then lays the pictogram on top. The three states
// share one layout and differ in shades, in the pictogram's place and, when greyed, in its
// colours.
Canvas ToolbarButton(const InterfaceImage& row, ButtonState state) {
    Canvas button(row.width, row.height);
    const int w = row.width, h = row.height;
    const bool pressed = state == ButtonState::Pressed;
    const int face = pressed ? 6 : 8;
    for (int y = 1; y < h - 1; y++)
        for (int x = 1; x < w - 1; x++) {
            // The four pixels just inside the corners stay empty, which together with the
            // shortened rim lines rounds the button off.
            const bool corner = (x == 1 || x == w - 2) && (y == 1 || y == h - 2);
            if (corner) continue;
            // The bevel is two pixels wide on each side: 1 and 2 on the left, and as many before
            // the rim on the right.
            const bool upperLeft = x <= 2 || y <= 2, lowerRight = x >= w - 3 || y >= h - 3;
            int shade = face;
            // A raised button has face 8 with 10 at the upper left and 5 at the lower right.
            // Pressed, the face is 6 and the light turns round, with 3 at the upper left and 7 at
            // the lower right. Where the two bands meet, at the upper right and lower left
            // corners, neither line applies and the face's shade stays.
            if (upperLeft && !lowerRight) shade = pressed ? face - 3 : face + 2;
            if (lowerRight && !upperLeft) shade = pressed ? face + 1 : face - 3;
            button.Set(x, y, Ramp(RampCream, shade));
        }
    // The rim's lines stop two pixels short of the corners on each end.
    for (int k = 2; k < w - 2; k++) {
        button.Set(k, 0, Outline);
        button.Set(k, h - 1, Outline);
    }
    for (int k = 2; k < h - 2; k++) {
        button.Set(0, k, Outline);
        button.Set(w - 1, k, Outline);
    }
    // A margin of 4 leaves the rim and the bevel free, and gives the pressed picture room to move
    // by a pixel.
    const Canvas picture = PictogramCanvas(row, 4);
    const int shift = pressed ? 1 : 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t colour = picture.Get(x, y);
            // Colour 0 is where the pictogram has nothing, and there the face must stay visible.
            if (colour == 0) continue;
            if (state == ButtonState::Greyed) {
                // The place within its ramp says how light a colour is, whatever its hue. Colours
                // below the first ramp have no such place and count as a middle shade.
                const int shade = colour >= RampFirstEntry ? (colour - RampFirstEntry) % RampShades : 6;
                // Shades 0 to 11 shrink to 4 to 7 of the face's own ramp, all darker than the face
                // at 8, so the picture stays readable but pale.
                colour = Ramp(RampCream, 4 + shade / 3);
            }
            // The pressed pictogram moves one pixel right and down with the button.
            button.Set(x + shift, y + shift, colour);
        }
    return button;
}

} // namespace

void WriteInterfaceImages(ImageWriter& writer) {
    for (const InterfaceImage& row : InterfaceImages) {
        if (row.face == ImageFace::Plain) {
            // Boxes up to 12 pixels on their shorter side use no margin, since two pixels on each
            // side would take a third of such a small picture.
            const Canvas picture = PictogramCanvas(row, std::min(row.width, row.height) <= 12 ? 0 : 2);
            writer.Put(row.image, picture, FormFor(row.image, picture), 0, 0);
            continue;
        }
        // The frame's number is turned straight into a state, so the order raised, pressed, greyed
        // in ButtonState is also the order of the image numbers. The face's kind decides how many
        // of them are written.
        for (int frame = 0; frame < InterfaceImageFrames(row.face); frame++) {
            const Canvas button = ToolbarButton(row, ButtonState(frame));
            // The frames take consecutive numbers from the row's image on, so the next row's
            // number must leave room for them. Each has its form chosen by its own number.
            writer.Put(row.image + uint32_t(frame), button, FormFor(row.image, button), 0, 0);
        }
    }
}
