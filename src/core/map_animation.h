#pragma once
// Map animations and the map tile step.

void MapTileStep();
void AnimatedObjectsStep();
