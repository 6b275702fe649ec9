#pragma once
// The entity store, its lists and the spatial index.

void EntityStoreReset();
void EntitySpatialRebuild();
