// The main view through the executable, as a player drags it: a scripted right drag over a stand-in
// park moves the view, which the saved game and the screenshot both show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "support/harness.h"
#include "support/pcx_check.h"
#include "support/program_run.h"

namespace {

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> rgb;
    const uint8_t* At(int32_t x, int32_t y) const {
        return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
    }
};

// A 640 x 480 PCX file as ImageMagick reads it; empty when it does not.
Picture ReadBack(const std::string& pcx) {
    const std::string raw = pcx + ".rgb";
    if (std::system(("convert '" + pcx + "' -depth 8 'rgb:" + raw + "' 2>&1").c_str()) != 0) return {};
    std::ifstream in(raw, std::ios::binary);
    Picture picture{640, 480, {std::istreambuf_iterator<char>(in), {}}};
    if (picture.rgb.size() != 640u * 480u * 3u) return {};
    return picture;
}

// Runs the stand-in park for 24 frames with the script (none when empty); writes the screen and the
// saved game.
void RunPark(const saved_game_fixture::ScratchFolder& scratch, const std::string& name,
             const std::string& script) {
    std::vector<std::string> arguments = {BesideTests("gyrovale"),
                                          "--headless",
                                          "--display",
                                          "1",
                                          "--scenario",
                                          BesideTests("Scenarios/SC0.SC4"),
                                          "--frames",
                                          "24",
                                          "--screenshot",
                                          scratch.File(name + ".pcx"),
                                          "--save",
                                          scratch.File(name + ".SV4")};
    // The scenario opens the park window on its objective; its close box puts it away first.
    std::ofstream(scratch.File(name + ".txt")) << "2 left-down 222 39\n3 left-up 222 39\n" << script;
    arguments.push_back("--input");
    arguments.push_back(scratch.File(name + ".txt"));
    const ProgramOutput run = ProgramRunCaptured(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
}

SavedViewCentreRecord SavedCentre(const std::string& path) {
    EXPECT_TRUE(FileNameBufferSet(path.c_str()));
    GameState.savedViewCentre = {};
    try {
        EXPECT_NE(LoadSavedGame(), FileResult::Done) << "a load that fails returns";
        ADD_FAILURE() << path << " did not load";
    } catch (...) {
        // A load that succeeds ends the frame it ran in.
    }
    return GameState.savedViewCentre;
}

} // namespace

TEST(MainViewExecutable, AScriptedRightDragMovesTheSavedViewAndShiftsTheScreen) {
    if (!ConvertAvailable()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    saved_game_fixture::ScratchFolder scratch;
    RunPark(scratch, "still", "");
    // Held still for a frame, then 48 x 24 pixels over four frames; released well before a tooltip
    // could come up over the view.
    RunPark(scratch, "dragged",
            "# the player drags the view with the right button\n"
            "10 move 300 200\n"
            "10 right-down 300 200\n"
            "12 move 312 206\n"
            "13 move 324 212\n"
            "14 move 336 218\n"
            "15 move 348 224\n"
            "16 right-up 348 224\n");
    if (HasFatalFailure()) return;

    GameHarness game;
    game.RunUntilTitle();
    const SavedViewCentreRecord still = SavedCentre(scratch.File("still.SV4"));
    const SavedViewCentreRecord dragged = SavedCentre(scratch.File("dragged.SV4"));
    ASSERT_EQ(dragged.zoom, still.zoom);
    EXPECT_EQ(int16_t(dragged.centreX - still.centreX), 48 << still.zoom);
    EXPECT_EQ(int16_t(dragged.centreY - still.centreY), 24 << still.zoom);

    // What the view shows moved up and left by the drag. Rows near the top and bottom are left out:
    // the toolbars there stay where they are. The view is painted a rectangle at a time (the dirty
    // blocks) in strips 32 units wide at fixed places, and each paint sorts only the images that
    // reach its rectangle; where images overlap, another rectangle can put a few pixels in another
    // order. A picture moved by anything but the drag differs in thousands.
    const Picture before = ReadBack(scratch.File("still.pcx"));
    const Picture after = ReadBack(scratch.File("dragged.pcx"));
    ASSERT_FALSE(before.rgb.empty());
    ASSERT_FALSE(after.rgb.empty());
    int compared = 0, different = 0, moved = 0;
    for (int32_t y = 40; y < 480 - 24 - 40; y++)
        for (int32_t x = 0; x < 640 - 48; x++) {
            compared++;
            different += std::memcmp(after.At(x, y), before.At(x + 48, y + 24), 3) != 0;
            moved += std::memcmp(after.At(x, y), before.At(x, y), 3) != 0;
        }
    EXPECT_LE(different, 100) << "of " << compared << " pixels";
    EXPECT_GT(moved, compared / 10) << "the park has enough to see that it moved";
}

TEST(MainViewExecutable, ASavedGameGivenAsFileIsOnScreenInTheFirstFrameAfterItsLoad) {
    if (!ConvertAvailable()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    saved_game_fixture::ScratchFolder scratch;
    RunPark(scratch, "park", "");
    if (HasFatalFailure()) return;
    for (const char* frames : {"1", "2"}) {
        const ProgramOutput run = ProgramRunCaptured(
            {BesideTests("gyrovale"), "--headless", "--display", "1", "--frames", frames, "--screenshot",
             scratch.File(std::string("frame") + frames + ".pcx"), scratch.File("park.SV4")});
        ASSERT_EQ(run.exitCode, 0) << run.errors;
    }
    const Picture first = ReadBack(scratch.File("frame1.pcx"));
    const Picture second = ReadBack(scratch.File("frame2.pcx"));
    ASSERT_FALSE(first.rgb.empty());
    ASSERT_FALSE(second.rgb.empty());
    // The first frame shows what the second does, but for what moved in between: the park, its
    // toolbars and its view.
    int different = 0;
    for (int32_t y = 0; y < 480; y++)
        for (int32_t x = 0; x < 640; x++) different += std::memcmp(first.At(x, y), second.At(x, y), 3) != 0;
    EXPECT_LT(different, 640 * 480 / 20);
}
