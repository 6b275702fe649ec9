#include "people/person_window.h"

// The window comes with the guests and staff.
void PersonWindowOpen(uint16_t) {}
