#include "park/park_window.h"

// The window itself comes with the park management windows.
void ParkWindowOpenObjectivePage() {}
void ParkWindowOpenEntrancePage() {}
void ParkWindowOpenRatingPage() {}
void ParkWindowOpenGuestsPage() {}
