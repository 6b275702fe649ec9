// The credits: who made the game and what it is made with.
#include "park/credits_window.h"

#include "park/credits_window_lines.h"

namespace {

constexpr uint8_t Colour = 7;
constexpr int16_t Width = 420;
constexpr int16_t Height = 384;
constexpr uint16_t TextCaption = 834; // "Credits"

using enum CreditLineStyle;
// These 35 rows of 11 pixels take 385, more than the view between 18 and 379 can show, so the end
// is reached by scrolling. The array is a template argument below, which needs an object with
// static storage.
constexpr CreditLine Lines[] = {
    {Heading, "Gyrovale"},
    {Line, "A theme park to build and run"},
    {Gap, ""},
    {Heading, "Design and programming"},
    {Line, "The Gyrovale team"},
    {Gap, ""},
    {Heading, "Parks and scenarios"},
    {Line, "Willow Meadow, Heron Lake Hills and the other parks"},
    {Line, "built through the game's own commands"},
    {Gap, ""},
    {Heading, "Pictures"},
    {Line, "Every image drawn by the game's data generator:"},
    {Line, "land, water, paths, rides, people and pictograms"},
    {Gap, ""},
    {Heading, "Sounds"},
    {Line, "Effects, crowds, rain and thunder synthesised"},
    {Line, "from tones and noise by the data generator"},
    {Gap, ""},
    {Heading, "Fonts"},
    {Line, "DejaVu fonts, drawn into the game's glyphs with FreeType"},
    {Gap, ""},
    {Heading, "Window, input and sound"},
    {Line, "SDL2"},
    {Gap, ""},
    {Heading, "Testing"},
    {Line, "GoogleTest, Google Benchmark, libFuzzer, Xvfb and xdotool"},
    {Gap, ""},
    {Heading, "Testing in the park"},
    {Line, "Thousands of patient stand-in guests"},
    {Gap, ""},
    {Heading, "Thanks"},
    {Line, "To everyone who builds a park"},
    {Line, "and keeps its guests happy"},
    {Gap, ""},
    {Line, "Thank you for playing"},
};

// Must stay a named constant at namespace scope: Definition takes it by reference as a template
// argument and keeps a pointer to its data.
constexpr auto Widgets = CreditWindowWidgets(Colour, Width, Height, TextCaption);
// Passing Lines as a template argument gives this window its own size and draw callbacks, with no
// need to store the list in the window.
constexpr WindowDefinition Definition = CreditWindowDefinition<Lines, Widgets>(WindowClassCredits);

} // namespace

void CreditsWindowOpen() {
    CreditWindowOpen(Definition);
}
