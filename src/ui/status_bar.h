#pragma once
// The bottom toolbar's date and weather display.

void StatusBarDateInvalidate();
void StatusBarWeatherInvalidate();
void StatusBarCashInvalidate();
void StatusBarParkRatingInvalidate();
void StatusBarGuestsInvalidate();
