#include "park/install_files.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "core/game_tick.h"
#include "core/game_state_image.h"
#include "core/scratch_buffer.h"
#include "park/file_menu.h"
#include "park/leave_game.h"
#include "park/saved_game.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "rides/track_design.h"
#include "ui/error_window.h"

char PendingFilePath[PendingFilePathSize];
FileResult PendingFileResult = FileResult::Done;

namespace {

// Where the name part of a path begins: after its last separator.
size_t NamePartAt(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

// The extension is what follows the last "." of the name part.
std::string ExtensionOf(const std::string& path) {
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || dot < NamePartAt(path) ? "" : path.substr(dot);
}

std::string ExtensionReplaced(const std::string& path, const char* extension) {
    const size_t dot = path.rfind('.');
    return (dot == std::string::npos || dot < NamePartAt(path) ? path : path.substr(0, dot)) + extension;
}

// The name part as the file system spells it, when a file matches.
std::string NameAsStored(const std::string& path) {
    FindRecord found;
    const int32_t search = FindFirst(path.c_str(), &found);
    if (search == FileFailed) return path;
    FindClose(search);
    return path.substr(0, NamePartAt(path)) + found.name;
}

// What the running game offers as its next file stays while a dropped one is only looked at.
struct FileNameBufferKept {
    char kept[FileNameBufferSize];
    FileNameBufferKept() { std::memcpy(kept, FileNameBuffer, sizeof kept); }
    ~FileNameBufferKept() { std::memcpy(FileNameBuffer, kept, sizeof kept); }
};

// A file dropped on the title screen gives a fresh title world; a running game goes on untouched.
void TitleWorldRenew() {
    if (TitleModeActive()) WorldReset();
}

void ScenarioInstall(const std::string& path) {
    uint16_t number = 0;
    char name[ScenarioNameSize];
    FileResult tested;
    {
        const FileNameBufferKept kept;
        tested = ScenarioIdentityRead(path.c_str(), &number, name);
    }
    PendingFileResult = tested;
    if (tested != FileResult::Done) {
        TitleWorldRenew();
        return;
    }
    const std::string target = ScenarioFolderPath(path.c_str() + NamePartAt(path));
    if (!FileCopyIfAbsent(path.c_str(), target.c_str())) {
        TitleWorldRenew();
        ErrorWindowOpen(TextScenarioAlreadyInstalled, ErrorWindowNoMessage);
        return;
    }
    ScenarioIndexLoad();
    TitleWorldRenew();
    ErrorWindowOpen(TextScenarioInstalled, ErrorWindowNoMessage);
}

void TrackDesignInstall(const std::string& path) {
    const std::string source = ExtensionReplaced(path, TrackDesignExtension);
    const std::string target =
        ExtensionReplaced(TracksFolder() + (path.c_str() + NamePartAt(path)), TrackDesignExtension);
    FileResult read;
    {
        const FileNameBufferKept kept;
        read = FileNameBufferSet(source.c_str()) ? TrackDesignFileRead() : FileResult::PathTooLong;
    }
    PendingFileResult = read;
    if (read != FileResult::Done) return;
    if (!FileCopyIfAbsent(source.c_str(), target.c_str())) {
        ErrorWindowOpen(TextTrackDesignAlreadyInstalled, ErrorWindowNoMessage);
        return;
    }
    // The preview picture is optional: a design without one is still installed.
    FileCopyIfAbsent(ExtensionReplaced(source, TrackPreviewExtension).c_str(),
                     ExtensionReplaced(target, TrackPreviewExtension).c_str());
    ErrorWindowOpen(TextTrackDesignInstalled, ErrorWindowNoMessage);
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

bool FileCopyIfAbsent(const char* source, const char* target) {
    if (!FileMissing(target)) return false;
    const int32_t from = FileOpenRead(source);
    if (from == FileFailed) return false;
    const int32_t to = FileCreateWrite(target);
    if (to == FileFailed) {
        FileClose(from);
        return false;
    }
    bool whole = true;
    for (;;) {
        const int32_t got = FileRead(from, ScratchBuffer, ScratchBufferSize);
        if (got == FileFailed) whole = false;
        if (got <= 0) break;
        if (FileWrite(to, ScratchBuffer, uint32_t(got)) != got) {
            whole = false;
            break;
        }
    }
    FileClose(from);
    whole = FileClose(to) != 0 && whole;
    if (!whole) FileDelete(target);
    return whole;
}

void DroppedSavedGameLoad(const char* path) {
    PendingFileResult = FileResult::Done; // stays when the load works and ends the frame
    PendingFileResult = SavedGameLoadNamed(path);
    // The game goes on as it was; the player learns why nothing happened.
    ErrorWindowOpen(TextLoadFailed, TextFileInvalidData);
}

void InstallNewFiles() {
    if (PendingFilePath[0] == 0) {
        if (TitleModeActive() && ScenarioIndexRescanPending) {
            ScenarioIndexRescanPending = false;
            ScenarioIndexLoad();
            WorldReset();
        }
        ScenarioStartRequested();
        return;
    }
    // The path is taken whole: our hosts hand over one argument or one dropped file, with no
    // separators around it, and a name may begin with a blank.
    const std::string path = NameAsStored(PendingFilePath);
    PendingFilePath[0] = 0;
    PendingFileResult = FileResult::Done;
    const std::string extension = ExtensionOf(path);
    auto is = [&](const char* wanted) { return strcasecmp(extension.c_str(), wanted) == 0; };
    if (is(SavedGameExtension)) {
        // Leaving a game that has run a while unsaved asks first, as the file menu's load does.
        LeaveGameLoadFileSend(path.c_str());
    } else if (is(ScenarioExtension)) {
        ScenarioInstall(path);
    } else if (is(TrackDesignExtension) || is(TrackPreviewExtension)) {
        TrackDesignInstall(path);
    } else {
        PendingFileResult = FileResult::NotSavedGame;
    }
}
