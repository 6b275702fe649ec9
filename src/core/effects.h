#pragma once
// Effect entities and litter.
#include <cstdint>

void MiscEntitiesStep();
bool WaterCreaturesSpawn();
// The floating money text: `amount` rises from world point x, y, z.
void MoneyEffectCreate(int32_t amount, int32_t x, int32_t y, int32_t z);
