/*
 * Each draw advances both state words in GameState; restoring them replays the same numbers.
 */
#include "core/random.h"

#include <bit>

#include "core/game_state_image.h"

uint32_t RandomNext() {
    RandomStateRecord& state = GameState.randomState;
    uint32_t t = std::rotr(state.s1 ^ 0x1234567Fu, 7);
    uint32_t r = std::rotr(state.s0, 3);
    state.s0 += t;
    state.s1 = r;
    return r;
}
