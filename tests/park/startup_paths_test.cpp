// Start-up as an installation meets it: data files found in the install folder or in a second
// folder the setup values or the player name, the one prompt, the fatal error when one is still
// missing, the settings file a first start writes, and the sound quality the machine's memory gives.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state_image.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "platform/dialog.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "saved_game_fixture.h"
#include "support/harness.h"

namespace {

using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

// The answer and the count live outside the fixture because the modal feed is given a plain
// function, which cannot reach a test's members. SetUp resets both, so no test inherits another's
// prompts.
std::string PromptAnswer;
int PromptsShown = 0;

// Plays the player at the prompt: each call counts one prompt and answers it with PromptAnswer,
// which is empty unless the test has set it. A count of 0 therefore shows that start-up never
// asked.
bool AnswerPrompt() {
    PromptsShown++;
    DialogAnswer(PromptAnswer.c_str());
    return true;
}

// The table's name in this system's form, "Data/KVG1.DAT"; lower-cased when asked.
std::string TableName(int id, bool lowerCase) {
    // A copy, because the letters are changed in place below and the table must keep its own
    // spelling.
    std::string name = DataFileTable[id];
    for (char& c : name) {
        if (c == '\\') c = '/';
        if (lowerCase && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return name;
}

// An installation of its own: the build's data files linked into an install folder and a second
// folder, the setup values pointing at them.
class DataFileScan : public testing::Test {
  protected:
    void SetUp() override {
        // This has to run before XDG_CONFIG_HOME is changed: DataFilePath then still gives the
        // build's own files, and those paths become the targets of the links. A repeated SetUp
        // appends to built_, but Place reads only the first DataFileCount entries, so the links
        // keep the targets of the first call.
        StartupPaths();
        for (int id = 0; id < DataFileCount; id++)
            built_.push_back(id == DataFileSettings ? std::string() : DataFilePath(uint8_t(id)));
        // From here on start-up finds its setup values in the scratch folder, at
        // gyrovale/gyrovale.ini below this one, which Setup writes.
        setenv("XDG_CONFIG_HOME", folder_.File("config").c_str(), 1);
        // A parent must come before its child, as mkdir makes one level only. The results are not
        // looked at, so a folder left from an earlier call does no harm.
        for (const char* name : {"config", "config/gyrovale", "install", "second"})
            mkdir(folder_.File(name).c_str(), 0755);
        PromptsShown = 0;
        PromptAnswer.clear();
    }
    // Links the files whose ids `where` says into "install" or "second" (or neither).
    void Place(const char* folder, bool (*wanted)(int id), bool lowerCase = false) {
        // The folder's own name has to follow the spelling TableName gives, since "Data" and
        // "data" are two folders where file names are case-sensitive.
        const std::string data = folder_.File(std::string(folder) + (lowerCase ? "/data" : "/Data"));
        mkdir(data.c_str(), 0755);
        for (int id = 0; id < DataFileCount; id++) {
            // The settings file has an empty entry and is never linked. A first start thus finds
            // none and writes a real file in the scratch folder, not through a link into the
            // build.
            if (built_[size_t(id)].empty() || !wanted(id)) continue;
            ASSERT_EQ(symlink(built_[size_t(id)].c_str(),
                              folder_.File(std::string(folder) + "/" + TableName(id, lowerCase)).c_str()),
                      0);
        }
    }
    // Writes the setup values for the next start, so it must be called before the game or
    // StartupPaths reads them. `install` goes to Path and `second` to SetupPath; an empty `second`
    // leaves SetupPath without a value.
    void Setup(const std::string& install, const std::string& second) {
        const std::string text = "[Software\\Marrowind\\Gyrovale Setup]\nPath=" + install +
                                 "\nSetupPath=" + second + "\nOKPrompt=OK\nCancelPrompt=Cancel\n";
        FileBytesWrite(folder_.File("config/gyrovale/gyrovale.ini"), {text.begin(), text.end()});
    }
    // Adds up the flags, which gives the number of files taken from the second folder as long as a
    // flag is 0 or 1.
    int Flagged() const {
        int flagged = 0;
        for (uint8_t flag : DataFileInDataDirectory)
            flagged += flag;
        return flagged;
    }
    ScratchFolder folder_;
    std::vector<std::string> built_;
};

bool Every(int) {
    return true;
}
// Id 17 is KVS3.DAT, as the path expected for it further down shows. This and OnlyKvs3 are
// opposites, so placing both puts each file in exactly one of the two folders.
bool AllButKvs3(int id) {
    return id != 17;
}
bool OnlyKvs3(int id) {
    return id == 17;
}

TEST_F(DataFileScan, AllInTheInstallFolderNeedNoFlagAndNoPrompt) {
    Place("install", Every);
    Setup(folder_.File("install"), folder_.File("second"));
    GameHarness game;
    HeadlessModalFeedSet(AnswerPrompt);
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 0) << ErrorReportText;
    EXPECT_EQ(PromptsShown, 0);
    EXPECT_EQ(Flagged(), 0);
    EXPECT_EQ(DataFilePath(0), folder_.File("install/Data/KVG1.DAT"));
    // The first start writes the settings, with the sound quality of this machine.
    const auto settings = FileBytes(folder_.File("install/Data/GAME.CFG"));
    // The size must be right before the copy below, which would read past the end of a shorter
    // file.
    ASSERT_EQ(settings.size(), sizeof(SettingsBlock));
    SettingsBlock written;
    std::memcpy(&written, settings.data(), sizeof written);
    EXPECT_EQ(written.version, SettingsVersion);
    // SoundQualitySet gives tier 2 above 32 MB, so this expects the machine running the test to
    // have more than that.
    EXPECT_EQ(written.memoryTier, 2);
}

TEST_F(DataFileScan, ASettingsFileOfTheRightVersionOverridesTheSoundQuality) {
    Place("install", Every);
    Setup(folder_.File("install"), "");
    // Starting from the defaults gives the file the version start-up accepts. The values 0, 2 and
    // 3 are those of a machine with 16 MB or less; a larger one would get 2, 6 and 6, so finding
    // them afterwards shows that the file won.
    SettingsBlock kept = SettingsDefaults();
    kept.memoryTier = 0;
    kept.vehicleSoundChannels = 2;
    kept.effectSoundChannels = 3;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&kept);
    FileBytesWrite(folder_.File("install/Data/GAME.CFG"), {bytes, bytes + sizeof kept});
    GameHarness game;
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 0) << ErrorReportText;
    EXPECT_EQ(Settings.memoryTier, 0);
    EXPECT_EQ(Settings.vehicleSoundChannels, 2);
    EXPECT_EQ(Settings.effectSoundChannels, 3);
}

TEST_F(DataFileScan, LowerCaseNamesAreFoundAndTheSettingsFileGoesBesideThem) {
    Place("install", Every, true);
    Setup(folder_.File("install"), "");
    GameHarness game;
    HeadlessModalFeedSet(AnswerPrompt);
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 0) << ErrorReportText;
    EXPECT_EQ(PromptsShown, 0);
    EXPECT_EQ(DataFilePath(1), folder_.File("install/data/kvg1i.dat"));
    // The folder follows the lower-case spelling found on disk, but no settings file was there to
    // match, so its name keeps the capitals.
    EXPECT_EQ(DataFilePath(DataFileSettings), folder_.File("install/data/GAME.CFG"));
    EXPECT_EQ(FileBytes(folder_.File("install/data/GAME.CFG")).size(), sizeof(SettingsBlock));
}

TEST_F(DataFileScan, AFileOnlyInTheSecondFolderIsFlaggedAndOpenedThere) {
    // Start-up's own steps, run once for each way of writing the second folder.
    for (const char* second : {"second", "second/", "second\\"}) {
        SCOPED_TRACE(second);
        // The links of the last round must go first, because symlink fails on a name that already
        // exists.
        std::system(("rm -rf '" + folder_.File("install") + "' '" + folder_.File("second") + "'").c_str());
        // Makes the two folders again and sets the prompt count back to 0 for this round.
        SetUp();
        Place("install", AllButKvs3);
        Place("second", OnlyKvs3);
        Setup(folder_.File("install"), folder_.File(second));
        HeadlessModalFeedSet(AnswerPrompt);
        // SetUp has already called this, but before Setup wrote this round's values. Without the
        // second call the scan would work from the folders read earlier.
        StartupPaths();
        DataFilesScan();
        EXPECT_EQ(PromptsShown, 0);
        EXPECT_EQ(Flagged(), 1);
        EXPECT_EQ(DataFileInDataDirectory[17], 1);
        EXPECT_EQ(DataFilePath(17), folder_.File("second/Data/KVS3.DAT")) << "one separator, never two";
    }
}

TEST_F(DataFileScan, AMissingFileIsLookedForOnceMoreWhereThePlayerSays) {
    Place("install", AllButKvs3);
    Place("second", OnlyKvs3);
    // The folder "nowhere" is never made, so the setup values cannot supply the missing file and
    // the prompt has to.
    Setup(folder_.File("install"), folder_.File("nowhere"));
    PromptAnswer = folder_.File("second");
    GameHarness game;
    HeadlessModalFeedSet(AnswerPrompt);
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 0) << ErrorReportText;
    EXPECT_EQ(PromptsShown, 1);
    EXPECT_EQ(DataFileInDataDirectory[17], 1);
    // The player's answer has taken the place of the folder named in the setup values.
    EXPECT_EQ(DataDirectory(), folder_.File("second"));
}

TEST_F(DataFileScan, AFileStillMissingAfterThePromptEndsTheGame) {
    Place("install", AllButKvs3);
    Setup(folder_.File("install"), "");
    PromptAnswer = folder_.File("nowhere");
    GameHarness game;
    HeadlessModalFeedSet(AnswerPrompt);
    // Two frames more than the other tests run, so that a second prompt would have the chance to
    // appear and be counted.
    game.RunFrames(3);
    EXPECT_EQ(PromptsShown, 1) << "the player is asked once";
    EXPECT_EQ(ErrorReportPending, 1);
    EXPECT_STREQ(ErrorReportCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorReportText, "Missing or inaccessible data file");
    EXPECT_FALSE(game.running());
}

TEST(SoundQuality, FollowsTheMachinesMemory) {
    struct Case {
        uint64_t memory;
        uint8_t quality;
        uint8_t vehicleChannels;
        uint8_t effectChannels;
    };
    constexpr uint64_t MB = 1 << 20;
    // The limits are inclusive: 16 MB is still quality 0 and one byte more is 1. The sizes from 4
    // GB up catch a count cut to 32 bits, where 4 GB would turn into 0 and 4 GB + 1 into 1, both
    // giving quality 0.
    const Case cases[] = {
        {8 * MB, 0, 2, 3},
        {16 * MB, 0, 2, 3},
        {16 * MB + 1, 1, 4, 5},
        {32 * MB, 1, 4, 5},
        {32 * MB + 1, 2, 6, 6},
        {uint64_t{1} << 32, 2, 6, 6},
        {(uint64_t{1} << 32) + 1, 2, 6, 6},
        {uint64_t{5} << 30, 2, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        // Back to the defaults, so that a value left by the case before cannot make this one pass.
        Settings = SettingsDefaults();
        SoundQualitySet(c.memory);
        EXPECT_EQ(Settings.memoryTier, c.quality);
        EXPECT_EQ(Settings.vehicleSoundChannels, c.vehicleChannels);
        EXPECT_EQ(Settings.effectSoundChannels, c.effectChannels);
    }
}

} // namespace

namespace {

TEST(DefaultSaveName, StaysInTheSavedGamesFolder) {
    InstallDirectorySet("/games/gyrovale");
    struct Case {
        uint16_t scenario;
        const char* name;
        const char* expected; // nullptr: the name before stays
    };
    // Both kinds of slash become underscores, so "../../etc/passwd" ends as ".._.._etc_passwd" and
    // cannot climb out of the folder. Dots stay: ".." plus ".SV4" gives "...SV4". Scenario 7
    // ignores the park's name, and an empty name changes nothing.
    const Case cases[] = {
        {0, "Willow Meadow", "/games/gyrovale/Saved Games/Willow Meadow.SV4"},
        {4, "../../etc/passwd", "/games/gyrovale/Saved Games/.._.._etc_passwd.SV4"},
        {4, "..\\up", "/games/gyrovale/Saved Games/.._up.SV4"},
        {4, "..", "/games/gyrovale/Saved Games/...SV4"},
        {7, "Anything", "/games/gyrovale/Saved Games/Lorvel's World.SV4"},
        {4, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A known value, so that a name left alone can be told from one that was set.
        CurrentSaveName = "before";
        GameState.scenarioNumber = c.scenario;
        // strcpy writes only up to its closing zero, so the rest of a longer name from the case
        // before would otherwise stay in the field.
        std::memset(GameState.scenarioName, 0, sizeof GameState.scenarioName);
        std::strcpy(GameState.scenarioName, c.name);
        DefaultSaveName();
        EXPECT_EQ(CurrentSaveName, c.expected != nullptr ? c.expected : "before");
    }
}

} // namespace
