#pragma once
// The bytes of the game's character set that are not letters: drawing control codes, format codes,
// colour codes and the symbols above 0x7F. Each has a byte constant and a string form to write
// inside texts ("Cost: " TEXT_MONEY).
#include <cstdint>

enum TextCode : uint8_t {
    // Drawing control codes; the parameter bytes that follow them are counted by TextControlParameterCount.
    TextCodeMoveX = 0x01,
    TextCodeRemapColour = 0x02,
    TextCodeNewLine = 0x05,
    TextCodeHalfLine = 0x06,
    TextCodeFontSmall = 0x07,
    TextCodeFontLarge = 0x08,
    TextCodeFontB = 0x09,
    TextCodeFontA = 0x0A,
    TextCodeOutlineOn = 0x0B,
    TextCodeOutlineOff = 0x0C,
    TextCodeMoveXY = 0x11,
    TextCodeInlineImage = 0x17,
    TextCodeLastControl = 0x1F,

    // Format codes.
    TextCodeGrouped32 = 0x7B,
    TextCodeInteger32 = 0x7C,
    TextCodeFixed2 = 0x7D,
    TextCodeGrouped16 = 0x7E,
    TextCodeInteger16 = 0x7F,
    TextCodeMoney = 0x80,
    TextCodeMoneyWhole = 0x81,
    TextCodeTextArgument = 0x82,
    TextCodeTextInline = 0x83,
    TextCodeString = 0x84,
    TextCodeDate = 0x85,
    TextCodeMonth = 0x86,
    TextCodeSpeed = 0x87,
    TextCodeSkip = 0x88,
    TextCodeBack = 0x89,
    TextCodeSeconds = 0x8A,
    TextCodeMinutes = 0x8B,
    TextCodeLength = 0x8C,
    TextCodeImage = 0x8D,
    TextCodeFirstFormat = TextCodeGrouped32,
    TextCodeLastFormat = TextCodeImage,

    // Colour codes, colour numbers 0..13.
    TextCodeFirstColour = 0x8E,
    TextCodeLastColour = 0x9B,
};

// Parameter bytes that follow a drawing control code (0x01..0x1F) in a text.
constexpr int TextControlParameterCount(uint8_t code) {
    if (code >= 0x01 && code <= 0x04) return 1;
    if (code >= 0x11 && code <= 0x16) return 2;
    if (code >= 0x17 && code <= 0x1F) return 4;
    return 0;
}

// String forms, to be joined with the words of a text.
#define TEXT_NEWLINE "\x05"
#define TEXT_HALF_LINE "\x06"
#define TEXT_FONT_SMALL "\x07"
#define TEXT_FONT_LARGE "\x08"
#define TEXT_FONT_B "\x09"
#define TEXT_FONT_A "\x0A"
#define TEXT_OUTLINE_ON "\x0B"
#define TEXT_OUTLINE_OFF "\x0C"
// Followed by the four bytes of an image id.
#define TEXT_INLINE_IMAGE "\x17"

#define TEXT_GROUPED32 "\x7B"
#define TEXT_INTEGER32 "\x7C"
#define TEXT_FIXED2 "\x7D"
#define TEXT_GROUPED16 "\x7E"
#define TEXT_INTEGER16 "\x7F"
#define TEXT_MONEY "\x80"
#define TEXT_MONEY_WHOLE "\x81"
#define TEXT_ARGUMENT "\x82"
#define TEXT_STRING "\x84"
#define TEXT_DATE "\x85"
#define TEXT_MONTH "\x86"
#define TEXT_SPEED "\x87"
#define TEXT_SKIP "\x88"
#define TEXT_BACK "\x89"
#define TEXT_SECONDS "\x8A"
#define TEXT_MINUTES "\x8B"
#define TEXT_LENGTH "\x8C"
#define TEXT_IMAGE "\x8D"

#define TEXT_COLOUR_0 "\x8E"
#define TEXT_COLOUR_1 "\x8F"
#define TEXT_COLOUR_2 "\x90"
#define TEXT_COLOUR_3 "\x91"
#define TEXT_COLOUR_4 "\x92"
#define TEXT_COLOUR_5 "\x93"
#define TEXT_COLOUR_6 "\x94"
#define TEXT_COLOUR_7 "\x95"
#define TEXT_COLOUR_8 "\x96"
#define TEXT_COLOUR_9 "\x97"
#define TEXT_COLOUR_10 "\x98"
#define TEXT_COLOUR_11 "\x99"
#define TEXT_COLOUR_12 "\x9A"
#define TEXT_COLOUR_13 "\x9B"

// Symbols of the character set above 0x9B.
#define TEXT_POUND "\xA3"
#define TEXT_YEN "\xA5"
#define TEXT_DEGREE "\xB0"
#define TEXT_SQUARED "\xB2"
#define TEXT_EURO "\xB5"
#define TEXT_SUPERSCRIPT_ONE "\xB9"
