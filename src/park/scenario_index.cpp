#include "park/scenario_index.h"

ScenarioIndexRecord ScenarioIndex = [] {
    ScenarioIndexRecord index{};
    for (int slot = 0; slot < ScenarioSlotCount; slot++)
        index.bestCompanyValues[slot] = ScenarioNotCompleted;
    return index;
}();

void ScenarioIndexLoad() {}
void ScenarioIndexSave() {}
void BonusScenarioInstall() {}
