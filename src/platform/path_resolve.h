#pragma once
// The one way from a name the game uses to a file of this system. The game writes "\" between the
// parts of a name and does not care about letter case, as its first home did not: each part is
// matched to an existing entry without regard to case.
#include <string>
#include <string_view>

// The local path for `path`: "\" becomes "/", and each part that names no entry as written takes
// the name of an entry that differs from it only in letter case (the first such in byte order).
// Parts after the first one that matches nothing stay as written, so that a file can be created.
std::string PathResolve(const char* path);
// True when the two names are the same apart from the case of the letters A-Z.
bool NamesEqualIgnoringCase(std::string_view a, std::string_view b);
// True when `name` matches `pattern` ("*" any run, "?" any one character), ignoring case.
bool NameMatchesPattern(const char* name, const char* pattern);
