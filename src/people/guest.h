#pragma once
// Guests: the person step and the guest globals.
#include <cstdint>

void GuestsStep();
void GuestNumberReset();
void PeopleReset();
// Guests sitting on the tile at this height stand up and walk on: what they sat on has changed.
void PathElementsChangedAt(int32_t tileX, int32_t tileY, uint8_t height);
// Whether the person's name is hidden special name 0..4; the names are not read yet, so none is.
bool GuestHasSpecialName(uint16_t person, uint8_t specialName);
