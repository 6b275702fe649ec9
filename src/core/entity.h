#pragma once
// The entity store, its lists and the spatial index.
#include <cstdint>

inline constexpr int EntityCount = 5000;

// A record of the entity store: vehicle, person, effect or litter. Its fields are named as the work that owns it is built.
struct Entity {
    uint8_t bytes[256];
};
static_assert(sizeof(Entity) == 256);

void EntityStoreReset();
void EntitySpatialRebuild();
