#include "park/install_files.h"

#include <strings.h>

#include <cstring>

#include "park/saved_game.h"
#include "park/scenario_start.h"
#include "ui/error_window.h"

char PendingFilePath[PendingFilePathSize];
FileResult PendingFileResult = FileResult::Done;

namespace {

bool ExtensionIs(const char* path, const char* extension) {
    const char* dot = std::strrchr(path, '.');
    return dot != nullptr && strcasecmp(dot, extension) == 0;
}

} // namespace

void PendingFileRemember(const char* path) {
    static_assert(PendingFilePathSize == FileNameBufferSize);
    PendingFilePath[0] = 0;
    PendingFileResult = FileResult::Done;
    if (path == nullptr) return;
    if (!FileNameFits(path)) {
        PendingFileResult = FileResult::PathTooLong;
        return;
    }
    std::strcpy(PendingFilePath, path);
}

void InstallNewFiles() {
    if (PendingFilePath[0] == 0) {
        ScenarioStartRequested();
        return;
    }
    char path[PendingFilePathSize];
    std::memcpy(path, PendingFilePath, sizeof path);
    PendingFilePath[0] = 0;
    // The path is taken whole: our hosts hand over one argument or one dropped file, with no
    // separators around it, and a name may begin with a blank.
    if (!ExtensionIs(path, ".SV4")) {
        PendingFileResult = FileResult::NotSavedGame;
        return;
    }
    PendingFileResult = FileResult::Done; // stays when the load works and ends the frame
    PendingFileResult = FileNameBufferSet(path) ? LoadSavedGame() : FileResult::PathTooLong;
    // The game goes on as it was; the player learns why nothing happened.
    ErrorWindowOpen(TextLoadFailed, TextFileInvalidData);
}
