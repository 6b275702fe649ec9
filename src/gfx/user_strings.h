#pragma once
// Player-given names.

void UserStringsReset();
