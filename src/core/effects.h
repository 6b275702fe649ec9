#pragma once
// Effect entities and litter.

void MiscEntitiesStep();
bool WaterCreaturesSpawn();
