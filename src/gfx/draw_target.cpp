#include "gfx/draw_target.h"

#include <cstring>

void ClearDrawTarget(const DrawTarget& target, uint8_t colour) {
    const int columns = target.width >> target.zoom;
    const int rows = target.height >> target.zoom;
    uint8_t* row = target.bits;
    for (int y = 0; y < rows; y++) {
        std::memset(row, colour, columns);
        row += columns + target.rowSkip;
    }
}
