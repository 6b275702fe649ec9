#pragma once
// The credits and the music acknowledgements, each a scrolled list of lines opened from the about box.

void CreditsWindowOpen();
void MusicCreditsWindowOpen();
