#pragma once
// The tool that places or moves a ride's entrances and exits beside its station platforms.
#include <cstdint>

#include "ui/window.h"

// The "Entrance" and "Exit" buttons of the construction window and of the maze window, which
// carry the tool while it places that kind.
inline constexpr WidgetIndex RideEntranceButton = 29;
inline constexpr WidgetIndex RideExitButton = 30;

// The release of a construction or maze window's "Entrance" (exit false) or "Exit" button: binds
// the tool to that button for the window's ride, or only switches it off when it was already on.
// The construction state goes to mode 5, remembering the mode before. The construction window's
// ghost goes and its buttons are refreshed here; the maze window takes its cursor marker away
// before and refreshes its buttons after.
void RideEntranceExitToolStart(WindowRecord& w, WidgetIndex button, bool exit);
// The window's tool callbacks for its "Entrance" and "Exit" buttons. A move shows the place under
// the pointer with the selection and the arrow; a click builds there. Once every station has
// both, the tool ends (and the construction window of a ride that needs no track closes);
// otherwise it turns to the kind still missing.
void RideEntranceExitToolUpdate(ScreenPoint at);
void RideEntranceExitToolDown(ScreenPoint at);
