/*
 * Carries out the placing and removing of small scenery as game commands, and packs the arguments
 * for sending them. Each handler runs its checks whether or not GameCommandFlagApply is set, and
 * inserts or removes the record only when it is. The result is a price, negative for a refund, or
 * GameCommandFailure. A removal names its record by contents: the sender copies the record's bytes
 * into the arguments, and the handler searches the tile for a record that still has them.
 */
#include "core/effects.h"
#include "core/game_state_image.h"
#include "park/park.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/map_clearance.h"
#include "core/random.h"
#include "core/scenery_command.h"
#include "core/scenery_tool.h"
#include "core/small_scenery.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"

namespace {

// The small scenery record on the tile with exactly this byte 0, base and bytes 4-7.
MapElement* SmallSceneryRecordAt(int32_t x, int32_t y, uint8_t firstByte, uint8_t baseHeight,
                                 uint32_t propertyWord) {
    // All four tests must hold, because a tile can carry several small scenery records. A record
    // whose bytes have changed since the command was sent no longer matches, and the result is
    // then null.
    return TileRecordFind(x, y, [&](const MapElement& element) {
        return element.Type() == MapElementTypeSmallScenery &&
               element.SmallSceneryTypeAndDirection() == firstByte && element.baseHeight == baseHeight &&
               element.SmallSceneryPropertyWord() == propertyWord;
    });
}

} // namespace

int32_t SmallSceneryPlace(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile tile;
    if (!SceneryCommandBegin(args, tile)) return GameCommandFailure;
    // Asked for in a test as well, so a lack of room is reported before anything is applied.
    if (!MapElementSpaceEnsure()) return GameCommandFailure;
    const uint32_t objectType = args.values[0];
    const uint32_t quarter = args.values[1];
    // The full 32-bit values are compared, before any narrowing to a byte could hide a large one.
    // The quarter must be 0..3 even for a full-tile object, since it is stored in the record
    // either way.
    if (objectType >= uint32_t(SmallSceneryTypeCount) || quarter > 3)
        return GameCommandFail(TextCannotConstructThisHere);
    const SmallSceneryObject& object = SmallSceneryObjectTable[objectType];
    const bool fullTile = (object.flags & SmallSceneryFullTile) != 0;

    int32_t pointX = tile.x + TileSize / 2;
    int32_t pointY = tile.y + TileSize / 2;
    // The land height is taken where the object will stand, so on a slope the quarters can give
    // different heights. Quarter 1 of a tile is sampled at x + 6, y + 22.
    if (!fullTile) {
        pointX = tile.x + QuarterOffsetTable[quarter].x - 1;
        pointY = tile.y + QuarterOffsetTable[quarter].y - 1;
    }
    const LandHeight land = LandHeightAt(pointX, pointY);
    const int32_t z = land.z;
    if (LandBuildRightsCheck(pointX, pointY, z)) return GameCommandFailure;
    if (flags & GameCommandFlagApply) LitterRemoveAt(pointX, pointY, z);
    const MapElement& surface = *MapSurfaceAt(tile.x, tile.y);
    // A water level of 0 gives -1 here, so dry land at height 0 or above passes.
    if (surface.SurfaceWaterLevel() * WaterLevelWorldZ - 1 > z)
        return GameCommandFail(TextCannotBuildUnderwater);
    if ((object.flags & SmallSceneryNeedsLevelLand) && surface.SurfaceSlope() != 0)
        return GameCommandFail(TextLevelLandRequired);

    // Quarter 0 gives bit 2 (mask 4) and quarter 3 gives bit 1 (mask 2). The same mask is used for
    // the clearance test and for the inserted record, so the two must agree.
    const uint8_t quarters = fullTile ? MapElementQuartersMask : QuarterBitOf(uint8_t(quarter));
    const uint8_t base = uint8_t(z / HeightUnitWorldZ);
    const uint8_t clearance = uint8_t(base + object.height / HeightUnitWorldZ);
    if (MapClearanceCheck(tile.x, tile.y, base, clearance, uint8_t(quarters | ClearanceNoGroundTest)))
        return GameCommandFailure;

    if (flags & GameCommandFlagApply) {
        // Only the apply pass draws, so a test leaves the random stream where it was.
        const uint8_t facing =
            (object.flags & SmallSceneryDirectional) ? SceneryRotation : uint8_t(RandomNext() >> 8);
        MapElement* element = MapElementInsert(tile.x, tile.y, base, quarters);
        if (element == nullptr) return GameCommandFailure;
        // The direction is stored free of the view's rotation: facing 0 while the view is turned
        // by 1 is kept as 3.
        element->SmallSceneryInit({.direction = uint8_t((facing - CurrentRotation) & 3),
                                   .quarterIndex = uint8_t(quarter),
                                   .clearanceHeight = clearance,
                                   .type = uint8_t(objectType),
                                   .age = 0});
        if (object.flags & SmallSceneryAnimated)
            MapAnimationAdd(tile.x, tile.y, base, MapAnimationSmallScenery);
    }
    return SmallSceneryPriceTable[objectType].price * SceneryPriceUnit;
}

int32_t SmallSceneryRemove(uint16_t flags, GameCommandArgs& args) {
    SceneryCommandTile tile;
    if (!SceneryCommandBegin(args, tile)) return GameCommandFailure;
    // The type is the lowest byte of the property word. That whole word is compared with the
    // record later, so the height and refund looked up here belong to the record that is removed.
    const uint8_t objectType = uint8_t(args.values[1]);
    // These ranges make the casts to uint8_t below lossless; without them a too large value could
    // wrap round and match another record.
    if (objectType >= SmallSceneryTypeCount || args.values[0] > 0xff || args.z < 0 || args.z > 0xff)
        return GameCommandFail(TextCannotRemoveThis);
    // The limit is exclusive: height 64 may still be removed, 65 may not.
    if ((GameState.parkRecord.flags & ParkFlagLandscapeChangesForbidden) &&
        SmallSceneryObjectTable[objectType].height > SmallSceneryProtectedHeight)
        return GameCommandFail(TextForbiddenByLocalAuthority);
    if (LandOwnedCheck(tile.x, tile.y)) return GameCommandFailure;
    MapElement* element =
        SmallSceneryRecordAt(tile.x, tile.y, uint8_t(args.values[0]), uint8_t(args.z), args.values[1]);
    if (element == nullptr) return GameCommandFail(TextCannotRemoveThis);
    if (flags & GameCommandFlagApply) MapElementRemove(element);
    // A removal price of -3 in the table comes back as -30, a refund.
    return SmallSceneryPriceTable[objectType].removalPrice * SceneryPriceUnit;
}

int32_t SmallSceneryPlaceSend(int32_t x, int32_t y, uint8_t objectType, uint8_t quarter, uint16_t errorTitle,
                              uint16_t flags) {
    // The height is sent as 0 because the handler works it out from the land.
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, objectType, quarter);
    return GameCommandSend(GameCommand::SmallSceneryPlace, errorTitle, flags, args);
}

int32_t SmallSceneryRemoveSend(int32_t x, int32_t y, const MapElement& record, uint16_t flags) {
    // Everything is copied out of the record here, so the handler needs no pointer to it.
    GameCommandArgs args =
        GameCommandArgsAt(x, y, record.baseHeight, record.SmallSceneryTypeAndDirection(),
                          record.SmallSceneryPropertyWord());
    return GameCommandSend(GameCommand::SmallSceneryRemove, TextCannotRemoveThis, flags, args);
}

void SmallSceneryRemoveClicked(int32_t x, int32_t y, const MapElement& record) {
    SmallSceneryRemoveSend(x, y, record);
}
