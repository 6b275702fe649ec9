// Effects and litter in the view: each kind's image by its phase and screen direction, the zooms
// it shows at, the floating money text, fountain jets' boxes and litter by the view.
#include "core/effects.h"
#include "core/entity.h"
#include "core/game_state_image.h"
#include "object_paint_fixture.h"

namespace {

using namespace object_paint;

// The point is the middle of the tile, 10 * 32 + 16 = 336 in x and y, and 8 above the land.
constexpr int TileX = 10, TileY = 10;
constexpr int32_t PointX = TileX * 32 + 16, PointY = TileY * 32 + 16, PointZ = LandZ + 8;

// Adds an empty entity store to the object painting fixture. Tests either render a whole tile and
// ask which images were drawn, or paint the tile and its entities and look at the paint entries
// and their boxes.
class EffectsPaintTest : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        EntityStoreReset();
    }
    // The tile painted and then its entities, as a strip of the view would.
    void PaintTileAndEntities(uint8_t zoom = 0) {
        // The tile goes first because painting it starts a new list; its entities are then added
        // to that list. A second call therefore shows nothing of the first.
        PaintOneTile(TileX, TileY, zoom);
        EntitiesPaintAtTile(World(TileX), World(TileY));
    }
};

// Makes an effect at the shared point with the given phase and direction. The other fields stay as
// EffectCreate left them, for the caller to change before painting. The reference is into the
// entity store, so it must not be used after a reset.
Entity& EffectAt(EffectKind kind, uint16_t phase, uint8_t direction = 0) {
    Entity* entity = EffectCreate(kind, PointX, PointY, PointZ);
    EXPECT_NE(entity, nullptr);
    EffectOf(*entity).phase = phase;
    entity->direction = direction;
    return *entity;
}

TEST_F(EffectsPaintTest, EachKindShowsItsFrameAtTheZoomsItIsDrawnAt) {
    struct Case {
        const char* name;
        EffectKind kind;
        uint16_t phase;
        uint8_t direction;
        uint32_t image;
        bool zoomedToo;
    };
    // For most kinds the frame is the high byte of the phase: 0x0340 shows smoke frame 3. The
    // creature's phase instead looks up a frame, here 11, with four images to a frame, and
    // direction 8 picks the second. The jet has 16 images to a direction, so direction 16 adds 32
    // and phase 0x0900 adds 9.
    const Case cases[] = {
        {"smoke", EffectKindSmoke, 0x0340, 0, 0x920D + 3, true},
        {"explosion cloud", EffectKindExplosionCloud, 0x0500, 0, 0x94A6 + 5, true},
        {"explosion flare", EffectKindExplosionFlare, 0x1b00, 0, 0x94D7 + 0x1b, true},
        {"crash splash", EffectKindCrashSplash, 0x0200, 0, 0x94B8 + 2, true},
        {"debris", EffectKindCrashParticle, 0x0700, 0, 0x1600 + 7, false},
        {"a rising balloon", EffectKindBalloon, 0x0a00, 0, 0x921B + 2, true},
        {"a creature arriving, facing +y", EffectKindWaterCreature, 3, 8, 0x957F + 4 * 11 + 1, false},
        {"a fountain jet", EffectKindFountainJet, 0x0900, 16, 0x9535 + 32 + 9, false},
    };
    for (const Case& c : cases) {
        // Clearing the store leaves the case's effect as the only one that can draw the image.
        EntityStoreReset();
        EffectAt(c.kind, c.phase, c.direction);
        EXPECT_TRUE(Drew(RenderTile(TileX, TileY, PointZ), c.image)) << c.name;
        // The last column decides zoom 1 alone; at zoom 2 none of these kinds may be drawn.
        EXPECT_EQ(Drew(RenderTile(TileX, TileY, PointZ, 1), c.image), c.zoomedToo) << c.name;
        EXPECT_FALSE(Drew(RenderTile(TileX, TileY, PointZ, 2), c.image)) << c.name;
    }
}

TEST_F(EffectsPaintTest, BalloonsBurstDebrisTakesItsColoursCreaturesFollowTheirFrameTables) {
    struct Case {
        const char* name;
        EffectKind kind;
        uint16_t counter, phase;
        uint8_t state, subType;
        ImageId image;
    };
    // These cases reach the limits. Burst frames stop at 4, so phase 0x0900 shows the same image
    // as frame 4 would. Debris has 12 images to a set, so set 3 starts at 36, and the unknown set
    // 9 falls back to set 0. A creature phase of 200 lies beyond its table and shows frame 4.
    const Case cases[] = {
        {"a balloon bursting", EffectKindBalloon, BalloonBursting, 0x0300, 0, 0,
         ImageIdWithRemap(0x921B + 8 + 3, 6)},
        {"a balloon past its last burst frame", EffectKindBalloon, BalloonBursting, 0x0900, 0, 0,
         ImageIdWithRemap(0x921B + 8 + 4, 6)},
        {"debris of set 3", EffectKindCrashParticle, 0, 0x0b00, 0, 3,
         ImageIdWithTwoRemaps(0x1600 + 36 + 11, 6, 9)},
        {"debris of an unknown set", EffectKindCrashParticle, 0, 0x0100, 0, 9,
         ImageIdWithTwoRemaps(0x1600 + 1, 6, 9)},
        {"a creature's first animation", EffectKindWaterCreature, 0, 9, WaterCreatureAnimationA, 0,
         0x957F + 4 * 3},
        {"a creature's second animation", EffectKindWaterCreature, 0, 14, WaterCreatureAnimationB, 0,
         0x957F + 4 * 7},
        {"a creature on the water", EffectKindWaterCreature, 0, 0, WaterCreatureOnWater, 0, 0x957F},
        {"a creature past its table", EffectKindWaterCreature, 0, 200, WaterCreatureAnimationB, 0,
         0x957F + 4 * 4},
    };
    for (const Case& c : cases) {
        EntityStoreReset();
        Entity& entity = EffectAt(c.kind, c.phase);
        EffectFields& effect = EffectOf(entity);
        effect.counter = c.counter;
        effect.state = c.state;
        effect.subType = c.subType;
        // The colours are set in every case, though a balloon uses just the first, debris both and
        // a creature neither. The expected image ids for creatures carry no remap, which checks
        // that the colours are ignored there.
        effect.colours[0] = 6;
        effect.colours[1] = 9;
        PaintTileAndEntities();
        // The entry is looked up by bare image number, so a wrong colour fails in the comparison
        // of the full id below and not as a missing entry.
        const PaintEntry* entry = EntryOf(c.image & ImageNumberMask);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->image, c.image) << c.name;
        EXPECT_EQ(entry->interactionKind, PaintKindEntity) << c.name;
        EXPECT_EQ(entry->box.zBottom, PointZ) << c.name;
    }
}

TEST_F(EffectsPaintTest, MoneyFloatsAsTextInUnzoomedViewsOnly) {
    MoneyEffectCreate(-250, PointX, PointY, PointZ);
    PaintTileAndEntities();
    ASSERT_NE(PaintStringFirst, nullptr);
    EXPECT_EQ(PaintStringFirst->textId, TextMoneyLoss);
    // The amount is read low byte first. It is 250 and not -250, because the loss text itself
    // carries the sign.
    EXPECT_EQ(PaintStringFirst->arguments[0] | PaintStringFirst->arguments[1] << 8, 250);
    // Centred text begins to the left of its point, so its start must be less than the point's own
    // x in the view.
    EXPECT_LT(PaintStringFirst->screenX, MapPointToView(PointX, PointY, PointZ, 0).x)
        << "centred on its point";
    EXPECT_EQ(PaintStringFirst->next, nullptr);

    PaintTileAndEntities(1);
    EXPECT_EQ(PaintStringFirst, nullptr);

    // Without the reset the loss made earlier would still float here and could be the first string
    // found.
    EntityStoreReset();
    MoneyEffectCreate(40, PointX, PointY, PointZ);
    PaintTileAndEntities();
    ASSERT_NE(PaintStringFirst, nullptr);
    EXPECT_EQ(PaintStringFirst->textId, TextMoneyGain);
}

TEST_F(EffectsPaintTest, AFountainJetsBoxLiesToTheSideItsFlagChooses) {
    struct Case {
        uint8_t direction, flags;
        int16_t x, y, lengthX, lengthY;
    };
    // With direction 0 the box is 32 long in x, and flag 0x80 moves it from 3 to -3 in y. With
    // directions 8 and 24 it is 32 long in y and the offset of 3 is in x.
    const Case cases[] = {
        {0, 0x00, -32, 3, 32, 1},
        {0, 0x80, -32, -3, 32, 1},
        {8, 0x00, 3, 0, 1, 32},
        {24, 0x80, -3, -32, 1, 32},
    };
    for (const Case& c : cases) {
        EntityStoreReset();
        Entity& jet = EffectAt(EffectKindFountainJet, 0x0400, c.direction);
        EffectOf(jet).jetFlags = c.flags;
        PaintTileAndEntities();
        // Each step of 8 in direction moves on 16 images, and phase 0x0400 gives frame 4:
        // direction 24 shows 0x9535 + 48 + 4.
        const uint32_t image = 0x9535 + 16 * (c.direction / 8) + 4;
        const PaintEntry* entry = EntryOf(image);
        ASSERT_NE(entry, nullptr) << int(c.direction) << " " << int(c.flags);
        // The box is 3 high and starts 6 above the jet, which gives the bottom and top of PointZ +
        // 6 and PointZ + 9 checked below.
        const PaintBox expected =
            PaintBoxTransform(c.x, c.y, int16_t(PointZ + 6), c.lengthX, c.lengthY, 3, 0);
        EXPECT_EQ(entry->box.xStart, expected.xStart); // from the jet's own point
        EXPECT_EQ(entry->box.yStart, expected.yStart);
        EXPECT_EQ(entry->box.zBottom, PointZ + 6);
        EXPECT_EQ(entry->box.zTop, PointZ + 9);
    }
}

TEST_F(EffectsPaintTest, LitterLiesInASmallBoxAndTurnsWithTheView) {
    // The litter is filled in by hand, its sizes before EntityMove puts it in the middle of the
    // tile at land height.
    Entity* litter = EntityAllocate(0);
    ASSERT_NE(litter, nullptr);
    litter->type = EntityTypeLitter;
    litter->kind = 2;
    litter->halfWidth = 6;
    litter->heightAbove = 6;
    litter->heightBelow = 3;
    EntityMove(*litter, int16_t(PointX), int16_t(PointY), int16_t(LandZ));
    for (uint8_t rotation = 0; rotation < 2; rotation++) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        // One quarter turn of the view moves on one image, though the litter itself has not
        // turned.
        EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ), 38265 + rotation)) << int(rotation);
    }
    // Rotation 0 returns before the box is checked, since the box's start turns with the view.
    CurrentRotation = 0;
    EntitiesScreenBoundsRefresh();
    EXPECT_FALSE(Drew(RenderTile(TileX, TileY, LandZ, 1), 38265));

    PaintTileAndEntities();
    const PaintEntry* entry = EntryOf(38265);
    ASSERT_NE(entry, nullptr);
    // The box starts 4 before the litter's point, at 332, and 2 above the land.
    EXPECT_EQ(entry->box.xStart, PointX - 4);
    EXPECT_EQ(entry->box.zBottom, LandZ + 2);

    // A kind outside the table is not drawn.
    litter->kind = 7;
    PaintTileAndEntities();
    // The ground is the only entry left, so the unknown kind added nothing, not even some other
    // litter image.
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});
}

} // namespace
