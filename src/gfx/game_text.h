#pragma once
// The game's own texts, by text id.
#include <cstdint>

// The text of a game text id; an empty text for an id without one.
const char* GameTextGet(uint16_t textId);
