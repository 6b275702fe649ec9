#include "ui/window_manager.h"

void WindowSystemInit() {}
void WindowsUpdate() {}
void WindowsFrameUpdate() {}
void WindowsCloseFloating() {}
