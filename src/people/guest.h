#pragma once
// Guests: the person step and the guest globals.

void GuestsStep();
void GuestNumberReset();
void PeopleReset();
