#include "ui/map_selection.h"

uint16_t MapSelectionFlags;
uint8_t MapSelectionType;
MapSelectionRectangle MapSelectionRect;
MapSelectionTile MapSelectionTiles[MapSelectionTileCapacity + 1] = {{MapSelectionTilesEnd, 0}};
uint16_t HighlightedEntity = HighlightedEntityNone;

void MapSelectionReset() {
    MapSelectionFlags = 0;
    MapSelectionType = 0;
    MapSelectionRect = {};
    MapSelectionTiles[0] = {MapSelectionTilesEnd, 0};
    HighlightedEntity = HighlightedEntityNone;
}
