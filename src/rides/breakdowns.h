#pragma once
// Breakdowns, mechanics and reachability.
#include <cstdint>

inline constexpr uint8_t BreakdownNone = 0xff;

void RideReachabilityCheck();
// The reason 0..7 of a breakdown that is about to happen, or BreakdownNone.
uint8_t RideBreakdownChoose(uint8_t ride);
void RideBreakdownStart(uint8_t ride, uint8_t reason);
// The news of a ride's first crash, about the train (its slot on the ride) that crashed.
void RideCrashedNews(uint8_t ride, uint8_t train);
// Calls, and calls again, a mechanic to a ride that needs one.
void RideMechanicCallUpdate(uint8_t ride);
