#pragma once
// The options window: sound, music, units, currency, display mode and controls, saved at once.

// Opens the options window, or brings the open one to the front.
void OptionsWindowOpen();
