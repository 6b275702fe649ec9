/*
 * Records file types in the ini file that stands in for the registry and writes shortcuts as
 * desktop entries. RegisterFileType links an extension's section to a class section with the
 * description, whose subsections hold the command and icon; UnregisterFileType follows that link
 * back to find what to delete. Shortcut text is reduced to one line per value before it is
 * written. The tray calls do nothing.
 */
#include "platform/shell.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/registry.h"

namespace {

std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

// A desktop entry's value may not break its line; "\" and quotes are escaped for Exec.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string ExecQuoted(const std::string& target) {
    std::string quoted = "\"";
    for (const char c : OneLine(target)) {
        // Two backslashes, since the text is unescaped twice, once as an entry's value and once as
        // a quoted Exec argument: a$b is written a\\$b and read back as a$b.
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += "\\\\";
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

int32_t RegisterFileType(const char* extension, const char* className, const char* description,
                         const char* command, const char* icon) {
    const std::string path = RegistryFilePath();
    const size_t slash = path.rfind('/');
    // A bare file name has no folder part to test and is refused like a missing folder.
    if (slash == std::string::npos || !FileExists(path.substr(0, slash + 1).c_str())) return 0;
    const std::string classKey = FileTypeKeyPrefix + Text(className);
    const bool written =
        IniValueWrite(path, FileTypeKeyPrefix + Text(extension), DefaultValueName, Text(className)) &&
        IniValueWrite(path, classKey, DefaultValueName, Text(description)) &&
        IniValueWrite(path, classKey + "\\SHELL\\OPEN\\COMMAND", DefaultValueName, Text(command)) &&
        IniValueWrite(path, classKey + "\\DEFAULTICON", DefaultValueName, Text(icon));
    return written ? 1 : 0;
}

void UnregisterFileType(const char* extension) {
    const std::string path = RegistryFilePath();
    const std::string extensionKey = FileTypeKeyPrefix + Text(extension);
    std::string text;
    if (!IniFileRead(path, &text)) return;
    const auto className = IniValueFind(text, extensionKey, DefaultValueName);
    // An empty class name would make the deletions below aim at the bare prefix.
    if (className && !className->empty()) {
        const std::string classKey = FileTypeKeyPrefix + std::string(*className);
        for (const char* sub : {"\\SHELL\\OPEN\\COMMAND", "\\DEFAULTICON", ""})
            IniSectionDelete(path, classKey + sub);
    }
    IniSectionDelete(path, extensionKey);
}

int32_t CreateShortcut(const char* target, const char* linkPath, const char* description) {
    const std::string name = OneLine(Text(description));
    std::string entry = "[Desktop Entry]\nType=Application\n";
    entry += "Name=" + (name.empty() ? OneLine(Text(target)) : name) + "\n";
    if (!name.empty()) entry += "Comment=" + name + "\n";
    entry += "Exec=" + ExecQuoted(Text(target)) + "\n";
    const int32_t handle = FileCreateWrite(linkPath);
    if (handle == FileFailed) return 0;
    const bool written = FileWrite(handle, entry.data(), uint32_t(entry.size())) == int32_t(entry.size());
    // The close comes first in the test, so the handle is released after a short write as well;
    // both must succeed for 1.
    return FileClose(handle) != 0 && written ? 1 : 0;
}

int32_t TrayIconAdd(int32_t, const char*) {
    return 0;
}

int32_t TrayIconModify(int32_t, const char*) {
    return 0;
}

void TrayIconRemove() {}
