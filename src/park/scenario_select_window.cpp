#include "park/scenario_select_window.h"

void ScenarioSelectWindowOpen() {}
