/*
 * Checks how the settings block travels between the global Settings and GAME.CFG, and what is
 * refused on the way in. The fixture tests put bytes in the file or save Settings, load, and
 * compare whole blocks byte for byte, so the file must be an exact image of the block in memory.
 * Settings outlives a test, so it goes back to defaults before a load whose result must be told
 * apart from what was there before. The last test skips the disk and hands raw bytes to
 * SettingsDecode.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>

#include "core/game_tick.h"
#include "gfx/text_format.h"
#include "park/saved_game_fixture.h"
#include "park/settings.h"
#include "park/startup_paths.h"

using namespace saved_game_fixture;

namespace {

// An install of its own with a Data folder, where GAME.CFG is read and written.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder has to exist before a test writes GAME.CFG into it.
        mkdir(folder_.File("Data").c_str(), 0755);
        InstallDirectorySet(folder_.File(""));
        Settings = SettingsDefaults();
    }
    std::string Path() const { return folder_.File("Data/GAME.CFG"); }
    static Bytes BlockBytes(const SettingsBlock& block) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
        return Bytes(bytes, bytes + sizeof block);
    }
    // Compares raw memory, so a difference in any byte counts, including in fields no test names.
    static bool SameBlock(const SettingsBlock& a, const SettingsBlock& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    // A block with every setting away from its default, all in range.
    static SettingsBlock Changed() {
        // Starting from the defaults keeps the version valid, so a file made from this block is
        // accepted as a whole.
        SettingsBlock block = SettingsDefaults();
        block.soundDeviceChosen = 1;
        for (int i = 0; i < 16; i++)
            block.soundDevice[i] = uint8_t(0xa0 + i);
        block.stereo = 0;
        block.music = 0;
        block.displayMode = 2;
        block.landGridLines = 0;
        block.vehicleSoundChannels = 4;
        block.effectSoundChannels = 5;
        block.memoryTier = 1;
        block.measurement = 1;
        block.temperature = 1;
        block.shortcutKeys[0] = {'A', ShortcutModifierControl};
        block.shortcutKeys[30] = {0x70, ShortcutModifierShift};
        block.edgeScrolling = 0;
        block.currency = 9;
        block.startupState = StartupCursorInScreen;
        return block;
    }
    ScratchFolder folder_;
};

TEST_F(SettingsFile, AFileIsTakenOnlyWholeAndOfItsVersion) {
    struct Case {
        const char* what;
        Bytes file; // empty: no file at all
        bool taken;
    };
    const Bytes good = BlockBytes(Changed());
    SettingsBlock older = Changed();
    // The other fields stay in range, so the version alone decides that this file is refused.
    older.version = 0x0001a667;
    Bytes longer = good;
    longer.push_back(0x55);
    const Case cases[] = {
        {"missing file", {}, false},
        {"version 0x0001A667", BlockBytes(older), false},
        {"short file", Bytes(good.begin(), good.end() - 1), false},
        {"only the version", Bytes(good.begin(), good.begin() + 4), false},
        {"a whole file", good, true},
        {"a byte past the block", longer, true},
    };
    for (const Case& c : cases) {
        // A refused file must leave Settings as it was, which shows here as untouched defaults.
        // Without the reset, values taken in an earlier case would remain.
        Settings = SettingsDefaults();
        if (c.file.empty())
            FileDelete(Path().c_str());
        else
            FileBytesWrite(Path(), c.file);
        LoadSettings();
        EXPECT_TRUE(SameBlock(Settings, c.taken ? Changed() : SettingsDefaults())) << c.what;
    }
}

TEST_F(SettingsFile, EachSettingOutOfRangeKeepsItsDefault) {
    struct Case {
        size_t offset;
        uint8_t value;
    };
    const Case cases[] = {
        {offsetof(SettingsBlock, soundDeviceChosen), 2},
        {offsetof(SettingsBlock, stereo), 2},
        {offsetof(SettingsBlock, music), 0x80},
        {offsetof(SettingsBlock, displayMode), 4},
        {offsetof(SettingsBlock, displayMode), 0xfe},
        {offsetof(SettingsBlock, landGridLines), 2},
        {offsetof(SettingsBlock, vehicleSoundChannels), 0},
        {offsetof(SettingsBlock, vehicleSoundChannels), 7},
        {offsetof(SettingsBlock, effectSoundChannels), 2},
        {offsetof(SettingsBlock, effectSoundChannels), 0xff},
        {offsetof(SettingsBlock, memoryTier), 3},
        {offsetof(SettingsBlock, measurement), 2},
        {offsetof(SettingsBlock, temperature), 2},
        {offsetof(SettingsBlock, shortcutKeys) + 2 * 5 + 1, 4}, // a modifier with a key; 3 is both
        {offsetof(SettingsBlock, edgeScrolling), 2},
        {offsetof(SettingsBlock, currency), 10},
        {offsetof(SettingsBlock, startupState), 3},
    };
    for (const Case& c : cases) {
        SettingsBlock file = Changed();
        // Gives entry 5 a key and modifier for the bad modifier case to spoil. Its offset is 2 * 5
        // + 1 = 11 bytes into the shortcuts, with the key at byte 10.
        file.shortcutKeys[5] = {'Z', ShortcutModifierShift};
        Bytes bytes = BlockBytes(file);
        bytes[c.offset] = c.value;
        FileBytesWrite(Path(), bytes);
        Settings = SettingsDefaults();
        LoadSettings();

        // One bad value costs only its own setting: the expected block is the file with that byte
        // put back to its default. A shortcut is judged as a pair, so a bad modifier at byte 11
        // also resets the key at byte 10.
        Bytes expected = BlockBytes(file);
        const Bytes defaults = BlockBytes(SettingsDefaults());
        expected[c.offset] = defaults[c.offset];
        if (c.offset == offsetof(SettingsBlock, shortcutKeys) + 11)
            expected[c.offset - 1] = defaults[c.offset - 1];
        EXPECT_EQ(BlockBytes(Settings), expected) << "offset " << c.offset << " value " << int(c.value);
    }
}

TEST_F(SettingsFile, ValuesAtTheEdgesOfTheirRangesAreTaken) {
    SettingsBlock file = Changed();
    // Accepted although it is no actual mode, while 4 and 0xfe are refused in the test above.
    file.displayMode = DisplayModeNotChosen;
    // The two channel counts have different lower limits: 2 is taken here, but refused for
    // effectSoundChannels.
    file.vehicleSoundChannels = 2;
    file.effectSoundChannels = 6;
    file.currency = 0;
    file.shortcutKeys[3] = {ShortcutKeyNone, 0x77}; // no key: the modifier does not matter
    FileBytesWrite(Path(), BlockBytes(file));
    LoadSettings();
    EXPECT_TRUE(SameBlock(Settings, file));
}

TEST_F(SettingsFile, SavedBlockLoadsBackByteForByte) {
    Settings = Changed();
    SaveSettings();
    EXPECT_EQ(FileBytes(Path()), BlockBytes(Changed()));
    EXPECT_FALSE(FileExists((Path() + ".tmp").c_str())) << "the temporary file is renamed";

    // Clears the saved values from memory, so that a match can only come from the file.
    Settings = SettingsDefaults();
    LoadSettings();
    EXPECT_TRUE(SameBlock(Settings, Changed()));
    // This save meets an existing GAME.CFG and must replace it with the same bytes.
    SaveSettings();
    EXPECT_EQ(FileBytes(Path()), BlockBytes(Changed()));
}

TEST_F(SettingsFile, TheGameReadsItsSettingsFromTheBlock) {
    Settings = Changed();
    EXPECT_EQ(CurrencySetting, 9);
    EXPECT_EQ(MeasurementSetting, 1);
    EXPECT_EQ(StartupState, StartupCursorInScreen);
    // Writing through the name must change the block itself, or a later save would miss the
    // change.
    CurrencySetting = 3;
    EXPECT_EQ(Settings.currency, 3);
}

TEST_F(SettingsFile, AFailedSaveLeavesTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "a folder without write access does not stop root";
    Settings = Changed();
    SaveSettings();
    // Without write permission on the folder no new file can be created or renamed in it, though
    // GAME.CFG itself stays writable.
    chmod(folder_.File("Data").c_str(), 0555);
    // The second save holds different values, so one that got through would show in the file.
    Settings = SettingsDefaults();
    SaveSettings();
    // Write access returns before the check, so the folder's contents can be removed again
    // whatever the outcome.
    chmod(folder_.File("Data").c_str(), 0755);
    EXPECT_EQ(FileBytes(Path()), BlockBytes(Changed()));
}

TEST(SettingsDecode, TruncatedAndCorruptedFilesNeverLeaveARangeBroken) {
    // Every prefix and every single-byte change of a good file: whatever is taken stays in range.
    SettingsBlock good = SettingsDefaults();
    good.displayMode = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&good);
    // The upper bound is included: sizes from 0 to one byte short must be refused, and the full
    // size taken.
    for (size_t size = 0; size <= sizeof good; size++) {
        Settings = SettingsDefaults();
        EXPECT_EQ(SettingsDecode(bytes, size), size == sizeof good);
    }
    // Bytes 0 to 3 hold the version, and changing them would refuse the whole block. From 4 on,
    // the decode must succeed and deal with the bad byte alone.
    for (size_t at = 4; at < sizeof good; at++) {
        // The values fall on both sides of the limits: 0x00 is below the 2 channels required, and
        // 0x0a is 10, one past the highest currency.
        for (int value : {0x00, 0x02, 0x0a, 0x7f, 0xfe, 0xff}) {
            uint8_t corrupt[sizeof good];
            std::memcpy(corrupt, bytes, sizeof corrupt);
            corrupt[at] = uint8_t(value);
            Settings = SettingsDefaults();
            ASSERT_TRUE(SettingsDecode(corrupt, sizeof corrupt));
            // The not chosen marker is allowed besides modes 0 to 3, so it counts as 0 here.
            EXPECT_LE(Settings.displayMode == DisplayModeNotChosen ? 0 : Settings.displayMode, 3);
            EXPECT_LE(Settings.memoryTier, 2);
            EXPECT_LE(Settings.currency, 9);
            EXPECT_GE(Settings.vehicleSoundChannels, 2);
            EXPECT_LE(Settings.startupState, StartupCursorInScreen);
        }
    }
}

} // namespace
