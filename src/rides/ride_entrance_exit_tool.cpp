#include "rides/ride_entrance_exit_tool.h"

void RideEntranceExitToolStart(WindowRecord&, WidgetIndex, bool) {}
void RideEntranceExitToolUpdate(ScreenPoint) {}
void RideEntranceExitToolDown(ScreenPoint) {}
