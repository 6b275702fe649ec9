#pragma once
// The game's own texts, by text id, in the game's single-byte character set.
#include <cstdint>
#include <string_view>

inline constexpr int GameTextCount = 2953;

// The text of a game text id, with any parameter bytes of inline images (which may be 0) kept;
// an empty text for an id without one.
std::string_view GameTextView(uint16_t textId);
// The same as a terminated string, for callers that only show plain words.
const char* GameTextGet(uint16_t textId);
