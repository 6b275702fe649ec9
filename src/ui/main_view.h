#pragma once
// The main view, toolbars and title screen.

void MainWindowsCreate();
