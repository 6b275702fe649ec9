#pragma once
// The ride store and the ride step.

void RideStoreReset();
void RidesStep();
void RideSelectionReset();
void RidesRunningCostsCharge();
