// LandRightsBuy: buying and giving up land and construction rights, and offering them for sale.
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "park/finance.h"

namespace {

// The fence bits of the tile and of its four neighbours follow its ownership.
void FencesAroundUpdate(int32_t x, int32_t y) {
    // Must run after the new ownership is stored, because ParkFenceUpdate reads it back from the
    // map. Diagonal tiles are left out since no fence bit depends on them.
    ParkFenceUpdate(x, y);
    ParkFenceUpdate(x - TileSize, y);
    ParkFenceUpdate(x + TileSize, y);
    ParkFenceUpdate(x, y - TileSize);
    ParkFenceUpdate(x, y + TileSize);
}

} // namespace

int32_t LandRightsBuy(uint16_t flags, GameCommandArgs& args) {
    // Rounds down to the tile's corner, which works only while TileSize is a power of two.
    const int32_t x = args.x & ~(TileSize - 1), y = args.y & ~(TileSize - 1);
    const uint32_t operation = args.values[0];
    const int32_t centreX = x + TileSize / 2, centreY = y + TileSize / 2;
    // Set ahead of the checks, so a refused command has its position recorded too.
    GameCommandPosition = {int16_t(centreX), int16_t(centreY), int16_t(SurfaceBaseZ(centreX, centreY))};
    if (!WorldInMap(args.x, args.y)) return GameCommandFail(TextOffEdgeOfMap);
    if (operation >= LandRightsOperationCount) return GameCommandFail(TextCannotChangeThis);

    MapElement& surface = *MapSurfaceAt(x, y);
    const uint8_t ownership = surface.SurfaceOwnership();
    // Without this flag the same checks run and the same price is returned, but the map stays as
    // it was.
    const bool apply = flags & GameCommandFlagApply;
    const ParkRecord& park = GameState.parkRecord;
    switch (operation) {
    case LandRightsBuyLand:
        // Land already owned succeeds at no cost, so a repeated purchase is not charged twice.
        if (ownership & OwnershipLandOwned) return 0;
        if (!(ownership & OwnershipLandForSale)) return GameCommandFail(TextLandNotForSale);
        if (apply) {
            // The for-sale bit stays set, so land given up later can be bought again.
            surface.SetSurfaceOwnership(ownership | OwnershipLandOwned);
            FencesAroundUpdate(x, y);
        }
        return park.landPrice;
    case LandRightsGiveUpLand:
        if (apply) {
            // Construction rights go together with the land, while the for-sale bits remain: 0xb0
            // becomes 0x80.
            surface.SetSurfaceOwnership(ownership & ~(OwnershipLandOwned | OwnershipConstructionRightsOwned));
            FencesAroundUpdate(x, y);
        }
        return 0;
    case LandRightsBuyConstructionRights:
        // Owned land already passes LandBuildRightsCheck at any height, so rights on it would add
        // nothing and cost nothing.
        if (ownership & (OwnershipLandOwned | OwnershipConstructionRightsOwned)) return 0;
        if (!(ownership & OwnershipConstructionRightsForSale)) return GameCommandFail(TextRightsNotForSale);
        // No fence update is needed here, as fences depend on OwnershipLandOwned and not on
        // construction rights.
        if (apply) surface.SetSurfaceOwnership(ownership | OwnershipConstructionRightsOwned);
        return park.constructionRightsPrice;
    case LandRightsGiveUpConstructionRights:
        if (apply) surface.SetSurfaceOwnership(ownership & ~OwnershipConstructionRightsOwned);
        return 0;
    case LandRightsOfferLandForSale:
        if (apply) surface.SetSurfaceOwnership(ownership | OwnershipLandForSale);
        return 0;
    // Only operation 5 gets here, because larger values were refused before the switch.
    default: // LandRightsOfferConstructionRightsForSale
        if (apply) surface.SetSurfaceOwnership(ownership | OwnershipConstructionRightsForSale);
        return 0;
    }
}

int32_t LandRightsBuySend(int32_t x, int32_t y, uint8_t operation, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0, operation);
    return GameCommandSend(GameCommand::LandRightsBuy, errorTitle, flags, args);
}
