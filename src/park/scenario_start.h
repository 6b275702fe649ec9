#pragma once
// Starting a scenario: its file loaded, a new random state, title mode off.
#include "park/saved_game.h"

// What came of the last requested scenario: Done until one fails (a start that works ends its frame).
extern FileResult RequestedScenarioResult;

// Starts the scenario in the file at `path`. Does not return when it starts (the frame ends);
// the reason when the file does not load, with the running game as it was.
FileResult ScenarioFileStart(const char* path);
// Asks for the scenario at `path` to start once start-up is done (the host's --scenario).
void ScenarioStartRequest(const char* path);
// Starts a requested scenario, once; nothing but RequestedScenarioResult when none is waiting or
// it fails to load.
void ScenarioStartRequested();
