// Ride entrances and exits and the park entrance: their halves by direction, the signs that scroll
// the ride's or the park's name, the tunnels they cut and what they hold up.
#include "core/game_state_image.h"
#include "gfx/text_draw.h"
#include "object_paint_fixture.h"
#include "park/park.h"
#include "rides/ride.h"

namespace {

using namespace object_paint;

constexpr uint8_t TestRide = 2;
constexpr int TileX = 10, TileY = 10;

// Adds one entrance record on the test tile. The record names TestRide unless a caller passes
// another ride, and part stays 0 except in the park entrance tests, which pick a middle or side
// part with it.
MapElement& EntranceAdd(uint8_t kind, uint8_t direction, uint8_t part = 0, uint8_t ride = TestRide) {
    return EntranceRecordAdd(TileX, TileY, kind, direction, part, ride);
}

class EntrancePaintTest : public ObjectPaintTest {
  protected:
    // The base set-up comes first because the lines after it change the state it prepares: the
    // ride and the park start open, and signs recorded earlier are dropped.
    void SetUp() override {
        ObjectPaintTest::SetUp();
        OpenRideOnly(TestRide);
        GameState.parkRecord.flags = ParkFlagOpen;
        SignsForget();
    }
};

TEST_F(EntrancePaintTest, RideEntrancesAndExitsByDirectionWithTheirTunnels) {
    struct Case {
        const char* name;
        uint8_t kind, direction, rotation;
        uint32_t back, front;
        bool rightFace;
    };
    // Images follow the record's direction plus the view rotation: direction 0 seen with rotation
    // 1 expects the pair of direction 1, 0x9229 and 0x922D. Each front half is 4 above its back
    // half, and an odd sum puts the tunnel on the right face.
    const Case cases[] = {
        {"entrance facing 0", EntranceKindRideEntrance, 0, 0, 0x9228, 0x922C, false},
        {"entrance facing 1", EntranceKindRideEntrance, 1, 0, 0x9229, 0x922D, true},
        {"entrance facing 2", EntranceKindRideEntrance, 2, 0, 0x922A, 0x922E, false},
        {"entrance facing 0 seen turned once", EntranceKindRideEntrance, 0, 1, 0x9229, 0x922D, true},
        {"exit facing 3", EntranceKindRideExit, 3, 0, 0x9233, 0x9237, true},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        EntranceAdd(c.kind, c.direction);
        CurrentRotation = c.rotation;
        const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
        EXPECT_TRUE(DrewBefore(images, c.back, c.front)) << c.name;

        // The list above serves the drawing order; tunnels, entries and support heights are read
        // from the state that one painted tile leaves behind.
        PaintOneTile(TileX, TileY);
        EXPECT_EQ(Tunnels(c.rightFace), (std::vector<std::pair<int, int>>{{LandZ / 16, 6}})) << c.name;
        EXPECT_TRUE(Tunnels(!c.rightFace).empty()) << c.name;
        const PaintEntry* front = EntryOf(c.front);
        ASSERT_NE(front, nullptr) << c.name;
        EXPECT_EQ(front->interactionKind, PaintKindRide) << c.name;
        EXPECT_EQ(front->box.zTop - front->box.zBottom, c.kind == EntranceKindRideExit ? 43 : 75) << c.name;
        for (const SupportHeight& segment : SegmentSupportHeights)
            EXPECT_EQ(segment.height, SupportHeightBlocked) << c.name;
        EXPECT_EQ(GeneralSupportHeight.height, LandZ + (c.kind == EntranceKindRideExit ? 48 : 80)) << c.name;
    }
}

TEST_F(EntrancePaintTest, AnEntranceScrollsItsRideOrClosedAndAnExitShowsNoSign) {
    struct Case {
        const char* name;
        uint8_t kind;
        uint8_t status;
        uint16_t lifecycle;
        std::vector<uint16_t> texts;
    };
    // The broken-down ride keeps the open status yet expects the same text as the closed one, so
    // the lifecycle flag has to win over the status.
    const Case cases[] = {
        {"open ride", EntranceKindRideEntrance, RideStatusOpen, 0, {1231}},
        {"closed ride", EntranceKindRideEntrance, RideStatusClosed, 0, {1230}},
        {"broken down", EntranceKindRideEntrance, RideStatusOpen, RideLifecycleBrokenDown, {1230}},
        {"exit", EntranceKindRideExit, RideStatusOpen, 0, {}},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        // SignTexts is compared as a whole list, so a sign left from the case before would fail
        // this one.
        SignsForget();
        GameState.rideArray[TestRide].status = c.status;
        GameState.rideArray[TestRide].lifecycleFlags = c.lifecycle;
        EntranceAdd(c.kind, 0);
        const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
        EXPECT_EQ(SignTexts(), c.texts) << c.name;
        bool signDrawn = false;
        for (uint32_t image : images)
            signDrawn |= image >= ScrollingTextImageFirst && image < 0x400;
        EXPECT_EQ(signDrawn, !c.texts.empty()) << c.name;
    }
    // Zoomed out, the sign is the plain zoomed sign image.
    scenery_fixture::FlatOwnedPark();
    EntranceAdd(EntranceKindRideEntrance, 0);
    EXPECT_TRUE(Drew(RenderTile(TileX, TileY, LandZ, 1), ScrollingTextZoomedImage));
}

TEST_F(EntrancePaintTest, TheParkEntranceMiddleCarriesTheParkSignTheSidesNever) {
    struct Case {
        const char* name;
        uint8_t part, direction;
        bool open;
        std::vector<uint32_t> images; // in drawing order
        std::vector<uint16_t> texts;
    };
    // The last image listed is 0x923E + 3 x direction + part: the middle facing 3 expects 0x923E +
    // 9 = 0x9247, and part 2 facing 2 expects 0x923E + 6 + 2 = 0x9246. The middle has another
    // image before it, 0x5505 for direction 0 and 0x550A for directions 1 and 3. Facing 1, the
    // middle is drawn but shows no text.
    const Case cases[] = {
        {"middle facing 0, open", 0, 0, true, {0x5505, 0x923E}, {1707}},
        {"middle facing 0, closed", 0, 0, false, {0x5505, 0x923E}, {1706}},
        {"middle facing 3", 0, 3, true, {0x550A, 0x9247}, {1707}},
        {"middle facing 1", 0, 1, true, {0x550A, 0x9241}, {}},
        {"side 1 facing 0", 1, 0, true, {0x923F}, {}},
        {"side 2 facing 2", 2, 2, true, {0x9246}, {}},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        SignsForget();
        GameState.parkRecord.flags = c.open ? ParkFlagOpen : 0;
        EntranceAdd(EntranceKindParkEntrance, c.direction, c.part, 0xff);
        const std::vector<uint32_t> images = RenderTile(TileX, TileY, LandZ);
        // Compares neighbours in the list, so a side with one image skips the loop and is covered
        // by the check of the last image below. That check needs each case to list at least one
        // image.
        for (size_t i = 0; i + 1 < c.images.size(); i++)
            EXPECT_TRUE(DrewBefore(images, c.images[i], c.images[i + 1])) << c.name;
        EXPECT_TRUE(Drew(images, c.images.back())) << c.name;
        EXPECT_EQ(SignTexts(), c.texts) << c.name;

        PaintOneTile(TileX, TileY);
        const PaintEntry* last = EntryOf(c.images.back() & ImageNumberMask);
        ASSERT_NE(last, nullptr) << c.name;
        EXPECT_EQ(last->interactionKind, PaintKindParkEntrance) << c.name;
        EXPECT_EQ(GeneralSupportHeight.height, LandZ + 80) << c.name;
    }
}

TEST_F(EntrancePaintTest, HeightMarksOnlyOnPartsThatJoinAPath) {
    // Mark images rise by one for each 16 units of height, taken 6 above the land and rounded down
    // by the integer division.
    const uint32_t mark = 0x6353 + (LandZ + 6) / 16;
    struct Case {
        const char* name;
        uint8_t kind, part;
        bool marked;
    };
    const Case cases[] = {
        {"ride entrance", EntranceKindRideEntrance, 0, true},
        {"park entrance middle", EntranceKindParkEntrance, 0, true},
        {"park entrance side", EntranceKindParkEntrance, 1, false},
    };
    for (const Case& c : cases) {
        scenery_fixture::FlatOwnedPark();
        EntranceAdd(c.kind, 0, c.part);
        // The same tile is drawn with and without the flag; the second run shows that the mark
        // comes from the flag and not from the entrance itself.
        EXPECT_EQ(Drew(RenderTile(TileX, TileY, LandZ, 0, ViewFlagPathHeights), mark), c.marked) << c.name;
        EXPECT_FALSE(Drew(RenderTile(TileX, TileY, LandZ, 0, 0), mark)) << c.name;
    }
}

// Kinds and parts outside the tables are not drawn.
TEST_F(EntrancePaintTest, UnknownKindsAndPartsDrawNothing) {
    EntranceAdd(7, 0);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});

    scenery_fixture::FlatOwnedPark();
    // The kind is valid here and the part is not, so this tests the limit on parts. The park is
    // laid afresh first, or the record of kind 7 would still share the tile.
    EntranceAdd(EntranceKindParkEntrance, 0, 9);
    PaintOneTile(TileX, TileY);
    EXPECT_EQ(EntryImages(), std::vector<uint32_t>{FlatGrassImage});
    EXPECT_EQ(SegmentSupportHeights[4].height, SupportHeightBlocked) << "the tile is still taken";
}

} // namespace
