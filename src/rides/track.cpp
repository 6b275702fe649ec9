/*
 * Answers questions about track records on the map: which piece a record belongs to, where that
 * piece's origin lies, which edges it leaves open, and which piece comes before or after it. Each
 * record holds one block of a piece, so the code looks up the block's offset in the piece tables,
 * turns it by the record's direction and works in world units from there. Both walks first recover
 * the origin with TrackPieceOriginOf, compute the joint where a neighbour must meet the piece, and
 * then search that tile for a record of the same ride that fits. Nothing here changes the map,
 * though the searches hand out pointers through which a caller can.
 */
#include "rides/track.h"

#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"

namespace {

bool IsTrack(const MapElement& element) {
    return !element.IsFree() && element.Type() == MapElementTypeTrack && !element.IsMarked();
}

// The piece's block table entry of a record, or nullptr when the record names no known block.
const TrackBlockRecord* BlockOf(const MapElement& element) {
    // The piece is tested before its block count is looked up, and the sequence before it indexes
    // the block table. The public functions rely on a non-null result before they read other
    // tables by piece.
    const uint8_t piece = element.TrackType();
    if (!TrackPieceValid(piece) || element.TrackSequence() >= TrackPieceBlockCount(piece)) return nullptr;
    return &RideTrackBlockTables[piece][element.TrackSequence()];
}

// The first track record on the tile at world x, y for which `match` holds.
template <typename Match> MapElement* TrackRecordFind(int32_t x, int32_t y, Match match) {
    return TileRecordFind(x, y,
                          [&](const MapElement& element) { return IsTrack(element) && match(element); });
}

// Clears the low bits, which rounds down to the tile's corner for negative positions too. It works
// because TileSize is a power of two.
int32_t TileCorner(int32_t world) {
    return world & ~(TileSize - 1);
}

} // namespace

bool TrackPieceAllowsWall(const MapElement& element, uint8_t relativeEdge) {
    if (BlockOf(element) == nullptr) return false;
    const uint8_t ride = element.TrackRide();
    // A record whose ride number or ride type is unknown skips the ride type's veto and is judged
    // by its piece alone.
    if (ride < RideCount) {
        const uint8_t rideType = GameState.rideArray[ride].type;
        if (RideTypeValid(rideType) && (RideTypeInfo[rideType].flags & RideTypeFlagNoWallsBeside))
            return false;
    }
    return (TrackPieceWallEdges[element.TrackType()][element.TrackSequence()] & (1 << (relativeEdge & 3))) !=
           0;
}

bool TrackPieceConnectsToPath(const MapElement& element, uint8_t relativeSide) {
    if (BlockOf(element) == nullptr) return false;
    const uint8_t* pieceProperties = TrackPieceProperties[element.TrackType()];
    // The path flag is read from block 0 and speaks for the whole piece, while the open sides come
    // from the byte of the record's own block.
    return (pieceProperties[0] & TrackPropertyPath) &&
           (pieceProperties[element.TrackSequence()] & (1 << (relativeSide & 3)));
}

bool TrackPieceOriginOf(int32_t x, int32_t y, const MapElement& element, TrackPieceOrigin& origin) {
    if (!IsTrack(element) || element.TrackRide() >= RideCount) return false;
    const TrackBlockRecord* block = BlockOf(element);
    if (block == nullptr) return false;
    // The origin is the record's tile minus the turned block offset. If the offset turns into (32,
    // 0) and the tile corner is at x 320, the origin is at x 288. When the function returns false,
    // `origin` is left unwritten.
    const TrackOffset offset = TrackOffsetRotate(block->x, block->y, element.Direction());
    origin = {TileCorner(x) - offset.x, TileCorner(y) - offset.y,
              element.baseHeight * HeightUnitWorldZ - block->z, element.TrackType(), element.Direction()};
    return true;
}

MapElement* TrackBlockFind(int32_t x, int32_t y, uint8_t baseHeight, uint8_t piece, uint8_t direction,
                           uint8_t block, uint8_t ride) {
    return TrackRecordFind(x, y, [&](const MapElement& element) {
        return element.baseHeight == baseHeight && element.TrackType() == piece &&
               element.Direction() == direction && element.TrackSequence() == block &&
               element.TrackRide() == ride;
    });
}

TrackWalkResult TrackNextPiece(int32_t x, int32_t y, const MapElement& element) {
    TrackPieceOrigin origin;
    if (!TrackPieceOriginOf(x, y, element, origin)) return {nullptr, 0, 0, 0, TrackWalkInvalid};
    const TrackPieceCoordinates& coordinates = TrackPieceCoordinatesTable[origin.piece];
    const TrackOffset end = TrackOffsetRotate(coordinates.endX, coordinates.endY, origin.direction);
    const uint8_t direction = TrackDirectionRotate(coordinates.endDirection, origin.direction);
    // This doubles as the answer when no neighbour is found, telling where one would have to
    // start.
    TrackWalkResult result{nullptr, origin.x + end.x, origin.y + end.y, origin.z + coordinates.endZ,
                           direction};
    // With the same-tile bit set the next piece starts on the tile where this one ends, so no step
    // is taken and the direction is not used as a table index.
    if (!(direction & TrackDirectionSameTile)) {
        result.x += DirectionDeltaTable[direction].x;
        result.y += DirectionDeltaTable[direction].y;
    }
    const uint8_t ride = element.TrackRide();
    MapElement* next = TrackRecordFind(result.x, result.y, [&](const MapElement& candidate) {
        // The record itself is excluded because a search that stays on the same tile could
        // otherwise find it again.
        if (candidate.TrackRide() != ride || candidate.TrackSequence() != 0 || &candidate == &element)
            return false;
        const uint8_t piece = candidate.TrackType();
        if (!TrackPieceValid(piece)) return false;
        const TrackPieceCoordinates& start = TrackPieceCoordinatesTable[piece];
        // Direction and height must both meet. A candidate with its base at world z 80, a first
        // block at z 0 and startZ 16 begins at 96, so it fits only if this piece ends at 96.
        return TrackDirectionRotate(start.startDirection, candidate.Direction()) == direction &&
               candidate.baseHeight * HeightUnitWorldZ - RideTrackBlockTables[piece][0].z + start.startZ ==
                   result.z;
    });
    if (next == nullptr) return result;
    return {next, result.x, result.y,
            next->baseHeight * HeightUnitWorldZ - RideTrackBlockTables[next->TrackType()][0].z,
            next->Direction()};
}

TrackWalkResult TrackPreviousPiece(int32_t x, int32_t y, const MapElement& element) {
    TrackPieceOrigin origin;
    if (!TrackPieceOriginOf(x, y, element, origin)) return {nullptr, 0, 0, 0, TrackWalkInvalid};
    const TrackPieceCoordinates& coordinates = TrackPieceCoordinatesTable[origin.piece];
    const uint8_t direction = TrackDirectionRotate(coordinates.startDirection, origin.direction);
    TrackWalkResult result{nullptr, origin.x, origin.y, origin.z + coordinates.startZ, direction};
    if (!(direction & TrackDirectionSameTile)) {
        // The start direction points into the piece, so the tile before it lies one step the
        // opposite way.
        result.x -= DirectionDeltaTable[direction].x;
        result.y -= DirectionDeltaTable[direction].y;
    }
    const uint8_t ride = element.TrackRide();
    MapElement* previous = TrackRecordFind(result.x, result.y, [&](const MapElement& candidate) {
        if (candidate.TrackRide() != ride || &candidate == &element) return false;
        const uint8_t piece = candidate.TrackType();
        // A previous piece touches this one with its last block, so that is the block looked for.
        if (!TrackPieceValid(piece) || candidate.TrackSequence() != TrackPieceBlockCount(piece) - 1)
            return false;
        const TrackPieceCoordinates& end = TrackPieceCoordinatesTable[piece];
        const TrackBlockRecord& last = RideTrackBlockTables[piece][candidate.TrackSequence()];
        return TrackDirectionRotate(end.endDirection, candidate.Direction()) == direction &&
               candidate.baseHeight * HeightUnitWorldZ - last.z + end.endZ == result.z;
    });
    if (previous == nullptr) return result;
    TrackPieceOrigin found;
    // The last block may stand on another tile than the origin, so the origin is computed afresh.
    // The call cannot fail here: the candidate has already passed the track, piece and block
    // tests, and it shares a ride number known to be in range.
    TrackPieceOriginOf(result.x, result.y, *previous, found);
    return {previous, found.x, found.y, found.z, found.direction};
}
