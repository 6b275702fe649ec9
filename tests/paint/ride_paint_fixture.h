#pragma once
// Painting track and cars on the generated images: a recording back end that keeps every image
// added to the paint run, and the checks every image a painter names must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gfx/image_table.h"
#include "gfx/sprite.h"
#include "paint/paint_run.h"
#include "paint_fixture.h"

namespace ride_paint {

struct AddedImage {
    ImageId image;
    uint8_t interactionKind;
    PaintObject object;
};

// Every image of the run so far, in the order the sort puts them, with what a pick would find.
inline std::vector<AddedImage> RunImages() {
    PaintSort();
    std::vector<AddedImage> images;
    PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
        images.push_back({image, entry.interactionKind, entry.object});
    });
    return images;
}

// How many pixels an image shows: drawn into a target just the size of the image.
inline int ImagePixels(uint32_t image) {
    const SpriteElement& sprite = SpriteTable[image & ImageNumberMask];
    const int16_t width = int16_t(std::max<int>(sprite.width, 1)), height = int16_t(std::max<int>(sprite.height, 1));
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    const DrawTarget target = {pixels.data(), sprite.xOffset, sprite.yOffset, width, height, 0, 0};
    DrawSprite(image, 0, 0, target);
    int count = 0;
    for (uint8_t pixel : pixels)
        count += pixel != 0;
    return count;
}

// The images named by a sweep: each must exist, show something and lie in a range of the image
// table of a kind that painter may name. Checked once per image.
struct NamedImages {
    std::set<uint32_t> seen;

    void Add(ImageId image) { seen.insert(image & ImageNumberMask); }
    void Check(const std::vector<ImageKind>& kinds, const std::string& what) const {
        for (uint32_t image : seen) {
            ASSERT_LT(image, uint32_t(SpriteCount)) << what;
            const ImageRange* range = ImageRangeOf(image);
            ASSERT_NE(range, nullptr) << what << ": image " << image << " lies in no range";
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), range->kind), kinds.end())
                << what << ": image " << image << " is " << range->what;
            EXPECT_GT(ImagePixels(image), 0)
                << what << ": image " << image << " (" << range->what << ") is empty";
        }
    }
};

} // namespace ride_paint
