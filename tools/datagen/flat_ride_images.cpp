// The flat rides' and stalls' own images: maze hedges, the spiral slide, the bumper cars' floor and
// roof, the ships, the ferris wheel, the simulator's cabin, the gravitron, the space rings, the floors
// and fences of the flat rides and a booth per stall. Plain shapes in the view's frame, coloured
// through the painters' remaps (primary: track main colour or body, secondary: additional or trim).
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "picture.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr Paint Trim = {RampSecondary};
constexpr Paint Skin = {RampSand};
constexpr Paint Hedge = {RampDarkGreen};

// A straight bar between two points, a little thick.
void Bar(Picture& picture, float x0, float y0, float z0, float x1, float y1, float z1, float thickness,
         Paint paint, int shade = 7) {
    const float length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) + (z1 - z0) * (z1 - z0));
    // At least one step, so that a bar shorter than half a unit still plots its ends and t does
    // not divide by zero. A length of 10 gives 20 steps and 21 points.
    const int steps = std::max(1, int(length * 2));
    for (int i = 0; i <= steps; i++) {
        const float t = float(i) / float(steps);
        const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t, z = z0 + (z1 - z0) * t;
        for (float d = 0; d < thickness; d += 0.5f) {
            picture.Plot(x + d, y, z, paint.Shade(shade));
            picture.Plot(x, y + d, z, paint.Shade(shade - 1));
        }
    }
}

// A seated figure: body in the shirt colour, head of skin.
void Figure(Picture& picture, float x, float y, float z, Paint shirt = RemapPaint) {
    Box(picture, x - 1.5f, y - 1.5f, z, 3, 3, 4, shirt);
    Ball(picture, x, y, z + 5.5f, 1.6f, Skin);
}

// A point on a circle standing upright in the view's x-z plane (odd views: y-z).
struct Upright {
    float cx, cy, cz;
    bool alongY;
    void At(float radius, float angle, float& x, float& y, float& z) const {
        const float along = radius * std::cos(angle);
        x = cx + (alongY ? 0 : along);
        y = cy + (alongY ? along : 0);
        z = cz + radius * std::sin(angle);
    }
};

// The rim is two circles one unit apart, the inner one darker. It looks the same at any turn, so
// turn moves only the eight spokes.
void Wheel(Picture& picture, const Upright& at, float radius, float turn, Paint paint) {
    for (float a = 0; a < 2 * Pi; a += 0.02f) {
        float x, y, z;
        at.At(radius, a, x, y, z);
        picture.Plot(x, y, z, paint.Shade(8));
        at.At(radius - 1, a, x, y, z);
        picture.Plot(x, y, z, paint.Shade(6));
    }
    for (int spoke = 0; spoke < 8; spoke++) {
        float x, y, z;
        at.At(radius, turn + spoke * Pi / 4, x, y, z);
        Bar(picture, at.cx, at.cy, at.cz, x, y, z, 0.5f, Trim);
    }
}

// The rail fills heights 5 to 6, level with the tops of the posts. The loop includes 32, giving
// nine posts, so the far end of the fence is closed too.
void Fence(Picture& picture, bool alongX, Paint paint) {
    Box(picture, 0, 0, 5, alongX ? 32 : 1, alongX ? 1 : 32, 1, paint);
    for (float t = 0; t <= 32; t += 4)
        Box(picture, alongX ? t : 0, alongX ? 0 : t, 0, 0.5f, 0.5f, 6, paint);
}

void Floor(Picture& picture, float x0, float y0, float length, int pattern, Paint a, Paint b) {
    for (float x = x0; x < x0 + length; x += 0.5f)
        for (float y = y0; y < y0 + length; y += 0.5f) {
            // Squares of 8 units, where an odd pattern swaps the two paints: x = 9, y = 3 with
            // pattern 0 sums to 1 and takes b. The int casts round towards zero, so a start below
            // 0 would make the squares on both sides of 0 run together; the callers start at 0.
            const bool first = (int(x) / 8 + int(y) / 8 + pattern) % 2 == 0;
            picture.Plot(x, y, 1, first ? a.Shade(8) : b.Shade(8));
        }
}

// The maze's hedges, each drawn from its image point over its box.
void MazeHedge(Picture& picture, uint32_t image) {
    // A thin post unless one of the tests below widens it.
    float lengthX = 1, lengthY = 1, height = 9;
    if (image == MazeHedgeCornerImage) lengthX = lengthY = 10;
    if (image == MazeHedgeNearAlongXImage || image == MazeHedgeFarAlongXImage) lengthX = 10;
    if (image == MazeHedgeNearAlongYImage || image == MazeHedgeFarAlongYImage) lengthY = 10;
    if (image == MazeHedgeInnerAlongXImage) lengthX = 10, lengthY = 4;
    if (image == MazeHedgeInnerAlongYImage) lengthX = 4, lengthY = 10;
    if (image == MazeHedgeEdgePostImages[0] || image == MazeHedgeEdgePostImages[2]) lengthY = 2;
    if (image == MazeHedgeEdgePostImages[1] || image == MazeHedgeEdgePostImages[3]) lengthX = 2;
    if (image == MazeHedgeCentrePostImage) lengthX = lengthY = 2, height = 8;
    // Pieces other than the corner spread one unit past their box on each side, so a 10 x 1 hedge
    // is drawn 12 x 3 and starts at -1. The corner keeps its exact 10 x 10.
    const float grow = image == MazeHedgeCornerImage ? 0 : 1;
    Box(picture, -grow, -grow, 0, lengthX + 2 * grow, lengthY + 2 * grow, height + 3, Hedge);
}

// The slide's tower over the middle of its base (the image point), with the chute around it.
void SlideTower(Picture& picture) {
    Box(picture, -6, -6, 0, 12, 12, 100, RemapPaint);
    Box(picture, -8, -8, 100, 16, 16, 3, Trim);
    // t is the drop from the top. One turn takes 32 units, so 96 units make three turns, from
    // height 98 down to just above 2. Only the outermost ring, r = 14.5, gets the darker rim
    // shade.
    for (float t = 0; t < 96; t += 0.25f) {
        const float a = t * 2 * Pi / 32;
        for (float r = 9; r < 15; r += 0.5f)
            picture.Plot(r * std::cos(a), r * std::sin(a), 98 - t, Trim.Shade(r > 14 ? 5 : 8));
    }
}

// Spreads the frames evenly over the same 96 units of drop and uses the chute's own angle formula,
// so the guest stays on it: radius 12 is the middle of the chute's 9 to 15, and 99 - t is one unit
// above its surface. A change to the pitch or height in SlideTower has to be made here as well.
void SlideGuest(Picture& picture, uint32_t frame) {
    const float t = float(frame) * 96 / SpiralSlideGuestFrames;
    const float a = t * 2 * Pi / 32;
    Figure(picture, 12 * std::cos(a), 12 * std::sin(a), 99 - t);
}

// The ship's hull over the middle of its row, swung by frame about the top of its A-frame.
void ShipHull(Picture& picture, uint32_t index) {
    // The index counts whole frames first; within a frame, images 0..8 are the view along x and
    // those from 9 on the view along y, each with the hull followed by its riders.
    const uint32_t frame = index / SwingingShipFrameStep, inFrame = index % SwingingShipFrameStep;
    const bool alongY = inFrame >= 9;
    const uint32_t part = inFrame % 9; // 0 hull, 1..8 rider images
    // Steps of 9 degrees: frames 1..9 swing to the positive side, up to 81 degrees, and frame 10
    // starts the other side at -9. Frame 0 hangs straight down.
    const float swing = (frame <= 9 ? float(frame) : -float(frame - 9)) * Pi / 20;
    const Upright pivot{16, 16, 72, alongY};
    // Turns a point given in the hanging ship's own terms about the pivot. At swing 0 the deck's
    // middle, along 0 and down 58, lands at height 72 - 58 = 14. Hull, arm and riders all pass
    // through here, which keeps them together as the ship swings.
    const auto hullPoint = [&](float along, float down, float& x, float& y, float& z) {
        // Along the row and below the pivot, turned by the swing.
        const float a = along * std::cos(swing) + down * std::sin(swing);
        const float d = -along * std::sin(swing) + down * std::cos(swing);
        x = pivot.cx + (alongY ? 0 : a);
        y = pivot.cy + (alongY ? a : 0);
        z = pivot.cz - d;
    };
    if (part == 0) {
        for (float along = -28; along <= 28; along += 0.5f) {
            // The deck is flat at 58 below the pivot and the keel is curved: 10 deep amidships, 4
            // at the ends.
            const float depth = 10 - 6 * (along * along) / (28 * 28);
            for (float across = -7; across <= 7; across += 0.5f)
                for (float down = 58; down <= 58 + depth; down += 0.5f) {
                    float x, y, z;
                    hullPoint(along, down, x, y, z);
                    // The width runs along the axle, which the swing leaves alone, so it is added
                    // after the turn.
                    x += alongY ? across : 0;
                    y += alongY ? 0 : across;
                    const bool side = std::abs(across) > 6.5f;
                    picture.Plot(x, y, z, side ? RemapPaint.Shade(9) : RemapPaint.Shade(6));
                }
        }
        // The arm from the pivot down to the middle of the deck.
        for (float down = 0; down <= 58; down += 0.5f) {
            float x, y, z;
            hullPoint(0, down, x, y, z);
            picture.Plot(x, y, z, Trim.Shade(7));
        }
        // Images of part 1..8 hold a rider alone, without the hull.
        return;
    }
    // Eight places 6 apart, from -21 for part 1 to 21 for part 8, so they are centred on the hull.
    // The seat at 56 lies two units above the deck. Only the seat point swings; the figure itself
    // is drawn upright.
    const float along = -21 + float(part - 1) * 6;
    float x, y, z;
    hullPoint(along, 56, x, y, z);
    Figure(picture, x, y, z);
}

// Two pairs of legs, 12 to either side of the hull's middle and so clear of its half width of 7.
// Each pair meets at height 72, which has to stay equal to the pivot's height in ShipHull, or the
// ship would swing about a point off its axle.
void ShipFrame(Picture& picture, bool alongY) {
    for (float side : {-12.0f, 12.0f})
        for (float leg : {-14.0f, 14.0f}) {
            const float x0 = 16 + (alongY ? side : leg), y0 = 16 + (alongY ? leg : side);
            const float x1 = 16 + (alongY ? side : 0), y1 = 16 + (alongY ? 0 : side);
            Bar(picture, x0, y0, 0, x1, y1, 72, 1, RemapPaint);
        }
    Bar(picture, 16 + (alongY ? -12 : 0), 16 + (alongY ? 0 : -12), 72, 16 + (alongY ? 12 : 0),
        16 + (alongY ? 0 : 12), 72, 1, Trim);
}

// The inverter's hull goes right round its beam: position 0..71 is a fifth of a degree.
void InverterHull(Picture& picture, uint32_t index) {
    bool alongY = false;
    float turn = 0;
    // The first 32 images are all level, sixteen for each view. After them the views alternate,
    // and positions start at 1 because position 0 is the level one: index 35 gives swing 3, so the
    // y view at position 2.
    if (index < 32) {
        alongY = index >= 16;
    } else {
        const uint32_t swing = index - 32;
        alongY = swing % 2 == 1;
        turn = float(swing / 2 + 1) * 2 * Pi / InverterShipPositionCount;
    }
    const Upright pivot{16, 16, 80, alongY};
    // A plain slab 44 to 52 below the pivot, turned by the same formula as ShipHull's. Level it
    // spans heights 28 to 36; after half a turn it is upside down at 124 to 132.
    for (float along = -22; along <= 22; along += 0.5f)
        for (float across = -6; across <= 6; across += 0.5f)
            for (float down = 44; down <= 52; down += 0.5f) {
                const float a = along * std::cos(turn) + down * std::sin(turn);
                const float d = -along * std::sin(turn) + down * std::cos(turn);
                const float x = pivot.cx + (alongY ? across : a), y = pivot.cy + (alongY ? a : across);
                picture.Plot(x, y, pivot.cz - d,
                             std::abs(across) > 5.5f ? RemapPaint.Shade(9) : RemapPaint.Shade(6));
            }
    // The arm is the line along = 0 of the same turn, so it meets the hull's top at 44 in any
    // position.
    for (float down = 0; down <= 44; down += 0.5f) {
        const float a = down * std::sin(turn), d = down * std::cos(turn);
        picture.Plot(pivot.cx + (alongY ? 0 : a), pivot.cy + (alongY ? a : 0), pivot.cz - d, Trim.Shade(7));
    }
}

void InverterFrame(Picture& picture, uint32_t direction) {
    const bool alongY = direction % 2 == 1;
    // The near tower of a view drawn after the hull, the far one before it.
    const float side = direction < 2 ? -14.0f : 14.0f;
    // Both legs meet at height 80, the pivot height of InverterHull; the two must change together.
    // At 14 to the side they clear the hull, which reaches 6.
    for (float leg : {-12.0f, 12.0f})
        Bar(picture, 16 + (alongY ? side : leg), 16 + (alongY ? leg : side), 0, 16 + (alongY ? side : 0),
            16 + (alongY ? 0 : side), 80, 1.5f, RemapPaint);
}

// A booth: counter, walls in the track colour, a striped awning; the bathroom is a narrow block.
void Stall(Picture& picture, uint32_t image) {
    // The values kept when the image falls in none of the ranges below.
    uint32_t first = IceCreamStallImageFirst;
    float height = 45;
    Paint sign = Paint{RampPink};
    enum Topper { SignBall, PizzaDisc, PopcornTub };
    struct Row {
        uint32_t first;
        float height;
        int ramp;
        Topper topper = SignBall;
    };
    constexpr Row Rows[] = {
        {IceCreamStallImageFirst, 45, RampPink},
        {FriesStallImageFirst, 77, RampYellow},
        {DrinkStallImageFirst, 45, RampLightBlue},
        {CottonCandyStallImageFirst, 45, RampPurple},
        {BurgerBarImageFirst, 29, RampBrown},
        {BalloonStallImageFirst, 61, RampRed},
        {InformationKioskImageFirst, 45, RampGreen},
        {BathroomImageFirst, 29, RampTeal},
        {SouvenirStallImageFirst, 77, RampOrange},
        {PizzaStallImageFirst, 77, RampOrange, PizzaDisc},
        {PopcornStallImageFirst, 77, RampRed, PopcornTub},
    };
    Topper topper = SignBall;
    // A stall owns four images in a row, one per direction, so first + 2 gives direction 2. The
    // scan does not stop at a match, so the ranges must not overlap or the later row would win.
    for (const Row& row : Rows)
        if (image >= row.first && image < row.first + 4)
            first = row.first, height = row.height, sign = {row.ramp}, topper = row.topper;
    const int direction = int(image - first);
    // Only the parity of the direction matters here: the two doors go on the +y face in even views
    // and on the +x face in odd ones.
    if (first == BathroomImageFirst) {
        // Stored in the order 2, 3, 0, 1: its back wall along the tile's far side.
        const bool alongX = direction % 2 == 0;
        Box(picture, alongX ? 2 : 3, alongX ? 3 : 2, 0, alongX ? 28 : 26, alongX ? 26 : 28, 26,
            Paint{RampCream});
        Box(picture, alongX ? 2 : 2, alongX ? 2 : 2, 26, 28, 28, 2, RemapPaint);
        Box(picture, alongX ? 8 : 28, alongX ? 28 : 8, 0, alongX ? 6 : 1, alongX ? 1 : 6, 16, sign);
        Box(picture, alongX ? 18 : 28, alongX ? 28 : 18, 0, alongX ? 6 : 1, alongX ? 1 : 6, 16, sign);
        // The block has no awning, topper or counter.
        return;
    }
    // The walls take 55% of the height and the awning 3 units more; the topper gets the rest. At
    // height 45 the walls end at 24.75, the awning at 27.75 and the sign's box at 42.
    const float body = height * 0.55f;
    Box(picture, 4, 4, 0, 24, 24, body, RemapPaint);
    // Seven stripes of 4 run from 2 to 30, overhanging the 24-wide walls by 2 on each side. The
    // even ones are cream, so both outer stripes match.
    for (int stripe = 0; stripe < 7; stripe++)
        Box(picture, 2 + stripe * 4, 2, body, 4, 28, 3, stripe % 2 ? Trim : Paint{RampCream});
    if (topper == PizzaDisc) {
        // A pizza standing on its edge over the roof: crust, cheese and slices of sausage.
        Box(picture, 14, 14, body + 3, 4, 4, height - body - 24, Paint{RampGrey});
        for (float r = 0; r <= 11; r += 0.5f)
            for (float a = 0; a < 2 * Pi; a += 0.4f / std::max(r, 1.0f)) {
                const float across = r * std::cos(a), up = r * std::sin(a);
                const bool crust = r > 9.5f;
                // Adding 20 keeps both terms positive, since they stay within 11 of zero. The meat
                // therefore falls in diagonal bands that repeat every 7 units of across + up; the
                // centre, 40 mod 7 = 5, is cheese.
                const bool sausage =
                    !crust && std::fmod(std::abs(across + 20) + std::abs(up + 20), 7.0f) < 1.6f;
                const Paint paint = crust     ? Paint{RampOrange}
                                    : sausage ? Paint{RampDarkRed}
                                              : Paint{RampYellow};
                // Moving x and y by 0.7 in opposite senses stands the disc across the tile's
                // diagonal at nearly its full width, as 0.7 is close to the cosine of 45 degrees.
                picture.Plot(16 - across * 0.7f, 16 + across * 0.7f, height - 11 + up,
                             paint.Shade(crust ? 6 : 9));
            }
    } else if (topper == PopcornTub) {
        // A striped tub brimming with popcorn.
        for (float a = 0; a < 2 * Pi; a += 0.05f)
            for (float h = 0; h <= height - body - 14; h += 0.5f) {
                // The tub widens upwards: at height 77 it goes from radius 7 to about 9.5. The
                // next line cuts the circle into sixteen stripes, eight of each colour.
                const float r = 7 + h * 0.12f;
                const bool stripe = int(a * 8 / Pi) % 2 == 0;
                picture.Plot(16 + r * std::cos(a), 16 + r * std::sin(a), body + 3 + h,
                             stripe ? Paint{RampRed}.Shade(7) : Paint{RampCream}.Shade(10));
            }
        // Steps of 2.4 radians scatter the kernels instead of lining them up, at radii 0, 2.2, 4.4
        // and 6.6. The lowest balls reach down to height - 11.2, just under the tub's rim at
        // height - 11.
        for (int kernel = 0; kernel < 14; kernel++) {
            const float a = float(kernel) * 2.4f, r = float(kernel % 4) * 2.2f;
            Ball(picture, 16 + r * std::cos(a), 16 + r * std::sin(a), height - 9 + float(kernel % 3), 2.2f,
                 Paint{RampCream});
        }
    } else {
        Box(picture, 8, 8, body + 3, 16, 16, height - body - 6, sign);
        Ball(picture, 16, 16, height - 2, 3, sign);
    }
    // The counter is a shelf 16 long and 2 deep that touches the wall from outside: on the -x side
    // for direction 0, +y for 1, +x for 2 and -y for 3.
    const float cx = direction == 0   ? 2
                     : direction == 2 ? 28
                                      : 8,
                cy = direction == 1   ? 28
                     : direction == 3 ? 2
                                      : 8;
    Box(picture, cx, cy, 8, direction % 2 ? 16 : 2, direction % 2 ? 2 : 16, 4, Paint{RampCream});
}

// Eight steps of Pi / 32 cover the Pi / 4 between two spokes, after which the wheel looks the same
// again; eight images per view are therefore enough for a full turn.
void WheelImage(Picture& picture, uint32_t index) {
    const bool alongY = (index / 8) % 2 == 1;
    Wheel(picture, {16, 16, 68, alongY}, 56, float(index % 8) * Pi / 32, RemapPaint);
}

void WheelRider(Picture& picture, uint32_t index) {
    const bool alongY = (index / 128) % 2 == 1;
    // Place 0 is the bottom of the wheel, at height 68 - 52 = 16, and place 32 is level with the
    // hub on the positive side. The centre matches WheelImage's, and 52 keeps the seat inside the
    // rim at 56.
    const float a = float(index % 128) * 2 * Pi / 128 - Pi / 2;
    float x, y, z;
    Upright{16, 16, 68, alongY}.At(52, a, x, y, z);
    Box(picture, x - 3, y - 3, z - 4, 6, 6, 2, Trim);
    Figure(picture, x, y, z - 2);
}

// One pair of legs per image. They meet at height 68, the hub's height in WheelImage and
// WheelRider, and the three have to agree.
void WheelSupport(Picture& picture, uint32_t index) {
    const bool alongY = index >= 2, front = index % 2 == 1;
    const float side = front ? 10.0f : -10.0f;
    for (float leg : {-24.0f, 24.0f})
        Bar(picture, 16 + (alongY ? side : leg), 16 + (alongY ? leg : side), 0, 16 + (alongY ? side : 0),
            16 + (alongY ? 0 : side), 68, 1.5f, RemapPaint);
}

void SimulatorCabin(Picture& picture, uint32_t index) {
    // Four images share a frame and come out alike, as the view is not used. Frames 0..3 stay
    // level for the door; later ones tilt by a slope of at most 0.2, which lifts or lowers the
    // ends at x = 10 and -10 by up to 2.
    const uint32_t frame = index / 4;
    const float tilt = frame < 4 ? 0 : std::sin(float(frame) * 0.7f) * 0.2f;
    for (float x = -10; x <= 10; x += 0.5f)
        for (float y = -8; y <= 8; y += 0.5f)
            for (float z = 0; z <= 18; z += 0.5f) {
                // Only the side walls and the roof are plotted; the inside and the underside are
                // skipped.
                const bool surface = x < -9.5f || x > 9.5f || y < -7.5f || y > 7.5f || z > 17.5f;
                if (!surface) continue;
                const float lift = 12 + z + x * tilt;
                picture.Plot(x, y, lift,
                             z > 17.5f ? RemapPaint.Shade(9) : RemapPaint.Shade(x > 9.5f ? 5 : 7));
            }
    // The pedestal is 12 high, the height at which the level cabin starts.
    Box(picture, -4, -4, 0, 8, 8, 12, Trim);
    // The door swings open in frames 1..3.
    if (frame >= 1 && frame <= 3) Box(picture, 10, -4, 12, 1 + float(frame) * 2, 8, 12, Paint{RampDarkBlue});
}

void SimulatorStairs(Picture& picture, uint32_t index) {
    // The first four images are the stairs, with steps 12, 9, 6 and 3 high leading down from the
    // cabin's side at x = 10; the top one is level with the cabin's floor. Later images are the
    // flat base.
    if (index < 4) {
        for (int step = 0; step < 4; step++)
            Box(picture, 10 + step * 3, -4, 0, 3, 8, 12 - step * 3, Paint{RampGrey});
        return;
    }
    Box(picture, -12, -12, 0, 24, 24, 1, Paint{RampGrey});
}

// Six arms slope from height 60 at the axis to 50 at radius 30. The index wraps after one full
// turn.
void GravitronRotor(Picture& picture, uint32_t index) {
    const float turn = float(index % GravitronTurnCount) * 2 * Pi / GravitronTurnCount;
    for (int spoke = 0; spoke < 6; spoke++) {
        const float a = turn + spoke * Pi / 3;
        Bar(picture, 16, 16, 60, 16 + 30 * std::cos(a), 16 + 30 * std::sin(a), 50, 1, Trim);
    }
    Ball(picture, 16, 16, 62, 4, RemapPaint);
}

void GravitronBase(Picture& picture) {
    for (float r = 0; r <= 34; r += 0.5f)
        for (float a = 0; a < 2 * Pi; a += 0.5f / std::max(r, 1.0f))
            picture.Plot(16 + r * std::cos(a), 16 + r * std::sin(a), 2, RemapPaint.Shade(r > 33 ? 5 : 8));
    Box(picture, 13, 13, 2, 6, 6, 56, Trim);
}

// The drum of cars seen by bank, doors opening, or with a pair of riders against its wall.
void GravitronCar(Picture& picture, uint32_t index) {
    // Part 0 is the drum and later parts are pairs of riders. Within a part, places below 64 are
    // banked, repeating every 16, and those from 64 on are level with the doors one to three steps
    // open.
    const uint32_t part = index / GravitronRiderStep, at = index % GravitronRiderStep;
    const bool doors = at >= 64;
    // The bank is a slope along x: place 15 gives 0.6, which lifts the wall at radius 28 by 16.8
    // on one side and lowers it as much on the other.
    const float bank = doors ? 0 : float(at % 16) * 0.04f;
    const float open = doors ? float((at - 64) % 3 + 1) : 0;
    for (float a = 0; a < 2 * Pi; a += 0.02f)
        for (float h = 0; h < 22; h += 0.5f) {
            const float x = 16 + 28 * std::cos(a), y = 16 + 28 * std::sin(a);
            const float z = 20 + h + 28 * std::cos(a) * bank;
            // The remainder by Pi / 4 makes eight doorways. Each is left unplotted over 0.08
            // radians per step, about 6.7 units wide at step 3.
            const bool door = doors && std::fmod(a, Pi / 4) < 0.08f * open;
            if (part == 0 && !door)
                picture.Plot(x, y, z, int(a * 8) % 2 ? RemapPaint.Shade(7) : Trim.Shade(7));
        }
    if (part == 0) return;
    for (int rider = 0; rider < 2; rider++) {
        // Ten seats, 36 degrees apart, are filled in pairs: part 1 takes seats 2 and 3, and part 5
        // wraps round to 0 and 1. The height uses the drum's bank, so the riders keep to the wall
        // as it tilts.
        const float a = float(part * 2 + rider) * Pi / 5;
        Figure(picture, 16 + 25 * std::cos(a), 16 + 25 * std::sin(a), 26 + 25 * std::cos(a) * bank,
               rider ? Trim : RemapPaint);
    }
}

// A ring standing up round its rider, turning by frame about the view's x axis.
void SpaceRing(Picture& picture, uint32_t index) {
    const bool rider = index >= SpaceRingsRiderStep;
    // Each turn step has four images, the odd ones for the view along y. Rider images ignore the
    // turn and are all the same.
    const uint32_t ring = rider ? index - SpaceRingsRiderStep : index;
    const float turn = float(ring / 4) * 2 * Pi / SpaceRingsPitchCount;
    const bool alongY = ring % 2 == 1;
    if (rider) {
        Figure(picture, 0, 0, 9);
        return;
    }
    // A tube of the ring's colour, thick enough to read from afar.
    for (float a = 0; a < 2 * Pi; a += 0.03f)
        for (float w = -2; w <= 2; w += 0.5f)
            for (float t = -1.5f; t <= 1.5f; t += 0.5f) {
                // The turn acts on the level part of the circle alone, sharing it between x and y;
                // the height 11 + up does not change with it. At turn 0 the ring stands fully
                // along its view's axis.
                const float along = (10 + t) * std::cos(a), up = (10 + t) * std::sin(a);
                const float x = alongY ? w : along * std::cos(turn), y = alongY ? along * std::cos(turn) : w;
                picture.Plot(x + (alongY ? along * std::sin(turn) : 0), y + (alongY ? 0 : along * std::sin(turn)),
                             11 + up, RemapPaint.Shade(t > 1 ? 9 : 6));
            }
    Box(picture, -1, -1, 0, 2, 2, 2, Trim);
}

// The scrambled eggs turn about the middle of their base: nine arms from the hub, a tub at the end of
// each, the whole turned by frame, a 216th of a turn each.
constexpr float EggsCentre = 16, EggsArm = 30, EggsTub = 7, EggsArmCount = 9;
// Used by both the rotor and its riders; one formula for the two keeps the riders in their tub.
float EggsAngle(uint32_t frame) {
    return float(frame) * 2 * Pi / float(ScrambledEggsTurnFrames);
}

void EggsRotor(Picture& picture, uint32_t frame) {
    Box(picture, EggsCentre - 3, EggsCentre - 3, 0, 6, 6, 18, Trim);
    Ball(picture, EggsCentre, EggsCentre, 19, 5, RemapPaint);
    for (int arm = 0; arm < int(EggsArmCount); arm++) {
        const float a = EggsAngle(frame) + float(arm) * 2 * Pi / EggsArmCount;
        const float x = EggsCentre + EggsArm * std::cos(a), y = EggsCentre + EggsArm * std::sin(a);
        Bar(picture, EggsCentre, EggsCentre, 17, x, y, 9, 1.5f, Trim);
        // The tub: an open bowl in the cars' colour, its rim lit and its far side in shade.
        for (float t = 0; t < 2 * Pi; t += 0.08f)
            for (float h = 0; h <= 5; h += 0.5f) {
                // The bowl widens from radius 5.5 at its bottom to 7 at the rim. Only the top row,
                // h = 5, gets the brightest shade.
                const float r = EggsTub - (5 - h) * 0.3f;
                const bool lit = std::cos(t) + std::sin(t) > 0;
                picture.Plot(x + r * std::cos(t), y + r * std::sin(t), 3 + h,
                             RemapPaint.Shade(h > 4.5f ? 10 : lit ? 7 : 5));
            }
        Box(picture, x - 1, y - 1, 0, 2, 2, 3, Trim);
    }
}

// Two riders side by side in the tub at the turn's frame.
void EggsRiders(Picture& picture, uint32_t frame) {
    // This is arm 0 at the given frame. Riders of another arm are the same picture at a later
    // frame: with 216 frames to a turn, the next arm's tub is 24 frames on.
    const float a = EggsAngle(frame);
    const float x = EggsCentre + EggsArm * std::cos(a), y = EggsCentre + EggsArm * std::sin(a);
    // A step of 1.8 at right angles to the arm, so the two sit 3.6 apart. At frame 0 that is along
    // y and leaves 0.6 between bodies 3 wide.
    const float acrossX = -std::sin(a) * 1.8f, acrossY = std::cos(a) * 1.8f;
    Figure(picture, x - acrossX, y - acrossY, 5, RemapPaint);
    Figure(picture, x + acrossX, y + acrossY, 5, Trim);
}

// The haunted house over its base: dark walls, a steep roof, a turret on its near corner and lit
// windows; its door on the side the view looks at (+y in even views, +x in odd ones). It is drawn
// from the base's three near corners only, so nothing of it rises far behind them.
constexpr float HouseLow = -22, HouseHigh = 54, HouseWalls = 50, HouseRoof = 30;
constexpr float HouseDoorFrom = 10, HouseDoorWidth = 12, HouseDoorHeight = 24;

void HauntedHouse(Picture& picture, uint32_t direction) {
    const float length = HouseHigh - HouseLow;
    Box(picture, HouseLow, HouseLow, 0, length, length, HouseWalls, Paint{RampPurple});
    const float half = length / 2, middle = HouseLow + half;
    for (float x = HouseLow - 2; x <= HouseHigh + 2; x += 0.5f)
        for (float y = HouseLow - 2; y <= HouseHigh + 2; y += 0.5f) {
            // The larger of the two distances makes square contours and so a four-sided pyramid:
            // height 80 at the middle, falling to the wall tops at 50 where reach is 40. The last
            // two units are the eave that hangs past the walls.
            const float reach = std::max(std::abs(x - middle), std::abs(y - middle));
            const float z = HouseWalls + HouseRoof * (1 - reach / (half + 2));
            const bool eave = reach > half;
            picture.Plot(x, y, z, Paint{RampDarkBlue}.Shade(eave ? 3 : (x > y ? 5 : 7)));
        }
    Box(picture, HouseHigh - 10, HouseHigh - 10, 0, 14, 14, HouseWalls + 14, Paint{RampGrey});
    Cone(picture, HouseHigh - 3, HouseHigh - 3, HouseWalls + 14, 10, 16, Paint{RampDarkRed});
    // Windows lit from within on both faces in view, two rows, but over the door.
    const bool alongX = direction % 2 == 0;
    // Columns start at -16, -2, 12 and 26; the last ends at 32, clear of the turret, which begins
    // at 44.
    for (float along = HouseLow + 6; along < HouseHigh - 20; along += 14)
        for (float up : {12.0f, 32.0f}) {
            // With these columns only the lower window at 12 counts as over the door. It is left
            // out on the face that has the door and kept on the other.
            const bool overDoor = up < HouseDoorHeight && along + 6 > HouseDoorFrom - 2 &&
                                  along < HouseDoorFrom + HouseDoorWidth + 2;
            if (!(alongX && overDoor))
                Box(picture, along, HouseHigh + 0.5f, up, 6, 0.2f, 8, Paint{RampYellow});
            if (!(!alongX && overDoor))
                Box(picture, HouseHigh + 0.5f, along, up, 0.2f, 6, 8, Paint{RampYellow});
        }
    // The door lies 0.6 in front of the wall, and HauntedDoor starts at 0.7, so its layers come in
    // front of this closed door.
    Box(picture, alongX ? HouseDoorFrom : HouseHigh + 0.6f, alongX ? HouseHigh + 0.6f : HouseDoorFrom, 0,
        alongX ? HouseDoorWidth : 0.2f, alongX ? 0.2f : HouseDoorWidth, HouseDoorHeight, Paint{RampBrown});
}

// The door swinging in on its hinge, step by step, showing more of the dark within and, once it is
// well open, eyes in the dark.
void HauntedDoor(Picture& picture, uint32_t index) {
    const bool alongX = (index / HauntedHouseDoorFrames) % 2 == 0;
    // Runs from one step open up to 1 and is never 0; the closed door is part of HauntedHouse's
    // own picture.
    const float open = float(index % HauntedHouseDoorFrames + 1) / float(HauntedHouseDoorFrames);
    // Maps a point on the door to the face in view; out is the distance towards the viewer. Dark
    // at 0, eyes at 0.1 and leaf at 0.2 stack in that order.
    const auto plot = [&](float along, float out, float z, uint8_t colour) {
        if (alongX)
            picture.Plot(HouseDoorFrom + along, HouseHigh + 0.7f + out, z, colour);
        else
            picture.Plot(HouseHigh + 0.7f + out, HouseDoorFrom + along, z, colour);
    };
    for (float along = 0; along <= HouseDoorWidth; along += 0.5f)
        for (float z = 0; z <= HouseDoorHeight; z += 0.5f)
            plot(along, 0, z, Paint{RampGrey}.Shade(0));
    // The leaf's width as seen shrinks with the cosine of its angle, to an edge when fully open.
    // The hinge is at the far end, along = 12, so the gap grows from along = 0.
    const float leaf = HouseDoorWidth * std::cos(open * Pi / 2);
    // Past 0.6 the leaf begins beyond about 4.95, which leaves both eyes, at 1.5 and 3.5, in the
    // gap.
    if (open > 0.6f)
        for (float eye : {1.5f, 3.5f})
            for (float z = 15; z <= 16.5f; z += 0.5f)
                plot(eye, 0.1f, z, Paint{RampYellow}.Shade(11));
    for (float along = HouseDoorWidth - leaf; along <= HouseDoorWidth; along += 0.5f)
        for (float z = 0; z <= HouseDoorHeight; z += 0.5f)
            plot(along, 0.2f, z, Paint{RampBrown}.Shade(z > HouseDoorHeight - 1 ? 9 : 6 - int(open * 3)));
}

} // namespace

// Picks the painter by the range's param and passes it the image's offset in the range. The offset
// is unsigned, so image must not lie before range.first. Hedges and stalls get the image number
// itself, because they compare it with named images. A param without a case draws nothing.
void FlatRidePartImage(Picture& picture, const ImageRange& range, uint32_t image) {
    const uint32_t index = image - range.first;
    switch (range.param) {
    case PartSlideFloor:
        return Floor(picture, 0, 0, 32, int(index), Paint{RampCream}, RemapPaint);
    case PartSlideFence:
    case PartSquareFence:
        // The slide's fence runs along x for offset 1 alone, the square one for any odd offset.
        return Fence(picture, range.param == PartSlideFence ? index == 1 : index % 2 == 1, RemapPaint);
    case PartBumperFence:
        return Fence(picture, index == 0, Paint{RampGrey});
    case PartSlideGuest:
        return SlideGuest(picture, index);
    case PartSlideTower:
        return SlideTower(picture);
    case PartBumperFloor:
        return Floor(picture, 0, 0, 30, 0, Paint{RampGrey}, Paint{RampDarkBlue});
    case PartBumperRoof:
        // The roof is two edge beams and a wide one across the middle. Its posts reach from -30 up
        // to 0, so the image's origin is at roof height; offset 0 alone carries them.
        Box(picture, 0, 0, 0, 32, 1, 2, RemapPaint);
        Box(picture, 0, 0, 0, 1, 32, 2, RemapPaint);
        Box(picture, 15, 0, 0, 2, 32, 2, Trim);
        for (float post : {0.0f, 31.0f})
            if (index == 0) Box(picture, post, post, -30, 1, 1, 30, Trim);
        return;
    case PartBumperGlass:
        return Box(picture, 1, 1, 1, 30, 30, 0.5f, Paint{RampLightBlue});
    case PartMazeHedge:
        return MazeHedge(picture, image);
    case PartShipHull:
        return ShipHull(picture, index);
    case PartShipFrame:
        return ShipFrame(picture, index >= 2);
    case PartInverterHull:
        return InverterHull(picture, index);
    case PartInverterFrame:
        return InverterFrame(picture, index);
    case PartStall:
        return Stall(picture, image);
    case PartSquareFloor:
        return Floor(picture, 0, 0, 32, int(index), Paint{RampCream}, RemapPaint);
    case PartWheel:
        return WheelImage(picture, index);
    case PartWheelRider:
        return WheelRider(picture, index);
    case PartWheelSupport:
        return WheelSupport(picture, index);
    case PartSimulatorCabin:
        return SimulatorCabin(picture, index);
    case PartSimulatorStairs:
        return SimulatorStairs(picture, index);
    case PartGravitronRotor:
        return GravitronRotor(picture, index);
    case PartGravitronBase:
        return GravitronBase(picture);
    case PartGravitronCar:
        return GravitronCar(picture, index);
    case PartSpaceRing:
        return SpaceRing(picture, index);
    case PartEggsRotor:
        return EggsRotor(picture, index);
    case PartEggsRider:
        return EggsRiders(picture, index);
    case PartHauntedHouse:
        return HauntedHouse(picture, index);
    case PartHauntedDoor:
        return HauntedDoor(picture, index);
    default:
        return;
    }
}
