/*
 * Checks that a text script can play the user for the headless host. A script line names a frame
 * and an event; the parser turns it into window messages, and the host hands them out when their
 * frame comes, or at once to a modal prompt that waits. The tests follow that path from parsing,
 * through refusal of bad lines, to the message pump and the prompts of a running game. The host
 * keeps one script and its frame count, so a test loads its script only after the platform or game
 * has been started.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "park/saved_game_fixture.h"
#include "platform/dialog.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/input_script.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"
#include "platform/prompt.h"
#include "support/harness.h"
#include "support/program_run.h"

using namespace saved_game_fixture;

TEST(InputScript, EachEventBecomesTheWindowsOwnMessages) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(InputScriptParse("# a comment\n\n3 move 10 0x14\n3 left-down -5 20\n4 key 0x41\n5 char 233\n"
                                 "6 answer  my park.SV4 \n7 cancel\n8 close\n9 key-down 16\n9 key-up 16\n",
                                 &events, &error))
        << error;
    // Nine event lines give ten events, because "key" stands for a press and a release; the
    // comment and the empty line give none.
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_EQ(events[0].message.message, WM_MOUSEMOVE);
    EXPECT_EQ(ParamX(events[0].message.lParam), 10);
    EXPECT_EQ(ParamY(events[0].message.lParam), 20);
    // Both coordinates are packed into lParam, and the sign must survive: -5 comes back as -5.
    EXPECT_EQ(ParamX(events[1].message.lParam), -5);
    EXPECT_EQ(events[2].message.message, WM_KEYDOWN);
    EXPECT_EQ(events[3].message.message, WM_KEYUP);
    EXPECT_EQ(events[3].message.wParam, 0x41u);
    EXPECT_EQ(events[4].message.message, WM_CHAR);
    EXPECT_EQ(events[4].message.wParam, 233u);
    EXPECT_EQ(events[5].message.message, HostDialogAnswer);
    EXPECT_EQ(events[5].text, " my park.SV4 ") << "the rest of the line, spaces and all";
    EXPECT_EQ(events[6].message.message, HostDialogCancel);
    EXPECT_EQ(events[7].message.message, WM_CLOSE);
}

TEST(InputScript, ABadLineIsNamed) {
    const char* bad[] = {
        "0 close",         // frames count from 1
        "x close",         // not a number
        "3 jump",          // no such event
        "3 move 10",       // too few
        "3 move 10 20 30", // too many
        "3 key 256",       // not a key
        "3 move 40000 1",  // off any screen
        "3 key 0x",        // no digits
        "3 close now",     // no arguments for close
        "-2 close",
    };
    for (const char* line : bad) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(InputScriptParse(std::string("1 close\n") + line + "\n", &events, &error)) << line;
        EXPECT_EQ(error, std::string("line 2: ") + line);
    }
}

// Read from a file as a player's script would be: a NUL inside a line makes it bad (it used to
// cut the line short), and a bad line is quoted shortened and with control bytes spelled out.
TEST(InputScript, ABadLineFromAFileIsQuotedSafely) {
    struct Case {
        std::string line;
        std::string quoted;
    };
    const std::string longLine = "1 key " + std::string(100000, '7');
    // The first case passes its length so that the string keeps the NUL; from the bare literal it
    // would end after the 5.
    const Case cases[] = {
        {std::string("1 key 5\0junk", 13), "1 key 5\\x00junk"},
        {longLine, longLine.substr(0, 200) + "..."},
        {"1 jump\x01\x1b[2J", "1 jump\\x01\\x1b[2J"},
    };
    ScratchFolder folder;
    const std::string path = folder.File("input.txt");
    for (const Case& c : cases) {
        // The stream is a temporary, so the file is written and closed before the next statement
        // loads it.
        std::ofstream(path, std::ios::binary) << "1 close\n" << c.line << "\n";
        std::string error;
        EXPECT_FALSE(HeadlessScriptLoad(path.c_str(), &error));
        EXPECT_EQ(error.find("line 2: " + c.quoted), 0u) << error.substr(0, 300);
        EXPECT_LT(error.size(), 300u);
        // The game refuses the script with the usage exit code and the same words.
        const ProgramOutput run =
            ProgramRunCaptured({BesideTests("gyrovale"), "--headless", "--input", path, "--frames", "1"});
        EXPECT_EQ(run.exitCode, 2);
        // Searched for anywhere in the output, since the program may put words of its own before
        // the message.
        EXPECT_NE(run.errors.find("line 2: " + c.quoted), std::string::npos) << run.errors.substr(0, 300);
        EXPECT_LT(run.errors.size(), 400u);
    }
}

TEST(InputScript, EventsArriveJustBeforeTheirFrameAndModalFormsTakeTheRest) {
    ScratchFolder folder;
    const std::string path = folder.File("input.txt");
    // The lines are out of frame order on purpose: the move of frame 1 must still arrive before
    // the key of frame 2.
    std::ofstream(path) << "2 key 0x42\n1 move 30 40\n4 answer yes\n";
    Host = HeadlessHost();
    HeadlessReset();
    PlatformStartup("");
    std::string error;
    ASSERT_TRUE(HeadlessScriptLoad(path.c_str(), &error)) << error;

    PumpMessages(); // frame 1
    EXPECT_EQ(CursorPosition.x, 30);
    // The key belongs to frame 2 and must not show up early.
    EXPECT_EQ(PopKeyEvent(), nullptr);
    // Ending a frame is what moves the script on; pumping again without it would stay in frame 1.
    Host->frameEnd();
    PumpMessages(); // frame 2
    ASSERT_NE(PopKeyEvent(), nullptr);
    // The release arrives in the same frame as the press.
    EXPECT_EQ(LastKeyUp, 0x42u);
    Host->frameEnd();
    HostMessage message;
    // Polling is bound to the current frame, while waitEvent below takes the next event whatever
    // its frame. A modal dialog runs no frames, so it would otherwise wait for ever.
    EXPECT_FALSE(Host->pollEvent(&message)) << "frame 3 has nothing";
    // A modal dialog waiting in frame 3 gets the answer meant for frame 4, then nothing.
    ASSERT_TRUE(Host->waitEvent(&message));
    EXPECT_EQ(message.message, HostDialogAnswer);
    // The message carries the answer as a pointer to its text in lParam.
    EXPECT_STREQ(reinterpret_cast<const char*>(message.lParam), "yes");
    EXPECT_FALSE(Host->waitEvent(&message));
    EXPECT_TRUE(HeadlessScriptDone());
}

// The caption bar of the platform's dialogs, as the picture shows it.
constexpr uint32_t DialogCaptionColour = 0xFF0A246A;

// Counts the pixels of exactly the caption colour in the current picture, as a sign of whether a
// dialog is drawn. The test expects more than 1000 with a prompt open and none after it closes.
int CaptionPixels() {
    const HeadlessPictureView picture = HeadlessPicture();
    int count = 0;
    for (int32_t i = 0; i < picture.width * picture.height; i++)
        count += picture.pixels[i] == DialogCaptionColour;
    return count;
}

TEST(InputScript, AnswersAndKeysReachThePromptsTheGameOpensAndNotTheGame) {
    ScratchFolder folder;
    const std::string path = folder.File("input.txt");
    // The modeless prompt is answered in frame 3; modal prompts take the script's next events at
    // once, whatever their frame.
    std::ofstream(path) << "3 answer Big Park\n9 key 0x41\n9 answer /mnt/cdrom\n9 char 121\n9 cancel\n";
    GameHarness game;
    game.RunFrames(2);
    std::string error;
    ASSERT_TRUE(HeadlessScriptLoad(path.c_str(), &error)) << error;
    // Two frames have already run, so the script's count is restarted here; "3 answer" then means
    // the third frame from now.
    HeadlessScriptFramesFromHere();

    char name[DialogEditSize] = "Park";
    // Starting at -1 shows that the prompt itself sets done: 0 while it is open and 1 once it is
    // answered.
    int done = -1, button = 0;
    // The modeless prompt returns at once and writes to name, done and button during later frames,
    // so all three must outlive it.
    ASSERT_EQ(PromptOpen("Gyrovale", "Name the park", name, &done, &button), 1);
    game.RunFrames(2);
    EXPECT_EQ(done, 0);
    EXPECT_GT(CaptionPixels(), 1000) << "the prompt is drawn over the frame";
    game.RunFrames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button, DialogButtonOk);
    EXPECT_STREQ(name, "Big Park");
    EXPECT_EQ(CaptionPixels(), 0) << "the frame is whole again";

    const uint32_t presents = HeadlessPresentCount();
    char buffer[DialogEditSize] = "D:\\";
    // This prompt takes the press and release of key 0x41 and then the answer, which closes it.
    // The typed character and the cancel are left for the next prompt.
    EXPECT_EQ(PromptModal("Gyrovale", "Please insert the disc", buffer), DialogButtonOk);
    EXPECT_STREQ(buffer, "/mnt/cdrom");
    EXPECT_GT(HeadlessPresentCount(), presents) << "the prompt is shown while it waits";
    EXPECT_EQ(PromptModal("Gyrovale", "Again", buffer), DialogButtonCancel);
    EXPECT_STREQ(buffer, "/mnt/cdrom") << "Cancel leaves the buffer; the typed y was the prompt's";
    EXPECT_TRUE(HeadlessScriptDone());
    // The script is used up, so waiting would never end; the prompt has to give up as if
    // cancelled.
    EXPECT_EQ(PromptModal("Gyrovale", "Once more", buffer), DialogButtonCancel)
        << "a modal prompt is cancelled once nothing more can come";
    EXPECT_EQ(PopKeyEvent(), nullptr) << "the key went to a prompt, not to the game";
    game.RunFrames(1);
    // Cancelled prompts and an empty script must not end the game.
    EXPECT_TRUE(game.running());
}
