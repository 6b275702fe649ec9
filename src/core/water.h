#pragma once
// Water: a level kept in each tile's surface record, raised and lowered one step at a time.
#include <cstdint>

#include "core/game_command.h"
#include "core/land.h"

inline constexpr int32_t WaterHeightSetCost = 250;
// Water surfaces stand below this height.
inline constexpr int32_t WaterHeightLimit = 116;
// One water step, in height units.
inline constexpr uint8_t WaterStep = 4;
// Sound of water being raised or lowered.
inline constexpr uint8_t SoundWaterMoved = 15;

// Game commands.
// WaterHeightSet: x, y the tile (world); values[0] the new water height in height units.
int32_t WaterHeightSet(uint16_t flags, GameCommandArgs& args);
// WaterRaise and WaterLower: values[0..1] the area (core/land.h: MapAreaPack).
int32_t WaterRaise(uint16_t flags, GameCommandArgs& args);
int32_t WaterLower(uint16_t flags, GameCommandArgs& args);

// The water tool's senders; the area in world units, corners inclusive.
int32_t WaterRaiseSend(const MapArea& area, uint16_t errorTitle, uint16_t flags = GameCommandFlagApply);
int32_t WaterLowerSend(const MapArea& area, uint16_t errorTitle, uint16_t flags = GameCommandFlagApply);

// Users of the main view's flag 0x80 (the water, footpath, staff, park and construction windows
// while they are open). A run-time counter: the first user sets the flag, the last one clears it.
extern uint8_t ViewFlagBit7Count;
void ViewFlagBit7Acquire();
void ViewFlagBit7Release();
