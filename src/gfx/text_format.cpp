#include "gfx/text_format.h"

#include <cstring>
#include <string_view>

#include "gfx/game_text.h"
#include "gfx/user_strings.h"

uint8_t FormatArgs[FormatArgsSize];
char TextBuffer[TextBufferSize];
uint8_t NumberLeadingZeros = '0';

// The settings as the program starts; the settings file replaces them once it is read.

namespace {

// Nested texts (0x82, 0x83) deeper than this show nothing: a text that names itself ends here.
constexpr int NestingLimit = 8;

enum class CurrencyStyle : uint8_t {
    Decimal, // units, then "." and the tenths digit and "0" when decimals are shown
    Shifted, // the amount times ten as one grouped number, decimals or not
};

struct CurrencyFormat {
    const char* prefix;
    const char* suffix;
    CurrencyStyle style;
};

// By CurrencySetting. No exchange rate: the same amount is only written differently.
constexpr CurrencyFormat CurrencyFormatTable[] = {
    {TEXT_POUND, "", CurrencyStyle::Decimal}, // Pounds
    {"$", "", CurrencyStyle::Decimal},        // Dollars
    {"", "F", CurrencyStyle::Decimal},        // Franc
    {"DM", "", CurrencyStyle::Decimal},       // Deutschmark
    {TEXT_YEN, "", CurrencyStyle::Shifted},   // Yen
    {"", "Pts", CurrencyStyle::Decimal},      // Peseta
    {"L", "", CurrencyStyle::Shifted},        // Lira
    {"Dfl.", "", CurrencyStyle::Decimal},     // Guilders
    {"", "kr", CurrencyStyle::Decimal},       // Krona
    {TEXT_EURO, "", CurrencyStyle::Decimal},  // Euros
};
constexpr int CurrencyCount = sizeof CurrencyFormatTable / sizeof CurrencyFormatTable[0];
constexpr uint8_t CurrencyDefault = 1;

// Game text ids of the month names, months 0..7 of the season.
constexpr uint16_t MonthNameTable[8] = {2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058};

// The date pattern, read over the block {year, month}: the month name, then the year.
constexpr char DatePattern[] = TEXT_SKIP TEXT_MONTH ", Year " TEXT_BACK TEXT_BACK TEXT_GROUPED16 TEXT_SKIP;

struct FormatStringSlot {
    const char* string;
    uint32_t generation;
};
FormatStringSlot FormatStringSlots[FormatStringSlotCount];
uint32_t FormatStringNext;

// Output bounded by its end; bytes past the bound are dropped, the terminator always fits.
struct TextWriter {
    char* position;
    char* last;
    int depth;
};

TextWriter WriterOver(char* output, size_t outputSize) {
    // A zero-sized output cannot even hold the terminator; callers pass real buffers.
    return TextWriter{output, output + (outputSize > 0 ? outputSize - 1 : 0), 0};
}

void Put(TextWriter& writer, char byte) {
    if (writer.position < writer.last) *writer.position++ = byte;
}

void PutString(TextWriter& writer, const char* string) {
    while (*string != 0)
        Put(writer, *string++);
}

char* Finish(TextWriter& writer) {
    *writer.position = 0;
    return writer.position;
}

uint16_t Read16(FormatArguments& arguments) {
    uint16_t value = 0;
    for (uint32_t i = 0; i < 2; ++i) {
        uint32_t at = arguments.offset + i;
        if (at < arguments.size) value |= uint16_t(arguments.block[at] << (8 * i));
    }
    arguments.offset += 2;
    return value;
}

uint32_t Read32(FormatArguments& arguments) {
    uint32_t low = Read16(arguments);
    uint32_t high = Read16(arguments);
    return low | (high << 16);
}

// Digits from 10^9 down (further for amounts past 32 bits); a digit is written once any digit
// before it was, or while NumberLeadingZeros is "1"; grouped forms put "," between groups of three.
void PutMagnitude(TextWriter& writer, uint64_t magnitude, bool grouped) {
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (NumberLeadingZeros == '1') {
        while (count < 10)
            digits[count++] = '0';
    }
    for (int i = count - 1; i >= 0; --i) {
        Put(writer, digits[i]);
        if (grouped && i > 0 && i % 3 == 0) Put(writer, ',');
    }
}

void PutNumber(TextWriter& writer, int64_t value, bool grouped) {
    if (value < 0) Put(writer, '-');
    PutMagnitude(writer, uint64_t(value < 0 ? -value : value), grouped);
}

void PutFixed2(TextWriter& writer, int32_t hundredths) {
    int64_t value = hundredths;
    if (value < 0) Put(writer, '-');
    uint64_t magnitude = uint64_t(value < 0 ? -value : value);
    PutMagnitude(writer, magnitude / 100, true);
    Put(writer, '.');
    Put(writer, char('0' + magnitude / 10 % 10));
    Put(writer, char('0' + magnitude % 10));
}

// Money in tenths, in 64 bits: the shifted currencies write ten times the amount.
void PutMoney(TextWriter& writer, int32_t tenths, bool decimals) {
    const CurrencyFormat& currency =
        CurrencyFormatTable[CurrencySetting < CurrencyCount ? CurrencySetting : CurrencyDefault];
    int64_t value = tenths;
    uint64_t magnitude = uint64_t(value < 0 ? -value : value);
    if (value < 0) Put(writer, '-');
    PutString(writer, currency.prefix);
    if (currency.style == CurrencyStyle::Shifted) {
        PutMagnitude(writer, magnitude * 10, true);
    } else {
        PutMagnitude(writer, magnitude / 10, true);
        if (decimals) {
            Put(writer, '.');
            Put(writer, char('0' + magnitude % 10));
            Put(writer, '0');
        }
    }
    PutString(writer, currency.suffix);
}

void ExpandText(TextWriter& writer, uint16_t textId, FormatArguments& arguments);
void ExpandFrom(TextWriter& writer, std::string_view source, FormatArguments& arguments);

void PutMonthName(TextWriter& writer, uint16_t month) {
    FormatArguments none = FormatArgumentsOver(nullptr, 0);
    ExpandFrom(writer, GameTextView(MonthNameTable[month & 7]), none);
}

void PutDate(TextWriter& writer, uint16_t monthCounter) {
    uint8_t block[4];
    uint16_t year = uint16_t(monthCounter / 8 + 1);
    uint16_t month = uint16_t(monthCounter & 7);
    block[0] = uint8_t(year);
    block[1] = uint8_t(year >> 8);
    block[2] = uint8_t(month);
    block[3] = uint8_t(month >> 8);
    FormatArguments dateArguments = FormatArgumentsOver(block, sizeof block);
    ExpandFrom(writer, DatePattern, dateArguments);
}

const char* FormatStringLookup(uint32_t handle) {
    uint32_t slot = handle % FormatStringSlotCount;
    uint32_t generation = handle / FormatStringSlotCount;
    const FormatStringSlot& entry = FormatStringSlots[slot];
    if (handle == 0 || entry.string == nullptr || entry.generation != generation) return "";
    return entry.string;
}

void PutSpeed(TextWriter& writer, int16_t mph) {
    if (MeasurementSetting == 0) {
        PutNumber(writer, mph, true);
        PutString(writer, "mph");
    } else {
        PutNumber(writer, (int32_t{mph} * 1648) >> 10, true);
        PutString(writer, "kmh" TEXT_SUPERSCRIPT_ONE);
    }
}

void PutSeconds(TextWriter& writer, uint16_t seconds) {
    if (seconds / 60 > 0) {
        PutNumber(writer, seconds / 60, false);
        PutString(writer, "min:");
    }
    PutNumber(writer, seconds % 60, false);
    PutString(writer, "secs");
}

void PutMinutes(TextWriter& writer, uint16_t minutes) {
    uint16_t hours = uint16_t(minutes / 60);
    if (hours > 0) {
        PutNumber(writer, hours, false);
        PutString(writer, hours == 1 ? "hour:" : "hours:");
    }
    PutNumber(writer, minutes % 60, false);
    PutString(writer, "mins");
}

void PutLength(TextWriter& writer, uint16_t metres) {
    if (MeasurementSetting == 0) {
        PutNumber(writer, int32_t{metres} * 840 / 256, true);
        PutString(writer, "ft");
    } else {
        PutNumber(writer, metres, true);
        PutString(writer, "m");
    }
}

void ExpandNested(TextWriter& writer, uint16_t textId, FormatArguments& arguments) {
    if (writer.depth >= NestingLimit) return;
    ++writer.depth;
    ExpandText(writer, textId, arguments);
    --writer.depth;
}

// One format code; source moves past any bytes the code takes from the text itself.
void ExpandFormatCode(TextWriter& writer, uint8_t code, std::string_view& source,
                      FormatArguments& arguments) {
    switch (code) {
    case TextCodeGrouped32:
        PutNumber(writer, int32_t(Read32(arguments)), true);
        break;
    case TextCodeInteger32:
        PutNumber(writer, int32_t(Read32(arguments)), false);
        break;
    case TextCodeFixed2:
        PutFixed2(writer, int32_t(Read32(arguments)));
        break;
    case TextCodeGrouped16:
        PutNumber(writer, int16_t(Read16(arguments)), true);
        break;
    case TextCodeInteger16:
        PutNumber(writer, Read16(arguments), false);
        break;
    case TextCodeMoney:
        PutMoney(writer, int32_t(Read32(arguments)), true);
        break;
    case TextCodeMoneyWhole:
        PutMoney(writer, int32_t(Read32(arguments)), false);
        break;
    case TextCodeTextArgument:
        ExpandNested(writer, Read16(arguments), arguments);
        break;
    case TextCodeTextInline: {
        // The id's two bytes stand in the text; a text ending inside them ends there.
        if (source.size() < 2 || source[0] == 0 || source[1] == 0) {
            source = {};
            break;
        }
        uint16_t textId = uint16_t(uint8_t(source[0]) | uint8_t(source[1]) << 8);
        source.remove_prefix(2);
        ExpandNested(writer, textId, arguments);
        break;
    }
    case TextCodeString:
        PutString(writer, FormatStringLookup(Read32(arguments)));
        break;
    case TextCodeDate:
        PutDate(writer, Read16(arguments));
        break;
    case TextCodeMonth:
        PutMonthName(writer, Read16(arguments));
        break;
    case TextCodeSpeed:
        PutSpeed(writer, int16_t(Read16(arguments)));
        break;
    case TextCodeSkip:
        arguments.offset += 2;
        break;
    case TextCodeBack:
        arguments.offset = arguments.offset >= 2 ? arguments.offset - 2 : 0;
        break;
    case TextCodeSeconds:
        PutSeconds(writer, Read16(arguments));
        break;
    case TextCodeMinutes:
        PutMinutes(writer, Read16(arguments));
        break;
    case TextCodeLength:
        PutLength(writer, Read16(arguments));
        break;
    case TextCodeImage: {
        uint32_t imageId = Read32(arguments);
        // All five bytes or none: a cut inline image would take the bytes after it as its id.
        if (writer.last - writer.position < 5) {
            writer.last = writer.position;
            break;
        }
        Put(writer, char(TextCodeInlineImage));
        for (int i = 0; i < 4; ++i)
            Put(writer, char(imageId >> (8 * i)));
        break;
    }
    default:
        break;
    }
}

// A 0 ends the text, except as a parameter byte of a control code (an inline image's id).
void ExpandFrom(TextWriter& writer, std::string_view source, FormatArguments& arguments) {
    while (!source.empty() && source[0] != 0) {
        uint8_t byte = uint8_t(source[0]);
        source.remove_prefix(1);
        if (byte <= TextCodeLastControl) {
            // A control code and its parameters go out whole or not at all, so that a parameter
            // byte is never taken for a code.
            size_t parameters = size_t(TextControlParameterCount(byte));
            if (source.size() < parameters) return;
            if (size_t(writer.last - writer.position) < parameters + 1) writer.last = writer.position;
            Put(writer, char(byte));
            for (size_t i = 0; i < parameters; ++i)
                Put(writer, source[i]);
            source.remove_prefix(parameters);
        } else if (byte >= TextCodeFirstFormat && byte <= TextCodeLastFormat) {
            ExpandFormatCode(writer, byte, source, arguments);
        } else {
            Put(writer, char(byte));
        }
    }
}

void ExpandUserString(TextWriter& writer, uint16_t textId, FormatArguments& arguments) {
    // The name stands in for a text that took 2 x n bytes of arguments; they are passed over.
    arguments.offset += 2 * UserStringArgumentWords(textId);
    // A name is plain text: a control code from a file would take parameter bytes past its end.
    for (const char* name = UserStringText(textId); *name != 0; name++) {
        if (uint8_t(*name) >= 0x20) Put(writer, *name);
    }
}

void ExpandText(TextWriter& writer, uint16_t textId, FormatArguments& arguments) {
    if (TextExpandedHook != nullptr) TextExpandedHook(textId);
    if (textId < UserStringIdFirst) {
        ExpandFrom(writer, GameTextView(textId), arguments);
    } else if (textId < UserStringIdEnd) {
        ExpandUserString(writer, textId, arguments);
    }
}

} // namespace

void (*TextExpandedHook)(uint16_t textId) = nullptr;

FormatArguments FormatArgumentsOver(const uint8_t* block, size_t size) {
    return FormatArguments{block, uint32_t(size), 0};
}

FormatArguments FormatArgsCursor(uint32_t offset) {
    return FormatArguments{FormatArgs, FormatArgsSize, offset};
}

void FormatArgsSet16(uint32_t offset, uint16_t value) {
    if (offset + 2 > FormatArgsSize) return;
    FormatArgs[offset] = uint8_t(value);
    FormatArgs[offset + 1] = uint8_t(value >> 8);
}

void FormatArgsSet32(uint32_t offset, uint32_t value) {
    FormatArgsSet16(offset, uint16_t(value));
    FormatArgsSet16(offset + 2, uint16_t(value >> 16));
}

namespace {

template <typename Writing> char* FormatInto(char* output, size_t outputSize, Writing writing) {
    TextWriter writer = WriterOver(output, outputSize);
    writing(writer);
    return Finish(writer);
}

} // namespace

char* FormatText(uint16_t textId, FormatArguments& arguments, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { ExpandText(writer, textId, arguments); });
}

char* FormatTextFrom(const char* source, FormatArguments& arguments, char* output, size_t outputSize) {
    return FormatInto(output, outputSize,
                      [&](TextWriter& writer) { ExpandFrom(writer, std::string_view(source), arguments); });
}

char* FormatTextToBuffer(uint16_t textId) {
    FormatArguments arguments = FormatArgsCursor();
    return FormatText(textId, arguments, TextBuffer);
}

char* FormatInteger(int32_t value, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutNumber(writer, value, false); });
}

char* FormatIntegerGrouped(int32_t value, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutNumber(writer, value, true); });
}

char* FormatFixed2(int32_t hundredths, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutFixed2(writer, hundredths); });
}

char* FormatMoney(int32_t tenths, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutMoney(writer, tenths, true); });
}

char* FormatMoneyWhole(int32_t tenths, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutMoney(writer, tenths, false); });
}

char* FormatDate(uint16_t monthCounter, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutDate(writer, monthCounter); });
}

char* FormatMonthName(uint16_t month, char* output, size_t outputSize) {
    return FormatInto(output, outputSize, [&](TextWriter& writer) { PutMonthName(writer, month); });
}

uint32_t FormatStringRegister(const char* string) {
    uint32_t slot = FormatStringNext % FormatStringSlotCount;
    uint32_t generation = FormatStringNext / FormatStringSlotCount + 1;
    ++FormatStringNext;
    FormatStringSlots[slot] = FormatStringSlot{string, generation};
    return generation * FormatStringSlotCount + slot;
}
