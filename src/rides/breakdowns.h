#pragma once
// Breakdowns, mechanics and reachability.

void RideReachabilityCheck();
