// The construction state and its moves: starting on a ride, walking along its track, building and
// removing pieces, and the blinking arrow, ghost and highlight.
#include "rides/ride_construction.h"

#include <cstring>

#include "core/entrance.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "gfx/text_format.h"
#include "rides/maze_construction_window.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_type.h"
#include "rides/ride_window_pages.h"
#include "rides/track.h"
#include "rides/trains.h"
#include "ui/error_window.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/viewport.h"

// Drives piece-by-piece building of a ride through one shared state, which holds either a selected
// piece or an arrow at an open end of the track. Positions are kept as coordinates and piece
// types, not as element pointers, and the map record is looked up again when needed. Stepping,
// building and demolishing first take away the current marker, then change the position, then
// refresh the window's widgets. The marker step alternates an arrow with a ghost piece placed by a
// real command, or blinks the highlight of the selected piece.
RideConstructionState RideConstruction{};

namespace {

constexpr uint16_t TextCantStartConstruction = 986; // "Can't start construction on ..."
constexpr uint16_t TextMustBeClosedFirst = 987;     // "Must be closed first"
constexpr int8_t BlinkFrames = 5;                    // the phase changes every 6 frames
// The ghost goes through the ordinary place command, so its return value doubles as the price
// shown. The error window is suppressed because the attempt repeats with the blinking, also where
// the piece does not fit.
constexpr uint16_t GhostPlaceFlags = GameCommandFlagApply | GameCommandFlagNoErrorWindow |
                                     GameCommandFlagFree | GameCommandFlagGhost;
constexpr uint16_t GhostRemoveFlags = GhostPlaceFlags;
constexpr uint8_t DirectionDiagonal = 4;

// The ghost's piece: its origin (world) and type, for removing exactly it.
struct GhostPiece {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t piece;
    uint8_t direction;
};
// Kept apart from the ghost position in RideConstruction: that one has the piece's startZ added,
// while the removal needs the bare origin height and the piece type.
GhostPiece Ghost{};

struct PieceOrigin {
    int32_t x;
    int32_t y;
    int32_t z;
    uint8_t piece;
    uint8_t direction;
};

// Block `block` of a piece: its world position.
TrackOffset BlockTile(int32_t x, int32_t y, uint8_t piece, uint8_t direction, int block) {
    const TrackBlockRecord& record = RideTrackBlockTables[piece][block];
    const TrackOffset offset = TrackOffsetRotate(record.x, record.y, direction);
    return {x + offset.x, y + offset.y};
}

// Looks for block 0 only, since that block stands for the whole piece. Its offset and height come
// from the block table, because block 0 need not lie at the piece's origin. A ghost match counts
// as nothing, so a selection cannot rest on the ghost.
TrackPieceOnMap PieceFind(const PieceOrigin& origin, uint8_t ride) {
    if (!TrackPieceValid(origin.piece)) return {nullptr, 0, 0};
    const TrackOffset tile = BlockTile(origin.x, origin.y, origin.piece, origin.direction & 3, 0);
    if (!WorldInMap(tile.x, tile.y)) return {nullptr, 0, 0};
    const int32_t z = origin.z + RideTrackBlockTables[origin.piece][0].z;
    MapElement* element = TrackBlockFind(tile.x, tile.y, uint8_t(z / HeightUnitWorldZ), origin.piece,
                                         origin.direction & 3, 0, ride);
    if (element != nullptr && element->IsGhost()) element = nullptr;
    return {element, tile.x, tile.y};
}

// The piece of the ride whose start (`start`) or end joins the arrow at p heading `direction`.
TrackPieceOnMap PieceJoining(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t ride, bool start) {
    // The arrow stands on the tile a new piece would take. A piece ending there lies one tile back
    // against the heading, and a piece starting there lies one tile ahead. With a diagonal
    // heading, 4 to 7, the arrow's own tile is searched.
    if (!(direction & DirectionDiagonal)) {
        const WorldDelta delta = DirectionDeltaTable[direction & 3];
        x += start ? delta.x : -delta.x;
        y += start ? delta.y : -delta.y;
    }
    if (!WorldInMap(x, y)) return {nullptr, 0, 0};
    MapElement* found = TileRecordFind(x, y, [&](const MapElement& e) {
        if (e.Type() != MapElementTypeTrack || e.IsGhost() || e.TrackRide() != ride) return false;
        const uint8_t piece = e.TrackType();
        if (!TrackPieceValid(piece)) return false;
        const int last = TrackPieceBlockCount(piece) - 1;
        // Only the outer block at the joining side can match: sequence 0 for a start, the last
        // block for an end. Middle blocks of a long piece on this tile are passed over.
        if (e.TrackSequence() != (start ? 0 : last)) return false;
        const TrackPieceCoordinates& c = TrackPieceCoordinatesTable[piece];
        const TrackBlockRecord& block = RideTrackBlockTables[piece][e.TrackSequence()];
        // A record stores its own block's height, so the block's z is taken off to get the piece's
        // origin height. With a block at world z 128, a block z of 16 and an endZ of 24, the
        // origin is at 112 and the end at 136, which must equal the arrow's z exactly.
        const int32_t originZ = e.baseHeight * HeightUnitWorldZ - block.z;
        return TrackDirectionRotate(start ? c.startDirection : c.endDirection, e.Direction()) == direction &&
               originZ + (start ? c.startZ : c.endZ) == z;
    });
    return {found, x, y};
}

TrackPieceOnMap PieceBeforeArrow() {
    const RideConstructionState& c = RideConstruction;
    return PieceJoining(c.position.x, c.position.y, c.position.z, c.position.direction, c.ride, false);
}

// In backwards mode the stored direction is the reverse of the track's travel direction. Flipping
// bit 1 turns it back, for example 3 into 1 or 6 into 4, so it can be compared with the start
// direction of the piece.
TrackPieceOnMap PieceAfterArrow() {
    const RideConstructionState& c = RideConstruction;
    return PieceJoining(c.position.x, c.position.y, c.position.z, uint8_t(c.position.direction ^ 2), c.ride,
                        true);
}

// Makes a piece the selection by its origin, type and a direction reduced to 0 to 3. No check is
// made that the piece exists; RideConstructionSelectedPiece finds that out later. The marker flags
// stay as they were, so the old marker must be removed before this call.
void SelectOrigin(const PieceOrigin& origin) {
    RideConstructionState& c = RideConstruction;
    c.mode = ConstructionModeSelected;
    c.position = {int16_t(origin.x), int16_t(origin.y), int16_t(origin.z), uint8_t(origin.direction & 3)};
    c.selectedPiece = origin.piece;
}

// Accepts a record of any block and converts it to the piece's origin. On failure the state is
// untouched, so the caller stays in its present mode.
bool SelectRecord(const TrackPieceOnMap& at) {
    TrackPieceOrigin origin;
    if (at.element == nullptr || !TrackPieceOriginOf(at.x, at.y, *at.element, origin)) return false;
    SelectOrigin({origin.x, origin.y, origin.z, origin.piece, origin.direction});
    return true;
}

// Puts the arrow into the gap a track walk ended in. Mode and position must be set before the
// defaults are chosen, as those look for the piece the arrow stands against. Clearing the marker
// flags makes the next phase change show the arrow first, then the ghost.
void ArrowAt(uint8_t mode, const TrackWalkResult& walk) {
    RideConstructionState& c = RideConstruction;
    c.mode = mode;
    c.position = {int16_t(walk.x), int16_t(walk.y), int16_t(walk.z),
                  mode == ConstructionModeBackwards ? uint8_t(walk.direction ^ 2) : walk.direction};
    c.markerFlags = 0;
    RideConstructionDefaultsSet();
}

PieceOrigin SelectedOrigin() {
    const RideConstructionState& c = RideConstruction;
    return {c.position.x, c.position.y, c.position.z, c.selectedPiece, c.position.direction};
}

// Each block of a piece has its own map record, so the flag is set or cleared on them one by one
// and each tile is redrawn. It works on the current selection: to clear a highlight it must run
// before the selection moves, or the old piece would stay lit. A block that cannot be found is
// skipped.
void HighlightSet(bool on) {
    const TrackPieceOnMap at = RideConstructionSelectedPiece();
    if (at.element == nullptr) return;
    const PieceOrigin origin = SelectedOrigin();
    const int blocks = TrackPieceBlockCount(origin.piece);
    for (int block = 0; block < blocks; block++) {
        const TrackOffset tile = BlockTile(origin.x, origin.y, origin.piece, origin.direction & 3, block);
        const int32_t z = origin.z + RideTrackBlockTables[origin.piece][block].z;
        if (!WorldInMap(tile.x, tile.y)) continue;
        MapElement* element = TrackBlockFind(tile.x, tile.y, uint8_t(z / HeightUnitWorldZ), origin.piece,
                                             origin.direction & 3, uint8_t(block), RideConstruction.ride);
        if (element == nullptr) continue;
        element->SetTrackHighlighted(on);
        MapPositionInvalidate(tile.x, tile.y);
    }
}

void ArrowHide() {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagArrow;
    MapPositionInvalidate(MapArrow.x, MapArrow.y);
}

// The flag is cleared before the command goes out, so a second call does nothing. The removal uses
// the values remembered in Ghost, because the player's selections may have changed since the ghost
// was placed.
void GhostTakeAway() {
    RideConstructionState& c = RideConstruction;
    if (!(c.markerFlags & ConstructionMarkerGhostPlaced)) return;
    c.markerFlags &= uint8_t(~ConstructionMarkerGhostPlaced);
    const TrackOffset tile = BlockTile(Ghost.x, Ghost.y, Ghost.piece, Ghost.direction, 0);
    TrackPieceRemoveSend(tile.x, tile.y, Ghost.z + RideTrackBlockTables[Ghost.piece][0].z, Ghost.piece,
                         Ghost.direction, 0, GhostRemoveFlags);
}

bool RideHasStation(const RideRecord& ride) {
    for (uint16_t start : ride.stationStart)
        if (start != RideStationNone) return true;
    return false;
}

// Refused while broken down or not closed; otherwise the trains go and the riders are let out.
bool ConstructionRefused(uint8_t number) {
    // A ride that does not exist is refused without a message. A breakdown is reported ahead of
    // the ride not being closed when both hold.
    RideRecord* ride = RideGet(number);
    if (ride == nullptr) return true;
    uint16_t message = 0;
    if (ride->lifecycleFlags & RideLifecycleBrokenDown)
        message = TextBrokenDown;
    else if (ride->status != RideStatusClosed)
        message = TextMustBeClosedFirst;
    if (message != 0) {
        RideTextArguments title;
        title.Word(0).Word(0).Word(0).Name(*ride);
        std::memcpy(FormatArgs, title.bytes, sizeof title.bytes);
        ErrorWindowOpen(TextCantStartConstruction, message);
        return true;
    }
    // From here on the call has lasting effects on the ride, so callers make their own checks on
    // the piece before asking.
    RideVehiclesRemove(number);
    RideGuestsEject(number);
    return false;
}

// Starts over with the first-piece tool, giving up if the ride is refused or if the window or the
// tool cannot be opened. The state is written only after those steps succeed.
void FirstPieceStart(uint8_t ride, uint8_t direction) {
    RideConstructionToolCancel();
    if (ConstructionRefused(ride)) return;
    if (!RideConstructionWindowOpen(ride) || !RideConstructionFirstPieceToolSet()) return;
    RideConstructionState& c = RideConstruction;
    const RideRecord* record = RideGet(ride);
    // Special pieces share the curve field with ordinary curves by an offset of 0x10, so first
    // piece 3 is stored as 0x13.
    c.curve = uint8_t(TrackCurvePieceFirst + RideTypeFirstPiece(record->type));
    c.slope = c.bank = c.chainLift = c.trackStyle = 0;
    c.previousSlope = c.previousBank = 0;
    c.position.direction = direction;
    c.mode = ConstructionModeFirstPiece;
    c.markerFlags = 0;
    RideConstructionPieceWidgets();
}

} // namespace

// Scans the map row by row. A station end is returned at once; otherwise the first track record
// met is kept as the fallback, so a ride without a station end costs a scan of the whole map.
TrackPieceOnMap RideTrackFindFirst(uint8_t ride) {
    TrackPieceOnMap any{nullptr, 0, 0};
    for (int tileY = 0; tileY < MapSize; tileY++)
        for (int tileX = 0; tileX < MapSize; tileX++) {
            MapElement* element = TileFind(tileX, tileY, [&](const MapElement& e) {
                return e.Type() == MapElementTypeTrack && !e.IsGhost() && e.TrackRide() == ride;
            });
            if (element == nullptr) continue;
            const TrackPieceOnMap at{element, tileX * TileSize, tileY * TileSize};
            if (element->TrackType() == TrackPieceStationEnd) return at;
            if (any.element == nullptr) any = at;
        }
    return any;
}

TrackPieceOnMap RideConstructionSelectedPiece() {
    return PieceFind(SelectedOrigin(), RideConstruction.ride);
}

// Takes the starting selections from the piece the arrow stands against, so that the next piece
// continues its curve, slope and bank. In forwards mode that is the end of the piece behind the
// arrow; any other mode uses the start of the piece after it. Mode, position and ride must already
// be set.
void RideConstructionDefaultsSet() {
    RideConstructionState& c = RideConstruction;
    c.shownCost = RideConstructionCostNone;
    const bool forwards = c.mode == ConstructionModeForwards;
    const TrackPieceOnMap neighbour = forwards ? PieceBeforeArrow() : PieceAfterArrow();
    // A flat ride's base joins nothing: it counts as no neighbour.
    const bool joins = neighbour.element != nullptr &&
                       (forwards ? TrackElementDefinitionTable[neighbour.element->TrackType()].endCurve
                                 : TrackElementDefinitionTable[neighbour.element->TrackType()].startCurve) !=
                           TrackCurveNeverConnects;
    if (joins) {
        const TrackElementDefinition& d = TrackElementDefinitionTable[neighbour.element->TrackType()];
        c.curve = forwards ? d.endCurve : d.startCurve;
        c.slope = c.previousSlope = forwards ? d.endSlope : d.startSlope;
        c.bank = c.previousBank = forwards ? d.endBank : d.startBank;
        // A chain lift carries over to the next piece unless the track ahead runs downhill: after
        // a lifted piece ending in a 25 degree descent, chainLift becomes 0. Going backwards, the
        // slope does not matter here.
        const bool fallsAway = forwards && (d.endSlope == TrackSlopeDown25 || d.endSlope == TrackSlopeDown60);
        c.chainLift = neighbour.element->TrackHasChainLift() && !fallsAway ? 1 : 0;
        return;
    }
    const RideRecord* ride = RideGet(c.ride);
    // A ride that needs no track and already has a station is complete, so nothing is offered and
    // the mode drops to none.
    if (ride != nullptr && (RideTypeInfo[ride->type].flags & RideTypeFlagNoTrackNeeded) && RideHasStation(*ride)) {
        c.curve = TrackCurveNeverConnects;
        c.mode = ConstructionModeNone;
        return;
    }
    // With no piece to continue from, the ride type's first piece is offered, level and unbanked.
    // Type 0 stands in if the ride is missing.
    c.curve = uint8_t(TrackCurvePieceFirst + RideTypeFirstPiece(ride != nullptr ? ride->type : 0));
    c.slope = c.bank = c.chainLift = c.previousSlope = c.previousBank = 0;
}

namespace {

// Next and previous are one walk in two directions: from a selected piece to its neighbour (or the
// arrow into the gap beyond it), and from the arrow back onto the piece it stands against.
void StepAlongTrack(bool forwards) {
    // Must come before any change of mode or position, since both decide which marker is taken
    // away and where.
    RideConstructionGhostRemove();
    RideConstructionState& c = RideConstruction;
    if (c.mode == ConstructionModeSelected) {
        const TrackPieceOnMap at = RideConstructionSelectedPiece();
        if (at.element == nullptr) {
            c.mode = ConstructionModeNone;
        } else {
            const TrackWalkResult walk = forwards ? TrackNextPiece(at.x, at.y, *at.element)
                                                  : TrackPreviousPiece(at.x, at.y, *at.element);
            // Three outcomes: a neighbour exists and is selected; there is an open end and the
            // arrow goes there; or the walk reports an invalid direction and the selection stays
            // put.
            if (walk.element != nullptr)
                SelectOrigin({walk.x, walk.y, walk.z, walk.element->TrackType(), walk.direction});
            else if (walk.direction != TrackWalkInvalid)
                ArrowAt(forwards ? ConstructionModeForwards : ConstructionModeBackwards, walk);
        }
    } else if (c.mode == (forwards ? ConstructionModeBackwards : ConstructionModeForwards)) {
        // Only the arrow at the opposite end can step back onto the track. Next in forwards mode
        // and previous in backwards mode change nothing, as the arrow is already past the last
        // piece that way.
        SelectRecord(forwards ? PieceAfterArrow() : PieceBeforeArrow());
    }
    RideConstructionPieceWidgets();
}

} // namespace

void RideConstructionNext() {
    StepAlongTrack(true);
}

void RideConstructionPrevious() {
    StepAlongTrack(false);
}

void RideConstructionBuildPiece() {
    RideConstructionState& c = RideConstruction;
    c.shownCost = c.builtCost = RideConstructionCostNone;
    // The ghost occupies the very place the real piece is about to take, so it has to go first.
    RideConstructionGhostRemove();
    TrackPieceChoice choice;
    if (!TrackPieceChoose(choice)) {
        RideConstructionPieceWidgets();
        return;
    }
    // Remembered now because selecting the new piece overwrites the mode, which decides below on
    // which side of it building goes on.
    const uint8_t modeBefore = c.mode;
    // choice.z packs two values: 0x00050070 means world z 112 in the low half and a speed of 5 in
    // the high half. The cast to int16_t keeps the sign of the height.
    const int32_t z = int16_t(choice.z & 0xffff);
    c.builtCost = TrackPiecePlaceSend(choice.x, choice.y, z, choice.ride, choice.piece, choice.direction,
                                      choice.chainLift, uint8_t(uint32_t(choice.z) >> 16));
    if (c.builtCost == GameCommandFailure) {
        RideConstructionPieceWidgets();
        return;
    }
    SoundPlay(SoundLandMoved, SoundWhereMapPosition, choice.x, choice.y, z);
    if (ClearanceResult & ClearanceUnderground) ViewportConstructionFlags(ViewportConstructionUnderground);
    // Tested before the step below, which resets the slope to that of the piece just built.
    if (c.slope != TrackSlopeFlat) ViewportConstructionFlags(ViewportConstructionTrackHeights);
    SelectOrigin({choice.x, choice.y, z, choice.piece, choice.direction});
    // Stepping off the new piece puts the arrow at its open end with matching defaults. If the
    // piece closed a gap, the step selects the existing neighbour instead.
    if (modeBefore == ConstructionModeBackwards)
        RideConstructionPrevious();
    else
        RideConstructionNext();
}

void RideConstructionDemolishPiece() {
    RideConstructionState& c = RideConstruction;
    c.shownCost = RideConstructionCostNone;
    RideConstructionGhostRemove();
    if (c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards) {
        const bool forwards = c.mode == ConstructionModeForwards;
        // With the arrow showing, the piece it stands against is the one demolished, so it is
        // selected first. With no such piece, nothing is removed.
        if (!SelectRecord(forwards ? PieceBeforeArrow() : PieceAfterArrow())) {
            RideConstructionPieceWidgets();
            return;
        }
        // 1 means the arrow was ahead of the track, 2 that it was behind it, and 3 that a piece
        // was selected. This decides where the selection goes once the piece is gone.
        c.selectionRelation = forwards ? 1 : 2;
    } else if (c.mode == ConstructionModeSelected) {
        c.selectionRelation = 3;
    } else {
        RideConstructionPieceWidgets();
        return;
    }
    const TrackPieceOnMap at = RideConstructionSelectedPiece();
    if (at.element == nullptr) {
        RideConstructionPieceWidgets();
        return;
    }
    // The neighbour, by origin: the removal moves records in the store.
    TrackWalkResult neighbour = TrackPreviousPiece(at.x, at.y, *at.element);
    // The previous piece is preferred; the next one serves when the removed piece was the first,
    // as it is when demolishing from a backwards arrow at an open end.
    if (neighbour.element == nullptr) neighbour = TrackNextPiece(at.x, at.y, *at.element);
    const bool hasNeighbour = neighbour.element != nullptr;
    const uint8_t neighbourPiece = hasNeighbour ? neighbour.element->TrackType() : 0;
    const PieceOrigin removed = SelectedOrigin();
    const int32_t blockZ = removed.z + RideTrackBlockTables[removed.piece][0].z;
    if (TrackPieceRemoveSend(at.x, at.y, blockZ, removed.piece, removed.direction & 3, 0) == GameCommandFailure) {
        RideConstructionPieceWidgets();
        return;
    }
    if (hasNeighbour) {
        // The removal renumbers the platform's pieces.
        uint8_t piece = neighbourPiece;
        // The piece type is part of the lookup, so the remembered type must match the renumbered
        // platform or the neighbour would not be found. With relation 1 or 3 a begin or middle
        // piece is looked up as an end; with relation 2 a middle becomes a begin and a begin
        // stays.
        if ((piece == TrackPieceStationBegin || piece == TrackPieceStationMiddle) && c.selectionRelation != 2)
            piece = TrackPieceStationEnd;
        if (piece == TrackPieceStationMiddle && c.selectionRelation == 2) piece = TrackPieceStationBegin;
        SelectOrigin({neighbour.x, neighbour.y, neighbour.z, piece, neighbour.direction});
        c.markerFlags = 0;
        // Relations 1 and 2 step from the neighbour into the gap just opened, so demolishing can
        // be repeated from the arrow. Relation 3 leaves the neighbour selected.
        if (c.selectionRelation == 1)
            RideConstructionNext();
        else if (c.selectionRelation == 2)
            RideConstructionPrevious();
        else
            RideConstructionPieceWidgets();
        return;
    }
    // No neighbour on either side: the arrow takes the place where the removed piece began, at its
    // entry height.
    c.mode = ConstructionModeForwards;
    c.position = {int16_t(removed.x), int16_t(removed.y),
                  int16_t(removed.z + TrackPieceCoordinatesTable[removed.piece].startZ),
                  uint8_t(removed.direction & 3)};
    c.markerFlags = 0;
    RideConstructionDefaultsSet();
    // Once the last track record is gone there is nothing to join, so construction restarts with
    // the first-piece tool, keeping the removed piece's direction.
    if (RideTrackFindFirst(c.ride).element == nullptr) {
        FirstPieceStart(c.ride, c.position.direction);
        return;
    }
    RideConstructionPieceWidgets();
}

// Takes away whichever marker the current mode shows, so it must run while mode and position still
// describe that marker.
void RideConstructionGhostRemove() {
    RideConstructionState& c = RideConstruction;
    switch (c.mode) {
    case ConstructionModeNone:
    case ConstructionModeFirstPiece:
    case ConstructionModeEntranceExit:
        return;
    case ConstructionModeSelected:
        HighlightSet(false);
        return;
    case ConstructionModeMazeBuild:
    case ConstructionModeMazeMove:
    case ConstructionModeMazeFill:
        MazeCursorMarkerRemove();
        return;
    default:
        // Arrow and ghost are never up together: the phase bit set means the arrow, clear means a
        // ghost if one was placed. The bit itself is left alone, so the blinking goes on with the
        // other marker.
        if (c.markerFlags & ConstructionMarkerPhase)
            ArrowHide();
        else
            GhostTakeAway();
    }
}

void RideConstructionMarkerStep() {
    RideConstructionState& c = RideConstruction;
    const bool arrowMode = c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards;
    if (!arrowMode && c.mode != ConstructionModeSelected) return;
    // The countdown restarts at 5; the next five calls bring it to 0 and the sixth takes it to -1,
    // which changes the phase.
    if (--c.blinkCountdown >= 0) return;
    c.blinkCountdown = BlinkFrames;
    c.markerFlags ^= ConstructionMarkerPhase;
    const bool phase = (c.markerFlags & ConstructionMarkerPhase) != 0;
    if (!arrowMode) {
        // The selected piece may have been removed by something else since the last change, in
        // which case the selection is dropped.
        if (RideConstructionSelectedPiece().element == nullptr) {
            c.mode = ConstructionModeNone;
            return;
        }
        HighlightSet(phase);
        return;
    }
    MapSelectionInvalidate();
    // Undoes the reversal made when the backwards arrow was set, so the arrow points the way the
    // track runs: travel direction 1 is stored as 3 and drawn as 1.
    const uint8_t heading =
        c.mode == ConstructionModeBackwards ? uint8_t(c.position.direction ^ 2) : c.position.direction;
    MapArrow = {c.position.x, c.position.y, c.position.z, MapArrowDirectionOf(heading)};
    if (phase)
        MapSelectionFlags |= MapSelectionFlagArrow;
    else
        MapSelectionFlags &= ~MapSelectionFlagArrow;
    MapPositionInvalidate(MapArrow.x, MapArrow.y);
    if (phase) {
        GhostTakeAway();
        return;
    }
    TrackPieceChoice choice;
    // If the selections give no piece, this phase shows neither arrow nor ghost.
    if (!TrackPieceChoose(choice)) return;
    const int32_t z = int16_t(choice.z & 0xffff);
    c.shownCost = TrackPiecePlaceSend(choice.x, choice.y, z, choice.ride, choice.piece, choice.direction,
                                      choice.chainLift, uint8_t(uint32_t(choice.z) >> 16), GhostPlaceFlags);
    c.ghost = {int16_t(choice.x), int16_t(choice.y),
               int16_t(z + TrackPieceCoordinatesTable[choice.piece].startZ), choice.direction};
    Ghost = {choice.x, choice.y, z, choice.piece, choice.direction};
    RideConstructionBuildAreaInvalidate();
    // Marked only when the command succeeded, so that no removal is sent later for a ghost that
    // was not placed. The failure value stays in shownCost.
    if (c.shownCost != GameCommandFailure) c.markerFlags |= ConstructionMarkerGhostPlaced;
}

void RideConstructionStart(int32_t x, int32_t y, const MapElement& element) {
    if (element.Type() != MapElementTypeTrack) return;
    const uint8_t ride = element.TrackRide();
    const RideRecord* record = RideGet(ride);
    // A maze tile keeps its hedges where other pieces keep their block: it has no origin to find.
    const bool maze = record != nullptr && record->type == RideTypeHedgeMaze;
    TrackPieceOrigin origin;
    // The origin is worked out before ConstructionRefused, which clears trains and riders, so an
    // unusable record leaves the ride undisturbed.
    if (record == nullptr || (!maze && !TrackPieceOriginOf(x, y, element, origin))) return;
    if (ConstructionRefused(ride)) return;
    if (!RideConstructionWindowOpen(ride)) return;
    RideConstructionState& c = RideConstruction;
    if (maze) {
        c.mode = ConstructionModeMazeBuild;
        // Rounds down to the tile's corner: with tiles of 32 units, x 100 becomes 96.
        c.position = {int16_t(x & ~(TileSize - 1)), int16_t(y & ~(TileSize - 1)),
                      int16_t(element.baseHeight * HeightUnitWorldZ), 0};
        c.markerFlags = 0;
        RideConstructionPieceWidgets();
        return;
    }
    if (RideTypeInfo[record->type].flags & RideTypeFlagSinglePiece) {
        // On single-piece ride types the piece found by the circuit check replaces the one
        // clicked; if none is found, the clicked piece is kept.
        const TrackRecordAt stop = TrackCircuitCheckStop(*record, {&element, x, y});
        TrackPieceOrigin stopOrigin;
        if (stop.element != nullptr && TrackPieceOriginOf(stop.x, stop.y, *stop.element, stopOrigin))
            origin = stopOrigin;
    }
    const PieceOrigin start{origin.x, origin.y, origin.z, origin.piece, origin.direction};
    SelectOrigin(start);
    if (!(RideTypeInfo[record->type].flags & RideTypeFlagNoTrackNeeded)) {
        // Tries for an open end beside the piece, first after it, then before it. A step that
        // lands on a neighbour is undone by selecting the start again, so a piece with track on
        // both sides ends up selected itself.
        RideConstructionNext();
        if (c.mode != ConstructionModeForwards) {
            SelectOrigin(start);
            RideConstructionPrevious();
            if (c.mode != ConstructionModeBackwards) SelectOrigin(start);
        }
    }
    RideConstructionPieceWidgets();
}

// A fresh start uses direction 0, whereas demolishing the last piece enters the same path with
// that piece's direction.
void RideConstructionFirstPiece(uint8_t ride) {
    FirstPieceStart(ride, 0);
}
