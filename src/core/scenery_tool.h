#pragma once
// The scenery selection: the tab, the item chosen in each tab, the rotation and the colours, and
// the lists of items each tab offers.
#include <cstdint>

inline constexpr int SceneryTabCount = 12;
// Longest master list, with its end marker.
inline constexpr int SceneryTabListCapacity = 41;
inline constexpr uint16_t SceneryItemNone = 0xffff;
// Item ids: small scenery type, footpath addition, wall type, large scenery object.
inline constexpr uint16_t SceneryItemFootpathFirst = 0x100;
inline constexpr uint16_t SceneryItemWallFirst = 0x200;
inline constexpr uint16_t SceneryItemLargeFirst = 0x300;
// Tab n offers scenery set n, named by text 2066 + n.
inline constexpr uint16_t ScenerySetNameTextFirst = 2066;
// Tab buttons are laid out from this x, this far apart; a hidden tab has x = SceneryTabHidden.
inline constexpr int16_t SceneryTabButtonFirstX = 4;
inline constexpr int16_t SceneryTabButtonSpacing = 35;
inline constexpr int16_t SceneryTabHidden = -1;

// Every item of each tab, each list ending with SceneryItemNone.
extern const uint16_t* const SceneryTabMasterLists[SceneryTabCount];

extern uint8_t SceneryTab;
extern uint16_t SceneryTabSelection[SceneryTabCount];
extern uint8_t SceneryRotation;
extern uint8_t SceneryPrimaryColour;
extern uint8_t ScenerySecondaryColour;
// The researched items of each tab, each list ending with SceneryItemNone.
extern uint16_t SceneryTabLists[SceneryTabCount][SceneryTabListCapacity];
extern int16_t SceneryTabButtonX[SceneryTabCount];

// Whether the park has researched the item (its bit in the park's scenery research bits).
bool SceneryItemInvented(uint16_t item);
void SceneryListsRebuild();
void SceneryToolInit();
