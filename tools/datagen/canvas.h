#pragma once
// A small 8-bit picture to draw stand-in images into, and the three ways of storing one.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Canvas() = default;
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * h, 0) {}
    void Set(int x, int y, uint8_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = colour;
    }
    uint8_t Get(int x, int y) const {
        return (x >= 0 && y >= 0 && x < width && y < height) ? pixels[size_t(y) * width + x] : 0;
    }
    void FillRect(int x, int y, int w, int h, uint8_t colour) {
        for (int row = y; row < y + h; row++)
            for (int column = x; column < x + w; column++) Set(column, row, colour);
    }
    // A filled triangle; points in pixel coordinates.
    void FillTriangle(float ax, float ay, float bx, float by, float cx, float cy, uint8_t colour);
};

enum class PixelForm : uint8_t { Plain, Compressed, RowRuns };

// The bytes of the picture in a form; flags receives the form's sprite flag.
std::vector<uint8_t> EncodeImage(const Canvas& canvas, PixelForm form, uint16_t* flags);
// The forms a picture can be stored in (row runs need a width up to 256, compression up to 32 KB).
bool FormFits(const Canvas& canvas, PixelForm form);
