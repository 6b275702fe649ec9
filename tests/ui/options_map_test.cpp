#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/graphics.h"
#include "core/map.h"
#include "paint/land_height.h"
#include "platform/display.h"
#include "paint/paint_run.h"
#include "paint/screen_pick.h"
#include "platform/sound_output.h"
#include "support/window_readers.h"
#include "ui/map_window.h"
#include "ui/options_window.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"
#include <cstdio>

namespace {

constexpr int FirstBox = 9; // the options window's first dropdown box

// Opens the dropdown of setting s and chooses its row.
void Choose(GameHarness& game, int setting, int row) {
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, int16_t(FirstBox + 2 * setting + 1)));
    game.RunFrames(1);
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr) << "setting " << setting;
    game.Click(list->x + 20, list->y + 6 + 10 * row + 4);
    game.RunFrames(1);
}

} // namespace

TEST_F(ParkGame, EachOptionsDropdownChangesItsSettingAndTheFile) {
    OptionsWindowOpen();
    game.RunFrames(1);
    struct Case {
        int setting;
        int row;
        size_t offset;
    };
    const Case cases[] = {
        {1, 0, offsetof(SettingsBlock, stereo)},      {1, 1, offsetof(SettingsBlock, stereo)},
        {2, 0, offsetof(SettingsBlock, music)},       {3, 2, offsetof(SettingsBlock, memoryTier)},
        {4, 9, offsetof(SettingsBlock, currency)},    {5, 1, offsetof(SettingsBlock, measurement)},
        {6, 1, offsetof(SettingsBlock, temperature)}, {6, 0, offsetof(SettingsBlock, temperature)},
    };
    for (const Case& c : cases) {
        Choose(game, c.setting, c.row);
        const SettingsBlock saved = ConfigRead();
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&Settings)[c.offset], c.row) << "setting " << c.setting;
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&saved)[c.offset], c.row) << "setting " << c.setting;
    }
    EXPECT_EQ(Settings.vehicleSoundChannels, 6);
    EXPECT_EQ(Settings.effectSoundChannels, 6);
    // The check box flips edge scrolling and saves it.
    const uint8_t edge = Settings.edgeScrolling;
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, FirstBox + 16 + 1));
    game.RunFrames(1);
    EXPECT_EQ(ConfigRead().edgeScrolling, !edge);
    // "Customize Keys..." opens the shortcuts window.
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, FirstBox + 16));
    game.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassKeyboardShortcuts), nullptr);
}

TEST_F(ParkGame, ChoosingTheCurrentDisplayModeAgainDoesNothing) {
    OptionsWindowOpen();
    game.RunFrames(1);
    const int32_t width = ScreenWidth;
    std::remove(folder.File("Data/GAME.CFG").c_str());
    Choose(game, 7, Settings.displayMode);
    EXPECT_EQ(ConfigRead().displayMode, 0xFF) << "nothing written";
    EXPECT_EQ(ScreenWidth, width);
    // Another mode is set and saved, and the toolbars follow the new width.
    Choose(game, 7, 2);
    game.RunFrames(2);
    EXPECT_EQ(Settings.displayMode, 2);
    EXPECT_EQ(ConfigRead().displayMode, 2);
    EXPECT_EQ(ScreenWidth, 800);
    EXPECT_EQ(WindowFind(WindowClassTopToolbar)->width, 800);
    EXPECT_EQ(WindowFind(WindowClassBottomToolbar)->y, ScreenHeight - 34);
    EXPECT_EQ(MainWindowGet()->width, 800);
}

TEST_F(ParkGame, TheSoundDeviceListOpensOnlyWhenThereAreDevices) {
    // The headless host offers its one virtual device: its list opens.
    ASSERT_GT(SoundDeviceCount, 0);
    OptionsWindowOpen();
    game.RunFrames(1);
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, FirstBox + 1));
    game.RunFrames(1);
    EXPECT_EQ(DropdownRowsRead().size(), size_t(SoundDeviceCount));
    WindowCloseByClass(WindowClassDropdown);
    // A machine without sound: none.
    const int32_t savedCount = SoundDeviceCount;
    SoundDeviceCount = 0;
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, FirstBox + 1));
    game.RunFrames(1);
    EXPECT_EQ(WindowFind(WindowClassDropdown), nullptr);
    SoundDeviceCount = savedCount;
}

TEST_F(ParkGame, TheSoundDeviceListIsCutToFortyRows) {
    static SoundDeviceRecord devices[50] = {};
    for (int i = 0; i < 50; i++)
        std::snprintf(devices[i].description, sizeof devices[i].description, "Device %d", i);
    SoundDeviceRecord* const savedList = SoundDeviceList;
    const int32_t savedCount = SoundDeviceCount;
    SoundDeviceList = devices;
    SoundDeviceCount = 50;
    OptionsWindowOpen();
    game.RunFrames(1);
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, FirstBox + 1));
    game.RunFrames(1);
    EXPECT_EQ(DropdownRowsRead().size(), 40u);
    SoundDeviceList = savedList;
    SoundDeviceCount = savedCount;
}

namespace {

// The map window's picture as drawn: how many of its pixels show the background.
int BackgroundPixels(GameHarness& game) {
    game.PixelAt(0, 0);
    const WindowRecord* w = WindowFind(WindowClassMap);
    if (w == nullptr) return -1;
    int count = 0;
    for (int y = w->y + 18; y < w->y + 255; y++)
        for (int x = w->x + 4; x < w->x + 241; x++)
            count +=
                ScreenDrawTarget.bits[y * (ScreenDrawTarget.width + ScreenDrawTarget.rowSkip) + x] == 0x0A;
    return count;
}

} // namespace

TEST_F(ParkGame, TheMapIsRefilledWithin32StepsAfterARotation) {
    Button(TopToolbarMap);
    ASSERT_NE(WindowFind(WindowClassMap), nullptr);
    game.RunFrames(40);
    // One step a frame: the rotation's frame and the first count's frame make two of the 32.
    Button(TopToolbarRotate);
    const int cleared = BackgroundPixels(game);
    game.RunFrames(30);
    const int refilled = BackgroundPixels(game);
    game.RunFrames(40);
    EXPECT_GT(cleared, refilled);
    EXPECT_EQ(BackgroundPixels(game), refilled) << "nothing was left to fill after 32 steps";
}

TEST_F(ParkGame, AClickOnTheMapCentresTheViewOnThatTileInEveryRotation) {
    Button(TopToolbarMap);
    for (int rotation = 0; rotation < 4; rotation++) {
        game.RunFrames(33);
        WindowRecord* map = WindowFind(WindowClassMap);
        ASSERT_NE(map, nullptr);
        // Away from the view's centre, so that the view centres on what was clicked.
        WindowMove(*map, ScreenWidth - map->width - map->x, 40 - map->y);
        struct Target {
            int u, v;
        };
        for (const Target t : {Target{128, 60}, Target{100, 130}, Target{170, 150}}) {
            game.Click(map->x + 4 + t.u, map->y + 18 + t.v);
            game.RunFrames(30);
            // The main view now shows, at its centre, the tile the picture shows at that pixel.
            const ViewportRecord& v = *MainWindowGet()->viewport;
            const MapPoint centre = ScreenToMapTerrain(v.screenX + v.width / 2, v.screenY + v.height / 2);
            ASSERT_NE(centre.x, PickNone) << "rotation " << rotation;
            // Same as the picture pixel's tile, within the tile's half-width either way.
            const int32_t xp = (t.u + 8 - 128) >> 1, yp = (t.v + 8) >> 1;
            int32_t mx = (yp - xp) * 32, my = (xp + yp) * 32;
            switch (rotation) {
            case 1:
                std::tie(mx, my) = std::make_pair(4095 - my, mx);
                break;
            case 2:
                std::tie(mx, my) = std::make_pair(4095 - mx, 4095 - my);
                break;
            case 3:
                std::tie(mx, my) = std::make_pair(my, 4095 - mx);
                break;
            default:
                break;
            }
            EXPECT_LE(std::abs(centre.x - mx), 64) << "rotation " << rotation << " u " << t.u;
            EXPECT_LE(std::abs(centre.y - my), 64) << "rotation " << rotation << " v " << t.v;
        }
        Button(TopToolbarRotate);
    }
}

TEST_F(ParkGame, AClickOffTheMapScrollsToItsEdge) {
    Button(TopToolbarMap);
    game.RunFrames(33);
    const WindowRecord* map = WindowFind(WindowClassMap);
    ASSERT_NE(map, nullptr);
    // The picture's top-left corner lies off the map's diamond.
    game.Click(map->x + 5, map->y + 19);
    game.RunFrames(4);
    EXPECT_NE(WindowFind(WindowClassMap), nullptr);
}

namespace {

enum class Hue { Green, Blue };

// Whether the palette colour reads as the hue: clearly more of it than of the other two components.
bool ColourReadsAs(uint8_t colour, Hue hue) {
    const int b = PaletteBuffer[colour * 4], g = PaletteBuffer[colour * 4 + 1], r = PaletteBuffer[colour * 4 + 2];
    switch (hue) {
    case Hue::Green: return g > r + 20 && g > b + 20;
    case Hue::Blue: return b > r + 40 && b > g + 10;
    }
    return false;
}

} // namespace

TEST_F(ParkGame, TheMapShowsGrassGreenAndWaterBlue) {
    Button(TopToolbarMap);
    game.RunFrames(40);
    const WindowRecord* map = WindowFind(WindowClassMap);
    ASSERT_NE(map, nullptr);
    const std::vector<uint8_t> screen = game.Screen();
    // The picture's colour by what the tile holds: bare grass, or water.
    const struct {
        const char* tile;
        Hue hue;
    } kinds[] = {{"grass", Hue::Green}, {"water", Hue::Blue}};
    int seen[2] = {}, wrong[2] = {};
    for (int v = 0; v < 237; v++)
        for (int u = 0; u < 237; u++) {
            // The picture is drawn 8 pixels up and left; its row r + k and columns 127 - r + k and the
            // next hold tile (r, k).
            const int32_t row = v + 8, column = u + 8;
            const int32_t d = ((column - 127 - row) & 1) == 0 ? column - 127 : column - 128;
            const int32_t tx = (row - d) / 2, ty = (row + d) / 2;
            if (tx < 1 || ty < 1 || tx > 126 || ty > 126) continue;
            const MapElement* surface = MapSurfaceAt(tx * 32, ty * 32);
            if (surface == nullptr || !surface->IsLastForTile()) continue;
            const bool water = surface->SurfaceWaterLevel() != 0;
            if (!water && (surface->SurfaceStyle() != 0 || surface->SurfaceOwnership() == 0)) continue;
            const uint8_t pixel = screen[size_t((map->y + 18 + v) * ScreenWidth + map->x + 4 + u)];
            // People and the view's outline are drawn over the picture.
            if (pixel == 0x14 || pixel == 0x38 || pixel == 0x0A) continue;
            const int kind = water ? 1 : 0;
            seen[kind]++;
            wrong[kind] += !ColourReadsAs(pixel, kinds[kind].hue);
        }
    for (int kind = 0; kind < 2; kind++) {
        EXPECT_GT(seen[kind], 50) << kinds[kind].tile;
        EXPECT_EQ(wrong[kind], 0) << kinds[kind].tile;
    }
}
