#include "core/scenery_command.h"

#include "core/map.h"
#include "paint/land_height.h"
#include "park/finance.h"
#include "park/pause.h"

bool SceneryCommandBegin(const GameCommandArgs& args, SceneryCommandTile& tile) {
    tile = {args.x & ~(TileSize - 1), args.y & ~(TileSize - 1)};
    const int32_t centreX = tile.x + TileSize / 2;
    const int32_t centreY = tile.y + TileSize / 2;
    GameCommandPosition = {int16_t(centreX), int16_t(centreY), int16_t(LandHeightAt(centreX, centreY).z)};
    // No tool sends a position off the map, so there is nothing to tell the player.
    return WorldInMap(args.x, args.y);
}
