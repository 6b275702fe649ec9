#pragma once
// The open and save dialogs: the folder's files that match a pattern, and a name to type or pick.
#include <cstdint>
#include <string>

inline constexpr int FileDialogPathSize = 260;

enum FileDialogMode : int32_t {
    FileDialogOpen = 1, // takes only an existing file
    FileDialogSave = 2, // asks before replacing one
};

struct FileDialogStart {
    std::string folder;
    std::string name;
};

// Splits the incoming path: with both a "." and a separator ("\" or "/") the name follows the last
// separator and the folder is everything up to it; with only a "." it is all name; with only a
// separator all folder; otherwise neither.
FileDialogStart FileDialogPathSplit(const char* path);
// Non-zero when the player confirmed a name: `path` (FileDialogPathSize bytes) then holds the full
// chosen path. Otherwise it holds only the initial file name. `description` names the pattern.
int32_t ShowFileDialog(int32_t mode, const char* title, char* path, const char* pattern,
                       const char* description);
