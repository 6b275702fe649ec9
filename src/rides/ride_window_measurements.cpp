// The ride window's measurements page: the ratings and what the test run measured.
#include <algorithm>
#include <cstring>

#include "gfx/text_draw.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// Paints a page of text lines from the ride's record and changes nothing in it. Draw works
// downwards with one y cursor: RideWindowText returns the line below, which places the next call,
// so a line left out leaves no gap. Two lifecycle flags can end the page early, and the ride
// type's flags choose the force and drop lines. Prepare and the events pass straight to the
// handlers the ride pages share.
constexpr uint16_t TextLevelFirst = 2400; // "Low" .. "Ultra-Extreme"
constexpr int LevelMost = 5;
constexpr uint16_t TextMaximumSpeed = 1392;
constexpr uint16_t TextAverageSpeed = 1399;
constexpr uint16_t TextRideTime = 1393;
constexpr uint16_t TextRideLength = 1396;
constexpr uint16_t TextPositiveG = 1400;
constexpr uint16_t TextNegativeG = 1401;
constexpr uint16_t TextLateralG = 1402;
constexpr uint16_t TextDropHeight = 1403;
constexpr uint16_t TextDrops = 1404;
constexpr uint16_t TextInversions = 1405;
// One station section's figure inside the ride time and length lines: followed by " / " when another
// section comes after it.
constexpr uint16_t TextSectionTimeThen = 1394, TextSectionTime = 1395;
constexpr uint16_t TextSectionLengthThen = 1397, TextSectionLength = 1398;
// What an argument of a line with fewer sections than four reads: nothing.
constexpr uint16_t TextNothing = 0;

enum Widget : uint8_t { WidgetCount = RideWidgetPageFirst };
// No widgets of its own: the table is the common ones and the end mark.
constexpr auto Widgets = RideWindowWidgets<0>({});

// The three ratings' texts: known, not yet available.
struct RatingLineRecord {
    uint16_t known;
    uint16_t unknown;
};
constexpr RatingLineRecord RatingLines[3] = {{1509, 1510}, {1511, 1512}, {1513, 1514}};

void Prepare(WindowRecord& w) {
    if (const RideRecord* ride = RideGet(uint8_t(w.number))) RideWindowCommonPrepare(w, *ride);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    // RideGet, not RideWindowRide, so painting a window whose ride is gone stops here and does not
    // close it.
    const RideRecord* ride = RideGet(uint8_t(w.number));
    if (ride == nullptr || !(ride->lifecycleFlags & RideLifecycleTestResults)) return;
    int32_t y = RideWindowPageTop + 4;
    const int16_t ratings[3] = {ride->excitement, ride->intensity, ride->nausea};
    // Excitement alone decides for all three lines; -1 in the signed field is 0xFFFF here.
    const bool known = uint16_t(ride->excitement) != 0xFFFF;
    for (int line = 0; line < 3; line++) {
        RideTextArguments words;
        // The level is the rating's high byte, held at 5: a stored 650 gives 650 >> 8 = 2, text
        // 2402. From 1280 up it stays at text 2405.
        if (known)
            words.Long(ratings[line]).Word(uint16_t(TextLevelFirst + std::min(uint16_t(ratings[line]) >> 8, LevelMost)));
        y = RideWindowText(w, target, 5, y, known ? RatingLines[line].known : RatingLines[line].unknown, words.bytes);
    }
    // Such a ride has ratings to show but no figures for the lines below.
    if (ride->lifecycleFlags & RideLifecycleRatedWithoutMeasurements) return;
    y += 4;
    const uint32_t flags = RideTypeInfo[ride->type].flags;
    RideTextArguments maximum;
    // Speeds are 16.16 fixed point and are shown times 9/4: 20.0 is stored as 1310720, and times
    // 9, shifted by 18, gives 45. The 64-bit product keeps a high speed from overflowing.
    maximum.Word(uint16_t((int64_t(ride->highestSpeed) * 9) >> 18));
    y = RideWindowText(w, target, 5, y, TextMaximumSpeed, maximum.bytes);
    RideTextArguments average;
    average.Word(uint16_t((int64_t(ride->averageSpeed) * 9) >> 18));
    y = RideWindowText(w, target, 5, y, TextAverageSpeed, average.bytes);
    // Each station's section, in station order; the lines take four.
    int stations[RideStationCount];
    int count = 0;
    // Packs the stations in use to the front, so a gap in the station slots leaves no gap in the
    // lines.
    for (int station = 0; station < RideStationCount; station++)
        if (ride->stationStart[station] != RideStationNone) stations[count++] = station;
    RideTextArguments time, length;
    for (int i = 0; i < RideStationCount; i++) {
        if (i >= count) {
            time.Word(TextNothing);
            length.Word(TextNothing);
            continue;
        }
        const bool more = i + 1 < count;
        time.Word(more ? TextSectionTimeThen : TextSectionTime).Word(ride->stationSectionTime[stations[i]]);
        length.Word(more ? TextSectionLengthThen : TextSectionLength)
            .Word(uint16_t(ride->stationSectionLength[stations[i]] >> 16));
    }
    y = RideWindowText(w, target, 5, y, TextRideTime, time.bytes);
    y = RideWindowText(w, target, 5, y, TextRideLength, length.bytes);
    if (flags & RideTypeFlagShowsSpeedAndG) {
        const int16_t forces[3] = {ride->highestVerticalG, ride->lowestVerticalG, ride->highestLateralG};
        const uint16_t texts[3] = {TextPositiveG, TextNegativeG, TextLateralG};
        for (int line = 0; line < 3; line++) {
            RideTextArguments words;
            // Widening to a signed long keeps a negative force negative.
            words.Long(forces[line]);
            y = RideWindowText(w, target, 5, y, texts[line], words.bytes);
        }
    }
    if (flags & RideTypeFlagShowsDrops) {
        RideTextArguments height;
        height.Word(ride->highestDropHeight);
        y = RideWindowText(w, target, 5, y, TextDropHeight, height.bytes);
        RideTextArguments drops;
        // The count is the low six bits; the field's upper bits would inflate it.
        drops.Word(ride->dropsAndChainLifts & 0x3F);
        y = RideWindowText(w, target, 5, y, TextDrops, drops.bytes);
    }
    RideTextArguments inversions;
    inversions.Word(ride->undercoverAndInversions & 0x1F);
    RideWindowText(w, target, 5, y, TextInversions, inversions.bytes);
}

// The shared handler returns whether it took the click; the lambda drops that, as no other widget
// is left to try.
constexpr WindowEvents Events{.mouseUp = [](WindowRecord& w, WidgetIndex widget) { RideWindowCommonMouseUp(w, widget); },
                              .periodicUpdate = RideWindowCommonPeriodicUpdate};

} // namespace

const WindowDefinition RideWindowMeasurementsPage = RideWindowPageDefinition(RideWindowPageMeasurements, Widgets.data(), RideWindowCommonEnabled, 0, &Events, Prepare, Draw);
