// gyrovale: the game's executable. Options of the host come first; one file path may follow.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game_state_image.h"
#include "gfx/graphics.h"
#include "gfx/screenshot.h"
#include "paint/park_view.h"
#include "platform/error_report.h"
#include "platform/host/headless/headless_host.h"
#include "platform/main_loop.h"

namespace {

struct HostOptions {
    bool headless = false;
    int64_t frames = -1;
    bool stateHash = false;
    const char* screenshot = nullptr;
    const char* path = nullptr;
};

void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: gyrovale [--headless] [--frames N] [--state-hash] [--screenshot PATH] [FILE]\n"
                 "  --headless    run without a window, on a virtual clock\n"
                 "  --frames N    stop after N frames\n"
                 "  --state-hash  print a hash of the game state at exit\n"
                 "  --screenshot PATH  write the screen at exit as a PCX picture\n");
}

bool ParseFrames(const char* text, int64_t* frames) {
    char* end = nullptr;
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
        } else if (std::strcmp(arg, "--frames") == 0) {
            if (i + 1 >= argc || !ParseFrames(argv[i + 1], &options->frames)) {
                std::fprintf(stderr, "gyrovale: --frames needs a number of frames\n");
                return 2;
            }
            i++;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "gyrovale: --screenshot needs a file path\n");
                return 2;
            }
            options->screenshot = argv[++i];
        } else if (std::strcmp(arg, "--help") == 0) {
            Usage(stdout);
            return 0;
        } else if (arg[0] == '-' && arg[1] == '-') {
            std::fprintf(stderr, "gyrovale: unknown option %s\n", arg);
            Usage(stderr);
            return 2;
        } else if (options->path != nullptr) {
            std::fprintf(stderr, "gyrovale: only one file may be given\n");
            return 2;
        } else {
            options->path = arg;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    HostOptions options;
    int exitCode = ParseOptions(argc, argv, &options);
    if (exitCode >= 0) return exitCode;

    if (!options.headless) {
        std::fprintf(stderr, "gyrovale: the game window is not built yet; run with --headless\n");
        return 1;
    }
    Host = HeadlessHost();
    HeadlessReset();
    ErrorReportReset();
    if (options.path != nullptr) CommandLine = options.path;

    RunMainLoop(options.frames);

    if (ErrorReportPending) ShowErrorReport();
    if (options.screenshot != nullptr) {
        // No main view paints the screen yet: show the park in one view of the whole screen.
        if (ScreenValid) ParkViewRender(ScreenDrawTarget);
        if (!ScreenWrite(options.screenshot)) {
            std::fprintf(stderr, "gyrovale: cannot write the screenshot %s\n", options.screenshot);
            return 1;
        }
    }
    if (options.stateHash) std::printf("%016" PRIx64 "\n", GameStateHash(GameState));
    return ErrorReportPending ? 1 : 0;
}
