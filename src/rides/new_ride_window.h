#pragma once
// The new ride window: the ride types that research has made available, by category.

// Opens the new ride window, or brings the open one to the front.
void NewRideWindowOpen();
