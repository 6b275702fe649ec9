#pragma once
// Settings files of sections and values, as the registry stand-in (gyrovale.ini) and the shell
// calls keep them:
//   ; a comment
//   [Software\Marrowind\Gyrovale Setup]
//   Title=Gyrovale
// Section and value names are matched without regard to case; blanks around names and values are
// dropped; a line that is neither is ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files larger than this are not read: no settings file comes near it.
inline constexpr size_t IniFileSizeLimit = 1 << 20;

std::optional<std::string_view> IniValueFind(std::string_view text, std::string_view section,
                                             std::string_view name);
bool IniSectionExists(std::string_view text, std::string_view section);
// The whole file; false when it cannot be read or is larger than the limit.
bool IniFileRead(const std::string& path, std::string* text);
// Sets one value (adding the section when it is missing) and writes the file again through a
// temporary file. False when it cannot be written.
bool IniValueWrite(const std::string& path, std::string_view section, std::string_view name,
                   std::string_view value);
// Removes a section and its values; false when it cannot be written.
bool IniSectionDelete(const std::string& path, std::string_view section);
// A number as the files write it: decimal, or hexadecimal after "0x".
std::optional<uint32_t> IniNumber(std::string_view value);
