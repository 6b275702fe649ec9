#pragma once
// The top toolbar's file menu: loading, saving, a new game, quitting, the open ride's track design,
// a screenshot, the options and the about box; and the file dialogs they share.
#include <cstddef>
#include <cstdint>

#include "park/saved_game.h"

inline constexpr int FileMenuRowCount = 8;
enum FileMenuRow : uint8_t {
    FileMenuLoadGame,
    FileMenuSaveGame,
    FileMenuSaveTrackDesign,
    FileMenuNewGame,
    FileMenuScreenshot,
    FileMenuOptions,
    FileMenuAbout,
    FileMenuQuitGame,
};
// The text of each row, in row order.
extern const uint16_t FileMenuRowTexts[FileMenuRowCount];

// Gives the name part of `path` (after its last separator) the extension: the text from its first
// "." (or its end) is replaced. False, with `path` as it was, when the result would not fit in
// `size` bytes: a name is refused, never cut.
bool FileNameExtensionSet(char* path, size_t size, const char* extension);

// Loads the saved game at `path`, which becomes CurrentSaveName; does not return when it works. A
// file that does not load leaves the game as it was, its save name too, and the reason comes back.
FileResult SavedGameLoadNamed(const char* path);
// The save dialog from CurrentSaveName, then the save; a failure shows "Game Save Failed!". True when
// the game was saved.
bool SaveGameAsk();
// The load dialog in the saved-games folder, then the load, which does not return when it works; a
// failure shows "Failed to load saved game..." and the game goes on.
void LoadGameAsk();
// Saves the ride's design, when it has track, ratings and a type that allows designs: the design is
// built, then named in the save dialog.
void TrackDesignSaveAsk(uint8_t ride);
