// What pleases a guest about where it stands.
#include <cstdlib>

#include "core/footpath.h"
#include "core/map.h"
#include "people/guest.h"
#include "rides/ride.h"
#include "rides/ride_type.h"

namespace {

// Tiles to each side of the guest's own tile, so the scan covers 11 by 11 tiles.
constexpr int ScenicReach = 5;
// World units on each axis, equal to five tiles of 32.
constexpr int LitterReach = 160;

} // namespace

uint8_t GuestScenicCheck(int32_t x, int32_t y, int32_t z) {
    const MapElement* land = MapSurfaceAt(x, y);
    // A guest below the land surface gets 0 before anything is counted.
    if (land == nullptr || land->baseHeight * HeightUnitWorldZ > z) return 0;
    int scenery = 0;
    int fountains = 0;
    int dirt = 0;
    uint8_t music = 0;
    const int32_t centreX = x >> 5;
    const int32_t centreY = y >> 5;
    for (int32_t tileY = centreY - ScenicReach; tileY <= centreY + ScenicReach; tileY++) {
        for (int32_t tileX = centreX - ScenicReach; tileX <= centreX + ScenicReach; tileX++) {
            if (!TileInMap(tileX, tileY)) continue;
            TileFind(tileX, tileY, [&](const MapElement& element) {
                switch (element.Type()) {
                case MapElementTypeSmallScenery:
                case MapElementTypeLargeScenery:
                    scenery++;
                    break;
                case MapElementTypePath:
                    if (element.PathAddition() == FootpathAdditionFountain) fountains++;
                    if (FootpathAdditionIsBroken(element.PathAddition())) dirt++;
                    break;
                case MapElementTypeTrack: {
                    const RideRecord* ride = RideGet(element.TrackRide());
                    if (ride == nullptr || ride->status != RideStatusOpen || ride->musicStyle == 0xff) break;
                    // The two ride types set separate bits, so the test for 1 below holds only
                    // when merry-go-rounds play and no bumper cars do.
                    if (ride->type == RideTypeMerryGoRound) music |= 1;
                    if (ride->type == RideTypeBumperCars) music |= 2;
                    break;
                }
                default:
                    break;
                }
                return false;
            });
            EntitiesAtForEach(int16_t(tileX * TileSize), int16_t(tileY * TileSize), [&](Entity& entity) {
                // Litter is measured from the guest's exact position, not by tile, so pieces in
                // the outer tiles can fall outside the reach.
                if (entity.type == EntityTypeLitter && std::abs(entity.x - x) <= LitterReach &&
                    std::abs(entity.y - y) <= LitterReach)
                    dirt++;
            });
        }
    }
    // The order ranks the results. Five fountains with dirt 10 give 3, while 40 scenery pieces
    // with that dirt fail the second test and can still give 4 through music.
    if (fountains >= 5 && dirt < 20) return 3;
    if (scenery >= 40 && dirt < 8) return 1;
    if (music == 1 && dirt < 20) return 4;
    if (dirt < 2) return 2;
    return 0;
}
