/*
 * Drives the prompts, the file dialog and the overlay that draws them with no window at all: keys,
 * characters, clicks and ready answers go straight into the dialog functions. A modal call returns
 * only once it is answered, so its input is queued in Script beforehand and ScriptFeed hands it
 * over from inside the call. A modeless prompt returns at once, and the test feeds it directly and
 * watches the caller's variables. The file dialog tests add a scratch folder with a few saved
 * games, and the drawing tests count pixels in plain buffers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <vector>

#include "park/saved_game_fixture.h"
#include "platform/dialog.h"
#include "platform/dialog_overlay.h"
#include "platform/file_dialog.h"
#include "platform/host/headless/headless_host.h"
#include "platform/prompt.h"
#include "platform/registry.h"

using namespace saved_game_fixture;

namespace {

constexpr uint32_t KeyReturn = 0x0d;
constexpr uint32_t KeyEscape = 0x1b;
constexpr uint32_t KeyDown = 0x28;
constexpr uint32_t KeyLeft = 0x25;
// Sent through DialogCharacter, unlike the codes above, which go to DialogKeyDown.
constexpr uint32_t Backspace = 0x08;

// What a script gives a modal dialog, one step for each pump; none left: it runs dry.
std::vector<std::function<void()>> Script;
// Has to go back to 0 whenever a test gives Script new steps for another prompt; Show does this
// for the file dialogs.
size_t ScriptNext;

// Moves ScriptNext on before the step runs. Returning false tells the host that nothing more will
// come, which ends an open modal dialog as cancelled.
bool ScriptFeed() {
    if (ScriptNext >= Script.size()) return false;
    Script[ScriptNext++]();
    return true;
}

class Dialogs : public ::testing::Test {
  protected:
    // The host is installed before anything is asked of it, and the feed is set after the reset.
    // The button labels are global and one test blanks them, so each test writes them anew.
    void SetUp() override {
        Host = HeadlessHost();
        HeadlessReset();
        HeadlessModalFeedSet(ScriptFeed);
        Script.clear();
        ScriptNext = 0;
        std::strcpy(PromptOkLabel, "OK");
        std::strcpy(PromptCancelLabel, "Cancel");
    }
    // Goes through uint8_t so that a character above 127 doesn't arrive as a negative number.
    void Type(const char* text) {
        for (const char* c = text; *c != 0; c++)
            DialogCharacter(uint8_t(*c));
    }
};

TEST_F(Dialogs, AModalPromptTakesTheAnswerOrLeavesTheBufferOnCancel) {
    char buffer[DialogEditSize] = "D:\\";
    Script = {[] { DialogAnswer("/mnt/cdrom"); }};
    EXPECT_EQ(PromptModal("Gyrovale", "Please insert the disc", buffer), DialogButtonOk);
    EXPECT_STREQ(buffer, "/mnt/cdrom");

    Script = {[] { DialogCharacter('x'); }, [] { DialogKeyDown(KeyEscape); }};
    // The first prompt left this at 1; without the rewind the new script would begin with its
    // second step.
    ScriptNext = 0;
    EXPECT_EQ(PromptModal("Gyrovale", "Again", buffer), DialogButtonCancel);
    EXPECT_STREQ(buffer, "/mnt/cdrom") << "Cancel does not touch the buffer";
    EXPECT_FALSE(DialogOverlayActive());

    // A script that runs dry cancels it.
    Script.clear();
    ScriptNext = 0;
    EXPECT_EQ(PromptModal("Gyrovale", "Dry", buffer), DialogButtonCancel);
    EXPECT_STREQ(buffer, "/mnt/cdrom");
}

TEST_F(Dialogs, AModalPromptIsEditedWithKeys) {
    char buffer[DialogEditSize] = "abc";
    // The whole edit happens in one step: "abcd" after typing, the caret moves before "d",
    // Backspace takes the "c", and "abd" is left.
    Script = {[this] {
        Type("d");              // the caret starts at the end of the modal form's text
        DialogKeyDown(KeyLeft); // before "d"
        DialogCharacter(Backspace);
        DialogCharacter(0x0d); // the character of Return does nothing; its key confirms
        DialogKeyDown(KeyReturn);
    }};
    EXPECT_EQ(PromptModal("Name", "Name it", buffer), DialogButtonOk);
    EXPECT_STREQ(buffer, "abd");
}

TEST_F(Dialogs, TheModelessPromptReportsThroughTheCallersWords) {
    char buffer[DialogEditSize] = "Ride 1";
    // Starts at 7 so that the 0 expected after opening can only come from PromptOpen.
    int done = 7;
    int button = 0;
    ASSERT_EQ(PromptOpen("Ride name", "Enter new name for this ride:", buffer, &done, &button), 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(PromptIsOpen(), 1);
    int otherDone = 7;
    EXPECT_EQ(PromptOpen("Second", "x", buffer, &otherDone, &button), 0) << "one at a time";
    EXPECT_EQ(otherDone, 7) << "a refused prompt changes nothing";
    // -1 sets the refusal apart from both buttons' answers.
    EXPECT_EQ(PromptModal("Modal", "x", buffer), -1) << "no modal prompt over an open one";

    Type("Big One"); // the initial text is all selected: typing replaces it
    EXPECT_EQ(done, 0);
    // True means that the dialog took the key; once it has closed, the same key gives false.
    EXPECT_TRUE(DialogKeyDown(KeyReturn));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button, DialogButtonOk);
    EXPECT_STREQ(buffer, "Big One");
    EXPECT_EQ(PromptIsOpen(), 0);
    EXPECT_FALSE(DialogKeyDown(KeyReturn)) << "with no dialog open the keys go to the game";
    EXPECT_EQ(PromptClose(), 0);
}

TEST_F(Dialogs, OkWithAnEmptyFieldStoresAnEmptyString) {
    char buffer[DialogEditSize] = "Ride 1";
    int done = 0;
    int button = 0;
    ASSERT_EQ(PromptOpen("Ride name", "Name", buffer, &done, &button), 1);
    DialogCharacter(Backspace); // clears the selected text
    // An emptied field is still an answer: OK stores it, where Cancel would have left "Ride 1".
    DialogKeyDown(KeyReturn);
    EXPECT_EQ(button, DialogButtonOk);
    EXPECT_STREQ(buffer, "");
}

TEST_F(Dialogs, PromptCloseAnswersCancelBeforeTheDialogGoes) {
    char buffer[DialogEditSize] = "Ride 1";
    int done = 0;
    int button = 0;
    ASSERT_EQ(PromptOpen("Ride name", "Name", buffer, &done, &button), 1);
    Type("lost");
    // Returns 1 because a prompt was open. The caller's variables are filled in as for the Cancel
    // button, and the typed "lost" is dropped.
    EXPECT_EQ(PromptClose(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button, DialogButtonCancel);
    EXPECT_STREQ(buffer, "Ride 1");
    EXPECT_FALSE(DialogOverlayActive());
    // The script's answers work on the modeless form too.
    ASSERT_EQ(PromptOpen("Ride name", "Name", buffer, &done, &button), 1);
    EXPECT_TRUE(DialogAnswer("Scripted"));
    EXPECT_STREQ(buffer, "Scripted");
    EXPECT_FALSE(DialogAnswer("none open"));
    EXPECT_FALSE(DialogCancel());
}

TEST_F(Dialogs, AnAnswerLongerThanTheBufferIsCutAndTerminated) {
    // Eight bytes longer than the prompt is told to use; filled with '#', they show any write past
    // the end.
    char buffer[DialogEditSize + 8];
    std::memset(buffer, '#', sizeof buffer);
    buffer[0] = 0;
    const std::string longAnswer(400, 'n');
    Script = {[&] { DialogAnswer(longAnswer.c_str()); }};
    ASSERT_EQ(PromptModal("Long", "x", buffer), DialogButtonOk);
    // One less than the size, since the last byte of the buffer holds the terminator.
    EXPECT_EQ(std::strlen(buffer), size_t(DialogEditSize - 1));
    EXPECT_EQ(buffer[DialogEditSize], '#') << "nothing written past the buffer";
}

// The overlay as the host draws it over a frame, here into a buffer.
struct Frame {
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    // The fill colour marks pixels that nothing has drawn on.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(Width * Height, 0xff123456);
    // The last argument is the length of a row in bytes, 4 for each pixel.
    void Draw() { DialogOverlayDraw(pixels.data(), Width, Height, Width * 4); }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * Width + size_t(x)]; }
    // Left and top are included, right and bottom are not, so right - left is the width counted.
    int CountOf(uint32_t colour, int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                count += At(x, y) == colour;
        return count;
    }
};

TEST_F(Dialogs, TheOverlayDrawsTheDialogCentredAndClicksPressItsButtons) {
    char buffer[DialogEditSize] = "";
    int done = 0;
    int button = 0;
    Frame frame;
    frame.Draw();
    EXPECT_EQ(frame.CountOf(0xff123456, 0, 0, Frame::Width, Frame::Height), Frame::Width * Frame::Height)
        << "nothing drawn while no dialog is open";

    ASSERT_EQ(PromptOpen("Caption", "A line of explanation", buffer, &done, &button), 1);
    EXPECT_TRUE(DialogOverlayActive());
    frame.Draw();
    // 285 x 146 in the middle of the frame; the frame around it untouched.
    const int left = (Frame::Width - 285) / 2;
    // Whole-number division gives left = 177 and top = 167, so the dialog covers x 177..461 and y
    // 167..312.
    const int top = (Frame::Height - 146) / 2;
    EXPECT_EQ(frame.At(left - 1, top + 50), 0xff123456u);
    EXPECT_EQ(frame.At(left + 285, top + 50), 0xff123456u);
    EXPECT_NE(frame.At(left, top), 0xff123456u);
    // No pixel of the fill is left inside, so the dialog paints its whole rectangle.
    EXPECT_EQ(frame.CountOf(0xff123456, left, top, left + 285, top + 146), 0);
    EXPECT_GT(frame.CountOf(0xffffffff, left + 3, top + 3, left + 282, top + 21), 20) << "the caption's text";
    EXPECT_GT(frame.CountOf(0xff000000, left + 31, top + 31, left + 251, top + 62), 50)
        << "the prompt's line";

    // OK sits at (7, 85) of the client area, 75 x 24.
    const int okX = left + 3 + 7 + 30;
    // The 3 and 21 lead from the dialog's corner to its client area. The point is 217, 283, inside
    // the button at x 187..261 and y 273..296.
    const int okY = top + 21 + 85 + 10;
    EXPECT_TRUE(DialogMouseDown(okX, okY));
    EXPECT_TRUE(DialogMouseUp(okX + 200, okY)) << "released away from it: not pressed";
    EXPECT_EQ(done, 0);
    // Press and release now both fall on the button, which is what a click takes.
    DialogMouseDown(okX, okY);
    DialogMouseUp(okX, okY);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button, DialogButtonOk);
}

TEST_F(Dialogs, WithNoLabelsTheButtonsShowNoText) {
    char buffer[DialogEditSize] = "";
    int done = 0;
    int button = 0;
    PromptOkLabel[0] = 0;
    PromptCancelLabel[0] = 0;
    ASSERT_EQ(PromptOpen("", "", buffer, &done, &button), 1);
    Frame frame;
    frame.Draw();
    const int left = (Frame::Width - 285) / 2 + 3;
    const int top = (Frame::Height - 146) / 2 + 21;
    // Inside the buttons' edges only their face colour shows.
    EXPECT_EQ(frame.CountOf(0xff000000, left + 7 + 4, top + 85 + 4, left + 82 - 4, top + 109 - 4), 0);
    // The second button, 195..270 in the client area. The 4 pixels taken off each side leave out
    // its edges, which may be dark themselves.
    EXPECT_EQ(frame.CountOf(0xff000000, left + 195 + 4, top + 85 + 4, left + 270 - 4, top + 109 - 4), 0);
    std::strcpy(PromptOkLabel, "OK");
    // The label was changed while the prompt was open, so the text must be read at each drawing
    // and not when the prompt opens.
    frame.Draw();
    EXPECT_GT(frame.CountOf(0xff000000, left + 7 + 4, top + 85 + 4, left + 82 - 4, top + 109 - 4), 5);
    PromptClose();
}

TEST_F(Dialogs, TheOverlayIsClippedToASmallFrame) {
    char buffer[DialogEditSize] = "";
    int done = 0;
    int button = 0;
    ASSERT_EQ(PromptOpen("Caption", "Text", buffer, &done, &button), 1);
    // 100 x 50 is smaller than the dialog's 285 x 146, so its centred corner lies left of and
    // above the frame. Without clipping, pixels would land outside the buffer.
    std::vector<uint32_t> small(100 * 50 + 8, 0xff123456); // with a guard past the end
    DialogOverlayDraw(small.data(), 100, 50, 100 * 4);
    EXPECT_NE(small[0], 0xff123456u);
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(small[100 * 50 + size_t(i)], 0xff123456u);
    PromptClose();
}

// A path with no dot at all gives neither folder nor name, as "Games" shows. With a dot, the split
// is after the last slash of either kind, and either part may be empty.
TEST(FileDialogPath, SplitsIntoFolderAndName) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"C:\\Games\\Saved Games\\Park.SV4", "C:\\Games\\Saved Games\\", "Park.SV4"},
        {"/home/p/Saved Games/Park.SV4", "/home/p/Saved Games/", "Park.SV4"},
        {"Park.SV4", "", "Park.SV4"},
        {"C:\\Games\\", "C:\\Games\\", ""},
        {"Games", "", ""},
        {"", "", ""},
        {"/tmp/gyrovale.x/park", "/tmp/gyrovale.x/", "park"}, // a dot anywhere counts
        {"\\", "\\", ""},
    };
    for (const Case& c : cases) {
        const FileDialogStart start = FileDialogPathSplit(c.path);
        EXPECT_EQ(start.folder, c.folder) << c.path;
        EXPECT_EQ(start.name, c.name) << c.path;
    }
}

class FileDialogs : public Dialogs {
  protected:
    void SetUp() override {
        // The base class installs the host and clears the script, so it goes first.
        Dialogs::SetUp();
        // Names are appended to it directly, so it has to end in a separator.
        root_ = folder_.File("");
        mkdir((root_ + "Saved Games").c_str(), 0755);
        mkdir((root_ + "Saved Games/Old").c_str(), 0755);
        // Lower and upper case endings and one file of another kind, to try the "*.SV4" filter.
        FileBytesWrite(root_ + "Saved Games/Zoo.SV4", {1});
        FileBytesWrite(root_ + "Saved Games/Alpine.sv4", {2});
        FileBytesWrite(root_ + "Saved Games/notes.txt", {3});
    }
    // path_ carries the path in and the choice out, so a test reads its result there after the
    // call. The script is rewound here, and tests only have to fill it.
    int32_t Show(int32_t mode, const std::string& initial) {
        std::snprintf(path_, sizeof path_, "%s", initial.c_str());
        ScriptNext = 0;
        return ShowFileDialog(mode, "Load Game", path_, "*.SV4", "Saved games");
    }
    ScratchFolder folder_;
    std::string root_;
    char path_[FileDialogPathSize];
};

TEST_F(FileDialogs, OpenListsTheMatchingFilesAndTakesOneOfThem) {
    // The list: folders first, then the files that match, each in name order. The first file is
    // two rows down.
    Script = {[] {
        // The first Down lands on "..", the second on "Old/" and the third on "Alpine.sv4", which
        // comes before "Zoo.SV4"; "notes.txt" is not listed.
        DialogKeyDown(KeyDown);
        DialogKeyDown(KeyDown);
        DialogKeyDown(KeyDown);
        DialogKeyDown(KeyReturn);
    }};
    EXPECT_EQ(Show(FileDialogOpen, root_ + "Saved Games/Park.SV4"), 1);
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Alpine.sv4") << "after \"..\" and \"Old/\"";

    Script = {[] { DialogAnswer("zoo.sv4"); }};
    // The starting folder is given in the wrong case and with a backslash, yet the result has the
    // names as they are on disk.
    EXPECT_EQ(Show(FileDialogOpen, root_ + "saved games\\x.SV4"), 1);
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Zoo.SV4")
        << "names are matched without regard to case";
}

TEST_F(FileDialogs, OpenTakesOnlyAnExistingFile) {
    // The second step runs only if the refused name has left the dialog open, which it checks.
    Script = {[] { DialogAnswer("Missing.SV4"); }, [] { EXPECT_TRUE(DialogOverlayActive()); }};
    EXPECT_EQ(Show(FileDialogOpen, root_ + "Saved Games/Park.SV4"), 0) << "the script ran dry";
    EXPECT_STREQ(path_, "Park.SV4") << "cancelled: only the initial file name";

    // The same dialog takes a good name after a bad one; it needn't be opened again.
    Script = {[] { DialogAnswer("Missing.SV4"); }, [] { DialogAnswer("Zoo.SV4"); }};
    EXPECT_EQ(Show(FileDialogOpen, root_ + "Saved Games/Park.SV4"), 1);
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Zoo.SV4");

    // "Old" only changes the folder shown, so the next answer is read from there and ".." leads
    // back up to the file.
    Script = {[] { DialogAnswer("Old"); }, [] { DialogAnswer("..\\Zoo.SV4"); }};
    EXPECT_EQ(Show(FileDialogOpen, root_ + "Saved Games/Park.SV4"), 1) << "a folder's name enters it";
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Zoo.SV4");
}

TEST_F(FileDialogs, SaveAsksBeforeReplacing) {
    // One step is enough, since a name not yet in use raises no question.
    Script = {[] { DialogAnswer("New.SV4"); }};
    EXPECT_EQ(Show(FileDialogSave, root_ + "Saved Games/Park.SV4"), 1);
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/New.SV4");

    // The cancel answers the question about replacing and not the file dialog, which the third
    // step still finds open. After that the script runs dry, hence the 0.
    Script = {[] { DialogAnswer("Zoo.SV4"); }, [] { DialogCancel(); },
              [] { EXPECT_TRUE(DialogOverlayActive()); }};
    EXPECT_EQ(Show(FileDialogSave, root_ + "Saved Games/Park.SV4"), 0) << "No goes back to the list";
    EXPECT_STREQ(path_, "Park.SV4");

    // The first answer picks the existing file and the second accepts its replacement.
    Script = {[] { DialogAnswer("Zoo.SV4"); }, [] { DialogAnswer("yes"); }};
    EXPECT_EQ(Show(FileDialogSave, root_ + "Saved Games/Park.SV4"), 1);
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Zoo.SV4");

    Script = {[] { DialogAnswer("No Folder/x.SV4"); }};
    EXPECT_EQ(Show(FileDialogSave, root_ + "Saved Games/Park.SV4"), 0) << "the path must exist";
}

TEST_F(FileDialogs, WithoutAFolderTheDialogOpensInTheCurrentOne) {
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir((root_ + "Saved Games").c_str()), 0);
    Script = {[] { DialogAnswer("zoo.sv4"); }};
    EXPECT_EQ(Show(FileDialogOpen, "Park.SV4"), 1);
    // Only a file name went in, but the result has the full folder in front of it.
    EXPECT_EQ(std::string(path_), root_ + "Saved Games/Zoo.SV4");
    ASSERT_EQ(chdir(before), 0);
}

TEST_F(FileDialogs, TheOverlayShowsTheFileList) {
    // Draws from within a script step, because the dialog is open only while the modal call below
    // is running.
    Script = {[] {
        std::vector<uint32_t> pixels(640 * 480, 0);
        DialogOverlayDraw(pixels.data(), 640, 480, 640 * 4);
        // The file dialog is 366 x 292, so the client area starts at 137 + 3 = 140 across and,
        // below, 94 + 21 = 115 down.
        const int left = (640 - 366) / 2 + 3;
        const int top = (480 - 292) / 2 + 21;
        int text = 0;
        // Three rows of 16 pixels from y = 139 on; counting black pixels there finds the text of
        // the names.
        for (int y = top + 24; y < top + 24 + 3 * 16; y++)
            for (int x = left + 9; x < left + 200; x++)
                text += pixels[size_t(y) * 640 + size_t(x)] == 0xff000000;
        EXPECT_GT(text, 60) << "three rows of names";
        // Ends the modal call, which then returns 0.
        DialogCancel();
    }};
    EXPECT_EQ(Show(FileDialogOpen, root_ + "Saved Games/Park.SV4"), 0);
}

} // namespace
