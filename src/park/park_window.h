#pragma once
// The park window: its entrance, rating, guests, fee, statistics, objective and awards pages.

// Opens the park window, or brings the open one, on its objective page.
void ParkWindowOpenObjectivePage();
