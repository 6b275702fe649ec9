#pragma once
// Rides for the design tests, built with the construction and maze senders on a wide flat park,
// rated by hand (the ratings themselves are the ratings tests' business), and design files
// written with the game's writer into a scratch tracks folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/entrance.h"
#include "core/game_state_image.h"
#include "park/saved_game.h"
#include "park/startup_paths.h"
#include "rides/maze.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_design.h"
#include "rides/track_pieces.h"
#include "support/park_builder.h"

namespace track_design_fixture {

using park_builder::World;

inline constexpr uint8_t Land = 16; // height units
inline constexpr int ParkFirstTile = 4;
inline constexpr int ParkLastTile = 120;
inline constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;

inline void WideFlatPark() {
    park_builder::RidesAndNamesClear();
    park_builder::FlatParkLay({.height = Land, .ownedFirst = ParkFirstTile, .ownedLast = ParkLastTile});
}

// A steel coaster: a station, a chain lift up and over, a drop, brakes, and a climb into a
// vertical loop, open at both ends.
inline constexpr uint8_t BrakeSpeed = 6;
inline std::vector<park_builder::TrackRunPiece> LoopCoasterPieces() {
    return {{TrackPieceStationEnd}, {TrackPieceStationEnd}, {TrackPieceStationEnd}, {6, true}, {4, true},
            {4, true},  {9, true}, {0}, {12}, {10}, {10}, {15}, {TrackPieceBrakes, false, BrakeSpeed}, {0},
            {6},        {4},       {TrackPieceLeftVerticalLoop}, {10}, {15}, {0}};
}

inline void Rate(uint8_t ride) {
    RideRecord& record = GameState.rideArray[ride];
    record.excitement = 652;
    record.intensity = 781;
    record.nausea = 433;
}

// Builds the coaster heading -x from the tile, with settings and colours away from a new ride's.
inline uint8_t LoopCoasterBuild(int tileX, int tileY) {
    uint8_t ride = RideNone;
    EXPECT_NE(RideCreateSend(RideTypeSteelRollerCoaster, ride, Free), GameCommandFailure);
    EXPECT_NE(park_builder::TrackRunBuild(ride, LoopCoasterPieces(),
                                          {World(tileX), World(tileY), Land * HeightUnitWorldZ, 0}),
              GameCommandFailure)
        << GameCommandErrorText;
    RideSetVehiclesSend(ride, RideVehicleSettingTrains, 2, Free);
    RideSetOperatingSettingSend(ride, RideOperatingMinimumWait, 12, TextCannotChangeThis, Free);
    RideSetOperatingSettingSend(ride, RideOperatingMaximumWait, 40, TextCannotChangeThis, Free);
    RideSetAppearanceSend(ride, RideAppearanceTrackMain, 7, 0, Free);
    RideSetAppearanceSend(ride, RideAppearanceSupports, 21, 0, Free);
    RideSetAppearanceSend(ride, RideAppearanceBody, 14, 1, Free);
    Rate(ride);
    return ride;
}

// A maze of hedge masks by rows (y) and columns (x) from the tile, its entrance below the first
// tile of the last row and its exit below the last, both facing up into it.
inline uint8_t MazeBuild(int tileX, int tileY, const std::vector<std::vector<uint16_t>>& hedges) {
    uint8_t ride = RideNone;
    EXPECT_NE(RideCreateSend(RideTypeHedgeMaze, ride, Free), GameCommandFailure);
    for (size_t row = 0; row < hedges.size(); row++)
        for (size_t column = 0; column < hedges[row].size(); column++)
            EXPECT_NE(MazeTrackFillSend(World(tileX + int(column)), World(tileY + int(row)),
                                        Land * HeightUnitWorldZ, ride, hedges[row][column], Free),
                      GameCommandFailure);
    const int below = tileY + int(hedges.size());
    EXPECT_NE(RideEntranceExitPlaceSend(World(tileX), World(below), ride, 0, 0, 3, Free), GameCommandFailure)
        << GameCommandErrorText;
    EXPECT_NE(RideEntranceExitPlaceSend(World(tileX + int(hedges.back().size()) - 1), World(below), ride, 1, 0, 3,
                                        Free),
              GameCommandFailure)
        << GameCommandErrorText;
    Rate(ride);
    return ride;
}

inline TrackDesign DesignOf(uint8_t ride) {
    EXPECT_FALSE(TrackDesignBuildFromRide(ride));
    return TrackDesignBuffer;
}

// Writes the design into the file at `path` with the game's writer.
inline bool DesignFileWrite(const std::string& path, const TrackDesign& design) {
    TrackDesignBuffer = design;
    return FileNameBufferSet(path.c_str()) && TrackDesignFileWrite() == FileResult::Done;
}

inline int RideCountNow() {
    int count = 0;
    for (const RideRecord& ride : GameState.rideArray)
        count += ride.type != RideTypeNone;
    return count;
}

} // namespace track_design_fixture
