#include "core/map.h"

void MapReset() {}
void MapCompactStep() {}
void TilePointersRebuild() {}
