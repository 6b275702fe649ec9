// The one table of image numbers: every range inside the image file, and ranges that share numbers
// only where the table records why.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/image_table.h"
#include "gfx/sprite.h"
#include "paint/height_marks.h"

namespace {

// Works out the numbers both ranges share and looks for a recorded overlap with either of its two
// numbers among them. The ranges must really overlap: for disjoint ones last falls below first and
// the answer is false.
bool OverlapRecorded(const ImageRange& a, const ImageRange& b) {
    const uint32_t first = std::max(a.first, b.first);
    // The last shared number, inclusive. Ranges 10 + 5 and 12 + 10 share 12 to 14: min(15, 22) -
    // 1.
    const uint32_t last = std::min(a.first + a.count, b.first + b.count) - 1;
    for (const ImageOverlap& overlap : ImageOverlapsRecorded())
        for (uint32_t number : {overlap.first, overlap.second})
            if (number >= first && number <= last) return true;
    return false;
}

TEST(ImageTable, EveryRangeLiesInTheFileAndOverlapsOnlyWhereRecorded) {
    const auto table = ImageTable();
    for (size_t i = 0; i < table.size(); i++) {
        const ImageRange& a = table[i];
        EXPECT_GT(a.count, 0u) << a.what;
        // first + count is one past the last image, so a range may end exactly at SpriteCount.
        EXPECT_LE(a.first + a.count, uint32_t(SpriteCount)) << a.what << " runs past image 38,364";
        for (size_t j = i + 1; j < table.size(); j++) {
            const ImageRange& b = table[j];
            // Both ranges are half open, so neighbours that touch don't count: with 10 + 5 and 15
            // + 3, 15 < 15 is false.
            const bool overlap = a.first < b.first + b.count && b.first < a.first + a.count;
            // Pairs with a ride module may share numbers without a record. The count and the end
            // of such a range are still checked above, because this skips only the pair.
            if (a.kind == ImageKind::RideModule || b.kind == ImageKind::RideModule) continue;
            EXPECT_TRUE(!overlap || OverlapRecorded(a, b)) << a.what << " and " << b.what << " overlap";
        }
    }
    for (const ImageOverlap& overlap : ImageOverlapsRecorded()) {
        EXPECT_LT(overlap.first, uint32_t(SpriteCount)) << overlap.why;
        EXPECT_LT(overlap.second, uint32_t(SpriteCount)) << overlap.why;
    }
}

TEST(ImageTable, TheNumbersThePaintersNameLieInRangesOfTheirKind) {
    // A run of image numbers the painters use and the kind the table must give for every number in
    // it.
    struct Case {
        const char* name;
        uint32_t first, count;
        ImageKind kind;
    };
    const Case cases[] = {
        {"wreck", WreckImageFirst, WreckImageCount, ImageKind::Wreck},
        {"splash", SplashImageFirst, WakeImageCount, ImageKind::Wake},
        {"wake", WakeImageFirst, WakeImageCount, ImageKind::Wake},
        {"whoa belly cabin", WhoaBellyCabinImageFirst, WhoaBellyImageEnd - WhoaBellyCabinImageFirst,
         ImageKind::Cabin},
        {"observation cabin", ObservationCabinImageFirst,
         ObservationCabinImageEnd - ObservationCabinImageFirst, ImageKind::Cabin},
        {"merry-go-round", MerryGoRoundImageFirst, 32, ImageKind::FlatRideStructure},
        {"merry-go-round riders", MerryGoRoundRiderImageFirst, MerryGoRoundRiderImageCount,
         ImageKind::FlatRideStructure},
        {"cinema", CinemaStructureImageFirst, 4, ImageKind::FlatRideStructure},
        {"height marks", HeightMarkImageFirst, HeightMarkImageCount, ImageKind::Box},
    };
    for (const Case& c : cases)
        for (uint32_t image = c.first; image < c.first + c.count; image++) {
            const ImageRange* range = ImageRangeOf(image);
            // An assertion, not an expectation, because the next line reads through the pointer.
            ASSERT_NE(range, nullptr) << c.name << " " << image;
            EXPECT_EQ(range->kind, c.kind) << c.name << " " << image << " is " << range->what;
        }
    for (uint8_t shape = 0; shape < VehicleShapeCount; shape++) {
        const VehicleImageSet& set = VehicleImageSets[shape];
        // One past the last image of the set, so the last image itself is end - 1.
        const uint32_t end = set.first + VehicleImageSetCount(set);
        EXPECT_GE(set.first, VehicleImagesFirst);
        EXPECT_LE(end, VehicleImagesEnd);
        // Only the first and last image of a set are looked up. Their param must be the shape's
        // own index, which shows that the two ends belong to this shape and not to a neighbour.
        for (uint32_t image : {uint32_t{set.first}, end - 1}) {
            const ImageRange* range = ImageRangeOf(image);
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->kind, ImageKind::VehicleSet);
            EXPECT_EQ(range->param, shape);
        }
        // The start of the next shape's set, or the end of all vehicle images for the last shape.
        // Equality with end rules out both a gap and an overlap, so a change in one set's image
        // count must move all the sets after it.
        const uint32_t next =
            shape + 1 < VehicleShapeCount ? VehicleImageSets[shape + 1].first : VehicleImagesEnd;
        EXPECT_EQ(end, next) << "sets abut";
    }
}

} // namespace
