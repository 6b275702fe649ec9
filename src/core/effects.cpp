#include "core/effects.h"

void MiscEntitiesStep() {}
bool WaterCreaturesSpawn() {
    return false;
}

void MoneyEffectCreate(int32_t, int32_t, int32_t, int32_t) {}

void LitterCreate(int32_t, int32_t, int32_t, uint8_t, uint8_t) {}
void LitterRemoveAt(int32_t, int32_t, int32_t) {}
