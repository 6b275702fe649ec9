#pragma once
// The window manager.

void WindowSystemInit();
void WindowsUpdate();
void WindowsFrameUpdate();
