// The bitmap reader: any bytes give a whole image of the size they claim, or are refused.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static BitmapImage image;
    if (!BitmapDecode({data, size}, &image)) return 0;
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) std::abort();
    return 0;
}
