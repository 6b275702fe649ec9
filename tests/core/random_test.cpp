/*
 * Starts the generator from an all-zero state, draws four values in a row and pins both state
 * words afterwards.
 */
#include <gtest/gtest.h>

#include "core/game_state_image.h"
#include "core/random.h"

TEST(Random, FromTheZeroStateGivesTheKnownSequence) {
    GameState.randomState = {0, 0};
    const uint32_t expected[] = {0, 0x9fc48d15, 0x1f891a2b, 0xda2c9661};
    for (uint32_t value : expected) EXPECT_EQ(RandomNext(), value);
    EXPECT_EQ(GameState.randomState.s0, 0x79802da6u);
    EXPECT_EQ(GameState.randomState.s1, 0xda2c9661u);
}
