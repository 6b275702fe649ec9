#include "core/entity.h"

void EntityStoreReset() {}
void EntitySpatialRebuild() {}
