#pragma once
// The park window: its entrance, rating, guests, fee, statistics, objective and awards pages.

// Opens the park window, or brings the open one, on its objective page.
void ParkWindowOpenObjectivePage();
// The same on its entrance page (the toolbar's park button, a click on the park entrance).
void ParkWindowOpenEntrancePage();
// The same on its rating page and on its guests page (the bottom toolbar's panels).
void ParkWindowOpenRatingPage();
void ParkWindowOpenGuestsPage();
