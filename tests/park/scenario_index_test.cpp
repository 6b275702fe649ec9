// The scenario index as the game keeps it in SC.IDX: built from the scenario files, read back
// while they stay as they are, rebuilt when they change or the file is damaged.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "park/park.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/startup_paths.h"
#include "saved_game_fixture.h"

namespace {

using saved_game_fixture::Bytes;
using saved_game_fixture::FileBytes;
using saved_game_fixture::FileBytesWrite;
using saved_game_fixture::ScratchFolder;

// A record that is easy to tell from ScenarioNotCompleted: the tests below look for it to see
// whether a rebuild kept the old records or dropped them.
constexpr int32_t BestValue = 4567890;

// A scratch install whose scenarios folder holds copies of a stand-in park under numbers of the
// test's choosing.
class ScenarioIndexFolder : public testing::Test {
  protected:
    void SetUp() override {
        StartupPaths();
        ASSERT_TRUE(FileNameBufferSet(ScenarioFolderPath("SC0.SC4").c_str()));
        ASSERT_EQ(ScenarioLoad(), FileResult::Done);
        TilePointersRebuild();
        EntitySpatialRebuild();
        mkdir(folder_.File("Scenarios").c_str(), 0755);
        InstallDirectorySet(folder_.File(""));
        ScenarioIndex = ScenarioIndexRecord{};
    }
    std::string Scenario(const std::string& name) const { return folder_.File("Scenarios/" + name); }
    // A scenario file with that number; the game state stays the park it came from.
    void Write(const std::string& name, uint16_t number) const {
        // ScenarioSave takes its number from the global GameState, so the number is swapped in for
        // the save and put back after it. FileNameBuffer is not put back: it still names the file
        // just written.
        const uint16_t kept = GameState.scenarioNumber;
        GameState.scenarioNumber = number;
        ASSERT_TRUE(FileNameBufferSet(Scenario(name).c_str()));
        ASSERT_EQ(ScenarioSave(), FileResult::Done);
        GameState.scenarioNumber = kept;
    }
    uint64_t Size(const std::string& name) const { return FileBytes(Scenario(name)).size(); }
    // Tells a rewritten index from one that was only read. A save goes through SC.IDX.tmp, and the
    // old file still exists while the new one is made, so a replaced index has another inode. 0
    // means there is no index file.
    ino_t IndexInode() const {
        struct stat status {};
        return stat(Scenario("SC.IDX").c_str(), &status) == 0 ? status.st_ino : 0;
    }
    // Counts occupied slots, which can be fewer than fileCount: two files with the same number
    // share one slot.
    static int Rows() {
        int rows = 0;
        for (const auto& name : ScenarioIndex.fileNames)
            rows += name[0] != 0;
        return rows;
    }
    ScratchFolder folder_;
};

// The numbers are written out of order, one of them is 0 and one extension is in lower case, so a
// slot can come neither from folder order nor from an exact match on ".SC4".
TEST_F(ScenarioIndexFolder, FilesTakeTheSlotsOfTheirNumbers) {
    Write("A.SC4", 5);
    Write("b.sc4", 0);
    Write("C.SC4", 17);
    ScenarioIndexLoad();
    EXPECT_STREQ(ScenarioIndex.fileNames[5], "A.SC4");
    EXPECT_STREQ(ScenarioIndex.fileNames[0], "b.sc4");
    EXPECT_STREQ(ScenarioIndex.fileNames[17], "C.SC4");
    // The name comes from inside the scenario file. The files here are copies of one park, so they
    // all carry it.
    EXPECT_STREQ(ScenarioIndex.scenarioNames[17], "Willow Meadow");
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(ScenarioIndex.fileCount, 3);
    EXPECT_EQ(uint64_t{ScenarioIndex.totalFileSize}, Size("A.SC4") + Size("b.sc4") + Size("C.SC4"));
    EXPECT_EQ(int32_t{ScenarioIndex.bestCompanyValues[5]}, ScenarioNotCompleted);
    EXPECT_NE(IndexInode(), 0u) << "SC.IDX is written";
}

TEST_F(ScenarioIndexFolder, AnUnchangedFolderIsReadAndAChangedOneRebuiltKeepingRecords) {
    Write("A.SC4", 5);
    Write("C.SC4", 17);
    ScenarioIndexLoad();
    // Set in memory only. It reaches the disk through ScenarioChartNameEnter below, which saves
    // the index once a name is accepted.
    ScenarioIndex.bestCompanyValues[5] = BestValue;
    // The name goes to the slot of the scenario being played, and the objective flag stays set
    // until a name has been entered.
    GameState.scenarioNumber = 5;
    GameState.parkRecord.flags |= ParkFlagObjectiveAchieved;
    ScenarioChartNameEnter("");
    EXPECT_EQ(ScenarioIndex.chartNames[5][0], 0);
    EXPECT_TRUE(GameState.parkRecord.flags & ParkFlagObjectiveAchieved) << "an empty answer changes nothing";
    ScenarioChartNameEnter("A name much longer than the thirty-one characters of the chart");
    // 31 characters are kept and the rest is cut, leaving room for the terminator.
    EXPECT_STREQ(ScenarioIndex.chartNames[5], "A name much longer than the thi");
    EXPECT_FALSE(GameState.parkRecord.flags & ParkFlagObjectiveAchieved);
    // Taken after the name was entered, as that save replaces the file.
    const ino_t written = IndexInode();
    const ScenarioIndexRecord saved = ScenarioIndex;

    // Clearing the memory proves that what the load brings back comes from the file.
    ScenarioIndex = ScenarioIndexRecord{};
    ScenarioIndexLoad();
    EXPECT_EQ(std::memcmp(&ScenarioIndex, &saved, sizeof saved), 0) << "read back as it was saved";
    EXPECT_EQ(IndexInode(), written) << "and not written again";

    // A third file changes the folder's file sizes, so the stored index no longer matches and is
    // rebuilt. Slot 5 must still carry over its value and chart name.
    Write("D.SC4", 9);
    ScenarioIndexLoad();
    EXPECT_NE(IndexInode(), written);
    EXPECT_STREQ(ScenarioIndex.fileNames[9], "D.SC4");
    EXPECT_EQ(ScenarioIndex.fileCount, 3);
    EXPECT_EQ(int32_t{ScenarioIndex.bestCompanyValues[5]}, BestValue);
    EXPECT_STREQ(ScenarioIndex.chartNames[5], "A name much longer than the thi");
}

TEST_F(ScenarioIndexFolder, FilesWithoutAPlaceAreLeftOutButCounted) {
    Write("A.SC4", 5);
    Write("B.SC4", 5);                 // the same number: the later in the folder's order wins
    Write("Far.SC4", 200);             // beyond the index
    Write("AVeryLongName1234.SC4", 6); // a name that does not fit would open another file
    // 100 bytes that are no scenario: they give no row, yet add 100 to the total size.
    FileBytesWrite(Scenario("Junk.SC4"), Bytes(100, 0x33));
    ScenarioIndexLoad();
    EXPECT_STREQ(ScenarioIndex.fileNames[5], "B.SC4");
    EXPECT_EQ(ScenarioIndex.fileNames[6][0], 0);
    EXPECT_EQ(Rows(), 1);
    // A.SC4 and B.SC4 both count although they share slot 5, so there are two files for one row.
    EXPECT_EQ(ScenarioIndex.fileCount, 2);
    EXPECT_EQ(uint64_t{ScenarioIndex.totalFileSize},
              Size("A.SC4") + Size("B.SC4") + Size("Far.SC4") + Size("AVeryLongName1234.SC4") + 100);
    // Sizes of files left out still count, so the next start reads the index unchanged.
    const ino_t written = IndexInode();
    ScenarioIndexLoad();
    EXPECT_EQ(IndexInode(), written);
}

TEST_F(ScenarioIndexFolder, ADamagedIndexIsRebuiltWithoutItsRecords) {
    Write("A.SC4", 5);
    ScenarioIndexLoad();
    ScenarioIndex.bestCompanyValues[5] = BestValue;
    ScenarioIndexSave();
    const Bytes good = FileBytes(Scenario("SC.IDX"));
    const ScenarioIndexRecord sound = ScenarioIndex;
    // Damage comes in two kinds. Records changed through the writer give a well-formed file that
    // only a check of the fields can reject; the other cases change the bytes of the finished
    // file.
    struct Case {
        const char* what;
        void (*damage)(ScenarioIndexRecord& index); // saved through the game's own writer
        int byteFlipped;                            // -1: none
        // Only the sign matters: below zero drops the last byte, above zero appends one.
        int sizeChange;
    };
    const Case cases[] = {
        {"a flipped byte", nullptr, 200, 0},
        {"a byte cut off", nullptr, -1, -1},
        {"a byte added", nullptr, -1, +1},
        {"an unterminated file name",
         [](ScenarioIndexRecord& index) { std::memset(index.fileNames[5], 'A', sizeof index.fileNames[5]); },
         -1, 0},
        {"a name out of the folder",
         [](ScenarioIndexRecord& index) { std::strcpy(index.fileNames[5], "../x.SC4"); }, -1, 0},
        {"a name that is no scenario",
         [](ScenarioIndexRecord& index) { std::strcpy(index.fileNames[5], "GAME.CFG"); }, -1, 0},
        {"an unterminated chart name",
         [](ScenarioIndexRecord& index) {
             std::memset(index.chartNames[5], 'x', sizeof index.chartNames[5]);
         },
         -1, 0},
        {"fewer files than rows", [](ScenarioIndexRecord& index) { index.fileCount = 0; }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = good;
        if (c.damage != nullptr) {
            // Each case starts from the sound record, so damage from the case before does not add
            // up.
            ScenarioIndex = sound;
            c.damage(ScenarioIndex);
            ScenarioIndexSave();
            file = FileBytes(Scenario("SC.IDX"));
        }
        if (c.byteFlipped >= 0) file[size_t(c.byteFlipped)] ^= 0x40;
        if (c.sizeChange < 0) file.pop_back();
        if (c.sizeChange > 0) file.push_back(0);
        FileBytesWrite(Scenario("SC.IDX"), file);
        // The memory holds BestValue while the load runs, so finding ScenarioNotCompleted
        // afterwards shows that a rebuild takes no records from memory either.
        ScenarioIndex = sound;
        ScenarioIndexLoad();
        EXPECT_EQ(int32_t{ScenarioIndex.bestCompanyValues[5]}, ScenarioNotCompleted);
        EXPECT_STREQ(ScenarioIndex.fileNames[5], "A.SC4");
        EXPECT_EQ(ScenarioIndex.fileCount, 1);
        EXPECT_NE(FileBytes(Scenario("SC.IDX")), file) << "written anew";
    }
}

TEST_F(ScenarioIndexFolder, ReadingTheFilesLeavesTheGameAsItIs) {
    Write("A.SC4", 5);
    Write("C.SC4", 17);
    GameState.scenarioNumber = 3;
    // Set after the Write calls, which fill the same buffer. The number 3 belongs to neither file,
    // so a number left behind by reading one would show.
    std::strcpy(FileNameBuffer, "/somewhere/else.SV4");
    auto before = std::make_unique<GameStateImage>(GameState);
    ScenarioIndexLoad();
    EXPECT_EQ(std::memcmp(&GameState, before.get(), sizeof GameState), 0);
    EXPECT_STREQ(FileNameBuffer, "/somewhere/else.SV4");
}

TEST_F(ScenarioIndexFolder, AnIndexThatCannotBeWrittenStaysUsableInMemory) {
    Write("A.SC4", 5);
    mkdir(Scenario("SC.IDX").c_str(), 0755); // tests run as root: a folder in the way blocks the file
    ScenarioIndexLoad();
    EXPECT_STREQ(ScenarioIndex.fileNames[5], "A.SC4");
    EXPECT_STREQ(ScenarioIndex.scenarioNames[5], "Willow Meadow");
    EXPECT_EQ(int32_t{ScenarioIndex.bestCompanyValues[5]}, ScenarioNotCompleted);
    EXPECT_TRUE(FileBytes(Scenario("SC.IDX.tmp")).empty()) << "no half-written file is left";
    GameState.scenarioNumber = 5;
    // The index still cannot be saved here, but the name must reach the slot in memory.
    ScenarioChartNameEnter("Ann");
    EXPECT_STREQ(ScenarioIndex.chartNames[5], "Ann");
}

TEST(ScenarioIndexScrambling, UnscramblingRestoresEveryDword) {
    auto index = std::make_unique<ScenarioIndexRecord>();
    auto* bytes = reinterpret_cast<uint8_t*>(index.get());
    // i * 131 alone repeats every 256 bytes; adding i >> 8 shifts each block, so byte 0 is 0 and
    // byte 256 is 1. Dwords that were swapped or skipped would then show.
    for (size_t i = 0; i < sizeof *index; i++)
        bytes[i] = uint8_t(i * 131 + (i >> 8));
    const auto original = std::make_unique<ScenarioIndexRecord>(*index);
    ScenarioIndexScramble(*index);
    // Without this, a scramble that did nothing would pass the round trip.
    EXPECT_NE(std::memcmp(index.get(), original.get(), sizeof *index), 0);
    ScenarioIndexUnscramble(*index);
    EXPECT_EQ(std::memcmp(index.get(), original.get(), sizeof *index), 0);

    // One dword by hand: ror(0 + 0x5E2A7C13, 5).
    index->fileNames[0][0] = index->fileNames[0][1] = index->fileNames[0][2] = index->fileNames[0][3] = 0;
    ScenarioIndexScramble(*index);
    uint32_t first;
    std::memcpy(&first, index->fileNames[0], 4);
    // The low five bits, 0x13, move to the top as 0x98000000 and the rest becomes 0x02F153E0,
    // giving 0x9AF153E0.
    EXPECT_EQ(first, (0x5e2a7c13u >> 5) | (0x5e2a7c13u << 27));
}

} // namespace
