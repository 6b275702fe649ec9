/*
 * Rates rides a small step at a time and works out what a ride is worth. All progress lives in
 * GameState.rideRatingCalcState, so a step resumes where the last one stopped: choose a ride,
 * clear the counts, visit one track piece per step, then calculate. The walk goes forward from the
 * first station that has a start; if the track ends instead of returning there, it restarts from
 * that point and walks the other way. Piece visits fill the statistics, the rating routine runs
 * after them, and the value comes last, from the stored ratings.
 */
#include "rides/ride_ratings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/game_state_image.h"
#include "core/map.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"

namespace {

RideRatingCalcState& Calc() {
    return GameState.rideRatingCalcState;
}

// Saturates at 65,535 instead of wrapping back to a small count. A times of 0, which Touching and
// Near can give, changes nothing.
void Count(RideRatingStatistic statistic, int times = 1) {
    uint16_t& count = Calc().statistics[statistic];
    count = uint16_t(std::min(int(count) + times, 0xffff));
}

bool RideRateable(uint8_t index) {
    const RideRecord* ride = RideGet(index);
    return ride != nullptr && ride->status != RideStatusClosed;
}

bool IsVerticalLoop(uint8_t piece) {
    return piece == TrackPieceLeftVerticalLoop || piece == TrackPieceRightVerticalLoop;
}

// Calls visit(element) for each record of the tile at world x, y; tiles off the map have none.
template <typename Visit> void ForEachOnTile(int32_t x, int32_t y, Visit visit) {
    if (!WorldInMap(x, y)) return;
    for (const MapElement* element = MapTileFirstAt(x, y);; element++) {
        visit(*element);
        if (element->IsLastForTile()) return;
    }
}

// How two track records lie to each other: touching (one's top on the other's base) and near
// (one's base 4 to 20 above the other's top), each way counted.
int Touching(const MapElement& a, const MapElement& b) {
    return (a.clearanceHeight == b.baseHeight) + (b.clearanceHeight == a.baseHeight);
}
int Near(const MapElement& a, const MapElement& b) {
    auto above = [](int base, int top) { return base >= top + 4 && base <= top + 20; };
    return above(a.baseHeight, b.clearanceHeight) + above(b.baseHeight, a.clearanceHeight);
}

void TileStats(const MapElement& piece, int32_t x, int32_t y, int32_t z) {
    const uint8_t base = piece.baseHeight;
    const uint8_t top = piece.clearanceHeight;
    ForEachOnTile(x, y, [&](const MapElement& other) {
        // The piece is in its own tile's list; without this test it would count as neighbouring
        // track of its own ride.
        if (&other == &piece) return;
        switch (other.Type()) {
        case MapElementTypeSurface: {
            // Kept for SideTileStats, which compares it with the land on either side.
            Calc().landHeight = other.baseHeight;
            if (other.baseHeight * HeightUnitWorldZ == z) Count(StatAtGroundLevel);
            const int32_t water = other.SurfaceWaterLevel() * 16;
            // A level of 0 means no water. The counts overlap: with water at 32, a piece at 48
            // raises StatOverWater and StatWaterJustBelow, one at 160 StatOverWater and
            // StatWaterFarBelow.
            if (water != 0 && water <= z) {
                Count(StatOverWater);
                if (water == z) Count(StatWaterAtPiece);
                if (water + 16 == z) Count(StatWaterJustBelow);
                if (water + 128 <= z) Count(StatWaterFarBelow);
            }
            break;
        }
        case MapElementTypePath:
            if (other.PathType() != 0) {
                if (other.clearanceHeight == base) Count(StatPathTouchingBelow);
                if (top == other.baseHeight) Count(StatPathTouchingAbove);
            } else {
                if (other.clearanceHeight <= base) Count(StatQueueBelow);
                if (other.clearanceHeight == base) Count(StatQueueTouchingBelow);
                if (top == other.baseHeight) Count(StatQueueTouchingAbove);
            }
            break;
        case MapElementTypeTrack: {
            const uint8_t sequence = other.TrackSequence();
            // The cast makes a block just below the piece's top wrap to a large number and fail:
            // with top 12, a base of 30 gives 18 and counts, a base of 10 gives 254 and does not.
            if (IsVerticalLoop(other.TrackType()) && (sequence == 3 || sequence == 6) &&
                uint8_t(other.baseHeight - top) <= 20)
                Count(StatUnderLoop);
            const int touching = Touching(piece, other);
            const int near = Near(piece, other);
            if (other.TrackRide() == piece.TrackRide()) {
                Count(StatOwnTrackTouching, touching);
                Count(StatOwnTrackNear, near);
                if (TrackPieceIsStation(other.TrackType())) {
                    Count(StatOwnStationTouching, touching);
                    Count(StatOwnStationNear, near);
                }
            } else {
                Count(StatOtherRideOnTile);
                Count(StatOtherRideTouching, touching);
                Count(StatOtherRideNear, near);
            }
            break;
        }
        default:
            break;
        }
    });
}

void SideTileStats(const MapElement& piece, int32_t x, int32_t y) {
    const uint8_t base = piece.baseHeight;
    const uint8_t top = piece.clearanceHeight;
    const uint8_t landHeight = Calc().landHeight;
    // Adding 1 or 3 modulo 4 gives the two directions at right angles to the piece's own: for
    // direction 3 they are 0 and 2.
    for (const uint8_t side : {uint8_t((piece.Direction() + 1) & 3), uint8_t((piece.Direction() + 3) & 3)}) {
        ForEachOnTile(
            x + DirectionDeltaTable[side].x, y + DirectionDeltaTable[side].y, [&](const MapElement& other) {
                switch (other.Type()) {
                case MapElementTypeSurface:
                    // Land rises beside the piece when its own tile's surface is no higher than
                    // its base, yet the neighbour's surface reaches at least its top.
                    if (landHeight <= base && top <= other.baseHeight) Count(StatLandRisingBeside);
                    break;
                case MapElementTypePath:
                    if (std::abs(int(base) - int(other.baseHeight)) <= 4) Count(StatPathBeside);
                    break;
                case MapElementTypeTrack:
                    if (other.TrackRide() != piece.TrackRide() &&
                        std::abs(int(base) - int(other.baseHeight)) <= 4)
                        Count(StatOtherRideBeside);
                    break;
                case MapElementTypeSmallScenery:
                case MapElementTypeLargeScenery:
                    // Scenery starting at or above the piece's top is ignored. With base 10 and
                    // top 14, an item from 4 to 10 counts as beside, one from 4 to 8 as below.
                    if (other.baseHeight < top)
                        Count(base <= other.clearanceHeight ? StatSceneryBeside : StatSceneryBelowBeside);
                    break;
                default:
                    break;
                }
            });
    }
}

// What crosses a vertical loop, on its tile and the tile ahead.
void LoopStats(const MapElement& piece, int32_t x, int32_t y) {
    const uint8_t direction = piece.Direction();
    const int32_t aheadX = x + DirectionDeltaTable[direction].x;
    const int32_t aheadY = y + DirectionDeltaTable[direction].y;
    for (const auto& [tileX, tileY] : {std::pair{x, y}, std::pair{aheadX, aheadY}}) {
        ForEachOnTile(tileX, tileY, [&](const MapElement& other) {
            const int rise = int(other.baseHeight) - int(piece.baseHeight);
            if (rise < 0 || rise > 32) return;
            if (other.Type() == MapElementTypePath) Count(StatLoopCrossingPath);
            // Directions differing in the lowest bit cross: 0 and 1 do, 0 and 2 do not. The loop's
            // own record has the same direction, so it drops out without a separate test.
            if (other.Type() == MapElementTypeTrack && ((other.Direction() ^ direction) & 1)) {
                Count(StatLoopCrossingTrack);
                if (IsVerticalLoop(other.TrackType())) Count(StatLoopThroughLoop);
            }
        });
    }
}

// The track record of the ride at the current position: block 0 of the current piece (any block
// of it walking backward), or any record there while the piece is not yet known.
const MapElement* CurrentElement(bool anyBlock) {
    const RideRatingCalcState& calc = Calc();
    const MapElement* found = nullptr;
    ForEachOnTile(calc.currentX, calc.currentY, [&](const MapElement& element) {
        // ForEachOnTile cannot be stopped early, so the first match is kept by ignoring the
        // records after it.
        if (found != nullptr || element.Type() != MapElementTypeTrack) return;
        if (element.baseHeight * HeightUnitWorldZ != calc.currentZ || element.TrackRide() != calc.currentRide)
            return;
        if (calc.currentPiece != RideRatingsPieceUnknown) {
            if (element.TrackType() != calc.currentPiece) return;
            if (!anyBlock && element.TrackSequence() != 0) return;
        }
        found = &element;
    });
    return found;
}

// Compares the position alone, not the piece, to tell that a circuit has closed.
bool AtStart(const TrackWalkResult& walk) {
    const RideRatingCalcState& calc = Calc();
    return walk.x == calc.startX && walk.y == calc.startY && walk.z == calc.startZ;
}

// Needs a walk with a non-null element. Storing the piece type lets the next step's CurrentElement
// tell this record from others at the same tile and height.
void MoveTo(const TrackWalkResult& walk) {
    RideRatingCalcState& calc = Calc();
    calc.currentX = uint16_t(walk.x);
    calc.currentY = uint16_t(walk.y);
    calc.currentZ = uint16_t(walk.z);
    calc.currentPiece = walk.element->TrackType();
}

void StateNextRide() {
    RideRatingCalcState& calc = Calc();
    // Index 255 is no ride, but it takes its step before the walk turns to 0.
    calc.currentRide = uint8_t(calc.currentRide + 1);
    // Otherwise the state stays as it is and the next step tries the following index.
    if (RideRateable(calc.currentRide)) calc.state = RideRatingsStateInit;
}

void StateInit() {
    RideRatingCalcState& calc = Calc();
    std::fill(std::begin(calc.statistics), std::end(calc.statistics), uint16_t{0});
    const RideRecord& ride = *RideGet(calc.currentRide);
    // A maze skips the walk, so its statistics are all zero when it is rated.
    if (ride.type == RideTypeHedgeMaze) {
        calc.state = RideRatingsStateCalculate;
        return;
    }
    for (int station = 0; station < RideStationCount; station++) {
        const uint16_t start = ride.stationStart[station];
        if (start == RideStationNone) continue;
        // The tile is packed with x in the low byte and y in the high byte: 0x0503 is tile 3, 5.
        calc.startX = calc.currentX = uint16_t((start & 0xff) * TileSize);
        calc.startY = calc.currentY = uint16_t((start >> 8) * TileSize);
        calc.startZ = calc.currentZ = uint16_t(ride.stationHeight[station] * HeightUnitWorldZ);
        calc.currentPiece = RideRatingsPieceUnknown;
        calc.state = RideRatingsStateWalkForward;
        return;
    }
    calc.state = RideRatingsStateNextRide;
}

void StateWalk(bool forward) {
    RideRatingCalcState& calc = Calc();
    const MapElement* element = CurrentElement(!forward);
    // The walk spans many steps, so the piece may be gone by now. The ride is then passed over
    // without a calculation until its turn comes again.
    if (element == nullptr) {
        calc.state = RideRatingsStateNextRide;
        return;
    }
    RideRatingsPieceStats(calc.currentX, calc.currentY, *element);
    if (calc.statistics[StatPieces] >= RideRatingsPieceCap) {
        calc.state = RideRatingsStateCalculate;
        return;
    }
    const TrackWalkResult walk = forward ? TrackNextPiece(calc.currentX, calc.currentY, *element)
                                         : TrackPreviousPiece(calc.currentX, calc.currentY, *element);
    // A forward walk that runs out of track still has the part behind the start to visit; a
    // backward one is complete. The null test must come before AtStart and MoveTo, which use the
    // result.
    if (walk.element == nullptr)
        calc.state = forward ? RideRatingsStateRestartBackward : RideRatingsStateCalculate;
    else if (AtStart(walk))
        calc.state = RideRatingsStateCalculate;
    else
        MoveTo(walk);
}

void StateRestartBackward() {
    RideRatingCalcState& calc = Calc();
    calc.currentX = calc.startX;
    calc.currentY = calc.startY;
    calc.currentZ = calc.startZ;
    // The start piece was known when the walk left it; any record of the ride there will do again.
    calc.currentPiece = RideRatingsPieceUnknown;
    calc.state = RideRatingsStateWalkBackward;
}

void StateCalculate() {
    RideRatingCalcState& calc = Calc();
    // The value is taken from the stored ratings, so they must be calculated first.
    RideRatingsCalculate(calc.currentRide);
    RideValueUpdate(calc.currentRide);
    calc.state = RideRatingsStateNextRide;
}

using StateHandler = void (*)();
// Indexed by RideRatingsState, so the entries must stay in the order of its values.
constexpr StateHandler StateHandlers[RideRatingsStateCount] = {
    StateNextRide,           StateInit,
    [] { StateWalk(true); }, StateCalculate,
    StateRestartBackward,    [] { StateWalk(false); },
};

// Closed rides count too, and so does the ride being valued, so a type with a single ride gives 1.
int SameTypeRides(uint8_t type) {
    int count = 0;
    for (int index = 0; index < RideCount; index++) {
        const RideRecord* ride = RideGet(uint8_t(index));
        if (ride != nullptr && ride->type == type) count++;
    }
    return count;
}

} // namespace

void RideRatingsPieceStats(int32_t x, int32_t y, const MapElement& element) {
    const int32_t z = Calc().currentZ;
    Count(StatPieces);
    // TileStats stores the land height that SideTileStats reads, so it must run first.
    TileStats(element, x, y, z);
    SideTileStats(element, x, y);
    const uint8_t piece = element.TrackType();
    if (IsVerticalLoop(piece)) LoopStats(element, x, y);
    if (piece == TrackPieceBrakes) Count(StatBrakes);
    if (piece == TrackPieceBooster) Count(StatBoosters);
}

void RideRatingsStep() {
    RideRatingCalcState& calc = Calc();
    if (calc.state >= RideRatingsStateCount) calc.state = RideRatingsStateNextRide;
    // Repeated on each step because a ride may be closed or removed in mid-calculation. StateInit
    // relies on it when it dereferences RideGet without a test of its own.
    if (calc.state != RideRatingsStateNextRide && !RideRateable(calc.currentRide)) {
        calc.state = RideRatingsStateNextRide;
        return;
    }
    StateHandlers[calc.state]();
}

void RideValueUpdate(uint8_t index) {
    RideRecord* ride = RideGet(index);
    // An excitement of -1 marks a ride without ratings; its value is left as it was.
    if (ride == nullptr || ride->excitement == -1) return;
    const RideTypeValueWeightsRecord& weights = RideTypeValueWeights[ride->type];
    // Works out as rating times weight over 1,024: 600 with weight 50 gives 29. The product is
    // taken in 64 bits because it can exceed 32 before the shift.
    auto term = [](int16_t rating, int16_t weight) { return int32_t((int64_t{rating} * weight * 32) >> 15); };
    int32_t value = term(ride->excitement, weights.excitement) + term(ride->intensity, weights.intensity) +
                    term(ride->nausea, weights.nausea);
    const int age = std::max(0, int(GameState.dateMonth) - int(ride->buildDate));
    // The bonuses add up: a ride of 4 months or less gains 30.
    if (age <= 12) value += 10;
    if (age <= 4) value += 20;
    // Each age reached takes a quarter of what is left: at 90 months a value of 100 goes to 75, 57
    // and then 43.
    for (const int months : {40, 64, 88, 104})
        if (age >= months) value -= value / 4;
    for (const int months : {120, 128})
        if (age >= months) value >>= 1;
    if (SameTypeRides(ride->type) > 1) value -= value / 4;
    // A negative sum becomes 0, and 0xffff is never stored here.
    ride->value = uint16_t(std::clamp(value, 0, 0xfffe));
    ride->windowInvalidateFlags |= RideWindowMain;
}
