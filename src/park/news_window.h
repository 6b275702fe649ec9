#pragma once
// The recent messages window and the news item buttons of the bottom toolbar.
#include <cstdint>

// Opens the recent messages window, or brings the open one to the front.
void NewsWindowOpen();
// Opens the window of a news item's subject (a ride, a guest, the finances ...).
void NewsItemSubjectOpen(uint8_t type, uint32_t subject);
