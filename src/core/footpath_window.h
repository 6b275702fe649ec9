#pragma once
// The footpath window: building paths and queues piece by piece, or by dragging on the map.

// Opens the footpath window, or brings the open one to the front.
void FootpathWindowOpen();
