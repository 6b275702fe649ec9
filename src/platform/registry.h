#pragma once
// The setup values that an installation keeps, read from the registry stand-in gyrovale.ini (a
// section per key, e.g. [Software\Marrowind\Gyrovale Setup]), and the single-instance guard.
#include <cstdint>
#include <string>

inline constexpr int SetupStringSize = 260;
inline constexpr char SetupKeyPrefix[] = "Software\\Marrowind\\";

struct SetupInfo {
    uint32_t installLevel;
    char title[SetupStringSize];
    char path[SetupStringSize];
    char setupPath[SetupStringSize];
};

// The prompt's button labels and font, from the setup values; empty and none at start.
extern char PromptOkLabel[SetupStringSize];
extern char PromptCancelLabel[SetupStringSize];
extern int32_t DialogFont; // a GDI font, 0 for none

// The registry stand-in: gyrovale.ini beside the program, else in the user's config folder
// ($XDG_CONFIG_HOME/gyrovale, else ~/.config/gyrovale). Where a new one would go when none exists.
std::string RegistryFilePath();
// Reads the values of SetupKeyPrefix + subKey into `info` (a missing value leaves its field) and the
// prompt's labels and font. 1 when the key exists, else 0 with nothing read.
int32_t ReadSetupSettings(SetupInfo* info, const char* subKey);

// 1 when another process holds the guard `name` (the guard of a copy of the game); else takes it
// for the life of the process and gives 0, as it does when the guard cannot be made.
int32_t IsAlreadyRunning(const char* name);
// The guard as the hosts make it: flock on <name>_ORVMUTEX.lock in $XDG_RUNTIME_DIR, else /tmp.
int32_t InstanceGuardLock(const char* name);
