#pragma once
// The park window: its entrance, rating, guests, fee, statistics, objective and awards pages.

// Marks the park window, on whichever page it shows, for redraw.
void ParkWindowInvalidate();
// Opens the park window, or brings the open one, on its objective page.
void ParkWindowOpenObjectivePage();
