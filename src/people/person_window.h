#pragma once
// The window of one guest or staff member.
#include <cstdint>

// Opens the window of the person entity, or brings the open one to the front.
void PersonWindowOpen(uint16_t person);
