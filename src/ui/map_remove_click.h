#pragma once
// A right click on the map while a building tool is in use removes the object under it.
#include <cstdint>

// Removes the scenery, wall, path or path item under the screen point, when building.
void MapObjectRemoveClick(int32_t x, int32_t y);
