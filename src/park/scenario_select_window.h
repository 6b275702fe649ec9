#pragma once
// The scenario list: a click on a row starts that scenario.

// Opens the scenario list, or brings the open one to the front.
void ScenarioSelectWindowOpen();
