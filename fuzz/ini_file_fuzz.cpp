// The settings-file reader of the registry stand-in: any text is looked up without fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line names what to look for, so the fuzzer can steer the lookups too.
    const size_t end = text.find('\n');
    const std::string_view query = end == std::string_view::npos ? text : text.substr(0, end);
    const size_t equals = query.find('=');
    const std::string_view section = query.substr(0, equals);
    const std::string_view name = equals == std::string_view::npos ? "" : query.substr(equals + 1);
    IniSectionExists(text, section);
    if (const auto value = IniValueFind(text, section, name)) IniNumber(*value);
    return 0;
}
