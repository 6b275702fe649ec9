/*
 * Checks the cursor images and the calls that turn them into cursors of the host. The image test
 * only reads the resource table and needs no host. The loading test installs the headless host and
 * starts the platform first, then compares the cursor the host shows with the game's table as
 * cursors are set and destroyed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "gfx/graphics.h"
#include "platform/cursors.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

TEST(Cursors, EveryImageIsTwoColoursWithItsHotSpotOnIt) {
    std::set<uint16_t> ids;
    for (const CursorResource& cursor : CursorResources) {
        const CursorImage& image = *cursor.image;
        ids.insert(cursor.id);
        EXPECT_GT(image.hotX, -1);
        EXPECT_LT(image.hotX, image.width);
        EXPECT_GT(image.hotY, -1);
        EXPECT_LT(image.hotY, image.height);
        for (int y = 0; y < image.height; y++) {
            // Asserted before the characters are read, so that the loop below stays inside the
            // row.
            ASSERT_EQ(int(std::strlen(image.rows[y])), image.width) << cursor.id << " row " << y;
            for (int x = 0; x < image.width; x++)
                EXPECT_NE(std::strchr("X. ", image.rows[y][x]), nullptr) << cursor.id;
        }
    }
    // A repeated id would be stored once and leave the set too small.
    EXPECT_EQ(ids.size(), size_t(CursorResourceCount)) << "one image for each resource id";
}

TEST(Cursors, TheGameLoadsItsTwentyTwoAndShowsTheFirst) {
    Host = HeadlessHost();
    HeadlessReset();
    PlatformStartup("");
    LoadGameCursors();
    // A set again: full size and no 0 in it mean that every load succeeded with a cursor of its
    // own.
    std::set<HostCursor> made(std::begin(GameCursorTable), std::end(GameCursorTable));
    EXPECT_EQ(made.size(), size_t(GameCursorCount));
    EXPECT_EQ(made.count(0), 0u);
    EXPECT_EQ(HeadlessCursorShown(), GameCursorTable[0]);
    EXPECT_EQ(LoadCursorResource(0x8D), GameCursorTable[17]) << "a resource is made once";
    EXPECT_EQ(LoadCursorResource(0x12), 0u);

    SetGameCursor(GameCursorTable[4]);
    EXPECT_EQ(HeadlessCursorShown(), GameCursorTable[4]);
    DestroyGameCursor(GameCursorTable[4]);
    EXPECT_EQ(HeadlessCursorShown(), LoadSystemCursor()) << "the arrow takes the place of the current cursor";
    EXPECT_EQ(CurrentGameCursor(), LoadSystemCursor());
}
