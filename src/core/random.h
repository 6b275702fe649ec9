#pragma once
#include <cstdint>

// The game's one random generator; its state is part of the saved game.
uint32_t RandomNext();
// The low 16 bits of the next value: the game's "one chance in 65,536" draws.
inline uint16_t Random16() {
    return uint16_t(RandomNext());
}
