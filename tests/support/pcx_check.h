#pragma once
// Whether another program reads a written PCX file back as the picture that was drawn: ImageMagick's
// convert turns it into raw RGB, compared pixel by pixel with the palette colours of the picture.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline bool ConvertAvailable() {
    return std::system("convert -version > /dev/null 2>&1") == 0;
}

// The number of pixels that read back differently, or -1 when convert failed or read a different
// size. palette: 256 entries of blue, green, red, unused.
inline int PcxReadBackMismatches(const std::string& pcx, const uint8_t* pixels, int32_t width, int32_t height,
                                 int32_t pitch, const uint8_t* palette) {
    const std::string rgb = pcx + ".rgb";
    const std::string command = "convert '" + pcx + "' -depth 8 'rgb:" + rgb + "' 2>&1";
    if (std::system(command.c_str()) != 0) return -1;
    std::ifstream in(rgb, std::ios::binary);
    const std::vector<uint8_t> read{std::istreambuf_iterator<char>(in), {}};
    std::remove(rgb.c_str());
    if (read.size() != size_t(width) * size_t(height) * 3) return -1;
    int wrong = 0;
    for (int32_t y = 0; y < height; y++)
        for (int32_t x = 0; x < width; x++) {
            const uint8_t colour = pixels[size_t(y) * pitch + x];
            const uint8_t* rgbPixel = &read[(size_t(y) * width + x) * 3];
            if (rgbPixel[0] != palette[colour * 4 + 2] || rgbPixel[1] != palette[colour * 4 + 1] ||
                rgbPixel[2] != palette[colour * 4 + 0])
                wrong++;
        }
    return wrong;
}
