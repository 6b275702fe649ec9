// Scenery and walls placed with the game's commands, as the view shows them: images by direction,
// age and animation, boxes by quarter, walls following the land, and what each holds up.
#include "core/game_state_image.h"
#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "object_paint_fixture.h"

namespace {

using namespace object_paint;

// Places small scenery, large scenery and walls on one tile through the game's own commands,
// paints that tile, and compares what was painted with the object tables. Two ways of looking are
// used: RenderTile gives the images that reached the screen, while PaintOneTile leaves the paint
// entries and the support heights to be read. The placing helpers write into the shared map, so a
// case loop rebuilds the flat park before it places the next object. Some tests then edit the
// placed record directly to reach ages, slopes or bad numbers that placing does not give.
constexpr GameCommand CommandSmallSceneryPlace = GameCommand::SmallSceneryPlace;
constexpr GameCommand CommandWallPlace = GameCommand::WallPlace;
constexpr GameCommand CommandLargeSceneryPlace = GameCommand::LargeSceneryPlace;
// Apply makes the command change the map, and free keeps the park's money out of the result.
constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;
constexpr int TileX = 10, TileY = 10;

constexpr uint8_t Oak = 0x00;
constexpr uint8_t SmallFountain = 0x2b;
constexpr uint8_t BoxShrub = 0x28; // a quarter object
constexpr uint8_t TulipBed = 0x3d; // shows its age
constexpr uint8_t ClassicalFountain = 0x56;
constexpr uint8_t Gnome = 0x3c; // a quarter object that faces the way it was placed
constexpr uint16_t PitchedRoof = 0;
constexpr uint16_t Temple = 2;
constexpr uint16_t HauntedTree = 7;

// Walks the tile's run of records up to the one flagged as last, and returns the first of the
// wanted type, or null when the run ends without one. The type is tested before the last flag, so
// a match in the final record still counts.
MapElement* RecordOfType(int tileX, int tileY, uint8_t type) {
    MapElement* element = MapTileFirst(tileX, tileY);
    for (;; element++) {
        if (element->Type() == type) return element;
        if (element->IsLastForTile()) return nullptr;
    }
}

// Places the object and hands back its record in the map, so a test can read its direction or
// change it in place. The failure check is an EXPECT because a fatal gtest assertion needs a
// function that returns void.
MapElement& SmallSceneryPlaceAt(uint8_t type, uint8_t quarter = 0) {
    GameCommandArgs args = TileArgs(TileX, TileY, type, quarter);
    EXPECT_NE(GameCommandExecute(CommandSmallSceneryPlace, Free, args), GameCommandFailure);
    MapElement* element = MapTileFirst(TileX, TileY);
    MapElement* last = nullptr;
    for (;; element++) {
        // No break here: the walk goes on to the tile's end, so the last small scenery record wins
        // if there are several.
        if (element->Type() == MapElementTypeSmallScenery) last = element;
        if (element->IsLastForTile()) break;
    }
    return *last;
}

using SmallSceneryPaint = ObjectPaintTest;

TEST_F(SmallSceneryPaint, ImageTurnsWithTheViewAndBoxSitsOnItsQuarter) {
    struct Case {
        const char* name;
        uint8_t type, quarter, rotation;
        int16_t boxX, boxY; // in the view's frame from the tile's far corner
    };
    // The box position follows (quarter + rotation) & 3: quarter 2 turned once and quarter 1
    // turned twice both become quarter 3, so both expect 23, 7. A whole-tile object stays at 15,
    // 15 however the view turns.
    const Case cases[] = {
        {"a tree in the middle", Oak, 0, 0, 15, 15},
        {"a tree seen turned", Oak, 0, 3, 15, 15},
        {"a shrub in quarter 0", BoxShrub, 0, 0, 7, 7},
        {"a shrub in quarter 2", BoxShrub, 2, 0, 23, 23},
        {"quarter 2 seen turned once", BoxShrub, 2, 1, 23, 7},
        {"a gnome in quarter 1 seen turned twice", Gnome, 1, 2, 23, 7},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        const MapElement& record = SmallSceneryPlaceAt(c.type, c.quarter);
        CurrentRotation = c.rotation;
        // The direction is read back from the record and added to the view's rotation, wrapping at
        // four. Direction 2 seen with rotation 3 gives 5 & 3 = 1, the second of the object's four
        // images.
        const uint32_t image =
            SmallSceneryObjectTable[c.type].baseImage + ((record.Direction() + c.rotation) & 3);
        EXPECT_TRUE(DrewBefore(RenderTile(TileX, TileY, LandZ), FlatGrassImage, image)) << c.name;

        // The first pass went through the renderer to check drawing order. This one leaves the
        // paint entries in place, which hold the box and the interaction kind.
        PaintOneTile(TileX, TileY);
        const PaintEntry* entry = EntryOf(image);
        ASSERT_NE(entry, nullptr) << c.name;
        const PaintBox expected = PaintBoxTransform(
            c.boxX, c.boxY, LandZ, 2, 2, int8_t(SmallSceneryObjectTable[c.type].height - 1), c.rotation);
        EXPECT_EQ(entry->box.xStart, expected.xStart) << c.name;
        EXPECT_EQ(entry->box.yStart, expected.yStart) << c.name;
        EXPECT_EQ(entry->box.zTop, expected.zTop) << c.name;
        EXPECT_EQ(entry->interactionKind, PaintKindSmallScenery) << c.name;
    }
}

TEST_F(SmallSceneryPaint, FlowerBedsAgeAndFountainsAnimateUnzoomedOnly) {
    struct AgeCase {
        uint8_t age;
        uint32_t offset;
    };
    // Ages 39 and 40 sit on either side of the first change, and 55 and 255 both show the last
    // look. An offset moves in fours because each look has one image per direction.
    for (const AgeCase& c :
         {AgeCase{0, 0}, AgeCase{39, 0}, AgeCase{40, 4}, AgeCase{55, 8}, AgeCase{255, 8}}) {
        scenery_fixture::FlatOwnedPark();
        MapElement& bed = SmallSceneryPlaceAt(TulipBed);
        bed.SetSmallSceneryAge(c.age);
        const uint32_t image = SmallSceneryObjectTable[TulipBed].baseImage + bed.Direction() + c.offset;
        EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), image)) << "age " << int(c.age);
    }

    scenery_fixture::FlatOwnedPark();
    // Set after the park is built and before painting, since the frame shown comes from this
    // counter.
    GameState.stepCounter = 2 * 21; // frame 5
    const MapElement& fountain = SmallSceneryPlaceAt(SmallFountain);
    const uint32_t base = SmallSceneryObjectTable[SmallFountain].baseImage;
    std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
    // The four direction images come first in the table, so the animation frames start at base +
    // 4. The basin must be drawn before its jets or it would cover them.
    EXPECT_TRUE(DrewBefore(images, base + fountain.Direction(), base + 4 + 5));
    // The last argument is the zoom. One step out the basin is still drawn and the jets are left
    // out.
    images = RenderTile(TileX, TileY, LandZ, 1);
    EXPECT_TRUE(Drew(images, base + fountain.Direction()));
    EXPECT_FALSE(Drew(images, base + 4 + 5));

    // The classical fountain's jets come in three layers.
    scenery_fixture::FlatOwnedPark();
    SmallSceneryPlaceAt(ClassicalFountain);
    PaintOneTile(TileX, TileY);
    const uint32_t frames = SmallSceneryObjectTable[ClassicalFountain].baseImage + 4;
    int layers = 0;
    // Each comparison adds 0 or 1, so this counts entries inside the 16 images from base + 4. The
    // basin's own direction image lies below that window and is not counted.
    for (uint32_t image : EntryImages())
        layers += image >= frames && image < frames + 16;
    EXPECT_EQ(layers, 3);
}

TEST_F(SmallSceneryPaint, WhatAnObjectHoldsUp) {
    struct Case {
        const char* name;
        uint8_t type;
        uint16_t blocked;
    };
    // Bit n of the mask stands for support segment n: 0x1ff sets nine bits, and 0x010 sets bit 4
    // alone, the centre.
    const Case cases[] = {
        {"a tree blocks the whole tile", Oak, 0x1ff},
        {"a flower bed only its centre", TulipBed, 0x010},
        {"a shrub in a quarter nothing", BoxShrub, 0x000},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        SmallSceneryPlaceAt(c.type);
        PaintOneTile(TileX, TileY);
        for (int segment = 0; segment < SupportSegmentCount; segment++)
            EXPECT_EQ(SegmentSupportHeights[segment].height == SupportHeightBlocked,
                      ((c.blocked >> segment) & 1) != 0)
                << c.name << " segment " << segment;
        const int height = SmallSceneryObjectTable[c.type].height;
        // The general height is the object's top rounded up to a multiple of 16, so a top at 100
        // gives 112 and one at 96 stays 96. It holds for the quarter shrub too, which blocks no
        // segment.
        EXPECT_EQ(GeneralSupportHeight.height, (LandZ + height + 15) & ~15) << c.name;
    }
    // A record naming no object draws nothing.
    scenery_fixture::FlatOwnedPark();
    // The command places a valid object first, then the type in its record is overwritten, so the
    // painter meets a number the command was never given.
    SmallSceneryPlaceAt(Oak).SetSmallSceneryType(200);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});
}

using LargeSceneryPaint = ObjectPaintTest;

// The default colours 7 and 12 are the ones the colour test looks for in the drawn image. A failed
// ASSERT leaves this helper, not the test that called it.
void LargeSceneryPlaceAt(uint8_t direction, uint16_t object, uint8_t primary = 7, uint8_t secondary = 12) {
    GameCommandArgs args = TileArgs(TileX, TileY, direction, object, primary, secondary);
    ASSERT_NE(GameCommandExecute(CommandLargeSceneryPlace, Free, args), GameCommandFailure);
}

TEST_F(LargeSceneryPaint, EachTileShowsItsOwnImageInTheObjectsColours) {
    LargeSceneryPlaceAt(1, Temple);
    const uint32_t base = LargeSceneryObjectTable[Temple].baseImage;
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        CurrentRotation = rotation;
        // Tile 0 stands on the origin tile; direction 1 puts tile 1 (+32 in x) at -32 in y.
        struct TileCase {
            int tileX, tileY;
            uint32_t tile;
        };
        for (const TileCase& t : {TileCase{TileX, TileY, 0}, TileCase{TileX, TileY - 1, 1}}) {
            // Four images are skipped, then each tile has four, one per direction. Tile 1 at
            // rotation 3 gives base + 4 + 4 + ((1 + 3) & 3) = base + 8.
            const uint32_t image = base + 4 + 4 * t.tile + ((1 + rotation) & 3);
            RenderTile(t.tileX, t.tileY, LandZ);
            // The draw is matched by its image number alone and then compared with the full id, so
            // a right image in wrong colours fails here.
            bool found = false;
            for (const RecordedDraw& draw : RecordedDraws())
                if ((draw.image & ImageNumberMask) == image)
                    found = draw.image == ImageIdWithTwoRemaps(image, 7, 12);
            EXPECT_TRUE(found) << "tile " << t.tile << " rotation " << int(rotation);
        }
    }
    CurrentRotation = 0;
    PaintOneTile(TileX, TileY);
    const PaintEntry* entry = EntryOf(base + 4 + 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->box.zTop - entry->box.zBottom, 96 - 1);
    // The box starts two units in from the tile's edge.
    EXPECT_EQ(entry->box.xStart, World(TileX) + 2);
    EXPECT_EQ(entry->interactionKind, PaintKindLargeScenery);
}

TEST_F(LargeSceneryPaint, RoofsGiveAFlatTopOthersBlockSomeLeaveAlone) {
    struct Case {
        const char* name;
        uint16_t object;
        int tileX, tileY;
        bool keeps, flatTop;
    };
    const Case cases[] = {
        {"a roof", PitchedRoof, TileX, TileY, false, true},
        {"a temple", Temple, TileX, TileY, false, false},
        {"the haunted tree", HauntedTree, TileX, TileY, true, false},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        LargeSceneryPlaceAt(0, c.object);
        PaintOneTile(c.tileX, c.tileY);
        const MapElement* record = RecordOfType(c.tileX, c.tileY, MapElementTypeLargeScenery);
        ASSERT_NE(record, nullptr) << c.name;
        // The clearance height counts steps of 4 units. A clearance of 30 is 120 units, which
        // rounds up to 128.
        const uint16_t top = uint16_t((record->clearanceHeight * 4 + 15) & ~15);
        const SupportHeight centre = SegmentSupportHeights[4];
        // An object that keeps the supports leaves both heights at the land. The other two raise
        // the general height alike and differ at the centre segment, which is either a flat top to
        // stand on or blocked.
        if (c.keeps) {
            EXPECT_EQ(centre.height, LandZ) << c.name;
            EXPECT_EQ(GeneralSupportHeight.height, LandZ) << c.name;
        } else {
            EXPECT_EQ(centre.height, c.flatTop ? top : SupportHeightBlocked) << c.name;
            EXPECT_EQ(GeneralSupportHeight.height, top) << c.name;
        }
    }
    // A record naming a tile its object does not have draws nothing.
    scenery_fixture::FlatOwnedPark();
    LargeSceneryPlaceAt(0, PitchedRoof);
    // The object number stays valid and the tile number alone is out of its range, so this reaches
    // the check on the tile.
    RecordOfType(TileX, TileY, MapElementTypeLargeScenery)->SetLargeScenery(PitchedRoof, 9);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});
}

using WallPaint = ObjectPaintTest;

// Without a colour argument the wall is placed with WallNoColour, and a plain fence is then drawn
// with its bare image number.
void WallPlaceAt(uint8_t edge, uint8_t type, uint32_t colour = WallNoColour) {
    GameCommandArgs args = TileArgs(TileX, TileY, edge, type, colour);
    ASSERT_NE(GameCommandExecute(CommandWallPlace, Free, args), GameCommandFailure);
}

TEST_F(WallPaint, EachEdgeIsDrawnInTheSlotOfItsViewEdge) {
    // Two different wall types share the tile, so their images tell the edges apart. The second
    // has colour 9, which must show up as a remap.
    WallPlaceAt(0, 2);
    WallPlaceAt(1, 5, 9);
    struct Case {
        uint8_t rotation;
        uint32_t edge0Image, edge1Image;
    };
    // Slots 0 and 2 take the variants along y (level + 1), 1 and 3 those along x (level + 0).
    const Case cases[] = {
        {0, WallImageTable[2] + 1, WallImageTable[5] + 0},
        {1, WallImageTable[2] + 0, WallImageTable[5] + 1},
        {2, WallImageTable[2] + 1, WallImageTable[5] + 0},
    };
    for (const Case& c : cases) {
        CurrentRotation = c.rotation;
        PaintOneTile(TileX, TileY);
        const PaintEntry* first = EntryOf(c.edge0Image);
        const PaintEntry* second = EntryOf(c.edge1Image);
        ASSERT_NE(first, nullptr) << int(c.rotation);
        ASSERT_NE(second, nullptr) << int(c.rotation);
        EXPECT_EQ(first->interactionKind, PaintKindWall);
        EXPECT_EQ(first->interactionByte, c.rotation) << "the slot picked";
        EXPECT_EQ(second->interactionByte, (1 + c.rotation) & 3);
        EXPECT_EQ(first->image, c.edge0Image) << "a plain fence takes no colour";
        EXPECT_EQ(second->image, ImageIdWithRemap(c.edge1Image, 9));
        // A wall's box starts one unit above the land.
        EXPECT_EQ(first->box.zBottom, LandZ + 1);
    }
    // Seen through a viewport, and not at all from the farthest zoom.
    CurrentRotation = 0;
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ, 1), WallImageTable[2] + 1));
    EXPECT_FALSE(Drew(RenderTile(TileX, TileY, LandZ, 2), WallImageTable[2] + 1));
}

TEST_F(WallPaint, WallsFollowTheSlopeOfTheirLand) {
    struct Case {
        const char* name;
        uint8_t slope, edge;
        uint32_t variant;
        bool lifted;
    };
    // Slope 0x03 raises both ends of edge 2, which keeps the level image and lifts it, but one end
    // of edges 1 and 3, which needs a sloping image at the base height. Steep 0x17 raises both
    // ends of edges 2 and 3 and one end twice, so the wall is both sloped and lifted.
    const Case cases[] = {
        {"level", 0x00, 0, 1, false},
        {"the far end raised", 0x03, 1, 4, false},
        {"both corners raised", 0x03, 2, 1, true},
        {"the second corner raised on edge 3", 0x03, 3, 4, false},
        {"first corner raised on edge 3", 0x04, 3, 2, false},
        {"steep, the doubly raised corner first", 0x17, 2, 3, true},
        {"steep, the doubly raised corner second", 0x17, 3, 4, true},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        WallPlaceAt(c.edge, 0);
        // The slope is written into the wall's record while the land stays flat, because the
        // painter takes a wall's slope from the record.
        RecordOfType(TileX, TileY, MapElementTypeWall)->SetWallSlope(c.slope);
        PaintOneTile(TileX, TileY);
        const PaintEntry* entry = EntryOf(WallImageTable[0] + c.variant);
        ASSERT_NE(entry, nullptr) << c.name;
        // A lifted wall sits 16 units higher, so its box starts at LandZ + 17.
        EXPECT_EQ(entry->box.zBottom, LandZ + 1 + (c.lifted ? 16 : 0)) << c.name;
    }
}

} // namespace
