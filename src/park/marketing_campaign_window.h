#pragma once
// The new campaign window, opened from the finances window's marketing page.
#include <cstdint>

// Opens the window for a campaign type (closing one open for another); nothing for a type out of range.
void MarketingCampaignWindowOpen(uint8_t type);
