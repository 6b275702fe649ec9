#include "rides/ride_window.h"

// The window and ride construction come with the ride windows.
void RideWindowOpen(uint8_t) {}
void RideWindowOpenStation(uint8_t, uint8_t) {}
void RideWindowOpenVehicle(uint16_t) {}
void RideConstructionStart(uint8_t) {}
