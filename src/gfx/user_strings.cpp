#include "gfx/user_strings.h"

void UserStringsReset() {}
void UserStringFree(uint16_t) {}
