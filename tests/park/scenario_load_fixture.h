#pragma once
// A generated park read from its file as the game finds it, with the map's lookups rebuilt.
#include <gtest/gtest.h>

#include "core/map.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"

inline void ScenarioLoadFor(const char* fileName) {
    StartupPaths();
    ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath(fileName).c_str()));
    ASSERT_EQ(ScenarioLoad(), FileResult::Done) << fileName;
    TilePointersRebuild();
}
