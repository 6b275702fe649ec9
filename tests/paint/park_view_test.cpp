// The view of the park that a screenshot shows before the main view exists.
#include <gtest/gtest.h>

#include "core/game_state_image.h"
#include "core/land_fixture.h"
#include "paint/land_height.h"
#include "paint/park_view.h"

namespace {

TEST(ParkView, CentresOnTheSavedViewElseTheEntranceElseTheMapMiddle) {
    FlatPark();
    struct Case {
        const char* name;
        uint16_t savedX, savedY;
        uint8_t savedZoom;
        uint16_t entranceX, entranceY;
        int32_t x, y;
        uint8_t zoom;
    };
    const Case cases[] = {
        {"saved view", 1000, 1200, 1, 500, 600, 1000, 1200, 1},
        {"saved zoom out of range", 1000, 1200, 7, 500, 600, 1000, 1200, 0},
        {"no saved view: the entrance", 0, 0, 0, 500, 600, 500, 600, 0},
        {"neither", 0, 0, 0, 0x8000, 0, 2048, 2048, 0},
        {"an entrance record never set", 0, 0, 0, 0, 0, 2048, 2048, 0},
    };
    std::vector<uint8_t> pixels(320 * 200);
    const DrawTarget screen = {pixels.data(), 0, 0, 320, 200, 0, 0};
    for (const Case& c : cases) {
        GameState.savedViewCentre = {c.savedX, c.savedY, c.savedZoom, 0};
        GameState.parkRecord.entranceX = c.entranceX;
        GameState.parkRecord.entranceY = c.entranceY;
        const ViewportRecord viewport = ParkViewViewport(screen);
        EXPECT_EQ(viewport.zoom, c.zoom) << c.name;
        EXPECT_EQ(int{viewport.width}, 320);
        const ViewPoint centre = MapPointToView(c.x, c.y, LandHeightAt(c.x, c.y).z, CurrentRotation);
        EXPECT_EQ(viewport.viewX + viewport.viewWidth / 2, centre.x) << c.name;
        EXPECT_EQ(viewport.viewY + viewport.viewHeight / 2, centre.y) << c.name;
    }
}

} // namespace
