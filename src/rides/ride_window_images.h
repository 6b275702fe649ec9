#pragma once
// The pictures the ride window and its demolish prompt show on their tabs and buttons.
#include <cstdint>

inline constexpr uint32_t ImageRideTabView = 0x6100;         // a ride seen through a camera frame
inline constexpr uint32_t ImageRideTabVehicle = 0x6101;      // a train car seen from the side
inline constexpr uint32_t ImageRideTabOperation = 0x6102;    // a lever with a dial: how the ride runs
inline constexpr uint32_t ImageRideTabColour = 0x6103;       // a paint brush over colour blots
inline constexpr uint32_t ImageRideTabMeasurements = 0x6104; // a stopwatch: test results
inline constexpr uint32_t ImageRideTabGraphs = 0x6105;       // a line graph on axes
inline constexpr uint32_t ImageRideTabIncome = 0x6106;       // a stack of coins: prices and profit
inline constexpr uint32_t ImageRideTabCustomers = 0x6107;    // three heads: the ride's guests
inline constexpr uint32_t ImageRideLightOpen = 0x6108;       // a green light: open the ride
inline constexpr uint32_t ImageRideLightTest = 0x6109;       // a yellow light: test the ride
inline constexpr uint32_t ImageRideLightClose = 0x610A;      // a red light: close the ride
inline constexpr uint32_t ImageRideConstruction = 0x610B;    // a spanner over a track piece
inline constexpr uint32_t ImageRideRename = 0x610C;          // a pencil over a name plate
inline constexpr uint32_t ImageRideLocate = 0x610D;          // a magnifying glass: show it in the view
inline constexpr uint32_t ImageRideDemolish = 0x610E;        // a bulldozer: demolish the ride
inline constexpr uint32_t ImageRideShowThoughts = 0x610F;    // a thought bubble: guests' thoughts
inline constexpr uint32_t ImageRideShowRiders = 0x6110;      // a guest seated in a car: on the ride
inline constexpr uint32_t ImageRideShowQueue = 0x6111;       // guests in a line: in its queue
