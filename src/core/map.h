#pragma once
// The map element store and its tile pointers.

void MapReset();
void MapCompactStep();
void TilePointersRebuild();
