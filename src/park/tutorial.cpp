#include "park/tutorial.h"

// Playback of the recordings comes with the tutorial.
void TutorialStart() {}
