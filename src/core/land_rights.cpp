/*
 * Decides whether the park may act on a tile and keeps the fence bits that share a byte with the
 * ownership bits. Both checks return true for a refusal and leave the reason in
 * GameCommandErrorText. ParkFenceUpdate reads four neighbours but writes only its own tile, so a
 * change of land ownership must be followed by a call for the tile and for each neighbour.
 */
#include "core/land_rights.h"

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"

namespace {

bool Refuse() {
    GameCommandErrorText = TextLandNotOwned;
    return true;
}

bool Owned(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    return surface != nullptr && (surface->SurfaceOwnership() & OwnershipLandOwned);
}

// The park entrance stands in the fence line and keeps it open.
bool HasParkEntrance(const MapElement& surface) {
    // The scan starts at the surface and runs through the elements stored after it, up to the
    // tile's last; the count bounds it if no last mark turns up.
    for (uint32_t index = MapElementIndex(&surface); index < uint32_t(MapElementCount); index++) {
        const MapElement& element = GameState.mapElementStore[index];
        if (element.Type() == MapElementTypeEntrance && element.EntranceKindOf() == EntranceKindParkEntrance)
            return true;
        if (element.IsLastForTile()) break;
    }
    return false;
}

void ShowCountAcquire(uint8_t& count) {
    if (count < UINT8_MAX) count++;
}

void ShowCountRelease(uint8_t& count) {
    // A release without a matching acquire stays at 0 instead of wrapping to 255 users.
    if (count > 0) count--;
}

} // namespace

bool LandOwnedCheck(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr || !(surface->SurfaceOwnership() & OwnershipLandOwned)) return Refuse();
    return false;
}

bool LandBuildRightsCheck(int32_t x, int32_t y, int32_t z) {
    const MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr) return Refuse();
    const uint8_t ownership = surface->SurfaceOwnership();
    if (ownership & OwnershipLandOwned) return false;
    if (ownership & OwnershipConstructionRightsOwned) {
        // Brings z to the units of baseHeight. With baseHeight 14, z 56 to 75 gives 14 to 18 and
        // is refused; z 55 (13) and z 76 (19) pass.
        const int32_t height = z / 4;
        if (height < surface->baseHeight || height > surface->baseHeight + 4) return false;
    }
    return Refuse();
}

void ParkFenceUpdate(int32_t x, int32_t y) {
    MapElement* surface = MapSurfaceAt(x, y);
    if (surface == nullptr) return;
    // Old fence bits go first, so the result depends on present ownership alone. The fence is kept
    // on the unowned side: owned land ends with none.
    uint8_t ownership = surface->SurfaceOwnership() & ~OwnershipFenceMask;
    if (!(ownership & OwnershipLandOwned) && !HasParkEntrance(*surface)) {
        if (Owned(x - TileSize, y)) ownership |= OwnershipFenceMinusX;
        if (Owned(x, y - TileSize)) ownership |= OwnershipFenceMinusY;
        if (Owned(x + TileSize, y)) ownership |= OwnershipFencePlusX;
        if (Owned(x, y + TileSize)) ownership |= OwnershipFencePlusY;
    }
    surface->SetSurfaceOwnership(ownership);
}

uint8_t LandOwnershipShowCount;
uint8_t ConstructionRightsShowCount;

void LandOwnershipShowAcquire() {
    ShowCountAcquire(LandOwnershipShowCount);
}
void LandOwnershipShowRelease() {
    ShowCountRelease(LandOwnershipShowCount);
}
void ConstructionRightsShowAcquire() {
    ShowCountAcquire(ConstructionRightsShowCount);
}
void ConstructionRightsShowRelease() {
    ShowCountRelease(ConstructionRightsShowCount);
}
