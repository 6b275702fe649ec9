#pragma once
// Which image numbers hold what. Data elements (palette, rings, remaps, text colours) and the font
// glyphs are listed for the record; their contents come from palette.cpp and glyphs.cpp.
#include <cstdint>
#include <span>

enum class ImageKind : uint8_t {
    Data,           // a table, written by palette.cpp
    Glyph,          // written by glyphs.cpp
    SignImage,      // replaced at run time by the scrolling sign cache
    Surface,        // 19 slopes; param = style * 4 + variant (0 plain, 1 gridlines, 2 underground)
    Grass,          // 19 slopes of style 0 with longer grass; param = the set
    SurfaceOverlay, // 19 slopes, an outline in the remappable range
    FaceSet,        // one edge style's 84 face, water face, outline and tunnel images; param = style
    TunnelFrame,    // the four frame pieces of a vertical tunnel
    Water,          // 5 water surfaces; param 1 = glass form
    Path,           // 51 path pieces; param = path type * 2 + underground
    Fence,          // park fences: level, then the two sloping ends, per edge direction
    IntroPicture,
    WeatherSymbol,  // param = weather type
    Box,            // a plain shape filling its box, coloured by the range; param = ramp
    WoodenSection,  // a wooden type's full section, half section and (when listed) flat foot; param = type
    WoodenFlatFoot, // param = the wooden type whose posts it carries
    WoodenSlopeFoot, // 22 feet by slope, the last four the upper halves of the steep ones; param = type
    MetalColumn,    // 16 column pieces by length, then the full piece with a joint
    MetalFoot,      // 19 feet by slope
    MetalCrossbeam, // by crossbeam image: along x or y, half or whole tile
    Object,         // a thing standing in the park, shaped by its painter's box (object_images.cpp)
};

struct ImageRange {
    uint32_t first;
    uint32_t count;
    ImageKind kind;
    uint8_t param;
    const char* what;
};

std::span<const ImageRange> ImageTable();
// The range an image number falls in; null for the images outside every listed range.
const ImageRange* ImageRangeOf(uint32_t image);
