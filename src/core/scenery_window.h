#pragma once
// The scenery window: twelve tabs of decorative items, the item chosen in each, the rotation and
// the colours the scenery tool places them with.
#include <cstdint>

// The rotate button; the "Rotate Construction Object" shortcut presses it.
inline constexpr int16_t SceneryWindowRotateButton = 17;

// Rebuilds the tab lists and opens the window, or brings the open one to the front.
void SceneryWindowOpen();
// Shows the tab's items.
void SceneryWindowTabSelect(uint8_t tab);
