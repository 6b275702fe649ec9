#pragma once
// What the tutorial that comes with the game leaves in its park: land raised, path laid, a drinks
// stall open. Taken before and after it plays.
#include <cstdint>
#include <vector>

#include "core/game_state_image.h"
#include "core/map.h"
#include "rides/ride.h"
#include "rides/ride_type.h"

struct TutorialPark {
    std::vector<uint8_t> tileTops; // each tile's highest land corner, in height units
    int pathElements = 0;
    bool drinkStallOpen = false;
};

inline TutorialPark TutorialParkRead() {
    constexpr uint8_t CornersRaised = 0x0f, SteepCorner = 0x10, SlopeStep = 2;
    TutorialPark park;
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            uint8_t top = 0;
            for (const MapElement* e = MapTileFirst(x, y); e != nullptr; e++) {
                park.pathElements += e->Type() == MapElementTypePath;
                if (e->Type() == MapElementTypeSurface && top == 0) {
                    const uint8_t slope = e->SurfaceSlope();
                    top = uint8_t(e->baseHeight + ((slope & CornersRaised) ? SlopeStep : 0) +
                                  ((slope & SteepCorner) ? SlopeStep : 0));
                }
                if (e->IsLastForTile()) break;
            }
            park.tileTops.push_back(top);
        }
    for (const RideRecord& ride : GameState.rideArray)
        park.drinkStallOpen |= ride.type == RideTypeDrinkStall && ride.status == RideStatusOpen;
    return park;
}

inline int TilesRaised(const TutorialPark& before, const TutorialPark& after) {
    int raised = 0;
    for (size_t i = 0; i < after.tileTops.size() && i < before.tileTops.size(); i++)
        raised += after.tileTops[i] > before.tileTops[i];
    return raised;
}
