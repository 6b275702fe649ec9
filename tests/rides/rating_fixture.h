#pragma once
// Test results a ride's first run could have given: top speed 20, average 12, a first section of
// 1,000 taking 100, G forces 2.50, -0.30 and 1.20, four drops, the highest 40. They miss none of
// the wooden coaster's requirements.
#include "rides/ride.h"

namespace rating_fixture {

inline void TestResultsSet(RideRecord& ride) {
    ride.lifecycleFlags |= RideLifecycleTestResults;
    ride.highestSpeed = 20 << 16;
    ride.averageSpeed = 12 << 16;
    ride.stationSectionLength[0] = 1000 << 16;
    ride.stationSectionTime[0] = 100;
    ride.highestVerticalG = 250;
    ride.lowestVerticalG = -30;
    ride.highestLateralG = 120;
    ride.dropsAndChainLifts = 4;
    ride.highestDropHeight = 40;
}

} // namespace rating_fixture
