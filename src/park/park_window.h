#pragma once
// The park window: its entrance, rating, guests, fee, statistics, objective and awards pages.
#include <cstdint>

inline constexpr int ParkWindowPageCount = 7;
enum ParkWindowPage : uint8_t {
    ParkWindowPageEntrance,
    ParkWindowPageRating,
    ParkWindowPageGuests,
    ParkWindowPageFee,
    ParkWindowPageStatistics,
    ParkWindowPageObjective,
    ParkWindowPageAwards,
};
// A page's own widgets are numbered from here, after the frame, caption, close box, panel and tabs.
inline constexpr int ParkWidgetPageFirst = 4 + ParkWindowPageCount;

// Opens the park window, or brings the open one, on its objective page.
void ParkWindowOpenObjectivePage();
// The same on its entrance page (the toolbar's park button, a click on the park entrance).
void ParkWindowOpenEntrancePage();
// The same on its rating page and on its guests page (the bottom toolbar's panels).
void ParkWindowOpenRatingPage();
void ParkWindowOpenGuestsPage();
// The same on its awards page (the news of an award).
void ParkWindowOpenAwardsPage();
