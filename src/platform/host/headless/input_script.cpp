/*
 * Turns the text of an input script into window messages, each tagged with the frame it belongs
 * to. InputScriptParse splits the text into lines and hands those that are not blank or remarks to
 * ParseLine, which looks the verb up in ScriptVerbs and lets the table decide how the words after
 * it are read. The first line that does not fit ends the parse, and QuotedLine puts it into the
 * error.
 */
#include "platform/host/headless/input_script.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

enum class Arguments : uint8_t { None, Point, Key, Text };

struct ScriptVerb {
    const char* name;
    Arguments arguments;
    uint32_t message;
    uint32_t secondMessage; // "key" is a press and a release
};

constexpr ScriptVerb ScriptVerbs[] = {
    {"move", Arguments::Point, WM_MOUSEMOVE, 0},
    {"left-down", Arguments::Point, WM_LBUTTONDOWN, 0},
    {"left-up", Arguments::Point, WM_LBUTTONUP, 0},
    {"right-down", Arguments::Point, WM_RBUTTONDOWN, 0},
    {"right-up", Arguments::Point, WM_RBUTTONUP, 0},
    {"key", Arguments::Key, WM_KEYDOWN, WM_KEYUP},
    {"key-down", Arguments::Key, WM_KEYDOWN, 0},
    {"key-up", Arguments::Key, WM_KEYUP, 0},
    {"char", Arguments::Key, WM_CHAR, 0},
    {"close", Arguments::None, WM_CLOSE, 0},
    {"answer", Arguments::Text, HostDialogAnswer, 0},
    {"cancel", Arguments::None, HostDialogCancel, 0},
};

// A decimal or 0x-hexadecimal number within the limits.
bool Number(const std::string& word, int64_t low, int64_t high, int64_t* value) {
    if (word.empty()) return false;
    // A bare "0x" is too short to count as hexadecimal and fails below, since its x is left over.
    const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    const char* start = word.c_str() + (hex ? 2 : 0);
    // strtoll itself would take a leading plus, white space or a minus after the prefix, as in
    // 0x-5; a minus is left to decimal numbers.
    if (*start == '+' || std::isspace(static_cast<unsigned char>(*start)) || (hex && *start == '-'))
        return false;
    char* end = nullptr;
    // strtoll reports overflow through errno and does not reset it on success.
    errno = 0;
    const long long parsed = std::strtoll(start, &end, hex ? 16 : 10);
    if (errno != 0 || end == start || *end != 0 || parsed < low || parsed > high) return false;
    *value = parsed;
    return true;
}

bool ParseLine(const std::string& line, std::vector<ScriptEvent>* events) {
    std::istringstream words(line);
    std::string frameWord, verbWord;
    int64_t frame = 0;
    if (!(words >> frameWord >> verbWord) || !Number(frameWord, 1, INT64_MAX, &frame)) return false;
    const ScriptVerb* verb = nullptr;
    for (const ScriptVerb& candidate : ScriptVerbs)
        if (verbWord == candidate.name) verb = &candidate;
    if (verb == nullptr) return false;

    ScriptEvent event{frame, {verb->message, 0, 0}, {}};
    std::string a, b, rest;
    int64_t x = 0, y = 0;
    switch (verb->arguments) {
    case Arguments::None:
        break;
    case Arguments::Point:
        // Each coordinate has 16 signed bits in lParam, hence the limits.
        if (!(words >> a >> b) || !Number(a, -32768, 32767, &x) || !Number(b, -32768, 32767, &y))
            return false;
        event.message.lParam = PointParam(int32_t(x), int32_t(y));
        break;
    case Arguments::Key:
        if (!(words >> a) || !Number(a, 0, 255, &x)) return false;
        event.message.wParam = uintptr_t(x);
        break;
    case Arguments::Text: {
        // The rest of the line after one separating space is the answer, spaces and all.
        const size_t at = line.find(verbWord, line.find(frameWord) + frameWord.size()) + verbWord.size();
        event.text = at < line.size() ? line.substr(at + 1) : "";
        if (!event.text.empty() && event.text.back() == '\r') event.text.pop_back();
        events->push_back(event);
        return true;
    }
    }
    // Leftover words make the line bad. A carriage return counts as white space here, so Windows
    // line ends pass.
    if (words >> rest) return false;
    events->push_back(event);
    // "3 key 0x41" gives WM_KEYDOWN and then WM_KEYUP, both with wParam 65 and frame 3.
    if (verb->secondMessage != 0)
        events->push_back({frame, {verb->secondMessage, event.message.wParam, 0}, {}});
    return true;
}

// A bad line is quoted in the error, shortened and with control bytes spelled out, so a
// stray binary or huge file cannot flood or garble the terminal.
std::string QuotedLine(const std::string& line) {
    constexpr size_t QuoteLimit = 200;
    std::string quoted;
    for (size_t i = 0; i < line.size() && i < QuoteLimit; i++) {
        const unsigned char byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7f) {
            // Room for four characters, as in \x1b, and the terminator.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            quoted += escape;
        } else {
            quoted += char(byte);
        }
    }
    if (line.size() > QuoteLimit) quoted += "...";
    return quoted;
}

} // namespace

// On failure the events of the lines before the bad one stay in the list, so a caller that wants
// all or nothing passes a list of its own, as HeadlessScriptLoad does.
bool InputScriptParse(const std::string& script, std::vector<ScriptEvent>* events, std::string* error) {
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number in the error is the line's place in the script.
        number++;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        // A NUL would end the number the words are read as, so "1 key 5\0junk" read as "1 key 5".
        if (line.find('\0') != std::string::npos || !ParseLine(line, events)) {
            *error = "line " + std::to_string(number) + ": " + QuotedLine(line);
            return false;
        }
    }
    return true;
}
