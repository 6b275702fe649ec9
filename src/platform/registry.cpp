/*
 * Reads an installation's setup values from an ini file into a SetupInfo and the prompt's globals,
 * and detects a second running copy of the program. ReadSetupSettings loads the whole text once
 * and picks values from it through StringRead and NumberRead, which leave their target alone when
 * a value is missing, so the caller's fields need a usable value beforehand. IsAlreadyRunning asks
 * the host, while InstanceGuardLock makes the guard with a file lock.
 */
#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/gdi_text.h"
#include "platform/host/host.h"
#include "platform/ini_file.h"

char PromptOkLabel[SetupStringSize];
char PromptCancelLabel[SetupStringSize];
int32_t DialogFont;

namespace {

constexpr char RegistryFileName[] = "gyrovale.ini";
constexpr int FontFaceSize = 32;

// Copies a value of at most `size` - 1 bytes, always terminated; a missing value leaves `out`.
void StringRead(std::string_view text, const std::string& section, const char* name, char* out, size_t size) {
    const auto value = IniValueFind(text, section, name);
    if (!value) return;
    // Longer values are cut: a field of 260 bytes takes the first 259.
    const size_t length = std::min(value->size(), size - 1);
    if (length != 0) std::memcpy(out, value->data(), length); // an empty value may have no bytes at all
    out[length] = 0;
}

void NumberRead(std::string_view text, const std::string& section, const char* name, uint32_t* out) {
    const auto value = IniValueFind(text, section, name);
    if (!value) return;
    if (const auto number = IniNumber(*value)) *out = *number;
}

std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path here is passed over in favour of HOME; with neither usable, the empty result
    // makes the file name relative to the working directory.
    if (config != nullptr && config[0] == '/') return std::string(config) + "/gyrovale/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != 0) return std::string(home) + "/.config/gyrovale/";
    return {};
}

} // namespace

std::string RegistryFilePath() {
    const std::string beside = ExecutableFolder() + RegistryFileName;
    if (FileExists(beside.c_str())) return beside;
    return ConfigFolder() + RegistryFileName;
}

int32_t ReadSetupSettings(SetupInfo* info, const char* subKey) {
    std::string text;
    if (!IniFileRead(RegistryFilePath(), &text)) return 0;
    const std::string section = std::string(SetupKeyPrefix) + (subKey != nullptr ? subKey : "");
    if (!IniSectionExists(text, section)) return 0;
    StringRead(text, section, "Title", info->title, sizeof info->title);
    StringRead(text, section, "Path", info->path, sizeof info->path);
    StringRead(text, section, "SetupPath", info->setupPath, sizeof info->setupPath);
    NumberRead(text, section, "InstallLevel", &info->installLevel);

    // The font is made even without its values; the height is the point size as it stands.
    uint32_t pointSize = 0;
    uint32_t charSet = 0;
    char face[FontFaceSize] = {};
    NumberRead(text, section, "FontPointSize", &pointSize);
    StringRead(text, section, "FontFaceName", face, sizeof face);
    NumberRead(text, section, "CharSet", &charSet);
    // Each successful read makes a new font, so the one from an earlier read is released first.
    if (DialogFont != 0) DeleteGdiFont(DialogFont);
    DialogFont = CreateGdiFontOfCharSet(face, int32_t(pointSize), GdiFontWeightNormal, 0, 0, charSet);

    StringRead(text, section, "OKPrompt", PromptOkLabel, sizeof PromptOkLabel);
    StringRead(text, section, "CancelPrompt", PromptCancelLabel, sizeof PromptCancelLabel);
    return 1;
}

int32_t IsAlreadyRunning(const char* name) {
    return Host->instanceGuard(name);
}

int32_t InstanceGuardLock(const char* name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = runtime != nullptr && runtime[0] == '/' ? runtime : "/tmp";
    std::string lockName = std::string(name != nullptr ? name : "") + "_ORVMUTEX.lock";
    for (char& c : lockName)
        if (c == '/' || c == '\\') c = '_';
    path += "/" + lockName;
    // O_CLOEXEC matters: a started program that inherited the descriptor would share the lock and
    // could hold it after the game ended.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) return 0;
    // LOCK_NB returns at once instead of waiting. The lock belongs to this one opening of the
    // file, so a second call with the same name in the process that holds it gives 1 too.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close can change it; other failures count as not held.
        const bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return held ? 1 : 0;
    }
    // The descriptor stays open: the guard is held until the process ends, however it ends.
    return 0;
}
