// The real window, on an X server of each test's own.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/fault_trapper.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"
#include "platform/prompt.h"
#include "support/xvfb.h"

namespace {

class RealWindow : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server_.running()) << "Xvfb could not be started";
        std::string error;
        ASSERT_TRUE(SdlHostStart(&error)) << error;
        Host = SdlHost();
        PlatformStartup("");
    }
    void TearDown() override {
        ReleaseDisplay();
        SdlHostStop();
    }

    // Fills the buffer with every colour and gives every colour its own value.
    static void DrawPattern() {
        for (int i = 0; i < 256; i++) {
            PaletteBuffer[i * 4] = uint8_t(i * 7), PaletteBuffer[i * 4 + 1] = uint8_t(255 - i);
            PaletteBuffer[i * 4 + 2] = uint8_t(i);
        }
        SetPaletteEntries(0, 256);
        for (int y = 0; y < ScreenBufferHeight; y++)
            for (int x = 0; x < ScreenBufferWidth; x++)
                ScreenBufferBits[y * ScreenBufferStride + x] = uint8_t((x + (y / 3) * 5) ^ (y & 0x30));
    }

    // Pixels of the client area (at left, top on the screen) that differ from the buffer seen
    // through the back end's palette; -1 when the screen could not be read.
    int Mismatches(int left, int top, int width, int height) const {
        const std::vector<uint8_t> rgb = server_.ScreenRgb();
        if (rgb.empty()) return -1;
        int wrong = 0;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                const uint32_t colour = DisplayPaletteColour(ScreenBufferBits[y * ScreenBufferStride + x]);
                const uint8_t* pixel = &rgb[(size_t(top + y) * ScreenSize + size_t(left + x)) * 3];
                wrong += pixel[0] != uint8_t(colour >> 16) || pixel[1] != uint8_t(colour >> 8) ||
                         pixel[2] != uint8_t(colour);
            }
        return wrong;
    }

    // Presents and lets the window settle until the screen shows what was presented.
    int ShownMismatches(int left, int top, int width, int height) {
        int wrong = -1;
        for (int attempt = 0; attempt < 30 && wrong != 0; attempt++) {
            PumpMessages();
            FullRedrawFlag = 1;
            PresentDirtyBlocks();
            usleep(100000);
            wrong = Mismatches(left, top, width, height);
        }
        return wrong;
    }

    // Where the dialogs' caption colour lies in a part of the screen: how many pixels, and the
    // leftmost and rightmost column (relative to left); count -1 when the screen could not be read.
    struct CaptionSeen {
        int count = 0;
        int left = 1 << 30, right = -1;
    };
    CaptionSeen Caption(int left, int top, int width, int height) const {
        const std::vector<uint8_t> rgb = server_.ScreenRgb();
        CaptionSeen seen;
        if (rgb.empty()) return {-1};
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                const uint8_t* pixel = &rgb[(size_t(top + y) * ScreenSize + size_t(left + x)) * 3];
                if (pixel[0] != 0x0A || pixel[1] != 0x24 || pixel[2] != 0x6A) continue;
                seen.count++;
                seen.left = std::min(seen.left, x), seen.right = std::max(seen.right, x);
            }
        return seen;
    }

    // Changes every seventh block of the buffer, spread over the rows and columns of the screen,
    // and marks it dirty.
    static void ChangeSeventhOfBlocks() {
        int block = 0;
        for (int top = 0; top < ClientHeight; top += PlatformDirtyBlockHeight)
            for (int left = 0; left < ClientWidth; left += PlatformDirtyBlockWidth) {
                if (block++ % 7 != 0) continue;
                for (int y = top; y < top + PlatformDirtyBlockHeight; y++)
                    for (int x = left; x < left + PlatformDirtyBlockWidth; x++)
                        ScreenBufferBits[y * ScreenBufferStride + x] ^= 0x55;
                InvalidateScreenRect(left, top, left + 1, top + 1);
            }
    }

    // Presents only the dirty blocks, then lets the window settle without presenting it whole.
    int DirtyBlocksShownMismatches(int left, int top, int width, int height) {
        PresentDirtyBlocks();
        int wrong = -1;
        for (int attempt = 0; attempt < 30 && wrong != 0; attempt++) {
            usleep(100000);
            PumpMessages();
            PresentDirtyBlocks();
            wrong = Mismatches(left, top, width, height);
        }
        return wrong;
    }

    static constexpr int ScreenSize = 1024;
    XvfbServer server_{ScreenSize, 768};
};

} // namespace

TEST_F(RealWindow, TheWindowShowsTheBufferThroughThePalettePixelForPixel) {
    ASSERT_TRUE(SetDisplayMode(1));
    EXPECT_EQ(ClientWidth, 640);
    EXPECT_EQ(ScreenBufferWidth, 1024) << "the buffer is as large as the window can grow";
    DrawPattern();
    EXPECT_EQ(ShownMismatches(WindowDefaultX, WindowDefaultY, 640, 480), 0);
}

TEST_F(RealWindow, FullScreenOnAnEqualDesktopShowsTheBufferPixelForPixel) {
    ASSERT_TRUE(SetDisplayMode(5));
    EXPECT_EQ(ClientWidth, 1024);
    EXPECT_EQ(ClientHeight, 768);
    DrawPattern();
    EXPECT_EQ(ShownMismatches(0, 0, 1024, 768), 0);
    // The static colours stay whatever the game sets.
    EXPECT_EQ(DisplayPaletteColour(0), 0u);
    EXPECT_EQ(DisplayPaletteColour(255), 0xFFFFFFu);
}

TEST_F(RealWindow, ClicksAndKeysArriveInTheRings) {
    ASSERT_TRUE(SetDisplayMode(1));
    DrawPattern();
    ShownMismatches(WindowDefaultX, WindowDefaultY, 640, 480);
    ASSERT_TRUE(server_.Xdotool("mousemove 132 82 click 1 mousemove 200 100 click 3 key a key F10"));
    int mice = 0, keys = 0;
    MouseEvent mouse[4] = {};
    KeyEvent key[2] = {};
    for (int wait = 0; wait < 100 && (mice < 4 || keys < 2); wait++) {
        PumpMessages();
        while (MouseEvent* event = PopMouseEvent())
            if (mice < 4) mouse[mice++] = *event;
        while (KeyEvent* event = PopKeyEvent())
            if (keys < 2) key[keys++] = *event;
        usleep(50000);
    }
    ASSERT_EQ(mice, 4);
    EXPECT_EQ(mouse[0].type, uint32_t(MouseLeftDown));
    EXPECT_EQ(mouse[0].x, 100);
    EXPECT_EQ(mouse[0].y, 50);
    EXPECT_EQ(mouse[1].type, uint32_t(MouseLeftUp));
    EXPECT_EQ(mouse[2].type, uint32_t(MouseRightDown));
    EXPECT_EQ(mouse[2].x, 168);
    EXPECT_EQ(mouse[2].y, 68);
    EXPECT_EQ(mouse[3].type, uint32_t(MouseRightUp));
    ASSERT_EQ(keys, 2);
    EXPECT_EQ(key[0].virtualKey, uint32_t('A'));
    EXPECT_EQ(key[0].character, uint32_t('a'));
    EXPECT_EQ(key[1].virtualKey, VK_F10);
    EXPECT_EQ(CloseRequestFlag, 0);
    ASSERT_TRUE(server_.Xdotool("key alt+F4"));
    for (int wait = 0; wait < 100 && !CloseRequestFlag; wait++) {
        PumpMessages();
        usleep(20000);
    }
    EXPECT_EQ(CloseRequestFlag, 1) << "Alt+F4 asks the game to close";
}

TEST_F(RealWindow, APromptIsDrawnOverTheFrameAndTakesTheKeys) {
    ASSERT_TRUE(SetDisplayMode(1));
    DrawPattern();
    ASSERT_EQ(ShownMismatches(WindowDefaultX, WindowDefaultY, 640, 480), 0);
    char name[DialogEditSize] = "";
    int done = -1, button = 0;
    ASSERT_EQ(PromptOpen("Gyrovale", "Name the park", name, &done, &button), 1);
    CaptionSeen caption;
    for (int attempt = 0; attempt < 30 && caption.count < 1000; attempt++) {
        PumpMessages();
        PresentDirtyBlocks();
        usleep(100000);
        caption = Caption(WindowDefaultX, WindowDefaultY, 640, 480);
    }
    EXPECT_GT(caption.count, 4000) << "the prompt is drawn over the frame";
    // Centred in the 640 x 480 client area, though the window's picture is as wide as the desktop.
    EXPECT_NEAR((caption.left + caption.right) / 2, 320, 2);
    EXPECT_EQ(Caption(0, 0, ScreenSize, WindowDefaultY).count, 0) << "and only inside the window";

    ASSERT_TRUE(server_.Xdotool("type Big"));
    ASSERT_TRUE(server_.Xdotool("key Return"));
    for (int wait = 0; wait < 100 && done != 1; wait++) {
        PumpMessages();
        usleep(50000);
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(button, DialogButtonOk);
    EXPECT_STREQ(name, "Big");
    EXPECT_EQ(PopKeyEvent(), nullptr) << "the keys were the prompt's";
    EXPECT_EQ(ShownMismatches(WindowDefaultX, WindowDefaultY, 640, 480), 0) << "the frame is whole again";

    // A modal prompt waits on the window's own messages.
    ASSERT_TRUE(server_.Xdotool("type disc"));
    ASSERT_TRUE(server_.Xdotool("key Return"));
    char disc[DialogEditSize] = "";
    EXPECT_EQ(PromptModal("Gyrovale", "Please insert the disc", disc), DialogButtonOk);
    EXPECT_STREQ(disc, "disc");
}

TEST_F(RealWindow, AnInterruptEndsAModalPromptAndThenTheGame) {
    ASSERT_TRUE(SetDisplayMode(1));
    FaultTrapperInstall();
    // Ctrl-C in the terminal while the prompt waits for an answer that never comes.
    std::thread interrupt([] {
        usleep(300000);
        kill(getpid(), SIGINT);
    });
    testing::internal::CaptureStderr();
    char disc[DialogEditSize] = "";
    const int button = PromptModal("Gyrovale", "Please insert the disc", disc);
    interrupt.join();
    EXPECT_NE(button, DialogButtonOk);
    EXPECT_EQ(PumpMessages(), 0) << "the main loop ends as it does on an interrupt";
    EXPECT_EQ(SessionEndingFlag, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Shut Down occurring..."), std::string::npos);
}

TEST_F(RealWindow, ADisplayEventTellsTheWindowTheDesktopAgain) {
    ASSERT_TRUE(SetDisplayMode(1));
    PumpMessages();
    DisplayReselectPending = 0;
    DesktopWidth = DesktopHeight = 0;
    // As SDL reports a screen that came, went or turned.
    SDL_Event event{};
    event.type = SDL_DISPLAYEVENT;
    event.display.event = SDL_DISPLAYEVENT_CONNECTED;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    PumpMessages();
    EXPECT_EQ(DisplayReselectPending, 1);
    EXPECT_EQ(DesktopWidth, ScreenSize);
    EXPECT_EQ(DesktopHeight, 768);
    EXPECT_GE(DesktopBitsPerPixel, 16u);
}

TEST_F(RealWindow, TheWindowIsRaisedAndKeptAboveButCannotBeLowered) {
    EXPECT_EQ(WindowToTop(), 0) << "no window yet";
    ASSERT_TRUE(SetDisplayMode(1));
    PumpMessages();
    EXPECT_EQ(WindowToTop(), 1);
    EXPECT_EQ(WindowTopmost(), 1);
    EXPECT_EQ(WindowNotTopmost(), 1);
    EXPECT_EQ(WindowToBottom(), 0) << "SDL has no way to lower a window";
    PumpMessages();
    EXPECT_EQ(ClientWidth, 640) << "never sized";
    EXPECT_EQ(WindowPositionX, WindowDefaultX) << "never moved";
}

// Only the dirty blocks go up to the window; what it shows elsewhere must stay, whichever renderer
// SDL picks (the default one here, and the software one that keeps its picture between presents).
TEST_F(RealWindow, PresentingOnlyTheDirtyBlocksKeepsTheWholeBufferShown) {
    for (const char* renderer : {"", "software"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
        for (const int mode : {1, 5}) {
            SCOPED_TRACE(std::string("renderer '") + renderer + "', display mode " + std::to_string(mode));
            ASSERT_TRUE(SetDisplayMode(mode));
            const int left = mode == 1 ? WindowDefaultX : 0, top = mode == 1 ? WindowDefaultY : 0;
            DrawPattern();
            ASSERT_EQ(ShownMismatches(left, top, ClientWidth, ClientHeight), 0);
            for (int round = 0; round < 2; round++) {
                ChangeSeventhOfBlocks();
                EXPECT_EQ(DirtyBlocksShownMismatches(left, top, ClientWidth, ClientHeight), 0) << round;
            }
            ReleaseDisplay();
        }
    }
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}
