#pragma once
// Small scenery: objects on one tile or one quarter of a tile.
#include <cstdint>

// The name text of a small scenery object type, or 0xffff for an unknown type.
uint16_t SmallSceneryNameText(uint8_t objectType);
