#pragma once
// The about box: the game's name, version and credit lines, with the credits and the music
// acknowledgements a button away.

void AboutWindowOpen();
