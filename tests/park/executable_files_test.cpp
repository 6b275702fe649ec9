// The files named on the executable's command line, as a player gives them: each path taken whole,
// and a file that does not load or save named with the reason why.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "park/research.h"
#include "park/saved_game.h"
#include "saved_game_fixture.h"
#include "support/harness.h"
#include "support/program_run.h"

using namespace saved_game_fixture;

namespace {

const std::vector<std::string> Run = {BesideTests("gyrovale"), "--headless", "--frames", "5", "--state-hash"};

std::vector<std::string> RunWith(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), Run.begin(), Run.end());
    return arguments;
}

// The files of the cases: a small park saved as a game and as a scenario, its image with a field
// that the checks of a loaded game refuse, and the park saved again once its cash has changed.
struct Files {
    std::string savedGame;
    std::string scenario;
    std::string refused;
    std::string otherGame;
};

Files FilesWrite(const ScratchFolder& folder) {
    Files files{folder.File("park.SV4"), folder.File("park.SC4"), folder.File("refused.SV4"),
                folder.File("other.SV4")};
    GameHarness game;
    game.RunUntilTitle();
    SmallParkBuild();
    EXPECT_TRUE(FileNameBufferSet(files.savedGame.c_str()) && SaveGame() == FileResult::Done);
    EXPECT_TRUE(FileNameBufferSet(files.scenario.c_str()) && ScenarioSave() == FileResult::Done);
    auto image = std::make_unique<GameStateImage>(GameState);
    image->parkRecord.researchFundingLevel = ResearchFundingLevelCount;
    CodedFileWrite(files.refused, image.get(), sizeof *image, ChecksumModeSavedGame);
    GameState.parkRecord.cash = 123456;
    EXPECT_TRUE(FileNameBufferSet(files.otherGame.c_str()) && SaveGame() == FileResult::Done);
    return files;
}

// A path of the buffer's whole 259 characters that ends in `name`, in a deep folder made for it.
std::string PathOfTheWholeBuffer(const ScratchFolder& folder, const std::string& name) {
    const std::string deep = folder.File(std::string(100, 'd'));
    mkdir(deep.c_str(), 0755);
    return deep + "/" + std::string(FileNameBufferSize - 1 - deep.size() - 1 - name.size(), 'p') + name;
}

void FileCopy(const std::string& from, const std::string& to) {
    FileBytesWrite(to, FileBytes(from));
}

} // namespace

// Each file that does not load fails the run with exit code 1 and the reason, and prints no hash.
TEST(ExecutableFiles, AFileThatDoesNotLoadIsNamedWithTheReason) {
    ScratchFolder folder;
    const Files files = FilesWrite(folder);
    if (HasFailure()) return;

    // Before, a path was cut to the buffer and loaded the file its first 259 characters name.
    const std::string cutGame = PathOfTheWholeBuffer(folder, ".SV4");
    const std::string cutScenario = PathOfTheWholeBuffer(folder, ".SC4");
    FileCopy(files.savedGame, cutGame);
    FileCopy(files.scenario, cutScenario);
    const std::string beyond(41, 'x');

    const std::string locked = folder.File("locked.SV4");
    FileCopy(files.savedGame, locked);
    chmod(locked.c_str(), 0);
    // Root reads any file: then the folder case below stands for every unreadable file.
    const int32_t probe = FileOpenRead(locked.c_str());
    const bool lockedReadable = probe != FileFailed;
    if (lockedReadable) FileClose(probe);
    const std::string folderNamed = folder.File("folder.SV4");
    mkdir(folderNamed.c_str(), 0755);

    const std::string notes = folder.File("notes.SV4");
    FileBytesWrite(notes, Bytes{'a', ' ', 'p', 'a', 'r', 'k', ' ', 'p', 'l', 'a', 'n', '\n'});
    Bytes damaged = FileBytes(files.savedGame);
    damaged[1] ^= 0x20; // a byte of the first run: it still decodes
    const std::string damagedPath = folder.File("damaged.SV4");
    FileBytesWrite(damagedPath, damaged);

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        FileResult reason;
    };
    const std::vector<Case> cases = {
        {"a path longer than the buffer", {cutGame + beyond}, FileResult::PathTooLong},
        {"a scenario path longer than the buffer",
         {"--scenario", cutScenario + beyond},
         FileResult::PathTooLong},
        {"a missing file", {folder.File("missing.SV4")}, FileResult::Missing},
        {"a missing scenario", {"--scenario", folder.File("missing.SC4")}, FileResult::Missing},
        {"a file that cannot be read", {locked}, FileResult::Unreadable},
        {"a folder", {folderNamed}, FileResult::Unreadable},
        {"a text file", {notes}, FileResult::NotSavedGame},
        {"a scenario named as a saved game", {files.scenario + ".SV4"}, FileResult::NotSavedGame},
        {"a saved game given as a scenario", {"--scenario", files.savedGame}, FileResult::NotScenario},
        {"a damaged saved game", {damagedPath}, FileResult::Checksum},
        {"a saved game the checks refuse", {files.refused}, FileResult::RefusedData},
    };
    FileCopy(files.scenario, files.scenario + ".SV4");

    for (const Case& c : cases) {
        if (c.arguments.back() == locked && lockedReadable) {
            std::printf("skipped \"%s\": this user reads any file\n", c.name);
            continue;
        }
        const ProgramOutput run = ProgramRunCaptured(RunWith(c.arguments));
        EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.errors;
        EXPECT_NE(run.errors.find(std::string("did not load: ") + FileResultText(c.reason)),
                  std::string::npos)
            << c.name << ": " << run.errors;
        EXPECT_EQ(run.out, "") << c.name << ": a hash after a failed load";
    }

    // The file the cut paths named is still a good game and scenario.
    EXPECT_EQ(ProgramRunCaptured(RunWith({cutGame})).exitCode, 0);
    EXPECT_EQ(ProgramRunCaptured(RunWith({"--scenario", cutScenario})).exitCode, 0);
}

// A save that cannot be made fails the run with the reason, and makes no file of another name.
TEST(ExecutableFiles, ASaveThatCannotBeMadeIsNamedWithTheReason) {
    ScratchFolder folder;
    const Files files = FilesWrite(folder);
    if (HasFailure()) return;
    const std::string cutSave = PathOfTheWholeBuffer(folder, ".SV4");

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        FileResult reason;
    };
    const Case cases[] = {
        {"a path longer than the buffer",
         {"--save", cutSave + "x", files.savedGame},
         FileResult::PathTooLong},
        {"a folder that does not exist",
         {"--save", folder.File("no/such/folder.SV4"), files.savedGame},
         FileResult::Unwritable},
        {"the title world", {"--save", folder.File("title.SV4")}, FileResult::NothingToSave},
    };
    for (const Case& c : cases) {
        const ProgramOutput run = ProgramRunCaptured(RunWith(c.arguments));
        EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.errors;
        EXPECT_NE(run.errors.find(std::string("could not save the game to ") + c.arguments[1] + ": " +
                                  FileResultText(c.reason)),
                  std::string::npos)
            << c.name << ": " << run.errors;
    }
    EXPECT_EQ(FileOpenRead(cutSave.c_str()), FileFailed) << "the cut path was saved to";
    EXPECT_EQ(FileOpenRead(folder.File("title.SV4").c_str()), FileFailed);
}

// A name that begins with a blank is a name of its own: " x.SV4" is not "x.SV4".
TEST(ExecutableFiles, PathsAreTakenWhole) {
    ScratchFolder folder;
    const Files files = FilesWrite(folder);
    if (HasFailure()) return;
    const std::string blank = folder.File(" x.SV4");
    FileCopy(files.savedGame, blank);
    FileCopy(files.otherGame, folder.File("x.SV4"));
    FileCopy(files.scenario, folder.File(" s.SC4"));

    const ProgramOutput withBlank =
        ProgramRunCaptured(RunWith({"--save", " y.SV4", " x.SV4"}), folder.File(""));
    // Saving tidies the image (its map elements packed, its view centre kept), so both runs save.
    const ProgramOutput whole = ProgramRunCaptured(RunWith({"--save", folder.File("w.SV4"), blank}));
    const ProgramOutput other = ProgramRunCaptured(RunWith({"x.SV4"}), folder.File(""));
    ASSERT_EQ(withBlank.exitCode, 0) << withBlank.errors;
    ASSERT_EQ(whole.exitCode, 0) << whole.errors;
    ASSERT_EQ(other.exitCode, 0) << other.errors;
    EXPECT_EQ(withBlank.out, whole.out);
    EXPECT_NE(withBlank.out, other.out);
    EXPECT_NE(FileOpenRead(folder.File(" y.SV4").c_str()), FileFailed);
    EXPECT_EQ(FileOpenRead(folder.File("y.SV4").c_str()), FileFailed);

    const ProgramOutput scenario = ProgramRunCaptured(RunWith({"--scenario", " s.SC4"}), folder.File(""));
    EXPECT_EQ(scenario.exitCode, 0) << scenario.errors;
}
