/*
 * Carries out the commands that build a track piece, remove one and set the speed of brakes or
 * boosters, and packs the arguments for sending them. A piece is handled block by block:
 * BlockPlaceOf turns each table entry into a place on the map, and the helpers then check, insert
 * or find the record there. Without the apply flag a command only checks and returns the cost.
 * Building checks and inserts within one loop and takes back its blocks on a refusal, while
 * removal verifies the whole piece before it touches anything. Ghost pieces go through the same
 * checks for building but leave the ride's own data alone.
 */
#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/walls.h"
#include "paint/land_height.h"
#include "park/finance.h"
#include "park/pause.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "ui/viewport.h"

namespace {

// A block below the land pays supports as if this many steps high.
constexpr int32_t BuriedSupportSteps = 5;
// Surface slopes with three corners raised, on which water-borne track cannot float.
constexpr uint8_t ThreeCornersRaised[] = {7, 11, 13, 14};
// The half of the refund a ride that has been open still earns back, in tenths.
constexpr int32_t RefundTenths = 10;
constexpr int32_t OpenedRefundTenths = 7;

// One block of a piece after turning and moving it to the map. Building, removing and undoing all
// derive it from the same table entry, so they agree on where a block stands.
struct BlockPlace {
    int32_t x;
    int32_t y;
    int32_t z; // world
    // The parts of the tile the block fills, already turned to the piece's direction. The
    // clearance check takes them, and they are stored in the record's flags.
    uint8_t quarters;
};

BlockPlace BlockPlaceOf(const TrackBlockRecord& block, int32_t originX, int32_t originY, int32_t originZ,
                        uint8_t direction) {
    const TrackOffset offset = TrackOffsetRotate(block.x, block.y, direction);
    return {originX + offset.x, originY + offset.y, originZ + block.z,
            track_shape::RotateQuarters(block.quarters, direction)};
}

// The first track record with this base height on the tile at world x, y for which `match` holds.
template <typename Match> MapElement* TrackRecordAt(int32_t x, int32_t y, uint8_t baseHeight, Match match) {
    return TileRecordFind(x, y, [&](const MapElement& element) {
        return !element.IsMarked() && element.Type() == MapElementTypeTrack &&
               element.baseHeight == baseHeight && match(element);
    });
}

// A block of a piece of the ride: a ghost's or a real one's.
MapElement* BlockFind(const BlockPlace& place, uint8_t base, uint8_t piece, uint8_t direction, uint8_t block,
                      uint8_t ride, bool ghost) {
    return TrackRecordAt(place.x, place.y, base, [&](const MapElement& track) {
        // The ghost flag has to match exactly, so a ghost and a real block of the same piece on
        // one spot are not mistaken for each other.
        return track.TrackType() == piece && track.Direction() == direction && track.TrackSequence() == block &&
               track.TrackRide() == ride && track.IsGhost() == ghost;
    });
}

// Where the cost shows: the centre of the tile at world x, y, at world z.
void CostPositionSet(int32_t x, int32_t y, int32_t z) {
    // Masking first makes the result the same for any position within the tile.
    GameCommandPosition = {int16_t((x & ~(TileSize - 1)) + TileSize / 2),
                           int16_t((y & ~(TileSize - 1)) + TileSize / 2), int16_t(z)};
}

bool RideOnWater(uint8_t rideType) {
    return (RideTypeInfo[rideType].flags & RideTypeFlagOnWater) != 0;
}

// The support steps a block pays for, or -1 when it stands too high for the type's supports.
int32_t SupportSteps(const BlockPlace& place, uint8_t base, uint8_t top, uint8_t rideType) {
    // `land`, `base` and `top` are in height units, and dividing a difference by HeightUnitWorldZ
    // gives support steps, rounded down. The height limit is tested against the top of the block,
    // but the price is counted from its base.
    const int32_t land = MapSurfaceAt(place.x, place.y)->baseHeight;
    const uint8_t limit = RideTypeSupportHeightLimit(rideType);
    // A block whose top lies below the land skips the limit. One exactly at the limit still
    // passes.
    if (limit != RideSupportHeightUnlimited && top >= land && (top - land) / HeightUnitWorldZ > limit)
        return -1;
    return base < land ? BuriedSupportSteps : (base - land) / HeightUnitWorldZ;
}

int32_t PieceCost(uint8_t rideType, uint8_t piece, int32_t supportCost) {
    // The product is a fixed-point number with 16 fraction bits, taken in 64 bits so that it
    // cannot overflow. A factor of 65536 and a table price of 100 give 100; with a support cost of
    // 20 the function returns (100 + 20) / 2 = 60. The callers multiply that by tenths, so
    // building this piece costs 600.
    const int64_t track =
        int64_t(RideTypePriceTable[rideType].trackPriceFactor) * TrackPiecePriceTable[piece] >> 16;
    return int32_t((track + supportCost) >> 1);
}

bool OnWaterRefused(const BlockPlace& place, uint8_t base) {
    const MapElement* surface = MapSurfaceAt(place.x, place.y);
    const uint8_t level = surface->SurfaceWaterLevel();
    // The block's base must lie exactly at the water's surface. The water level counts in steps,
    // so it is multiplied up to height units before the comparison.
    if (level == 0 || base != level * HeightUnitWorldZ) return true;
    // Slopes matter only where the land's base is a single step below the water; over deeper land
    // the block is accepted whatever the slope.
    if (surface->baseHeight + HeightUnitWorldZ != base) return false;
    for (uint8_t slope : ThreeCornersRaised)
        if ((surface->SurfaceSlope() & SlopeCornerBits) == slope) return true;
    return false;
}

// Checks one block where it is to stand; sets the message of a refusal.
bool BlockRefused(uint16_t flags, const BlockPlace& place, uint8_t base, uint8_t top, uint8_t piece,
                  uint8_t& previousGround) {
    // A true result is a refusal here, as it is for the land rights check below. The clearance
    // check also leaves its findings in the shared ClearanceResult, which is copied at once so
    // that later calls cannot change what the tests below read.
    if (MapClearanceCheck(place.x, place.y, base, top, place.quarters)) return true;
    const uint8_t clearance = ClearanceResult;
    // A trial pass leaves litter and walls standing. They are cleared only when the command
    // applies and GameCommandFlagNoErrorWindow is not set.
    if ((flags & GameCommandFlagApply) && !(flags & GameCommandFlagNoErrorWindow)) {
        LitterRemoveAt(place.x, place.y, place.z);
        WallsRemoveInHeightRange(place.x, place.y, place.z);
    }
    if (LandBuildRightsCheck(place.x, place.y, place.z)) return true;
    const uint8_t ground = clearance & (ClearanceAboveGround | ClearanceUnderground);
    // `previousGround` comes in with both bits set for the first block, so either kind of ground
    // passes. After that each block must share a bit with the one before: above ground followed by
    // underground leaves no common bit and is refused.
    if (!(ground & previousGround)) {
        GameCommandErrorText = TextPartlyAboveAndBelowGround;
        return true;
    }
    previousGround = ground;
    const uint16_t pieceFlags = TrackPieceFlags[piece];
    if ((pieceFlags & TrackPieceFlagOnlyAboveGround) && (ground & ClearanceUnderground)) {
        GameCommandErrorText = TextCanOnlyBuildAboveGround;
        return true;
    }
    const bool inWater = (clearance & ClearancePartlyInWater) != 0;
    // The flag turns the test around: a piece for underwater use is refused when it is out of the
    // water, any other piece when it is partly in it.
    if ((pieceFlags & TrackPieceFlagOnlyUnderwater) ? !inWater : inWater) {
        GameCommandErrorText =
            (pieceFlags & TrackPieceFlagOnlyUnderwater) ? TextOnlyUnderwater : TextNotUnderwater;
        return true;
    }
    return false;
}

MapElement* BlockInsert(const BlockPlace& place, uint8_t base, uint8_t top, uint16_t flags, uint8_t ride,
                        uint8_t piece, uint8_t direction, uint8_t block, bool chainLift) {
    // The quarters and the ghost flag share one byte, so the quarters must stay clear of the ghost
    // bit.
    const uint8_t recordFlags =
        uint8_t(place.quarters | ((flags & GameCommandFlagGhost) ? MapElementGhost : 0));
    MapElement* element = MapElementInsert(place.x, place.y, base, recordFlags);
    if (element == nullptr) return nullptr;
    element->TrackInit({.direction = direction,
                        .chainLift = chainLift,
                        .clearanceHeight = top,
                        .piece = piece,
                        .sequence = block,
                        .ride = ride});
    return element;
}

// Takes away the first `count` blocks of a piece whose placement could not be finished.
void BlocksRemove(int count, uint8_t ride, uint8_t piece, uint8_t direction, int32_t x, int32_t y,
                  int32_t z, bool ghost) {
    // Each place is worked out again from the piece's origin, so nothing needs to be remembered
    // during building. A block that is not found is skipped.
    for (int index = 0; index < count; index++) {
        const BlockPlace place = BlockPlaceOf(RideTrackBlockTables[piece][index], x, y, z, direction);
        MapElement* element =
            BlockFind(place, uint8_t(place.z / HeightUnitWorldZ), piece, direction, uint8_t(index), ride, ghost);
        if (element != nullptr) MapElementRemove(element);
    }
}

void PieceAnimationAdd(const BlockPlace& place, uint8_t base, uint8_t piece) {
    if (piece == TrackPieceWaterfalls) MapAnimationAdd(place.x, place.y, base, MapAnimationWaterfalls);
    if (piece == TrackPieceRapids) MapAnimationAdd(place.x, place.y, base, MapAnimationRapids);
    if (piece == TrackPieceWhirlpool) MapAnimationAdd(place.x, place.y, base, MapAnimationWhirlpool);
}

} // namespace

// Places a piece, or with no apply flag tells whether it could be placed and what it would cost.
// The arguments are checked first; then each block is checked, priced and, when applying, inserted
// before the next one is looked at. It returns the cost, or a failure after taking back the blocks
// already inserted.
int32_t TrackPiecePlace(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x;
    const int32_t y = args.y;
    // Height and speed arrive packed in one value: 0x140050 holds z 80 in the low half and speed
    // 20 above it. The int16_t cast restores the sign of a negative height, which the TrackLowestZ
    // test can then refuse.
    const int32_t z = int16_t(args.z & 0xffff);
    const uint8_t speed = uint8_t(args.z >> 16);
    CostPositionSet(x, y, z);
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);

    // Track designs drive this command, so every argument is checked here.
    const uint32_t rideIndex = args.values[0];
    const uint32_t piece = args.values[1];
    const uint32_t direction = args.values[2];
    const bool chainLift = args.values[3] != 0;
    // These values are unsigned, so a negative argument becomes a huge number and fails here. Once
    // past this line, ride index and direction fit the uint8_t casts further down.
    if (rideIndex >= uint32_t(RideCount) || !TrackPieceValid(piece) || direction > 3)
        return GameCommandFail(TextCannotConstructThisHere);
    if (!WorldInMap(x, y)) return GameCommandFail(TextOffEdgeOfMap);
    RideRecord& ride = GameState.rideArray[rideIndex];
    const uint8_t rideType = ride.type;
    if (!RideTypeValid(rideType)) return GameCommandFail(TextCannotConstructThisHere);
    const uint16_t pieceFlags = TrackPieceFlags[piece];

    // The remainder is made non-negative, so z -8 gives 8 just as z 40 does. Half-height pieces
    // must give 8 and the others 0.
    const int32_t heightStep = ((z % 16) + 16) % 16;
    if (heightStep != ((pieceFlags & TrackPieceFlagHalfHeight) ? 8 : 0))
        return GameCommandFail(GameCommandNoText);
    if (piece == TrackPieceOnRidePhoto && (ride.lifecycleFlags & RideLifecycleOnRidePhoto))
        return GameCommandFail(TextOneOnRidePhoto);
    // A piece too steep for a chain is refused one unless the ride type has the flag for steep
    // chain lifts.
    if (chainLift && (pieceFlags & TrackPieceFlagSteepForLift) &&
        !(RideTypeTrackFlags[rideType] & RideTypeTrackFlagSteepChainLift))
        return GameCommandFail(TextTooSteepForLiftHill);

    const bool apply = (flags & GameCommandFlagApply) != 0;
    // A ghost is a picture only: it checks what a build would, but touches none of the ride's
    // bookkeeping, so a rated ride keeps its ratings, stations and entrances while it stands.
    const bool ghost = (flags & GameCommandFlagGhost) != 0;
    // The reset comes before the first block and the matching process call after the last, so the
    // piece's queue connections are handled together.
    if (apply && !ghost) QueueRideListReset();
    // Both bits are set so that the first block decides between above and below ground.
    uint8_t previousGround = ClearanceAboveGround | ClearanceUnderground;
    int32_t supportCost = 0;
    const int blockCount = TrackPieceBlockCount(uint8_t(piece));
    for (int index = 0; index < blockCount; index++) {
        const TrackBlockRecord& block = RideTrackBlockTables[piece][index];
        const BlockPlace place = BlockPlaceOf(block, x, y, z, uint8_t(direction));
        // A refusal in the apply pass takes back the blocks already built.
        auto refuse = [&](int32_t result) {
            // `index` equals the number of blocks already inserted, since the current one is not
            // on the map yet. A trial pass has inserted nothing and takes nothing back.
            if (apply) BlocksRemove(index, uint8_t(rideIndex), uint8_t(piece), uint8_t(direction), x, y, z, ghost);
            return result;
        };
        // The lower limit is compared in world units, the upper one below in height units.
        if (place.z < TrackLowestZ) return refuse(GameCommandFail(TextTooLow));
        const int32_t base = place.z / HeightUnitWorldZ;
        // The ride type can add to the clearance of a block, so the same piece may fit under a
        // bridge for one type and not for another.
        const int32_t top =
            base + (block.clearance + RideTypeLimits[rideType].clearanceAdded) / HeightUnitWorldZ;
        if (top > TrackHighestTop) return refuse(GameCommandFail(TextTooHigh));
        if (BlockRefused(flags, place, uint8_t(base), uint8_t(top), uint8_t(piece), previousGround))
            return refuse(GameCommandFailure);
        if (RideOnWater(rideType) && OnWaterRefused(place, uint8_t(base)))
            return refuse(GameCommandFail(TextOnlyOnWater));
        // The platform is joined once per piece, from its first block. The apply flag is masked
        // out here so that the call only tests; the real joining waits until the record is on the
        // map.
        const bool station = index == 0 && TrackPieceIsStation(uint8_t(piece));
        if (station && TrackStationPlaceCheck(place.x, place.y, uint8_t(base), uint8_t(direction),
                                              uint8_t(rideIndex), uint16_t(flags & ~GameCommandFlagApply)))
            return refuse(GameCommandFailure);
        const int32_t steps = SupportSteps(place, uint8_t(base), uint8_t(top), rideType);
        if (steps < 0) return refuse(GameCommandFail(TextTooHighForSupports));
        supportCost += steps * RideTypePriceTable[rideType].supportPriceFactor;
        // Checks and costs up to here are the same for both passes, so a trial reports the price
        // that applying would charge.
        if (!apply) continue;

        // A ghost needs only its record and a redraw. It skips the ride reset, photo flag,
        // overview tile, animations, stations and queue connections below.
        if (ghost) {
            if (BlockInsert(place, uint8_t(base), uint8_t(top), flags, uint8_t(rideIndex), uint8_t(piece),
                            uint8_t(direction), uint8_t(index), chainLift) == nullptr)
                return refuse(GameCommandFailure);
            MapPositionInvalidate(place.x, place.y);
            continue;
        }
        RideRunningReset(uint8_t(rideIndex));
        if (piece == TrackPieceOnRidePhoto) ride.lifecycleFlags |= RideLifecycleOnRidePhoto;
        // The first block built for a ride without an overview tile sets it, and station blocks
        // set it anew. Tile x goes in the low byte and tile y in the high one: tile 10, 3 becomes
        // 10 + 3 * 256 = 778. Free placement leaves it as it is.
        if (!(flags & GameCommandFlagFree) &&
            (ride.overviewTile == TilePositionNone || TrackPieceIsStation(uint8_t(piece))))
            ride.overviewTile = uint16_t((place.x / TileSize) | ((place.y / TileSize) << 8));
        MapElement* element = BlockInsert(place, uint8_t(base), uint8_t(top), flags, uint8_t(rideIndex),
                                          uint8_t(piece), uint8_t(direction), uint8_t(index), chainLift);
        if (element == nullptr) return refuse(GameCommandFailure);
        PieceAnimationAdd(place, uint8_t(base), uint8_t(piece));
        // The speed is kept halved in four bits: 20 and 21 are both stored as 10, and 30 as 15.
        // From 32 on the value wraps, so 32 is stored as 0.
        if (piece == TrackPieceBrakes || piece == TrackPieceBooster)
            element->SetTrackPieceData((speed >> 1) & 0x0f);
        if (TrackPieceIsStation(uint8_t(piece))) {
            // Now with the apply flag as given, so the neighbouring platform is renumbered and
            // registered. This has to follow BlockInsert, because the new record is part of that
            // platform.
            if (station)
                TrackStationPlaceCheck(place.x, place.y, uint8_t(base), uint8_t(direction),
                                       uint8_t(rideIndex), flags);
            // Stations are reassigned before the vehicle settings are updated, and both run for
            // every block of a station piece.
            RideStationsReassign(uint8_t(rideIndex));
            RideVehiclesUpdateSettings(uint8_t(rideIndex));
        }
        // Marks the land under the block as carrying a water ride; removing the block clears the
        // mark again.
        if (RideOnWater(rideType)) MapSurfaceAt(place.x, place.y)->SetSurfaceHasWaterRideTrack(true);
        // Station renumbering never moves records, so the record is still where it was put.
        QueueConnectionsUpdate(place.x, place.y, *element);
        MapPositionInvalidate(place.x, place.y);
    }
    if (apply && !ghost) QueueRideListProcess();
    return PieceCost(rideType, uint8_t(piece), supportCost) * RefundTenths;
}

// Removes the piece that the given block belongs to. A first loop finds every block, tests the
// station and adds up the supports without changing anything, so an incomplete piece is refused
// while it is still untouched. With the apply flag a second loop takes the blocks away. The result
// is negative, as it is a refund.
int32_t TrackPieceRemove(uint16_t flags, GameCommandArgs& args) {
    CostPositionSet(args.x, args.y, args.z);
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    const uint32_t piece = args.values[0];
    const uint32_t direction = args.values[1];
    const uint32_t clickedBlock = args.values[2];
    // The height must be a whole number of height units and at most 255 of them, because it is
    // converted to the byte that records keep as their base height.
    if (!TrackPieceValid(piece) || direction > 3 ||
        clickedBlock >= uint32_t(TrackPieceBlockCount(uint8_t(piece))) || args.z < 0 ||
        args.z > 0xff * HeightUnitWorldZ || args.z % HeightUnitWorldZ != 0)
        return GameCommandFail(TextCannotRemoveThis);
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    // Removing a ghost takes only ghost records, and a real removal only real ones.
    const bool ghost = (flags & GameCommandFlagGhost) != 0;
    const MapElement* clicked =
        TrackRecordAt(args.x, args.y, uint8_t(args.z / HeightUnitWorldZ), [&](const MapElement& track) {
            return track.TrackType() == piece && track.Direction() == direction &&
                   track.TrackSequence() == clickedBlock && track.IsGhost() == ghost;
        });
    TrackPieceOrigin origin;
    // Any block of the piece may be named, so the origin is derived from it and the loops start
    // from there.
    if (clicked == nullptr || !TrackPieceOriginOf(args.x, args.y, *clicked, origin))
        return GameCommandFail(GameCommandNoText);
    // TrackPieceOriginOf has already refused ride numbers outside the array, so this one can be
    // used as an index. It is copied now because `clicked` points to a record that the loop below
    // may remove.
    const uint8_t rideIndex = clicked->TrackRide();
    RideRecord& ride = GameState.rideArray[rideIndex];
    const uint8_t rideType = ride.type;
    if (!RideTypeValid(rideType)) return GameCommandFail(GameCommandNoText);

    const int blockCount = TrackPieceBlockCount(uint8_t(piece));
    int32_t supportCost = 0;
    for (int index = 0; index < blockCount; index++) {
        const TrackBlockRecord& block = RideTrackBlockTables[piece][index];
        const BlockPlace place = BlockPlaceOf(block, origin.x, origin.y, origin.z, uint8_t(direction));
        const uint8_t base = uint8_t(place.z / HeightUnitWorldZ);
        const MapElement* element = BlockFind(place, base, uint8_t(piece), uint8_t(direction), uint8_t(index),
                                              rideIndex, ghost);
        if (element == nullptr) return GameCommandFail(GameCommandNoText);
        // A station gets a trial run first, so that a refusal comes before any block is gone.
        // Ghosts skip it, as they were never registered with the ride.
        if (index == 0 && !ghost && TrackPieceIsStation(uint8_t(piece)) &&
            TrackStationCheck(place.x, place.y, base, uint8_t(direction), rideIndex,
                              uint16_t(flags & ~GameCommandFlagApply)))
            return GameCommandFailure;
        // A block that stands higher than its supports allow does not stop the removal; it just
        // adds nothing to the support cost. The record's stored clearance height serves as its
        // top.
        const int32_t steps = SupportSteps(place, base, element->clearanceHeight, rideType);
        supportCost += (steps < 0 ? 0 : steps) * RideTypePriceTable[rideType].supportPriceFactor;
    }

    // Ghost blocks are removed without resetting the ride or updating stations, vehicles, queues
    // or the water mark.
    if ((flags & GameCommandFlagApply) && ghost) {
        for (int index = 0; index < blockCount; index++) {
            const TrackBlockRecord& block = RideTrackBlockTables[piece][index];
            const BlockPlace place = BlockPlaceOf(block, origin.x, origin.y, origin.z, uint8_t(direction));
            const uint8_t base = uint8_t(place.z / HeightUnitWorldZ);
            MapPositionInvalidate(place.x, place.y);
            if (MapElement* element =
                    BlockFind(place, base, uint8_t(piece), uint8_t(direction), uint8_t(index), rideIndex, true))
                MapElementRemove(element);
        }
    } else if (flags & GameCommandFlagApply) {
        for (int index = 0; index < blockCount; index++) {
            const TrackBlockRecord& block = RideTrackBlockTables[piece][index];
            const BlockPlace place = BlockPlaceOf(block, origin.x, origin.y, origin.z, uint8_t(direction));
            const uint8_t base = uint8_t(place.z / HeightUnitWorldZ);
            MapPositionInvalidate(place.x, place.y);
            // The platform is split while the record is still there, since the check works on a
            // station piece that is about to be removed.
            if (index == 0 && TrackPieceIsStation(uint8_t(piece)))
                TrackStationCheck(place.x, place.y, base, uint8_t(direction), rideIndex, flags);
            MapElement* element =
                BlockFind(place, base, uint8_t(piece), uint8_t(direction), uint8_t(index), rideIndex, false);
            // The first loop found this block, but it is looked up again here, and a block that
            // has gone in the meantime is passed over.
            if (element == nullptr) continue;
            if (RideOnWater(rideType)) MapSurfaceAt(place.x, place.y)->SetSurfaceHasWaterRideTrack(false);
            RideRunningReset(rideIndex);
            QueueRideListReset();
            // This reads the record, so it has to come before MapElementRemove, which makes
            // `element` unusable. The queue list is reset just before and processed once the
            // record is gone, separately for each block.
            FootpathNeighboursUpdate(place.x, place.y, *element);
            MapElementRemove(element);
            QueueRideListProcess();
            // Runs after the removal so that stations are assigned from what is left on the map.
            RideStationsReassign(rideIndex);
            RideVehiclesUpdateSettings(rideIndex);
        }
        // Releases the limit of one photo section, so that the ride can be given a new one.
        if (piece == TrackPieceOnRidePhoto) ride.lifecycleFlags &= uint16_t(~RideLifecycleOnRidePhoto);
    }
    // A piece worth 60 in PieceCost pays back 600, the full building price, until the ride has
    // been opened once, and 420 after that.
    const int32_t tenths =
        (ride.lifecycleFlags & RideLifecycleOpenedOnce) ? OpenedRefundTenths : RefundTenths;
    return -PieceCost(rideType, uint8_t(piece), supportCost) * tenths;
}

// Changes the speed of a brake or booster piece that already stands. It costs nothing, so both a
// trial and an applied change return 0.
int32_t TrackBrakeSpeedSet(uint16_t flags, GameCommandArgs& args) {
    CostPositionSet(args.x, args.y, args.z);
    const uint32_t piece = args.values[0];
    // Only brakes and boosters keep a speed there; other pieces keep their station number.
    if ((piece != TrackPieceBrakes && piece != TrackPieceBooster) || args.z < 0 ||
        args.z > 0xff * HeightUnitWorldZ)
        return GameCommandFail(TextCannotChangeThis);
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    // The record is found by height and piece alone; ride, direction and ghost flag are not
    // compared.
    MapElement* element = TrackRecordAt(args.x, args.y, uint8_t(args.z / HeightUnitWorldZ),
                                        [&](const MapElement& track) { return track.TrackType() == piece; });
    if (element == nullptr) return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        // Packed as in TrackPiecePlace: speed 14 is stored as 7, and an odd speed loses its last
        // unit.
        element->SetTrackPieceData(uint8_t((args.values[1] >> 1) & 0x0f));
        MapPositionInvalidate(args.x, args.y);
    }
    return 0;
}

GameCommandArgs TrackPiecePlaceArgs(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t piece,
                                    uint8_t direction, bool chainLift, uint8_t speed) {
    // The counterpart of the unpacking in TrackPiecePlace. The mask keeps the sign bits of a
    // negative z out of the speed: z -16 becomes 0xfff0 in the low half and is read back as -16.
    return GameCommandArgsAt(x, y, int32_t(uint32_t(z & 0xffff) | (uint32_t(speed) << 16)), ride, piece,
                             direction, chainLift ? 1 : 0);
}

GameCommandArgs TrackPieceRemoveArgs(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction,
                                     uint8_t block) {
    // The order of the values must stay piece, direction, block, because TrackPieceRemove reads
    // them by position.
    return GameCommandArgsAt(x, y, z, piece, direction, block);
}

// Like the two senders below, this checks nothing itself. It packs the arguments and hands them to
// GameCommandSend with the command's own "Can't..." text, and the caller gets that function's
// result.
int32_t TrackPiecePlaceSend(int32_t x, int32_t y, int32_t z, uint8_t ride, uint8_t piece, uint8_t direction,
                            bool chainLift, uint8_t speed, uint16_t flags) {
    GameCommandArgs args = TrackPiecePlaceArgs(x, y, z, ride, piece, direction, chainLift, speed);
    return GameCommandSend(GameCommand::TrackPiecePlace, TextCantConstructThisHere, flags, args);
}

int32_t TrackPieceRemoveSend(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t direction, uint8_t block,
                             uint16_t flags) {
    GameCommandArgs args = TrackPieceRemoveArgs(x, y, z, piece, direction, block);
    return GameCommandSend(GameCommand::TrackPieceRemove, TextCantRemoveTrack, flags, args);
}

int32_t TrackBrakeSpeedSetSend(int32_t x, int32_t y, int32_t z, uint8_t piece, uint8_t speed,
                               uint16_t flags) {
    // Speed travels as a value of its own here, unlike in TrackPiecePlace, where it shares an
    // argument with the height.
    GameCommandArgs args = GameCommandArgsAt(x, y, z, piece, speed);
    return GameCommandSend(GameCommand::TrackBrakeSpeedSet, TextCantChangeSpeed, flags, args);
}
