#include "core/effects.h"

void MiscEntitiesStep() {}
bool WaterCreaturesSpawn() {
    return false;
}
