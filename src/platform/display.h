#pragma once
// The display back ends and dirty-block presentation.
#include <cstdint>

extern uint8_t FullRedrawFlag; // the whole screen must be presented
