// The toolbar's land button starts the land tool on the main view, and a drag raises the land.
#include <gtest/gtest.h>

#include "core/land_tool.h"
#include "park_game_fixture.h"
#include "platform/host/window_messages.h"
#include "support/bare_land.h"
#include "ui/toolbars.h"

namespace {

using LandButton = ParkGame;

TEST_F(LandButton, ADragUpOverBareOwnedLandRaisesIt) {
    Button(TopToolbarLand);
    ASSERT_TRUE(LandToolIsActive());
    const ScreenPoint bare = BareOwnedLandOnScreen();
    ASSERT_GE(bare.x, 0);
    const TilePart part = ScreenToTileQuarterOrCentre(bare.x, bare.y);
    const uint8_t before = MapSurfaceAt(part.x, part.y)->baseHeight;
    game.Hover(bare.x, bare.y, 2);
    game.Drag(WM_LBUTTONDOWN, bare.x, bare.y, bare.x, bare.y - 40, 10);
    EXPECT_GT(MapSurfaceAt(part.x, part.y)->baseHeight, before);
}

} // namespace
