// The palette, the cycled colour rings, the remap tables and the text colours.
#include <algorithm>
#include <array>
#include <cmath>

#include "datagen.h"
#include "gfx/graphics.h"
#include "gfx/text_draw.h"

namespace {

// Channels are plain ints so that blending and scaling can be done before anything is narrowed to
// a byte. The order here is red, green, blue, while GameColours and Ring both write blue first.
struct Rgb {
    int r, g, b;
};

// The hue is the base colour that Shade darkens and lightens. A ramp with no case here gets black,
// so its shades 0 to 6 are black and 7 to 11 greys up to 191.
constexpr Rgb RampHue(RampName ramp) {
    switch (ramp) {
    case RampGrey: return {128, 128, 128};
    case RampOlive: return {130, 130, 50};
    case RampSand: return {200, 170, 110};
    case RampYellow: return {230, 200, 40};
    case RampOrange: return {235, 130, 30};
    case RampGrass: return {90, 150, 50};
    case RampCream: return {235, 225, 195};
    case RampDarkGreen: return {30, 90, 40};
    case RampBrown: return {120, 80, 40};
    case RampDarkBlue: return {40, 60, 150};
    case RampPink: return {230, 120, 160};
    case RampTeal: return {40, 150, 140};
    case RampGreen: return {60, 160, 60};
    case RampRed: return {210, 40, 30};
    case RampPurple: return {130, 60, 170};
    case RampLightBlue: return {90, 150, 220};
    case RampSecondary: return {220, 110, 90};
    case RampDarkRed: return {130, 20, 30};
    }
    return {};
}

// Shades 0 to 6 scale the hue up from 15 percent of its strength; shades 7 to 11 blend it towards
// white, by 75 percent at the top. A channel of 128 gives 19 at shade 0, 118 at shade 6 and 223 at
// shade 11.
Rgb Shade(Rgb hue, int shade) {
    const double t = shade / 11.0;
    const auto mix = [t](int c) {
        if (t < 0.6) return static_cast<int>(c * (0.15 + 0.85 * t / 0.6));
        return static_cast<int>(c + (255 - c) * (t - 0.6) / 0.4 * 0.75);
    };
    return {mix(hue.r), mix(hue.g), mix(hue.b)};
}

// Entries 10..245 as blue, green, red triplets.
std::vector<uint8_t> GameColours(double brightness) {
    // Zeroed first, so an entry that nothing below fills is written as black.
    std::array<Rgb, 256> palette{};
    for (int ramp = 0; ramp < RampCount; ramp++)
        for (int shade = 0; shade < RampShades; shade++)
            palette[Ramp(ramp, shade)] = Shade(RampHue(RampName(ramp)), shade);
    palette[226] = {70, 70, 70};
    palette[227] = {170, 170, 170};
    palette[228] = {255, 240, 120};
    palette[229] = {255, 255, 255};
    for (int i = 0; i < 13; i++) palette[230 + i] = {40 + i * 4, 90 + i * 6, 170 + i * 5}; // water, cycled
    palette[243] = {255, 255, 255};
    palette[244] = {0, 0, 0};
    palette[245] = {255, 255, 200};
    std::vector<uint8_t> bytes;
    for (int entry = 10; entry <= 245; entry++) {
        const Rgb c = palette[entry];
        // The clamp comes before the cast, so a brightness above 1 saturates at 255 instead of
        // wrapping round.
        const auto scaled = [brightness](int v) { return static_cast<uint8_t>(std::clamp(v * brightness, 0.0, 255.0)); };
        bytes.push_back(scaled(c.b));
        bytes.push_back(scaled(c.g));
        bytes.push_back(scaled(c.r));
    }
    return bytes;
}

// The colours follow one full cosine wave from one end colour towards the other and back, so the
// last leads into the first without a jump when the ring is cycled. With 3 colours the wave is 0,
// then about 0.75 twice. A gloom above 1 could overflow the byte.
std::vector<uint8_t> Ring(int colours, Rgb from, Rgb to, double gloom) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < colours; i++) {
        const double t = (i % colours) / double(colours);
        const double wave = 0.5 - 0.5 * std::cos(t * 6.2831853);
        const auto c = [&](int a, int b) { return static_cast<uint8_t>((a + (b - a) * wave) * gloom); };
        bytes.push_back(c(from.b, to.b));
        bytes.push_back(c(from.g, to.g));
        bytes.push_back(c(from.r, to.r));
    }
    return bytes;
}

std::array<uint8_t, 256> Identity() {
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; i++) table[i] = static_cast<uint8_t>(i);
    return table;
}

// The ramp and shade of a game colour, for tables that shift every colour.
bool RampOf(int entry, int* ramp, int* shade) {
    if (entry < RampFirstEntry || entry >= RampFirstEntry + RampCount * RampShades) return false;
    *ramp = (entry - RampFirstEntry) / RampShades;
    *shade = (entry - RampFirstEntry) % RampShades;
    return true;
}

// A colour remap: the remappable range 0xF3..0xFE becomes the ramp's 12 shades.
std::vector<uint8_t> ColourRemap(int ramp) {
    auto table = Identity();
    // Entries outside the range keep their own value. Shade i lands on 0xF3 + i, so entry 245
    // takes shade 2 and entry 252 shade 9.
    for (int i = 0; i < RampShades; i++) table[RemapRangeFirst + i] = Ramp(ramp, i);
    return {table.begin(), table.end()};
}

// A table that darkens every game colour by some shades, or tints it into one ramp.
std::vector<uint8_t> ShiftRemap(int darker, int tintRamp) {
    auto table = Identity();
    for (int entry = 1; entry < 256; entry++) {
        int ramp = 0, shade = 0;
        if (!RampOf(entry, &ramp, &shade)) {
            // The cycled water entries belong to no ramp, so they are treated as a middle light
            // blue and shift with the rest. Other entries outside the ramps keep their identity
            // value.
            if (entry >= 230 && entry <= 242) {
                ramp = RampLightBlue;
                shade = 6;
            } else {
                continue;
            }
        }
        // A negative tintRamp keeps each colour's own ramp; otherwise only its shade survives.
        table[entry] = Ramp(tintRamp >= 0 ? tintRamp : ramp, shade - darker);
    }
    table[0] = 0;
    return {table.begin(), table.end()};
}

} // namespace

void WritePaletteImages(ImageWriter& writer) {
    // The size counts colours, not bytes: 236 entries from 10 to 245, three bytes each, make 708
    // bytes. The last argument is the first entry.
    writer.PutData(PaletteImage, GameColours(1.0), 236, 1, 10);
    // The intro's palettes: the game colours, so that its pictures read the same.
    for (uint32_t image : {0x95ceu, 0x95d2u, 0x95d5u, 0x95dcu}) writer.PutData(image, GameColours(1.0), 236, 1, 10);

    const double gloom[3] = {1.0, 0.8, 0.6};
    // Each ring takes three consecutive images, one per gloom level, so v is the offset within
    // each group.
    for (int v = 0; v < 3; v++) {
        writer.PutData(PaletteRingImage + v, Ring(15, {40, 100, 200}, {130, 190, 250}, gloom[v]), 15, 1);
        writer.PutData(PaletteRingImage + 3 + v, Ring(15, {250, 200, 40}, {250, 90, 20}, gloom[v]), 15, 1);
        writer.PutData(PaletteRingImage + 6 + v, Ring(3, {255, 60, 60}, {255, 230, 200}, gloom[v]), 3, 1);
    }

    // Colour remaps by remap index; the window colours' shades are their entries 245..252.
    for (int remap = 0; remap < RemapIndexCount; remap++) {
        std::vector<uint8_t> table;
        // The single indices must be tested before the range, since 40, 42 and 43 are also above
        // 39. The range tints without darkening, and the last case wraps round the ramps once the
        // index passes their count.
        if (remap == 27) table = ShiftRemap(1, RampLightBlue);      // water seen through
        else if (remap == 40) table = ShiftRemap(3, -1);            // deep gloom
        else if (remap == 42) table = ShiftRemap(1, -1);            // glass, light gloom
        else if (remap == 43) table = ShiftRemap(2, -1);            // gloom
        else if (remap > 39) table = ShiftRemap(0, (remap * 5) % RampCount);
        else table = ColourRemap(remap % RampCount);
        writer.PutData(RemapIndexTable[remap], table, 256, 1);
    }

    // Text colours by colour code: text colour, outline colour, two unused bytes.
    const uint8_t colours[TextColourCount][2] = {
        {Ramp(RampGrey, 0), Ramp(RampGrey, 10)},   {Ramp(RampGrey, 6), Ramp(RampGrey, 1)},
        {Ramp(RampGrey, 11), Ramp(RampGrey, 0)},   {Ramp(RampRed, 6), Ramp(RampGrey, 0)},
        {Ramp(RampGreen, 6), Ramp(RampGrey, 0)},   {Ramp(RampYellow, 8), Ramp(RampGrey, 0)},
        {Ramp(RampLightBlue, 7), Ramp(RampGrey, 0)}, {Ramp(RampDarkBlue, 5), Ramp(RampGrey, 11)},
        {Ramp(RampOrange, 7), Ramp(RampGrey, 0)},  {Ramp(RampPurple, 6), Ramp(RampGrey, 11)},
        {Ramp(RampBrown, 4), Ramp(RampCream, 9)},  {Ramp(RampCream, 10), Ramp(RampBrown, 2)},
        {Ramp(RampPink, 7), Ramp(RampGrey, 0)},    {Ramp(RampCream, 11), Ramp(RampGrey, 0)},
    };
    std::vector<uint8_t> table;
    // Four bytes per code, so code 3 starts at byte 12.
    for (const auto& colour : colours) table.insert(table.end(), {colour[0], colour[1], 0, 0});
    writer.PutData(TextColourTableImage, table, TextColourCount * 4, 1);
}
