#pragma once
// A generated park opened for looking at: its images and palette loaded, the park read from its file
// and the map's and entities' lookups rebuilt, as a view of it needs them.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "gfx/graphics.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "platform/display.h"
#include "rides/ride.h"
#include "support/game_data.h"

inline void ScenarioOpenForView(const char* fileName) {
    LoadGameDataForTest();
    LoadPalette();
    ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath(fileName).c_str()));
    ASSERT_EQ(ScenarioLoad(), FileResult::Done);
    TilePointersRebuild();
    EntitySpatialRebuild();
}

// The park's first ride of a type; null when it has none.
inline const RideRecord* FirstRideOfType(uint8_t type) {
    for (const RideRecord& ride : GameState.rideArray)
        if (ride.type == type) return &ride;
    return nullptr;
}
