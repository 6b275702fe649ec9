#pragma once
// The staff list: handymen, mechanics, security guards and entertainers, and hiring.
#include <cstdint>

// The kind of staff the list shows, kept while it is closed.
extern uint8_t StaffListTab;

// Opens the staff list, or brings the open one to the front.
void StaffListWindowOpen();
