#pragma once
// The ride window: one ride's view, vehicles, operation, maintenance, colours, music, measurements,
// graphs, income and customers; and the prompt that asks before a ride is demolished.
#include <cstdint>

// The main page's construction button, which a right click on a car presses.
inline constexpr int16_t RideWindowConstructionButton = 19;

// Opens the ride's window on its main page, or brings the open one to the front.
void RideWindowOpen(uint8_t ride);
// The same on its main page, its view on one of the ride's stations.
void RideWindowOpenForStation(uint8_t ride, uint8_t station);
// The same on its main page, its view on the train of a car of the ride (an entity index).
void RideWindowOpenForVehicle(uint16_t vehicle);
// A new ride of the type: its window opens with its construction button pressed. False when the
// ride could not be created (the error is shown).
bool RideCreateAndOpenWindow(uint8_t rideType);
// Asks whether the ride is to be demolished.
void DemolishRideWindowOpen(uint8_t ride);
// A demolished ride's windows go: its window, the prompt, the marketing window and, unless kept,
// its construction window.
void RideWindowsClose(uint8_t ride, bool keepConstruction);
// The ride's trains changed: an open colour page shows the first vehicle again.
void RideWindowColourVehicleReset(uint8_t ride);
