#pragma once
// The scenario index.

void ScenarioIndexLoad();
