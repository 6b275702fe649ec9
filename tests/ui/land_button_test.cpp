// The toolbar's land button starts the land tool on the main view, and a drag raises the land.
// (LandOwnedCheck answers true when the land is not the park's.)
#include <gtest/gtest.h>

#include "core/land_rights.h"
#include "core/land_tool.h"
#include "core/map.h"
#include "paint/screen_pick.h"
#include "park_game_fixture.h"
#include "platform/host/window_messages.h"
#include "ui/toolbars.h"

namespace {

using LandButton = ParkGame;

TEST_F(LandButton, ADragUpOverBareOwnedLandRaisesIt) {
    Button(TopToolbarLand);
    ASSERT_TRUE(LandToolIsActive());
    ScreenPoint bare{-1, -1};
    const WindowRecord& view = Main();
    for (int y = view.y + 60; y < view.y + view.height - 8 && bare.x < 0; y += 8)
        for (int x = view.x + 40; x < view.x + view.width - 40 && bare.x < 0; x += 8) {
            const TilePart part = ScreenToTileQuarterOrCentre(x, y);
            if (part.x == PickNone || part.part != 4) continue;
            bool clear = true;
            for (int dx = -32; dx <= 32; dx += 32)
                for (int dy = -32; dy <= 32; dy += 32) {
                    const MapElement* first = MapTileFirstAt(part.x, part.y);
                    clear = clear && !LandOwnedCheck(part.x + dx, part.y + dy) && first != nullptr &&
                           first->IsLastForTile();
                }
            if (clear) bare = {x, y};
        }
    ASSERT_GE(bare.x, 0);
    const TilePart part = ScreenToTileQuarterOrCentre(bare.x, bare.y);
    const uint8_t before = MapSurfaceAt(part.x, part.y)->baseHeight;
    game.Hover(bare.x, bare.y, 2);
    game.Drag(WM_LBUTTONDOWN, bare.x, bare.y, bare.x, bare.y - 40, 10);
    EXPECT_GT(MapSurfaceAt(part.x, part.y)->baseHeight, before);
}

} // namespace
