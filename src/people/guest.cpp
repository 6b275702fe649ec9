#include "people/guest.h"

void GuestsStep() {}
void GuestNumberReset() {}
void PeopleReset() {}
