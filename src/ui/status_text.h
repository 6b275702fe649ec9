#pragma once
// What the bottom toolbar's status line says about the map object under the pointer, and what a
// left or right click on it does.
#include <cstdint>

#include "core/entity.h"
#include "core/map_element.h"

// Word 0 the status text (MapTooltipNone: none), then its arguments in the layout of FormatArgs.
inline constexpr int MapTooltipArgsWords = 20;
inline constexpr uint16_t MapTooltipNone = 0xFFFF;
extern uint16_t MapTooltipArgs[MapTooltipArgsWords];

// What a pick found: a paint kind (PaintKindEntity, PaintKindRide, ...; 0 nothing), its element or
// entity, and its tile.
struct ClickPickResult {
    uint8_t kind;
    MapElement* element;
    Entity* entity;
    int32_t x; // tile corner, world units
    int32_t y;
};

// What a left click on the screen point would open; fills MapTooltipArgs with its status.
ClickPickResult ViewportClickPick(int32_t x, int32_t y);
// What a right click on the point would do (kind 0: nothing); may fill MapTooltipArgs with a hint.
ClickPickResult MapTooltipText(int32_t x, int32_t y);
// A left click on the map without a tool: opens the window of what ViewportClickPick finds.
void ViewportLeftClick(int32_t x, int32_t y);
