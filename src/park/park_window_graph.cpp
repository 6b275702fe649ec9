/*
 * Draws a history as a line graph: the two axes first, then the points and the segments joining
 * them. Both entry points scan the history for its range, then give Plot a lambda that reads the
 * newest-first record from its far end and reports gaps. The scale starts at 0 for bytes, while
 * for money it reaches down to the lowest value below 0.
 */
#include "park/park_window_graph.h"

#include <algorithm>

#include "park/park_record.h"
#include "ui/widget_draw.h"

namespace {

constexpr uint8_t ByteNoValue = 0xFF;
constexpr uint8_t GraphColour = 2;   // the line, in the graph ramp
constexpr uint8_t AxisColour = 1;

// Draws the points that have a value, joined; `valueAt` gives point k (0 oldest) and whether it has one.
template <typename ValueAt>
void Plot(const HistoryGraphBox& box, int count, int64_t low, int64_t high, ValueAt valueAt, const DrawTarget& target) {
    if (count <= 0) return;
    const int64_t span = std::max<int64_t>(high - low, 1);
    const int32_t width = box.right - box.left, height = box.bottom - box.top;
    bool havePrevious = false;
    int32_t previousX = 0, previousY = 0;
    for (int k = 0; k < count; k++) {
        int64_t value = 0;
        if (!valueAt(k, value)) {
            // A gap breaks the line, so the points on either side of it are not joined.
            havePrevious = false;
            continue;
        }
        // Five points over a width of 100 fall at 0, 25, 50, 75 and 100. A single point goes to
        // the right edge, which avoids dividing by count - 1 = 0.
        const int32_t x = box.left + (count == 1 ? width : int32_t(int64_t(width) * k / (count - 1)));
        const int32_t y = box.bottom - int32_t((value - low) * height / span);
        if (havePrevious)
            DrawLine(int16_t(previousX), int16_t(previousY), int16_t(x), int16_t(y), ColourShade(GraphColour, 7), target);
        // One pixel for the point itself, so a value with gaps on both sides still shows.
        FillRect(int16_t(x), int16_t(x), int16_t(y), int16_t(y), ColourShade(GraphColour, 7), target);
        havePrevious = true;
        previousX = x;
        previousY = y;
    }
}

void Axes(const HistoryGraphBox& box, const DrawTarget& target) {
    const uint8_t colour = ColourShade(AxisColour, 3);
    FillRect(int16_t(box.left), int16_t(box.left), int16_t(box.top), int16_t(box.bottom), colour, target);
    FillRect(int16_t(box.left), int16_t(box.right), int16_t(box.bottom), int16_t(box.bottom), colour, target);
}

} // namespace

void HistoryGraphDrawBytes(const HistoryGraphBox& box, const uint8_t* newestFirst, int count,
                           const DrawTarget& target) {
    Axes(box, target);
    // Starting at 1 gives an empty or all-zero history a range of 1, and zeros lie on the bottom
    // axis.
    int64_t high = 1;
    for (int k = 0; k < count; k++)
        if (newestFirst[k] != ByteNoValue) high = std::max<int64_t>(high, newestFirst[k]);
    Plot(box, count, 0, high,
         [&](int k, int64_t& value) {
             const uint8_t v = newestFirst[count - 1 - k];
             value = v;
             return v != ByteNoValue;
         },
         target);
}

void HistoryGraphDrawMoney(const HistoryGraphBox& box, const int32_t* newestFirst, int count,
                           const DrawTarget& target) {
    Axes(box, target);
    int64_t high = 1, low = 0;
    for (int k = 0; k < count; k++) {
        if (newestFirst[k] == HistoryNoValue) continue;
        high = std::max<int64_t>(high, newestFirst[k]);
        low = std::min<int64_t>(low, newestFirst[k]);
    }
    if (low < 0) {
        // The same scale as in Plot, so the line lies where a 0 is plotted: low -50, high 150 and
        // height 100 put it 25 above the bottom.
        const int32_t zero = box.bottom - int32_t(-low * (box.bottom - box.top) / std::max<int64_t>(high - low, 1));
        FillRect(int16_t(box.left), int16_t(box.right), int16_t(zero), int16_t(zero), ColourShade(AxisColour, 5),
                 target);
    }
    Plot(box, count, low, high,
         [&](int k, int64_t& value) {
             value = newestFirst[count - 1 - k];
             return newestFirst[count - 1 - k] != HistoryNoValue;
         },
         target);
}
