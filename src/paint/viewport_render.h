#pragma once
// Turning the part of the map a viewport shows into pixels: strips 32 view units wide, each one
// paint run over the tiles and entities that can reach it.
#include <cstdint>

#include "gfx/draw_target.h"
#include "paint/viewport_record.h"

// The tallest region one call renders; taller ones are rendered in parts of this height so that
// a paint run never has more tiles to hold than its pool was made for.
inline constexpr int32_t PaintRegionMaxHeight = 384;
inline constexpr int32_t PaintStripWidth = 32;
inline constexpr uint8_t UndergroundBackgroundColour = 10;
inline constexpr uint32_t MapEdgeImage = 0x579F;
// Four arrows by view direction, four more the same, then four pointing diagonally.
inline constexpr uint32_t MapArrowImage = 0x5793;

// The target of the strip being painted; PaintDrawTarget points to it meanwhile.
extern DrawTarget PaintStripTarget;
// Numbers each render (ViewportRenderClipped), 0 outside one. Nothing changes the map while a
// render runs, so what a painter works out from the map alone holds until the number changes.
extern uint64_t PaintRenderNumber;
// Fill mode by weather gloom level (0 none).
extern const uint32_t WeatherGloomFillTable[4];

// Redraws the part of the viewport that the target covers.
void ViewportRender(const ViewportRecord& viewport, const DrawTarget& target);
// Redraws screen rectangle left..right, top..bottom (right and bottom excluded) of the viewport
// into the screen target; nothing when it misses the viewport or the target.
void ViewportRenderClipped(const ViewportRecord& viewport, const DrawTarget& target, int32_t left,
                           int32_t top, int32_t right, int32_t bottom);
// The strip loop over a view rectangle (right and bottom excluded).
void ViewportRenderRegion(const ViewportRecord& viewport, const DrawTarget& target, int32_t left, int32_t top,
                          int32_t right, int32_t bottom);
// Walks the tiles and tile entities that can reach PaintDrawTarget, back to front.
void PaintViewportTiles();
