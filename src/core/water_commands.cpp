// The water commands: one tile's water height (16), and raising or lowering the water over an
// area one step at a time (25, 26).
#include <algorithm>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/walls.h"
#include "core/water.h"
#include "paint/viewport_record.h"
#include "park/finance.h"
#include "ui/sound.h"
#include "ui/viewport.h"

namespace {

// Every quarter of the tile, without the ground test: water fills the whole tile above the land.
constexpr uint8_t AllQuartersNoGroundTest = 0xff;

int32_t WaterHeightOf(const MapElement& surface) {
    return surface.SurfaceWaterLevel() * WaterStep;
}

// A water ride's track on the tile floats on this water; name it as what is in the way.
void WaterRideTrackInTheWay(const MapElement& surface) {
    GameCommandErrorText = TextObjectInTheWay;
    for (uint32_t index = MapElementIndex(&surface); !GameState.mapElementStore[index].IsLastForTile();) {
        if (++index >= uint32_t(MapElementCount)) return;
        const MapElement& element = GameState.mapElementStore[index];
        if (element.Type() == MapElementTypeTrack) {
            ClearanceErrorSet(element);
            return;
        }
    }
}

// Sets each chosen tile's water through WaterHeightSet; the first refusal stops the whole area.
template <typename NewHeight>
int32_t WaterAreaChange(uint16_t flags, const MapArea& area, NewHeight newHeight) {
    int32_t total = 0;
    bool failed = false;
    MapAreaForEachTile(area, [&](int32_t x, int32_t y, const MapElement& surface) {
        if (failed) return;
        const int32_t height = newHeight(surface);
        if (height < 0) return;
        GameCommandArgs args;
        args.x = x;
        args.y = y;
        args.values[0] = uint32_t(height);
        const int32_t cost = GameCommandExecute(GameCommand::WaterHeightSet, flags, args);
        if (cost == GameCommandFailure)
            failed = true;
        else
            total += cost;
    });
    return failed ? GameCommandFailure : total;
}

// An area wholly off the map has no land the park owns, the same refusal as command 16's.
bool WaterAreaFromArgs(const GameCommandArgs& args, MapArea& area) {
    if (MapAreaFromArgs(args, area)) return true;
    GameCommandErrorText = TextLandNotOwned;
    return false;
}

// The cost shows, and the water sounds, over the centre of the area.
int32_t WaterAreaFinish(uint16_t flags, const MapArea& area, int32_t total) {
    if (total == GameCommandFailure) return GameCommandFailure;
    const int32_t x = (area.x1 + area.x2) / 2 + TileSize / 2;
    const int32_t y = (area.y1 + area.y2) / 2 + TileSize / 2;
    const MapElement& surface = *MapSurfaceAt(x, y);
    const int32_t water = WaterHeightOf(surface);
    const int32_t z = (water != 0 ? water : surface.baseHeight) * HeightUnitWorldZ;
    GameCommandPosition = {int16_t(x), int16_t(y), int16_t(z)};
    if ((flags & GameCommandFlagApply) && total != 0 && GameCommandNesting == 1)
        SoundPlay(SoundWaterMoved, SoundWhereMapPosition, x, y, z);
    return total;
}

} // namespace

int32_t WaterHeightSet(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x, y = args.y;
    const int32_t height = int32_t(args.values[0]);
    // Any position and height reach here unchecked: keep the sums unsigned.
    GameCommandPosition = {int16_t(uint32_t(x) + TileSize / 2), int16_t(uint32_t(y) + TileSize / 2),
                           int16_t(uint32_t(height) * HeightUnitWorldZ)};
    if (!LandscapingAllowed()) return GameCommandFailure;
    if (height < LandHeightLowest) return GameCommandFail(TextTooLow);
    if (height >= WaterHeightLimit) return GameCommandFail(TextTooHigh);
    // Off the map too, the refusal is that the park does not own the land.
    if (LandOwnedCheck(x, y)) return GameCommandFailure;

    MapElement* surface = MapSurfaceAt(x, y);
    // Anything between the old and the new water surface is in the way.
    const int32_t current = WaterHeightOf(*surface) != 0 ? WaterHeightOf(*surface) : surface->baseHeight;
    const int32_t low = std::min(current, height), high = std::max(current, height);
    if (MapClearanceCheck(x, y, uint8_t(low), uint8_t(high), AllQuartersNoGroundTest))
        return GameCommandFailure;
    if (surface->SurfaceHasWaterRideTrack()) {
        WaterRideTrackInTheWay(*surface);
        return GameCommandFailure;
    }
    if (!(flags & GameCommandFlagApply)) return WaterHeightSetCost;

    const int32_t landZ = surface->baseHeight * HeightUnitWorldZ;
    LitterRemoveAt(x, y, landZ);
    WallsRemoveInHeightRange(x & ~(TileSize - 1), y & ~(TileSize - 1), landZ);
    surface = MapSurfaceAt(x, y);
    surface->SetSurfaceWaterLevel(height > surface->baseHeight ? uint8_t(height / WaterStep) : 0);
    return WaterHeightSetCost;
}

int32_t WaterRaise(uint16_t flags, GameCommandArgs& args) {
    MapArea area;
    if (!WaterAreaFromArgs(args, area)) return GameCommandFailure;
    // Each tile's level is its water surface, or its land where it is dry; the lowest one rises.
    int32_t lowest = INT32_MAX;
    MapAreaForEachTile(area, [&](int32_t, int32_t, const MapElement& surface) {
        const int32_t water = WaterHeightOf(surface);
        lowest = std::min<int32_t>(lowest, water != 0 ? water : surface.baseHeight);
    });
    const int32_t total = WaterAreaChange(flags, area, [&](const MapElement& surface) -> int32_t {
        const int32_t water = WaterHeightOf(surface);
        if (surface.baseHeight > lowest || water > lowest) return -1;
        return (water != 0 ? water : surface.baseHeight) + WaterStep;
    });
    return WaterAreaFinish(flags, area, total);
}

int32_t WaterLower(uint16_t flags, GameCommandArgs& args) {
    MapArea area;
    if (!WaterAreaFromArgs(args, area)) return GameCommandFailure;
    int32_t highest = 0;
    MapAreaForEachTile(area, [&](int32_t, int32_t, const MapElement& surface) {
        highest = std::max<int32_t>(highest, WaterHeightOf(surface));
    });
    if (highest == 0) return 0;
    const int32_t total = WaterAreaChange(flags, area, [&](const MapElement& surface) -> int32_t {
        const int32_t water = WaterHeightOf(surface);
        return water != 0 && water >= highest ? water - WaterStep : -1;
    });
    return WaterAreaFinish(flags, area, total);
}

uint8_t ViewFlagBit7Count;

void ViewFlagBit7Acquire() {
    if (ViewFlagBit7Count == UINT8_MAX) return;
    if (ViewFlagBit7Count++ == 0) MainViewFlagsChange(ViewFlagSeeThroughWater, true);
}

void ViewFlagBit7Release() {
    if (ViewFlagBit7Count == 0) return;
    if (--ViewFlagBit7Count == 0) MainViewFlagsChange(ViewFlagSeeThroughWater, false);
}

int32_t WaterRaiseSend(const MapArea& area, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args;
    MapAreaPack(args, area.x1, area.y1, area.x2, area.y2);
    return GameCommandSend(GameCommand::WaterRaise, errorTitle, flags, args);
}

int32_t WaterLowerSend(const MapArea& area, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args;
    MapAreaPack(args, area.x1, area.y1, area.x2, area.y2);
    return GameCommandSend(GameCommand::WaterLower, errorTitle, flags, args);
}
