#pragma once
// Viewports: redrawing the screen areas of entities and map tiles.
#include <cstdint>

struct Entity;

// The entity's screen bounds, in viewports of zoom 0 and 1; nothing when it is not on screen.
void EntityInvalidate(const Entity& entity);
// The same for zoom-0 viewports only.
void EntityInvalidateZoom0(const Entity& entity);
// The whole column of the tile at world x, y.
void MapPositionInvalidate(int32_t x, int32_t y);
// The tile at world x, y between world heights bottom and top, in all viewports.
void MapPositionRangeInvalidate(int32_t x, int32_t y, int32_t top, int32_t bottom);
void MapPositionRangeInvalidateZoom0(int32_t x, int32_t y, int32_t top, int32_t bottom);
void MapPositionRangeInvalidateZoom01(int32_t x, int32_t y, int32_t top, int32_t bottom);
