#pragma once
// Starting a scenario: its file loaded, a new random state, research and news begun anew.
#include <cstdint>

#include "core/game_state_image.h"
#include "park/saved_game.h"

// What came of the last requested scenario: Done until one fails (a start that works ends its frame).
extern FileResult RequestedScenarioResult;

// Starts the scenario of a slot of the scenario index. Does not return when it starts (the frame
// ends); otherwise the running game is left exactly as it was, the load error is shown and the
// reason comes back. A file whose ScenarioNumber is not the slot does not start.
FileResult ScenarioStart(uint16_t slot);
// Begins the scenario whose image the loader has just laid, as a start does once the file is read;
// the frame goes on. The game takes `prepared` as its random state unless a recording is played or
// made, which needs the file's own.
void ScenarioLoadedBegin(const RandomStateRecord& prepared);
// Starts the scenario in the file at `path`, as ScenarioStart does with a slot's file.
FileResult ScenarioFileStart(const char* path);
// Asks for the scenario at `path` to start once start-up is done (the host's --scenario).
void ScenarioStartRequest(const char* path);
// Starts a requested scenario, once; nothing but RequestedScenarioResult when none is waiting or
// it fails to load.
void ScenarioStartRequested();
