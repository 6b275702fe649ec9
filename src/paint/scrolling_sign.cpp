/*
 * Chooses the text and packed arguments of ride and park signs, and turns such a pair into a
 * scrolling image. The text functions clear and fill the arguments that ScrollingSignImage then
 * reads.
 */
#include "paint/scrolling_sign.h"

#include <cstring>

#include "core/game_state_image.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/paint_run.h"
#include "park/park.h"
#include "rides/ride.h"

namespace {

// Stores the low byte first; offset + 1 must stay below 8.
void Put16(SignArguments& arguments, int offset, uint16_t value) {
    arguments.bytes[offset] = uint8_t(value);
    arguments.bytes[offset + 1] = uint8_t(value >> 8);
}

} // namespace

uint32_t ScrollingSignImage(uint16_t textId, const SignArguments& arguments, uint16_t scrollPath) {
    const uint16_t zoom = PaintDrawTarget != nullptr ? PaintDrawTarget->zoom : 0;
    // Zoomed-out signs stand still, which also saves formatting and measuring the text.
    if (zoom != 0) return ScrollingTextImage(textId, arguments.bytes, 0, scrollPath, zoom);
    FormatArguments cursor = FormatArgumentsOver(arguments.bytes, sizeof arguments.bytes);
    char text[TextBufferSize];
    // The font code leads the text so that the width is measured in the small font.
    text[0] = char(TextCodeFontSmall);
    FormatText(textId, cursor, text + 1, sizeof text - 1);
    const int32_t width = MeasureTextWidth(text);
    // Step 250 with width 100 gives 125 % 100 = 25. An empty width must not reach the modulo.
    const uint16_t scroll = width > 0 ? uint16_t((GameState.stepCounter / 2) % uint32_t(width)) : 0;
    return ScrollingTextImage(textId, arguments.bytes, scroll, scrollPath, zoom);
}

uint16_t RideSignText(const RideRecord& ride, SignArguments& arguments) {
    arguments = {};
    if (ride.status != RideStatusOpen || (ride.lifecycleFlags & RideLifecycleBrokenDown))
        return TextSignRideClosed;
    Put16(arguments, 0, ride.name);
    Put16(arguments, 2, ride.nameArgument1);
    Put16(arguments, 4, ride.nameArgument2);
    return TextSignRideName;
}

uint16_t ParkSignText(SignArguments& arguments) {
    arguments = {};
    const ParkRecord& park = GameState.parkRecord;
    if (!(park.flags & ParkFlagOpen)) return TextSignParkClosed;
    Put16(arguments, 0, park.nameTextId);
    const uint32_t argument = park.nameArgument;
    // Fills bytes 2 to 5 in the machine's own byte order; 6 and 7 stay zero.
    std::memcpy(arguments.bytes + 2, &argument, sizeof argument);
    return TextSignParkName;
}
