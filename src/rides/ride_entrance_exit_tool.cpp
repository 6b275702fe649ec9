// The entrance and exit tool: the pointer picks the side of a station it stands beside, an arrow
// points from there at the station, and a click builds the entrance or exit facing it.
#include "rides/ride_entrance_exit_tool.h"

#include <algorithm>
#include <cstdlib>

#include "core/entrance.h"
#include "core/land.h"
#include "core/map.h"
#include "core/scenery_command.h"
#include "paint/land_height.h"
#include "paint/screen_pick.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/window_manager.h"

namespace {

RideEntranceExitToolState& Tool() {
    return RideConstruction.entranceTool;
}

// The ride's track record on the tile at world x, y for which `match` holds. A tile off the map,
// on either side of it, is never read. A maze tile's hedges fill the byte where other pieces keep
// their block number.
template <typename Match> const MapElement* RideTrackAt(int32_t x, int32_t y, uint8_t ride, Match match) {
    if (!WorldInMap(x, y)) return nullptr;
    return TileRecordFind(x, y, [&](const MapElement& e) {
        return e.Type() == MapElementTypeTrack && !e.IsGhost() && e.TrackRide() == ride &&
               TrackPieceValid(e.TrackType()) &&
               (e.TrackType() == TrackPieceMaze || e.TrackSequence() < TrackPieceBlockCount(e.TrackType())) &&
               match(e);
    });
}

bool IsPlatformPiece(uint8_t piece) {
    return piece >= TrackPieceStationEnd && piece <= TrackPieceStationMiddle;
}

// The side of the cursor tile nearest to the cursor point.
uint8_t NearestSide(int32_t x, int32_t y) {
    const int32_t dx = (x & (TileSize - 1)) - TileSize / 2;
    const int32_t dy = (y & (TileSize - 1)) - TileSize / 2;
    if (std::abs(dx) >= std::abs(dy)) return dx < 0 ? 0 : 2;
    return dy >= 0 ? 1 : 3;
}

// Rides whose every station piece is a station of its own: the cursor tile must touch a block of
// the tool's station on a side where its piece lets an entrance stand.
bool StationPieceSideFind(const RideRecord& ride) {
    RideEntranceExitToolState& t = Tool();
    if (ride.stationStart[t.station] == RideStationNone) return false;
    uint8_t direction = NearestSide(t.cursorX, t.cursorY);
    for (t.sideTries = 0; t.sideTries < 4; t.sideTries++, direction = uint8_t((direction + 1) & 3)) {
        const WorldDelta step = DirectionDeltaTable[direction];
        const MapElement* found =
            RideTrackAt(t.cursorTileX + step.x, t.cursorTileY + step.y, t.ride, [&](const MapElement& e) {
                if (e.baseHeight != t.stationHeight) return false;
                if (e.TrackType() == TrackPieceMaze) return true;
                if (e.TrackStationIndex() != t.station) return false;
                const uint8_t side = uint8_t((direction + 2 - e.Direction()) & 3);
                return ((TrackPieceProperties[e.TrackType()][e.TrackSequence()] >> side) & 1) != 0;
            });
        if (found != nullptr) {
            t.chosenSide = uint8_t(direction ^ 2);
            return true;
        }
    }
    return false;
}

// Rides with platforms: the cursor tile must lie beside one of the platform's long sides, not at
// its ends nor on a corner.
bool PlatformSideFind(const RideRecord& ride) {
    RideEntranceExitToolState& t = Tool();
    const uint16_t start = ride.stationStart[t.station];
    if (start == RideStationNone) return false;
    const int32_t startX = (start & 0xff) * TileSize, startY = (start >> 8) * TileSize;
    const MapElement* startPiece = RideTrackAt(
        startX, startY, t.ride, [&](const MapElement& e) { return e.baseHeight == t.stationHeight; });
    if (startPiece == nullptr) return false;
    t.platformDirection = startPiece->Direction();
    const WorldDelta back = DirectionDeltaTable[t.platformDirection];
    int32_t endX = startX, endY = startY;
    // No platform is longer than TrackPlatformLongest tiles; one read from a file stops there too.
    for (int tiles = 1; tiles < TrackPlatformLongest; tiles++) {
        const int32_t x = endX - back.x, y = endY - back.y;
        const auto platform = [&](const MapElement& e) {
            return e.TrackStationIndex() == t.station && IsPlatformPiece(e.TrackType());
        };
        if (RideTrackAt(x, y, t.ride, platform) == nullptr) break;
        endX = x;
        endY = y;
    }
    t.platformMinX = int16_t(std::min(startX, endX) - TileSize);
    t.platformMinY = int16_t(std::min(startY, endY) - TileSize);
    t.platformMaxX = int16_t(std::max(startX, endX) + TileSize);
    t.platformMaxY = int16_t(std::max(startY, endY) + TileSize);
    const int32_t x = t.cursorTileX, y = t.cursorTileY;
    const bool alongY = t.platformMinY < y && y < t.platformMaxY;
    const bool alongX = t.platformMinX < x && x < t.platformMaxX;
    uint8_t side;
    if (x == t.platformMinX && alongY)
        side = 0;
    else if (y == t.platformMaxY && alongX)
        side = 1;
    else if (x == t.platformMaxX && alongY)
        side = 2;
    else if (y == t.platformMinY && alongX)
        side = 3;
    else
        return false;
    // The platform's ends are where the track runs in and out.
    if ((side & 1) == (t.platformDirection & 1)) return false;
    t.chosenSide = side;
    return true;
}

// The rectangle and the arrow off; the caller shows them again where they belong.
void MarkerHide() {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~(MapSelectionFlagRectangle | MapSelectionFlagTiles | MapSelectionFlagArrow);
}

// The tool outlives nothing: once its ride is gone it ends.
const RideRecord* ToolRide() {
    const RideRecord* ride = RideGet(Tool().ride);
    if (ride == nullptr) ToolCancel();
    return ride;
}

} // namespace

void RideEntranceExitToolStart(WindowRecord& w, WidgetIndex button, bool exit) {
    if (ToolSet(w, button, CursorPlace)) return;
    RideConstructionState& c = RideConstruction;
    RideEntranceExitToolState& t = c.entranceTool;
    t.exit = exit ? 1 : 0;
    t.ride = uint8_t(w.number);
    t.station = 0;
    t.chosenSide = RideEntranceSideNone;
    InputFlags |= InputFlagBuildingTool;
    const RideRecord* ride = RideGet(t.ride);
    const bool maze = ride != nullptr && ride->type == RideTypeHedgeMaze;
    // The maze window takes its own cursor marker away and refreshes its own buttons.
    if (!maze) RideConstructionGhostRemove();
    if (c.mode != ConstructionModeEntranceExit) c.modeBeforeEntrance = c.mode;
    c.mode = ConstructionModeEntranceExit;
    if (!maze) RideConstructionPieceWidgets();
}

void RideEntranceExitToolUpdate(ScreenPoint at) {
    RideEntranceExitToolState& t = Tool();
    MarkerHide();
    t.chosenSide = RideEntranceSideNone;
    const RideRecord* ride = ToolRide();
    if (ride == nullptr) return;
    const PickResult pick = ScreenPick(at.x, at.y, PickOnly(PickIgnoreKind(PaintKindRide)));
    const MapElement* picked = pick.kind == PaintKindRide ? pick.object.element : nullptr;
    if (picked != nullptr && picked->Type() == MapElementTypeTrack && picked->TrackRide() == t.ride &&
        TrackPieceIsStation(picked->TrackType())) {
        const uint8_t station = picked->TrackType() == TrackPieceMaze ? 0 : picked->TrackStationIndex();
        // A record may carry any number in its three bits; only 0..3 name a station.
        if (station < RideStationCount) t.station = station;
    }
    t.stationHeight = ride->stationHeight[t.station];
    const MapPoint point = ScreenToMapAtHeight(at.x, at.y, t.stationHeight * HeightUnitWorldZ);
    if (point.x == PickNone) return;
    t.cursorX = int16_t(point.x);
    t.cursorY = int16_t(point.y);
    t.cursorTileX = int16_t(point.x & ~(TileSize - 1));
    t.cursorTileY = int16_t(point.y & ~(TileSize - 1));
    const bool found = (RideTypeInfo[ride->type].flags & RideTypeFlagStationPerPiece)
                           ? StationPieceSideFind(*ride)
                           : PlatformSideFind(*ride);
    if (!found) return;
    MapSelectionType = MapSelectionTypeFull;
    MapSelectionRect = {t.cursorTileX, t.cursorTileY, t.cursorTileX, t.cursorTileY};
    MapArrow = {t.cursorTileX, t.cursorTileY, int16_t(t.stationHeight * HeightUnitWorldZ),
                uint8_t(t.chosenSide ^ 2)};
    MapSelectionFlags |= MapSelectionFlagRectangle | MapSelectionFlagArrow;
    MapSelectionInvalidate();
}

void RideEntranceExitToolDown(ScreenPoint) {
    RideEntranceExitToolState& t = Tool();
    MarkerHide();
    const RideRecord* ride = ToolRide();
    if (ride == nullptr || t.chosenSide == RideEntranceSideNone) return;
    const int32_t x = t.cursorTileX, y = t.cursorTileY;
    if (RideEntranceExitPlaceSend(x, y, t.ride, t.exit, t.station, uint8_t(t.chosenSide ^ 2)) ==
        GameCommandFailure)
        return;
    SoundPlay(SoundLandMoved, SoundWhereMapPosition, x, y, LandHeightAt(x, y).z);
    const uint8_t rideType = ride->type;
    if (RideEntranceExitCheck(*ride) == 0) {
        const WindowClass owner = ToolState.windowClass;
        const uint16_t number = ToolState.number;
        ToolCancel();
        // A ride that needs no track is finished once it has its entrances and exits.
        if ((RideTypeInfo[rideType].flags & RideTypeFlagNoTrackNeeded) &&
            owner == WindowClassRideConstruction)
            WindowCloseByClass(WindowClassRideConstruction, number);
        return;
    }
    t.exit ^= 1;
    ToolState.widget = t.exit ? RideExitButton : RideEntranceButton;
    if (WindowRecord* w = WindowFind(ToolState.windowClass, ToolState.number)) WindowInvalidate(w);
}
