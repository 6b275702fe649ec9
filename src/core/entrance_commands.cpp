/*
 * Builds, moves and removes the entrances and exits of ride stations and the three-tile park
 * entrance. Each place or remove command first tests its arguments and leaves the map alone unless
 * the apply flag is set; the Send functions at the end pack the arguments and hand them to the
 * command system. Placing where one is already recorded runs the matching remove command first, so
 * a move is a removal followed by an insertion. The ride's station slots and the park record's
 * entrance fields name the tiles where the map records stand, so slot and record have to change
 * together. Changing a ride's entrance or exit also takes its vehicles off, ejects its guests and
 * updates the maze hedges and queues around the tile.
 */
#include <algorithm>

#include "core/effects.h"
#include "core/entity.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/walls.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/pause.h"
#include "people/person.h"
#include "people/ride_choice.h"
#include "rides/ride.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "ui/viewport.h"

namespace {

// Kind 0 is an entrance and kind 1 an exit. The kind indexes EntranceClearances directly, so a
// command has to reject larger values before using the table.
constexpr int RideEntranceKinds = 2;
constexpr uint8_t EntranceClearances[RideEntranceKinds] = {RideEntranceClearance, RideExitClearance};
// World z above which the height probe refuses an entrance.
constexpr int32_t EntranceProbeHighestZ = 928;

// Guest states on or in the queue of a ride: queuing, entering, on the ride, leaving it.
constexpr uint8_t PersonStatesOfRide[] = {2, 3, 4, 7};

// The hedge bits of a maze piece that open towards an entrance in front of it, by the first bit.
constexpr int MazeOpenedBits[] = {0, 3, 1, 2, 6};
// Shorter than the opening set: closing puts back the bits at offsets 0 and 3, while those at
// offsets 1, 2 and 6 stay cleared.
constexpr int MazeClosedAgainBits[] = {0, 3};

// Relies on TileSize being a power of two. The mask rounds down for negative values too: with
// 32-unit tiles 70 becomes 64 and -1 becomes -32, so a position just off the map does not slip
// onto tile 0.
int32_t TileCorner(int32_t world) {
    return world & ~(TileSize - 1);
}

// The form of the station slots: tile x in the low byte, tile y in the high byte. Tile 5, 3 packs
// to 0x0305, and readers undo it with & 0xff and >> 8. Both tile numbers have to fit in a byte.
uint16_t PackedTile(int32_t x, int32_t y) {
    return uint16_t((x / TileSize) | ((y / TileSize) << 8));
}

// Where the cost shows: the centre of the tile at world x, y, at world z.
void CostPositionSet(int32_t x, int32_t y, int32_t z) {
    GameCommandPosition = {int16_t(TileCorner(x) + TileSize / 2), int16_t(TileCorner(y) + TileSize / 2),
                           int16_t(z)};
}

// Finds the maze piece one tile along the entrance's direction, of the same ride and at the same
// base height, and changes the hedge bits given as offsets. In the mask a set bit is a standing
// hedge and a cleared bit an opening. Without such a piece nothing happens, so callers need not
// know whether the ride is a maze.
void MazeHedgesChange(int32_t x, int32_t y, const MapElement& entrance, const int* bits, int count,
                      bool open) {
    const uint8_t direction = entrance.Direction();
    const int32_t frontX = x + DirectionDeltaTable[direction].x;
    const int32_t frontY = y + DirectionDeltaTable[direction].y;
    MapElement* maze = TileRecordFind(frontX, frontY, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && element.TrackRide() == entrance.EntranceRide() &&
               element.baseHeight == entrance.baseHeight && element.TrackType() == TrackPieceMaze;
    });
    if (maze == nullptr) return;
    // Each quarter turn shifts the pattern by four of the 16 bits, and both this sum and the one
    // in the loop wrap. Direction 0 starts at bit 9, so opening clears 9, 12, 10, 11 and 15;
    // direction 1 starts at 13, and its offset 3 wraps to bit 0.
    const int first = (direction * 4 + 9) & 15;
    uint16_t mask = maze->MazeHedgeMask();
    for (int index = 0; index < count; index++) {
        const uint16_t bit = uint16_t(1u << ((first + bits[index]) & 15));
        mask = open ? uint16_t(mask & ~bit) : uint16_t(mask | bit);
    }
    maze->SetMazeHedgeMask(mask);
    MapPositionInvalidate(frontX, frontY);
}

// The test pass of a height probe: could an entrance or exit stand at height h (units of 4)?
int32_t HeightProbe(uint16_t flags, int32_t x, int32_t y, uint32_t height, uint32_t kind) {
    // A probe has no ride or station to build for, so it can only answer a test.
    if (flags & GameCommandFlagApply) return GameCommandFail(TextCannotChangeThis);
    // Tested before the multiplication, so that a huge unsigned value cannot overflow it. The
    // largest height let through is 63, which gives a base of 252.
    if (height > 0xff / 4) return GameCommandFail(TextTooHigh);
    const int32_t base = int32_t(height) * 4;
    const int32_t top = base + EntranceClearances[kind];
    // The top has to fit the byte it is cast to below. An entrance at height 58 reaches 232 + 20 =
    // 252 and passes; at 59 it would reach 256. An exit is lower and passes up to height 60.
    if (top > 0xff) return GameCommandFail(TextTooHigh);
    if (LandBuildRightsCheck(x, y, base * HeightUnitWorldZ)) return GameCommandFailure;
    if (MapClearanceCheck(x, y, uint8_t(base), uint8_t(top), MapElementQuartersMask))
        return GameCommandFailure;
    if (ClearanceResult & ClearancePartlyInWater) return GameCommandFail(TextNotUnderwater);
    if (base * HeightUnitWorldZ > EntranceProbeHighestZ) return GameCommandFail(TextTooHigh);
    return 0;
}

// The ride and station of RideEntranceExitPlaceCommand and RideEntranceExitRemoveCommand, which change a ride
// only while it is closed.
RideRecord* ClosedRideStation(uint32_t rideIndex, uint32_t station) {
    // Checked at full width before the cast below, which would turn ride 256 into ride 0. Each
    // null return has already reported its reason through GameCommandFail, so callers just return
    // GameCommandFailure.
    if (rideIndex >= uint32_t(RideCount) || station >= uint32_t(RideStationCount)) {
        GameCommandFail(TextCannotChangeThis);
        return nullptr;
    }
    RideRecord* ride = RideGet(uint8_t(rideIndex));
    if (ride == nullptr) {
        GameCommandFail(TextCannotChangeThis);
        return nullptr;
    }
    if (ride->status != RideStatusClosed) {
        GameCommandFail(TextMustBeClosedFirst);
        return nullptr;
    }
    return ride;
}

// Matches whichever of the three parts stands on the tile. A caller that needs the middle has to
// check the part number itself.
MapElement* ParkEntranceRecordFind(int32_t x, int32_t y) {
    return TileRecordFind(x, y, [](const MapElement& element) {
        return element.Type() == MapElementTypeEntrance &&
               element.EntranceKindOf() == EntranceKindParkEntrance;
    });
}

// The three tiles of a park entrance: the middle, then the parts to either side.
struct ParkEntranceTiles {
    int32_t x[3];
    int32_t y[3];
};

// The array index is also the part number stored in the map record: 0 the middle, 1 the side at
// direction - 1, 2 the side at direction + 1. The mask wraps the turn, so direction 0 has its
// sides at 3 and 1. Placing and removing both take their tiles from here, which keeps them in
// agreement.
ParkEntranceTiles ParkEntranceTilesOf(int32_t x, int32_t y, uint8_t direction) {
    const uint8_t sides[2] = {uint8_t((direction - 1) & 3), uint8_t((direction + 1) & 3)};
    ParkEntranceTiles tiles{{x, x + DirectionDeltaTable[sides[0]].x, x + DirectionDeltaTable[sides[1]].x},
                            {y, y + DirectionDeltaTable[sides[0]].y, y + DirectionDeltaTable[sides[1]].y}};
    return tiles;
}

} // namespace

// The record is removed only after the hedges and neighbouring paths have been updated, because
// both steps read it. The queue list is reset before the first change and processed once the
// record is gone. The element pointer must not be used after this call.
void RideEntranceExitRecordRemove(int32_t x, int32_t y, MapElement* element) {
    QueueRideListReset();
    EntranceFrontPathDisconnect(x, y, *element);
    FootpathNeighboursUpdate(x, y, *element);
    MapElementRemove(element);
    QueueRideListProcess();
    MapPositionInvalidate(x, y);
}

// The kind comparison leaves out park entrances and relies on the ride entrance and exit being the
// lowest kinds. Base height and ride are both compared, since one tile can hold several records.
// Null when none matches.
MapElement* RideEntranceExitFind(int32_t x, int32_t y, uint8_t baseHeight, uint8_t ride) {
    return TileRecordFind(x, y, [&](const MapElement& element) {
        return element.Type() == MapElementTypeEntrance && element.baseHeight == baseHeight &&
               element.EntranceKindOf() <= EntranceKindRideExit && element.EntranceRide() == ride;
    });
}

// Opening clears all five listed bits. The entrance record must already be initialised, as its
// direction, ride and base height select the maze piece.
void EntranceFrontPathConnect(int32_t x, int32_t y, const MapElement& entrance) {
    MazeHedgesChange(x, y, entrance, MazeOpenedBits, int(std::size(MazeOpenedBits)), true);
}

// Has to run while the entrance record still exists, for the same fields are read from it.
void EntranceFrontPathDisconnect(int32_t x, int32_t y, const MapElement& entrance) {
    MazeHedgesChange(x, y, entrance, MazeClosedAgainBits, int(std::size(MazeClosedAgainBits)), false);
}

// Picks one target outside the exit of the first station in use, then walks the people list and
// moves everyone whose state ties them to this ride. If that station has no exit record, each
// person goes to the centre of their own tile instead.
void RideGuestsEject(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // The queues go first, while their chains are still whole.
    RideEjectQueuedGuests(rideIndex);
    bool hasTarget = false;
    int32_t targetX = 0;
    int32_t targetY = 0;
    int32_t targetZ = 0;
    uint8_t facing = 0;
    for (int station = 0; station < RideStationCount; station++) {
        // Stations without a start are passed over. The first one that has a start ends the
        // search, whether or not its exit is found, so a later station's exit is not tried.
        if (ride->stationStart[station] == RideStationNone) continue;
        const uint16_t exit = ride->stationExit[station];
        const int32_t exitX = (exit & 0xff) * TileSize;
        const int32_t exitY = (exit >> 8) * TileSize;
        const MapElement* record =
            exit == RideStationNone
                ? nullptr
                : RideEntranceExitFind(exitX, exitY, ride->stationHeight[station], rideIndex);
        if (record != nullptr) {
            // Just outside the exit, facing away from it.
            const uint8_t direction = record->Direction();
            // Multiplying before dividing keeps the offset: a tile step of 32 gives 32 * 20 / 32 =
            // 20, while 20 / 32 alone would be 0. Twenty units from the centre is 4 past the
            // tile's edge. The minus sign puts the guests on the side opposite the one where the
            // maze piece is looked for.
            targetX = exitX + TileSize / 2 - DirectionDeltaTable[direction].x * 20 / TileSize;
            targetY = exitY + TileSize / 2 - DirectionDeltaTable[direction].y * 20 / TileSize;
            targetZ = ride->stationHeight[station] * HeightUnitWorldZ + 2;
            // The exclusive or with 2 turns the direction by half a circle, and entity directions
            // count eight per quarter turn: exit direction 1 gives 3 * 8 = 24.
            facing = uint8_t((direction ^ 2) * 8);
            hasTarget = true;
        }
        break;
    }
    // A list never holds more records than the store, even a list broken into a loop.
    uint16_t index = EntityListHead(EntityListPeople);
    for (int visited = 0; visited < EntityCount && index != EntityNone; visited++) {
        Entity* person = EntityGet(index);
        if (person == nullptr) break;
        // Advanced before the filter below, whose continue would otherwise return to the same
        // person until the visit limit ran out.
        index = person->nextInList;
        PersonRecord& fields = PersonOf(*person);
        const uint8_t state = fields.state;
        if (fields.currentRide != rideIndex ||
            std::find(std::begin(PersonStatesOfRide), std::end(PersonStatesOfRide), state) ==
                std::end(PersonStatesOfRide))
            continue;
        if (hasTarget) {
            person->direction = facing;
            EntityMove(*person, int16_t(targetX), int16_t(targetY), int16_t(targetZ));
        } else {
            // On a sloped path the person stands half a tile's rise higher.
            int32_t z = fields.tileHeight * HeightUnitWorldZ + 1;
            if (fields.footing & 0x04) z += 8;
            EntityMove(*person, int16_t(TileCorner(fields.tileX) + TileSize / 2),
                       int16_t(TileCorner(fields.tileY) + TileSize / 2), int16_t(z));
        }
        fields.state = PersonStateFalling;
        // Both values drop to half of the lower one: happiness 200 with a target of 120 leaves 60
        // in each.
        const uint8_t half = uint8_t(std::min(fields.happiness, fields.happinessTarget) / 2);
        fields.happiness = half;
        fields.happinessTarget = half;
        fields.windowRefresh |= PersonRefreshMood;
    }
    // Nobody is left on the ride after the walk, so its counters start again from zero.
    ride->guestsOnRide = 0;
    ride->slidePersonCount = 0;
    ride->windowInvalidateFlags |= RideWindowMain;
}

// A station has one entrance slot and one exit slot, so placing a second one moves the first. The
// height comes from the station and not from the arguments. The result is 0 on success, with no
// cost charged, or GameCommandFailure.
int32_t RideEntranceExitPlaceCommand(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = TileCorner(args.x);
    const int32_t y = TileCorner(args.y);
    CostPositionSet(x, y, 0);
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    // Track designs drive this command, so every argument is checked here.
    const uint32_t rideIndex = args.values[0];
    const uint32_t kind = args.values[1];
    const uint32_t station = args.values[2];
    const uint32_t direction = args.values[3];
    // Kind and direction index fixed tables further on, in the height probe as well, so they are
    // checked before the two paths part.
    if (kind >= uint32_t(RideEntranceKinds) || direction > 3) return GameCommandFail(TextCannotChangeThis);
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    // Has to come before the ride lookup: here the ride value is a height, and the station number
    // names no real station.
    if (station == EntranceHeightProbe) return HeightProbe(flags, x, y, rideIndex, kind);
    RideRecord* ride = ClosedRideStation(rideIndex, station);
    if (ride == nullptr) return GameCommandFailure;
    const bool apply = (flags & GameCommandFlagApply) != 0;
    if (apply) {
        RideVehiclesRemove(uint8_t(rideIndex));
        RideGuestsEject(uint8_t(rideIndex));
    }

    const uint16_t existing =
        kind == EntranceKindRideEntrance ? ride->stationEntrance[station] : ride->stationExit[station];
    // The nested command gets the same flags, so a test pass only tests the removal. When
    // applying, it empties the slot and takes the old record off the map before the clearance
    // check below runs.
    if (existing != RideStationNone) {
        GameCommandArgs remove = RideEntranceExitRemoveArgs((existing & 0xff) * TileSize,
                                                            (existing >> 8) * TileSize, rideIndex, station);
        if (GameCommandExecute(GameCommand::RideEntranceExitRemoveCommand, flags, remove) ==
            GameCommandFailure)
            return GameCommandFailure;
    }

    const uint8_t base = ride->stationHeight[station];
    const int32_t z = base * HeightUnitWorldZ;
    // Set again because the station's height is known only now, and because a nested removal has
    // left the position on the old tile at z 0.
    CostPositionSet(x, y, z);
    if (apply) {
        LitterRemoveAt(x, y, z);
        WallsRemoveInHeightRange(x, y, z);
    }
    if (LandBuildRightsCheck(x, y, z)) return GameCommandFailure;
    // At the highest station allowed, 232, an entrance reaches 252 and an exit 244, so the top
    // fits the byte it is stored in.
    const int32_t top = base + EntranceClearances[kind];
    if (base > EntranceHighestStation || top > 0xff) return GameCommandFail(TextTooHigh);
    if (MapClearanceCheck(x, y, base, uint8_t(top), MapElementQuartersMask)) return GameCommandFailure;
    if (ClearanceResult & ClearancePartlyInWater) return GameCommandFail(TextNotUnderwater);
    // The test pass ends here; everything below writes to the map and the ride.
    if (!apply) return 0;

    MapElement* element = MapElementInsert(x, y, base, MapElementQuartersMask);
    if (element == nullptr) return GameCommandFailure;
    element->EntranceInit({.direction = uint8_t(direction),
                           .clearanceHeight = uint8_t(top),
                           .kind = uint8_t(kind),
                           .station = uint8_t(station),
                           .ride = uint8_t(rideIndex)});
    // Only an entrance has a queue, which starts out empty after the ejection above, and only an
    // entrance is animated.
    if (kind == EntranceKindRideEntrance) {
        ride->stationEntrance[station] = PackedTile(x, y);
        ride->queueLast[station] = EntityNone;
        ride->queueLength[station] = 0;
        MapAnimationAdd(x, y, base, MapAnimationRideEntrance);
    } else {
        ride->stationExit[station] = PackedTile(x, y);
    }
    // Connecting reads direction, ride and base height from the new record, so it follows
    // EntranceInit. As in removal, the queue list is reset before the links change and processed
    // after.
    QueueRideListReset();
    EntranceFrontPathConnect(x, y, *element);
    QueueConnectionsUpdate(x, y, *element);
    QueueRideListProcess();
    MapPositionInvalidate(x, y);
    return 0;
}

// The arguments do not say whether an entrance or an exit is meant; the kind of the record found
// on the tile decides which slot is emptied. The test pass checks only the ride and the station,
// not whether a record is there.
int32_t RideEntranceExitRemoveCommand(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = TileCorner(args.x);
    const int32_t y = TileCorner(args.y);
    CostPositionSet(x, y, 0);
    const uint32_t rideIndex = args.values[0];
    const uint32_t station = args.values[1];
    RideRecord* ride = ClosedRideStation(rideIndex, station);
    if (ride == nullptr) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return 0;

    // A station slot from a damaged file may name a tile without the record: nothing to take away,
    // and the trains and riders stay where they are.
    if (RideEntranceExitFind(x, y, ride->stationHeight[station], uint8_t(rideIndex)) == nullptr) return 0;
    RideVehiclesRemove(uint8_t(rideIndex));
    RideGuestsEject(uint8_t(rideIndex));
    // Looked up afresh instead of keeping the pointer from the check above, since removing the
    // vehicles and ejecting the guests run in between.
    MapElement* element = RideEntranceExitFind(x, y, ride->stationHeight[station], uint8_t(rideIndex));
    if (element == nullptr) return 0;
    if (element->EntranceKindOf() == EntranceKindRideEntrance)
        ride->stationEntrance[station] = RideStationNone;
    else
        ride->stationExit[station] = RideStationNone;
    // Comes last: the kind had to be read from the record first, and the slot has to be empty by
    // the time the record goes.
    RideEntranceExitRecordRemove(x, y, element);
    return 0;
}

// All three tiles are checked before the first change, so a refusal there leaves the old entrance
// in place. Applying then removes the old entrance, inserts the three parts and finally writes the
// new position to the park record.
int32_t ParkEntrancePlace(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = TileCorner(args.x);
    const int32_t y = TileCorner(args.y);
    const uint32_t direction = args.values[0];
    CostPositionSet(x, y, 0);
    if (direction > 3) return GameCommandFail(TextCannotChangeThis);
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    // The limit is (255 - 24) / 4 = 57, giving a base of 228 and a top of 252. A height of 58
    // would give 256, which no longer fits a byte.
    if (args.z < 0 || args.z > (0xff - ParkEntranceClearance) / 4) return GameCommandFail(TextTooHigh);
    const int32_t base = args.z * 4;
    CostPositionSet(x, y, base * HeightUnitWorldZ);
    const ParkEntranceTiles tiles = ParkEntranceTilesOf(x, y, uint8_t(direction));
    // A scenario's entrance is checked as anything else built: on the map, in free space, on land
    // the park may build on.
    for (int part = 0; part < 3; part++) {
        if (!WorldInMap(tiles.x[part], tiles.y[part])) return GameCommandFail(TextOffEdgeOfMap);
        // The entrance being moved goes first, so it is not in the way.
        const bool oldEntrance = GameState.parkRecord.entranceX != EntranceNone &&
                                 ParkEntranceRecordFind(tiles.x[part], tiles.y[part]) != nullptr;
        if (!oldEntrance && MapClearanceCheck(tiles.x[part], tiles.y[part], uint8_t(base),
                                              uint8_t(base + ParkEntranceClearance), MapElementQuartersMask))
            return GameCommandFailure;
        if (LandBuildRightsCheck(tiles.x[part], tiles.y[part], base * HeightUnitWorldZ))
            return GameCommandFailure;
    }
    if (!(flags & GameCommandFlagApply)) return 0;

    ParkRecord& park = GameState.parkRecord;
    // The removal works out the old side tiles from park.entranceDirection, so the new direction
    // must not be stored until it has run.
    if (park.entranceX != EntranceNone) {
        GameCommandArgs remove;
        remove.x = park.entranceX;
        remove.y = park.entranceY;
        GameCommandExecute(GameCommand::ParkEntranceRemove, flags, remove);
    }
    for (int part = 0; part < 3; part++) {
        MapElement* element =
            MapElementInsert(tiles.x[part], tiles.y[part], uint8_t(base), MapElementQuartersMask);
        if (element == nullptr) return GameCommandFailure;
        // The part number lets ParkEntranceRemove recognise the middle, which is part 0.
        element->EntranceInit({.direction = uint8_t(direction),
                               .clearanceHeight = uint8_t(base + ParkEntranceClearance),
                               .kind = EntranceKindParkEntrance,
                               .part = uint8_t(part)});
        ParkFenceUpdate(tiles.x[part], tiles.y[part]);
        MapPositionInvalidate(tiles.x[part], tiles.y[part]);
        if (part == 0) MapAnimationAdd(x, y, uint8_t(base), MapAnimationParkEntrance);
    }
    // entranceX doubles as the mark that the park has an entrance, with EntranceNone meaning it
    // has none. The direction is kept because removal needs it to find the two sides.
    park.entranceX = uint16_t(x);
    park.entranceY = uint16_t(y);
    park.entranceZ = uint16_t(base * HeightUnitWorldZ);
    park.entranceDirection = uint8_t(direction);
    return 0;
}

// Succeeds with 0 when there is nothing to remove, so a caller cannot tell that case from a real
// removal by the result.
int32_t ParkEntranceRemove(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = TileCorner(args.x);
    const int32_t y = TileCorner(args.y);
    CostPositionSet(x, y, 0);
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    ParkRecord& park = GameState.parkRecord;
    if (!(flags & GameCommandFlagApply) || park.entranceX == EntranceNone) return 0;
    // A tile without the entrance's middle part leaves the entrance standing.
    const MapElement* middle = ParkEntranceRecordFind(x, y);
    if (middle == nullptr || middle->EntranceStationOrPart() != 0) return 0;
    park.entranceX = EntranceNone;
    // The mask keeps the stored value within the four directions that the tile lookup can index.
    const uint8_t direction = park.entranceDirection & 3;
    const ParkEntranceTiles tiles = ParkEntranceTilesOf(x, y, direction);
    // The middle, then the part at direction + 1, then the one at direction - 1.
    for (int part : {0, 2, 1}) {
        MapElement* element = ParkEntranceRecordFind(tiles.x[part], tiles.y[part]);
        // A side part that is absent is skipped, and the others are still removed.
        if (element == nullptr) continue;
        MapPositionInvalidate(tiles.x[part], tiles.y[part]);
        MapElementRemove(element);
        // Updated after the record has gone, so the fence is worked out for the tile without the
        // entrance; placing likewise updates it after the insertion.
        ParkFenceUpdate(tiles.x[part], tiles.y[part]);
    }
    return 0;
}

// The order of the values has to match the indexes RideEntranceExitPlaceCommand reads: ride, kind,
// station, direction. z is 0 because that command does not read it.
GameCommandArgs RideEntranceExitPlaceArgs(int32_t x, int32_t y, uint32_t ride, uint32_t kind,
                                          uint32_t station, uint32_t direction) {
    return GameCommandArgsAt(x, y, 0, ride, kind, station, direction);
}

GameCommandArgs RideEntranceExitRemoveArgs(int32_t x, int32_t y, uint32_t ride, uint32_t station) {
    return GameCommandArgsAt(x, y, 0, ride, station);
}

// The height travels as z, in units of 4, so 10 means a base of 40; the direction is the only
// value.
GameCommandArgs ParkEntrancePlaceArgs(int32_t x, int32_t y, int32_t height, uint32_t direction) {
    return GameCommandArgsAt(x, y, height, direction);
}

// The kind also picks the error title: 0 gives the entrance text, anything else the exit text.
int32_t RideEntranceExitPlaceSend(int32_t x, int32_t y, uint8_t ride, uint8_t kind, uint8_t station,
                                  uint8_t direction, uint16_t flags) {
    GameCommandArgs args = RideEntranceExitPlaceArgs(x, y, ride, kind, station, direction);
    return GameCommandSend(GameCommand::RideEntranceExitPlaceCommand,
                           kind == 0 ? TextCantBuildEntranceHere : TextCantBuildExitHere, flags, args);
}

int32_t RideEntranceExitRemoveSend(int32_t x, int32_t y, uint8_t ride, uint8_t station, uint16_t flags) {
    GameCommandArgs args = RideEntranceExitRemoveArgs(x, y, ride, station);
    return GameCommandSend(GameCommand::RideEntranceExitRemoveCommand, TextCannotRemoveThis, flags, args);
}

// Unlike the ride senders, this one and ParkEntranceRemoveSend take the error title from the
// caller.
int32_t ParkEntrancePlaceSend(int32_t x, int32_t y, int32_t height, uint8_t direction, uint16_t errorTitle,
                              uint16_t flags) {
    GameCommandArgs args = ParkEntrancePlaceArgs(x, y, height, direction);
    return GameCommandSend(GameCommand::ParkEntrancePlace, errorTitle, flags, args);
}

// Only the tile is passed, as the removal takes the direction from the park record.
int32_t ParkEntranceRemoveSend(int32_t x, int32_t y, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0);
    return GameCommandSend(GameCommand::ParkEntranceRemove, errorTitle, flags, args);
}
