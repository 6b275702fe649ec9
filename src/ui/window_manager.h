#pragma once
// The window manager.

void WindowSystemInit();
void WindowsUpdate();
void WindowsFrameUpdate();
// Closes the dropdown list, then every window without a stick flag, one at a time from the top.
void WindowsCloseFloating();
