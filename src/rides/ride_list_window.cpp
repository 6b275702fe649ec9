#include "rides/ride_list_window.h"

// The window comes with the ride windows.
void RideListWindowOpen() {}
