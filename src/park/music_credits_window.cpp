// The music acknowledgements: where the tunes of the title screen and the rides come from.
#include "park/credits_window_lines.h"
#include "park/credits_window.h"

namespace {

constexpr uint8_t Colour = 7;
// Neither size is worked out from Lines here, so a change to the number of lines calls for a look
// at Height.
constexpr int16_t Width = 500;
constexpr int16_t Height = 164;
constexpr uint16_t TextCaption = 835; // "Music Acknowledgements"

using enum CreditLineStyle;
constexpr CreditLine Lines[] = {
    {Heading, "Title music"},
    {Line, "A looping tune for the title screen, composed for Gyrovale"},
    {Gap, ""},
    {Heading, "Ride music"},
    {Line, "A tune for each style a ride can play, each in a key and tempo of its own,"},
    {Line, "written as phrases on a five-note scale"},
    {Gap, ""},
    {Heading, "Sound"},
    {Line, "Every tune synthesised note by note by the game's data generator"},
    {Line, "and mixed by the game as it plays"},
    {Gap, ""},
    {Heading, "Thanks"},
    {Line, "To every guest who hums along in the queue"},
};

// Widgets and Lines are both passed on as template arguments, so they have to stay compile-time
// constants.
constexpr auto Widgets = CreditWindowWidgets(Colour, Width, Height, TextCaption);
constexpr WindowDefinition Definition = CreditWindowDefinition<Lines, Widgets>(WindowClassMusicCredits);

} // namespace

// Drawing and events come with the shared credits window code; all that is particular to this
// window is in the constant definition handed over.
void MusicCreditsWindowOpen() {
    CreditWindowOpen(Definition);
}
