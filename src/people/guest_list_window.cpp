#include "people/guest_list_window.h"

// The window comes with the guests.
void GuestListWindowOpen() {}
void GuestListWindowOpenFiltered(GuestListFilter, uint8_t) {}
