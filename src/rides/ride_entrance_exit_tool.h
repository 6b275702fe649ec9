#pragma once
// The tool that places or moves a ride's entrances and exits beside its station platforms.
#include <cstdint>

#include "ui/window.h"

// The release of a construction or maze window's "Entrance" (exit false) or "Exit" button: binds
// the tool to that button for the window's ride, or only switches it off when it was already on.
void RideEntranceExitToolStart(WindowRecord& w, WidgetIndex button, bool exit);
// The window's tool callbacks for its "Entrance" and "Exit" buttons.
void RideEntranceExitToolUpdate(ScreenPoint at);
void RideEntranceExitToolDown(ScreenPoint at);
