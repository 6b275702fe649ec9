/*
 * Holds what the tools mark on the land and asks for those tiles to be redrawn. Invalidation works
 * from the present flags and shapes, so it has to run before a selection is changed or reset if
 * the old marks are to be redrawn.
 */
#include "ui/map_selection.h"

#include "ui/viewport.h"

uint16_t MapSelectionFlags;
uint8_t MapSelectionType;
MapSelectionRectangle MapSelectionRect;
// The extra entry leaves room for the end marker after a full list.
MapSelectionTile MapSelectionTiles[MapSelectionTileCapacity + 1] = {{MapSelectionTilesEnd, 0}};
uint16_t HighlightedEntity = HighlightedEntityNone;
MapArrowRecord MapArrow;

void MapSelectionReset() {
    MapSelectionFlags = 0;
    MapSelectionType = 0;
    MapSelectionRect = {};
    MapSelectionTiles[0] = {MapSelectionTilesEnd, 0};
    HighlightedEntity = HighlightedEntityNone;
}

void MapSelectionInvalidate() {
    if (MapSelectionFlags & MapSelectionFlagRectangle) {
        const MapSelectionRectangle r = MapSelectionRect;
        // A reversed rectangle marks nothing, and each axis stops after 256 tiles.
        for (int32_t x = r.x1; x <= r.x2 && x - r.x1 < 32 * 256; x += 32)
            for (int32_t y = r.y1; y <= r.y2 && y - r.y1 < 32 * 256; y += 32)
                MapPositionInvalidate(x, y);
    }
    if (MapSelectionFlags & MapSelectionFlagTiles)
        for (int i = 0; i < MapSelectionTileCapacity && MapSelectionTiles[i].x != MapSelectionTilesEnd; i++)
            MapPositionInvalidate(MapSelectionTiles[i].x, MapSelectionTiles[i].y);
}
