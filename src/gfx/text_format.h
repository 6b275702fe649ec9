#pragma once
// Expanding text ids into plain byte strings: numbers, money, dates, units, nested texts and names.
//
// Texts are single bytes. 0x00 ends a text; 0x01..0x1F are drawing control codes followed by their
// parameter bytes; 0x7B..0x8D are format codes replaced by values from an argument block;
// 0x8E..0x9B are colour codes. Everything else is printable and copied as it stands.
#include <cstddef>
#include <cstdint>

#include "gfx/text_codes.h"

inline constexpr int TextBufferSize = 256;
inline constexpr int FormatArgsSize = 80;
inline constexpr int FormatStringSlotCount = 16;

// The argument block that callers fill before a text is formatted or shown.
extern uint8_t FormatArgs[FormatArgsSize];
// The common output buffer of formatted texts.
extern char TextBuffer[TextBufferSize];

// "0" normally; "1" while a caller wants integers printed with all ten digits.
extern uint8_t NumberLeadingZeros;
// 0..9, the row of CurrencyFormatTable.
extern uint8_t& CurrencySetting; // a field of the settings block
// 0 imperial, otherwise metric.
extern uint8_t& MeasurementSetting; // a field of the settings block

// Reads a text's arguments front to back. Reading past the end gives 0, so a text that asks for
// more than its caller gave shows zeros instead of reading foreign memory.
struct FormatArguments {
    const uint8_t* block;
    uint32_t size;
    uint32_t offset;
};

FormatArguments FormatArgumentsOver(const uint8_t* block, size_t size);
// The global FormatArgs block, from offset.
FormatArguments FormatArgsCursor(uint32_t offset = 0);
void FormatArgsSet16(uint32_t offset, uint16_t value);
void FormatArgsSet32(uint32_t offset, uint32_t value);

// Told of every text id expanded, nested ones too, when set: for checks of what a window shows.
extern void (*TextExpandedHook)(uint16_t textId);

// Formats a game text or user string into output (at most outputSize bytes with the terminator)
// and returns the position of the terminating 0. An unknown id gives an empty text.
char* FormatText(uint16_t textId, FormatArguments& arguments, char* output, size_t outputSize);
// The same expansion over a string that is not in the table.
char* FormatTextFrom(const char* source, FormatArguments& arguments, char* output, size_t outputSize);

template <size_t N> char* FormatText(uint16_t textId, FormatArguments& arguments, char (&output)[N]) {
    return FormatText(textId, arguments, output, N);
}
// Formats textId with the global FormatArgs into TextBuffer.
char* FormatTextToBuffer(uint16_t textId);

// Numbers, money, dates and months as the format codes write them. Each writes a terminated
// string of at most outputSize bytes and returns the position of the terminator.
char* FormatInteger(int32_t value, char* output, size_t outputSize);
char* FormatIntegerGrouped(int32_t value, char* output, size_t outputSize);
char* FormatFixed2(int32_t hundredths, char* output, size_t outputSize);
char* FormatMoney(int32_t tenths, char* output, size_t outputSize);
char* FormatMoneyWhole(int32_t tenths, char* output, size_t outputSize);
char* FormatDate(uint16_t monthCounter, char* output, size_t outputSize);
char* FormatMonthName(uint16_t month, char* output, size_t outputSize);

// The strings that format code 0x84 shows. A caller registers a string it keeps alive until the
// text is formatted and puts the handle in the argument block; handles are never saved. A slot is
// reused after FormatStringSlotCount further registrations; a stale handle shows an empty text.
uint32_t FormatStringRegister(const char* string);
