#pragma once
// The scrolling signs of queue banners and entrances: a text that scrolls by the step counter,
// made into a sign image.
#include <cstdint>

struct RideRecord;

inline constexpr uint16_t TextSignRideClosed = 1230; // "Closed - - "
inline constexpr uint16_t TextSignRideName = 1231;   // the ride's name, " - - "
inline constexpr uint16_t TextSignParkClosed = 1706;
inline constexpr uint16_t TextSignParkName = 1707;

// Eight bytes of sign arguments: a name text and its arguments.
struct SignArguments {
    uint8_t bytes[8];
};

// The sign image of a text for the paint target's zoom, scrolled by half the step counter modulo
// the text's width in the small font.
uint32_t ScrollingSignImage(uint16_t textId, const SignArguments& arguments, uint16_t scrollPath);
// The text and arguments of a ride's sign: closed when the ride is not open or has broken down.
uint16_t RideSignText(const RideRecord& ride, SignArguments& arguments);
// The text and arguments of the park entrance's sign.
uint16_t ParkSignText(SignArguments& arguments);
