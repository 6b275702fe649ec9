#pragma once
// The list of the park's rides, stalls and facilities.

// Opens the ride list, or brings the open one to the front.
void RideListWindowOpen();
