#pragma once
// Ride entrances and exits beside the stations of a ride, and the park entrance.
#include <cstdint>

#include "core/game_command.h"
#include "core/map_element.h"

// Height units an entrance record stands above its base.
inline constexpr uint8_t RideEntranceClearance = 20;
inline constexpr uint8_t RideExitClearance = 12;
inline constexpr uint8_t ParkEntranceClearance = 24;
// The station index of RideEntranceExitPlaceCommand that asks only whether an entrance could stand at a
// height.
inline constexpr uint32_t EntranceHeightProbe = 0xffff;
// The highest station an entrance may stand at (height units).
inline constexpr uint8_t EntranceHighestStation = 232;
inline constexpr uint16_t TextMustBeClosedFirst = 987; // "Must be closed first"

// The RideEntranceExitPlaceCommand command. x, y: the tile (world); values: ride, 0 entrance / 1 exit,
// station index, direction. With station index EntranceHeightProbe the ride value is a height in units of 4
// and only the test pass runs.
int32_t RideEntranceExitPlaceCommand(uint16_t flags, GameCommandArgs& args);
// The RideEntranceExitRemoveCommand command. x, y: the tile (world); values: ride, station index.
int32_t RideEntranceExitRemoveCommand(uint16_t flags, GameCommandArgs& args);
// The ParkEntrancePlace command. x, y: the middle tile (world); z: height in units of 4; values[0]:
// direction.
int32_t ParkEntrancePlace(uint16_t flags, GameCommandArgs& args);
// The ParkEntranceRemove command. x, y: the middle tile (world).
int32_t ParkEntranceRemove(uint16_t flags, GameCommandArgs& args);

GameCommandArgs RideEntranceExitPlaceArgs(int32_t x, int32_t y, uint32_t ride, uint32_t kind,
                                          uint32_t station, uint32_t direction);
GameCommandArgs RideEntranceExitRemoveArgs(int32_t x, int32_t y, uint32_t ride, uint32_t station);
GameCommandArgs ParkEntrancePlaceArgs(int32_t x, int32_t y, int32_t height, uint32_t direction);

inline constexpr uint16_t TextCantBuildEntranceHere =
    1197; // "Can't build/move entrance for this ride/attraction..."
inline constexpr uint16_t TextCantBuildExitHere = 1198; // "Can't build/move exit for this ride/attraction..."
// The entrance and exit tool's senders. kind: 0 entrance, 1 exit (its title follows).
int32_t RideEntranceExitPlaceSend(int32_t x, int32_t y, uint8_t ride, uint8_t kind, uint8_t station,
                                  uint8_t direction, uint16_t flags = GameCommandFlagApply);
int32_t RideEntranceExitRemoveSend(int32_t x, int32_t y, uint8_t ride, uint8_t station,
                                   uint16_t flags = GameCommandFlagApply);
// height: in units of 4 height units.
int32_t ParkEntrancePlaceSend(int32_t x, int32_t y, int32_t height, uint8_t direction, uint16_t errorTitle,
                              uint16_t flags = GameCommandFlagApply);
int32_t ParkEntranceRemoveSend(int32_t x, int32_t y, uint16_t errorTitle,
                               uint16_t flags = GameCommandFlagApply);

// Moves the guests on the ride out to the first station's exit.
void RideGuestsEject(uint8_t ride);
// A maze piece in front of an entrance record on the tile at world x, y opens its hedges towards
// it; disconnecting closes them again.
void EntranceFrontPathConnect(int32_t x, int32_t y, const MapElement& entrance);
void EntranceFrontPathDisconnect(int32_t x, int32_t y, const MapElement& entrance);
// Removes a ride entrance or exit record at world x, y, letting go of the paths and the maze in
// front of it; the caller has emptied its station slot.
void RideEntranceExitRecordRemove(int32_t x, int32_t y, MapElement* element);
// The ride entrance or exit record of `ride` on the tile at world x, y with this base height.
MapElement* RideEntranceExitFind(int32_t x, int32_t y, uint8_t baseHeight, uint8_t ride);
