#pragma once
// The main view, toolbars and title screen.

void MainWindowsCreate();
// Until the main view draws the park, each frame after the intro shows one view of it over the
// whole screen, marked for presenting.
// MainViewStandInFrame does so only while someone watches the window.
void MainViewStandInFrame();
void MainViewStandInDraw();
