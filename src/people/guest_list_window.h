#pragma once
// The guest list: every guest, or guests grouped by thought or by where they are.
#include <cstdint>

// Opens the guest list, or brings the open one to the front.
void GuestListWindowOpen();

// The guests of one ride the list may show.
enum class GuestListFilter : uint8_t { ThinkingAbout, OnRide, InQueue };
// Opens the guest list showing only the ride's guests of that kind.
void GuestListWindowOpenFiltered(GuestListFilter filter, uint8_t ride);
