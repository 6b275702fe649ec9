/*
 * Plays the tutorial recording from whichever directory the scan recorded.
 */
#include "park/tutorial.h"

#include "park/input_playback.h"
#include "park/startup_paths.h"

void TutorialStart() {
    InputPlaybackStart(DataFilePath(DataFileTutorial).c_str());
}
