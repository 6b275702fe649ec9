#pragma once
// The painters of map elements and entities, called through one table each by element type and
// by entity type.
#include <cstdint>

struct MapElement;
struct Entity;

// direction = (element direction + CurrentRotation) & 3; z = base height x 4.
using MapElementPainter = void (*)(MapElement& element, uint8_t direction, int32_t z);
// imageDirection = (rotation x 8 + entity direction) & 31; z = the entity's z.
using EntityPainter = void (*)(Entity& entity, uint8_t imageDirection, int32_t z);

// Looked up at every call, so a test may stand in a painter of its own.
extern MapElementPainter MapElementPaintTable[7];
extern EntityPainter EntityPaintTable[4];

// Bits of PaintTileFlags.
inline constexpr uint8_t PaintTileSurfacePainted = 0x01;

extern int16_t PaintTileX; // tile corner, world units
extern int16_t PaintTileY;
extern uint8_t PaintTileFlags;

void PaintSurface(MapElement& element, uint8_t direction, int32_t z);
void PaintPath(MapElement& element, uint8_t direction, int32_t z);
void PaintTrackElement(MapElement& element, uint8_t direction, int32_t z);
void PaintSmallScenery(MapElement& element, uint8_t direction, int32_t z);
void PaintEntranceElement(MapElement& element, uint8_t direction, int32_t z);
void PaintWall(MapElement& element, uint8_t direction, int32_t z);
void PaintLargeScenery(MapElement& element, uint8_t direction, int32_t z);

void VehiclePaint(Entity& entity, uint8_t imageDirection, int32_t z);
void PersonPaint(Entity& entity, uint8_t imageDirection, int32_t z);
void MiscEntityPaint(Entity& entity, uint8_t imageDirection, int32_t z);
void LitterPaint(Entity& entity, uint8_t imageDirection, int32_t z);

// Paints one tile at its corner (world units): its elements, or the map edge outside the map.
void PaintTile(int32_t x, int32_t y);
void PaintMapEdgeTile(int32_t x, int32_t y);
// Paints elements that stand outside the map store as if they were the tile's (the last one marked
// last for the tile): a preview paints without changing the world.
inline constexpr uint32_t ScratchTileElementsMost = 16;
void PaintScratchTile(int32_t x, int32_t y, MapElement* elements);
// The entities of one tile that reach into the paint target; none at zoom 2.
void EntitiesPaintAtTile(int32_t x, int32_t y);
