#include "gfx/user_strings.h"

void UserStringsReset() {}
