/*
 * Finds and edits values in settings text without building a tree of it. A walker cuts the text at
 * newlines, a classifier sorts each piece into section, value or other, and each search or edit
 * carries its own flag telling whether the walk is inside the wanted section. Lookups return views
 * into the caller's text, so that text must outlive the result. Edits load the file, copy it into
 * a new string with the change made, and put that string in its place through a temporary file, so
 * other lines, comments included, are carried over.
 */
#include "platform/ini_file.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files.h"
#include "platform/path_resolve.h"

namespace {

// Carriage returns count as blanks here, so files with CR LF line ends read the same as those with
// plain newlines.
std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

enum class LineKind : uint8_t { Other, Section, Value };

struct Line {
    LineKind kind;
    std::string_view name; // the section's or the value's
    std::string_view value;
};

// The views in the result point into the given line. Text after the closing bracket is ignored,
// and the first equals sign splits a value: "a = b=c" gives name "a" and value "b=c". A header
// without its bracket is Other, so it does not end the section before it.
Line LineRead(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') return {LineKind::Other, {}, {}};
    if (line[0] == '[') {
        const size_t close = line.find(']');
        if (close == std::string_view::npos) return {LineKind::Other, {}, {}};
        return {LineKind::Section, Trim(line.substr(1, close - 1)), {}};
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {LineKind::Other, {}, {}};
    return {LineKind::Value, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// Calls visit(line, text of the line with its end) for each line; stops when it returns false.
template <typename Visit> void LinesVisit(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view whole = end == std::string_view::npos ? text : text.substr(0, end + 1);
        text.remove_prefix(whole.size());
        // The loop runs on non-empty text, so whole has at least one character and back() is
        // valid. The last line may have no newline, in which case nothing is cut off.
        if (!visit(LineRead(whole.substr(0, whole.size() - (whole.back() == '\n' ? 1 : 0))), whole)) return;
    }
}

// The old file is replaced by the rename alone, after every byte was written and the handle
// closed. If any step fails, the temporary file is deleted and the old contents stay.
bool FileWriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    const int32_t handle = FileCreateWrite(temporary.c_str());
    if (handle == FileFailed) return false;
    const bool written = FileWrite(handle, text.data(), uint32_t(text.size())) == int32_t(text.size());
    // The close stands first in the condition so that it also runs after a short write. Zero means
    // failure for FileClose, but success for FileRename.
    if (FileClose(handle) == 0 || !written || FileRename(temporary.c_str(), path.c_str()) != 0) {
        FileDelete(temporary.c_str());
        return false;
    }
    return true;
}

bool ValueOk(std::string_view text) {
    return text.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

// The first match wins. A section that appears twice is searched in both places, since the flag is
// set anew at each header, and values above the first header are not found.
std::optional<std::string_view> IniValueFind(std::string_view text, std::string_view section,
                                             std::string_view name) {
    bool inSection = false;
    std::optional<std::string_view> found;
    LinesVisit(text, [&](const Line& line, std::string_view) {
        if (line.kind == LineKind::Section) inSection = NamesEqualIgnoringCase(line.name, section);
        if (inSection && line.kind == LineKind::Value && NamesEqualIgnoringCase(line.name, name))
            found = line.value;
        return !found;
    });
    return found;
}

bool IniSectionExists(std::string_view text, std::string_view section) {
    bool found = false;
    LinesVisit(text, [&](const Line& line, std::string_view) {
        found = line.kind == LineKind::Section && NamesEqualIgnoringCase(line.name, section);
        return !found;
    });
    return found;
}

bool IniFileRead(const std::string& path, std::string* text) {
    std::vector<uint8_t> bytes;
    const bool good = FileReadWhole(path.c_str(), &bytes, IniFileSizeLimit);
    text->assign(bytes.begin(), bytes.end());
    return good;
}

bool IniValueWrite(const std::string& path, std::string_view section, std::string_view name,
                   std::string_view value) {
    // Text that would read back differently is refused: name "a=b" with value "c" would come back
    // as name "a" with value "b=c", and a line break would start a new line.
    if (!ValueOk(section) || !ValueOk(name) || !ValueOk(value) ||
        section.find(']') != std::string_view::npos || name.find('=') != std::string_view::npos)
        return false;
    std::string text;
    IniFileRead(path, &text); // a missing file is an empty one
    const std::string entry = std::string(name) + "=" + std::string(value) + "\n";
    std::string out;
    bool inSection = false;
    bool done = false;
    LinesVisit(text, [&](const Line& line, std::string_view whole) {
        if (line.kind == LineKind::Section) {
            if (inSection && !done) {
                out += entry; // the section ends without the value
                done = true;
            }
            inSection = NamesEqualIgnoringCase(line.name, section);
        }
        // The whole old line is replaced, its spacing too. Later duplicates are copied unchanged,
        // which does no harm to lookups because they take the first.
        if (inSection && !done && line.kind == LineKind::Value && NamesEqualIgnoringCase(line.name, name)) {
            out += entry;
            done = true;
            return true;
        }
        out += whole;
        // A last line without a newline gets one, or the entry appended below would run on from
        // it.
        if (!whole.empty() && whole.back() != '\n') out += '\n';
        return true;
    });
    // Either the wanted section was the last one and is still open, so the entry alone is enough,
    // or it was not met at all and needs its header first.
    if (!done) {
        if (!inSection) out.append("[").append(section).append("]\n");
        out += entry;
    }
    return FileWriteWhole(path, out);
}

// Every section of that name goes, together with the comments and blank lines up to the next
// header. It is also false when the file cannot be read.
bool IniSectionDelete(const std::string& path, std::string_view section) {
    std::string text;
    if (!IniFileRead(path, &text)) return false;
    std::string out;
    bool inSection = false;
    LinesVisit(text, [&](const Line& line, std::string_view whole) {
        if (line.kind == LineKind::Section) inSection = NamesEqualIgnoringCase(line.name, section);
        if (!inSection) out += whole;
        return true;
    });
    return FileWriteWhole(path, out);
}

// Signs and inner blanks are refused. "0x1F" goes 1, then 1 * 16 + 15 = 31, while a bare "0x"
// stays decimal and fails at the x.
std::optional<uint32_t> IniNumber(std::string_view value) {
    value = Trim(value);
    int base = 10;
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        base = 16;
        value.remove_prefix(2);
    }
    if (value.empty()) return std::nullopt;
    uint64_t number = 0;
    for (const char c : value) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        if (digit >= base) return std::nullopt;
        number = number * uint64_t(base) + uint64_t(digit);
        // Checked after each digit, so the 64-bit number cannot overflow however long the text is;
        // 4294967296 is the first value refused.
        if (number > UINT32_MAX) return std::nullopt;
    }
    return uint32_t(number);
}
