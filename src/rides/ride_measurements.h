#pragma once
// Ride measurements (data logging).

void RideMeasurementsStep();
