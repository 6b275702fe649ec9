#pragma once
// What the Chairlift's and the Go Karts' modules share: the same pieces (level track, the gentle
// slopes, stations and the one-tile turns), each a one-tile piece drawn from its own routines.
#include <array>
#include <cstdint>

#include "ridepaint/ride_paint.h"

inline constexpr uint8_t GentleTrackTableLength = 52;
inline constexpr uint8_t GentleStraightPieces[] = {0, 4, 6, 9, 10, 12, 15};
inline constexpr uint8_t PieceOneTileTurnLeft = 50, PieceOneTileTurnRight = 51;

using GentleTrackPieces = std::array<const DirectionPaintTable*, GentleTrackTableLength>;
constexpr GentleTrackPieces GentleTrackPiecesMake(const DirectionPaintTable* straight,
                                                  const DirectionPaintTable* station,
                                                  const DirectionPaintTable* turn) {
    GentleTrackPieces pieces{};
    pieces.fill(&EmptyPieceDirections);
    for (uint8_t piece : GentleStraightPieces)
        pieces[piece] = straight;
    for (uint8_t piece = 1; piece <= 3; piece++)
        pieces[piece] = station;
    pieces[PieceOneTileTurnLeft] = pieces[PieceOneTileTurnRight] = turn;
    return pieces;
}

// A module's tables from its three routines: straight pieces, stations and one-tile turns.
template <TrackPieceRoutine Straight, TrackPieceRoutine Station, TrackPieceRoutine Turn>
struct GentleTrackTables {
    static constexpr DirectionPaintTable straight = EachDirection(Straight);
    static constexpr DirectionPaintTable station = EachDirection(Station);
    static constexpr DirectionPaintTable turn = EachDirection(Turn);
    static constexpr GentleTrackPieces pieces = GentleTrackPiecesMake(&straight, &station, &turn);
    static constexpr TrackElementPaintTable table{pieces.data(), GentleTrackTableLength};
};

// The view direction of the left turn whose arc a one-tile turn runs over: a right turn is the left
// turn's arc run the other way, a quarter back.
constexpr uint8_t OneTileTurnArc(uint8_t piece, uint8_t viewDirection) {
    return uint8_t((viewDirection + (piece == PieceOneTileTurnRight ? 3 : 0)) & 3);
}

// A track image in the ride's track colours.
inline ImageId TrackColoured(uint32_t image) {
    return image | TrackImageColourFlags | ImageIdTwoRemaps;
}
