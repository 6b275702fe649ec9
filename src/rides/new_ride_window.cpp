#include "rides/new_ride_window.h"

// The window comes with the ride windows.
void NewRideWindowOpen() {}
