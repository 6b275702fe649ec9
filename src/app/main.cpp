// gyrovale: the game's executable. Options of the host come first; one file path may follow.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "gfx/screenshot.h"
#include "park/input_playback.h"
#include "park/install_files.h"
#include "park/saved_game.h"
#include "park/scenario_start.h"
#include "platform/display.h"
#include "platform/error_report.h"
#include "platform/fault_trapper.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/main_window.h"
#include "ui/dirty_blocks.h"
#include "ui/window_list.h"

namespace {

// Turns the command line into one run of the game. The options are parsed into a HostOptions, a
// host is put in place, and the start-up requests are set for the first frame to take up before
// the counted frames play. The save, screenshot, window list and recording are then dealt with
// while the platform is still up; the sound file and the state hash come after its shutdown.
// ParseOptions and HostStart share one convention: -1 means go on, and a value from 0 up is the
// exit code, 2 for a bad command line or script and 1 for a window that did not open.
struct HostOptions {
    bool headless = false;
    // Goes to RunMainLoop unchanged when --frames is absent. ParseFrames refuses negative numbers,
    // so no user can ask for -1.
    int64_t frames = -1;
    bool stateHash = false;
    // The path pointers here and below point into argv and own nothing; null means the option was
    // not given.
    const char* scenario = nullptr;
    const char* save = nullptr;
    const char* screenshot = nullptr;
    const char* input = nullptr;
    const char* wav = nullptr;
    const char* windows = nullptr;
    const char* record = nullptr;
    const char* play = nullptr;
    // Zero is a real setting, a window, so "not given" has to be -1; main then leaves
    // DisplaySettingRequested alone.
    int display = -1;
    bool traceMessages = false;
    bool hold = false;
    const char* path = nullptr;
};

// Goes to stdout when asked for with --help, and to stderr after an unknown option.
void Usage(FILE* out) {
    std::fprintf(
        out,
        "usage: gyrovale [--headless] [--frames N] [--state-hash] [--scenario PATH] [--save PATH]\n"
        "                [--screenshot PATH] [--input FILE] [--wav PATH] [--display N] [--trace-messages]\n"
        "                [--windows PATH] [--record PATH] [--play PATH] [--hold] [FILE]\n"
        "  --headless         run without a window, on a virtual clock\n"
        "  --frames N         stop after N frames\n"
        "  --state-hash       print a hash of the game state at exit\n"
        "  --scenario PATH    start that scenario after start-up\n"
        "  --save PATH        save the game there at exit\n"
        "  --screenshot PATH  write the screen at exit as a PCX picture\n"
        "  --input FILE       headless: mouse, key and dialog events from a script\n"
        "  --wav PATH         headless: write the mixed sound as a WAV file\n"
        "  --windows PATH     write the open windows, their widgets and the tool at exit\n"
        "  --record PATH      record the mouse into PATH, in the tutorial's park, until exit\n"
        "  --play PATH        play the recording at PATH back into the tutorial's park\n"
        "  --display N        display setting N: 0 a window, 1 to 3 full screen 640x480 to 1024x768\n"
        "  --trace-messages   write every window message to stderr\n"
        "  --hold             after --frames, write --screenshot and keep showing the frame until\n"
        "                     the window is closed\n");
}

// Takes the whole text as one decimal number from 0 up and leaves *frames alone when it refuses.
// "12x" fails because end stops at the x, an empty text because end never moves, and "-1" by its
// sign.
bool ParseFrames(const char* text, int64_t* frames) {
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != 0 || value < 0) return false;
    *frames = value;
    return true;
}

// Returns -1 when the options are good, else the exit code.
int ParseOptions(int argc, char** argv, HostOptions* options) {
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--headless") == 0) {
            options->headless = true;
        } else if (std::strcmp(arg, "--state-hash") == 0) {
            options->stateHash = true;
        } else if (std::strcmp(arg, "--trace-messages") == 0) {
            options->traceMessages = true;
        } else if (std::strcmp(arg, "--hold") == 0) {
            options->hold = true;
        } else if (std::strcmp(arg, "--display") == 0) {
            int64_t setting = -1;
            // The bound on i comes first, since argv[i + 1] may only be read as text when it
            // exists. The limit of 3 is tested on the 64-bit value, before the cast to int could
            // cut it down.
            if (i + 1 >= argc || !ParseFrames(argv[i + 1], &setting) || setting > 3) {
                std::fprintf(stderr, "gyrovale: --display needs a setting from 0 to 3\n");
                return 2;
            }
            options->display = int(setting);
            i++;
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (i + 1 >= argc || !ParseFrames(argv[i + 1], &options->frames)) {
                std::fprintf(stderr, "gyrovale: --frames needs a number of frames\n");
                return 2;
            }
            i++;
        } else if (std::strcmp(arg, "--scenario") == 0 || std::strcmp(arg, "--save") == 0 ||
                   std::strcmp(arg, "--screenshot") == 0 || std::strcmp(arg, "--input") == 0 ||
                   std::strcmp(arg, "--wav") == 0 || std::strcmp(arg, "--windows") == 0 ||
                   std::strcmp(arg, "--record") == 0 || std::strcmp(arg, "--play") == 0) {
            // The next argument is taken as the path whatever it looks like: "--save --hold" saves
            // to a file called --hold.
            if (i + 1 >= argc || argv[i + 1][0] == 0) {
                std::fprintf(stderr, "gyrovale: %s needs a file path\n", arg);
                return 2;
            }
            // A reference to the chosen field, so one assignment serves all eight options.
            // Screenshot is what remains at the end of the chain: an option added to the condition
            // above but not here would overwrite the screenshot path.
            const char*& target = std::strcmp(arg, "--save") == 0       ? options->save
                                  : std::strcmp(arg, "--scenario") == 0 ? options->scenario
                                  : std::strcmp(arg, "--input") == 0    ? options->input
                                  : std::strcmp(arg, "--wav") == 0      ? options->wav
                                  : std::strcmp(arg, "--windows") == 0  ? options->windows
                                  : std::strcmp(arg, "--record") == 0   ? options->record
                                  : std::strcmp(arg, "--play") == 0     ? options->play
                                                                        : options->screenshot;
            target = argv[++i];
        } else if (std::strcmp(arg, "--help") == 0) {
            // Ends the parse at once with exit code 0; arguments after --help are not looked at.
            Usage(stdout);
            return 0;
        } else if (arg[0] == '-' && arg[1] == '-') {
            std::fprintf(stderr, "gyrovale: unknown option %s\n", arg);
            Usage(stderr);
            return 2;
        } else if (options->path != nullptr) {
            std::fprintf(stderr, "gyrovale: only one file may be given\n");
            return 2;
        } else if (arg[0] == 0) {
            std::fprintf(stderr, "gyrovale: the file path is empty\n");
            return 2;
        } else {
            // Only two leading dashes mark an option, so "-x" ends up here as a file path.
            options->path = arg;
        }
    }
    if (options->scenario != nullptr && options->path != nullptr) {
        std::fprintf(stderr, "gyrovale: give a scenario or a file, not both\n");
        return 2;
    }
    // Each comparison adds 0 or 1, so --record with --play makes 2 and is refused. The start-up
    // frame can take up only one of the four.
    const int parks = (options->scenario != nullptr) + (options->path != nullptr) +
                      (options->record != nullptr) + (options->play != nullptr);
    if (parks > 1) {
        std::fprintf(stderr, "gyrovale: give one of a scenario, a file, --record and --play\n");
        return 2;
    }
    // Only the headless branch of HostStart reads the script; with a real window the option would
    // be dropped without a word.
    if (options->input != nullptr && !options->headless) {
        std::fprintf(stderr, "gyrovale: --input needs --headless\n");
        return 2;
    }
    if (options->wav != nullptr && !options->headless) {
        std::fprintf(stderr, "gyrovale: --wav needs --headless\n");
        return 2;
    }
    return -1;
}

// The host: the real window, or the headless one with its script. -1 when it is up, else the
// exit code.
int HostStart(const HostOptions& options) {
    if (options.headless) {
        Host = HeadlessHost();
        HeadlessReset();
        // The frames held on show are for looking at.
        HeadlessWatchedSet(options.hold);
        std::string error;
        if (options.input != nullptr && !HeadlessScriptLoad(options.input, &error)) {
            std::fprintf(stderr, "gyrovale: --input %s: %s\n", options.input, error.c_str());
            return 2;
        }
        if (options.wav != nullptr) HeadlessWavSet(options.wav);
        return -1;
    }
    std::string error;
    // Host is assigned only after the window is up, so a failed start leaves it as it was.
    if (!SdlHostStart(&error)) {
        std::fprintf(stderr, "gyrovale: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    Host = SdlHost();
    return -1;
}

// The shown frame as a picture: the screen's pixels through the colours the display shows them in.
bool ShownScreenWrite(const char* path) {
    if (!ScreenValid) return false;
    uint8_t shownPalette[256 * 4];
    for (int i = 0; i < 256; i++) {
        const uint32_t colour = DisplayPaletteColour(i);
        // The colour's lowest byte goes first: 0x00030201 is stored as 1, 2, 3, and the fourth
        // byte is always 0.
        shownPalette[i * 4] = uint8_t(colour), shownPalette[i * 4 + 1] = uint8_t(colour >> 8);
        shownPalette[i * 4 + 2] = uint8_t(colour >> 16), shownPalette[i * 4 + 3] = 0;
    }
    return PcxWrite(path, {ScreenBufferBits, ScreenWidth, ScreenHeight, ScreenBufferStride, shownPalette});
}

// Keeps the last frame on show, answering the window, until it is closed (headless: until the
// script has nothing more to say).
void Hold(const HostOptions& options) {
    while (PumpMessages() && !CloseRequestFlag) {
        if (ScreenAccessed) PresentDirtyBlocks();
        // Tested after the messages and the redraw, so what the last script events changed is
        // still presented.
        if (options.headless && HeadlessScriptDone()) break;
        // Keeps the loop from spinning; 1000 / 16 gives about 62 rounds a second at most.
        SleepMs(16);
    }
}

// A scenario or file given at start-up is taken in the first frame, which is not one of --frames.
// False, with the reason on stderr, when it did not load (or install).
bool StartupFileLoad(const HostOptions& options) {
    const char* recording = options.record != nullptr ? options.record : options.play;
    if (recording != nullptr) {
        RunMainLoop(1);
        // A pending error report also counts as started, which avoids a second message here; main
        // still returns 1 for it.
        if (ErrorReportPending || InputRecordMode != InputRecordOff) return true;
        std::fprintf(stderr, "gyrovale: %s: the %s did not start\n", recording,
                     options.record != nullptr ? "recording" : "playback");
        return false;
    }
    const char* file = options.scenario != nullptr ? options.scenario : options.path;
    if (file == nullptr) return true;
    RunMainLoop(1);
    // Having left the title screen is the sign that a park was loaded. The result is only
    // consulted while the title is still up.
    if (ErrorReportPending || !TitleModeActive()) return true;
    const FileResult result = options.scenario != nullptr ? RequestedScenarioResult : PendingFileResult;
    // A scenario or track design given as the file is installed, and the title screen stays.
    if (result == FileResult::Done) return true;
    std::fprintf(stderr, "gyrovale: %s did not load: %s\n", file, FileResultText(result));
    return false;
}

bool WindowListWrite(const char* path) {
    FILE* out = std::fopen(path, "w");
    if (out == nullptr) return false;
    const std::string text = WindowListText();
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its own result
    // counts too, because buffered bytes may fail only then.
    return std::fclose(out) == 0 && written;
}

void SaveFailureReport(const char* path, FileResult result) {
    std::fprintf(stderr, "gyrovale: could not save the game to %s: %s\n", path, FileResultText(result));
}

int SaveAtExit(const char* path) {
    // SaveGame takes no path: it relies on the shared file name buffer, which must be set first. A
    // path that does not fit there means no save is tried.
    const FileResult result = FileNameBufferSet(path) ? SaveGame() : FileResult::PathTooLong;
    if (result == FileResult::Done) return 0;
    SaveFailureReport(path, result);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    int exitCode = ParseOptions(argc, argv, &options);
    // The test is >= 0 and not > 0, because --help ends the run with code 0.
    if (exitCode >= 0) return exitCode;
    // Known before the game runs, so no run is played for a save that cannot be made.
    if (options.save != nullptr && !FileNameFits(options.save)) {
        SaveFailureReport(options.save, FileResult::PathTooLong);
        return 1;
    }

    FaultTrapperInstall();
    exitCode = HostStart(options);
    if (exitCode >= 0) return exitCode;
    PlatformStartup(options.path);
    MessageTraceSwitch = options.traceMessages ? 1 : 0;
    if (options.display >= 0) DisplaySettingRequested = uint8_t(options.display);
    // This and the two calls below only leave a request; StartupFileLoad runs the frame that acts
    // on it and judges the outcome.
    if (options.scenario != nullptr) ScenarioStartRequest(options.scenario);
    if (options.record != nullptr) InputRecordRequest(options.record, InputRecordRecording);
    if (options.play != nullptr) InputRecordRequest(options.play, InputRecordPlayback);

    const bool started = StartupFileLoad(options);
    // A failed start skips the frames and, through exitCode, the save. The screenshot and the
    // window list are still written, showing the screen the failure left.
    exitCode = started ? 0 : 1;
    if (started) {
        if (options.headless) HeadlessScriptFramesFromHere();
        RunMainLoop(options.frames);
    }

    if (exitCode == 0 && !ErrorReportPending && options.save != nullptr) exitCode = SaveAtExit(options.save);
    if (options.screenshot != nullptr) {
        // Unwatched frames leave their blocks marked: paint them before the screen is written.
        if (!options.hold) DirtyBlocksRedraw();
        // With --hold the picture uses the display's current colours, to match the frame that
        // stays on show.
        if (!(options.hold ? ShownScreenWrite(options.screenshot) : ScreenWrite(options.screenshot))) {
            std::fprintf(stderr, "gyrovale: cannot write the screenshot %s\n", options.screenshot);
            // Here and below, a later failure does not replace an earlier exit code.
            if (exitCode == 0) exitCode = 1;
        }
    }
    if (options.windows != nullptr && !WindowListWrite(options.windows)) {
        std::fprintf(stderr, "gyrovale: cannot write the windows to %s\n", options.windows);
        if (exitCode == 0) exitCode = 1;
    }
    // A recording is only kept whole: one cut short never reaches its path.
    if (options.record != nullptr && (!InputRecordStop() || !InputRecordWrittenWhole()) && started) {
        std::fprintf(stderr, "gyrovale: the recording could not be written to %s\n", options.record);
        if (exitCode == 0) exitCode = 1;
    }
    // Comes after the files above, so they can be opened while the frame is still on show.
    if (options.hold && !ErrorReportPending) Hold(options);
    PlatformShutdown();
    if (!options.headless) SdlHostStop();
    if (options.wav != nullptr && !HeadlessWavFinish()) {
        std::fprintf(stderr, "gyrovale: cannot write the sound to %s\n", options.wav);
        if (exitCode == 0) exitCode = 1;
    }
    // After a failed load the state is not the one asked for: no hash that could be taken for it.
    if (options.stateHash && started) std::printf("%016" PRIx64 "\n", GameStateHash(GameState));
    // A pending error report makes the exit code 1 even when every step above succeeded.
    return ErrorReportPending ? 1 : exitCode;
}
