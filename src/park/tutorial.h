#pragma once
// The title menu's tutorial: the recording that comes with the game, played into its park until a
// key or button is pressed.

void TutorialStart();
