#include "core/scenery_command.h"

#include "core/map.h"
#include "core/map_clearance.h"
#include "paint/land_height.h"
#include "park/finance.h"
#include "park/pause.h"

bool SceneryCommandBegin(const GameCommandArgs& args, SceneryCommandTile& tile) {
    ExpenditureCategory = ExpenditureLandscaping * 4;
    tile = {args.x & ~(TileSize - 1), args.y & ~(TileSize - 1)};
    const int32_t centreX = tile.x + TileSize / 2;
    const int32_t centreY = tile.y + TileSize / 2;
    GameCommandPosition = {int16_t(centreX), int16_t(centreY), int16_t(LandHeightAt(centreX, centreY).z)};
    if (GamePaused & 1) {
        SceneryCommandFail(TextNotAllowedWhilePaused);
        return false;
    }
    if (!WorldInMap(args.x, args.y)) {
        SceneryCommandFail(TextOffEdgeOfMap);
        return false;
    }
    return true;
}

int32_t SceneryCommandFail(uint16_t text) {
    GameCommandErrorText = text;
    return GameCommandFailure;
}
