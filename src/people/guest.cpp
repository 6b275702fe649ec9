#include "people/guest.h"

void GuestsStep() {}
void GuestNumberReset() {}
void PeopleReset() {}
void PathElementsChangedAt(int32_t, int32_t, uint8_t) {}
bool GuestHasSpecialName(uint16_t, uint8_t) {
    return false;
}
