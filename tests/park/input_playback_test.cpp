// Recordings of the player's mouse, played back into the tutorial's park: the same game from the
// same input whatever the clock, control taken back by a click or a key, damaged recordings ended
// cleanly, and the tutorial that ships with the game doing what it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "park/input_playback.h"
#include "park/saved_game.h"
#include "park/saved_game_fixture.h"
#include "park/scenario_index.h"
#include "park/scenario_select_window.h"
#include "park/startup_paths.h"
#include "park/tutorial_result.h"
#include "platform/files.h"
#include "platform/host/headless/headless_host.h"
#include "platform/input_events.h"
#include "support/harness.h"
#include "support/input_script_writer.h"
#include "support/program_run.h"
#include "ui/toolbars.h"
#include "ui/window_invalidate.h"
#include "ui/window_manager.h"

namespace {

using saved_game_fixture::Bytes;
using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

constexpr ScriptPoint ParkWindowClose{222, 39};
constexpr ScriptPoint LandButton{281, 15};
constexpr ScriptPoint WaterButton{311, 15};
constexpr ScriptPoint PathButton{371, 15};
constexpr uint32_t KeyF5 = 0x74; // the new ride window's shortcut

// The player in Willow Meadow: the park window closed, a tile raised by a drag, two paths laid.
std::string ParkBuildingScript() {
    InputScriptWriter script;
    script.Click(ParkWindowClose);
    script.Click(LandButton);
    script.text << script.frame << " move 480 150\n" << script.frame + 2 << " left-down 480 150\n";
    for (int step = 1; step <= 5; step++)
        script.text << script.frame + 2 + step << " move 480 " << 150 - 10 * step << '\n';
    script.text << script.frame + 8 << " left-up 480 100\n";
    script.frame += 10;
    script.Click(PathButton);
    script.Wait(10);
    script.Click({396, 150});
    script.Click({428, 166});
    return script.text.str();
}

// A recording's words, little-endian.
Bytes Words(std::initializer_list<uint16_t> words) {
    Bytes bytes;
    for (uint16_t word : words) {
        bytes.push_back(uint8_t(word));
        bytes.push_back(uint8_t(word >> 8));
    }
    return bytes;
}

// `frames` frames of the pointer resting at (x, y) with no button events.
Bytes RestingFrames(int frames, uint16_t x = 300, uint16_t y = 200) {
    Bytes bytes;
    for (int i = 0; i < frames; i++) {
        const Bytes frame = Words({x, y, 0});
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

Bytes Joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class Recording : public testing::Test {
  protected:
    void SetUp() override { game_.RunUntilTitle(); }
    void TearDown() override {
        InputPlaybackStop();
        InputRecordStop();
    }
    // Begins a recording or a playback as the host's options do, in the frame that takes it.
    void Begin(const std::string& path, InputRecordModeValue mode) {
        InputRecordRequest(path.c_str(), mode);
        game_.RunFrames(1);
    }
    void Play(const Bytes& recording) {
        const std::string path = folder_.File("play.dat");
        FileBytesWrite(path, recording);
        Begin(path, InputRecordPlayback);
        ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    }
    GameHarness game_;
    ScratchFolder folder_;
};

TEST_F(Recording, AGameRecordedByThePlayerPlaysBackToTheSameStateWhateverTheClock) {
    const std::string script = folder_.File("park.input"), recording = folder_.File("park.dat");
    {
        std::ofstream out(script);
        out << ParkBuildingScript();
    }
    const ProgramOutput recorded =
        ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--record", recording, "--input", script,
                            "--frames", "600", "--state-hash"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    const std::string hash = recorded.out.substr(recorded.out.rfind('\n', recorded.out.size() - 2) + 1, 16);
    // Only the recording is left in the folder: its temporary file took its place.
    EXPECT_TRUE(FileMissing((recording + ".tmp").c_str()));

    // Played into a game whose clock has run on elsewhere.
    game_.RunFrameAfter(123457);
    game_.RunFrames(37);
    Begin(recording, InputRecordPlayback);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    const TutorialPark before = TutorialParkRead();
    game_.RunFrames(600);
    char played[17];
    std::snprintf(played, sizeof played, "%016llx",
                  static_cast<unsigned long long>(GameStateHash(GameState)));
    EXPECT_EQ(hash, played);
    EXPECT_EQ(GameState.scenarioNumber, 0);
    EXPECT_EQ(TutorialParkRead().pathElements - before.pathElements, 2);
}

TEST_F(Recording, AClickTakesControlAndIsUsedAKeyTakesControlAndIsDropped) {
    Begin(DataFilePath(DataFileTutorial), InputRecordPlayback);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    game_.RunFrames(30);
    game_.Click(WaterButton.x, WaterButton.y);
    game_.RunFrames(2);
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_NE(WindowFind(WindowClassWater), nullptr);

    Begin(DataFilePath(DataFileTutorial), InputRecordPlayback);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    game_.RunFrames(30);
    game_.KeyPress(KeyF5);
    game_.RunFrames(2);
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_EQ(WindowFind(WindowClassNewRide), nullptr);
    // From then on the player's keys work as ever.
    game_.KeyPress(KeyF5);
    game_.RunFrames(2);
    EXPECT_NE(WindowFind(WindowClassNewRide), nullptr);
}

TEST_F(Recording, ControlComesBackToThePlayerAtTheEndOfTheRecording) {
    Play(RestingFrames(20));
    game_.RunFrames(20);
    EXPECT_EQ(InputRecordMode, InputRecordPlayback);
    game_.RunFrames(1);
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_LE(StepsSinceReset, 1);
    game_.Click(WaterButton.x, WaterButton.y);
    game_.RunFrames(2);
    EXPECT_NE(WindowFind(WindowClassWater), nullptr);
}

TEST_F(Recording, DamagedRecordingsEndPlaybackWhereTheDamageIs) {
    struct Case {
        const char* what;
        Bytes recording;
        int framesPlayed; // whole frames before playback ends
    };
    const Bytes halfWord = {0x2c};
    const Case cases[] = {
        {"an odd length ends at the half word", Joined(RestingFrames(3), halfWord), 3},
        {"a kind of 0", Joined(RestingFrames(2), Words({300, 200, 1, 0, 10, 10, 0})), 2},
        {"a kind of 5", Joined(RestingFrames(2), Words({300, 200, 1, 5, 10, 10, 0})), 2},
        {"a kind of 0xffff", Joined(RestingFrames(2), Words({300, 200, 1, 0xffff, 10, 10, 0})), 2},
        {"an event cut short", Joined(RestingFrames(1), Words({300, 200, 1, 1, 10})), 1},
        {"a frame with no event list", Joined(RestingFrames(4), Words({300, 200})), 4},
        {"an empty file never starts", {}, -1},
    };
    for (const Case& c : cases) {
        const std::string path = folder_.File("damaged.dat");
        FileBytesWrite(path, c.recording);
        Begin(path, InputRecordPlayback);
        if (c.framesPlayed < 0) {
            EXPECT_EQ(InputRecordMode, InputRecordOff) << c.what;
            continue;
        }
        game_.RunFrames(c.framesPlayed);
        EXPECT_EQ(InputRecordMode, InputRecordPlayback) << c.what;
        game_.RunFrames(1);
        EXPECT_EQ(InputRecordMode, InputRecordOff) << c.what;
    }
}

TEST_F(Recording, PositionsFarOffTheScreenAreHeldToItsEdges) {
    // A press and release far past the bottom right, then the pointer far past the top left.
    Play(Joined(Words({0x7fff, 0x7fff, 1, 1, 0x7fff, 0x7fff, 1, 2, 0xffff, 0x8000, 0}),
                Words({0x8000, 0x8001, 0})));
    game_.RunFrames(1);
    EXPECT_EQ(CursorPosition.x, ScreenWidth - 1);
    EXPECT_EQ(CursorPosition.y, ScreenHeight - 1);
    game_.RunFrames(1);
    EXPECT_EQ(CursorPosition.x, 0);
    EXPECT_EQ(CursorPosition.y, 0);
    game_.RunFrames(1);
    EXPECT_EQ(InputRecordMode, InputRecordOff);
}

// Laid from the image the tutorial's scenario loads to, after the player has built in another game,
// the shipped tutorial plays on to the same park as when its start reads the file.
TEST_F(Recording, APlaybackLaidFromTheLoadedParkPlaysAsOneStartedFromTheScenarioFile) {
    const std::string tutorial = DataFilePath(DataFileTutorial);
    constexpr int Frames = 290; // past the tutorial's first land drag
    Begin(tutorial, InputRecordPlayback);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    const TutorialPark start = TutorialParkRead();
    game_.RunFrames(Frames);
    const uint64_t fromFile = GameStateHash(GameState);
    EXPECT_GE(TilesRaised(start, TutorialParkRead()), 1);
    InputPlaybackStop();

    constexpr uint16_t slot = ScenarioSlotOfDescription(InputRecordScenarioDescription);
    ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath(ScenarioIndex.fileNames[slot]).c_str()));
    ASSERT_EQ(ScenarioLoad(slot), FileResult::Done);
    const auto loaded = std::make_unique<GameStateImage>(GameState);
    game_.RunFrames(20);

    // An empty recording is not played, and the game goes on as it was.
    const std::string empty = folder_.File("empty.dat");
    FileBytesWrite(empty, {});
    const uint64_t before = GameStateHash(GameState);
    EXPECT_FALSE(InputPlaybackStartLoaded(empty.c_str(), *loaded));
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_EQ(GameStateHash(GameState), before);

    ASSERT_TRUE(InputPlaybackStartLoaded(tutorial.c_str(), *loaded));
    EXPECT_EQ(InputRecordMode, InputRecordPlayback);
    game_.RunFrames(Frames);
    EXPECT_EQ(GameStateHash(GameState), fromFile);
}

TEST_F(Recording, WordsReachTheFileAThousandBytesAtATimeAndTheRecordingTakesItsPlaceAtTheEnd) {
    const std::string path = folder_.File("words.dat");
    Begin(path, InputRecordRecording);
    ASSERT_EQ(InputRecordMode, InputRecordRecording);
    EXPECT_EQ(GameState.scenarioNumber, 0);
    const std::string temporary = path + ".tmp";
    for (uint16_t word = 1; word <= 500; word++)
        InputRecordWriteWord(word);
    EXPECT_EQ(FileBytes(temporary).size(), 0u);
    EXPECT_TRUE(FileMissing(path.c_str()));
    InputRecordWriteWord(501);
    const Bytes written = FileBytes(temporary);
    ASSERT_EQ(written.size(), 1000u);
    EXPECT_EQ(written[998], 500 & 0xff);
    EXPECT_EQ(written[999], 500 >> 8);
    EXPECT_TRUE(InputRecordStop());
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_EQ(FileBytes(path).size(), 1002u);
    EXPECT_TRUE(FileMissing(temporary.c_str()));
}

TEST_F(Recording, WhileRecordingKeysAreIgnoredAndTheFramesArePointerWordsOnly) {
    const std::string path = folder_.File("keys.dat");
    Begin(path, InputRecordRecording);
    ASSERT_EQ(InputRecordMode, InputRecordRecording);
    game_.KeyPress(KeyF5);
    game_.RunFrames(3);
    EXPECT_EQ(InputRecordMode, InputRecordRecording);
    EXPECT_EQ(WindowFind(WindowClassNewRide), nullptr);
    game_.Click(WaterButton.x, WaterButton.y);
    game_.RunFrames(1);
    EXPECT_NE(WindowFind(WindowClassWater), nullptr);
    ASSERT_TRUE(InputRecordStop());
    // Three quiet frames, then one with the pointer's move, press and release.
    const Bytes recorded = FileBytes(path);
    ASSERT_EQ(recorded.size(), 2u * (3 * 3 + 3 + 2 * 4));
    const Bytes clickFrame(recorded.begin() + 18, recorded.end());
    EXPECT_EQ(clickFrame,
              Words({uint16_t(WaterButton.x), uint16_t(WaterButton.y), 1, 1, uint16_t(WaterButton.x),
                     uint16_t(WaterButton.y), 1, 2, uint16_t(WaterButton.x), uint16_t(WaterButton.y), 0}));
}

TEST(RecordingOption, ARecordingThatCannotBeWrittenFailsTheRun) {
    const ProgramOutput run = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--record", "/nonexistent/folder/x.dat", "--frames", "3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("/nonexistent/folder/x.dat"), std::string::npos) << run.errors;
    const ProgramOutput both = ProgramRunCaptured(
        {BesideTests("gyrovale"), "--headless", "--record", "/tmp/a.dat", "--play", "/tmp/b.dat"});
    EXPECT_EQ(both.exitCode, 2);
}

// The tutorial that comes with the game, started from the title menu as a player would.
TEST(ShippedTutorial, FromTheTitleMenuItRaisesLandLaysAPathAndBuildsAndOpensAStall) {
    GameHarness game;
    game.RunUntilTitle();
    ASSERT_TRUE(game.ClickWidget(WindowClassTitleMenu, 0, TitleMenuShowTutorial));
    game.RunFrames(2);
    ASSERT_EQ(InputRecordMode, InputRecordPlayback);
    ASSERT_EQ(GameState.scenarioNumber, 0);
    const TutorialPark before = TutorialParkRead();
    int frames = 0;
    while (InputRecordMode == InputRecordPlayback && frames < 3000) {
        game.RunFrames(1);
        frames++;
    }
    EXPECT_EQ(InputRecordMode, InputRecordOff);
    EXPECT_LT(frames, 3000);
    const TutorialPark after = TutorialParkRead();
    EXPECT_GE(TilesRaised(before, after), 1);
    EXPECT_GE(after.pathElements - before.pathElements, 3);
    EXPECT_FALSE(before.drinkStallOpen);
    EXPECT_TRUE(after.drinkStallOpen);
}

} // namespace
