#pragma once
// The scenario list: a click on a row starts that scenario.
#include <cstdint>

inline constexpr int ScenarioSelectRowHeight = 24;
inline constexpr int ScenarioSelectRowWidth = 377;
inline constexpr int ScenarioOrderTableSize = 22;
// The description of slot n is text 2800 + ScenarioOrderTable[n].
inline constexpr uint8_t ScenarioOrderTable[ScenarioOrderTableSize] = {
    2, 7, 0, 5, 1, 4, 11, 6, 8, 14, 15, 9, 16, 3, 13, 17, 10, 19, 12, 18, 20, 21};
// The slot whose description number is `description`, or -1.
constexpr int ScenarioSlotOfDescription(uint8_t description) {
    for (int slot = 0; slot < ScenarioOrderTableSize; slot++)
        if (ScenarioOrderTable[slot] == description) return slot;
    return -1;
}
inline constexpr uint16_t ScenarioDescriptionFirstText = 2800;
inline constexpr uint16_t TextScenarioLocked = 2830;

// Opens the scenario list, or brings the open one to the front.
void ScenarioSelectWindowOpen();
// The slot shown in a row of the list, or -1 past the last row.
int ScenarioSelectSlotOfRow(int row);
