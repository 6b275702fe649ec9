// Opening, testing and closing a ride, and the checks of its track that opening makes.
#include "core/entrance.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "park/finance.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "rides/trains.h"
#include "rides/vehicle.h"

namespace {

// A track piece on the map: one of its records and the world position of that record's tile.
struct PieceAt {
    // Null when a walk or search found nothing; test it before using the piece, as the helpers
    // below dereference it unchecked.
    MapElement* element;
    int32_t x;
    int32_t y;
};

// Where a check of the track stopped, and whether it passed.
struct TrackCheck {
    bool passed;
    // On failure the piece to show for it; when a circuit check passes, the piece at which the
    // circuit closed.
    PieceAt stoppedAt;
};

// The tile of a walk's result: the walk gives the piece's origin, the record may lie elsewhere.
PieceAt PieceOf(const TrackWalkResult& walk) {
    if (walk.element == nullptr) return {nullptr, 0, 0};
    const TrackBlockRecord& block =
        RideTrackBlockTables[walk.element->TrackType()][walk.element->TrackSequence()];
    // The block table holds offsets for an unrotated piece, so they are turned to the piece's
    // direction before being added to its origin.
    const TrackOffset offset = TrackOffsetRotate(block.x, block.y, walk.element->Direction());
    return {walk.element, walk.x + offset.x, walk.y + offset.y};
}

// The result carries its own record's tile, so it can be fed straight back in to walk on piece by
// piece.
PieceAt Next(const PieceAt& piece) {
    return PieceOf(TrackNextPiece(piece.x, piece.y, *piece.element));
}

PieceAt Previous(const PieceAt& piece) {
    return PieceOf(TrackPreviousPiece(piece.x, piece.y, *piece.element));
}

bool SamePiece(const PieceAt& a, const PieceAt& b) {
    // Records are compared by address, not by position, so two records of one multi-tile piece
    // count as different.
    return a.element == b.element;
}

bool IsStationPiece(const PieceAt& piece) {
    return TrackPieceIsStation(piece.element->TrackType());
}

const TrackElementDefinition& Definition(const PieceAt& piece) {
    return TrackElementDefinitionTable[piece.element->TrackType()];
}

// The track's first piece: back from `start` until no piece comes before. A track that closes on
// itself has none; the walk then stops where it began.
PieceAt FirstPiece(const PieceAt& start, int limit) {
    PieceAt piece = start;
    for (int step = 0; step < limit; step++) {
        const PieceAt previous = Previous(piece);
        // On a loop A, B, C started at A, the walk goes back to C, then B, finds A before B and
        // returns B. The limit ends walks that never meet the start record again.
        if (previous.element == nullptr || SamePiece(previous, start)) return piece;
        piece = previous;
    }
    return piece;
}

// Walks forward until the first piece reached comes round again, comparing the joint between each
// pair of pieces on the way. A maze never counts as a circuit.
TrackCheck TrackCircuitCheck(const RideRecord& ride, const PieceAt& start, int limit) {
    if (ride.type == RideTypeHedgeMaze) return {false, start};
    PieceAt piece = start;
    PieceAt first{nullptr, 0, 0};
    // Coming round to the first piece reached takes one step more than the circuit has pieces.
    for (int step = 0; step <= limit; step++) {
        const TrackElementDefinition& end = Definition(piece);
        const PieceAt next = Next(piece);
        // With nothing behind it the current piece is the one reported; a joint that doesn't fit
        // reports the next piece instead.
        if (next.element == nullptr) return {false, piece};
        const TrackElementDefinition& begin = Definition(next);
        if (begin.startBank != end.endBank || begin.startSlope != end.endSlope) return {false, next};
        // The start record itself is never compared, so it may be any record of its piece. For a
        // loop A, B, C from A the walk reaches B, C, A and B again: four steps, which a limit of 3
        // still allows.
        if (first.element == nullptr)
            first = next;
        else if (SamePiece(next, first))
            return {true, next};
        piece = next;
    }
    return {false, piece};
}

// Fails on a station of exactly one piece. Counting starts from the track's first piece, so that a
// station in front of the given start is not missed or cut in two.
TrackCheck TrackStationLengthCheck(const PieceAt& start, int limit) {
    const PieceAt first = FirstPiece(start, limit);
    PieceAt piece = first;
    int run = 0;
    for (int step = 0; step < limit; step++) {
        if (IsStationPiece(piece)) {
            run++;
        } else {
            // The run is judged at the first piece after it, so that piece is the one reported,
            // not the station piece itself.
            if (run == 1) return {false, piece};
            run = 0;
        }
        const PieceAt next = Next(piece);
        if (next.element == nullptr || SamePiece(next, first)) break;
        piece = next;
    }
    // A station at the very end has no piece behind it to trigger the test in the loop, so its run
    // is judged here. A run of 0 passes.
    return {run != 1, piece};
}

uint16_t PackedTile(const PieceAt& piece) {
    // The tile's x goes into the low byte and its y into the high byte: tile x 5, y 3 becomes
    // 0x0305.
    return uint16_t((piece.x / TileSize) | ((piece.y / TileSize) << 8));
}

// Both ends of the track must be stations; their tiles are where the ride turns round.
struct TrackEnds {
    bool passed;
    PieceAt first;
    PieceAt last;
    PieceAt stoppedAt; // the end that is no station
};

TrackEnds TrackEndsAtStationCheck(const PieceAt& start, int limit) {
    const PieceAt first = FirstPiece(start, limit);
    // A track that closes on itself has no ends.
    const PieceAt beforeFirst = Previous(first);
    // FirstPiece stops at a piece with nothing before it unless the track loops or the limit runs
    // out, so a piece still found before it means there is no true end.
    if (beforeFirst.element != nullptr || !IsStationPiece(first)) return {false, first, first, first};
    PieceAt last = first;
    for (int step = 0; step < limit; step++) {
        const PieceAt next = Next(last);
        if (next.element == nullptr) break;
        if (SamePiece(next, first)) return {false, first, first, first};
        last = next;
    }
    return {IsStationPiece(last), first, last, last};
}

// Index 0 is the track's first piece and 1 its last. Both elements are dereferenced, so this is
// called only with ends that passed the check.
void RideTurningEndsSet(RideRecord& ride, const TrackEnds& ends) {
    ride.chairliftBullwheelTile[0] = PackedTile(ends.first);
    ride.chairliftBullwheelHeight[0] = ends.first.element->baseHeight;
    ride.chairliftBullwheelTile[1] = PackedTile(ends.last);
    ride.chairliftBullwheelHeight[1] = ends.last.element->baseHeight;
}

bool RideModeStationCheck(const RideRecord& ride) {
    const bool oneStationOnly = ride.mode == RideModeReverseInclineLaunchedShuttle ||
                                ride.mode == RideModePoweredLaunch || ride.mode == RideModeLimPoweredLaunch ||
                                ride.type == RideTypeGoKarts;
    // In these modes, and for go-karts in whatever mode, a second station is refused; other rides
    // may have more.
    return !oneStationOnly || ride.stationCount <= 1;
}

// Station entries may be empty ahead of used ones, so the first used index need not be 0. Returns
// -1 when none is used.
int FirstStation(const RideRecord& ride) {
    for (int station = 0; station < RideStationCount; station++)
        if (ride.stationStart[station] != RideStationNone) return station;
    return -1;
}

// The station piece on the first station's start tile.
PieceAt FirstStationPiece(const RideRecord& ride, uint8_t number) {
    const int station = FirstStation(ride);
    if (station < 0) return {nullptr, 0, 0};
    const uint16_t start = ride.stationStart[station];
    const int32_t x = (start & 0xff) * TileSize;
    // This undoes PackedTile: 0x0305 gives tile x 5, y 3, scaled to world units.
    const int32_t y = (start >> 8) * TileSize;
    if (!TileInMap(start & 0xff, start >> 8)) return {nullptr, 0, 0};
    MapElement* element = TileRecordFind(x, y, [&](const MapElement& record) {
        if (record.Type() != MapElementTypeTrack || record.IsMarked() || record.TrackRide() != number)
            return false;
        const uint8_t piece = record.TrackType();
        // The order matters: the piece type must be known as valid before it indexes the block
        // count and the properties.
        return TrackPieceValid(piece) && record.TrackSequence() < TrackPieceBlockCount(piece) &&
               (TrackPieceProperties[piece][0] & TrackPropertyStation);
    });
    return {element, x, y};
}

// The queue lines of each entrance are labelled for the ride.
void RideOnOpen(uint8_t number, const RideRecord& ride) {
    for (int station = 0; station < RideStationCount; station++) {
        const uint16_t tile = ride.stationEntrance[station];
        if (tile == RideStationNone) continue;
        const int32_t x = (tile & 0xff) * TileSize;
        const int32_t y = (tile >> 8) * TileSize;
        const MapElement* entrance = RideEntranceExitFind(x, y, ride.stationHeight[station], number);
        if (entrance == nullptr) continue;
        const uint8_t outward = EntranceQueueSide(entrance->Direction());
        // The queue is followed from the neighbouring tile on the entrance's queue side, starting
        // at the entrance's own height.
        QueueChainFollow(x + DirectionDeltaTable[outward].x, y + DirectionDeltaTable[outward].y,
                         entrance->baseHeight, outward, number, uint8_t(station));
    }
}

// Type-specific work that writes to the ride or the map, so RideSetStatus calls it only after the
// checks have passed and the command is being applied.
void RideOpenPrepare(uint8_t number, RideRecord& ride, const PieceAt& start, int limit) {
    if (ride.type == RideTypeBoatHire && start.element != nullptr) {
        // The boats' return point is found by walking back from the station until the track ends,
        // comes round to the start or the limit runs out.
        PieceAt piece = start;
        for (int step = 0; step < limit; step++) {
            const PieceAt previous = Previous(piece);
            if (previous.element == nullptr || SamePiece(previous, start)) break;
            piece = previous;
        }
        ride.boatHireReturnTile = PackedTile(piece);
        ride.boatHireReturnDirection = piece.element->Direction();
    }
    if (ride.type == RideTypeHedgeMaze) {
        for (int station = 0; station < RideStationCount; station++)
            for (uint16_t tile : {ride.stationEntrance[station], ride.stationExit[station]}) {
                if (tile == RideStationNone) continue;
                const int32_t x = (tile & 0xff) * TileSize;
                const int32_t y = (tile >> 8) * TileSize;
                const MapElement* record = RideEntranceExitFind(x, y, ride.stationHeight[station], number);
                if (record != nullptr) EntranceFrontPathConnect(x, y, *record);
            }
    }
}

// A crash closes its ride before the ride counts as crashed: the crashing train stays to burn out
// as a wreck. Closing a crashed ride again clears the wreck away.
bool RideCrashBeginning(const RideRecord& ride) {
    // With the flag already set the crash is no longer beginning, so RideClose goes on to remove
    // the trains, wreck included.
    if (ride.lifecycleFlags & RideLifecycleCrashed) return false;
    for (uint16_t train : ride.vehicles) {
        Entity* head = VehicleGet(train);
        if (head == nullptr) continue;
        const uint8_t status = VehicleOf(*head).status;
        if (status == VehicleStatusCrashing || status == VehicleStatusCrashed) return true;
    }
    return false;
}

void RideClose(uint8_t number, RideRecord& ride) {
    // While the ride is broken down or a crash is beginning, its trains and guests stay where they
    // are. The status still becomes closed in either case.
    if (!(ride.lifecycleFlags & RideLifecycleBrokenDown) && !RideCrashBeginning(ride)) {
        ride.lifecycleFlags &= uint16_t(~RideLifecycleCrashed);
        RideVehiclesRemove(number);
        RideGuestsEject(number);
    }
    ride.status = RideStatusClosed;
    ride.lifecycleFlags &= uint16_t(~RideLifecycleRaceInProgress);
    ride.raceWinner = EntityNone;
    ride.windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
}

// What the checks found that opening then writes.
struct RideOpenFindings {
    PieceAt start{nullptr, 0, 0};
    int limit = 0;
    // Stays not passed unless the station to station checks fill it, which keeps RideSetStatus
    // from writing turning ends for other modes.
    TrackEnds ends{false, {nullptr, 0, 0}, {nullptr, 0, 0}, {nullptr, 0, 0}};
};

// Every check of opening or testing; it changes nothing. Returns the failure text or 0.
uint16_t RideOpenChecks(uint8_t number, const RideRecord& ride, RideOpenFindings& found) {
    if (!RideModeStationCheck(ride)) return TextMoreThanOneStation;
    if (const uint16_t text = RideEntranceExitCheck(ride)) return text;
    if (FirstStation(ride) < 0) {
        const bool noTrack =
            (RideTypeInfo[ride.type].flags & RideTypeFlagNoTrackNeeded) || ride.type == RideTypeHedgeMaze;
        return noTrack ? TextNotYetConstructed : TextRequiresStation;
    }
    found.start = FirstStationPiece(ride, number);
    // Bounds each of the walks below, so that none can go round a track forever.
    found.limit = RideTrackRecordCount(number);
    const PieceAt& start = found.start;
    const int limit = found.limit;
    const bool circuitMode = ride.mode == RideModeRace || ride.mode == RideModeContinuousCircuit;
    // Only these three modes walk the track, so only they need a station piece on the map; other
    // modes go on with a null start.
    if ((circuitMode || ride.mode == RideModeStationToStation) && start.element == nullptr)
        return TextRequiresStation;
    if (circuitMode && !TrackCircuitCheck(ride, start, limit).passed) return TextNotCompleteCircuit;
    if (ride.mode == RideModeStationToStation) {
        // This mode needs two separate ends, so passing the circuit check is the failure here.
        if (TrackCircuitCheck(ride, start, limit).passed) return TextMustStartAndEndAtStation;
        if (!TrackStationLengthCheck(start, limit).passed) return TextStationNotLongEnough;
        found.ends = TrackEndsAtStationCheck(start, limit);
        if (!found.ends.passed) return TextMustStartAndEndAtStation;
    }
    // Last comes a trial creation of the trains, skipped when they already exist. RideSetStatus
    // repeats it with true when applying. A failure hands on the text the creation left behind.
    if (!(RideTypeInfo[ride.type].flags & RideTypeFlagNoStationChoice) &&
        !(ride.lifecycleFlags & RideLifecycleTrainsExist) && !RideVehiclesCreate(number, false))
        return GameCommandErrorText;
    return 0;
}

} // namespace

// The text of the first station that lacks its entrance or exit, or 0.
uint16_t RideEntranceExitCheck(const RideRecord& ride) {
    // A shop needs neither entrance nor exit, so its stations are not looked at.
    if (RideTypeInfo[ride.type].flags & RideTypeFlagShop) return 0;
    for (int station = 0; station < RideStationCount; station++) {
        if (ride.stationStart[station] == RideStationNone) continue;
        // The entrance is tested first, so a station lacking both reports the entrance; once that
        // is built, the next attempt reports the exit.
        if (ride.stationEntrance[station] == RideStationNone) return TextEntranceNotBuilt;
        if (ride.stationExit[station] == RideStationNone) return TextExitNotBuilt;
    }
    return 0;
}

// Turns a failure text back into a place to show by repeating the check behind it on the ride as
// it is now. Returns false when there is no place to point at; the site has been reset by then
// unless the ride itself doesn't exist.
bool RideOpenFailureSiteFind(uint8_t number, uint16_t text, RideOpenFailureSite& site) {
    const RideRecord* ride = RideGet(number);
    if (ride == nullptr) return false;
    site = {};
    site.button = RideOpenFailureNoButton;
    const int limit = RideTrackRecordCount(number);
    const auto stopAt = [&](const PieceAt& piece) {
        if (piece.element == nullptr) return false;
        // Half a tile moves the point from the tile's corner to its middle.
        site.x = piece.x + TileSize / 2;
        site.y = piece.y + TileSize / 2;
        site.z = piece.element->baseHeight * HeightUnitWorldZ;
        site.piece = {piece.element, piece.x, piece.y};
        return true;
    };
    if (text == TextEntranceNotBuilt || text == TextExitNotBuilt) {
        for (int station = 0; station < RideStationCount; station++) {
            const uint16_t start = ride->stationStart[station];
            // Stations that are unused or have both entrance and exit are passed over, in the same
            // order as in RideEntranceExitCheck.
            if (start == RideStationNone || (ride->stationEntrance[station] != RideStationNone &&
                                             ride->stationExit[station] != RideStationNone))
                continue;
            // A maze's station start is tile 0 only to count as a station; it stands at its overview tile.
            const uint16_t at = ride->type == RideTypeHedgeMaze ? ride->overviewTile : start;
            if (at == RideStationNone) continue;
            site.x = (at & 0xff) * TileSize + TileSize / 2;
            site.y = (at >> 8) * TileSize + TileSize / 2;
            site.z = ride->stationHeight[station] * HeightUnitWorldZ;
            // The button follows what the station lacks, entrance first, and not which of the two
            // texts was passed in.
            site.button = ride->stationEntrance[station] == RideStationNone ? RideOpenFailureEntranceButton
                                                                            : RideOpenFailureExitButton;
            break;
        }
        if (site.button == RideOpenFailureNoButton) return false;
        // The piece is an extra here: it is where a circuit walk from the ride's first track
        // record stops, and it stays empty for a ride without track.
        const TrackPieceOnMap first = RideTrackFindFirst(number);
        if (first.element != nullptr) {
            const TrackCheck circuit = TrackCircuitCheck(*ride, {first.element, first.x, first.y}, limit);
            site.piece = {circuit.stoppedAt.element, circuit.stoppedAt.x, circuit.stoppedAt.y};
        }
        return true;
    }
    const PieceAt start = FirstStationPiece(*ride, number);
    // The remaining texts are located by walking from the station piece, so without one there is
    // nothing to show.
    if (start.element == nullptr) return false;
    switch (text) {
    case TextNotCompleteCircuit:
        return stopAt(TrackCircuitCheck(*ride, start, limit).stoppedAt);
    case TextStationNotLongEnough:
        return stopAt(TrackStationLengthCheck(start, limit).stoppedAt);
    case TextMustStartAndEndAtStation:
        // A complete circuit is refused as it stands: there is no one piece to show.
        if (TrackCircuitCheck(*ride, start, limit).passed) return false;
        return stopAt(TrackEndsAtStationCheck(start, limit).stoppedAt);
    default:
        return false;
    }
}

int32_t RideSetStatus(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t status = args.values[1];
    // The full value is compared before it is narrowed to a byte; otherwise 256 would pass as ride
    // 0.
    RideRecord* ride = args.values[0] < uint32_t(RideCount) ? RideGet(uint8_t(args.values[0])) : nullptr;
    if (ride == nullptr || status > RideStatusTesting) return GameCommandFail(TextCannotChangeThis);
    const uint8_t number = uint8_t(args.values[0]);
    const bool apply = (flags & GameCommandFlagApply) != 0;
    // Closing comes before the test for an unchanged status, because closing a closed ride again
    // still has work to do, such as clearing a wreck. It runs none of the opening checks.
    if (status == RideStatusClosed) {
        if (apply) RideClose(number, *ride);
        return 0;
    }
    if (ride->status == status) return 0;
    // Its ghost must not be walked, nor built on while it runs.
    RideConstructionWindowClose(number);

    RideOpenFindings found;
    // The checks run whether or not the command is applied, so a trial call is refused with the
    // same text as a real one.
    if (const uint16_t text = RideOpenChecks(number, *ride, found)) return GameCommandFail(text);
    if (!apply) return 0;

    if (found.ends.passed) RideTurningEndsSet(*ride, found.ends);
    RideOpenPrepare(number, *ride, found.start, found.limit);
    // The trains are really created here, and only if none exist yet. The status is written
    // further down, so a failure leaves the ride in the status it had.
    if (!(RideTypeInfo[ride->type].flags & RideTypeFlagNoStationChoice) &&
        !(ride->lifecycleFlags & RideLifecycleTrainsExist) && !RideVehiclesCreate(number, true))
        return GameCommandFailure;
    // A ride under test gets no queue labels and does not count as opened once.
    if (status == RideStatusOpen) {
        RideOnOpen(number, *ride);
        ride->lifecycleFlags |= RideLifecycleOpenedOnce;
    }
    ride->raceWinner = EntityNone;
    ride->status = uint8_t(status);
    ride->windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
    return 0;
}

// Gives only the place where the circuit check stopped, not whether it passed. The starting
// element must not be null, since the ride number for the step limit is read from it.
TrackRecordAt TrackCircuitCheckStop(const RideRecord& ride, TrackRecordAt from) {
    // The walk only reads the records it passes.
    const PieceAt start{const_cast<MapElement*>(from.element), from.x, from.y};
    const PieceAt stop =
        TrackCircuitCheck(ride, start, RideTrackRecordCount(from.element->TrackRide())).stoppedAt;
    return {stop.element, stop.x, stop.y};
}
