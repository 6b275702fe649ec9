/*
 * Carries out the player's changes to rides, from creation, naming, colours, trains, operation and
 * prices to demolition, and keeps station numbers and entrances in step with the track. A handler
 * first checks its arguments and the ride's state, and touches the ride record only when the apply
 * flag is set, so the same call without it is a trial run. The Send functions at the end pack the
 * arguments and pick the error title. Changes of mode or trains need a closed, unbroken ride and
 * clear its trains and riders first. Demolition reuses the station bookkeeping to remove entrances
 * once the track is gone.
 */
#include "rides/ride_commands.h"
#include "rides/ride_window.h"

#include <cstring>
#include <iterator>

#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/random.h"
#include "core/scenery_command.h"
#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "park/finance.h"
#include "park/news.h"
#include "park/park.h"
#include "park/pause.h"
#include "rides/ride_list_window.h"
#include "rides/ride_construction_window.h"
#include "rides/maze.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"
#include "rides/vehicle_types.h"
#include "ui/dirty_blocks.h"
#include "ui/viewport.h"

namespace {

// Limits the random search for an unused colour preset, which could otherwise run forever once all
// presets of a type are in use.
constexpr int ColourChooseDraws = 199;
// 0xcb is 0x80 + 0x40 + 0x08 + 3: the maximum wait, the minimum wait and waiting for a load are
// on, and the load field holds 3.
constexpr uint8_t DepartFlagsDefault = 0xcb;
constexpr uint8_t MinimumWaitDefault = 5;
constexpr uint8_t MaximumWaitDefault = 60;
// Equal to RideTrainCount, so a new ride asks for as many trains as its record can hold.
constexpr uint8_t RequestedTrainsDefault = 12;
constexpr uint8_t RequestedCarsDefault = 8;
// High byte 0x64 is 100 percent and low byte 0xff the largest fraction, as the reliability field
// is split.
constexpr uint16_t ReliabilityNew = 0x64ff;
// An index into InspectionIntervalSteps, not a time: setting 2 stands for 30 units of 2,048 steps.
constexpr uint8_t InspectionIntervalDefault = 2;
// The train flag a reset clears on each train's first car.
constexpr uint16_t VehicleFlagTestRun = 0x0020;
// The marketing campaigns that name a ride: free rides and a ride's advertising.
constexpr int RideCampaignSlots[] = {1, 5};
// Two 16-bit name arguments, the size of the block that NameFormat fills.
constexpr uint16_t RideNameArgumentBytes = 4;

// Turns a command argument into a ride record, or null. The range is tested on the full 32 bits,
// because the cast alone would turn 256 into ride 0.
RideRecord* RideArgument(uint32_t ride) {
    return ride < uint32_t(RideCount) ? RideGet(uint8_t(ride)) : nullptr;
}

bool Closed(const RideRecord& ride) {
    return ride.status == RideStatusClosed;
}

bool BrokenDown(const RideRecord& ride) {
    return (ride.lifecycleFlags & RideLifecycleBrokenDown) != 0;
}

// The checks of the settings that may only change while the ride stands still.
int32_t StoppedRideCheck(const RideRecord& ride) {
    // A breakdown is tested first, so a ride that is both open and broken down reports the
    // breakdown.
    if (BrokenDown(ride)) return GameCommandFail(TextBrokenDown);
    if (!Closed(ride)) return GameCommandFail(TextMustBeClosedFirst);
    return 0;
}

// The ride stops before its trains are changed: its running state, trains and riders go.
void RideStop(uint8_t ride) {
    // The reset reaches each train's first car through the ride's vehicle list, so it runs while
    // the trains are still there.
    RideRunningReset(ride);
    RideVehiclesRemove(ride);
    RideGuestsEject(ride);
}

// Lays the two arguments side by side in a byte block, the first at offset 0 and the second at
// offset 2, and formats the name text over it. Default names take the type name and the number
// from there.
void NameFormat(uint16_t name, uint16_t argument1, uint16_t argument2, char* output, size_t outputSize) {
    uint8_t block[RideNameArgumentBytes];
    std::memcpy(block, &argument1, sizeof argument1);
    std::memcpy(block + 2, &argument2, sizeof argument2);
    FormatArguments arguments = FormatArgumentsOver(block, sizeof block);
    FormatText(name, arguments, output, outputSize);
}

// Whether a used ride other than `except` has this name.
bool RideNameTaken(const char* name, int except) {
    for (int other = 0; other < RideCount; other++) {
        if (other == except || RideGet(uint8_t(other)) == nullptr) continue;
        char otherName[TextBufferSize];
        // Names are compared as displayed text, not by id, so a name the player typed also blocks
        // a default name that reads the same.
        RideNameFormat(uint8_t(other), otherName, sizeof otherName);
        if (StringsEqual(name, otherName)) return true;
    }
    return false;
}

// The lowest number from 1 that gives the ride a name no other ride has.
uint16_t RideNameNumberChoose(uint8_t ride, uint8_t rideType) {
    uint16_t number = 1;
    // Each raise passes one other ride's name, so there are never more raises than rides.
    for (int raise = 0; raise <= RideCount; raise++, number++) {
        char name[TextBufferSize];
        NameFormat(RideNameDefaultText, uint16_t(TextRideTypeNameFirst + rideType), number, name,
                   sizeof name);
        // The ride's own record already has its type here and counts as used, so it is passed as
        // the exception. If numbers 1 and 2 are taken, the third pass leaves the loop with 3.
        if (!RideNameTaken(name, ride)) break;
    }
    return number;
}

bool SameTrackColours(const RideRecord& ride, const RideColourPreset& preset) {
    return ride.trackMainColour == preset.main && ride.trackAdditionalColour == preset.additional &&
           ride.supportColour == preset.supports;
}

// Gives the ride a track colour preset that no other ride of its type wears, if the draws find
// one; otherwise the first preset of the list stays chosen. The ride's type must already be set,
// since it selects the list. A type with an empty list keeps the colours it has.
void RideTrackColoursChoose(uint8_t number, RideRecord& ride) {
    ride.vehicleColourScheme = 0;
    const RideTypeColourPresetList& list = RideTypeTrackColourPresets[ride.type];
    if (list.count == 0) return;
    const RideColourPreset* chosen = &list.presets[0];
    for (int draw = 0; draw < ColourChooseDraws; draw++) {
        // Scales the low byte of the random number to the list: with 5 presets a byte of 200 gives
        // 1000 >> 8 = 3, and even 255 gives 4, so the index stays inside the list.
        const RideColourPreset& preset = list.presets[((RandomNext() & 0xff) * list.count) >> 8];
        bool taken = false;
        for (int other = 0; other < RideCount && !taken; other++) {
            const RideRecord* otherRide = RideGet(uint8_t(other));
            // Only a match in all three colours counts as taken; a ride that shares one or two of
            // them does not block the preset.
            taken = other != number && otherRide != nullptr && otherRide->type == ride.type &&
                    SameTrackColours(*otherRide, preset);
        }
        if (!taken) {
            chosen = &preset;
            break;
        }
    }
    ride.trackMainColour = chosen->main;
    ride.trackAdditionalColour = chosen->additional;
    ride.supportColour = chosen->supports;
}

// Makes a free record into a closed ride with default settings. Clearing the whole record first
// means that only fields whose starting value is not zero, or that depend on the type, need
// setting below. Whatever the record held before is lost, so the caller must pass a free one.
void RideRecordFill(uint8_t number, uint8_t rideType) {
    RideRecord& ride = GameState.rideArray[number];
    std::memset(&ride, 0, sizeof ride);
    // The type comes before the colours and the name, because the colour choice reads it from the
    // record.
    ride.type = rideType;
    RideTrackColoursChoose(number, ride);
    ride.overviewTile = TilePositionNone;
    ride.name = RideNameDefaultText;
    ride.nameArgument1 = uint16_t(TextRideTypeNameFirst + rideType);
    ride.nameArgument2 = RideNameNumberChoose(number, rideType);
    for (int station = 0; station < RideStationCount; station++) {
        ride.stationStart[station] = RideStationNone;
        ride.stationEntrance[station] = RideStationNone;
        ride.stationExit[station] = RideStationNone;
        ride.trainAtStation[station] = 0xff;
        ride.queueLast[station] = EntityNone;
    }
    for (uint16_t& train : ride.vehicles)
        train = EntityNone;
    ride.status = RideStatusClosed;
    ride.trainCount = 1;
    ride.carsPerTrain = 1;
    ride.requestedTrainCount = RequestedTrainsDefault;
    ride.requestedCarsPerTrain = RequestedCarsDefault;
    ride.maximumTrains = RideTrainCount;
    ride.minimumWaitingTime = MinimumWaitDefault;
    ride.maximumWaitingTime = MaximumWaitDefault;
    const RideTypeInfoRecord& info = RideTypeInfo[rideType];
    ride.departFlags = uint8_t(DepartFlagsDefault | ((info.flags & RideTypeFlagMusic) ? RideDepartSynchroniseOrMusic : 0));
    // Starts the option a quarter of the way up its range: lowest 4 and highest 20 give (12 + 20)
    // / 4 = 8.
    ride.operationOption = uint8_t((3 * info.optionLowest + info.optionHighest) / 4);
    ride.measurementSlot = 0xff;
    // Stored as 0xffff, the mark of a ride not yet rated.
    ride.excitement = -1;
    const RideTypeShopItemsRecord& items = RideTypeShopItems[rideType];
    ride.price = items.firstPrice;
    ride.secondPrice = items.secondPrice;
    const ParkRecord& park = GameState.parkRecord;
    // A ride whose type has no first item starts free when the park charges at the gate. Under the
    // build-the-best objective the first price is zero for shops too. The second price is left
    // alone in both cases.
    if ((park.entranceFee != 0 && items.firstItem == 0xff) || park.objectiveType == ObjectiveBuildTheBest)
        ride.price = 0;
    ride.value = 0xffff;
    ride.satisfaction = 0xff;
    ride.popularity = 0xff;
    ride.buildDate = GameState.dateMonth;
    ride.musicStyle = RideMusicNone;
    ride.lastBreakdownReason = 0xff;
    ride.runningCost = RideRunningCostUnknown;
    ride.raceWinner = EntityNone;
    ride.reliability = ReliabilityNew;
    ride.reliabilityDeclineFactor = 1;
    ride.inspectionInterval = InspectionIntervalDefault;
    ride.incomePerHour = RideMoneyPerHourUnknown;
    ride.profitPerHour = RideMoneyPerHourUnknown;
    // The first allowed mode and the first allowed train type are the defaults, so the order of
    // those lists matters.
    ride.mode = RideTypeAllowedModes(rideType)[0];
    const uint8_t trainType = RideTypeAllowedTrainTypes(rideType)[0];
    // A type without trains keeps train type 0.
    if (trainType < TrainTypeCount) {
        ride.trainType = trainType;
        // Packs the limits as low << 4 | high: 2 to 6 cars becomes 0x26. A type without trains
        // keeps 0, which RideSetVehicles reads as limits not known.
        ride.carsPerTrainLimits = uint8_t((TrainTypeInfo[trainType].carsLowest << 4) |
                                          (TrainTypeInfo[trainType].carsHighest & 0x0f));
    }
    // Comes last, when the train type, its limits and the requested counts are all in the record.
    RideTrainTypeFixCounts(number);
}

// Removes a record of the ride that the track command would not take, so that demolition ends
// and nothing of the ride stays behind.
void RecordRemoveDirectly(int32_t x, int32_t y, MapElement* element) {
    QueueRideListReset();
    // The neighbour update reads the element, so it has to come before the removal, after which
    // the pointer no longer stands for this record.
    FootpathNeighboursUpdate(x, y, *element);
    MapElementRemove(element);
    QueueRideListProcess();
    MapPositionInvalidate(x, y);
}

// Tells whether a map record is this ride's track, entrance or exit. Marked track records do not
// count, so neither the search nor the sweep built on this touches them.
bool RecordOfRide(const MapElement& element, uint8_t ride) {
    if (element.Type() == MapElementTypeTrack) return !element.IsMarked() && element.TrackRide() == ride;
    return element.Type() == MapElementTypeEntrance && element.EntranceKindOf() <= EntranceKindRideExit &&
           element.EntranceRide() == ride;
}

bool RideHasRecords(uint8_t ride) {
    // One pass over the flat element store answers this without searching tile by tile, and lets
    // the sweep skip the whole map in the usual case.
    for (const MapElement& element : GameState.mapElementStore)
        if (!element.IsFree() && RecordOfRide(element, ride)) return true;
    return false;
}

// Entrances and exits that no station slot named, as a damaged file may hold, go with the ride.
void RideRecordsSweep(uint8_t ride) {
    if (!RideHasRecords(ride)) return;
    for (int tileX = 0; tileX < MapSize; tileX++)
        for (int tileY = 0; tileY < MapSize; tileY++) {
            const int32_t x = tileX * TileSize;
            const int32_t y = tileY * TileSize;
            // The tile is searched afresh after each removal, since removing a record moves
            // others. The loop ends because each pass takes one matching record away.
            while (MapElement* element = TileRecordFind(
                       x, y, [&](const MapElement& record) { return RecordOfRide(record, ride); })) {
                if (element->Type() == MapElementTypeEntrance)
                    RideEntranceExitRecordRemove(x, y, element);
                else
                    RecordRemoveDirectly(x, y, element);
            }
        }
}

// Ends running campaigns for this ride by setting their weeks to zero. The subject is compared
// only while weeks remain, and campaigns in the other slots are not looked at.
void CampaignsAboutRideEnd(uint8_t ride) {
    ParkRecord& park = GameState.parkRecord;
    for (int slot : RideCampaignSlots)
        if (park.marketingCampaignWeeks[slot] != 0 && park.marketingCampaignSubject[slot] == ride)
            park.marketingCampaignWeeks[slot] = 0;
}

// Station bookkeeping of RideStationsReassign.

MapElement* StationPieceAt(int32_t x, int32_t y, uint8_t baseHeight, uint8_t ride) {
    // The height must match exactly, so platforms of one ride stacked on the same tile stay apart.
    // The piece number is tested for validity before it is used to ask whether the piece is a
    // station.
    return TileRecordFind(x, y, [&](const MapElement& element) {
        return element.Type() == MapElementTypeTrack && !element.IsMarked() && element.TrackRide() == ride &&
               element.baseHeight == baseHeight && TrackPieceValid(element.TrackType()) &&
               TrackPieceIsStation(element.TrackType());
    });
}

// Writes the station's number into the track records of its platform. If no station piece stands
// at the stored start, nothing is numbered and the records keep their old numbers.
void StationPiecesNumber(uint8_t rideIndex, const RideRecord& ride, int station) {
    const uint16_t start = ride.stationStart[station];
    // Unpacks the tile: 0x0c05 is tile x 5, tile y 12.
    int32_t x = (start & 0xff) * TileSize;
    int32_t y = (start >> 8) * TileSize;
    const uint8_t height = ride.stationHeight[station];
    MapElement* piece = StationPieceAt(x, y, height, rideIndex);
    if (piece == nullptr) return;
    // On these types one piece is the whole station, so its blocks are found from the piece's
    // origin and the block table, each offset turned to the piece's direction. A block that is not
    // found is skipped and the rest are still numbered.
    if (RideTypeInfo[ride.type].flags & RideTypeFlagStationPerPiece) {
        TrackPieceOrigin origin;
        if (!TrackPieceOriginOf(x, y, *piece, origin)) return;
        for (int block = 0; block < TrackPieceBlockCount(origin.piece); block++) {
            const TrackBlockRecord& record = RideTrackBlockTables[origin.piece][block];
            const TrackOffset offset = TrackOffsetRotate(record.x, record.y, origin.direction);
            MapElement* element = TrackBlockFind(origin.x + offset.x, origin.y + offset.y,
                                                 uint8_t((origin.z + record.z) / HeightUnitWorldZ),
                                                 origin.piece, origin.direction, uint8_t(block), rideIndex);
            if (element != nullptr) element->SetTrackStationIndex(uint8_t(station));
        }
        return;
    }
    // Back from the platform's end along its tiles; a platform is never longer than the map.
    const uint8_t direction = piece->Direction();
    for (int tile = 0; tile < MapSize && piece != nullptr; tile++) {
        piece->SetTrackStationIndex(uint8_t(station));
        x -= DirectionDeltaTable[direction].x;
        y -= DirectionDeltaTable[direction].y;
        piece = StationPieceAt(x, y, height, rideIndex);
        // A station piece facing another way belongs to a different platform, so the walk stops
        // before numbering it. A gap in the platform ends the walk through the null test of the
        // loop.
        if (piece != nullptr && piece->Direction() != direction) break;
    }
}

// The station an entrance or exit record faces, or -1.
int StationFaced(int32_t x, int32_t y, const MapElement& entrance, uint8_t ride) {
    const uint8_t direction = entrance.Direction();
    // The search looks one tile ahead in the direction the entrance faces, at the entrance's own
    // height.
    const MapElement* track = TileRecordFind(
        x + DirectionDeltaTable[direction].x, y + DirectionDeltaTable[direction].y,
        [&](const MapElement& element) {
            if (element.Type() != MapElementTypeTrack || element.IsMarked() || element.TrackRide() != ride ||
                element.baseHeight != entrance.baseHeight)
                return false;
            const uint8_t piece = element.TrackType();
            // A maze tile's hedges fill the byte of the block number; an entrance may face any side.
            if (piece == TrackPieceMaze) return true;
            // Both numbers index TrackPieceProperties, so a record with an unknown piece or block
            // must be turned away before the table is read.
            if (!TrackPieceValid(piece) || element.TrackSequence() >= TrackPieceBlockCount(piece))
                return false;
            // Finds the side of the track piece that looks back at the entrance, as numbered
            // before the piece was turned: the opposite of the entrance's direction, less the
            // track's. Entrance direction 0 and track direction 3 give (0 - 3 + 2) & 3 = 3, so bit
            // 3 must be set for an entrance to be allowed there.
            const uint8_t side = uint8_t((direction - element.Direction() + 2) & 3);
            return (TrackPieceProperties[piece][element.TrackSequence()] & (1 << side)) != 0;
        });
    if (track == nullptr) return -1;
    // A maze has one station, number 0. For other track the answer is the number in the record, so
    // StationPiecesNumber must have run before this.
    return track->TrackType() == TrackPieceMaze ? 0 : track->TrackStationIndex();
}

// Rebuilds the entrance and exit slots from the map. The tiles named by the old slots are
// collected and all slots cleared; then each entrance record on those tiles claims the slot of the
// station it faces. Records that face no station, or whose slot is already claimed, are removed,
// which leaves at most one entrance and one exit per station.
void EntrancesReassign(uint8_t rideIndex, RideRecord& ride) {
    uint16_t tiles[RideStationCount * 2];
    int tileCount = 0;
    for (int station = 0; station < RideStationCount; station++)
        for (uint16_t* slot : {&ride.stationEntrance[station], &ride.stationExit[station]}) {
            const uint16_t tile = *slot;
            *slot = RideStationNone;
            // An empty or off-map slot simply stays cleared; only real tiles go on the list.
            if (tile == RideStationNone || !TileInMap(tile & 0xff, tile >> 8)) continue;
            bool listed = false;
            for (int index = 0; index < tileCount; index++)
                listed = listed || tiles[index] == tile;
            // Each tile may be listed once only. A second walk over it would find the slot already
            // claimed by its own record and remove that record as a duplicate.
            if (!listed) tiles[tileCount++] = tile;
        }
    for (int index = 0; index < tileCount; index++) {
        const int32_t x = (tiles[index] & 0xff) * TileSize;
        const int32_t y = (tiles[index] >> 8) * TileSize;
        // Looked up for each tile in turn, because removals on an earlier tile may have moved this
        // one's records.
        MapElement* first = MapTileFirstAt(x, y);
        // Records are found again by position after each removal, which moves those after it.
        for (uint32_t at = MapElementIndex(first); at < uint32_t(MapElementCount);) {
            MapElement& element = GameState.mapElementStore[at];
            // Read before any removal, since afterwards the reference stands for whatever record
            // has moved into this place.
            const bool last = element.IsLastForTile();
            if (element.Type() == MapElementTypeEntrance &&
                element.EntranceKindOf() <= EntranceKindRideExit && element.EntranceRide() == rideIndex) {
                const int station = StationFaced(x, y, element, rideIndex);
                uint16_t* slot = nullptr;
                if (station >= 0 && station < RideStationCount)
                    slot = element.EntranceKindOf() == EntranceKindRideEntrance
                               ? &ride.stationEntrance[station]
                               : &ride.stationExit[station];
                if (slot != nullptr && *slot == RideStationNone) {
                    *slot = tiles[index];
                    element.SetEntranceStation(uint8_t(station));
                } else {
                    // After a removal the next record sits at the same index, so the loop goes on
                    // without advancing. If the removed record was the tile's last, that index no
                    // longer belongs to this tile and the walk must stop.
                    RideEntranceExitRecordRemove(x, y, &element);
                    if (last) break;
                    continue;
                }
            }
            if (last) break;
            at++;
        }
    }
}

} // namespace

// Packs the four values in the order the handlers read them, values[0] to values[3], with a zero
// position. RideCreateSend puts the ride type in the first one.
GameCommandArgs RideCommandArgs(uint32_t ride, uint32_t which, uint32_t value, uint32_t extra) {
    return GameCommandArgsAt(0, 0, 0, ride, which, value, extra);
}

// The number must be below RideCount, as the record is read directly and without the used-ride
// check of RideGet.
void RideNameFormat(uint8_t number, char* output, size_t outputSize) {
    const RideRecord& ride = GameState.rideArray[number];
    NameFormat(ride.name, ride.nameArgument1, ride.nameArgument2, output, outputSize);
}

// Counts marked track records too, unlike the searches that remove track.
int RideTrackRecordCount(uint8_t ride) {
    int count = 0;
    for (const MapElement& element : GameState.mapElementStore)
        if (!element.IsFree() && element.Type() == MapElementTypeTrack && element.TrackRide() == ride)
            count++;
    return count;
}

// Discards what was measured about the ride: its measurement slot, the excitement rating and the
// test result flags. The trains stay where they are and only lose their test run flag. An unused
// ride is left alone.
void RideRunningReset(uint8_t number) {
    RideRecord* ride = RideGet(number);
    if (ride == nullptr) return;
    RideMeasurementFree(number);
    ride->excitement = -1;
    ride->lifecycleFlags &= uint16_t(~(RideLifecycleTestResults | RideLifecycleTestInProgress));
    if (!(ride->lifecycleFlags & RideLifecycleTrainsExist)) return;
    for (uint16_t train : ride->vehicles) {
        // Unused places in the vehicle list give no entity and are skipped.
        Entity* head = VehicleGet(train);
        if (head != nullptr) VehicleOf(*head).trainFlags &= uint16_t(~VehicleFlagTestRun);
    }
}

void RideStationsReassign(uint8_t number) {
    RideRecord* ride = RideGet(number);
    if (ride == nullptr) return;
    // A maze needs no numbering, since StationFaced answers 0 for its tiles. For other rides the
    // platforms must be numbered before the entrances ask which station they face.
    if (ride->type != RideTypeHedgeMaze)
        for (int station = 0; station < RideStationCount; station++)
            if (ride->stationStart[station] != RideStationNone &&
                TileInMap(ride->stationStart[station] & 0xff, ride->stationStart[station] >> 8))
                StationPiecesNumber(number, *ride, station);
    EntrancesReassign(number, *ride);
}

namespace {

// Applies the removal at once and without an error window, so that a refused piece does not
// interrupt the demolition.
constexpr uint16_t RemoveFlags = GameCommandFlagApply | GameCommandFlagNoErrorWindow;

// Fills the tile's four quarters, each from its neighbour in the tile, which takes the tile away.
int32_t MazeTileRemove(int32_t x, int32_t y, int32_t z, uint8_t ride) {
    struct Fill {
        int32_t dx, dy;
        uint8_t direction;
    };
    // The quarters lie 16 units apart: for a tile at 64, 96 they are 64, 96; 64, 112; 80, 112; and
    // 80, 96, with directions 0 to 3 in that order.
    constexpr Fill Fills[4] = {{0, 0, 0}, {0, 16, 1}, {16, 16, 2}, {16, 0, 3}};
    int32_t refund = 0;
    for (const Fill& fill : Fills) {
        GameCommandArgs args =
            MazeTrackSetArgs(x + fill.dx, y + fill.dy, z, ride, MazeOperationFill, fill.direction);
        const int32_t cost = GameCommandExecute(GameCommand::MazeTrackSet, RemoveFlags, args);
        // The failure value is a marker and not an amount, so adding it would spoil the refund. A
        // refused quarter just adds nothing.
        if (cost != GameCommandFailure) refund += cost;
    }
    return refund;
}

} // namespace

// Removes the ride's track from the whole map and returns the sum of what the commands gave back.
// Entrances and exits are not searched for here. Pieces that had to be removed directly add
// nothing to the sum.
int32_t RideTrackRemoveAll(uint8_t ride) {
    int32_t refund = 0;
    if (RideTrackRecordCount(ride) == 0) return 0;
    for (int tileX = 0; tileX < MapSize; tileX++)
        for (int tileY = 0; tileY < MapSize; tileY++) {
            const int32_t x = tileX * TileSize;
            const int32_t y = tileY * TileSize;
            // Each pass takes at least one record off the tile, so the scan of a tile ends.
            while (MapElement* element = TileRecordFind(x, y, [&](const MapElement& record) {
                       return record.Type() == MapElementTypeTrack && !record.IsMarked() &&
                              record.TrackRide() == ride;
                   })) {
                // Height and base are taken from the element before any command runs, because the
                // pointer may not outlive the removal.
                const int32_t z = element->baseHeight * HeightUnitWorldZ;
                if (element->TrackType() == TrackPieceMaze) {
                    const uint8_t base = element->baseHeight;
                    refund += MazeTileRemove(x, y, z, ride);
                    // The maze fills report costs, not whether the tile has gone, so the tile is
                    // searched again at the same height. Only a tile still there falls through to
                    // direct removal.
                    if (!TileRecordFind(x, y, [&](const MapElement& record) {
                            return record.Type() == MapElementTypeTrack && record.TrackRide() == ride &&
                                   record.TrackType() == TrackPieceMaze && record.baseHeight == base;
                        }))
                        continue;
                } else {
                    GameCommandArgs args = TrackPieceRemoveArgs(x, y, z, element->TrackType(),
                                                                element->Direction(), element->TrackSequence());
                    const int32_t cost = GameCommandExecute(GameCommand::TrackPieceRemove, RemoveFlags, args);
                    if (cost != GameCommandFailure) {
                        refund += cost;
                        continue;
                    }
                }
                // Any piece the commands refuse goes directly, so the scan of the tile ends.
                MapElement* refused = TileRecordFind(x, y, [&](const MapElement& record) {
                    return record.Type() == MapElementTypeTrack && !record.IsMarked() &&
                           record.TrackRide() == ride;
                });
                if (refused != nullptr) RecordRemoveDirectly(x, y, refused);
            }
        }
    return refund;
}

// Sets one colour or the colour scheme. The vehicle index matters only for body and trim, and the
// limit on the value depends on whether a scheme or a colour is being set.
int32_t RideSetAppearance(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    RideRecord* ride = RideArgument(args.values[0]);
    const uint32_t which = args.values[1];
    const uint32_t value = args.values[2];
    const uint32_t vehicle = args.values[3];
    if (ride == nullptr || which > RideAppearanceColourScheme) return GameCommandFail(TextCannotChangeThis);
    const bool bodyOrTrim = which == RideAppearanceBody || which == RideAppearanceTrim;
    if (bodyOrTrim && vehicle >= uint32_t(RideTrainCount)) return GameCommandFail(TextCannotChangeThis);
    if (value >= (which == RideAppearanceColourScheme ? RideColourSchemeCount : RideColourCount))
        return GameCommandFail(TextCannotChangeThis);
    if (!(flags & GameCommandFlagApply)) return 0;
    const uint8_t colour = uint8_t(value);
    switch (which) {
    case RideAppearanceTrackMain:
        ride->trackMainColour = colour;
        break;
    case RideAppearanceTrackAdditional:
        ride->trackAdditionalColour = colour;
        break;
    case RideAppearanceSupports:
        ride->supportColour = colour;
        break;
    case RideAppearanceBody:
        ride->vehicleColours[vehicle].body = colour;
        break;
    case RideAppearanceTrim:
        ride->vehicleColours[vehicle].trim = colour;
        break;
    default:
        // Replaces bits 0-1 and keeps the rest of the byte. The first train's colours are then
        // copied to the other eleven, so a new scheme starts with all trains alike.
        ride->vehicleColourScheme = uint8_t((ride->vehicleColourScheme & ~3) | colour);
        for (int train = 1; train < RideTrainCount; train++)
            ride->vehicleColours[train] = ride->vehicleColours[0];
        break;
    }
    // Track and support colours need only a redraw, while vehicle colours and the scheme also have
    // to reach the ride's trains.
    if (bodyOrTrim || which == RideAppearanceColourScheme)
        RideVehicleColoursApply(uint8_t(args.values[0]));
    else
        ScreenInvalidateAll();
    return 0;
}

int32_t RideCreate(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t rideType = args.values[0];
    // The cast alone would let 0x105 pass as type 5, so values above a byte are refused as well.
    if (!RideTypeValid(uint8_t(rideType)) || rideType > 0xff) return GameCommandFail(TextCannotChangeThis);
    int number = 0;
    // Only the free mark counts as free. A record with an unknown type, for which RideGet returns
    // null, is not overwritten.
    while (number < RideCount && GameState.rideArray[number].type != RideTypeNone)
        number++;
    if (number == RideCount) return GameCommandFail(TextTooManyRides);
    // Set before the apply test, so a trial run also tells which number the ride would get.
    args.output = uint32_t(number);
    if (!(flags & GameCommandFlagApply)) return 0;
    RideRecordFill(uint8_t(number), uint8_t(rideType));
    return 0;
}

// Removes a ride with all that refers to it and returns the refund of its track. Without the apply
// flag it returns 0, so the refund is known only after the demolition.
int32_t RideDemolish(uint16_t flags, GameCommandArgs& args) {
    RideRecord* ride = RideArgument(args.values[0]);
    if (ride == nullptr) return GameCommandFail(TextCannotChangeThis);
    const uint8_t number = uint8_t(args.values[0]);
    GameCommandPositionRecord position{0, 0, 0};
    // The position is worked out while the ride still stands: the middle of the overview tile at
    // ground height, or zeros when there is no valid tile.
    const uint16_t overview = ride->overviewTile;
    if (overview != TilePositionNone && TileInMap(overview & 0xff, overview >> 8)) {
        const int32_t x = (overview & 0xff) * TileSize;
        const int32_t y = (overview >> 8) * TileSize;
        position = {int16_t(x + TileSize / 2), int16_t(y + TileSize / 2),
                    int16_t(MapSurfaceAt(x, y)->baseHeight * HeightUnitWorldZ)};
    }
    // Set before the pause check, so a refusal is also reported at the ride.
    GameCommandPosition = position;
    // A design that could not be built takes its ride away again, paused or not.
    if (!(flags & GameCommandFlagNoErrorWindow) && GamePausedNow())
        return GameCommandFail(TextNotAllowedWhilePaused);
    if (!(flags & GameCommandFlagApply)) return 0;

    RideWindowsClose(number, flags & GameCommandFlagNoErrorWindow);
    CampaignsAboutRideEnd(number);
    RideMeasurementFree(number);
    // Trains and guests leave before the track beneath them is taken away.
    RideVehiclesRemove(number);
    RideGuestsEject(number);
    const int32_t refund = RideTrackRemoveAll(number);
    // With the track gone no entrance faces a station any more, so this call removes the entrances
    // and exits the slots name. The sweep then takes those that no slot named.
    RideStationsReassign(number);
    RideRecordsSweep(number);
    UserStringFree(ride->name);
    // The record is freed only now, because the steps above that look the ride up through RideGet
    // would find nothing once the type is RideTypeNone.
    ride->type = RideTypeNone;
    NewsSubjectRemoved(NewsTypeRide, number);
    // Set again because the track commands run in between may have put their own position there.
    GameCommandPosition = position;
    return refund;
}

// Changes the number of trains, the cars per train or the train type. The value is checked before
// the ride's state, so a bad value is refused with the general text even on an open ride.
int32_t RideSetVehicles(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    RideRecord* ride = RideArgument(args.values[0]);
    const uint32_t which = args.values[1];
    const uint32_t value = args.values[2];
    if (ride == nullptr) return GameCommandFail(TextCannotChangeThis);
    bool valid = false;
    switch (which) {
    case RideVehicleSettingTrains:
        valid = value >= 1 && value <= uint32_t(RideTrainCount);
        break;
    case RideVehicleSettingCarsPerTrain: {
        const uint8_t limits = ride->carsPerTrainLimits;
        // Limits not yet known allow any count a nibble holds.
        const uint32_t lowest = limits == 0 ? 1 : limits >> 4;
        const uint32_t highest = limits == 0 ? RideCarsPerTrainMost : limits & 0x0f;
        valid = value >= 1 && value >= lowest && value <= highest;
        break;
    }
    case RideVehicleSettingTrainType:
        // The range is tested on the full value, since the list lookup sees only its low byte.
        valid = value < uint32_t(TrainTypeCount) &&
                RideTypeListHas(RideTypeAllowedTrainTypes(ride->type), uint8_t(value));
        break;
    default:
        break;
    }
    if (!valid) return GameCommandFail(TextCannotChangeThis);
    if (StoppedRideCheck(*ride) == GameCommandFailure) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return 0;

    const uint8_t number = uint8_t(args.values[0]);
    // Trains built with the old settings must be gone before the settings change.
    RideStop(number);
    switch (which) {
    case RideVehicleSettingTrains:
        // Only the wish is stored. RideVehiclesUpdateSettings below fits the train settings to the
        // stations.
        ride->requestedTrainCount = uint8_t(value);
        if (ride->type == RideTypeSpaceRings) ScreenInvalidateAll();
        break;
    case RideVehicleSettingCarsPerTrain:
        ride->requestedCarsPerTrain = uint8_t(value);
        break;
    default:
        ride->trainType = uint8_t(value);
        // The new type may allow other car counts, so they are fixed before the settings are
        // fitted to the stations.
        RideTrainTypeFixCounts(number);
        break;
    }
    RideVehiclesUpdateSettings(number);
    RideWindowColourVehicleReset(number);
    return 0;
}

int32_t RideRename(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    // The ride number travels in args.x here, not in values[0] as in the other handlers that take
    // a ride.
    const uint32_t number = uint32_t(args.x);
    RideRecord* ride = RideArgument(number);
    if (ride == nullptr) return GameCommandFail(TextCannotChangeThis);
    char name[GameCommandNameLength + 1];
    switch (GameCommandNamePart(flags, args, name)) {
    case NamePartResult::Invalid:
        return GameCommandFail(TextCannotChangeThis);
    // The name comes in parts over several calls. Until the last one arrives the part is only
    // kept, and the call succeeds without changing the ride.
    case NamePartResult::Stored:
        return 0;
    case NamePartResult::Complete:
        break;
    }
    char current[TextBufferSize];
    RideNameFormat(uint8_t(number), current, sizeof current);
    // Entering the displayed name again changes nothing, so a ride with a default name keeps it
    // rather than getting a user string.
    if (StringsEqual(name, current)) return 0;
    if (name[0] == '\0') return GameCommandFail(TextInvalidRideName);
    // The string is allocated in a trial run too, which shows whether there is room for it, and is
    // given back straight away.
    const uint16_t id = UserStringAllocate(name, RideNameArgumentBytes);
    if (id == 0) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) {
        UserStringFree(id);
        return 0;
    }
    const uint16_t old = ride->name;
    // The ride takes the new id before the old string is freed, so its name does not refer to a
    // freed string in between.
    ride->name = id;
    UserStringFree(old);
    // The list is sorted afresh: by name it may now stand elsewhere.
    RideListEmpty();
    ScreenInvalidateAll();
    return 0;
}

// Changes one of the ride's one-byte settings. Only a change of mode needs the ride closed and
// unbroken; the others may be made while it runs.
int32_t RideSetOperatingSetting(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    RideRecord* ride = RideArgument(args.values[0]);
    const uint32_t which = args.values[1];
    const uint32_t value = args.values[2];
    if (ride == nullptr || which > RideOperatingInspectionInterval || value > 0xff)
        return GameCommandFail(TextCannotChangeThis);
    if (which == RideOperatingMode) {
        if (!RideTypeListHas(RideTypeAllowedModes(ride->type), uint8_t(value)))
            return GameCommandFail(TextCannotChangeThis);
        if (StoppedRideCheck(*ride) == GameCommandFailure) return GameCommandFailure;
    }
    if (which == RideOperatingInspectionInterval && value >= uint32_t(InspectionIntervalCount))
        return GameCommandFail(TextCannotChangeThis);
    if (!(flags & GameCommandFlagApply)) return 0;

    const uint8_t number = uint8_t(args.values[0]);
    const uint8_t setting = uint8_t(value);
    switch (which) {
    case RideOperatingMode:
        // The mode is changed with no trains or riders left, and the train settings are fitted
        // again afterwards.
        RideStop(number);
        ride->mode = setting;
        RideVehiclesUpdateSettings(number);
        break;
    case RideOperatingDepartFlags:
        ride->departFlags = setting;
        break;
    case RideOperatingMinimumWait:
        ride->minimumWaitingTime = setting;
        // Keeps the minimum no greater than the maximum by moving the other one along: with waits
        // of 5 and 60, a minimum of 90 raises the maximum to 90, and a maximum of 20 set after
        // that lowers the minimum to 20.
        if (ride->maximumWaitingTime < setting) ride->maximumWaitingTime = setting;
        break;
    case RideOperatingMaximumWait:
        ride->maximumWaitingTime = setting;
        if (ride->minimumWaitingTime > setting) ride->minimumWaitingTime = setting;
        break;
    case RideOperatingOption:
        // Measurements taken with the old option no longer describe the ride, so they are dropped,
        // but the trains and riders stay.
        RideRunningReset(number);
        ride->operationOption = setting;
        break;
    default:
        ride->inspectionInterval = setting;
        break;
    }
    return 0;
}

// Sets the first price for 0 and the second for 1. Any 16-bit amount is accepted, and the ride may
// stay open.
int32_t RideSetPrice(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    RideRecord* ride = RideArgument(args.values[0]);
    const uint32_t which = args.values[1];
    const uint32_t value = args.values[2];
    if (ride == nullptr || which > 1 || value > 0xffff) return GameCommandFail(TextCannotChangeThis);
    if (!(flags & GameCommandFlagApply)) return 0;
    if (which == 0)
        ride->price = uint16_t(value);
    else
        ride->secondPrice = uint16_t(value);
    return 0;
}

int32_t RideSetAppearanceSend(uint8_t ride, uint8_t which, uint8_t value, uint8_t vehicle, uint16_t flags) {
    GameCommandArgs args = RideCommandArgs(ride, which, value, vehicle);
    return GameCommandSend(GameCommand::RideSetAppearance, TextCannotChangeThis, flags, args);
}

int32_t RideCreateSend(uint8_t rideType, uint8_t& ride, uint16_t flags) {
    GameCommandArgs args = RideCommandArgs(rideType);
    const int32_t result = GameCommandSend(GameCommand::RideCreate, TextCantCreateRide, flags, args);
    // The caller's number is written only on success, so after a failure it keeps its old value.
    if (result != GameCommandFailure) ride = uint8_t(args.output);
    return result;
}

int32_t RideDemolishSend(uint8_t ride, uint16_t flags) {
    GameCommandArgs args = RideCommandArgs(ride);
    return GameCommandSend(GameCommand::RideDemolish, TextCantDemolishRide, flags, args);
}

int32_t RideSetStatusSend(uint8_t ride, uint8_t status, uint16_t flags) {
    // "Can't close ...", "Can't open ...", "Can't test ..."
    constexpr uint16_t Titles[] = {985, 983, 984};
    GameCommandArgs args = RideCommandArgs(ride, status);
    const uint16_t title = status < std::size(Titles) ? Titles[status] : TextCannotChangeThis;
    const int32_t result = GameCommandSend(GameCommand::RideSetStatus, title, flags, args);
    // The player is taken to what keeps the ride from opening.
    if (result == GameCommandFailure && status != RideStatusClosed && (flags & GameCommandFlagApply))
        RideOpenFailureShow(ride, GameCommandErrorText);
    return result;
}

int32_t RideSetVehiclesSend(uint8_t ride, uint8_t which, uint8_t value, uint16_t flags) {
    // "Can't change number of trains...", "... cars per train...", "Can't make changes..."
    constexpr uint16_t Titles[] = {1104, 1103, TextCantMakeChanges};
    GameCommandArgs args = RideCommandArgs(ride, which, value);
    const uint16_t title = which < std::size(Titles) ? Titles[which] : TextCantMakeChanges;
    return GameCommandSend(GameCommand::RideSetVehicles, title, flags, args);
}

int32_t RideRenameSend(uint8_t ride, const char* name) {
    return GameCommandNameSend(GameCommand::RideRename, TextCantRenameRide, ride, name);
}

// The caller supplies the title, because one command serves several settings and the message must
// name the one being changed.
int32_t RideSetOperatingSettingSend(uint8_t ride, uint8_t which, uint8_t value, uint16_t errorTitle,
                                    uint16_t flags) {
    GameCommandArgs args = RideCommandArgs(ride, which, value);
    return GameCommandSend(GameCommand::RideSetOperatingSetting, errorTitle, flags, args);
}

int32_t RideSetPriceSend(uint8_t ride, uint8_t which, uint16_t price, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = RideCommandArgs(ride, which, price);
    return GameCommandSend(GameCommand::RideSetPrice, errorTitle, flags, args);
}
