#pragma once
// Trains and the vehicle state machine.

void VehiclesUpdate();
