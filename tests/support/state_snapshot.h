#pragma once
// A copy of the whole saved game, to show that something changed nothing.
#include <cstring>
#include <memory>

#include "core/game_state_image.h"

struct GameStateSnapshot {
    std::unique_ptr<GameStateImage> image = std::make_unique<GameStateImage>(GameState);
    bool Unchanged() const { return std::memcmp(image.get(), &GameState, sizeof(GameStateImage)) == 0; }
};
