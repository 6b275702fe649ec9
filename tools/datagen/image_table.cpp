/*
 * Maps image numbers to what they hold, by a fixed list of ranges that each carry a kind, a param
 * for that kind and a description. ImageTable hands out the whole list, for callers that walk
 * every range, and ImageRangeOf finds the one range that holds a given number. Both read the same
 * constant array, so there is nothing to set up and no order of calls to keep. A number in no
 * range gives null, which the caller has to expect.
 */
#include "image_table.h"

#include <algorithm>
#include <array>

namespace {

using enum ImageKind;

// A range covers first up to, but not including, first + count, and where ranges adjoin the next
// first is the last one's end: 0x5194 with 19 images ends where 0x51A7 begins. A changed count
// therefore has to be checked against the range that follows. The list as a whole is not sorted,
// since the furniture and scenery part starts again at 0x1000. Kind and param do not name a range
// uniquely: the gridlines of surface style 5 appear twice with param 5 * 4 + 1 = 21, at 0x5252 and
// at 0x528B.
constexpr ImageRange Ranges[] = {
    {0x3E6, 1, Data, 0, "palette: the 236 game colours"},
    {0x3E7, 9, Data, 0, "palette rings: water, lights, flashes, by gloom"},
    {0x3F0, 16, SignImage, 0, "scrolling sign images"},
    {0x400, 1, Box, 12, "sign seen zoomed out"},
    {0x5040, 4, TunnelFrame, 0, "vertical tunnel frame"},
    {0x5044, 84, FaceSet, 0, "land faces, water faces, outlines, tunnels: edge style 0"},
    {0x5098, 84, FaceSet, 1, "edge style 1"},
    {0x50EC, 84, FaceSet, 2, "edge style 2"},
    {0x5140, 84, FaceSet, 3, "edge style 3"},
    {0x5194, 19, Surface, 0 * 4 + 0, "surface style 0 (grass)"},
    {0x51A7, 19, Surface, 0 * 4 + 1, "surface style 0, gridlines"},
    {0x51BA, 19, Surface, 0 * 4 + 2, "surface style 0, underground"},
    {0x51CD, 19, Surface, 1 * 4 + 0, "surface style 1 (sand)"},
    {0x51E0, 19, Surface, 1 * 4 + 1, "surface style 1, gridlines"},
    {0x51F3, 19, Surface, 1 * 4 + 2, "surface style 1, underground"},
    {0x5206, 19, Surface, 4 * 4 + 0, "surface style 4 (martian)"},
    {0x5219, 19, Surface, 4 * 4 + 1, "surface style 4, gridlines"},
    {0x522C, 19, Surface, 4 * 4 + 2, "surface style 4, underground"},
    {0x523F, 19, Surface, 5 * 4 + 0, "surface style 5 (checkerboard)"},
    {0x5252, 19, Surface, 5 * 4 + 1, "surface style 5, gridlines"},
    {0x5265, 19, Surface, 5 * 4 + 2, "surface style 5, underground"},
    {0x5278, 19, Surface, 5 * 4 + 3, "surface style 5 in rotations 1 and 3"},
    {0x528B, 19, Surface, 5 * 4 + 1, "surface style 5 in rotations 1 and 3, gridlines"},
    {0x529E, 19, Surface, 5 * 4 + 2, "surface style 5 in rotations 1 and 3, underground"},
    {0x52B1, 19, Surface, 2 * 4 + 0, "surface style 2 (dirt)"},
    {0x52C4, 19, Surface, 2 * 4 + 1, "surface style 2, gridlines"},
    {0x52D7, 19, Surface, 2 * 4 + 2, "surface style 2, underground"},
    {0x52EA, 19, Surface, 3 * 4 + 0, "surface style 3 (rock)"},
    {0x52FD, 19, Surface, 3 * 4 + 1, "surface style 3, gridlines"},
    {0x5310, 19, Surface, 3 * 4 + 2, "surface style 3, underground"},
    {0x5323, 19, SurfaceOverlay, 0, "patrol area overlay"},
    {0x5336, 19, SurfaceOverlay, 1, "owned land overlay"},
    {0x5349, 19, SurfaceOverlay, 2, "construction rights overlay"},
    {0x535C, 380, Grass, 0, "grass of every length, with and without gridlines"},
    {0x54D8, 20, Path, 0 * 2 + 0, "queue line"},
    {0x54EC, 20, Path, 0 * 2 + 1, "queue line, underground"},
    {0x5500, 51, Path, 1 * 2 + 0, "path type 1"},
    {0x5533, 51, Path, 1 * 2 + 1, "path type 1, underground"},
    {0x5566, 51, Path, 5 * 2 + 0, "path type 5"},
    {0x5599, 51, Path, 5 * 2 + 1, "path type 5, underground"},
    {0x55CC, 51, Path, 4 * 2 + 0, "path type 4"},
    {0x55FF, 51, Path, 4 * 2 + 1, "path type 4, underground"},
    {0x5632, 51, Path, 2 * 2 + 0, "path type 2"},
    {0x5665, 51, Path, 2 * 2 + 1, "path type 2, underground"},
    {0x5698, 51, Path, 3 * 2 + 0, "path type 3"},
    {0x56CB, 51, Path, 3 * 2 + 1, "path type 3, underground"},
    {0x574F, 57, SurfaceOverlay, 3, "map selection: tile, quarters, edges"},
    {0x5788, 11, Data, 0, "remaps 28..38"},
    {0x5A1E, 896, Glyph, 0, "font glyphs: A, B, small, large"},
    {0x5E3B, 1, Data, 0, "text colour table"},
    {0x5E3C, 28, Data, 0, "remaps 0..27 (window colours 0..26)"},
    {0x5E58, 15, Data, 0, "remaps 39..53 (single remap, glass and gloom)"},
    {0x5E67, 5, Water, 1, "water surface, seen-through form"},
    {0x5E6C, 5, Water, 0, "water surface by slope"},
    {0x6353, 64, Box, 3, "height marks"},
    {0x9238, 6, Fence, 0, "park fences"},
    {0x94F3, 1, Box, 5, "land for sale sign"},
    {0x95B8, 7, WeatherSymbol, 0, "weather symbols"},
    {0x95C9, 5, IntroPicture, 0, "intro page 2"},
    {0x95CE, 1, Data, 0, "intro palette"},
    {0x95CF, 3, IntroPicture, 1, "intro page 3"},
    {0x95D2, 1, Data, 0, "intro palette"},
    {0x95D3, 2, IntroPicture, 2, "intro page 4"},
    {0x95D5, 1, Data, 0, "intro palette"},
    {0x95D6, 6, IntroPicture, 3, "intro closing page"},
    {0x95DC, 1, Data, 0, "intro closing palette"},

    // Paths' furniture, entrances, scenery, walls, effects and litter.
    {0x1000, 664, Object, 0, "small scenery: 4 directions, age steps and animation frames per object"},
    {0x1400, 212, Object, 0, "large scenery: 4 for the object, then 4 per tile"},
    {0x1500, 222, Object, 0, "walls: 6 slope variants per type"},
    {0x1600, 60, Object, 0, "crash debris: 5 sets of 12 frames"},
    {0x56FE, 45, Object, 0, "path additions: lamps, bins, benches, fountain nozzles"},
    {0x572B, 8, Object, 0, "queue banner poles by direction"},
    {0x5733, 14, Object, 0, "queue line rails and posts"},
    {0x5741, 14, Object, 0, "raised path rails and posts"},
    {0x5889, 6, Object, 0, "path foundations: flat, then by slope direction"},
    {0x920D, 14, Object, 0, "vehicle smoke"},
    {0x921B, 13, Object, 0, "balloons: rising, then bursting"},
    {0x9228, 16, Object, 0, "ride entrances and exits: back and front by direction"},
    {0x923E, 12, Object, 0, "park entrance: arch and two booths by direction"},
    {0x94A6, 18, Object, 0, "explosion cloud"},
    {0x94B8, 31, Object, 0, "crash splash"},
    {0x94D7, 28, Object, 0, "explosion flare"},
    {0x9535, 64, Object, 0, "fountain jets by screen direction"},
    {0x9575, 10, Object, 0, "litter by kind and rotation"},
    {0x957F, 56, Object, 0, "water creatures by frame and screen direction"},
};

} // namespace

// The span is a view of the constant array, which lives as long as the program, so callers may
// keep it or pointers into it.
std::span<const ImageRange> ImageTable() {
    return Ranges;
}

// Goes through the ranges one by one, because their order does not allow a binary search. The
// first range that fits wins, so an overlapping entry further down would never be found for the
// shared numbers.
const ImageRange* ImageRangeOf(uint32_t image) {
    // The upper bound is left out: 0x5043 is the last of the four tunnel frame pieces, and 0x5044
    // already belongs to the faces of edge style 0.
    for (const ImageRange& range : Ranges)
        if (image >= range.first && image < range.first + range.count) return &range;
    // Numbers in the gaps end here, for example 0x401, just after the single sign image at 0x400.
    return nullptr;
}
