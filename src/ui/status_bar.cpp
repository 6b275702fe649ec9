/*
 * Defines the status bar's invalidate hooks as functions that do nothing.
 */
#include "ui/status_bar.h"

void StatusBarDateInvalidate() {}
void StatusBarWeatherInvalidate() {}
void StatusBarCashInvalidate() {}
void StatusBarParkRatingInvalidate() {}
void StatusBarGuestsInvalidate() {}
