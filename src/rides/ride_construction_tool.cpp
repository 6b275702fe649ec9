// The tool that places a ride's first piece on the land: its footprint follows the pointer, a
// click builds it there.
#include "core/game_state_image.h"
#include "core/map.h"
#include "paint/screen_pick.h"
#include "rides/maze.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_construction_window.h"
#include "rides/ride_entrance_exit_tool.h"
#include "rides/ride_type.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

namespace {

constexpr int32_t CornerRaise = 16;

// The height a piece on the tile stands at: above its land, and above its water when `water`.
int32_t SurfaceHeight(int32_t x, int32_t y, bool water) {
    const MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr) return 0;
    int32_t z = surface->baseHeight * HeightUnitWorldZ;
    if (surface->SurfaceSlope() & 0x0f) z += CornerRaise;
    if (surface->SurfaceSlope() & 0x10) z += CornerRaise;
    const int32_t level = surface->SurfaceWaterLevel() * 16;
    if (water && level > z) z = level;
    return z;
}

int32_t HeightForRide(int32_t z, int32_t waterLevel, uint8_t rideType) {
    if (RideTypeInfo[rideType].flags & RideTypeFlagOnWater) return waterLevel > z ? waterLevel : z;
    const int32_t lowest = GameState.parkRecord.lowestTrackStartHeight;
    return z < lowest ? lowest : z;
}

int32_t WaterLevelAt(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    return surface == nullptr ? 0 : surface->SurfaceWaterLevel() * 16;
}

// The tiles of the chosen piece's footprint (blocks without the inner-curve flag), or the tile
// alone; each call to `visit` gets a tile's world x, y.
template <typename Visit> void FootprintVisit(int32_t x, int32_t y, Visit visit) {
    TrackPieceChoice choice;
    if (!TrackPieceChoose(choice)) {
        visit(x, y);
        return;
    }
    for (const TrackBlockRecord* block = RideTrackBlockTables[choice.piece]; block->index != TrackBlockListEnd;
         block++) {
        if (block->flags & TrackBlockInnerCurve) continue;
        const TrackOffset offset = TrackOffsetRotate(block->x, block->y, choice.direction);
        visit(choice.x + offset.x, choice.y + offset.y);
    }
}

} // namespace

void RideConstructionFirstPieceToolUpdate(int32_t screenX, int32_t screenY) {
    RideConstructionState& c = RideConstruction;
    MapSelectionInvalidate();
    MapSelectionFlags &= ~(MapSelectionFlagTiles | MapSelectionFlagArrow);
    const RideRecord* ride = RideGet(c.ride);
    const TilePart at = ScreenToMapSurfaceOrWater(screenX, screenY);
    if (ride == nullptr || at.x == PickNone || !WorldInMap(at.x, at.y)) return;
    const int32_t z =
        HeightForRide(SurfaceHeight(at.x, at.y, false), WaterLevelAt(at.x, at.y), ride->type);
    c.position = {int16_t(at.x), int16_t(at.y), int16_t(z), c.position.direction};
    int count = 0;
    FootprintVisit(at.x, at.y, [&](int32_t x, int32_t y) {
        if (count < MapSelectionTileCapacity) MapSelectionTiles[count++] = {uint16_t(x), uint16_t(y)};
    });
    MapSelectionTiles[count] = {MapSelectionTilesEnd, 0};
    MapSelectionFlags |= MapSelectionFlagTiles;
    if (ride->type != RideTypeHedgeMaze) {
        MapArrow = {int16_t(at.x), int16_t(at.y), int16_t(z), MapArrowDirectionOf(c.position.direction)};
        MapSelectionFlags |= MapSelectionFlagArrow;
    }
    MapSelectionInvalidate();
}

void RideConstructionFirstPieceToolDown(int32_t screenX, int32_t screenY) {
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    const TilePart at = ScreenToMapSurfaceOrWater(screenX, screenY);
    if (ride == nullptr || at.x == PickNone || !WorldInMap(at.x, at.y)) return;
    const uint8_t rideType = ride->type;
    c.position = {int16_t(at.x), int16_t(at.y), 0, c.position.direction};
    int32_t z = SurfaceHeight(at.x, at.y, false);
    // Tiles off the map add nothing: the build refuses the piece there.
    FootprintVisit(at.x, at.y, [&](int32_t x, int32_t y) {
        if (!WorldInMap(x, y)) return;
        const int32_t height = SurfaceHeight(x, y, true);
        if (height > z) z = height;
    });
    z = HeightForRide(z, WaterLevelAt(at.x, at.y), rideType);
    ToolCancel();
    c.position.z = int16_t(z);
    c.markerFlags = 0;
    c.blinkCountdown = 0;
    if (rideType == RideTypeHedgeMaze) {
        c.mode = ConstructionModeMazeBuild;
        c.position.x = int16_t(at.x & ~(TileSize - 1));
        c.position.y = int16_t(at.y & ~(TileSize - 1));
        RideConstructionPieceWidgets();
        if (MazeTrackSetSend(c.position.x, c.position.y, z, c.ride, MazeOperationBuild, MazeDirectionNone,
                             GameCommandFlagApply) == GameCommandFailure) {
            // Without its first tile the maze has nothing to carve from: the tool comes back.
            RideConstructionFirstPiece(c.ride);
        }
        return;
    }
    c.mode = ConstructionModeForwards;
    RideConstructionPieceWidgets();
    RideConstructionBuildPiece();
    if (c.builtCost == GameCommandFailure) {
        const uint8_t direction = c.position.direction;
        RideConstructionFirstPiece(c.ride);
        RideConstruction.position.direction = direction;
        RideConstructionPieceWidgets();
        return;
    }
    WindowCloseByClass(WindowClassError);
    if (c.mode != ConstructionModeNone) return;
    const RideRecord* built = RideGet(c.ride);
    if (built == nullptr) return;
    if (RideEntranceExitCheck(*built) == 0) {
        WindowCloseByClass(WindowClassRideConstruction);
        return;
    }
    // The ride stands and wants its entrance next: the button is pressed for the player.
    if (WindowRecord* w = WindowFind(WindowClassRideConstruction))
        RideEntranceExitToolStart(*w, RideEntranceButton, false);
}
