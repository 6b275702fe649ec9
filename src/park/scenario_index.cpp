#include "park/scenario_index.h"

void ScenarioIndexLoad() {}
