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

// Turns view flags of the main view on or off; the main window is redrawn when one changed.
void MainViewFlagsChange(uint16_t flags, bool on);
// What building does to the main view: 0 clears the underground, see-through, support, height
// mark and people flags; 1 shows the view underground; 2 shows the track's height marks.
inline constexpr uint8_t ViewportConstructionClear = 0;
inline constexpr uint8_t ViewportConstructionUnderground = 1;
inline constexpr uint8_t ViewportConstructionTrackHeights = 2;
void ViewportConstructionFlags(uint8_t operation);
