// A fresh map: flat land, raised at random by stamping hill images into a height map, then
// flooded up to the initial water level.
#include <algorithm>
#include <iterator>

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "core/weather.h"
#include "paint/land_height.h"

namespace {

constexpr int HeightMapSide = 256;
constexpr uint8_t HeightMapFloor = 5;
// The highest point a stamp may raise: land base heights end at 124 (31 land steps).
constexpr uint8_t HeightMapCeiling = 31;
constexpr uint32_t TerrainStampFirstImage = 0x7097;
constexpr uint8_t TerrainHillKind = 4;
constexpr uint8_t InitialWaterLevel = 6;
constexpr uint8_t InitialWaterHeight = InitialWaterLevel * 4;
constexpr uint8_t EdgeTileHeight = 4;

struct TerrainStampRange {
    uint8_t count;
    uint8_t first;
};
constexpr TerrainStampRange TerrainStampRanges[] = {{10, 0}, {22, 0}, {33, 0}, {37, 0}, {4, 33}};

// The generator's height map, point (column c, row r) at r * 256 + c; run-time scratch.
uint8_t HeightMap[HeightMapSide * HeightMapSide];

uint8_t& HeightPoint(int column, int row) {
    return HeightMap[(row & 0xff) * HeightMapSide + (column & 0xff)];
}

struct HeightMapImage {
    uint16_t width;
    uint16_t height;
    const uint8_t* pixels;
};

// A hill of square contours: `peak` on a plateau of half-width `plateau`, falling one step per
// point, so that no two neighbouring points differ by more than one land step.
template <int Width, int Height> struct HillImage { uint8_t pixels[Width * Height]; };

template <int Width, int Height> constexpr HillImage<Width, Height> MakeHill(int peak, int plateau) {
    HillImage<Width, Height> image{};
    for (int y = 0; y < Height; y++) {
        for (int x = 0; x < Width; x++) {
            int dx = (2 * x - (Width - 1)) / 2;
            int dy = (2 * y - (Height - 1)) / 2;
            dx = dx < 0 ? -dx : dx;
            dy = dy < 0 ? -dy : dy;
            int distance = (dx > dy ? dx : dy) - plateau;
            int value = peak - (distance > 0 ? distance : 0);
            image.pixels[y * Width + x] = uint8_t(value > 0 ? value : 0);
        }
    }
    return image;
}

// The four hill images of the random landscape. They stand in for the graphics data's own
// images of the same numbers, which hold the same kind of height map.
constexpr auto Hill0 = MakeHill<20, 20>(8, 0);
constexpr auto Hill1 = MakeHill<28, 28>(10, 2);
constexpr auto Hill2 = MakeHill<36, 20>(9, 1);
constexpr auto Hill3 = MakeHill<44, 44>(13, 3);
constexpr HeightMapImage HillImages[] = {
    {20, 20, Hill0.pixels},
    {28, 28, Hill1.pixels},
    {36, 20, Hill2.pixels},
    {44, 44, Hill3.pixels},
};

HeightMapImage TerrainHeightMapImage(uint32_t imageNumber) {
    uint32_t first = TerrainStampFirstImage + TerrainStampRanges[TerrainHillKind].first;
    if (imageNumber >= first && imageNumber - first < std::size(HillImages))
        return HillImages[imageNumber - first];
    return {0, 0, nullptr};
}

void SurfaceFromCorners(MapElement& surface, uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    uint8_t lowest = std::min({a, b, c, d});
    uint8_t corners[4] = {uint8_t(a - lowest), uint8_t(b - lowest), uint8_t(c - lowest), uint8_t(d - lowest)};
    int steep = 0;
    for (uint8_t& corner : corners) {
        if (corner == 2) {
            steep++;
            corner = 1;
        }
    }
    uint8_t slope = uint8_t(steep * 16 + (corners[0] & 1) * 8 + (corners[2] & 1) * 4 + (corners[3] & 1) * 2 +
                            (corners[1] & 1));
    uint8_t base = uint8_t(lowest * 4);
    uint8_t clearance = base;
    if (slope & SlopeCornerBits) clearance += 4;
    if (slope & SlopeSteepBit) clearance += 4;
    surface.baseHeight = base;
    surface.clearanceHeight = clearance;
    surface.SetSurfaceSlope(slope);
    surface.SetSurfaceEdgeStyle(0);
}

} // namespace

void MapReset() {
    DateReset();
    GameState.mapAnimationCount = 0;
    GameState.mapCompactCursor = 0;
    for (int i = 0; i < MapTileCount; i++) {
        MapElement& surface = GameState.mapElementStore[i];
        surface.flags = MapElementLastForTile;
        surface.SurfaceInit({.baseHeight = EdgeTileHeight, .grassLength = 1});
    }
    GameState.mapTileStepCursor = 0;
    TilePointersRebuild();
    RandomTerrain();
    MapWaterInit();
    ClimateReset(1);
}

void RandomTerrain() {
    std::fill(HeightMap, HeightMap + MapSize * HeightMapSide, HeightMapFloor);
    uint32_t stamps = (RandomNext() & 0x1ff) + 40;

    // The stamps draw their own numbers, but a reset must leave the stream one draw further only.
    RandomStateRecord saved = GameState.randomState;
    for (uint32_t i = 0; i < stamps; i++)
        TerrainStamp(TerrainHillKind);
    GameState.randomState = saved;

    for (int y = 1; y < MapSize - 1; y++) {
        for (int x = 1; x < MapSize - 1; x++) {
            SurfaceFromCorners(*MapTileFirst(x, y), HeightPoint(x - 1, y), HeightPoint(x, y),
                               HeightPoint(x - 1, y - 1), HeightPoint(x, y - 1));
        }
    }
}

void TerrainStamp(uint8_t kind) {
    const TerrainStampRange& range = TerrainStampRanges[kind % std::size(TerrainStampRanges)];
    uint32_t r = RandomNext();
    uint32_t imageNumber = TerrainStampFirstImage + range.first + (((r & 0xff) * range.count) >> 8);
    HeightMapImage image = TerrainHeightMapImage(imageNumber);
    uint8_t orientation = uint8_t(r >> 8);
    int startColumn = int((r >> 16) & 0xff);
    int startRow = int(r >> 24);
    bool columnWise = (orientation & 1) != 0;
    int step = (orientation & 2) ? -1 : 1;

    for (int row = 0; row < image.height; row++) {
        for (int column = 0; column < image.width; column++) {
            uint8_t pixel = std::min(image.pixels[row * image.width + column], HeightMapCeiling);
            int outer = row;
            int inner = column * step;
            uint8_t& point = columnWise ? HeightPoint(startColumn + outer, startRow + inner)
                                        : HeightPoint(startColumn + inner, startRow + outer);
            point = std::max(point, pixel);
        }
    }
}

void MapWaterInit() {
    for (int y = 1; y < MapSize - 1; y++) {
        for (int x = 1; x < MapSize - 1; x++) {
            MapElement& surface = *MapTileFirst(x, y);
            if (surface.baseHeight < InitialWaterHeight) {
                surface.SetSurfaceWaterLevel(InitialWaterLevel);
                surface.SetSurfaceStyle(0);
            }
        }
    }
}
