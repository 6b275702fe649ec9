/*
 * Runs the dialogs for saving a game, loading one and saving a track design, and hands the chosen
 * path to the code that does the file work. Each flow puts a start path in a local buffer, lets
 * FileDialogAnswer replace it with the player's choice and set the extension, then passes it to
 * FileNameBufferSet. That call must come first, because the save, load and design routines take no
 * path argument.
 */
#include "park/file_menu.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/game_text.h"
#include "gfx/text_format.h"
#include "park/saved_game.h"
#include "park/startup_paths.h"
#include "platform/file_dialog.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track_design.h"
#include "ui/dirty_blocks.h"
#include "ui/error_window.h"
#include "ui/sound.h"

const uint16_t FileMenuRowTexts[FileMenuRowCount] = {
    966,  // "Load Game"
    960,  // "Save Game"
    2318, // "Save Track Design"
    967,  // "New Game"
    716,  // "Screenshot"
    668,  // "Options"
    717,  // "About"
    968,  // "Quit Game"
};

namespace {

constexpr uint16_t TextLoadGameTitle = 1118;
constexpr uint16_t TextSaveGameTitle = 1119;
constexpr uint16_t TextSavedGameFilter = 1120;
constexpr uint16_t TextTrackDesignFilter = 2317;
constexpr uint16_t TextSaveTrackDesignTitle = 2318;
constexpr char SavedGamePattern[] = "*.SV4";
constexpr char TrackDesignPattern[] = "*.TD4";
// ShowFileDialog is given the buffer without its size, so a path buffer passed to it must be
// FileNameBufferSize bytes long.
static_assert(FileDialogPathSize == FileNameBufferSize, "a chosen path fits the file name buffer");

struct FileDialogRequest {
    int32_t mode; // FileDialogMode
    uint16_t title;
    uint16_t filter;
    const char* pattern;
    const char* extension;
};
// NoRoom is kept apart from Cancelled because a cancelled save or load ends silently, while a name
// with no room for its extension shows the error window.
enum class DialogAnswer : uint8_t { Cancelled, NoRoom, Chosen };

// A file dialog with the sounds paused around it. `path` holds the start and, when the player
// confirms, the chosen path with the request's extension; a name without room for it is refused.
DialogAnswer FileDialogAnswer(const FileDialogRequest& request, char* path) {
    SoundPause();
    const int32_t confirmed = ShowFileDialog(request.mode, GameTextGet(request.title), path, request.pattern,
                                             GameTextGet(request.filter));
    SoundResume();
    ScreenInvalidateAll();
    if (confirmed == 0) return DialogAnswer::Cancelled;
    return FileNameExtensionSet(path, FileNameBufferSize, request.extension) ? DialogAnswer::Chosen
                                                                             : DialogAnswer::NoRoom;
}

// Copies a start path into a dialog's buffer; false when it does not fit whole.
bool DialogStartSet(char* path, const std::string& start) {
    // A start of exactly FileNameBufferSize characters is refused too, since the ending zero needs
    // a byte. The buffer is then untouched, so a zeroed one opens the dialog with an empty path.
    if (start.size() >= size_t(FileNameBufferSize)) return false;
    std::memcpy(path, start.c_str(), start.size() + 1);
    return true;
}

// The type is compared with RideTypeCount before it indexes RideTypeInfo, so that order must stay.
bool RideSavableAsDesign(const RideRecord& ride) {
    return (ride.lifecycleFlags & RideLifecycleTestResults) && ride.excitement != -1 &&
           ride.type < RideTypeCount && (RideTypeInfo[ride.type].flags & RideTypeFlagTrackDesign);
}

} // namespace

bool FileNameExtensionSet(char* path, size_t size, const char* extension) {
    const size_t length = std::strlen(path);
    size_t name = 0;
    for (size_t i = 0; i < length; i++)
        if (path[i] == '/' || path[i] == '\\') name = i + 1;
    // The search starts at the name, so a dot in a folder is ignored, and it stops at the first
    // dot: "a.b/my.old.sv4" with ".SV4" becomes "a.b/my.SV4". The dot is overwritten, so the
    // extension must bring its own.
    const char* dot = std::strchr(path + name, '.');
    const size_t at = dot != nullptr ? size_t(dot - path) : length;
    const size_t extensionLength = std::strlen(extension);
    if (at + extensionLength + 1 > size) return false;
    std::memcpy(path + at, extension, extensionLength + 1);
    return true;
}

bool SaveGameAsk() {
    char path[FileNameBufferSize] = {};
    DialogStartSet(path, CurrentSaveName);
    const DialogAnswer answer =
        FileDialogAnswer({FileDialogSave, TextSaveGameTitle, TextSavedGameFilter, SavedGamePattern,
                          SavedGameExtension},
                         path);
    if (answer == DialogAnswer::Cancelled) return false;
    if (answer == DialogAnswer::Chosen) {
        CurrentSaveName = path;
        // SaveGame runs only once the name buffer has accepted the path. A refusal here, a failed
        // save and NoRoom all end at the same error window.
        if (FileNameBufferSet(path) && SaveGame() == FileResult::Done) return true;
    }
    ErrorWindowOpen(TextGameSaveFailed, ErrorWindowNoMessage);
    return false;
}

void LoadGameAsk() {
    char path[FileNameBufferSize] = {};
    DialogStartSet(path, SavedGamesFolder());
    const DialogAnswer answer =
        FileDialogAnswer({FileDialogOpen, TextLoadGameTitle, TextSavedGameFilter, SavedGamePattern,
                          SavedGameExtension},
                         path);
    if (answer == DialogAnswer::Cancelled) return;
    if (answer == DialogAnswer::Chosen) SavedGameLoadNamed(path);
    ErrorWindowOpen(TextLoadFailed, TextFileInvalidData);
}

FileResult SavedGameLoadNamed(const char* path) {
    // Tested before CurrentSaveName changes, so a refused path leaves nothing to restore.
    if (!FileNameBufferSet(path)) return FileResult::PathTooLong;
    const std::string kept = CurrentSaveName;
    CurrentSaveName = path;
    const FileResult result = LoadSavedGame();
    CurrentSaveName = kept;
    return result;
}

void TrackDesignSaveAsk(uint8_t rideIndex) {
    const RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !RideSavableAsDesign(*ride)) return;
    if (TrackDesignBuildFromRide(rideIndex)) return;
    char name[TextBufferSize] = {};
    RideNameFormat(rideIndex, name, sizeof name);
    char path[FileNameBufferSize] = {};
    // Unlike the save and load dialogs, this one does not open when its start path is too long.
    if (!DialogStartSet(path, TracksFolder() + FileNameOfText(name) + TrackDesignExtension)) return;
    if (FileDialogAnswer({FileDialogSave, TextSaveTrackDesignTitle, TextTrackDesignFilter, TrackDesignPattern,
                          TrackDesignExtension},
                         path) != DialogAnswer::Chosen)
        return;
    if (FileNameBufferSet(path)) TrackDesignFileWrite();
}
