#pragma once
// A game in a flat park with a stand-in for the top toolbar: a small window whose buttons 8 to 11
// and tool events go to the map tools exactly as the toolbar's do. Tests press its buttons and
// work on the main view with the pointer.
#include <gtest/gtest.h>

#include "core/map_element.h"
#include "paint/screen_pick.h"
#include "support/harness.h"
#include "ui/window.h"

inline constexpr WindowClass ToolbarStandInClass = 0x03;
// The toolbar's buttons for the land, water and scenery tools and the footpath window.
enum ToolbarStandInButton : uint8_t {
    ToolbarLandButton = 8,
    ToolbarWaterButton = 9,
    ToolbarSceneryButton = 10,
    ToolbarFootpathButton = 11,
};

class MapToolGame : public ::testing::Test {
  protected:
    static constexpr uint8_t LandHeight = 16;
    void SetUp() override;
    void TearDown() override;

    // Presses a button of the stand-in toolbar, as the player would.
    void ToolbarClick(int16_t button);
    // Points the main view at the map point (zoom kept unless given).
    void MainViewCentre(int32_t x, int32_t y, int32_t z, int zoom = -1);
    void MainViewCentreOnTile(int tileX, int tileY, int zoom = -1);
    // Where a map point shows on the screen in the main view.
    ScreenPoint ScreenOf(int32_t x, int32_t y, int32_t z) const;
    // The centre of the tile's land on the screen.
    ScreenPoint TileCentreOnScreen(int tileX, int tileY) const;
    MapElement& Surface(int tileX, int tileY) const;

    GameHarness game;
};
