#pragma once
// Ride ratings, calculated a state per step.

void RideRatingsStep();
