/*
 * Carries out the placing and removing of walls on tile edges as game commands, and sends those
 * commands. A tile's walls share one record, which holds a type for each edge but one slope and
 * one colour. The first wall creates the record and the removal of the last one deletes it. The
 * handlers change the map only when GameCommandFlagApply is set; placing returns the type's cost
 * and removing returns 0.
 */
#include <algorithm>

#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/walls.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"

namespace {

constexpr uint8_t WallRecordHeight = 4;
constexpr uint8_t WallBoxHeight = 8;
constexpr uint8_t SlopeRiseHeight = 4;
constexpr int32_t WaterLevelHeight = 4;

// World height of corner 0..3 of the land: raised once, and once more for the corner opposite the
// low one of a steep slope.
int32_t WallCornerZ(const MapElement& surface, uint8_t corner) {
    const uint8_t slope = surface.SurfaceSlope();
    int32_t z = surface.baseHeight * HeightUnitWorldZ;
    if (slope & (1 << corner)) z += SlopeRiseWorld;
    // With corners 0, 1 and 3 raised on a steep slope, corner 2 is the low one, so only corner 0
    // gets this second rise.
    if ((slope & SlopeSteepBit) && !(slope & (1 << ((corner + 2) & 3)))) z += SlopeRiseWorld;
    return z;
}

} // namespace

int32_t WallPlace(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile tile;
    if (!SceneryCommandBegin(args, tile)) return GameCommandFailure;
    if (LandOwnedCheck(tile.x, tile.y)) return GameCommandFailure;
    const uint32_t edge = args.values[0];
    const uint32_t type = args.values[1];
    const uint32_t colour = args.values[2];
    if (edge > 3 || type >= uint32_t(WallTypeCount) || (colour >= WallColourLimit && colour != WallNoColour))
        return GameCommandFail(TextCannotConstructThisHere);
    // A colour sent for a type that cannot take one is ignored, not refused.
    const bool coloured = colour != WallNoColour && (WallTypeFlags[type] & WallTypeColourable);

    const MapElement& surface = *MapSurfaceAt(tile.x, tile.y);
    const int32_t waterZ = surface.SurfaceWaterLevel() * WaterLevelWorldZ;
    // Edge e runs between corners e + 2 and e + 3, modulo 4, so edge 3 uses corners 1 and 2. One
    // corner below the water is enough to refuse the wall.
    if (waterZ != 0 && (WallCornerZ(surface, uint8_t((edge + 2) & 3)) < waterZ ||
                        WallCornerZ(surface, uint8_t((edge + 3) & 3)) < waterZ))
        return GameCommandFail(TextCannotBuildUnderwater);

    const uint8_t slope = surface.SurfaceSlope();
    int32_t bottom = surface.baseHeight;
    int32_t top = bottom + WallBoxHeight;
    // The room tested is 8 units on flat land, 12 on a slope and 16 on a steep one.
    if (slope & SlopeCornerBits) top += SlopeRiseHeight;
    if (slope & SlopeSteepBit) top += SlopeRiseHeight;
    const int32_t water = surface.SurfaceWaterLevel() * WaterLevelHeight;
    // Only the part above the water has to be clear. Flat land at 10 with water level 3 tests 12
    // to 18; the maximum keeps the top from falling below the new bottom in deep water.
    if (water > bottom) {
        bottom = water;
        top = std::max(top, water);
    }
    if (WallClearanceCheck(tile.x, tile.y, uint8_t(bottom), uint8_t(top), uint8_t(edge)))
        return GameCommandFailure;

    MapElement* wall = WallRecordAt(tile.x, tile.y);
    if (wall == nullptr) {
        // Only a new record needs space; a wall on another edge goes into the record already
        // there.
        if (!MapElementSpaceEnsure()) return GameCommandFailure;
        if (flags & GameCommandFlagApply) {
            const uint8_t landBase = MapSurfaceAt(tile.x, tile.y)->baseHeight;
            wall = MapElementInsert(tile.x, tile.y, landBase, 0);
            if (wall == nullptr) return GameCommandFailure;
            wall->WallInit({.clearanceHeight = uint8_t(landBase + WallRecordHeight), .slope = slope});
        }
    } else if (wall->WallTypeOnEdge(uint8_t(edge)) == type) {
        return 0;
    }
    // In a test the pointer may still be null here, so it must not be used outside this block.
    if (flags & GameCommandFlagApply) {
        wall->SetWallTypeOnEdge(uint8_t(edge), uint8_t(type));
        // The colour belongs to the whole record, so it also applies to the tile's other
        // colourable walls.
        if (coloured) wall->SetWallColour(uint8_t(colour));
    }
    return WallTypeCost[type];
}

int32_t WallRemove(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile tile;
    if (!SceneryCommandBegin(args, tile)) return GameCommandFailure;
    if (LandOwnedCheck(tile.x, tile.y)) return GameCommandFailure;
    const uint32_t edge = args.values[0];
    if (edge > 3) return GameCommandFail(TextCannotRemoveThis);
    MapElement* wall = WallRecordAt(tile.x, tile.y);
    // Removing a wall that is not there counts as success.
    if (wall == nullptr || wall->WallTypeOnEdge(uint8_t(edge)) == WallNoType) return 0;
    if (flags & GameCommandFlagApply) {
        wall->SetWallTypeOnEdge(uint8_t(edge), WallNoType);
        // An empty record is not kept, and the pointer must not be used after this.
        if (!wall->WallHasAnyEdge()) MapElementRemove(wall);
    }
    return 0;
}

int32_t WallPlaceSend(int32_t x, int32_t y, uint8_t edge, uint8_t type, uint8_t colour, uint16_t errorTitle,
                      uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, edge, type, colour);
    return GameCommandSend(GameCommand::WallPlace, errorTitle, flags, args);
}

int32_t WallRemoveSend(int32_t x, int32_t y, uint8_t edge, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, edge);
    return GameCommandSend(GameCommand::WallRemove, TextCannotRemoveThis, flags, args);
}

void WallRemoveClicked(int32_t x, int32_t y, uint8_t slot) {
    // Turns an edge of the view back into an edge of the map, as PaintWall does when it reads
    // types: slot 0 in a view turned by 1 is edge 3.
    WallRemoveSend(x, y, uint8_t((slot - CurrentRotation) & 3));
}
