#include "rides/breakdowns.h"

void RideReachabilityCheck() {}
