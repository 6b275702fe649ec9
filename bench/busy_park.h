#pragma once
// A busy park for the benchmarks: an avenue from the park entrance with side walks and cross walks,
// and guests walking them, on the flat owned land of coaster_build.h.
#include <cstdlib>

#include "coaster_build.h"
#include "core/entrance.h"
#include "core/footpath.h"
#include "people/guest.h"
#include "people/path_walking.h"

namespace busy_park {

using namespace coaster_build;

inline constexpr int AvenueY = 64;
inline constexpr int AvenueFirst = 20;
inline constexpr int AvenueLast = 100;
inline constexpr int SideWalkSpacing = 8;
inline constexpr int SideWalkLength = 24;
inline constexpr int SideWalks = (AvenueLast - AvenueFirst) / SideWalkSpacing;

// A park laid out as parks are: the entrance at the west end of an avenue, side walks leaving it
// every eight tiles to both sides, each with a cross walk half way along.
inline void ParkWalks() {
    ParkEntrancePlaceSend(AvenueFirst * TileSize, AvenueY * TileSize, Land / 4, 0, 0, Free);
    for (int x = AvenueFirst + 1; x <= AvenueLast; x++)
        FootpathPlaceSend(x, AvenueY, Land, 1, 0, FootpathAdditionNone, Free);
    for (int x = AvenueFirst + SideWalkSpacing; x <= AvenueLast; x += SideWalkSpacing)
        for (int y = AvenueY - SideWalkLength; y <= AvenueY + SideWalkLength; y++) {
            if (y != AvenueY) FootpathPlaceSend(x, y, Land, 1, 0, FootpathAdditionNone, Free);
            if (std::abs(y - AvenueY) == SideWalkLength / 2)
                for (int across = 1; across < 4; across++)
                    FootpathPlaceSend(x + across, y, Land, 1, 0, FootpathAdditionNone, Free);
        }
}

// A guest inside the park, about to land on the walk at the tile and walk on.
inline Entity* GuestWalking(int tileX, int tileY) {
    Entity* guest = GuestCreate(tileX * TileSize + 16, tileY * TileSize + 16, Land * HeightUnitWorldZ);
    if (guest == nullptr) return nullptr;
    PersonRecord& fields = PersonOf(*guest);
    fields.outsidePark = 0;
    fields.tileX = int16_t(tileX * TileSize);
    fields.tileY = int16_t(tileY * TileSize);
    fields.tileHeight = Land;
    GameState.parkRecord.guestsHeadingForPark--;
    GameState.parkRecord.guestsInPark++;
    return guest;
}

// Guests spread along the avenue and the side walks.
inline void GuestsOnTheWalks(int count) {
    for (int i = 0; i < count; i++) {
        const int sideWalk = AvenueFirst + SideWalkSpacing * (1 + i % SideWalks);
        const int y = AvenueY - SideWalkLength + (i * 7) % (2 * SideWalkLength + 1);
        if (GuestWalking(sideWalk, y) == nullptr) return;
    }
}

} // namespace busy_park
