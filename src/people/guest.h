#pragma once
// Guests: the person step and the guest globals.
#include <cstdint>

void GuestsStep();
void GuestNumberReset();
void PeopleReset();
// Guests sitting on the tile at this height stand up and walk on: what they sat on has changed.
void PathElementsChangedAt(int32_t tileX, int32_t tileY, uint8_t height);
