// Cars and their riders, wrecks, splashes and wakes, cabins, the flat rides' structures, the
// stand-in track and people: plain shapes in the image's own frame (the view's), coloured through the
// painters' remaps (primary: body, track main colour, tshirt; secondary: trim, additional colour).
#include <cmath>

#include "datagen.h"
#include "gfx/image_table.h"
#include "picture.h"
#include "rides/ride_type.h"

namespace {

// Turns numbered image ranges into pictures by working out, from an image's place in its range,
// the pose, frame or direction to show, then drawing solids for it. WriteRideImages picks a range
// function by kind and lends them one Picture, which gathers pixels and depth until Put crops,
// writes and clears it. An image must therefore end in its Put before the next is drawn, and one
// with nothing drawn comes out as a single blank pixel. Turned or tilted solids pass through
// CarFrame and CarBlock, upright ones through Box, Disc and Ball. Overlaps are settled by depth,
// with the later plot winning a tie.
constexpr float Pi = 3.14159265f;
constexpr Paint Trim = {RampSecondary};
constexpr Paint Skin = {RampSand};
// The value an untouched pixel has. Plotting it still writes depth, so a masked block cuts a hole
// that farther shapes can't fill.
constexpr uint8_t Transparent = 0;

// A frame of a car: its centre, heading (radians, 0 towards -x, turning towards +y), pitch (up
// positive) and roll; points are given as (along, across, up) in the car.
struct CarFrame {
    float x, y, z;
    float heading, pitch, roll;

    // The axes are right-handed neither by name nor by sign, so check with numbers: at heading 0
    // with no tilt, (3, 2, 1) lands at (x - 3, y - 2, z + 1). Positive pitch lifts the end with
    // larger `along`, and positive roll lifts the side with larger `across`.
    void Point(float along, float across, float up, float& wx, float& wy, float& wz) const {
        // Roll about the car's length, then pitch about its width, then heading.
        const float a1 = across * std::cos(roll) - up * std::sin(roll);
        const float u1 = across * std::sin(roll) + up * std::cos(roll);
        const float l2 = along * std::cos(pitch) - u1 * std::sin(pitch);
        const float u2 = along * std::sin(pitch) + u1 * std::cos(pitch);
        // (hx, hy) is the unit vector forwards on the ground; (-hy, hx) is the one for `across`.
        const float hx = -std::cos(heading), hy = std::sin(heading);
        wx = x + l2 * hx - a1 * hy;
        wy = y + l2 * hy + a1 * hx;
        wz = z + u2;
    }
};

// A solid block in the car's frame, plotted through its volume at half steps (the depth buffer keeps
// the surface the viewer sees); shade by the face it is nearest to.
void CarBlock(Picture& picture, const CarFrame& frame, float along0, float along1, float across0,
              float across1, float up0, float up1, Paint paint, bool mask = false) {
    // Both ends are included, so a block thinner than half a unit still gets one layer, while
    // reversed bounds draw nothing.
    for (float l = along0; l <= along1; l += 0.5f)
        for (float a = across0; a <= across1; a += 0.5f)
            for (float u = up0; u <= up1; u += 0.5f) {
                // Samples within half a unit of a face form the shell. The inside is skipped
                // because the shell hides it anyway.
                const bool surface = l < along0 + 0.5f || l > along1 - 0.5f || a < across0 + 0.5f ||
                                     a > across1 - 0.5f || u < up0 + 0.5f || u > up1 - 0.5f;
                if (!surface) continue;
                float wx, wy, wz;
                frame.Point(l, a, u, wx, wy, wz);
                // The top is tested first, so an edge shared by top and side takes the bright 9.
                // The faces are the car's own, so the shading turns with the car instead of
                // staying fixed to the view.
                const int shade = u > up1 - 0.5f ? 9 : (a > across1 - 0.5f || a < across0 + 0.5f) ? 6 : 4;
                picture.Plot(wx, wy, wz, mask ? Transparent : paint.Shade(shade));
            }
}

// Lengths and widths reach this far either side of the car's centre, while height is measured up
// from its floor.
struct ShapeSize {
    float halfLength, halfWidth, height;
};

// With `mask` the body is plotted as blank pixels with real depth. Rider parts behind it are then
// rejected and those in front replace it, which leaves a rider image that can lie over the car's
// own image.
void CarBody(Picture& picture, const CarFrame& frame, uint8_t shape, const ShapeSize& size, bool mask) {
    const float l = size.halfLength, w = size.halfWidth, h = size.height;
    // Behind the riders only the seat's lower part hides them.
    if (mask) return CarBlock(picture, frame, -l, l, -w, w, 0, h * 0.45f, RemapPaint, true);
    // The masked case has already returned, so `mask` is false from here on. The larger `along`
    // end is the front, which is where the boat's bow and the locomotive's cab-height block go.
    switch (shape) {
    case VehicleShapeBoat:
        CarBlock(picture, frame, -l, l, -w, w, 0, h * 0.6f, RemapPaint, mask);
        CarBlock(picture, frame, l - 1.5f, l, -w + 1, w - 1, h * 0.6f, h, Trim, mask);
        return;
    case VehicleShapeCarriage:
        CarBlock(picture, frame, -l, l, -w, w, 0, h * 0.4f, Trim, mask);
        CarBlock(picture, frame, -l + 1, l - 1, -w, w, h * 0.4f, h, RemapPaint, mask);
        return;
    case VehicleShapeLocomotive:
        CarBlock(picture, frame, -l, l, -w, w, 0, h * 0.3f, Trim, mask);
        CarBlock(picture, frame, -l, l * 0.3f, -w + 1, w - 1, h * 0.3f, h * 0.7f, RemapPaint, mask);
        CarBlock(picture, frame, l * 0.3f, l, -w, w, h * 0.3f, h, RemapPaint, mask);
        CarBlock(picture, frame, -l, -l + 1.5f, -1.5f, 1.5f, h * 0.7f, h, Paint{RampGrey}, mask);
        return;
    case VehicleShapeChair:
        CarBlock(picture, frame, -l, l, -w, w, 0, 2, RemapPaint, mask);
        CarBlock(picture, frame, l - 1.5f, l, -w, w, 2, h, Trim, mask);
        return;
    default:
        CarBlock(picture, frame, -l, l, -w, w, 0, h * 0.5f, RemapPaint, mask);
        CarBlock(picture, frame, -l, -l + 1, -w, w, h * 0.5f, h, Trim, mask);
        return;
    }
}

// The riders of pair `pair` seated in the car: two heads over shirts in the primary remap.
void RiderPair(Picture& picture, const CarFrame& frame, const ShapeSize& size, int pair) {
    // Spreads four pairs evenly from front to back, one unit in from the ends. With a half length
    // of 10 the pairs 0 to 3 sit at 9, 3, -3 and -9.
    const float along = size.halfLength - 1 - pair * (2 * size.halfLength - 2) / 3;
    for (int side = 0; side < 2; side++) {
        const float across = side == 0 ? -size.halfWidth / 2 : size.halfWidth / 2;
        // The two shirts take different remaps, so neighbours can be coloured apart. They start at
        // half the car's height, just above the mask's top at 0.45 of it.
        CarBlock(picture, frame, along - 1.5f, along + 1.5f, across - 1.5f, across + 1.5f, size.height * 0.5f,
                 size.height * 0.5f + 5, side == 0 ? RemapPaint : Trim);
        // The head's centre goes through the frame so that it leans with a pitched or rolled car;
        // the ball itself needs no turning.
        float wx, wy, wz;
        frame.Point(along, across, size.height * 0.5f + 7, wx, wy, wz);
        Ball(picture, wx, wy, wz, 1.4f, Skin);
    }
}

// Radians by tilt class, read in step with TiltRoll: classes 0 to 4 pitch without rolling, and 5
// and 6 roll without pitching. Both tables must keep the same order.
constexpr float TiltPitch[VehicleTiltClassCount] = {0.4f, 0.8f, -0.4f, -0.8f, 1.57f, 0, 0};
constexpr float TiltRoll[VehicleTiltClassCount] = {0, 0, 0, 0, 0, 0.5f, -0.5f};

// The car frame of a pose (restraint poses are level at their quarter heading) and frame.
CarFrame PoseFrame(const VehicleImageSet& set, uint8_t shape, int pose, int frame) {
    CarFrame car{0, 0, 0, 0, 0, 0};
    // A spinning car's poses are sixteenths of a turn, to which the frame adds eighths: pose 3,
    // frame 2 gives 67.5 + 90 = 157.5 degrees. Poses past the spin count come in threes for each
    // quarter, and the integer division has to happen before the multiplication by 4, so the fifth
    // one past the count gives 5 / 3 * 4 = 4, or 90 degrees.
    if (shape == VehicleShapeSpinningCar) {
        const int spin = pose < VehicleSpinPoseCount ? pose : (pose - VehicleSpinPoseCount) / 3 * 4;
        car.heading = (spin * 22.5f + frame * 45.0f) * Pi / 180;
        return car;
    }
    if (pose < VehiclePoseLevelCount) {
        car.heading = pose * Pi / 8;
    } else if (pose < set.poses) {
        // Tilted poses run in fours, one for each quarter heading. The ninth past the level ones
        // gives tilt 2 and quarter 1: pitch -0.4, heading 90 degrees.
        const int tilt = (pose - VehiclePoseLevelCount) / 4;
        car.heading = ((pose - VehiclePoseLevelCount) % 4) * Pi / 2;
        car.pitch = TiltPitch[tilt];
        car.roll = TiltRoll[tilt];
    } else {
        // Three restraint stages share a heading, so the stage is left for VehicleSetImages to
        // draw.
        car.heading = ((pose - set.poses) / 3) * Pi / 2;
    }
    return car;
}

// The images of a set are ordered by copy, then pose, then frame. With a step of 100 and 2 frames,
// offset 205 is copy 2, pose 2, frame 1.
void VehicleSetImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    const uint8_t shape = range.param;
    const VehicleImageSet& set = VehicleImageSets[shape];
    const ShapeSize size{float(set.halfLength), float(set.halfWidth), float(set.height)};
    const uint32_t step = VehicleImageSetRiderStep(set);
    for (uint32_t offset = 0; offset < range.count; offset++) {
        const int copy = int(offset / step); // 0 the car, 1..4 a rider pair
        const int pose = int((offset % step) / set.frames);
        // Taken from the whole offset, so it matches the pose only while the rider step is a
        // multiple of set.frames.
        const int frame = int(offset % set.frames);
        const CarFrame car = PoseFrame(set, shape, pose, frame);
        // PoseFrame counts a spinning car's restraint poses from VehicleSpinPoseCount, so
        // set.poses must equal it for that shape.
        const bool restraint = pose >= set.poses;
        if (copy == 0) {
            CarBody(picture, car, shape, size, false);
            if (shape == VehicleShapeLocomotive) {
                // A wheel mark that goes round with the frame.
                const float turn = frame * Pi / 4;
                // The mark's centre follows an oval, 3 along and 2 up, on the side with positive
                // `across`. Frame 0 puts it at 3 along and 1.5 up, frame 2 at 0 along and 3.5 up,
                // and it is back after eight frames.
                CarBlock(picture, car, std::cos(turn) * 3 - 1, std::cos(turn) * 3 + 1, size.halfWidth,
                         size.halfWidth + 1, 1 + std::sin(turn) * 2, 2 + std::sin(turn) * 2, Paint{RampGrey});
            }
            if (restraint) {
                // The bar rises with the stage: 2, 6, then 10 above the car's height.
                const int opening = int((pose - set.poses) % 3);
                CarBlock(picture, car, -size.halfLength + 2, size.halfLength - 2, -0.5f, 0.5f,
                         size.height + 2 + opening * 4, size.height + 3 + opening * 4, Paint{RampGrey});
            }
        } else {
            // The mask has to share the picture with the riders, since its depth is what hides
            // their lower parts. Its blank pixels also count towards the image's bounds.
            CarBody(picture, car, shape, size, true);
            RiderPair(picture, car, size, copy - 1);
        }
        picture.Put(writer, range.first + offset);
    }
}

// --- Parts' cars and effects -------------------------------------------------------------------------

void CabinImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    for (uint32_t image = range.first; image < range.first + range.count; image++) {
        const uint32_t index = image - range.first;
        const bool rider = range.param == 31 && image >= WhoaBellyRiderImageFirst;
        if (rider) {
            // Three images in a row share a quarter and so look the same. The rider sits 4 out
            // from the middle, towards -x, +y, +x and -y for quarters 0 to 3.
            const int quarter = int((image - WhoaBellyRiderImageFirst) / 3);
            const float x = quarter == 0   ? -4
                            : quarter == 2 ? 4
                                           : 0,
                        y = quarter == 1   ? 4
                            : quarter == 3 ? -4
                                           : 0;
            Box(picture, x - 2, y - 2, 8, 4, 4, 6, RemapPaint);
            Ball(picture, x, y, 17, 2, Skin);
        } else if (index % 2 == (range.param == 31 ? 1u : 0u)) {
            Box(picture, -1, -1, 0, 2, 2, 40, Paint{RampGrey}); // the pole the cabin runs on
        } else {
            // Cabins take every other index, so the wall height falls by 4 from one to the next:
            // 24, 20, 16, 12 for param 31, and 22, 18, 14, 10 otherwise. The roof stays at 36, so
            // the gap below it widens as the wall sinks.
            const float open = float(index % 8) * 2;
            Box(picture, -8, -8, 0, 16, 16, 4, Trim);
            Box(picture, -8, -8, 4, 16, 16, 24 - open, RemapPaint);
            Box(picture, -8, -8, 36, 16, 16, 4, Trim);
        }
        picture.Put(writer, image);
    }
}

void WreckImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    for (uint32_t frame = 0; frame < range.count; frame++) {
        // The rise tips the grey slab up towards +x by 0, 1 or 2, so the picture repeats every
        // three frames.
        Box(picture, -4, -3, 0, 8, 6, 3, Paint{RampGrey}, float(frame % 3));
        Box(picture, -2, -1, 3, 3, 3, 2, Paint{RampDarkRed});
        picture.Put(writer, range.first + frame);
    }
}

void WaterImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    for (uint32_t index = 0; index < range.count; index++) {
        const int quarter = int(index / 8), frame = int(index % 8);
        // The pair of balls drifts from 10 to 17 away over the eight frames, on the side opposite
        // the quarter's heading: quarter 0 faces -x, so they lie at +x.
        const float back = 10 + frame;
        const float dx = quarter == 0 ? back : quarter == 2 ? -back : 0;
        const float dy = quarter == 1 ? -back : quarter == 3 ? back : 0;
        // For param 1 the height climbs and falls through 2, 3, 4, 5, 6, 5, 4, 3; otherwise the
        // balls stay low at 1.
        const float spray = range.param == 1 ? 6 - std::fabs(frame - 4.0f) : 1;
        // One of dx and dy is zero in quarters 0 to 3, and the two balls are set 6 either side
        // along that axis.
        for (int side = -1; side <= 1; side += 2)
            Ball(picture, dx + (dy != 0 ? side * 6.0f : 0), dy + (dx != 0 ? side * 6.0f : 0), spray, 2,
                 Paint{RampLightBlue});
        picture.Put(writer, range.first + index);
    }
}

// --- Flat-ride structures ---------------------------------------------------------------------------

// The structure stands over the middle of the centre tile: the image point is that tile's corner.
constexpr float CentreX = 16, CentreY = 16;

// CentreX and CentreY here are world units, unlike the pixel constants of the same names in
// Picture. The angle step shrinks as r grows, keeping samples about half a unit apart on the ring,
// and the lower limit of 1 avoids dividing by zero at the middle. The outermost unit is tested
// first, so the top has a dark rim too.
void Disc(Picture& picture, float radius, float z, float thickness, Paint paint) {
    for (float r = 0; r <= radius; r += 0.5f)
        for (float a = 0; a < 2 * Pi; a += 0.5f / std::max(r, 1.0f))
            for (float t = 0; t <= thickness; t += 0.5f)
                picture.Plot(CentreX + r * std::cos(a), CentreY + r * std::sin(a), z + t,
                             paint.Shade(r > radius - 1          ? 5
                                         : t >= thickness - 0.5f ? 9
                                                                 : 6));
}

// A frame turns the ride by 1/32 of a circle. The eight horses are 1/8 apart and their lift
// depends on the angle alone, so frame 4 looks the same as frame 0.
void MerryGoRound(Picture& picture, int frame) {
    Disc(picture, 36, 0, 3, Paint{RampCream});
    Box(picture, CentreX - 3, CentreY - 3, 3, 6, 6, 36, Trim);
    Disc(picture, 38, 39, 3, RemapPaint);
    for (int horse = 0; horse < 8; horse++) {
        const float a = frame * Pi / 16 + horse * Pi / 4;
        const float lift = 2 + 2 * std::sin(a * 2);
        Box(picture, CentreX + 28 * std::cos(a) - 2, CentreY + 28 * std::sin(a) - 2, 6 + lift, 4, 4, 6, Trim);
    }
}

// Uses the horses' radius of 28 but finer steps, 128 to the circle. The start is 13 steps on, so
// frame 0 stands at about 36.6 degrees.
void MerryGoRoundRider(Picture& picture, int frame) {
    const float a = (frame + 13) * 2 * Pi / 128;
    const float x = CentreX + 28 * std::cos(a), y = CentreY + 28 * std::sin(a);
    Box(picture, x - 1.5f, y - 1.5f, 14, 3, 3, 5, RemapPaint);
    Ball(picture, x, y, 21, 1.8f, Skin);
}

void Cinema(Picture& picture, int direction) {
    Box(picture, -24, -24, 0, 80, 80, 32, RemapPaint);
    Disc(picture, 36, 32, 8, Trim);
    // The walls run from -24 to 56, and the door is a thin slab just outside one of them. Zero
    // means no door on that axis. In directions 0 and 3 the door is on a wall turned away from the
    // viewer, so the building, drawn before it, hides it.
    const float dx = direction == 0   ? -25
                     : direction == 2 ? 57
                                      : 0,
                dy = direction == 1   ? 57
                     : direction == 3 ? -25
                                      : 0;
    if (dx != 0) Box(picture, dx, CentreY - 8, 0, 1, 16, 20, Paint{RampDarkRed});
    if (dy != 0) Box(picture, CentreX - 8, dy, 0, 16, 1, 20, Paint{RampDarkRed});
}

// A param other than 0, 1 or 2 draws nothing and still writes its images, as single blank pixels.
void StructureImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    for (uint32_t index = 0; index < range.count; index++) {
        if (range.param == 0) MerryGoRound(picture, int(index));
        if (range.param == 1) MerryGoRoundRider(picture, int(index));
        if (range.param == 2) Cinema(picture, int(index));
        picture.Put(writer, range.first + index);
    }
}

// --- The wooden coaster's own track: rails on close-set ties over the tile's middle, drawn from
// where the piece's box starts (2 in from the tile's edge across the track).

// Track climbing `rise` towards side `towards` (0 -x, 1 +y, 2 +x, 3 -y; with no rise, level along x
// or y); `nearRailOnly` draws the front rail that a steep transition adds as its second image.
void WoodenTrack(Picture& picture, int towards, float rise, bool chain, bool nearRailOnly = false) {
    // The parity of `towards` gives the axis, which is why level pieces can pass just 0 or 1.
    const bool alongX = towards % 2 == 0;
    const auto lift = [&](float along) {
        // True when the height falls as the coordinate grows. A rise of 16 towards -x gives 16 at
        // u = 0 and 4 at u = 24.
        const bool falling = towards == 0 || towards == 3;
        return rise * (falling ? 32 - along : along) / 32;
    };
    for (float u = 0; u < 32; u += 0.5f)
        for (float w = 5; w < 23; w += 0.5f) {
            const float x = alongX ? u : w, y = alongX ? w : u;
            const float z = lift(u);
            // The rails lie evenly about w = 14, which is the tile's middle of 16 less the box's
            // 2. Larger w is nearer the viewer on either axis.
            const bool nearRail = w >= 18 && w < 20, farRail = w >= 8 && w < 10;
            if (nearRailOnly) {
                if (nearRail) picture.Plot(x, y, z + 4, Trim.Shade(7));
                continue;
            }
            // Ties repeat every 3 units and fill the first half: u = 0, 0.5 and 1 are drawn, 1.5
            // to 2.5 are left open. Chain links fill 2 units in every 4.
            const bool tie = int(u * 2) % 6 < 3;
            const bool chainLink = chain && w >= 13 && w < 15 && int(u) % 4 < 2;
            if (nearRail || farRail) picture.Plot(x, y, z + 4, Trim.Shade(8));
            if (chainLink) picture.Plot(x, y, z + 3, Ramp(RampGrey, 2));
            if (tie) picture.Plot(x, y, z + 2, RemapPaint.Shade(6));
        }
}

// The steel family's photo camera, drawn from its box's corner: a grey body whose lens looks back
// along the track at the cars coming (cameras by view direction from v = 2), a yellow flash over it
// on the flash images; then the posts.
void SteelPhotoImage(Picture& picture, uint32_t image) {
    // The posts are tested first, so any number from there on draws one and the camera arithmetic
    // below never sees it.
    if (image >= SteelPhotoPostImage) return Box(picture, 0, 0, 0, 1, 1, 19, RemapPaint);
    const uint32_t at = image - SteelPhotoImageFirst;
    const bool flash = at >= PhotoFlashStep;
    // Lens offsets for the cameras of v = 2, 3, 0 and 1: towards -x, +y, +x, -y.
    constexpr float Lens[4][2] = {{-1.5f, 1}, {1, 3}, {3, 1}, {1, -1.5f}};
    // The flash images repeat the cameras' order, so the remainder finds the same lens.
    // PhotoFlashStep must not exceed the table's four rows.
    const float* lens = Lens[at % PhotoFlashStep];
    Box(picture, 0, 0, 14, 3, 3, 4, Paint{RampGrey});
    Box(picture, lens[0], lens[1], 15, 1.5f, 1.5f, 2, Paint{RampDarkBlue});
    if (flash) Box(picture, lens[0], lens[1], 17, 2, 2, 3, Paint{RampYellow});
}

// Groups are tested from the highest image number down, each by its lower bound alone, so the
// constants must stay in ascending order. An image must not come before WoodenLevelTo25Image, or
// the slope index would be negative.
void WoodenTrackImage(Picture& picture, uint32_t image) {
    if (image >= WoodenStationImage) {
        const uint32_t at = image - WoodenStationImage;
        if (at < 2) {
            WoodenTrack(picture, int(at), 0, false);
            // A slab 1 high under the track, 32 along it and 20 across, starting 2 in from the
            // edge.
            return Box(picture, at ? 2 : 0, at ? 0 : 2, 0, at ? 20 : 32, at ? 32 : 20, 1, Paint{RampGrey});
        }
        if (image >= WoodenCameraPostImage) return Box(picture, 0, 0, 0, 1, 1, 19, RemapPaint);
        const bool flash = image >= WoodenCameraImage + 4;
        Box(picture, 0, 0, 14, 3, 3, 4, Paint{RampGrey});
        if (flash) Box(picture, 0, 0, 18, 2, 2, 2, Paint{RampYellow});
        return;
    }
    if (image >= WoodenLevelChainImage) {
        if (image >= WoodenBrakesImage) {
            const int along = int(image - WoodenBrakesImage);
            WoodenTrack(picture, along, 0, false);
            // The brake bar takes the chain's place between the rails, 2 wide, and its top at 5
            // stands just above their 4.
            return Box(picture, along ? 13 : 0, along ? 0 : 13, 1, along ? 2 : 32, along ? 32 : 2, 4,
                       Paint{RampGrey});
        }
        if (image >= WoodenLevelImage) return WoodenTrack(picture, int(image - WoodenLevelImage), 0, false);
        return WoodenTrack(picture, int(image - WoodenLevelChainImage) % 2, 0, true);
    }
    // Slopes: six pieces of four view directions, the 60-degree transitions holding a second image
    // after their first two; then the same again with the chain.
    int at = int(image - WoodenLevelTo25Image);
    const bool chain = at >= WoodenSlopeChainStep;
    if (chain) at -= WoodenSlopeChainStep;
    struct Slot {
        int8_t towards;
        uint8_t rise;
        bool second;
    };
    // Indexed by the image's place in its group; `rise` is the climb across the whole tile. Index
    // 12 is the full piece climbing 32 towards -x and index 13 its front rail alone, while index
    // 16 has no second image after it.
    constexpr Slot Slots[] = {
        {0, 8, false},  {1, 8, false},  {2, 8, false},  {3, 8, false},  {0, 8, false},  {1, 8, false},
        {2, 8, false},  {3, 8, false},  {0, 16, false}, {1, 16, false}, {2, 16, false}, {3, 16, false},
        {0, 32, false}, {0, 32, true},  {1, 32, false}, {1, 32, true},  {2, 32, false}, {3, 32, false},
        {0, 32, false}, {0, 32, true},  {1, 32, false}, {1, 32, true},  {2, 32, false}, {3, 32, false},
        {0, 64, false}, {1, 64, false}, {2, 64, false}, {3, 64, false},
    };
    // Numbers past the table's 28 entries become level track, alternating between the axes,
    // instead of reading beyond its end.
    if (at >= int(std::size(Slots))) return WoodenTrack(picture, at % 2, 0, chain);
    const Slot& slot = Slots[at];
    WoodenTrack(picture, slot.towards, slot.rise, chain, slot.second);
}

// --- People: a figure facing its direction, 11 high; the shirt takes the primary remap, trousers
// the secondary, so a person is drawn in its own colours. Staff wear the shirt as a uniform;
// entertainers' costumes are their own colours.
constexpr uint8_t CostumeRamps[8] = {RampGrey,  RampOrange, RampGrey, RampCream,
                                     RampBrown, RampCream,  RampGrey, RampLightBlue};
constexpr Paint Sick = {RampGreen};

// Places are given in the body's frame, so the thing turns with the person and goes up with a
// jump. Sprite types without a case carry nothing.
void CarriedThing(Picture& picture, const CarFrame& body, uint8_t spriteType) {
    float wx, wy, wz;
    body.Point(1.5f, 2.5f, 6, wx, wy, wz); // in the right hand
    switch (spriteType) {
    case 1: // handyman's broom
        return CarBlock(picture, body, 1, 1.5f, 2.5f, 3, 0, 8, Paint{RampBrown});
    case 2: // mechanic's tool box
        return CarBlock(picture, body, 0, 2, 2.5f, 3.5f, 2, 4, Paint{RampRed});
    case 3:  // guard's cap
    case 20: // on patrol
        return CarBlock(picture, body, -1.5f, 2, -1.5f, 1.5f, 10.5f, 11, Paint{RampDarkBlue});
    case 12: // ice cream
    case 15: // drink
    case 21: // popcorn
        return CarBlock(picture, body, 1, 2, 2, 3, 5, 7.5f,
                        spriteType == 12 ? Paint{RampCream} : Paint{RampRed});
    case 13: // fries
    case 14: // burger
    case 19: // pizza
        return CarBlock(picture, body, 1, 2.5f, 1.5f, 3, 5, 6, Paint{RampYellow});
    case 16: // balloon on its string
        CarBlock(picture, body, 1.5f, 1.7f, 2.5f, 2.7f, 6, 13, Paint{RampGrey});
        // The balloon's centre at 15 less its radius of 2 meets the string's end at 13.
        body.Point(1.5f, 2.5f, 15, wx, wy, wz);
        return Ball(picture, wx, wy, wz, 2, RemapPaint);
    case 17: // candy floss
        return Ball(picture, wx, wy, wz + 1.5f, 1.5f, Paint{RampPink});
    case 18: // umbrella over the head
        CarBlock(picture, body, 0, 0.3f, 0, 0.3f, 8, 13, Paint{RampGrey});
        return CarBlock(picture, body, -3, 3, -3, 3, 13, 13.5f, Paint{RampRed});
    default:
        return;
    }
}

void PersonFigureImage(Picture& picture, const PersonImage& person) {
    CarFrame body{0, 0, 0, person.direction * Pi / 2, 0, 0};
    const bool sitting = person.actionSprite == 7;
    // One sine wave over the walk cycle, added to one leg and taken from the other. In an
    // eight-frame cycle, frame 2 sets them 1.5 forward and 1.5 back.
    const float stride = person.actionSprite == 0
                             ? std::sin(person.frame * 2 * Pi / PersonWalkFrames(person.spriteType)) * 1.5f
                             : 0;
    // Half a sine wave: up from the ground to 3 at the middle of the action and down again.
    const float lift =
        person.actionSprite == 4 ? std::sin(person.frame * Pi / PersonActionSpriteFrames) * 3 : 0;
    body.z = lift;
    const bool costume = person.figure == PersonFigureEntertainer;
    // Sprite types 4 to 11 map to costumes 0 to 7, and the mask keeps any other type inside the
    // table.
    const Paint shirt = costume ? Paint{CostumeRamps[(person.spriteType - 4) & 7]} : RemapPaint;
    const Paint legs = costume ? shirt : Trim;
    // Torso, arms and head are all placed from the hip, so sitting lowers them together by 2.
    const float hip = sitting ? 2.5f : 4.5f;
    if (sitting) {
        CarBlock(picture, body, -0.5f, 3.5f, -1.5f, 1.5f, 2, 3, legs); // thighs forward
    } else {
        CarBlock(picture, body, -0.6f + stride, 0.6f + stride, -1.5f, -0.3f, 0, hip, legs);
        CarBlock(picture, body, -0.6f - stride, 0.6f - stride, 0.3f, 1.5f, 0, hip, legs);
    }
    CarBlock(picture, body, -1, 1, -1.8f, 1.8f, hip, hip + 4, shirt);
    // Arms: raised while waving, forward while pointing, at the sides otherwise.
    const float wave = person.actionSprite == 3 ? 2 + std::sin(person.frame * Pi / 4) : 0;
    const float reach = person.actionSprite == 6 ? 2.5f : 0;
    // This arm alone moves: waving lifts it by 1 to 3, and pointing lengthens it forwards by 2.5.
    CarBlock(picture, body, -0.5f, 0.5f + reach, 1.8f, 2.6f, hip + 1 + wave, hip + 4 + wave, shirt);
    CarBlock(picture, body, -0.5f, 0.5f, -2.6f, -1.8f, hip + 1, hip + 4, shirt);
    float wx, wy, wz;
    const float bow = person.actionSprite == 5 ? 1.5f : 0;
    // A bow moves the head 1.5 forward and the same amount down while the torso stays upright.
    body.Point(bow, 0, hip + 5.5f - bow, wx, wy, wz);
    const bool sick = person.actionSprite == 0 && (person.spriteType == 24 || person.spriteType == 25);
    Ball(picture, wx, wy, wz, costume ? 2.6f : 1.6f, costume ? shirt : sick ? Sick : Skin);
    // Staff keep their tool or cap in every action, while others show what they carry in action
    // sprite 0 alone.
    if (person.actionSprite == 0 || person.figure == PersonFigureStaff)
        CarriedThing(picture, body, person.spriteType);
}

void PersonImages(ImageWriter& writer, Picture& picture, const ImageRange& range) {
    for (uint32_t image = range.first; image < range.first + range.count; image++) {
        // PersonImageAt takes the full image number, not the offset within the range.
        PersonFigureImage(picture, PersonImageAt(image));
        picture.Put(writer, image);
    }
}

} // namespace

void WriteRideImages(ImageWriter& writer) {
    // One picture serves every range, so its large buffers are allocated once. This relies on each
    // image ending in a Put, since leftover pixels would show in the next one.
    Picture picture;
    for (const ImageRange& range : ImageTable()) {
        switch (range.kind) {
        case ImageKind::VehicleSet:
            VehicleSetImages(writer, picture, range);
            break;
        case ImageKind::Cabin:
            CabinImages(writer, picture, range);
            break;
        case ImageKind::Wreck:
            WreckImages(writer, picture, range);
            break;
        case ImageKind::Wake:
            WaterImages(writer, picture, range);
            break;
        case ImageKind::FlatRideStructure:
            StructureImages(writer, picture, range);
            break;
        case ImageKind::PersonSet:
            PersonImages(writer, picture, range);
            break;
        case ImageKind::FlatRidePart:
            for (uint32_t image = range.first; image < range.first + range.count; image++) {
                // This function gets no writer, so the Put is done here; the kinds below that pass
                // the writer have no Put after them in the loop.
                FlatRidePartImage(picture, range, image);
                picture.Put(writer, image);
            }
            break;
        case ImageKind::TowerPart:
            for (uint32_t image = range.first; image < range.first + range.count; image++)
                WriteTowerImage(writer, picture, range, image);
            break;
        case ImageKind::StationPlatform:
            for (uint32_t image = range.first; image < range.first + range.count; image++)
                WriteStationPlatformImage(writer, picture, image);
            break;
        case ImageKind::PathTrack:
            for (uint32_t image = range.first; image < range.first + range.count; image++)
                WritePathTrackImage(writer, picture, range, image);
            break;
        case ImageKind::CoasterTrack:
            for (uint32_t image = range.first; image < range.first + range.count; image++) {
                if (range.param == RideTypeChairlift || range.param == RideTypeGoKarts) {
                    WriteGentleTrackImage(writer, picture, range, image);
                    continue;
                }
                if (range.param == RideTypeMiniatureRailroad || range.param == RideTypeMonorail ||
                    range.param == RideTypeBoatHire) {
                    WriteTransportTrackImage(writer, picture, range, image);
                    continue;
                }
                // The steel camera is told by its range's first image, not by ride type.
                // WaterRideImage must leave the picture untouched when it returns false, because
                // the wooden track is then drawn into the same picture; it is the fallback for
                // coaster ranges nothing else has claimed.
                if (range.first == SteelPhotoImageFirst)
                    SteelPhotoImage(picture, image);
                else if (!WaterRideImage(picture, range, image))
                    WoodenTrackImage(picture, image);
                picture.Put(writer, image);
            }
            break;
        default:
            break;
        }
    }
}
