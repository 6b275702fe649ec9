#pragma once
// Lets test messages name a command by its number.
#include <ostream>

#include "core/game_command.h"

inline std::ostream& operator<<(std::ostream& out, GameCommand command) {
    return out << "command " << int(command);
}
