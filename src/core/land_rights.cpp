#include "core/land_rights.h"

#include "core/game_command.h"
#include "core/map.h"

namespace {

bool Refuse() {
    GameCommandErrorText = TextLandNotOwned;
    return true;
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
        const int32_t height = z / 4;
        if (height < surface->baseHeight || height > surface->baseHeight + 4) return false;
    }
    return Refuse();
}

void ParkFenceUpdate(int32_t, int32_t) {}
