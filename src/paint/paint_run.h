#pragma once
// State shared by every paint run and the view projection they all use.
#include <cstdint>

// View rotation 0..3, one for all viewports.
extern uint8_t CurrentRotation;

struct ViewPoint {
    int32_t x;
    int32_t y;
};

// The unzoomed view-space point of a world point for a view rotation. Halving is an arithmetic
// shift, so odd negative sums round towards minus infinity.
constexpr ViewPoint MapPointToView(int32_t x, int32_t y, int32_t z, uint8_t rotation) {
    switch (rotation & 3) {
    case 0:
        return {y - x, ((x + y) >> 1) - z};
    case 1:
        return {-x - y, ((y - x) >> 1) - z};
    case 2:
        return {x - y, ((-x - y) >> 1) - z};
    default:
        return {x + y, ((x - y) >> 1) - z};
    }
}
