#pragma once
// The ride window: one ride's view, vehicles, operation, maintenance, colours, music, measurements,
// graphs, income and customers.
#include <cstdint>

// Opens the ride's window on its main page, or brings the open one to the front.
void RideWindowOpen(uint8_t ride);
// The same, its view on one of the ride's stations.
void RideWindowOpenStation(uint8_t ride, uint8_t station);
// The same, its view on the train of a car of the ride (an entity index).
void RideWindowOpenVehicle(uint16_t vehicle);
// A closed ride's track picked with the right button: its construction starts again.
void RideConstructionStart(uint8_t ride);
