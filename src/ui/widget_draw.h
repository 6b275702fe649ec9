#pragma once
// Drawing widgets and the bevelled boxes they are made of, in the 27 window colours.
#include <cstdint>
#include <optional>

#include "gfx/draw_target.h"
#include "gfx/interface_images.h"
#include "ui/window.h"

inline constexpr int WindowColourCount = 27;

enum BevelStyle : uint8_t {
    BevelBlackFill = 0x04,
    BevelFlat = 0x08,
    BevelNoFill = 0x10,
    BevelInset = 0x20,
    BevelLightFill = 0x40,
};

// Eight palette indexes (shades 0..7) per window colour.
extern uint8_t ColourShadeTable[WindowColourCount][8];
// The window text colour of the window being painted, taken from its first widget.
extern uint8_t WindowTextColour;

void ColourShadeTableBuild();
uint8_t ColourShade(uint8_t colour, int shade);
// Coordinates inclusive.
void BevelBoxDraw(int32_t left, int32_t right, int32_t top, int32_t bottom, uint8_t colour, uint8_t style,
                  const DrawTarget& target);
// The part of the target inside the rectangle, in the rectangle's coordinates; none when empty.
std::optional<DrawTarget> DrawingClipSet(const DrawTarget& target, int32_t left, int32_t top, int32_t width,
                                         int32_t height);
// The part of the target inside the rectangle (inclusive), in the target's own coordinates; none when empty.
std::optional<DrawTarget> DrawingClipKeep(const DrawTarget& target, int32_t left, int32_t top, int32_t right,
                                          int32_t bottom);
// Draws the window's widgets that reach the target.
void WindowDraw(WindowRecord& w, const DrawTarget& target);
