#include "core/effects.h"

void MiscEntitiesStep() {}
bool WaterCreaturesSpawn() {
    return false;
}

void MoneyEffectCreate(int32_t, int32_t, int32_t, int32_t) {}
