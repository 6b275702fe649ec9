#pragma once
// Shell calls: file types kept in the registry stand-in, shortcuts as .desktop files, and no tray.
#include <cstdint>

inline constexpr char FileTypeKeyPrefix[] = "SOFTWARE\\CLASSES\\";
// The name a key's default value has in the settings file.
inline constexpr char DefaultValueName[] = "@";

// Writes the extension's key (the class name), the class key (the description), its
// "\SHELL\OPEN\COMMAND" (the command) and "\DEFAULTICON" (the icon). 1, or 0 when the file
// cannot be written.
int32_t RegisterFileType(const char* extension, const char* className, const char* description,
                         const char* command, const char* icon);
// Removes the class key named by the extension's key, with its sub-keys, and the extension's key.
void UnregisterFileType(const char* extension);
// A desktop entry at linkPath that starts `target`. 1, or 0 when it cannot be written.
int32_t CreateShortcut(const char* target, const char* linkPath, const char* description);
// This system offers no tray: adding gives 0, and nothing else does anything.
int32_t TrayIconAdd(int32_t icon, const char* tip);
int32_t TrayIconModify(int32_t icon, const char* tip);
void TrayIconRemove();
