#include "park/install_files.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "park/saved_game.h"
#include "park/scenario_start.h"
#include "ui/error_window.h"

char PendingFilePath[PendingFilePathSize];

namespace {

bool ExtensionIs(const char* path, const char* extension) {
    const char* dot = std::strrchr(path, '.');
    return dot != nullptr && strcasecmp(dot, extension) == 0;
}

} // namespace

void PendingFileRemember(const char* path) {
    std::snprintf(PendingFilePath, sizeof PendingFilePath, "%s", path != nullptr ? path : "");
}

void InstallNewFiles() {
    if (PendingFilePath[0] == 0) {
        ScenarioStartRequested();
        return;
    }
    char path[PendingFilePathSize];
    std::memcpy(path, PendingFilePath, sizeof path);
    PendingFilePath[0] = 0;
    const char* name = path;
    while (*name == ' ')
        name++;
    if (ExtensionIs(name, ".SV4")) {
        // The game goes on as it was; the player learns why nothing happened.
        if (!FileNameBufferSet(name) || !LoadSavedGame())
            ErrorWindowOpen(TextLoadFailed, TextFileInvalidData);
    }
}
