// People: every sprite type, animation, frame and direction names its own image, which exists and
// shows something; anything outside the person sprite table draws nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/viewport_record.h"
#include "people/person.h"
#include "people/person_sprites.h"
#include "ride_paint_fixture.h"
#include "support/game_data.h"

namespace {

using namespace ride_paint;

constexpr int16_t PersonX = 40 * 32 + 16, PersonY = 40 * 32 + 16, PersonZ = 64;

class PersonPaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LoadGameDataForTest();
        EntityStoreReset();
        CurrentRotation = 0;
        PaintPoolEnd = PaintPoolSize;
        person = EntityAllocate(0);
        ASSERT_NE(person, nullptr);
        person->type = EntityTypePerson;
        person->x = PersonX;
        person->y = PersonY;
        person->z = PersonZ;
        PersonRecord& fields = PersonOf(*person);
        fields.tshirtColour = 7;
        fields.trousersColour = 12;
        fields.action = PersonActionNone;
    }
    void TearDown() override {
        PaintDrawTarget = nullptr;
        PaintViewFlags = 0;
    }

    std::vector<AddedImage> Paint(uint8_t imageDirection, uint8_t zoom = 0) {
        const ViewPoint point = MapPointToView(person->x, person->y, person->z, CurrentRotation);
        target = {nullptr, int16_t(point.x - 512), int16_t(point.y - 512), 1024, 1024, 0, zoom};
        PaintDrawTarget = &target;
        PaintSessionReset();
        PaintTileOrigin = {person->x, person->y};
        PaintInteractionKind = PaintKindEntity;
        PaintInteractionObject = {nullptr, person};
        PersonPaint(*person, imageDirection, person->z);
        return RunImages();
    }

    Entity* person = nullptr;
    DrawTarget target{};
};

// Sprite type x action sprite x frame x direction, each one past its table too, walking and idle:
// an image in the table is the one that shows that sprite type's figure, animation, frame and
// direction, never a neighbour's; outside the table nothing is drawn.
TEST_F(PersonPaintTest, SweepOfSpriteTypeActionFrameAndDirectionNamesOnlyItsOwnImage) {
    NamedImages named;
    PersonRecord& fields = PersonOf(*person);
    for (int spriteType = 0; spriteType <= PersonSpriteTypeCount; spriteType++)
        for (int actionSprite = 0; actionSprite <= PersonActionSpriteTypes; actionSprite++)
            for (uint8_t action : {PersonActionNone, PersonActionIdle})
                for (int frame : {0, 1, 7, 8, 11, 12, 15, 16, 255})
                    for (int imageDirection : {0, 7, 8, 15, 16, 23, 24, 31}) {
                        fields.spriteType = uint8_t(spriteType);
                        fields.action = action;
                        fields.actionSpriteType = action == PersonActionIdle ? 0 : uint8_t(actionSprite);
                        fields.idleSpriteType = action == PersonActionIdle ? uint8_t(actionSprite) : 0;
                        fields.animationFrame = uint8_t(frame);
                        const std::vector<AddedImage> images = Paint(uint8_t(imageDirection));
                        const int shownFrame = action == PersonActionIdle ? 0 : frame;
                        const int frames = spriteType >= PersonSpriteTypeCount       ? 0
                                           : actionSprite >= PersonActionSpriteTypes ? 0
                                           : actionSprite == 0 ? PersonWalkFrames(spriteType)
                                                               : PersonActionSpriteFrames;
                        const auto where = ::testing::Message()
                                           << "sprite type " << spriteType << " action sprite "
                                           << actionSprite << " action " << int(action) << " frame " << frame
                                           << " direction " << imageDirection;
                        if (shownFrame >= frames) {
                            ASSERT_TRUE(images.empty()) << where;
                            continue;
                        }
                        ASSERT_EQ(images.size(), 1u) << where;
                        named.Add(images[0].image);
                        const PersonImage shown = PersonImageAt(images[0].image & ImageNumberMask);
                        EXPECT_EQ(shown.figure, PersonFigureOf(spriteType)) << where;
                        if (actionSprite == 0) {
                            EXPECT_EQ(shown.spriteType, spriteType) << where;
                        }
                        EXPECT_EQ(shown.actionSprite, actionSprite) << where;
                        EXPECT_EQ(shown.frame, shownFrame) << where;
                        EXPECT_EQ(shown.direction, imageDirection / 8) << where;
                    }
    named.Check({ImageKind::PersonSet}, "people");
}

// Every image of the people's range is the image of the animation, frame and direction it shows,
// and shows something: datagen and the painter read the same layout.
TEST(PersonImages, EachImageIsWhereItsAnimationFrameAndDirectionPutIt) {
    LoadGameDataForTest();
    NamedImages named;
    for (const ImageRange& range : ImageTable()) {
        if (range.kind != ImageKind::PersonSet) continue;
        for (uint32_t image = range.first; image < range.first + range.count; image++) {
            const PersonImage shown = PersonImageAt(image);
            const PersonAnimation animation = PersonAnimationOf(shown.spriteType, shown.actionSprite);
            ASSERT_LT(shown.frame, animation.frames) << image;
            EXPECT_EQ(animation.first + shown.direction + shown.frame * PersonDirectionCount, image);
            named.Add(image);
        }
    }
    EXPECT_EQ(named.seen.size(), PersonImagesEnd - PersonImagesFirst);
    named.Check({ImageKind::PersonSet}, "people");
}

// What the view hides, and the colours and box of what it shows.
TEST_F(PersonPaintTest, HiddenAtZoomTwoAndWithPeopleOffShownInOwnColoursInAPersonsBox) {
    PersonRecord& fields = PersonOf(*person);
    fields.spriteType = 15;
    fields.animationFrame = 3;
    struct Case {
        const char* what;
        uint8_t zoom;
        uint16_t viewFlags;
        bool shown;
    };
    const Case cases[] = {
        {"zoom 0", 0, 0, true},  {"zoom 1", 1, ViewFlagGridlines, true},        {"zoom 2", 2, 0, false},
        {"zoom 3", 3, 0, false}, {"people hidden", 0, ViewFlagNoPeople, false},
    };
    for (const Case& c : cases) {
        PaintViewFlags = c.viewFlags;
        const std::vector<AddedImage> images = Paint(17, c.zoom);
        ASSERT_EQ(images.size(), c.shown ? 1u : 0u) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(images[0].image, ImageIdWithTwoRemaps(PersonWalkFirst(15) + 2 + 3 * 4, 7, 12)) << c.what;
        EXPECT_EQ(images[0].image & 0xe0000000u, 0xa0000000u) << c.what;
        EXPECT_EQ(images[0].interactionKind, PaintKindEntity) << c.what;
        EXPECT_EQ(images[0].object.entity, person) << c.what;
    }
    // The box: one unit square, 11 high, from three above the feet.
    PaintViewFlags = 0;
    Paint(0);
    const PaintEntry* entry = nullptr;
    PaintSortedForEach([&](const PaintEntry& e, ImageId, int32_t, int32_t, bool) { entry = &e; });
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->box.zBottom, PersonZ + 3);
    EXPECT_EQ(entry->box.zTop, PersonZ + 3 + 11);
    // A colour byte out of range from a saved file stays out of the image's flags.
    fields.tshirtColour = 0xff;
    fields.trousersColour = 0xff;
    const std::vector<AddedImage> images = Paint(0);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image & 0xe0000000u, 0xa0000000u);
}

// Idle, the idle sprite shows its first frame whatever the frame byte says; sitting guests keep
// their figure's sitting animation.
TEST_F(PersonPaintTest, AnIdlePersonShowsTheIdleSpritesFirstFrame) {
    PersonRecord& fields = PersonOf(*person);
    fields.spriteType = 2;
    fields.action = PersonActionIdle;
    fields.idleSpriteType = 7;
    fields.actionSpriteType = 3;
    fields.animationFrame = 9;
    const std::vector<AddedImage> images = Paint(8);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image & ImageNumberMask, PersonActionFirst(PersonFigureStaff, 7) + 1);
}

} // namespace
