#include "core/map.h"

#include <algorithm>
#include <cstring>

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"

uint32_t TilePointerTable[MapTileCount];
uint32_t MapElementsEnd;

namespace {

// Compaction steps tried before a full rewrite when the store runs short.
constexpr int CompactBurstSteps = 1000;

// Defragmentation's staging copy; run-time scratch, never part of the saved game.
MapElement DefragmentBuffer[MapElementCount];

MapElement* Store() {
    return GameState.mapElementStore;
}

// Records in the run starting at `first`, or 0 when the run does not end within the store.
uint32_t RunLength(const MapElement* store, uint32_t first) {
    for (uint32_t i = first; i < uint32_t(MapElementCount); i++) {
        if (store[i].IsLastForTile()) return i - first + 1;
    }
    return 0;
}

uint32_t FreeSlotsAtEnd() {
    return uint32_t(MapElementCount) - MapElementsEnd;
}

// Compacts, then rewrites the store, until `slots` records fit after its end.
bool SpaceEnsureFor(uint32_t slots) {
    if (FreeSlotsAtEnd() >= slots) return true;
    for (int i = 0; i < CompactBurstSteps; i++)
        MapCompactStep();
    if (FreeSlotsAtEnd() >= slots) return true;
    MapElementsDefragment();
    if (FreeSlotsAtEnd() >= slots) return true;
    GameCommandErrorText = TextLandscapeDataAreaFull;
    return false;
}

} // namespace

MapElement* MapSurfaceAt(int32_t x, int32_t y) {
    return MapTileFirstAt(x, y);
}

void MapFlatOwnedLay(uint8_t height) {
    MapReset();
    for (int y = 0; y < MapSize; y++)
        for (int x = 0; x < MapSize; x++) {
            MapElement& surface = *MapTileFirst(x, y);
            surface = MapElement{0, MapElementLastForTile, height, height, {0, 0, 1, 0}};
            surface.SetSurfaceOwnership(OwnershipLandOwned);
        }
    TilePointersRebuild();
}

void TilePointersRebuild() {
    const MapElement* store = Store();
    uint32_t position = 0;
    for (uint32_t tile = 0; tile < uint32_t(MapTileCount); tile++) {
        // A broken store (never a validated one) leaves the remaining tiles on the last record.
        if (position >= uint32_t(MapElementCount)) position = MapElementCount - 1;
        TilePointerTable[tile] = position;
        uint32_t length = RunLength(store, position);
        position = length == 0 ? MapElementCount : position + length;
    }
    MapElementsEnd = position;
}

bool MapElementSpaceEnsure() {
    return SpaceEnsureFor(MapElementSpaceReserve);
}

MapElement* MapElementInsert(int32_t x, int32_t y, uint8_t baseHeight, uint8_t flags) {
    if (!WorldInMap(x, y)) return nullptr;
    uint32_t tile = TileIndex(x / TileSize, y / TileSize);
    // Compaction may move the run, so the tile pointer is read only after room is made.
    // The whole run moves to the store's end, so it and the new record must fit there.
    uint32_t length = RunLength(Store(), TilePointerTable[tile]);
    if (length == 0 || !SpaceEnsureFor(std::max(MapElementSpaceReserve, length + 1))) {
        GameCommandErrorText = TextLandscapeDataAreaFull;
        return nullptr;
    }

    MapElement* store = Store();
    uint32_t source = TilePointerTable[tile];
    uint32_t target = MapElementsEnd;
    TilePointerTable[tile] = target;

    // The surface always heads its run, even when the new record lies below it (underground paths).
    const uint32_t first = source;
    bool tileEnded = false;
    while (!tileEnded && (source == first || store[source].baseHeight <= baseHeight)) {
        store[target] = store[source];
        store[source].SetFree();
        tileEnded = store[target].IsLastForTile();
        source++;
        target++;
    }

    MapElement& inserted = store[target];
    inserted = MapElement{0, uint8_t(flags & ~MapElementLastForTile), baseHeight, baseHeight, {0, 0, 0, 0}};
    if (tileEnded) {
        store[target - 1].SetLastForTile(false);
        inserted.SetLastForTile(true);
    }
    target++;

    while (!tileEnded) {
        store[target] = store[source];
        store[source].SetFree();
        tileEnded = store[target].IsLastForTile();
        source++;
        target++;
    }
    MapElementsEnd = target;
    return &inserted;
}

void MapElementRemove(MapElement* element) {
    MapElement* store = Store();
    uint32_t index = MapElementIndex(element);
    if (index == 0 || index >= MapElementsEnd || element->IsFree()) return;
    // The surface heads its run; removing it would merge two tiles.
    if (element->Type() == MapElementTypeSurface) return;

    uint32_t slot = index;
    while (!store[slot].IsLastForTile() && slot + 1 < MapElementsEnd) {
        store[slot] = store[slot + 1];
        slot++;
    }
    store[slot - 1].SetLastForTile(true);
    store[slot].SetFree();
    if (slot + 1 == MapElementsEnd) MapElementsEnd--;
}

void MapCompactStep() {
    MapElement* store = Store();
    uint32_t tile = (GameState.mapCompactCursor + 1) & (MapTileCount - 1);
    GameState.mapCompactCursor = tile;

    uint32_t source = TilePointerTable[tile];
    uint32_t target = source;
    while (target > 0 && store[target - 1].IsFree())
        target--;
    if (target == source) return;

    TilePointerTable[tile] = target;
    bool tileEnded = false;
    while (!tileEnded && source < uint32_t(MapElementCount)) {
        store[target] = store[source];
        store[source].SetFree();
        tileEnded = store[target].IsLastForTile();
        source++;
        target++;
    }
    while (MapElementsEnd > 0 && store[MapElementsEnd - 1].IsFree())
        MapElementsEnd--;
}

void MapElementsDefragment() {
    const MapElement* store = Store();
    // Where the tiles' runs end when each tile starts right where the one before it ends, from the
    // store's start (0 when they do not): the store is then already as this would leave it. One
    // walk down the records with no branch on where a run ends, which no guess could follow.
    const auto inOrderEnd = [store]() -> uint32_t {
        if (TilePointerTable[0] != 0) return 0;
        uint32_t tile = 0;
        uint32_t misplaced = 0; // nonzero once a tile starts elsewhere
        for (uint32_t index = 0; index < uint32_t(MapElementCount); index++) {
            const uint32_t last = uint32_t(store[index].IsLastForTile());
            tile += last;
            if (tile == uint32_t(MapTileCount)) return misplaced == 0 ? index + 1 : 0;
            misplaced |= (TilePointerTable[tile] ^ (index + 1)) & (0u - last);
        }
        return 0;
    };
    if (const uint32_t end = inOrderEnd(); end != 0) {
        std::memset(&GameState.mapElementStore[end], 0,
                    (uint32_t(MapElementCount) - end) * sizeof(MapElement));
        MapElementsEnd = end;
        return;
    }
    uint32_t written = 0;
    bool whole = true; // every run ended and fitted, so each tile starts where its run was laid
    // Tiles whose elements follow one another in the store are copied as one stretch: in a store
    // already in order, that is all of them. The first stretch, when it already starts the store,
    // is where it belongs and is not copied at all.
    uint32_t inPlace = 0;
    uint32_t stretchFirst = 0, stretchLength = 0;
    auto stretchStage = [&] {
        if (stretchFirst == 0 && written == stretchLength)
            inPlace = stretchLength;
        else
            std::memcpy(&DefragmentBuffer[written - stretchLength], &store[stretchFirst],
                        stretchLength * sizeof(MapElement));
    };
    for (uint32_t tile = 0; tile < uint32_t(MapTileCount); tile++) {
        uint32_t first = TilePointerTable[tile];
        uint32_t length = RunLength(store, first);
        if (length > uint32_t(MapElementCount) - written) {
            length = uint32_t(MapElementCount) - written;
            whole = false;
        }
        if (length == 0) whole = false;
        if (first != stretchFirst + stretchLength) {
            stretchStage();
            stretchFirst = first;
            stretchLength = 0;
        }
        stretchLength += length;
        TilePointerTable[tile] = written;
        written += length;
    }
    stretchStage();
    std::memcpy(&GameState.mapElementStore[inPlace], &DefragmentBuffer[inPlace],
                (written - inPlace) * sizeof(MapElement));
    std::memset(&GameState.mapElementStore[written], 0,
                (uint32_t(MapElementCount) - written) * sizeof(MapElement));
    if (whole) {
        MapElementsEnd = written;
    } else {
        TilePointersRebuild();
    }
}

uint8_t MapQuarterOfPoint(int32_t x, int32_t y) {
    bool right = (x & (TileSize - 1)) >= TileSize / 2;
    bool low = (y & (TileSize - 1)) >= TileSize / 2;
    if (right) return low ? 1 : 2;
    return low ? 8 : 4;
}

MapElement* MapPointOccupied(int32_t x, int32_t y, int32_t z) {
    MapElement* element = MapTileFirstAt(x, y);
    if (element == nullptr) return nullptr;
    int32_t height = z / HeightUnitWorldZ;
    uint8_t quarter = MapQuarterOfPoint(x, y);
    for (uint32_t i = MapElementIndex(element); i < uint32_t(MapElementCount); i++) {
        MapElement& candidate = Store()[i];
        if (candidate.baseHeight <= height && height < candidate.clearanceHeight &&
            (candidate.Quarters() & quarter) != 0)
            return &candidate;
        if (candidate.IsLastForTile()) break;
    }
    return nullptr;
}

bool MapElementStoreValid(const MapElement (&store)[MapElementCount]) {
    uint32_t position = 0;
    for (uint32_t tile = 0; tile < uint32_t(MapTileCount); tile++) {
        if (position >= uint32_t(MapElementCount)) return false;
        const MapElement& surface = store[position];
        if (surface.IsFree() || surface.Type() != MapElementTypeSurface) return false;
        // One walk down the tile's run, which must end within the store.
        for (;; position++) {
            if (position >= uint32_t(MapElementCount)) return false;
            const MapElement& element = store[position];
            if (element.IsFree() || element.Type() >= MapElementTypeCount) return false;
            if (element.IsLastForTile()) break;
        }
        position++;
    }
    return true;
}
