#include "core/game_command.h"

uint16_t GameCommandErrorText;
