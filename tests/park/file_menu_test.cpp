// The file menu as a player uses it: names typed into the save and load dialogs, leaving a game
// with or without the unsaved-game prompt, files dropped on the window, and the about box.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "park/file_menu.h"
#include "park/install_files.h"
#include "park/leave_game.h"
#include "park/pause.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/host/headless/headless_host.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "support/state_snapshot.h"
#include "support/window_readers.h"
#include "ui/park_game_fixture.h"
#include "ui/toolbars.h"

namespace {

using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;

// What the player does in each file dialog that opens, in order; a dialog with no answer left is
// cancelled.
constexpr char Cancel[] = "<cancel>";
// Filled by Choose or by a test itself, and used up from the front by AnswerDialog.
std::vector<std::string> DialogAnswers;
// Counts the dialogs that took an answer from the list, a cancel included. A dialog that opens
// with the list empty is not counted.
int DialogTurns;

// The headless host calls this while a dialog is open. True means that the dialog was answered or
// cancelled here; false means that there was nothing left to give it.
bool AnswerDialog() {
    if (DialogAnswers.empty()) return false;
    // A copy, not a reference, because the erase below removes the string from the list.
    const std::string answer = DialogAnswers.front();
    DialogAnswers.erase(DialogAnswers.begin());
    DialogTurns++;
    if (answer == Cancel)
        DialogCancel();
    else
        DialogAnswer(answer.c_str());
    return true;
}

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// A running park with the folders that the file menu and the installer use, and with file dialogs
// answered from DialogAnswers. The answers and the turn count are globals, so SetUp clears them
// for each test.
class FileMenuGame : public ParkGame {
  protected:
    void SetUp() override {
        ParkGame::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // looked for here before the park is used.
        if (HasFatalFailure()) return;
        for (const char* sub : {"Saved Games", "Scenarios", "Tracks", "drop"})
            mkdir(folder.File(sub).c_str(), 0755);
        // The folder of the current save is where a name typed without a folder goes: "meadow"
        // becomes "Saved Games/meadow.SV4" in the scratch folder.
        CurrentSaveName = folder.File("Saved Games/Willow Meadow.SV4");
        DialogAnswers.clear();
        DialogTurns = 0;
        HeadlessModalFeedSet(AnswerDialog);
        // An error window left from starting the park would be taken for one that the test caused.
        ErrorWindowDismiss();
    }
    // The hook is global to the host, so it is taken out before another test can open a dialog.
    void TearDown() override { HeadlessModalFeedSet(nullptr); }

    // Opens the file menu and chooses a row, with the answers for the dialogs it opens.
    void Choose(int row, std::vector<std::string> answers = {}) {
        // The answers must be in place before the click, as the dialog opens and is answered while
        // the click or the frame after it is handled. This replaces the whole list, so a test that
        // adds answers for a later click sets them after Choose.
        DialogAnswers = std::move(answers);
        Button(TopToolbarFileMenu);
        const WindowRecord* list = WindowFind(WindowClassDropdown);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_NE(list, nullptr);
        // Rows are 10 pixels high and begin 6 below the top of the list; 4 more lands inside the
        // row. Row 3 is clicked 6 + 30 + 4 = 40 pixels down.
        game.Click(list->x + 20, list->y + 6 + 10 * row + 4);
        game.RunFrames(1);
    }
    // A scenario made from the running park, as a file to drop.
    std::string ScenarioToDrop(const std::string& name) {
        const std::string path = folder.File("drop/" + name);
        // ScenarioSave takes its path from the file name buffer, so the buffer is set first.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(FileNameBufferSet(path.c_str()));
        EXPECT_EQ(ScenarioSave(), FileResult::Done);
        return path;
    }
    bool PromptShown() const { return WindowFind(WindowClassUnsavedGamePrompt) != nullptr; }
};

// Whether the image is as it was, but for the frame counter that every frame moves on.
bool UnchangedButFrames(const GameStateSnapshot& before) {
    // This writes the present counter into the snapshot itself, so that the full comparison can
    // pass over the one field that is meant to differ.
    before.image->frameCounter = GameState.frameCounter;
    return before.Unchanged();
}

} // namespace

TEST_F(FileMenuGame, TypedNamesAreSavedWithTheSavedGameExtension) {
    const std::string dotted = folder.File("my.parks");
    mkdir(dotted.c_str(), 0755);
    struct Case {
        std::string typed;
        std::string saved; // empty: refused
    };
    // A name that fits the dialog but has no room for the extension.
    const std::string full = folder.File(std::string(FileNameBufferSize - 3 - folder.File("").size(), 'n'));
    // The extension is put in place of everything from the first dot of the file name, so
    // "my.big.park" becomes "my.SV4", while the dot in the folder "my.parks" is left alone. The
    // last name is 257 characters long; ".SV4" would make it 261, and the buffer holds 259.
    const Case cases[] = {
        {"meadow", folder.File("Saved Games/meadow.SV4")},
        {"lower.sv4", folder.File("Saved Games/lower.SV4")},
        {"my.big.park", folder.File("Saved Games/my.SV4")},
        {dotted + "/lake", dotted + "/lake.SV4"},
        {full, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string named = CurrentSaveName;
        ErrorWindowDismiss();
        // A mark to tell the outcomes apart: a save that works sets the count back, and the frame
        // run by Choose may add a little, hence the check for less than 3. A refused save must
        // leave it at 500 or more.
        StepsSinceReset = 500;
        Choose(FileMenuSaveGame, {c.typed});
        // The dialog did open and take the name, even where the save is then refused.
        EXPECT_EQ(DialogAnswers.size(), 0u);
        if (c.saved.empty()) {
            EXPECT_EQ(ErrorWindowShown().title, TextGameSaveFailed);
            EXPECT_EQ(CurrentSaveName, named);
            EXPECT_GE(StepsSinceReset, 500);
            continue;
        }
        EXPECT_FALSE(ErrorWindowShown().open);
        EXPECT_EQ(CurrentSaveName, c.saved);
        EXPECT_TRUE(Exists(c.saved));
        EXPECT_LT(StepsSinceReset, 3);
    }
    // Nothing cut to fit was written anywhere.
    EXPECT_FALSE(Exists(full.substr(0, full.size() - 1)));
    EXPECT_FALSE(Exists(full));
    // What was saved loads again.
    ErrorWindowDismiss();
    Choose(FileMenuLoadGame, {folder.File("Saved Games/meadow.SV4")});
    EXPECT_FALSE(ErrorWindowShown().open);
    // The last save that worked was "lake" in the other folder, so this name can only come from
    // the load.
    EXPECT_EQ(CurrentSaveName, folder.File("Saved Games/meadow.SV4"));
}

TEST_F(FileMenuGame, NewGameLeavesAtOnceSoonAfterAStart) {
    // The limit of 200 frames ends the wait if the step count stands still; the check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 200 && StepsSinceReset < 100; frame++)
        game.RunFrames(1);
    ASSERT_GE(StepsSinceReset, 100);
    // The case holds only while 100 steps are too few for the prompt, so a lower limit must fail
    // here and not further down.
    ASSERT_LT(StepsSinceReset, LeaveGameAskFromSteps);
    Choose(FileMenuNewGame);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_FALSE(PromptShown());
    EXPECT_NE(WindowFind(WindowClassTitleMenu), nullptr);
}

TEST_F(FileMenuGame, LeavingAGameLongUnsavedAsksFirstWithTheGamePaused) {
    // Set directly, in place of playing long enough for the game to ask.
    StepsSinceReset = 4000;
    Choose(FileMenuNewGame);
    ASSERT_TRUE(PromptShown());
    EXPECT_FALSE(TitleModeActive());
    EXPECT_TRUE(GamePausedNow());
    // What the player asked for is kept while the prompt is open, so that its buttons know how to
    // leave.
    EXPECT_EQ(LeaveKind, LeaveGameTitle);
    for (const WindowSeen& w : WindowsInZOrder())
        if (w.windowClass == WindowClassUnsavedGamePrompt) {
            EXPECT_EQ(w.x, (ScreenWidth - 310) / 2);
            // Half of the prompt's 80 pixels is 40, so it stands in the middle but not higher than
            // 30. On a 640 by 480 screen it is at 165, 200.
            EXPECT_EQ(w.y, std::max(30, ScreenHeight / 2 - 40));
            EXPECT_EQ(w.width, 310);
            EXPECT_EQ(w.height, 80);
        }
    // The close box: the player stays, and the game runs on.
    constexpr int CloseBox = 2, SaveGameButton = 3;
    ASSERT_TRUE(game.ClickWidget(WindowClassUnsavedGamePrompt, 0, CloseBox));
    game.RunFrames(1);
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(GamePausedNow());
    EXPECT_FALSE(TitleModeActive());

    // "Save Game", the dialog cancelled: the prompt closes, the game goes on.
    Choose(FileMenuQuitGame);
    // The prompt comes again without setting the step count again, so staying in the game does not
    // count as a save.
    ASSERT_TRUE(PromptShown());
    // Set after Choose, which emptied the list, and before the click that opens the dialog.
    DialogAnswers = {Cancel};
    ASSERT_TRUE(game.ClickWidget(WindowClassUnsavedGamePrompt, 0, SaveGameButton));
    game.RunFrames(1);
    EXPECT_EQ(DialogTurns, 1);
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(GamePausedNow());
    // Quitting was what the menu asked for, so a cancelled save must also drop the quit.
    EXPECT_TRUE(game.running());

    // "Save Game", saved: then the game is left.
    Choose(FileMenuNewGame);
    // The cancelled dialog saved nothing, so the game still counts as long unsaved and asks a
    // third time.
    ASSERT_TRUE(PromptShown());
    DialogAnswers = {"before the title"};
    ASSERT_TRUE(game.ClickWidget(WindowClassUnsavedGamePrompt, 0, SaveGameButton));
    game.RunFrames(1);
    EXPECT_TRUE(Exists(folder.File("Saved Games/before the title.SV4")));
    EXPECT_TRUE(TitleModeActive());
    EXPECT_FALSE(GamePausedNow());
}

TEST_F(FileMenuGame, DontSaveGameLeavesAsTheMenuAsked) {
    StepsSinceReset = 4000;
    Choose(FileMenuNewGame);
    ASSERT_TRUE(PromptShown());
    // Widget 4 is the "Don't Save Game" button, next after the save button 3.
    ASSERT_TRUE(game.ClickWidget(WindowClassUnsavedGamePrompt, 0, 4));
    game.RunFrames(1);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_FALSE(PromptShown());
    EXPECT_FALSE(GamePausedNow());
    EXPECT_EQ(DialogTurns, 0);
}

TEST_F(FileMenuGame, ACorruptSavedGameGivesTheLoadErrorAndKeepsTheGame) {
    const std::string broken = folder.File("Saved Games/broken.SV4");
    FileBytesWrite(broken, saved_game_fixture::Bytes(5000, 0x5a));
    // Paused before the snapshot is taken, so the park does not move on by itself during the frame
    // that Choose runs, and a difference would come from the failed load.
    ASSERT_EQ(PauseToggleSend(), 0);
    const std::string named = CurrentSaveName;
    const GameStateSnapshot before;
    Choose(FileMenuLoadGame, {"broken.sv4"});
    EXPECT_EQ(DialogTurns, 1);
    const ErrorWindowSeen error = ErrorWindowShown();
    EXPECT_TRUE(error.open);
    EXPECT_EQ(error.title, TextLoadFailed);
    EXPECT_EQ(error.message, TextFileInvalidData);
    EXPECT_TRUE(UnchangedButFrames(before));
    EXPECT_EQ(CurrentSaveName, named);
    EXPECT_FALSE(TitleModeActive());
}

TEST_F(FileMenuGame, ADroppedScenarioIsInstalledOnceAndIndexedWithoutTouchingTheGame) {
    const std::string dropped = ScenarioToDrop("Lakeside.sc4");
    const uint16_t slot = GameState.scenarioNumber;
    // The slot is used as an index into the file names below, so it must be within them.
    ASSERT_LT(slot, ScenarioSlotCount);
    // The same file is dropped twice: the first pass copies it, the second finds it there. Both
    // end with the result Done and differ in the text shown.
    for (const uint16_t expected : {TextScenarioInstalled, TextScenarioAlreadyInstalled}) {
        SCOPED_TRACE(expected);
        ErrorWindowDismiss();
        const GameStateSnapshot before;
        PendingFileRemember(dropped.c_str());
        InstallNewFiles();
        // No frame has run since the snapshot, so even the frame counter must be equal.
        EXPECT_TRUE(before.Unchanged());
        EXPECT_FALSE(TitleModeActive());
        EXPECT_EQ(PendingFileResult, FileResult::Done);
        EXPECT_EQ(ErrorWindowShown().title, expected);
        EXPECT_EQ(FileBytes(folder.File("Scenarios/Lakeside.sc4")), FileBytes(dropped));
        // The index lists it, in memory and in SC.IDX.
        EXPECT_STREQ(ScenarioIndex.fileNames[slot], "Lakeside.sc4");
        // Read into a record of its own, so that the names come from the file on disk and not from
        // the index in memory.
        ScenarioIndexRecord read{};
        const int32_t handle = FileOpenRead(ScenarioFolderPath(ScenarioIndexFileName).c_str());
        ASSERT_NE(handle, FileFailed);
        EXPECT_TRUE(ScenarioIndexDecode(handle, &read));
        FileClose(handle);
        EXPECT_STREQ(read.fileNames[slot], "Lakeside.sc4");
    }
    // The park plays on.
    game.RunFrames(2);
    EXPECT_FALSE(TitleModeActive());
}

TEST_F(FileMenuGame, AFileThatIsNotAScenarioIsNotInstalled) {
    const std::string dropped = folder.File("drop/Fake.SC4");
    FileBytesWrite(dropped, saved_game_fixture::Bytes(3000, 0x11));
    const GameStateSnapshot before;
    PendingFileRemember(dropped.c_str());
    InstallNewFiles();
    EXPECT_TRUE(before.Unchanged());
    EXPECT_NE(PendingFileResult, FileResult::Done);
    // Unlike a scenario that is already there, a file of the wrong kind is passed over without a
    // window.
    EXPECT_FALSE(ErrorWindowShown().open);
    EXPECT_FALSE(Exists(folder.File("Scenarios/Fake.SC4")));
}

TEST_F(FileMenuGame, ACopyThatFailsPartWayLeavesNoFileBehind) {
    const std::string dropped = ScenarioToDrop("Big.SC4");
    const rlim_t limit = 70000;
    // With a smaller scenario the copy would fit under the limit and the test would show nothing.
    ASSERT_GT(FileBytes(dropped).size(), limit) << "the scenario must be larger than the limit";
    // The file system takes no more than `limit` bytes of any file: the copy fails in its second piece.
    rlimit kept;
    getrlimit(RLIMIT_FSIZE, &kept);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the copy can handle.
    const auto signalKept = signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    // The hard limit stays as it was, so the soft one can be raised again without special rights.
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    // The copy is tried twice under the limit, directly here and then through the installer, and
    // neither may leave a part of a file.
    const bool copied = FileCopyIfAbsent(dropped.c_str(), folder.File("Scenarios/Copied.SC4").c_str());
    PendingFileRemember(dropped.c_str());
    InstallNewFiles();
    // The limit and the signal are put back before the checks, so that a failed check, which may
    // write to a log, does not run under them.
    setrlimit(RLIMIT_FSIZE, &kept);
    signal(SIGXFSZ, signalKept);
    EXPECT_FALSE(copied);
    EXPECT_FALSE(Exists(folder.File("Scenarios/Copied.SC4")));
    EXPECT_FALSE(Exists(folder.File("Scenarios/Big.SC4")));
    EXPECT_EQ(ErrorWindowShown().title, TextScenarioAlreadyInstalled);
}

TEST_F(FileMenuGame, ADroppedSavedGameAsksFirstWhenLeavingWould) {
    const std::string path = folder.File("drop/Earlier.SV4");
    ASSERT_TRUE(FileNameBufferSet(path.c_str()));
    ASSERT_EQ(SaveGame(), FileResult::Done);
    const int32_t savedCash = GameState.parkRecord.cash;
    // The running park now differs from the saved one, so the cash shows which of the two is in
    // memory.
    GameState.parkRecord.cash = savedCash + 12345;
    StepsSinceReset = 4000;
    PendingFileRemember(path.c_str());
    // The frame itself picks up the pending file; InstallNewFiles is not called here.
    game.RunFrames(1);
    ASSERT_TRUE(PromptShown());
    EXPECT_EQ(LeaveKind, LeaveGameLoad);
    // Nothing may be loaded while the question is still open.
    EXPECT_EQ(GameState.parkRecord.cash, savedCash + 12345);
    // "Don't Save Game" loads the dropped file, not one chosen in a dialog.
    ASSERT_TRUE(game.ClickWidget(WindowClassUnsavedGamePrompt, 0, 4));
    game.RunFrames(1);
    EXPECT_EQ(DialogTurns, 0);
    EXPECT_FALSE(PromptShown());
    EXPECT_EQ(GameState.parkRecord.cash, savedCash);
    EXPECT_EQ(CurrentSaveName, path);
}

TEST_F(FileMenuGame, ATrackDesignIsInstalledWithItsPreviewOnce) {
    // The designs the data set ships, beside the game's own data.
    std::string design;
    // The designs are looked for beside the executable and then one folder up; the first one found
    // will do.
    for (const std::string& install : {ExecutableFolder(), ExecutableFolder() + "../"}) {
        FindRecord found;
        const int32_t search = FindFirst((install + "Tracks/*.TD4").c_str(), &found);
        if (search == FileFailed) continue;
        design = install + "Tracks/" + found.name;
        FindClose(search);
        break;
    }
    // Without a design there is nothing to install, so the test is skipped and not failed.
    if (design.empty()) GTEST_SKIP() << "the data set holds no track design yet";
    // Takes off the four characters of ".TD4", so that the preview is found under the same base
    // name.
    const std::string base = design.substr(0, design.size() - 4);
    FileBytesWrite(folder.File("drop/Loop.TD4"), FileBytes(design));
    // Design and preview are dropped under one base name, which is how the one leads to the other.
    FileBytesWrite(folder.File("drop/Loop.TP4"), FileBytes(base + ".TP4"));
    // Dropping the preview installs the design with it.
    for (const uint16_t expected : {TextTrackDesignInstalled, TextTrackDesignAlreadyInstalled}) {
        ErrorWindowDismiss();
        PendingFileRemember(folder.File("drop/Loop.TP4").c_str());
        InstallNewFiles();
        EXPECT_EQ(ErrorWindowShown().title, expected);
        EXPECT_EQ(FileBytes(folder.File("Tracks/Loop.TD4")), FileBytes(design));
        EXPECT_EQ(FileBytes(folder.File("Tracks/Loop.TP4")), FileBytes(base + ".TP4"));
    }
}

TEST_F(FileMenuGame, AnUnreadableTrackDesignIsNotInstalled) {
    FileBytesWrite(folder.File("drop/Junk.TD4"), saved_game_fixture::Bytes(2000, 0x77));
    FileBytesWrite(folder.File("drop/Junk.TP4"), saved_game_fixture::Bytes(51200, 0));
    PendingFileRemember(folder.File("drop/Junk.td4").c_str());
    InstallNewFiles();
    EXPECT_NE(PendingFileResult, FileResult::Done);
    EXPECT_FALSE(ErrorWindowShown().open);
    // Neither half may be copied: a preview without its design must not stay behind.
    EXPECT_FALSE(Exists(folder.File("Tracks/Junk.TD4")));
    EXPECT_FALSE(Exists(folder.File("Tracks/Junk.TP4")));
}

TEST_F(FileMenuGame, SavingTheDesignOfAnUnratedRideAsksNothing) {
    uint8_t type = 0;
    // The bound is tested first, so that the table is not read past its end when no type has the
    // flag; the assertion below then reports it.
    while (type < RideTypeCount && !(RideTypeInfo[type].flags & RideTypeFlagTrackDesign))
        type++;
    ASSERT_LT(type, RideTypeCount);
    uint8_t ride = 0xff;
    // Enough cash that the price is no reason for the ride to be refused.
    park_builder::CashSet(1000000);
    ASSERT_NE(RideCreateSend(type, ride), GameCommandFailure);
    RideWindowOpen(ride);
    ASSERT_NE(WindowFind(WindowClassRide, ride), nullptr);
    // The ride was made just now and has not run, so it has no ratings. An answer is supplied all
    // the same: if a dialog did open, it would be counted and the design saved under that name.
    Choose(FileMenuSaveTrackDesign, {"never asked"});
    EXPECT_EQ(DialogTurns, 0);
    EXPECT_FALSE(Exists(folder.File("Tracks/never asked.TD4")));
}

TEST_F(FileMenuGame, AboutOpensCentredWithTheCreditsAndMusicAButtonAway) {
    Choose(FileMenuAbout);
    // The loop checks nothing when the window is missing, so the flag is needed to make that a
    // failure.
    bool shown = false;
    for (const WindowSeen& w : WindowsInZOrder())
        if (w.windowClass == WindowClassAbout) {
            shown = true;
            EXPECT_EQ(w.x, (ScreenWidth - 400) / 2);
            // On a 640 by 480 screen the box stands at 120, 75; on a low screen its top stays at
            // 30.
            EXPECT_EQ(w.y, std::max(30, (ScreenHeight - 330) / 2));
            EXPECT_EQ(w.width, 400);
            EXPECT_EQ(w.height, 330);
        }
    ASSERT_TRUE(shown);
    struct Case {
        int button;
        WindowClass opened;
        int width, height;
    };
    // Both lists are opened from the same about box, so the first must be closed before the second
    // button is clicked.
    for (const Case& c : {Case{3, WindowClassCredits, 420, 384}, Case{4, WindowClassMusicCredits, 500, 164}}) {
        ASSERT_TRUE(game.ClickWidget(WindowClassAbout, 0, int16_t(c.button)));
        game.RunFrames(1);
        const WindowRecord* list = WindowFind(c.opened);
        ASSERT_NE(list, nullptr) << "button " << c.button;
        EXPECT_EQ(list->width, c.width);
        EXPECT_EQ(list->height, c.height);
        // Its close box leaves the about box to the player again.
        ASSERT_TRUE(game.ClickWidget(c.opened, 0, 2));
        game.RunFrames(1);
        EXPECT_EQ(WindowFind(c.opened), nullptr);
    }
}

TEST(InstallNewFiles, TheTitleScreenRereadsTheScenarioIndexOnceTheFilesChanged) {
    GameHarness game;
    game.RunUntilTitle();
    // A reference to the global index, so the checks after the frame see what was read again.
    ScenarioIndexRecord& index = ScenarioIndex;
    // Copied before the entry is wiped. It must not be empty, or the wiped entry would already
    // equal it and the last comparison would prove nothing.
    const std::string listed = index.fileNames[0];
    ASSERT_FALSE(listed.empty());
    std::memset(index.fileNames[0], 0, sizeof index.fileNames[0]);
    // Set by hand in place of a real change to the files; the next frame on the title screen must
    // act on it and clear it.
    ScenarioIndexRescanPending = true;
    game.RunFrames(1);
    EXPECT_FALSE(ScenarioIndexRescanPending);
    EXPECT_EQ(std::string(index.fileNames[0]), listed);
    EXPECT_TRUE(TitleModeActive());
    EXPECT_NE(WindowFind(WindowClassTitleMenu), nullptr);
}
