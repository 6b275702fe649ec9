// The paint run: boxes, bands, the sort's draw order, chains and attached images, the pool's limit.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "paint_fixture.h"

namespace {

// A target large enough that no image is culled; the recorder never touches its pixels.
const DrawTarget WideTarget = {nullptr, -16000, -16000, 32000, 32000, 0, 0};

// Fixture that puts the paint run's shared globals into a known state before each test. Tests then
// add images through the real functions and read back either the run's own lists or what a
// DrawRecorder caught.
class PaintRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallPaintImages();
        // The run keeps a pointer to the target, so the target must outlive the adds and the draw;
        // WideTarget has static lifetime. Its pixel pointer is null, so PaintDraw needs a
        // DrawRecorder in place.
        PaintDrawTarget = &WideTarget;
        PaintViewFlags = 0;
        PaintInteractionKind = PaintKindNone;
        PaintPoolEnd = PaintPoolSize;
        PaintSessionReset();
    }
    // SetUp leaves the rotation alone, so it is put back here. Tests that set no rotation, such as
    // the string test with its projection in rotation 0, depend on this.
    void TearDown() override { CurrentRotation = 0; }
};

// Where the element frame's point (x, y) lies in the world, in a rotation.
PaintPoint16 Turned(int16_t x, int16_t y, uint8_t rotation) {
    // Quarter turns about the origin: (5, -3) becomes (3, 5) in rotation 1, (-5, 3) in rotation 2
    // and (-3, -5) in rotation 3.
    switch (rotation) {
    case 0:
        return {x, y};
    case 1:
        return {int16_t(-y), x};
    case 2:
        return {int16_t(-x), int16_t(-y)};
    default:
        return {y, int16_t(-x)};
    }
}

// One box to add, offset from the tile origin in the element frame. The image number here is a
// label for the expected order; the add itself uses DotImage.
struct Box {
    uint32_t image;
    int8_t x, y;
    int16_t z;
    int16_t lengthX, lengthY;
    int8_t height;
};

// Boxes to add and the labels in the order they must be drawn, back to front.
struct OrderCase {
    const char* name;
    std::vector<Box> added; // in the order the painters add them
    std::vector<uint32_t> drawn;
    int16_t originX = 2000; // the tile origin, in the element frame
    int16_t originY = 2000;
};

// In the element frame the viewer always looks along +x +y, so each case must come out the same in
// every rotation: that checks the four box transforms against the four sort tables.
TEST_F(PaintRunTest, DrawOrderOfBoxPairsIsTheSameInEveryRotation) {
    // In the pairs on x the boxes lie at 6 and 21, so box 1 is behind and comes first whichever
    // was added first. In the low edge case the origin of -16 puts them at -10 and 5 in rotation
    // 0.
    const std::vector<OrderCase> cases = {
        {"behind on x, added first", {{1, 6, 0, 0, 1, 30, 10}, {2, 21, 0, 0, 1, 30, 10}}, {1, 2}},
        {"behind on x, added last", {{2, 21, 0, 0, 1, 30, 10}, {1, 6, 0, 0, 1, 30, 10}}, {1, 2}},
        {"behind on y", {{1, 0, 6, 0, 30, 1, 10}, {2, 0, 21, 0, 30, 1, 10}}, {1, 2}},
        {"a floor under an object", {{1, 0, 0, 0, 30, 30, 1}, {2, 10, 10, 8, 5, 5, 10}}, {1, 2}},
        {"overlapping on every axis keep band order",
         {{1, 0, 0, 0, 10, 10, 10}, {2, 2, 2, 2, 10, 10, 10}},
         {2, 1}},
        {"three in a row",
         {{3, 40, 0, 0, 1, 30, 10}, {1, 8, 0, 0, 1, 30, 10}, {2, 24, 0, 0, 1, 30, 10}},
         {1, 2, 3}},
        // Straddling the map's low edge: one box at negative world coordinates, one at positive.
        {"across the low map edge", {{1, 6, 0, 0, 1, 30, 10}, {2, 21, 0, 0, 1, 30, 10}}, {1, 2}, -16, 0},
    };
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        for (const OrderCase& c : cases) {
            CurrentRotation = rotation;
            // Each case needs an empty run, or boxes of the case before would be sorted and drawn
            // with its own.
            PaintSessionReset();
            // The origin is turned along with the offsets. Turning one without the other would
            // change how the boxes lie to the viewer and the cases would no longer be the same
            // scene.
            const PaintPoint16 origin = Turned(c.originX, c.originY, rotation);
            PaintTileOrigin = origin;
            for (const Box& box : c.added)
                ASSERT_NE(PaintAddImage(DotImage, box.x, box.y, box.z, box.lengthX, box.lengthY, box.height),
                          nullptr);
            // Tell the images apart by the order they were added in.
            std::vector<PaintEntry*> made;
            // The entries are gathered from the band lists before PaintSort, which links them into
            // one list from PaintSortHead.
            for (int band = 0; band < PaintBandCount; band++)
                for (PaintEntry* e = PaintBandHeads[band]; e != nullptr; e = e->next)
                    made.push_back(e);
            for (PaintEntry* e : made)
                for (size_t i = 0; i < c.added.size(); i++) {
                    // An entry is matched to its label by its box, since the walk goes band by
                    // band and need not meet entries in the order they were added. The boxes of a
                    // case must therefore differ in start corner, bottom or x end.
                    const Box& box = c.added[i];
                    // PaintBoxTransform works from PaintTileOrigin, so the origin set for the adds
                    // must still stand here.
                    const PaintBox expected = PaintBoxTransform(box.x, box.y, box.z, box.lengthX, box.lengthY,
                                                                box.height, rotation);
                    if (e->box.xStart == expected.xStart && e->box.yStart == expected.yStart &&
                        e->box.zBottom == expected.zBottom && e->box.xEnd == expected.xEnd)
                        e->image = box.image;
                }
            // Made anew for each case: the constructor empties the shared list of draws and the
            // destructor gives drawing back to DrawSprite.
            DrawRecorder recorder;
            PaintSort();
            PaintDraw();
            EXPECT_EQ(recorder.Images(), c.drawn) << c.name << " in rotation " << int(rotation);
        }
    }
}

// The sort packs each box's coordinates into words and compares all three axes at once: it must
// decide as the six comparisons do, for boxes at the ends of the coordinate range, touching, and
// one apart, on every axis and in every rotation.
TEST_F(PaintRunTest, ThePackedBoxTestAgreesWithTheSixComparisons) {
    // Bits are x, y, z from high to low. A set bit marks an axis on which boxes run downwards in
    // that rotation, with the end below the start: x in rotation 1, x and y in rotation 2, y in
    // rotation 3.
    constexpr uint8_t LowPattern[4] = {0b000, 0b100, 0b110, 0b010};
    // True when b lies behind a. Take a at x 21..21 and b at x 6..6, both y 0..29 and z 0..10, in
    // rotation 0: low is 000 as required, and high is 011, not 111, because 21 < 6 fails. So the
    // answer is true. Swapped, 6 < 21 makes low 100 and the answer is false.
    const auto sixComparisons = [&](const PaintBox& a, const PaintBox& b, uint8_t rotation) {
        const int low = (a.xEnd < b.xStart) << 2 | (a.yEnd < b.yStart) << 1 | (a.zTop < b.zBottom);
        const int high = (a.xStart < b.xEnd) << 2 | (a.yStart < b.yEnd) << 1 | (a.zBottom < b.zTop);
        return low == LowPattern[rotation] && high != (~low & 7);
    };
    // The extremes and their neighbours would overflow a 16-bit subtraction, and the values around
    // zero catch mistakes with the sign. Every pair is used, so touching, equal and reversed spans
    // all occur.
    const int16_t values[] = {-32768, -32767, -1, 0, 1, 2, 32766, 32767};
    int tested = 0, before = 0;
    for (uint8_t rotation = 0; rotation < 4; rotation++)
        for (int16_t v : values)
            for (int16_t w : values)
                for (int axis = 0; axis < 3; axis++) {
                    // A spans v..w on one axis and 0..1 on the others; B spans w..v, and 1..2 elsewhere.
                    PaintBox a{0, 0, 0, 1, 1, 1}, b{1, 1, 1, 2, 2, 2};
                    // Pointers to the fields let one loop put v and w on whichever axis is under
                    // test.
                    int16_t* aStart[] = {&a.xStart, &a.yStart, &a.zBottom};
                    int16_t* aEnd[] = {&a.xEnd, &a.yEnd, &a.zTop};
                    int16_t* bStart[] = {&b.xStart, &b.yStart, &b.zBottom};
                    int16_t* bEnd[] = {&b.xEnd, &b.yEnd, &b.zTop};
                    *aStart[axis] = v;
                    *aEnd[axis] = w;
                    *bStart[axis] = w;
                    *bEnd[axis] = v;
                    // Both orders are tried because the relation is not symmetric: a true answer
                    // one way says nothing of the other.
                    for (const auto& [first, second] : {std::pair{a, b}, std::pair{b, a}}) {
                        const bool expected = sixComparisons(first, second, rotation);
                        EXPECT_EQ(PaintDrawsBefore(first, second, rotation), expected)
                            << "rotation " << int(rotation) << " axis " << axis << " " << v << " " << w;
                        tested++;
                        before += expected;
                    }
                }
    // Rotations, values of v, values of w, axes and the two orders: 1536 comparisons, so a loop
    // that ran short would show.
    EXPECT_EQ(tested, 4 * 8 * 8 * 3 * 2);
    EXPECT_GT(before, 0); // the table reaches both answers
    EXPECT_LT(before, tested);
}

// On an axis that runs upwards the end is start + length - 1; on one that runs downwards it is
// start - length. In rotation 1 the lengths also change axes: x ends at 1000 - 3 = 997 and y at
// 2000 + 2 - 1 = 2001.
TEST_F(PaintRunTest, BoxEndsRunTheFullLengthOnNegativeGoingAxes) {
    struct Case {
        uint8_t rotation;
        int16_t xStart, yStart, xEnd, yEnd;
    };
    // Origin (1000, 2000), offset (0, 0), lengths (2, 3).
    const Case cases[] = {
        {0, 1000, 2000, 1001, 2002},
        {1, 1000, 2000, 997, 2001},
        {2, 1000, 2000, 998, 1997},
        {3, 1000, 2000, 1002, 1998},
    };
    PaintTileOrigin = {1000, 2000};
    for (const Case& c : cases) {
        // The rotation is passed in, so CurrentRotation plays no part here.
        const PaintBox box = PaintBoxTransform(0, 0, 0, 2, 3, 5, c.rotation);
        EXPECT_EQ(box.xStart, c.xStart) << int(c.rotation);
        EXPECT_EQ(box.yStart, c.yStart) << int(c.rotation);
        EXPECT_EQ(box.xEnd, c.xEnd) << int(c.rotation);
        EXPECT_EQ(box.yEnd, c.yEnd) << int(c.rotation);
        // The top is z + height with nothing taken off, unlike the ends of the axes that run
        // upwards.
        EXPECT_EQ(box.zTop, 5);
    }
}

TEST_F(PaintRunTest, AddTurnsTheOffsetAndProjectsTheImagePoint) {
    // Set once before the loop, because PaintSessionReset leaves the tile origin as it is.
    PaintTileOrigin = {320, 640};
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        CurrentRotation = rotation;
        PaintSessionReset();
        PaintEntry* entry = PaintAddImage(DotImage, 5, -3, 40, 1, 1, 1);
        ASSERT_NE(entry, nullptr);
        // In rotation 1 the offset turns to (3, 5), so the box starts at (323, 645). The image
        // point is the projection of that same turned corner at height 40.
        const PaintPoint16 turned = Turned(5, -3, rotation);
        const int16_t x = int16_t(320 + turned.x), y = int16_t(640 + turned.y);
        EXPECT_EQ(entry->box.xStart, x);
        EXPECT_EQ(entry->box.yStart, y);
        const ViewPoint view = MapPointToView(x, y, 40, rotation);
        EXPECT_EQ(entry->screenX, view.x);
        EXPECT_EQ(entry->screenY, view.y);
    }
}

// A band is 32 units of depth. In rotation 0 depth is x + y, so (64, 32) gives 96 >> 5 = 3, while
// (-10, 5) falls below zero and takes band 0, and (4000, 5000) gives 281 and takes band 255. The
// other rotations add 4096 or 8192 to keep depths on the map positive.
TEST_F(PaintRunTest, DepthBandsClampAtBothEnds) {
    struct Case {
        uint8_t rotation;
        int16_t x, y;
        uint16_t band;
    };
    // The clamp matters because a band is an index into PaintBandHeads: a depth off either end of
    // the map would otherwise reach outside the array.
    const Case cases[] = {
        {0, -10, 5, 0},
        {0, 4000, 5000, 255},
        {0, 64, 32, 3},
        {1, 100, 36, (36 - 100 + 4096) >> 5},
        {2, 100, 100, (8192 - 200) >> 5},
        {3, 0, 4096, 0},
        {3, 4500, 0, 255},
        {2, 8000, 400, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintDepthBand(c.x, c.y, c.rotation), c.band)
            << int(c.rotation) << " " << c.x << "," << c.y;
}

TEST_F(PaintRunTest, AnEmptyRunSortsToAHeadAloneAndDrawsNothing) {
    // -1 means that no band has been used yet.
    EXPECT_EQ(PaintBandMin, -1);
    DrawRecorder recorder;
    PaintSort();
    PaintDraw();
    ASSERT_NE(PaintSortHead, nullptr);
    EXPECT_EQ(PaintSortHead->next, nullptr);
    // The head is itself an entry taken from the pool by PaintSort, so even an empty run uses the
    // room of one.
    EXPECT_EQ(PaintPoolNext, PaintEntrySize);
    EXPECT_TRUE(recorder.Images().empty());
}

// A new run clears only the bands the last one used: the lowest and the highest band, and all
// between, must come back empty, whichever bands that run reached.
TEST_F(PaintRunTest, ANewRunHoldsNothingOfTheLastWhicheverBandsItReached) {
    struct Reach {
        const char* name;
        std::vector<PaintPoint16> origins; // one image at each
    };
    // Depths in rotation 0: the end bands are 0 and 255, (64, 32) is band 3, and the neighbours
    // are 640 >> 5 = 20 and 672 >> 5 = 21.
    const Reach reaches[] = {
        {"both end bands", {{-100, 0}, {4000, 5000}, {64, 32}}},
        {"the lowest band alone", {{-100, 0}}},
        {"the highest band alone", {{4000, 5000}}},
        {"neighbouring bands", {{320, 320}, {336, 336}}},
    };
    for (const Reach& reach : reaches) {
        PaintSessionReset();
        for (const PaintPoint16& origin : reach.origins) {
            PaintTileOrigin = origin;
            ASSERT_NE(PaintAddImage(DotImage, 0, 0, 0, 1, 1, 1), nullptr) << reach.name;
        }
        // Sorting first means the reset meets the lists as a finished run leaves them, not as the
        // adds made them.
        PaintSort();
        PaintSessionReset();
        for (int band = 0; band < PaintBandCount; band++)
            EXPECT_EQ(PaintBandHeads[band], nullptr) << reach.name << ", band " << band;
        // Band 62, which none of the cases reached, and a different image, so an entry left over
        // from the last run would show up among the draws.
        PaintTileOrigin = {1000, 1000};
        ASSERT_NE(PaintAddImage(DiamondImage, 0, 0, 0, 1, 1, 1), nullptr);
        DrawRecorder recorder;
        PaintSort();
        PaintDraw();
        EXPECT_EQ(recorder.Images(), std::vector<uint32_t>{DiamondImage}) << reach.name;
    }
}

// Attached images hang on the entry that was current when they were added. Drawing follows the
// chain from the banded entry and draws attachments at its end, the latest attached first. The
// bits above the image number tell the five images apart.
TEST_F(PaintRunTest, AChainDrawsInOrderWithTheAttachedImagesOfItsLastEntryOnly) {
    PaintTileOrigin = {500, 500};
    ASSERT_NE(PaintAddImageBox(DotImage | 0x100000, 0, 0, 0, 4, 4, 4), nullptr);
    ASSERT_TRUE(PaintAttachImage(DotImage | 0x200000, 1, 1)); // belongs to an entry that is not last
    // Hangs the new entry on the current one and becomes current itself, so the attachments that
    // follow belong to it.
    PaintEntry* second = PaintAddImageChained(DotImage | 0x300000, 0, 0, 0, 4, 4, 4);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PaintCurrentEntry, second);
    ASSERT_TRUE(PaintAttachImage(DotImage | 0x400000, 2, 3));
    ASSERT_TRUE(PaintAttachImage(DotImage | 0x500000, 4, 5));
    DrawRecorder recorder;
    PaintSort();
    PaintDraw();
    EXPECT_EQ(recorder.Images(), (std::vector<uint32_t>{DotImage | 0x100000, DotImage | 0x300000,
                                                        DotImage | 0x500000, DotImage | 0x400000}));
    // The third draw is the attachment added last, with offset (4, 5) from its own entry's screen
    // point.
    const RecordedDraw& attached = RecordedDraws()[2];
    EXPECT_EQ(attached.x, second->screenX + 4);
    EXPECT_EQ(attached.y, second->screenY + 5);
}

// A refused add clears the current entry, so whatever a painter attaches next cannot land on an
// unrelated earlier image.
TEST_F(PaintRunTest, RefusedAddsLeaveNoParent) {
    PaintTileOrigin = {500, 500};
    // Wholly outside the target: refused, and the pool is not touched.
    const DrawTarget small = {nullptr, 0, 0, 10, 10, 0, 0};
    // The target is a local, so the pointer is moved back to WideTarget before the later adds.
    PaintDrawTarget = &small;
    EXPECT_EQ(PaintAddImageBox(DotImage, 0, 0, 0, 1, 1, 1), nullptr);
    EXPECT_EQ(PaintPoolNext, 0u);
    EXPECT_EQ(PaintCurrentEntry, nullptr);
    EXPECT_FALSE(PaintAttachImage(DotImage, 0, 0));
    // A chained add after the refusal becomes a banded add of its own.
    PaintDrawTarget = &WideTarget;
    PaintEntry* entry = PaintAddImageChained(DotImage, 0, 0, 0, 1, 1, 1);
    ASSERT_NE(entry, nullptr);
    // With no entry to chain to, the new one stands at the head of its band's list, where the sort
    // will find it.
    EXPECT_EQ(PaintBandHeads[entry->band], entry);
    // An image number past the image table is never drawn.
    EXPECT_EQ(PaintAddImage(SpriteCount + 5, 0, 0, 0, 1, 1, 1), nullptr);
}

// The limit is PaintPoolEnd, which the adds may fill exactly. Entries, attached images and strings
// are all refused from then on.
TEST_F(PaintRunTest, ThePoolHoldsExactly4020EntriesThenRefuses) {
    PaintTileOrigin = {500, 500};
    for (int i = 0; i < PaintEntryCapacity; i++)
        ASSERT_NE(PaintAddImage(DotImage, 0, 0, 0, 1, 1, 1), nullptr) << i;
    EXPECT_EQ(PaintPoolNext, PaintPoolSize);
    EXPECT_EQ(PaintAddImage(DotImage, 0, 0, 0, 1, 1, 1), nullptr);
    // A full pool clears the current entry just as a culled image does.
    EXPECT_EQ(PaintCurrentEntry, nullptr);
    EXPECT_FALSE(PaintAttachImage(DotImage, 0, 0));
    EXPECT_EQ(PaintAddString(1, 0, 0, 0, nullptr, 0, 0), nullptr);
    // The sort still finds room for its head, and every entry is drawn.
    DrawRecorder recorder;
    PaintSort();
    PaintDraw();
    // Just the count is checked, since all the entries share one box and one image.
    EXPECT_EQ(recorder.Images().size(), size_t(PaintEntryCapacity));
}

TEST_F(PaintRunTest, SmallerRecordsShareThePool) {
    PaintTileOrigin = {500, 500};
    ASSERT_NE(PaintAddImage(DotImage, 0, 0, 0, 1, 1, 1), nullptr);
    int attached = 0;
    // The loop ends when the pool refuses. The division rounds down, because a record that would
    // not fit whole is not added.
    while (PaintAttachImage(DotImage, 0, 0))
        attached++;
    EXPECT_EQ(attached, int((PaintPoolSize - PaintEntrySize) / PaintAttachedImageSize));
}

// Whether an image turns to glass depends on the view flags and the interaction kind together.
// Walls and large scenery turn their entry to glass but leave its attached image as it was, while
// rides and small scenery turn both.
TEST_F(PaintRunTest, SeeThroughViewsDrawRidesAndSceneryAsGlass) {
    struct Case {
        uint16_t flags;
        uint8_t kind;
        bool glass;         // the entry
        bool attachedGlass; // its attached image
    };
    const Case cases[] = {
        {ViewFlagSeeThroughRides, PaintKindRide, true, true},
        {ViewFlagSeeThroughRides, PaintKindSmallScenery, false, false},
        {ViewFlagSeeThroughScenery, PaintKindSmallScenery, true, true},
        {ViewFlagSeeThroughScenery, PaintKindWall, true, false},
        {ViewFlagSeeThroughScenery, PaintKindLargeScenery, true, false},
        {ViewFlagSeeThroughScenery, PaintKindRide, false, false},
        {0, PaintKindRide, false, false},
        {ViewFlagSeeThroughRides | ViewFlagSeeThroughScenery, PaintKindSurface, false, false},
    };
    const ImageId coloured = ImageIdWithRemap(DotImage, 5);
    // Built from the bare image number: the glass form drops the remap colour 5 and takes
    // PaintSeeThroughColour instead.
    const ImageId glassForm = ImageIdGlassIn(DotImage, PaintSeeThroughColour);
    for (const Case& c : cases) {
        PaintSessionReset();
        PaintViewFlags = c.flags;
        PaintInteractionKind = c.kind;
        PaintTileOrigin = {500, 500};
        ASSERT_NE(PaintAddImage(coloured, 0, 0, 0, 1, 1, 1), nullptr);
        ASSERT_TRUE(PaintAttachImage(coloured, 0, 0));
        DrawRecorder recorder;
        PaintSort();
        PaintDraw();
        const std::vector<uint32_t> drawn = recorder.Images();
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], c.glass ? glassForm : coloured) << c.flags << " kind " << int(c.kind);
        EXPECT_EQ(drawn[1], c.attachedGlass ? glassForm : coloured) << c.flags << " kind " << int(c.kind);
    }
    // An image that is glass already keeps its own colour.
    PaintSessionReset();
    // Flag and kind are those of the first table row, which does turn an image to glass, so colour
    // 7 survives because the image was glass on arrival.
    PaintViewFlags = ViewFlagSeeThroughRides;
    PaintInteractionKind = PaintKindRide;
    ASSERT_NE(PaintAddImage(ImageIdGlassIn(DotImage, 7), 0, 0, 0, 1, 1, 1), nullptr);
    DrawRecorder recorder;
    PaintSort();
    PaintDraw();
    EXPECT_EQ(recorder.Images(), std::vector<uint32_t>{ImageIdGlassIn(DotImage, 7)});
}

// An unsorted add takes a pool entry but joins no band, so the sort cannot reach it. The caller
// has to link it into a chain, and it is then drawn straight after the entry it hangs on.
TEST_F(PaintRunTest, UnsortedEntriesAreDrawnOnlyThroughAChain) {
    PaintTileOrigin = {500, 500};
    PaintEntry* loose = PaintAddImageUnsorted(DotImage | 0x100000, 0, 0, 0, 1, 1, 1);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(PaintBandMin, -1);
    PaintEntry* top = PaintAddImage(DotImage | 0x200000, 0, 0, 0, 1, 1, 1);
    ASSERT_NE(top, nullptr);
    // Linked by hand, because PaintAddImage starts a banded entry of its own and does not chain to
    // the one before.
    top->chained = loose;
    DrawRecorder recorder;
    PaintSort();
    PaintDraw();
    EXPECT_EQ(recorder.Images(), (std::vector<uint32_t>{DotImage | 0x200000, DotImage | 0x100000}));
}

// Strings have their own list, joined at the end, so the first added stays at the head. They take
// room from the same pool as images.
TEST_F(PaintRunTest, StringsFollowInTheOrderAdded) {
    PaintTileOrigin = {64, 96};
    const int8_t wobble[4] = {0, 1, 2, 3};
    PaintStringEntry* first = PaintAddString(1425, 1234, 0, 0, wobble, -10, 40);
    PaintStringEntry* second = PaintAddString(1426, 50, 0, 0, nullptr, 0, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PaintStringFirst, first);
    EXPECT_EQ(first->next, second);
    const ViewPoint view = MapPointToView(64, 96, 40, 0);
    // The -10 moves the text sideways on the screen after projection, while the 40 is a height in
    // the world and goes into the projection.
    EXPECT_EQ(first->screenX, view.x - 10);
    EXPECT_EQ(first->screenY, view.y);
    // The amount is stored low byte first: 1234 is 0x4d2, so the bytes are 0xd2 and 0x04.
    EXPECT_EQ(first->arguments[0], 1234 & 0xff);
    EXPECT_EQ(first->arguments[1], 1234 >> 8);
    EXPECT_EQ(PaintPoolNext, 2 * PaintStringEntrySize);
}

} // namespace
