#include "rides/ride_ratings.h"

void RideRatingsStep() {}
