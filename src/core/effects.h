#pragma once
// Effect entities and litter.
#include <cstdint>

void MiscEntitiesStep();
bool WaterCreaturesSpawn();
// The floating money text: `amount` rises from world point x, y, z.
void MoneyEffectCreate(int32_t amount, int32_t x, int32_t y, int32_t z);
// Drops litter of a kind 0..4 near world point x, y, z, moved a little in direction 0..31.
void LitterCreate(int32_t x, int32_t y, int32_t z, uint8_t direction, uint8_t kind);
// Removes the litter on the tile at world x, y at height z.
void LitterRemoveAt(int32_t x, int32_t y, int32_t z);
