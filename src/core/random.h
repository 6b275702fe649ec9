#pragma once
#include <cstdint>

// The game's one random generator; its state is part of the saved game.
uint32_t RandomNext();
