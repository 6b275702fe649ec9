// Supports: wooden sections and feet, metal columns, feet and crossbeams, and the tunnel lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "paint/paint_run.h"
#include "paint/supports.h"
#include "paint/viewport_record.h"
#include "support/game_data.h"

namespace {

// The image is the bare number: DrawnImages masks off the bits above it, so a remap colour plays
// no part in a comparison.
struct Drawn {
    uint32_t image;
    int32_t z;      // box bottom
    int32_t height; // box top - bottom
    bool operator==(const Drawn&) const = default;
};

// Lets a failed comparison print readable pieces such as 0x5886@64+28. The switch back to decimal
// matters, because the hex setting would otherwise stick to the stream and change z and height.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << std::hex << "0x" << d.image << std::dec << "@" << d.z << "+" << d.height;
}

class SupportsTest : public ::testing::Test {
  protected:
    // The painters read and write globals, so each test sets view, rotation, target and tile
    // origin afresh and empties the entries, segments and tunnel lists.
    void SetUp() override {
        LoadGameDataForTest();
        CurrentRotation = 0;
        PaintViewFlags = 0;
        PaintDrawTarget = &everything;
        PaintTileOrigin = {640, 640};
        PaintSessionReset();
        PaintTileSupportsReset();
        PaintLastEntry = nullptr;
    }
    void TearDown() override {
        // The target is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        PaintDrawTarget = nullptr;
        CurrentRotation = 0;
    }
    // The ground as the surface painter leaves it: a base at z with a slope byte under every point.
    static void Ground(int32_t z, uint8_t slope) {
        GeneralSupportHeight = {uint16_t(z), slope, GeneralSupportHasBase};
        for (SupportHeight& segment : SegmentSupportHeights)
            segment = {uint16_t(z), slope};
    }
    // In drawing order, or bottom up.
    static std::vector<Drawn> DrawnImages(bool bottomUp = true) {
        // The entries have to be sorted before they can be walked, so each call sorts what has
        // been painted since the last session reset.
        PaintSort();
        std::vector<Drawn> drawn;
        PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
            drawn.push_back({image & ImageNumberMask, entry.box.zBottom, entry.box.zTop - entry.box.zBottom});
        });
        // Ordering by box bottom makes stacks easy to list by hand. The sort is stable, so pieces
        // with equal bottoms stay in drawing order. Pass false where the drawing order itself is
        // under test.
        if (bottomUp)
            std::stable_sort(drawn.begin(), drawn.end(),
                             [](const Drawn& a, const Drawn& b) { return a.z < b.z; });
        return drawn;
    }
    DrawTarget everything = {nullptr, -16000, -16000, 32000, 32000, 0, 0};
};

// A full section takes 32 and a half section 16. Boxes are shorter than the space they fill: 4
// less under another section, 9 less at the top. From 64 to 144 that gives full sections at 64 and
// 96 with height 28, then a half at 128 with height 16 - 9 = 7.
TEST_F(SupportsTest, WoodenSectionsStackFromTheRoundedFootWithAFootForTheSlope) {
    struct Case {
        const char* name;
        int32_t ground;
        // Bits 0 to 3 are the raised corners and 0x10 marks a steep slope. A sloped foot sits 2
        // above the ground and uses up 16, so with slope 0x01 the sections begin at 80. Slope 0x17
        // puts feet at 66 and 82, and the sections begin at 96.
        uint8_t slope;
        int32_t top;
        // A section may not span the water line: with water at 80 the full section from 64 becomes
        // halves at 64 and 80. The value 0xffff lies above all the tops here, so it splits
        // nothing.
        uint16_t water;
        std::vector<Drawn> expected;
    };
    const Case cases[] = {
        {"five steps on level ground",
         64,
         0,
         144,
         0xffff,
         {{0x5886, 64, 28}, {0x5886, 96, 28}, {0x5887, 128, 7}}},
        {"four steps: the last full section is lower",
         64,
         0,
         128,
         0xffff,
         {{0x5886, 64, 28}, {0x5886, 96, 23}}},
        {"a foot between multiples of 32 starts with a half",
         80,
         0,
         128,
         0xffff,
         {{0x5887, 80, 12}, {0x5886, 96, 23}}},
        {"the foot rounds up to 16", 70, 0, 112, 0xffff, {{0x5887, 80, 12}, {0x5887, 96, 7}}},
        {"a flat top carries the flat foot",
         64,
         SupportSlopeFlatTop,
         96,
         0xffff,
         {{0x5888, 62, 0}, {0x5886, 64, 23}}},
        {"one raised corner: the sloped foot takes a step",
         64,
         0x01,
         128,
         0xffff,
         {{0x58D9, 66, 11}, {0x5887, 80, 12}, {0x5886, 96, 23}}},
        {"a steep slope: two foot images take two steps",
         64,
         0x17,
         128,
         0xffff,
         {{0x58D9 + 14, 66, 11}, {0x58D9 + 18, 82, 11}, {0x5886, 96, 23}}},
        {"water 16 above the foot splits the section",
         64,
         0,
         128,
         80,
         {{0x5887, 64, 12}, {0x5887, 80, 12}, {0x5886, 96, 23}}},
        {"no steps: nothing", 64, 0, 64, 0xffff, {}},
    };
    for (const Case& c : cases) {
        PaintSessionReset();
        Ground(c.ground, c.slope);
        PaintWaterHeight = c.water;
        const SupportPaintResult result = WoodenSupportsPaint(0, c.top, 0, 0);
        EXPECT_TRUE(result.success) << c.name;
        // Success and drawn are separate answers: with the top at the ground there is nothing to
        // draw, yet the call still succeeds.
        EXPECT_EQ(result.drawn, !c.expected.empty()) << c.name;
        EXPECT_EQ(DrawnImages(), c.expected) << c.name;
    }
}

// Two outcomes draw nothing. Supports that cannot stand report failure, while supports hidden by
// the view or by a missing base report success. The steep case fails because its foot needs two
// steps, 32, and only 80 - 64 = 16 is there.
TEST_F(SupportsTest, WoodenSupportsThatCannotStandFailOrStayHidden) {
    struct Case {
        const char* name;
        uint8_t type;
        uint8_t slope;
        int32_t top;
        uint16_t viewFlags;
        bool hasBase;
        bool success;
    };
    const Case cases[] = {
        {"top 8 below the foot", 0, 0, 56, 0, true, false},
        {"a steep foot with one step left", 0, 0x1B, 80, 0, true, false},
        {"a wooden type beyond the table", WoodenSupportTypeCount, 0, 128, 0, true, false},
        {"supports switched off in the view", 0, 0, 128, ViewFlagNoSupports, true, true},
        {"no base under the tile", 0, 0, 128, 0, false, true},
    };
    for (const Case& c : cases) {
        PaintSessionReset();
        Ground(64, c.slope);
        // This has to follow Ground, which sets the base flag again for each case.
        if (!c.hasBase) GeneralSupportHeight.flags = 0;
        PaintViewFlags = c.viewFlags;
        const SupportPaintResult result = WoodenSupportsPaint(c.type, c.top, 0, 0);
        EXPECT_EQ(result.success, c.success) << c.name;
        EXPECT_FALSE(result.drawn) << c.name;
        EXPECT_TRUE(DrawnImages().empty()) << c.name;
    }
}

// The sloped foot starts at 66 as in the first variant, but its box is 3 high instead of 11. It
// still uses up 16, leaving a half section from 80 to 96.
TEST_F(SupportsTest, TheSecondWoodenVariantSetsItsSlopedFeetInLowerBoxes) {
    Ground(64, 0x02);
    WoodenSupportsPaintB(1, 96, 0, 0);
    const std::vector<Drawn> expected = {{0x58C3 + 1, 66, 3}, {0x5885, 80, 7}};
    EXPECT_EQ(DrawnImages(), expected);
}

TEST_F(SupportsTest, SpecialTopsStandOnTheLastSectionAndChainBehindTheCallersPiece) {
    Ground(64, 0);
    EXPECT_TRUE(WoodenSupportsPaint(0, 96, 1, 0).drawn);
    std::vector<Drawn> expected = {{0x5886, 64, 23}, {0x5893, 96, 8}};
    EXPECT_EQ(DrawnImages(), expected);

    // A chained top is drawn right after the caller's last piece, wherever that sorts.
    PaintSessionReset();
    Ground(64, 0);
    // Stands in for the piece a caller has just painted. At z 200 it lies far above the supports,
    // so a top that follows it in drawing order can only have got there by being chained.
    PaintLastEntry = PaintAddImage(0x5886, 0, 0, 200, 32, 32, 0);
    ASSERT_NE(PaintLastEntry, nullptr);
    WoodenSupportsPaint(6, 96, 22, 0);
    const PaintEntry* top = PaintLastEntry->chained;
    ASSERT_NE(top, nullptr);
    // Top number 22 selects image 21 of its range, as the numbers count from 1 and 0 asks for no
    // top. Its box starts 2 above the support's top of 96.
    EXPECT_EQ(top->image & ImageNumberMask, 0x596Au + 21);
    EXPECT_EQ(int{top->box.zBottom}, 98);
    // Drawing order is kept here, since sorting by z would put the top at 98 before the caller's
    // piece at 200.
    const std::vector<Drawn> drawn = DrawnImages(false);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[drawn.size() - 2].z, 200);
    EXPECT_EQ(drawn.back().image, 0x596Au + 21);

    // Types without tops, and top numbers beyond the table, add nothing on top.
    for (const auto& [type, special] : {std::pair{2, 1}, std::pair{0, 27}, std::pair{0, 200}}) {
        PaintSessionReset();
        Ground(64, 0);
        WoodenSupportsPaint(uint8_t(type), 96, uint8_t(special), 0);
        // The one image is the full section from 64 to 96; a top would make it two.
        EXPECT_EQ(DrawnImages().size(), 1u) << type << " " << special;
    }
}

// A piece's image index and box height are both its length less 1. To 104, the foot fills 64 to
// 70, then lengths 10, 16 and 8 follow, giving indexes 9, 15 and 7. A foot needs 6, so a column
// from 64 to 68 is a single piece with index 3.
TEST_F(SupportsTest, MetalColumnsRiseInPiecesFromAFootOnTheGround) {
    struct Case {
        const char* name;
        uint8_t type;
        uint8_t slope;
        int32_t top;
        // Added to the top to find where the column ends: 80 + 20 = 100, so the last piece runs
        // from 96 to 100 and has index 3.
        int32_t extra;
        std::vector<Drawn> expected;
    };
    const Case cases[] = {
        {"foot, then a piece to the next 16, then up to 16 each",
         0,
         0,
         104,
         0,
         {{0x5806, 64, 5}, {0x57F5 + 9, 70, 9}, {0x57F5 + 15, 80, 15}, {0x57F5 + 7, 96, 7}}},
        {"a foot by the segment's slope", 1, 3, 80, 0, {{0x582A + 3, 64, 5}, {0x5819 + 9, 70, 9}}},
        {"a steep slope's foot", 2, 0x1D, 80, 0, {{0x583D + 17, 64, 5}, {0x5819 + 9, 70, 9}}},
        {"too short for a foot", 0, 0, 68, 0, {{0x57F5 + 3, 64, 3}}},
        {"no foot for the type; every fourth full piece after the first has a joint",
         10,
         0,
         160,
         0,
         {{0x57A0 + 15, 64, 15},
          {0x57A0 + 15, 80, 15},
          {0x57A0 + 15, 96, 15},
          {0x57A0 + 15, 112, 15},
          {0x57A0 + 16, 128, 15},
          {0x57A0 + 15, 144, 15}}},
        {"extra height above the top",
         10,
         0,
         80,
         20,
         {{0x57A0 + 15, 64, 15}, {0x57A0 + 15, 80, 15}, {0x57A0 + 3, 96, 3}}},
    };
    for (const Case& c : cases) {
        PaintSessionReset();
        Ground(64, c.slope);
        const SupportPaintResult result = MetalSupportsPaint(4, c.type, c.top, c.extra, 0);
        EXPECT_TRUE(result.success && result.drawn) << c.name;
        EXPECT_EQ(DrawnImages(), c.expected) << c.name;
        // The column claims its segment, replacing the ground height and slope with a blocked,
        // flat-topped entry.
        EXPECT_EQ(SegmentSupportHeights[4].height, SupportHeightBlocked) << c.name;
        EXPECT_EQ(SegmentSupportHeights[4].slope, SupportSlopeFlatTop) << c.name;
    }
}

// When a segment is already higher than the wanted top, the support looks for a lower neighbour in
// a fixed order that depends on segment and rotation. It stands there and reaches back with a
// beam.
TEST_F(SupportsTest, AMetalSupportOverAHigherPieceHangsFromACrossbeamToTheFirstLowerNeighbour) {
    struct Case {
        const char* name;
        uint8_t rotation;
        uint8_t segment;
        std::vector<uint8_t> blocked; // segments with something higher on them
        bool halfBeamsOnly;
        uint8_t standsOn; // 0xff: failure
        uint32_t crossbeam;
    };
    const Case cases[] = {
        {"the first lower candidate of the centre", 0, 4, {4, 5}, false, 6, 0x5874},
        {"the centre's candidates turn with the view", 1, 4, {4, 6}, false, 8, 0x5875},
        {"a corner reaching a whole tile across", 0, 1, {1, 7, 5}, false, 3, 0x5877},
        {"the second variant takes half-tile beams only", 0, 1, {1, 7, 5}, true, 0xff, 0},
        {"no lower neighbour", 0, 0, {0, 5, 6, 1, 2}, false, 0xff, 0},
    };
    for (const Case& c : cases) {
        PaintSessionReset();
        CurrentRotation = c.rotation;
        // Ground rewrites all the segments, which also clears the heights of 200 left by the
        // previous case.
        Ground(64, 0);
        for (uint8_t segment : c.blocked)
            SegmentSupportHeights[segment].height = 200;
        const SupportPaintResult result = c.halfBeamsOnly ? MetalSupportsPaintB(c.segment, 0, 120, 0, 0)
                                                          : MetalSupportsPaint(c.segment, 0, 120, 0, 0);
        const std::vector<Drawn> drawn = DrawnImages();
        if (c.standsOn == 0xff) {
            EXPECT_FALSE(result.success) << c.name;
            EXPECT_TRUE(drawn.empty()) << c.name;
            continue;
        }
        EXPECT_TRUE(result.success) << c.name;
        // The beam 6 below the top, then the column from the neighbour's ground up to the beam.
        ASSERT_FALSE(drawn.empty()) << c.name;
        EXPECT_EQ(drawn.back(), (Drawn{c.crossbeam, 114, 1})) << c.name;
        // Box height is length less 1, so adding 1 gives the column's real end. Here the last
        // piece runs from 112 to 114, z 112 and height 1, and meets the beam without a gap.
        EXPECT_EQ(drawn[drawn.size() - 2].z + drawn[drawn.size() - 2].height + 1, 114) << c.name;
        // The neighbour is left at the support's top of 120, not blocked as under a plain column.
        EXPECT_EQ(SegmentSupportHeights[c.standsOn].height, 120) << c.name;
        EXPECT_EQ(SegmentSupportHeights[c.standsOn].slope, SupportSlopeFlatTop) << c.name;
    }
}

TEST_F(SupportsTest, MetalSupportsStayHiddenWithoutBaseOrWhenSwitchedOff) {
    Ground(64, 0);
    PaintViewFlags = ViewFlagNoSupports;
    EXPECT_TRUE(MetalSupportsPaint(4, 0, 120, 0, 0).success);
    PaintViewFlags = 0;
    GeneralSupportHeight.flags = 0;
    EXPECT_TRUE(MetalSupportsPaint(4, 0, 120, 0, 0).success);
    // With the base restored and the view flag cleared, the failures below can come only from the
    // segment or type being out of range.
    GeneralSupportHeight.flags = GeneralSupportHasBase;
    EXPECT_FALSE(MetalSupportsPaint(9, 0, 120, 0, 0).success);
    EXPECT_FALSE(MetalSupportsPaint(4, MetalSupportTypeCount, 120, 0, 0).success);
    EXPECT_TRUE(DrawnImages().empty());
    // None of these calls may claim the segment, so it still holds the ground's 64.
    EXPECT_EQ(SegmentSupportHeights[4].height, 64);
}

TEST_F(SupportsTest, TunnelListsHoldThirtyTwoEntriesBehindAnEndMark) {
    // The first argument picks the right list when true. The left list gets 40 entries and keeps
    // heights 0 to 31; the rest are dropped. The end mark then sits at index 32, so the array
    // needs one slot more than its capacity.
    for (int i = 0; i < 40; i++) {
        TunnelListAppend(false, uint8_t(i), 1);
        if (i < 3) TunnelListAppend(true, uint8_t(i + 10), 2);
    }
    EXPECT_EQ(TunnelCountLeft, TunnelListCapacity);
    EXPECT_EQ(TunnelListLeft[31].height, 31);
    EXPECT_EQ(TunnelListLeft[32].height, TunnelEndMark);
    EXPECT_EQ(TunnelCountRight, 3);
    EXPECT_EQ(TunnelListRight[2].height, 12);
    EXPECT_EQ(TunnelListRight[3].type, TunnelEndMark);
}

} // namespace
