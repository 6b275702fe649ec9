#pragma once
// Whether a box (a height range over some quarters of a tile, or one edge of a tile for a wall) is
// free to build in. A blocked check leaves the message naming what is in the way.
#include <cstdint>

#include "core/map_element.h"

// Bits of ClearanceResult.
inline constexpr uint8_t ClearanceAboveGround = 0x01;
inline constexpr uint8_t ClearanceUnderground = 0x02;
inline constexpr uint8_t ClearancePartlyInWater = 0x04;

// High nibble of the quarter byte: no ground test at all.
inline constexpr uint8_t ClearanceNoGroundTest = 0xf0;

inline constexpr uint16_t TextOffEdgeOfMap = 1112; // "Off edge of map!"
inline constexpr uint16_t TextPartlyAboveBelowWater =
    1113; // "Cannot build partly above and partly below water!"
inline constexpr uint16_t TextRaiseOrLowerLandFirst = 951; // "Raise or lower land first"
inline constexpr uint16_t TextFootpathInTheWay = 1243;     // "Footpath in the way"
inline constexpr uint16_t TextNamedThingInTheWay = 1444;   // the name, then " in the way"
inline constexpr uint16_t TextRideEntranceInTheWay = 952;  // "Ride Entrance in the way"
inline constexpr uint16_t TextRideExitInTheWay = 953;      // "Ride Exit in the way"
inline constexpr uint16_t TextParkEntranceInTheWay = 954;  // "Park Entrance in the way"
inline constexpr uint16_t TextObjectInTheWay = 906;        // "Object in the way"
inline constexpr uint16_t TextRideTypeNameFirst = 257;
inline constexpr uint16_t TextLargeSceneryNameFirst = 2014;

// Written by every check: what the last box met (above ground, underground, partly in water).
extern uint8_t ClearanceResult;

// True when the box from baseHeight to clearanceHeight is blocked. The quarter byte's low nibble
// selects the quarters; bit 4 + i lets the box start up to 8 height units below corner i; a high
// nibble of 0xf0 skips the ground test.
bool MapClearanceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t clearanceHeight,
                       uint8_t quarterByte);
// True when a wall on edge 0..3 of the tile, from baseHeight to clearanceHeight, is blocked.
bool WallClearanceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t clearanceHeight, uint8_t edge);
// Stores the message for a record that is in the way.
void ClearanceErrorSet(const MapElement& element);
// Height of corner 0..3 of a surface (corner i lies in quarter bit i).
uint8_t SurfaceCornerHeight(const MapElement& surface, uint8_t corner);
