/*
 * Tests the settings kept in an INI file, from plain text lookup up to the setup record and dialog
 * font, and the lock that lets one copy of the game run at a time. The fixtures point
 * XDG_CONFIG_HOME or XDG_RUNTIME_DIR at a scratch folder before the test body, so files are looked
 * for there and not in the user's own folders. The guard is tried between two processes, then
 * through the headless host, and last with a whole game.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "park/saved_game_fixture.h"
#include "platform/error_report.h"
#include "platform/gdi_text.h"
#include "platform/host/headless/headless_host.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "support/harness.h"

using namespace saved_game_fixture;

namespace {

std::string Text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

void TextWrite(const std::string& path, const std::string& text) {
    FileBytesWrite(path, Bytes(text.begin(), text.end()));
}

TEST(IniFile, ValuesAreFoundBySectionAndNameWithoutRegardToCase) {
    // Holds the awkward cases: blanks around a value, a \r\n ending, a line without '=', an empty
    // value, a second '=', a repeated name and a last line with no line break.
    const std::string text = "; setup\n"
                             "[Software\\Marrowind\\Gyrovale Setup]\n"
                             "  Title = Gyrovale Deluxe  \n"
                             "Path=/games/gyrovale\r\n"
                             "broken line\n"
                             "Empty=\n"
                             "Sum=a=b\n"
                             "Title=second\n"
                             "[Other]\n"
                             "Path=elsewhere";
    struct Case {
        const char* section;
        const char* name;
        const char* value; // nullptr: not found
    } cases[] = {
        {"Software\\Marrowind\\Gyrovale Setup", "Title", "Gyrovale Deluxe"},
        {"software\\marrowind\\GYROVALE SETUP", "title", "Gyrovale Deluxe"}, // the first of two
        {"Software\\Marrowind\\Gyrovale Setup", "Path", "/games/gyrovale"},
        {"Software\\Marrowind\\Gyrovale Setup", "Empty", ""},
        {"Software\\Marrowind\\Gyrovale Setup", "Sum", "a=b"},
        {"Software\\Marrowind\\Gyrovale Setup", "broken line", nullptr},
        {"Software\\Marrowind\\Gyrovale Setup", "Missing", nullptr},
        {"Other", "Path", "elsewhere"},
        {"Other", "Title", nullptr},
        {"Nowhere", "Path", nullptr},
    };
    for (const Case& c : cases) {
        const auto value = IniValueFind(text, c.section, c.name);
        if (c.value == nullptr) {
            EXPECT_FALSE(value.has_value()) << c.section << " " << c.name;
        } else {
            ASSERT_TRUE(value.has_value()) << c.section << " " << c.name;
            EXPECT_EQ(*value, c.value);
        }
    }
    EXPECT_TRUE(IniSectionExists(text, "OTHER"));
    // A section name has to match whole, not just by its beginning.
    EXPECT_FALSE(IniSectionExists(text, "Oth"));
    EXPECT_FALSE(IniValueFind("", "a", "b").has_value());
    EXPECT_FALSE(IniValueFind("[a", "a", "b").has_value());
}

// Blanks at the ends are dropped, and all the rest must be a number. 4294967295 is 2^32 - 1 and
// just fits; one more gives no value instead of wrapping to 0.
TEST(IniFile, NumbersAreDecimalOrHexadecimal) {
    struct Case {
        const char* text;
        std::optional<uint32_t> value;
    } cases[] = {
        {"0", 0u},
        {"12", 12u},
        {" 7 ", 7u},
        {"0x1F", 31u},
        {"0XfF", 255u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"12a", std::nullopt},
        {"-1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniNumber(c.text), c.value) << c.text;
}

TEST(IniFile, WritingAValueKeepsTheRestOfTheFile) {
    ScratchFolder folder;
    const std::string path = folder.File("gyrovale.ini");
    TextWrite(path, "; kept\n[A]\nx=1\ny=2\n[B]\nz=3");
    // Found without regard to case; the line takes the new spelling Y while the header stays [A].
    EXPECT_TRUE(IniValueWrite(path, "a", "Y", "two"));
    // A new name goes to the end of its section, before [B].
    EXPECT_TRUE(IniValueWrite(path, "A", "w", "new"));
    // The file ends in z=3 without a line break; one must be added first, or the line would read
    // z=3q=4.
    EXPECT_TRUE(IniValueWrite(path, "B", "q", "4"));
    EXPECT_TRUE(IniValueWrite(path, "C\\D", "", "default"));
    EXPECT_EQ(Text(FileBytes(path)), "; kept\n[A]\nx=1\nY=two\nw=new\n[B]\nz=3\nq=4\n[C\\D]\n=default\n");
    // Such text could not be read back: a line break would start a new line, and a ']' would end
    // the header early.
    EXPECT_FALSE(IniValueWrite(path, "A", "x", "line\nbreak"));
    EXPECT_FALSE(IniValueWrite(path, "A]", "x", "1"));
    EXPECT_TRUE(IniSectionDelete(path, "a"));
    EXPECT_EQ(Text(FileBytes(path)), "; kept\n[B]\nz=3\nq=4\n[C\\D]\n=default\n");
    EXPECT_FALSE(IniSectionDelete(folder.File("missing.ini"), "B"));
    EXPECT_TRUE(IniValueWrite(folder.File("fresh.ini"), "S", "v", "1"));
    EXPECT_EQ(Text(FileBytes(folder.File("fresh.ini"))), "[S]\nv=1\n");
}

// The registry stand-in in a config folder of the test's own.
class SetupValues : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("XDG_CONFIG_HOME", folder_.File("").c_str(), 1);
        mkdir(folder_.File("gyrovale").c_str(), 0755);
        // The labels are globals and outlive a test, so an earlier test's text could pass for this
        // one's.
        PromptOkLabel[0] = 0;
        PromptCancelLabel[0] = 0;
    }
    void IniWrite(const std::string& text) { TextWrite(folder_.File("gyrovale/gyrovale.ini"), text); }
    ScratchFolder folder_;
};

// A missing file and a missing key both return 0 and leave the record untouched, so the caller's
// defaults survive.
TEST_F(SetupValues, AMissingKeyReadsNothing) {
    SetupInfo info{};
    std::strcpy(info.title, "before");
    info.installLevel = 5;
    EXPECT_EQ(ReadSetupSettings(&info, "Gyrovale Setup"), 0) << "no file";
    IniWrite("[Software\\Marrowind\\Other]\nTitle=x\n");
    EXPECT_EQ(ReadSetupSettings(&info, "Gyrovale Setup"), 0) << "no key";
    EXPECT_STREQ(info.title, "before");
    EXPECT_EQ(info.installLevel, 5u);
    EXPECT_EQ(DialogFont, 0);
}

TEST_F(SetupValues, ValuesFillTheRecordAndTheDialogSettings) {
    const std::string longPath(400, 'p');
    IniWrite("[Software\\Marrowind\\Gyrovale Setup]\nTitle=Gyrovale\nPath=" + longPath +
             "\nInstallLevel=0x3\nFontPointSize=12\nFontFaceName=DejaVu Sans With A Very Long Face Name\n"
             "CharSet=1\nOKPrompt=Right\n");
    SetupInfo info{};
    std::strcpy(info.setupPath, "kept");
    ASSERT_EQ(ReadSetupSettings(&info, "Gyrovale Setup"), 1);
    EXPECT_STREQ(info.title, "Gyrovale");
    EXPECT_EQ(std::strlen(info.path), size_t(SetupStringSize - 1)) << "cut and terminated";
    EXPECT_STREQ(info.setupPath, "kept") << "a missing value leaves its field";
    EXPECT_EQ(info.installLevel, 3u);
    EXPECT_STREQ(PromptOkLabel, "Right");
    EXPECT_STREQ(PromptCancelLabel, "") << "no CancelPrompt: an empty label";
    const GdiFontRecord* font = GdiFont(DialogFont);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->height, 12) << "the point size unchanged";
    EXPECT_EQ(font->weight, GdiFontWeightNormal);
    EXPECT_EQ(font->charSet, 1u);
    EXPECT_EQ(std::strlen(font->face), size_t(GdiFontFaceSize - 1));

    // Read again: one dialog font, not a second.
    const int32_t first = DialogFont;
    // The key name is matched without regard to case as well.
    ASSERT_EQ(ReadSetupSettings(&info, "gyrovale setup"), 1);
    EXPECT_EQ(DialogFont, first);
}

TEST_F(SetupValues, TheFontIsMadeEvenWithoutItsValues) {
    IniWrite("[Software\\Marrowind\\Gyrovale Setup]\n");
    SetupInfo info{};
    // The section header alone counts as the key, so the read succeeds with a font of height 0 and
    // no face.
    ASSERT_EQ(ReadSetupSettings(&info, "Gyrovale Setup"), 1);
    const GdiFontRecord* font = GdiFont(DialogFont);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->height, 0);
    EXPECT_STREQ(font->face, "");
}

// The guard in a runtime folder of the test's own.
class InstanceGuard : public ::testing::Test {
  protected:
    // The fixture is made anew for each test, so a lock still held from one test lies in a
    // different folder from the next one's.
    void SetUp() override { setenv("XDG_RUNTIME_DIR", folder_.File("").c_str(), 1); }
    ScratchFolder folder_;
};

TEST_F(InstanceGuard, ASecondProcessSeesItUntilTheFirstIsKilled) {
    // The child sends one byte after trying the lock. The parent's read waits for it, so the
    // checks below cannot run too early.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        // 0 means the guard was taken, 1 that it is already held.
        const char taken = InstanceGuardLock("Gyrovale") == 0 ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(1);
        // The child holds the lock by staying alive, and must not return or it would go on running
        // the tests as well.
        for (;;)
            pause();
    }
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    EXPECT_EQ(taken, 'y');
    EXPECT_TRUE(FileExists(folder_.File("Gyrovale_ORVMUTEX.lock").c_str()));

    EXPECT_EQ(InstanceGuardLock("Gyrovale"), 1);
    EXPECT_EQ(InstanceGuardLock("Another"), 0) << "a copy started with another name runs";
    // SIGKILL leaves the child no chance to clean up, so the system has to free the lock. waitpid
    // makes sure the process is gone before the next try.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    EXPECT_EQ(InstanceGuardLock("Gyrovale"), 0) << "freed with the process that held it";
    // Even the holder is refused a second time; the tests below rely on this to play both copies
    // in one process.
    EXPECT_EQ(InstanceGuardLock("Gyrovale"), 1) << "and now held by this one";
    close(ready[0]);
    close(ready[1]);
}

TEST_F(InstanceGuard, TheHeadlessHostRunsAloneUnlessATestTurnsItOn) {
    Host = HeadlessHost();
    HeadlessReset();
    // Held from here on, so the 0 that follows comes from the guard being off, not from a free
    // lock.
    EXPECT_EQ(InstanceGuardLock("Gyrovale"), 0);
    EXPECT_EQ(IsAlreadyRunning("Gyrovale"), 0) << "the guard is off";
    HeadlessGuardEnable(true);
    EXPECT_EQ(IsAlreadyRunning("Gyrovale"), 1);
    EXPECT_EQ(IsAlreadyRunning("Other"), 0);
}

} // namespace

namespace {

TEST_F(InstanceGuard, TheGameRefusesToStartBesideAnotherCopy) {
    ASSERT_EQ(InstanceGuardLock("Gyrovale"), 0); // the other copy
    GameHarness game;
    // The headless host has the guard off by default, and the game would then start in spite of
    // the held lock.
    HeadlessGuardEnable(true);
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 1);
    EXPECT_STREQ(ErrorReportCaption, "Game Initialization Failed");
    EXPECT_STREQ(ErrorReportText, "Gyrovale is already running");
}

TEST_F(InstanceGuard, AloneTheGameStarts) {
    GameHarness game;
    HeadlessGuardEnable(true);
    game.RunFrames(1);
    EXPECT_EQ(ErrorReportPending, 0) << ErrorReportText;
    // Nothing else in this test took the lock, so a refusal here means the game did.
    EXPECT_EQ(InstanceGuardLock("Gyrovale"), 1) << "the game holds its guard";
}

} // namespace
