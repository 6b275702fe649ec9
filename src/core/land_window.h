#pragma once
// The land window: the land tool's area size and the surface and edge styles it paints.

// Opens the land window, or brings the open one to the front.
void LandWindowOpen();
