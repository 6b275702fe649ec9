/*
 * Places and removes large scenery as game commands that change the map only when the apply flag
 * is set and return the cost or GameCommandFailure. Both turn the object's tile list about its
 * origin through TilePlaceOf, so a removal reaches the same tiles the placement filled. Placing
 * checks and inserts one tile at a time, undoing the earlier ones when a later one fails. Removing
 * checks the ownership of every tile before it touches the first. The send functions pack the
 * arguments and go through GameCommandSend.
 */
#include <algorithm>

#include "core/effects.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/scenery_command.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "paint/land_height.h"

namespace {

constexpr uint32_t ColourLimit = 32;

// Where one tile of an object stands after turning. Its z is in world units and must be divided by
// HeightUnitWorldZ before it is compared with a record's base height.
struct TilePlace {
    int32_t x;
    int32_t y;
    int32_t z; // world
};

TilePlace TilePlaceOf(const LargeSceneryTile& tile, int32_t originX, int32_t originY, int32_t originZ,
                      uint8_t direction) {
    // Only x and y turn with the direction; the tile's height offset is added unchanged.
    const LargeSceneryOffset offset = LargeSceneryOffsetRotate(tile.x, tile.y, direction);
    return {originX + offset.x, originY + offset.y, originZ + tile.z};
}

// The top of the land on the tile: its base, raised for a slope and again for a steep one.
int32_t LandTopAt(int32_t x, int32_t y) {
    // The surface is used without a null test, so the caller must pass a tile on the map.
    const MapElement* surface = MapSurfaceAt(x, y);
    int32_t top = surface->baseHeight * HeightUnitWorldZ;
    if (surface->SurfaceSlope() & SlopeCornerBits) top += SlopeRiseWorld;
    if (surface->SurfaceSlope() & SlopeSteepBit) top += SlopeRiseWorld;
    return top;
}

// The large scenery record at a base height on the tile; with `object` given, only one of that
// object's tile `tile`.
MapElement* LargeSceneryRecordAt(int32_t x, int32_t y, uint8_t baseHeight, int object = -1, int tile = -1) {
    return TileRecordFind(x, y, [&](const MapElement& element) {
        // Marked records are passed over. A negative `object` turns off the identity test, and
        // `tile` is then ignored too.
        return element.Type() == MapElementTypeLargeScenery && !element.IsMarked() &&
               element.baseHeight == baseHeight &&
               (object < 0 || (element.LargeSceneryObject() == object && element.LargeSceneryTile() == tile));
    });
}

// Returns true when the tile may not be built on, as the checks it calls do.
bool TileChecksFail(const LargeSceneryTile& tile, const TilePlace& place, uint8_t direction) {
    const int32_t base = place.z / HeightUnitWorldZ;
    const int32_t top = base + tile.clearance / HeightUnitWorldZ;
    // Both heights are narrowed to a byte below. A base of 250 with 6 units of clearance gives a
    // top of 256 and is refused, while 255 still fits.
    if (base < 0 || top > 0xff) {
        GameCommandErrorText = TextCannotConstructThisHere;
        return true;
    }
    const uint8_t quarters = LargeSceneryQuartersRotate(tile.flags, direction);
    if (MapClearanceCheck(place.x, place.y, uint8_t(base), uint8_t(top), quarters)) return true;
    if (ClearanceResult & ClearanceUnderground) {
        GameCommandErrorText = TextCanOnlyBuildAboveGround;
        return true;
    }
    if (ClearanceResult & ClearancePartlyInWater) {
        GameCommandErrorText = TextCannotBuildUnderwater;
        return true;
    }
    // The land must be flat and exactly at the tile's base. The object is set on its highest land,
    // so a tile with no height offset fails here when its own land is lower.
    if (tile.flags & LargeSceneryTileNeedsLevelLand) {
        const MapElement* surface = MapSurfaceAt(place.x, place.y);
        if (surface->SurfaceSlope() != 0 || surface->baseHeight != base) {
            GameCommandErrorText = TextLevelLandRequired;
            return true;
        }
    }
    return LandBuildRightsCheck(place.x, place.y, base * HeightUnitWorldZ);
}

// Takes away the records of the object's first `count` tiles, for an apply pass that ran out of room.
void TilesRemove(uint16_t object, int count, int32_t originX, int32_t originY, int32_t originZ,
                 uint8_t direction) {
    for (int index = 0; index < count; index++) {
        const TilePlace place =
            TilePlaceOf(LargeSceneryTileTable[object][index], originX, originY, originZ, direction);
        // The record is looked up afresh for each tile, because MapElementRemove shifts the later
        // records of a run down. Matching object and tile index spares another object's record at
        // the same base height; a tile with no record is skipped.
        MapElement* element =
            LargeSceneryRecordAt(place.x, place.y, uint8_t(place.z / HeightUnitWorldZ), object, index);
        if (element != nullptr) MapElementRemove(element);
    }
}

} // namespace

int32_t LargeSceneryPlace(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile origin;
    if (!SceneryCommandBegin(args, origin)) return GameCommandFailure;
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    const uint32_t direction = args.values[0];
    const uint32_t object = args.values[1];
    const uint32_t primary = args.values[2];
    const uint32_t secondary = args.values[3];
    // The values are tested at full width, before the casts below: a direction of 256 would
    // otherwise narrow to 0 and pass.
    if (direction > 3 || object >= uint32_t(LargeSceneryObjectCount) || primary >= ColourLimit ||
        secondary >= ColourLimit)
        return GameCommandFail(TextCannotConstructThisHere);
    const LargeSceneryTile* tiles = LargeSceneryTileTable[object];
    const int tileCount = LargeSceneryTileCount(uint16_t(object));

    // The origin's height comes from the highest land under the object. With land tops of 64 and
    // 80, it is 80. Only x and y matter in this pass, so the origin height is given as 0, and
    // tiles off the map are left out because LandTopAt needs a surface.
    int32_t landTop = 0;
    for (int index = 0; index < tileCount; index++) {
        const TilePlace place = TilePlaceOf(tiles[index], origin.x, origin.y, 0, uint8_t(direction));
        if (WorldInMap(place.x, place.y)) landTop = std::max(landTop, LandTopAt(place.x, place.y));
    }

    for (int index = 0; index < tileCount; index++) {
        const TilePlace place = TilePlaceOf(tiles[index], origin.x, origin.y, landTop, uint8_t(direction));
        if (TileChecksFail(tiles[index], place, uint8_t(direction))) {
            // An apply pass has already inserted tiles 0 to index - 1, so exactly those are taken
            // back. A pass without the flag has inserted nothing.
            if (flags & GameCommandFlagApply)
                TilesRemove(uint16_t(object), index, origin.x, origin.y, landTop, uint8_t(direction));
            return GameCommandFailure;
        }
        if (!(flags & GameCommandFlagApply)) continue;
        const uint8_t base = uint8_t(place.z / HeightUnitWorldZ);
        LitterRemoveAt(place.x, place.y, place.z);
        WallsRemoveInHeightRange(place.x, place.y, place.z);
        MapElement* element = MapElementInsert(
            place.x, place.y, base, LargeSceneryQuartersRotate(tiles[index].flags, uint8_t(direction)));
        // Insertion can still fail after the space check at the start, since the tile's whole run
        // must also fit at the store's end.
        if (element == nullptr) {
            TilesRemove(uint16_t(object), index, origin.x, origin.y, landTop, uint8_t(direction));
            return GameCommandFailure;
        }
        // MapElementInsert leaves the clearance equal to the base and the remaining data zero, so
        // the record is filled in here. The tile index stored is what later leads back from this
        // record to the whole object.
        element->LargeSceneryInit(
            {.direction = uint8_t(direction),
             .clearanceHeight = uint8_t(base + tiles[index].clearance / HeightUnitWorldZ),
             .object = uint16_t(object),
             .tile = uint8_t(index),
             .primaryColour = uint8_t(primary),
             .secondaryColour = uint8_t(secondary)});
    }
    return LargeSceneryObjectTable[object].price * SceneryPriceUnit;
}

int32_t LargeSceneryRemove(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile tile;
    if (!SceneryCommandBegin(args, tile)) return GameCommandFailure;
    // Checked before the cast to a byte, where 256 would become 0 and match a record at the wrong
    // height.
    if (args.z < 0 || args.z > 0xff) return GameCommandFail(TextCannotRemoveThis);
    const MapElement* found = LargeSceneryRecordAt(tile.x, tile.y, uint8_t(args.z));
    const LargeSceneryTile* foundTile = found == nullptr ? nullptr : LargeSceneryTileOf(*found);
    if (foundTile == nullptr) return GameCommandFail(TextCannotRemoveThis);
    // Object, direction and origin are copied out now, because `found` points into the element
    // store, whose records move during removal.
    const uint16_t object = found->LargeSceneryObject();
    const uint8_t direction = found->Direction();
    // Steps back from the clicked tile to the origin. At direction 0, a tile with offset 32, 0
    // found at 320, 64 gives the origin 288, 64.
    const LargeSceneryOffset offset = LargeSceneryOffsetRotate(foundTile->x, foundTile->y, direction);
    const int32_t originX = tile.x - offset.x;
    const int32_t originY = tile.y - offset.y;
    const int32_t originZ = found->baseHeight * HeightUnitWorldZ - foundTile->z;

    const LargeSceneryTile* tiles = LargeSceneryTileTable[object];
    const int tileCount = LargeSceneryTileCount(object);
    // All tiles are checked before anything is removed, so a refusal leaves the object whole.
    for (int index = 0; index < tileCount; index++) {
        const TilePlace place = TilePlaceOf(tiles[index], originX, originY, originZ, direction);
        if (LandOwnedCheck(place.x, place.y)) return GameCommandFailure;
    }
    if (flags & GameCommandFlagApply) {
        for (int index = 0; index < tileCount; index++) {
            const TilePlace place = TilePlaceOf(tiles[index], originX, originY, originZ, direction);
            LitterRemoveAt(place.x, place.y, place.z);
            WallsRemoveInHeightRange(place.x, place.y, place.z);
        }
        TilesRemove(object, tileCount, originX, originY, originZ, direction);
    }
    return LargeSceneryObjectTable[object].removalPrice * SceneryPriceUnit;
}

// The height is sent as 0 because LargeSceneryPlace takes it from the land.
int32_t LargeSceneryPlaceSend(int32_t x, int32_t y, uint8_t direction, uint8_t object, uint8_t primaryColour,
                              uint8_t secondaryColour, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, direction, object, primaryColour, secondaryColour);
    return GameCommandSend(GameCommand::LargeSceneryPlace, errorTitle, flags, args);
}

// The z argument carries the record's base height in height units, not a world height.
int32_t LargeSceneryRemoveSend(int32_t x, int32_t y, uint8_t baseHeight, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, baseHeight);
    return GameCommandSend(GameCommand::LargeSceneryRemove, TextCannotRemoveThis, flags, args);
}

void LargeSceneryRemoveClicked(int32_t x, int32_t y, const MapElement& record) {
    LargeSceneryRemoveSend(x, y, record.baseHeight);
}
