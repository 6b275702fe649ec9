#include "platform/path_resolve.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool EntryExists(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

// The entry of `folder` whose name equals `part` apart from case; empty when there is none.
std::string EntryIgnoringCase(const std::string& folder, const std::string& part) {
    DIR* directory = opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) return {};
    std::string found;
    while (const dirent* entry = readdir(directory)) {
        if (!NamesEqualIgnoringCase(entry->d_name, part)) continue;
        // Several may differ only in case; the choice must not depend on the directory's order.
        if (found.empty() || std::strcmp(entry->d_name, found.c_str()) < 0) found = entry->d_name;
    }
    closedir(directory);
    return found;
}

} // namespace

bool NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool NameMatchesPattern(const char* name, const char* pattern) {
    // Greedy match with one point to go back to: the last "*" seen.
    const char* starPattern = nullptr;
    const char* starName = nullptr;
    while (*name != 0) {
        if (*pattern == '*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern != 0 && (*pattern == '?' || LowerAscii(*pattern) == LowerAscii(*name))) {
            pattern++;
            name++;
        } else if (starPattern != nullptr) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        pattern++;
    return *pattern == 0;
}

std::string PathResolve(const char* path) {
    std::string local = path != nullptr ? path : "";
    for (char& c : local)
        if (c == '\\') c = '/';
    if (local.empty()) return local;
    // Empty parts are dropped: "a//b" is "a/b".
    local.erase(std::unique(local.begin(), local.end(), [](char a, char b) { return a == '/' && b == '/'; }),
                local.end());
    // A path that names an entry as written needs no part matched: one look-up instead of one a part.
    if (EntryExists(local)) return local;

    std::string resolved = local[0] == '/' ? "/" : "";
    size_t start = resolved.size();
    bool matching = true;
    while (start <= local.size()) {
        size_t end = local.find('/', start);
        if (end == std::string::npos) end = local.size();
        const std::string part = local.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        const std::string exact = resolved + part;
        if (matching && part != "." && part != ".." && !EntryExists(exact)) {
            const std::string entry = EntryIgnoringCase(resolved, part);
            if (entry.empty()) {
                matching = false;
                resolved = exact;
            } else {
                resolved += entry;
            }
        } else {
            resolved = exact;
        }
        if (end < local.size()) resolved += '/';
    }
    return resolved;
}
