#pragma once
// The title menu's tutorial: a recorded park played back until a key or button is pressed.

void TutorialStart();
