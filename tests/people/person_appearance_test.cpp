// How people look: the animation each action and pose shows, and the screen box around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/game_state_image.h"
#include "gfx/sprite.h"
#include "park/saved_game_validate.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/staff.h"
#include "people/thoughts.h"
#include "support/game_data.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

constexpr uint8_t Height = 4;

bool ExtentsAre(const Entity& person, PersonExtents extents) {
    return person.halfWidth == extents.halfWidth && person.heightAbove == extents.heightAbove &&
           person.heightBelow == extents.heightBelow;
}

// The image the painter takes for the person as it stands, direction 0.
uint32_t ShownImage(const Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    const bool idle = fields.action == PersonActionIdle;
    const PersonAnimation animation =
        PersonAnimationOf(fields.spriteType, idle ? fields.idleSpriteType : fields.actionSpriteType);
    return animation.first + (idle ? 0 : fields.animationFrame) * PersonDirectionCount;
}

// Every image of every sprite type's animations lies inside the screen box the person takes for it,
// so that redrawing the box redraws all of the figure.
TEST(PersonAppearance, TheScreenBoxOfEachAnimationHoldsAllOfItsImages) {
    LoadGameDataForTest();
    for (int spriteType = 0; spriteType < PersonSpriteTypeCount; spriteType++) {
        for (int actionSprite = 0; actionSprite < PersonActionSpriteTypes; actionSprite++) {
            const PersonAnimation animation = PersonAnimationOf(uint8_t(spriteType), uint8_t(actionSprite));
            const PersonExtents box = PersonExtentsOf(uint8_t(spriteType), uint8_t(actionSprite));
            for (uint32_t image = animation.first; image < animation.first + animation.frames * 4u; image++) {
                const SpriteElement& sprite = SpriteTable[image];
                if (sprite.width == 0) continue;
                EXPECT_LE(-sprite.xOffset, box.halfWidth) << spriteType << "/" << actionSprite << " " << image;
                EXPECT_LE(sprite.xOffset + sprite.width, box.halfWidth) << spriteType << "/" << actionSprite;
                EXPECT_LE(-sprite.yOffset, box.heightAbove) << spriteType << "/" << actionSprite;
                EXPECT_LE(sprite.yOffset + sprite.height, box.heightBelow) << spriteType << "/" << actionSprite;
            }
        }
    }
}

// Each action shows its own animation, its frames spread over the action's length, with its box;
// when it ends the walk comes back with the walk's box.
TEST(PersonAppearance, EveryActionShowsItsAnimationToTheEndThenTheWalk) {
    EmptyParkLay(Height);
    const uint8_t spriteTypes[] = {0, 16, 1, 5}; // a guest, with a balloon, a handyman, in costume
    for (uint8_t spriteType : spriteTypes) {
        for (uint8_t action = 0; action < PersonActionCount; action++) {
            SCOPED_TRACE(testing::Message() << "sprite type " << int(spriteType) << " action " << int(action));
            Entity& person = GuestInside({10, 10}, Height);
            PersonRecord& fields = PersonOf(person);
            fields.spriteType = spriteType;
            PersonActionStart(person, action);
            const uint8_t sprite = PersonActionSpriteTable[action];
            ASSERT_EQ(fields.actionSpriteType, sprite);
            ASSERT_TRUE(ExtentsAre(person, PersonExtentsOf(spriteType, sprite)));
            int frames = 0;
            uint8_t lastFrame = 0;
            uint32_t framesShown = 0;
            while (fields.action == action && frames < 256) {
                const PersonImage shown = PersonImageAt(ShownImage(person));
                ASSERT_EQ(shown.actionSprite, sprite) << "frame " << frames;
                ASSERT_EQ(shown.figure, PersonFigureOf(spriteType));
                ASSERT_EQ(shown.frame, fields.animationFrame);
                ASSERT_GE(fields.animationFrame, lastFrame);
                lastFrame = fields.animationFrame;
                framesShown |= 1u << fields.animationFrame;
                int16_t x, y;
                PersonMoveStep(person, x, y);
                frames++;
            }
            EXPECT_EQ(frames, PersonActionFrameCount(action));
            // Spread over the action: each drawn frame shown, or each step a frame of its own.
            EXPECT_EQ(std::popcount(framesShown), std::min(frames, PersonActionSpriteFrames));
            EXPECT_EQ(fields.actionSpriteType, 0);
            EXPECT_TRUE(ExtentsAre(person, PersonWalkExtents[spriteType]));
            PersonRemove(person);
        }
    }
}

// What starts an action in play shows it: a thought's reaction, the park's celebration; idle
// animations take their own box; a pose changes the walk.
TEST(PersonAppearance, ReactionsIdleAnimationsAndPosesShowTheirSprites) {
    EmptyParkLay(Height);
    Entity& guest = GuestInside({10, 10}, Height);
    PersonRecord& fields = PersonOf(guest);
    PersonStateSet(guest, PersonStateWalking, 0);

    PersonInsertThought(guest, ThoughtCantAffordRide, 0);
    EXPECT_EQ(fields.action, PersonActionShakeHead);
    EXPECT_EQ(fields.actionSpriteType, PersonActionSpriteBend);

    fields.action = PersonActionNone;
    PersonUpdateActionSprite(guest);
    GuestsCelebrate();
    EXPECT_EQ(fields.action, PersonActionClap);
    EXPECT_EQ(fields.actionSpriteType, PersonActionSpriteJump);
    EXPECT_TRUE(ExtentsAre(guest, PersonExtentsOf(0, PersonActionSpriteJump)));

    PersonUseIdleSprite(guest, PersonActionSpriteSit);
    EXPECT_EQ(fields.action, PersonActionIdle);
    EXPECT_EQ(PersonImageAt(ShownImage(guest)).actionSprite, PersonActionSpriteSit);
    EXPECT_TRUE(ExtentsAre(guest, PersonExtentsOf(0, PersonActionSpriteSit)));

    fields.action = PersonActionNone;
    fields.walkFrameCounter = 5;
    PersonSetPose(guest, PersonPoseMower);
    EXPECT_EQ(fields.actionSpriteType, PersonActionSpriteReach);
    EXPECT_EQ(fields.walkFrameCounter, 0);
    PersonResetToWalking(guest);
    EXPECT_EQ(fields.pose, PersonPoseNormal);
    EXPECT_EQ(fields.actionSpriteType, 0);
    EXPECT_TRUE(ExtentsAre(guest, PersonWalkExtents[0]));

    // A pose past the table would index past it: a file holding one is refused.
    fields.pose = PersonPoseCount;
    EXPECT_FALSE(PersonEntityValid(guest, GameState));
}

// Staff hired through the command take their uniform's box; a costume brings its own.
TEST(PersonAppearance, HiredStaffAndCostumesTakeTheirSpriteTypesBox) {
    EmptyParkLay(Height);
    for (uint8_t kind = 0; kind < StaffKindCount; kind++) {
        uint16_t hired = EntityNone;
        ASSERT_NE(StaffHireSend(World(20) + 16, World(20) + 16, Height * HeightUnitWorldZ, kind, &hired),
                  GameCommandFailure);
        EXPECT_TRUE(ExtentsAre(*PersonGet(hired), PersonWalkExtents[StaffSpriteTypeTable[kind]])) << int(kind);
        if (kind != StaffKindEntertainer) continue;
        ASSERT_NE(StaffSetOrdersSend(hired, StaffOrdersCostume | 2), GameCommandFailure);
        EXPECT_TRUE(ExtentsAre(*PersonGet(hired), PersonWalkExtents[EntertainerCostumeSpriteTypeFirst + 2]));
    }
}

} // namespace
