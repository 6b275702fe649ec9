/*
 * Checks how texts holding format codes turn into the characters shown, from single codes through
 * nested texts to the limits of the output buffer. A test builds its arguments as raw bytes, sets
 * a cursor over them and formats into a local buffer; the codes read the bytes in the order they
 * are met, so the arguments must be written in that same order. Currency, measurement and the
 * leading zeros flag are globals that outlast a test, so a test whose result depends on the
 * currency sets it first. User strings and registered string handles also reach a text through the
 * argument bytes, as an id or a 32-bit value.
 */
#include "gfx/text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "gfx/user_strings.h"

namespace {

// Little-endian argument blocks, written value by value.
struct Arguments {
    std::vector<uint8_t> bytes;
    // Low byte first, whatever the byte order of the machine that runs the test. Returning the
    // block itself lets calls be chained, as in Word(1).Word(2).
    Arguments& Word(uint16_t value) {
        bytes.push_back(uint8_t(value));
        bytes.push_back(uint8_t(value >> 8));
        return *this;
    }
    // The low half goes first, so 0x12345678 is stored as 78 56 34 12, the order the inline image
    // case expects back.
    Arguments& Long(uint32_t value) {
        Word(uint16_t(value));
        return Word(uint16_t(value >> 16));
    }
};

// The length is taken from the returned end and not from a search for the terminator, so a wrong
// end pointer shows up as a wrong string.
std::string Format(const std::string& source, const Arguments& arguments = {}) {
    char output[TextBufferSize];
    FormatArguments cursor = FormatArgumentsOver(arguments.bytes.data(), arguments.bytes.size());
    char* end = FormatTextFrom(source.c_str(), cursor, output, sizeof output);
    return std::string(output, size_t(end - output));
}

// When given, used receives the cursor's offset after the call: the number of argument bytes the
// text took, counting those it skipped without printing.
std::string FormatId(uint16_t textId, const Arguments& arguments, uint32_t* used = nullptr) {
    char output[TextBufferSize];
    FormatArguments cursor = FormatArgumentsOver(arguments.bytes.data(), arguments.bytes.size());
    char* end = FormatText(textId, cursor, output);
    if (used != nullptr) *used = cursor.offset;
    return std::string(output, size_t(end - output));
}

// One row of the table below. The two settings belong to the row because they are globals the
// formatter reads, not arguments of the text.
struct FormatCase {
    const char* name;
    std::string source;
    Arguments arguments;
    uint8_t currency;
    uint8_t measurement;
    std::string expected;
};

// Amounts are in tenths of a currency unit: 12345 prints as 1,234.50. The cast keeps the bits of a
// negative amount, which the money codes read back as signed.
Arguments Money(int32_t tenths) {
    return Arguments{}.Long(uint32_t(tenths));
}
Arguments Word(uint16_t value) {
    return Arguments{}.Word(value);
}
Arguments Long(uint32_t value) {
    return Arguments{}.Long(value);
}

// Literals are split after an escape such as "\xA3" wherever a digit follows, since a hex escape
// swallows as many hex digits as it finds and "\xA31" would be read as one character.
TEST(TextFormat, FormatCodesGiveTheirValues) {
    // Some expected values need working out. Yen prints tenths times ten without decimals, so
    // INT32_MIN becomes -21,474,836,480, too wide for 32 bits. A speed of 50 is 80.47 in metric
    // and rounds down to 80, while -50 rounds down to -81. A year has eight months counted from
    // March: 8 * 3 + 7 is month 7 of the fourth year, October, Year 4. The code \x17 takes four
    // parameter bytes, so a text that ends after two of them drops the code as well.
    const FormatCase cases[] = {
        {"pounds", TEXT_MONEY, Money(12345), 0, 0,
         "\xA3"
         "1,234.50"},
        {"pounds whole", TEXT_MONEY_WHOLE, Money(12345), 0, 0,
         "\xA3"
         "1,234"},
        {"dollars", TEXT_MONEY, Money(12345), 1, 0, "$1,234.50"},
        {"franc", TEXT_MONEY, Money(12345), 2, 0, "1,234.50F"},
        {"franc whole", TEXT_MONEY_WHOLE, Money(12345), 2, 0, "1,234F"},
        {"deutschmark", TEXT_MONEY, Money(12345), 3, 0, "DM1,234.50"},
        {"yen", TEXT_MONEY, Money(12345), 4, 0,
         "\xA5"
         "123,450"},
        {"yen whole", TEXT_MONEY_WHOLE, Money(12345), 4, 0,
         "\xA5"
         "123,450"},
        {"peseta", TEXT_MONEY, Money(12345), 5, 0, "1,234.50Pts"},
        {"lira", TEXT_MONEY, Money(12345), 6, 0, "L123,450"},
        {"guilders", TEXT_MONEY, Money(12345), 7, 0, "Dfl.1,234.50"},
        {"krona whole", TEXT_MONEY_WHOLE, Money(12345), 8, 0, "1,234kr"},
        {"euros", TEXT_MONEY, Money(12345), 9, 0,
         "\xB5"
         "1,234.50"},
        {"negative: sign before the symbol", TEXT_MONEY, Money(-5), 0, 0,
         "-\xA3"
         "0.50"},
        {"negative suffix currency", TEXT_MONEY, Money(-5), 2, 0, "-0.50F"},
        {"negative yen", TEXT_MONEY, Money(-5), 4, 0,
         "-\xA5"
         "50"},
        {"whole units drop tenths", TEXT_MONEY_WHOLE, Money(-19), 1, 0, "-$1"},
        {"yen past 32 bits", TEXT_MONEY, Money(INT32_MIN), 4, 0,
         "-\xA5"
         "21,474,836,480"},
        {"largest debt", TEXT_MONEY, Money(INT32_MIN), 1, 0, "-$214,748,364.80"},
        {"currency setting out of range", TEXT_MONEY, Money(10), 200, 0, "$1.00"},
        {"grouped 32", TEXT_GROUPED32, Long(1234567), 0, 0, "1,234,567"},
        {"grouped 32 negative", TEXT_GROUPED32, Long(uint32_t(-1000)), 0, 0, "-1,000"},
        {"grouped zero", TEXT_GROUPED32, Long(0), 0, 0, "0"},
        {"integer 32 lowest", TEXT_INTEGER32, Long(uint32_t(INT32_MIN)), 0, 0, "-2147483648"},
        {"fixed two", TEXT_FIXED2, Long(123456), 0, 0, "1,234.56"},
        {"fixed two negative", TEXT_FIXED2, Long(uint32_t(-5)), 0, 0, "-0.05"},
        {"grouped 16 signed", TEXT_GROUPED16, Word(uint16_t(-1234)), 0, 0, "-1,234"},
        {"integer 16 unsigned", TEXT_INTEGER16, Word(65535), 0, 0, "65535"},
        {"minutes and seconds", TEXT_SECONDS, Word(125), 0, 0, "2min:5secs"},
        {"seconds only", TEXT_SECONDS, Word(45), 0, 0, "45secs"},
        {"one hour", TEXT_MINUTES, Word(60), 0, 0, "1hour:0mins"},
        {"hours", TEXT_MINUTES, Word(150), 0, 0, "2hours:30mins"},
        {"minutes only", TEXT_MINUTES, Word(59), 0, 0, "59mins"},
        {"speed imperial", TEXT_SPEED, Word(50), 0, 0, "50mph"},
        {"speed metric", TEXT_SPEED, Word(50), 0, 1, "80kmh\xB9"},
        {"speed metric negative shifts down", TEXT_SPEED, Word(uint16_t(-50)), 0, 1, "-81kmh\xB9"},
        {"length imperial", TEXT_LENGTH, Word(10), 0, 0, "32ft"},
        {"length metric", TEXT_LENGTH, Word(1500), 0, 1, "1,500m"},
        {"date of the first month", TEXT_DATE, Word(0), 0, 0, "March, Year 1"},
        {"date", TEXT_DATE, Word(8 * 3 + 7), 0, 0, "October, Year 4"},
        {"month takes the low three bits", TEXT_MONTH, Word(9), 0, 0, "April"},
        {"skip", TEXT_SKIP TEXT_INTEGER16, Arguments{}.Word(1).Word(2), 0, 0, "2"},
        {"back", TEXT_INTEGER16 TEXT_BACK TEXT_INTEGER16, Word(7), 0, 0, "77"},
        {"back at the start stays there", TEXT_BACK TEXT_INTEGER16, Word(7), 0, 0, "7"},
        {"inline image", "a" TEXT_IMAGE "b", Long(0x12345678), 0, 0,
         "a\x17\x78\x56\x34\x12"
         "b"},
        {"control parameters are not codes",
         "\x01\x7B"
         "A"
         "\x11\x82\x80",
         {},
         0,
         0,
         "\x01\x7B"
         "A\x11\x82\x80"},
        {"colour codes and symbols pass", TEXT_COLOUR_2 "\xA9\xFF", {}, 0, 0, "\x90\xA9\xFF"},
        {"text ending inside parameters", "ab\x17\x01\x02", {}, 0, 0, "ab"},
        {"missing arguments read as zero",
         TEXT_INTEGER16 " " TEXT_MONEY,
         {},
         0,
         0,
         "0 \xA3"
         "0.00"},
        {"nested text takes the arguments after its id", TEXT_ARGUMENT "!",
         Arguments{}.Word(1).Word(257 + 8).Word(5), 1, 0, "Boat Hire 5!"},
        {"nested text then the outer codes", TEXT_ARGUMENT ": " TEXT_INTEGER16,
         Arguments{}.Word(1).Word(258).Word(2).Word(9), 1, 0, "Roller Coaster 2: 9"},
        {"unknown id nested", "[" TEXT_ARGUMENT "]", Word(2953), 0, 0, "[]"},
        {"id past the user strings nested", "[" TEXT_ARGUMENT "]", Word(0x9000), 0, 0, "[]"},
    };
    for (const FormatCase& c : cases) {
        // Both settings are written for each row, so no row inherits the currency or units of the
        // one before it.
        CurrencySetting = c.currency;
        MeasurementSetting = c.measurement;
        EXPECT_EQ(Format(c.source, c.arguments), c.expected) << c.name;
    }
}

TEST(TextFormat, LeadingZerosFlagPrintsAllTenDigits) {
    // The flag is the character '1' or '0', not a number. Ten digits are what the largest 32-bit
    // value needs, and grouping still applies to the padded zeros.
    NumberLeadingZeros = '1';
    EXPECT_EQ(Format(TEXT_INTEGER32, Long(42)), "0000000042");
    EXPECT_EQ(Format(TEXT_GROUPED32, Long(42)), "0,000,000,042");
    // The flag is global, so it has to be put back or numbers in later tests would be padded too.
    NumberLeadingZeros = '0';
    EXPECT_EQ(Format(TEXT_INTEGER32, Long(42)), "42");
}

TEST(TextFormat, UserStringSkipsTheArgumentsOfTheTextItReplaces) {
    UserStringsReset();
    // A ride's default name is text 1 with a type name and a number: four argument bytes.
    Arguments defaultName = Arguments{}.Word(1).Word(257).Word(3).Word(7);
    EXPECT_EQ(Format(TEXT_ARGUMENT ": " TEXT_INTEGER16, defaultName), "Roller Coaster 3: 7");

    // The 4 is the number of argument bytes the replaced text would have read, here the type
    // name's id and the ride number. The formatter skips that many after showing the name, which
    // keeps the outer text's own arguments in place.
    uint16_t named = UserStringAllocate("Thunder {~}", 4);
    ASSERT_NE(named, 0);
    // After the id, the words 257 and 3 are skipped as four bytes, so the outer number code reads
    // 7, just as it does with the default name.
    Arguments renamed = Arguments{}.Word(named).Word(257).Word(3).Word(7);
    // The name is copied as it stands: its "{~}" are not format codes.
    EXPECT_EQ(Format(TEXT_ARGUMENT ": " TEXT_INTEGER16, renamed), "Thunder {~}: 7");

    uint32_t used = 0;
    // The skip also happens when the user string is formatted directly and not nested: both words
    // are used up though neither is printed.
    EXPECT_EQ(FormatId(named, Arguments{}.Word(1).Word(2), &used), "Thunder {~}");
    EXPECT_EQ(used, 4u);
    // User string ids end at 0x8FFF: four argument counts of 1024 slots each from 0x8000. This id
    // has the low bits of a slot in use but lies past that range, so it must give nothing.
    EXPECT_EQ(FormatId(uint16_t(0x9000 + (named & 0x3FF)), {}, &used), "");
    EXPECT_EQ(FormatId(0xFFFF, {}, &used), "");
}

TEST(TextFormat, GameTextsByIdAndUnknownIdsEmpty) {
    CurrencySetting = 0;
    EXPECT_EQ(FormatId(826, Money(5000)), "Not enough cash - requires \xA3"
                                          "500.00");
    EXPECT_EQ(FormatId(1908, Money(12345)), "Profit: \xA3"
                                            "1,234 per hour");
    // 8 * 2 + 4 is month 4 of the third year, July. The colour code \x90 stays in the output as a
    // byte of its own.
    EXPECT_EQ(FormatId(2370, Word(8 * 2 + 4)), "Employed: \x90July, Year 3");
    EXPECT_EQ(FormatId(2952, {}), "Build the park, run it, and keep your guests happy");
    EXPECT_EQ(FormatId(2953, {}), "");
    EXPECT_EQ(FormatId(0x7FFF, {}), "");
}

TEST(TextFormat, NestingStopsAtItsLimit) {
    // Text 1 names a text from its arguments and then prints a number: with every argument
    // word 1 it would name itself for as long as the arguments last.
    Arguments ones;
    for (int i = 0; i < 60; ++i)
        ones.Word(1);
    std::string result = Format(TEXT_ARGUMENT, ones);
    // Eight copies of text 1 open before the limit. The nested id in the innermost one gives
    // nothing, and as the copies finish each prints a space and its number. That uses far fewer
    // than the 60 words supplied, so it is the limit that ends the nesting and not a lack of
    // arguments.
    EXPECT_EQ(result, " 1 1 1 1 1 1 1 1");
}

TEST(TextFormat, OutputStaysInsideItsBuffer) {
    char output[12];
    // The buffer is longer than the size passed below and filled with a known byte, so a write
    // past that size can be seen.
    std::memset(output, 'x', sizeof output);
    FormatArguments none = FormatArgumentsOver(nullptr, 0);
    char* end = FormatText(1995, none, output, 8);
    // A size of 8 leaves room for seven characters and the terminator; the returned end points at
    // the terminator.
    EXPECT_EQ(end, output + 7);
    EXPECT_EQ(std::string(output), "Turn On");
    EXPECT_EQ(output[8], 'x');

    // An inline image that does not fit whole is left out, and nothing after it is written.
    Arguments image = Long(0x5E72);
    FormatArguments cursor = FormatArgumentsOver(image.bytes.data(), image.bytes.size());
    // The four letters and the five bytes of the image code make nine, more than the seven that
    // fit. The "e" would fit by itself but must not appear, or the text would show a hole.
    end = FormatTextFrom("abcd" TEXT_IMAGE "e", cursor, output, 8);
    EXPECT_EQ(std::string(output), "abcd");
    EXPECT_EQ(end, output + 4);

    // Money with the widest amount in a tight buffer.
    CurrencySetting = 4;
    // Five characters and the terminator fill the six bytes, so the amount is cut after its first
    // comma. The comma operator makes the call first and then hands the buffer to the comparison.
    EXPECT_STREQ((FormatMoney(INT32_MIN, output, 6), output), "-\xA5"
                                                              "21,");
}

TEST(TextFormat, NumberHelpersAndGlobalArguments) {
    char output[32];
    EXPECT_STREQ((FormatInteger(-7, output, sizeof output), output), "-7");
    EXPECT_STREQ((FormatIntegerGrouped(1000000, output, sizeof output), output), "1,000,000");
    EXPECT_STREQ((FormatFixed2(5, output, sizeof output), output), "0.05");
    EXPECT_STREQ((FormatDate(0, output, sizeof output), output), "March, Year 1");
    // 15 is beyond the eight months; its low three bits give 7, October.
    EXPECT_STREQ((FormatMonthName(15, output, sizeof output), output), "October");
    CurrencySetting = 1;
    EXPECT_STREQ((FormatMoneyWhole(12345, output, sizeof output), output), "$1,234");

    // This block is what FormatTextToBuffer reads its arguments from: 5000 tenths at offset 0
    // become the $500.00 below.
    FormatArgsSet32(0, 5000);
    FormatArgsSet16(FormatArgsSize - 1, 0xFFFF); // would cross the end: ignored
    char* end = FormatTextToBuffer(826);
    EXPECT_EQ(std::string(TextBuffer), "Not enough cash - requires $500.00");
    EXPECT_EQ(*end, 0);
    // Had the write at the last offset been done in part, its low byte 0xFF would be here.
    EXPECT_EQ(FormatArgs[FormatArgsSize - 1], 0);
}

TEST(TextFormat, StringHandlesShowTheirStringUntilReused) {
    uint32_t handle = FormatStringRegister("SCR1.PCX");
    EXPECT_EQ(FormatId(913, Long(handle)), "Screenshot saved to disk as 'SCR1.PCX'");
    // Registering as many strings as there are slots takes over the first one's slot too. The old
    // handle must then show nothing, not "other", so a handle has to tell apart successive uses of
    // one slot.
    for (int i = 0; i < FormatStringSlotCount; ++i)
        FormatStringRegister("other");
    EXPECT_EQ(FormatId(913, Long(handle)), "Screenshot saved to disk as ''");
    EXPECT_EQ(Format(TEXT_STRING, Long(0)), "");
    EXPECT_EQ(Format(TEXT_STRING, Long(0xFFFFFFFF)), "");
}

} // namespace
