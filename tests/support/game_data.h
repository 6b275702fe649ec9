#pragma once
// Loads the generated data set the way start-up does, for tests that draw with the real images.
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "park/startup_paths.h"

inline void LoadGameDataForTest() {
    StartupPaths();
    LoadGraphicsData();
    FontMetricsInit();
}
