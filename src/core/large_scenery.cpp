/*
 * Describes the large scenery objects tile by tile and answers questions about placed pieces. The
 * object number picks a row in two parallel tables, one of tile lists and one of object records. A
 * map element holds an object number and a tile index, which LargeSceneryTileOf resolves to a list
 * entry; the wall and level-land questions read that entry's flags and answer no when there is
 * none. The lists describe the unturned object, and the rotate functions turn offsets and quarters
 * for a direction.
 */
#include "core/large_scenery.h"

namespace {

// The top four flag bits are the tile's quarters, as LargeSceneryQuartersRotate reads them; this
// sets all four.
constexpr uint16_t Full = 0xf000;
constexpr uint16_t Level = LargeSceneryTileNeedsLevelLand;
constexpr uint16_t FlatTop = LargeSceneryTileFlatSupportTop;
constexpr uint16_t Keep = LargeSceneryTileKeepsSupports;
// Bits 8 to 11 permit a wall on edges 0 to 3. LargeSceneryAllowsWall reaches them by shifting
// 0x0100, so their order is fixed.
constexpr uint16_t WallsMinusX = 0x0100;
constexpr uint16_t WallsPlusY = 0x0200;
constexpr uint16_t WallsPlusX = 0x0400;
constexpr uint16_t WallsMinusY = 0x0800;
// Each list must finish with this entry, because counting has no other bound; only its x is
// compared.
constexpr LargeSceneryTile End = {LargeSceneryTileListEnd, 0, 0, 0, 0};

// Walls and roofs.
constexpr LargeSceneryTile PitchedRoof[] = {
    {0, 0, 0, 48, Full | FlatTop | WallsMinusX | WallsPlusX | WallsMinusY},
    {0, 32, 0, 48, Full | FlatTop | WallsMinusX | WallsPlusX | WallsPlusY},
    End,
};
// Offsets are in world units, 32 to a tile, counted from the first entry. Map elements refer to
// entries by index, so reordering a list changes which tile a placed piece stands for.
constexpr LargeSceneryTile SquareRoof[] = {
    {0, 0, 0, 56, Full | FlatTop},
    {32, 0, 0, 56, Full | FlatTop},
    {0, 32, 0, 56, Full | FlatTop},
    {32, 32, 0, 56, Full | FlatTop},
    End,
};
// Classical.
constexpr LargeSceneryTile Temple[] = {
    {0, 0, 0, 96, Full | Level},
    {32, 0, 0, 96, Full | Level},
    {0, 32, 0, 96, Full | Level},
    {32, 32, 0, 96, Full | Level},
    End,
};
constexpr LargeSceneryTile Colonnade[] = {
    {0, 0, 0, 80, Full | WallsMinusX | WallsPlusX},
    {0, 32, 0, 80, Full | WallsMinusX | WallsPlusX},
    {0, 64, 0, 80, Full | WallsMinusX | WallsPlusX},
    End,
};
// Wild west.
constexpr LargeSceneryTile SaloonFront[] = {
    {0, 0, 0, 72, Full | Level | WallsPlusX},
    {0, 32, 0, 72, Full | Level | WallsPlusX},
    End,
};
// Jungle.
constexpr LargeSceneryTile JungleTemple[] = {
    {0, 0, 0, 112, Full}, {32, 0, 0, 112, Full}, {0, 32, 0, 112, Full}, {32, 32, 0, 112, Full}, End,
};
// Creepy.
constexpr LargeSceneryTile Crypt[] = {
    {0, 0, 0, 64, Full | Level},
    {32, 0, 0, 64, Full | Level},
    {0, 32, 0, 64, Full | Level},
    {32, 32, 0, 64, Full | Level},
    End,
};
// The second tile fills only quarters 0 and 1 (0x3000).
constexpr LargeSceneryTile HauntedTree[] = {
    {0, 0, 0, 128, Full | Keep},
    {32, 0, 0, 48, 0x3000 | Keep | WallsPlusY | WallsMinusY},
    End,
};
// Snow and ice.
constexpr LargeSceneryTile IceCastle[] = {
    {0, 0, 0, 120, Full | Level},   {32, 0, 0, 88, Full | Level},
    {64, 0, 0, 120, Full | Level},  {0, 32, 0, 88, Full | Level},
    {32, 32, 0, 88, Full | Level},  {64, 32, 0, 88, Full | Level},
    {0, 64, 0, 120, Full | Level},  {32, 64, 0, 88, Full | Level},
    {64, 64, 0, 120, Full | Level}, End,
};
// Space: a launch pad with a gantry standing on its first tile.
constexpr LargeSceneryTile LaunchPad[] = {
    {0, 0, 0, 64, Full | Level},   {32, 0, 0, 32, Full | Level}, {0, 32, 0, 32, Full | Level},
    {32, 32, 0, 32, Full | Level}, {0, 0, 64, 64, Full | Keep},  End,
};
// The outer tiles are half filled: 0xc000 is quarters 2 and 3, 0x9000 is quarters 0 and 3.
constexpr LargeSceneryTile DishAerial[] = {
    {0, 0, 0, 96, Full},
    {32, 0, 0, 64, 0xc000 | WallsMinusY},
    {0, 32, 0, 64, 0x9000 | WallsPlusY},
    End,
};

} // namespace

// Must stay in step with LargeSceneryObjectTable, row for row. Raising the object count without
// adding a list here would leave a null pointer that LargeSceneryTileCount reads through.
const LargeSceneryTile* const LargeSceneryTileTable[LargeSceneryObjectCount] = {
    PitchedRoof, SquareRoof,  Temple,    Colonnade, SaloonFront, JungleTemple,
    Crypt,       HauntedTree, IceCastle, LaunchPad, DishAerial,
};

// Each object's images take up four times its tile count plus one: the pitched roof's 2 tiles use
// 12, the ice castle's 9 use 40 (132 to 172). A tile added to a list therefore shifts the start of
// the objects after it.
const LargeSceneryObject LargeSceneryObjectTable[LargeSceneryObjectCount] = {
    {30, -7, LargeSceneryImageFirst + 0, 0},     // pitched roof
    {50, -12, LargeSceneryImageFirst + 12, 0},   // square roof
    {120, -30, LargeSceneryImageFirst + 32, 0},  // temple
    {75, -18, LargeSceneryImageFirst + 52, 0},   // colonnade
    {60, -15, LargeSceneryImageFirst + 68, 0},   // saloon front
    {110, -27, LargeSceneryImageFirst + 80, 0},  // jungle temple
    {90, -22, LargeSceneryImageFirst + 100, 0},  // crypt
    {40, 5, LargeSceneryImageFirst + 120, 0},    // haunted tree: felling it costs
    {180, -45, LargeSceneryImageFirst + 132, 0}, // ice castle
    {150, -37, LargeSceneryImageFirst + 172, 0}, // launch pad
    {70, -17, LargeSceneryImageFirst + 196, 0},  // dish aerial
};

int LargeSceneryTileCount(uint16_t object) {
    // Guards the table read below, and gives LargeSceneryTileOf a count that no tile index can
    // pass.
    if (object >= LargeSceneryObjectCount) return 0;
    int count = 0;
    while (LargeSceneryTileTable[object][count].x != LargeSceneryTileListEnd)
        count++;
    return count;
}

const LargeSceneryTile* LargeSceneryTileOf(const MapElement& element) {
    const uint16_t object = element.LargeSceneryObject();
    const uint8_t tile = element.LargeSceneryTile();
    // One test covers both an unknown object, whose count is 0, and a tile index beyond the list.
    if (tile >= LargeSceneryTileCount(object)) return nullptr;
    return &LargeSceneryTileTable[object][tile];
}

LargeSceneryOffset LargeSceneryOffsetRotate(int32_t x, int32_t y, uint8_t direction) {
    // Quarter turns about the first tile: offset (32, 0) becomes (0, -32), (-32, 0) and (0, 32)
    // for directions 1, 2 and 3.
    switch (direction & 3) {
    case 0:
        return {x, y};
    case 1:
        return {y, -x};
    case 2:
        return {-x, -y};
    default:
        return {-y, x};
    }
}

uint8_t LargeSceneryQuartersRotate(uint16_t tileFlags, uint8_t direction) {
    const unsigned quarters = (tileFlags >> 12) & 0x0f;
    const unsigned turn = direction & 3;
    // Rotates within four bits, so a bit pushed out at the top returns at the bottom: 0xc turned
    // once gives 0x9. For turn 0 the right shift by 4 yields 0 and the quarters stay unchanged.
    return uint8_t(((quarters << turn) | (quarters >> (4 - turn))) & 0x0f);
}

bool LargeSceneryAllowsWall(const MapElement& element, uint8_t relativeEdge) {
    const LargeSceneryTile* tile = LargeSceneryTileOf(element);
    // The element's own direction is not applied here, so the edge must already be relative to the
    // unturned object. Edge 2 tests 0x0400, the plus x side.
    return tile != nullptr && (tile->flags & (0x0100 << (relativeEdge & 3))) != 0;
}

bool LargeSceneryNeedsLevelLand(const MapElement& element) {
    const LargeSceneryTile* tile = LargeSceneryTileOf(element);
    return tile != nullptr && (tile->flags & LargeSceneryTileNeedsLevelLand) != 0;
}
