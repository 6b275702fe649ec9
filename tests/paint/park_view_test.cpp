// The view of the park that a screenshot shows before the main view exists.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state_image.h"
#include "core/land_fixture.h"
#include "paint/land_height.h"
#include "paint/park_view.h"

namespace {

TEST(ParkView, TheSavedViewElseTheEntranceElseTheMapMiddle) {
    FlatPark();
    CurrentRotation = 0;
    // A saved view holds the centre of the view rectangle in view units.
    const ViewPoint savedCentre = MapPointToView(1000, 1200, LandHeightAt(1000, 1200).z, 0);
    const uint16_t savedX = uint16_t(savedCentre.x), savedY = uint16_t(savedCentre.y);
    struct Case {
        const char* name;
        uint16_t savedX, savedY;
        uint8_t savedZoom;
        uint16_t entranceX, entranceY;
        int32_t x, y; // the map point at the view's centre
        uint8_t zoom;
    };
    const Case cases[] = {
        {"saved view", savedX, savedY, 1, 500, 600, 1000, 1200, 1},
        {"saved view at the farthest zoom", savedX, savedY, 2, 500, 600, 1000, 1200, 2},
        {"saved zoom out of range", savedX, savedY, 7, 500, 600, 1000, 1200, 0},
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
        EXPECT_EQ(int{viewport.viewWidth}, 320 << c.zoom) << c.name;
        const ViewPoint centre = MapPointToView(c.x, c.y, LandHeightAt(c.x, c.y).z, CurrentRotation);
        EXPECT_EQ(viewport.viewX + viewport.viewWidth / 2, centre.x) << c.name;
        EXPECT_EQ(viewport.viewY + viewport.viewHeight / 2, centre.y) << c.name;
        // Saving this view gives the record it came from.
        if (c.savedX != 0 && c.savedZoom <= ViewportZoomMax) {
            const SavedViewCentreRecord again = ViewportSavedCentre(viewport);
            EXPECT_EQ(again.centreX, c.savedX) << c.name;
            EXPECT_EQ(again.centreY, c.savedY) << c.name;
            EXPECT_EQ(again.zoom, c.savedZoom) << c.name;
        }
    }
}

// View positions left of the view origin are kept as 16 bits in the record and come back.
TEST(ParkView, ASavedCentreLeftOfTheViewOriginComesBack) {
    FlatPark();
    CurrentRotation = 0;
    const ViewPoint centre = MapPointToView(3000, 500, LandHeightAt(3000, 500).z, 0);
    ASSERT_LT(centre.x, 0);
    GameState.savedViewCentre = {uint16_t(centre.x), uint16_t(centre.y), 0, 0};
    std::vector<uint8_t> pixels(320 * 200);
    const ViewportRecord viewport = ParkViewViewport({pixels.data(), 0, 0, 320, 200, 0, 0});
    EXPECT_EQ(viewport.viewX + viewport.viewWidth / 2, centre.x);
    EXPECT_EQ(viewport.viewY + viewport.viewHeight / 2, centre.y);
}

} // namespace
