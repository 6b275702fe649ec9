#pragma once
// The water window: the water tool's area size.

// Opens the water window, or brings the open one to the front.
void WaterToolWindowOpen();
