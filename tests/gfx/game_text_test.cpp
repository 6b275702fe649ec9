/*
 * Checks the built-in text table against the texts quoted elsewhere and scans every entry for
 * faults that would upset the formatter. The scan walks a text byte by byte, skips the parameters
 * of control codes and adds up the argument bytes its format codes consume. That scanner is itself
 * tried on broken texts. The remaining tests look up known ids, ids past the end and a text with
 * zero bytes inside it.
 */
#include "gfx/game_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gfx/text_codes.h"
#include "gfx/text_format.h"

namespace {

enum QuoteKind { QuoteWhole, QuotePart };

struct QuotedText {
    uint16_t id;
    std::string_view words;
    QuoteKind kind;

    // Taking the literal as an array gives its length without the final zero, so zero bytes inside
    // the text are kept.
    template <size_t N>
    constexpr QuotedText(uint16_t textId, const char (&literal)[N], QuoteKind quoteKind)
        : id(textId), words(literal, N - 1), kind(quoteKind) {}
};

// Game texts quoted with their ids, as tools/quoted_texts.py lists them.
constexpr QuotedText QuotedTexts[] = {
#include "gfx/quoted_game_texts.inc"
};

TEST(GameText, EveryQuotedTextStandsInTheTable) {
    for (const QuotedText& quote : QuotedTexts) {
        std::string_view text = GameTextView(quote.id);
        if (quote.kind == QuoteWhole) {
            EXPECT_EQ(text, quote.words) << "text " << quote.id;
        } else {
            EXPECT_NE(text.find(quote.words), std::string_view::npos)
                << "text " << quote.id << " lacks \"" << quote.words << "\"";
        }
    }
}

// The arguments a text reads directly; -1 when it is not well formed.
int ArgumentBytesOrFault(std::string_view text) {
    int argumentBytes = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = uint8_t(text[i]);
        if (byte == 0) return -1; // would end the text early
        if (byte <= TextCodeLastControl) {
            size_t parameters = size_t(TextControlParameterCount(byte));
            // In "ab\x17\x01\x02" the code at index 2 takes four parameters, and 2 + 4 is not
            // below the size of 5, so the text is faulty.
            if (i + parameters >= text.size()) return -1; // parameters cut off by the end
            // Moves to the last parameter; the loop's own increment then steps past it. Parameters
            // may be zero, so they must not reach the zero check above.
            i += parameters;
            continue;
        }
        switch (byte) {
        case TextCodeGrouped32:
        case TextCodeInteger32:
        case TextCodeFixed2:
        case TextCodeMoney:
        case TextCodeMoneyWhole:
        case TextCodeString:
        case TextCodeImage:
            argumentBytes += 4;
            break;
        case TextCodeGrouped16:
        case TextCodeInteger16:
        case TextCodeTextArgument:
        case TextCodeDate:
        case TextCodeMonth:
        case TextCodeSpeed:
        case TextCodeSkip:
        case TextCodeSeconds:
        case TextCodeMinutes:
        case TextCodeLength:
            argumentBytes += 2;
            break;
        case TextCodeBack:
            // Steps back over two argument bytes so that a later code can read them again; the
            // total is therefore a net figure and can drop below zero.
            argumentBytes -= 2;
            break;
        case TextCodeTextInline:
            // The text id follows in two bytes, neither of which may be zero. Arguments used by
            // the inserted text are not added here.
            if (i + 2 >= text.size() || text[i + 1] == 0 || text[i + 2] == 0) return -1;
            i += 2;
            break;
        default:
            break;
        }
    }
    return argumentBytes;
}

TEST(GameText, EveryTextIsWellFormedAndFitsTheArgumentBlock) {
    int nonEmpty = 0;
    for (int id = 0; id < GameTextCount; ++id) {
        std::string_view text = GameTextView(uint16_t(id));
        if (!text.empty()) ++nonEmpty;
        int argumentBytes = ArgumentBytesOrFault(text);
        // Catches both the -1 of a malformed text and a total driven negative by stepping back too
        // far.
        EXPECT_GE(argumentBytes, 0) << "text " << id << " is not well formed";
        EXPECT_LE(argumentBytes, FormatArgsSize) << "text " << id;
    }
    // Empty texts pass the checks above, so without this a blank table would pass as well.
    EXPECT_GT(nonEmpty, 1000);
}

TEST(GameText, WellFormedCheckCatchesBrokenTexts) {
    EXPECT_EQ(ArgumentBytesOrFault("ab\x17\x01\x02"), -1);
    // The explicit length 3 is needed because a view made from the bare literal would stop at the
    // zero.
    EXPECT_EQ(ArgumentBytesOrFault(std::string_view("a\0b", 3)), -1);
    EXPECT_EQ(ArgumentBytesOrFault("\x83\x05"), -1);
    // Four bytes for the money value and two for the text id make 6.
    EXPECT_EQ(ArgumentBytesOrFault(TEXT_MONEY TEXT_ARGUMENT), 6);
}

TEST(GameText, LookupOfEdgesAndInlineImages) {
    EXPECT_STREQ(GameTextGet(2876), "Gyrovale is already running");
    EXPECT_STREQ(GameTextGet(2951), "Gyrovale");
    EXPECT_STREQ(GameTextGet(0), "");
    // GameTextCount is one past the last id; ids from there on give an empty string, not null.
    EXPECT_STREQ(GameTextGet(GameTextCount), "");
    EXPECT_STREQ(GameTextGet(0xFFFF), "");
    // An order check box shows its icon: the image id's zero bytes are part of the text.
    std::string_view sweep = GameTextView(1687);
    // The length is 20: one code byte, four image id bytes and 15 letters and spaces.
    EXPECT_EQ(sweep, std::string_view("\x17\x82\x5E\x00\x00"
                                      "Sweep Footpaths",
                                      20));
    char output[TextBufferSize];
    FormatArguments none = FormatArgumentsOver(nullptr, 0);
    char* end = FormatText(1687, none, output);
    // The length comes from the returned end pointer, since the zero bytes of the image id would
    // cut a plain string short. The formatter has to pass the code and its parameters through
    // unchanged.
    EXPECT_EQ(std::string_view(output, size_t(end - output)), sweep);
}

TEST(GameText, MonthNamesAndOrdinals) {
    const char* months[] = {"March", "April", "May", "June", "July", "August", "September", "October"};
    for (int month = 0; month < 8; ++month)
        EXPECT_STREQ(GameTextGet(uint16_t(2051 + month)), months[month]);
    EXPECT_STREQ(GameTextGet(778), "1st");
    // Day n is at 778 + n - 1, so 22 is at 799 and 31 at 808.
    EXPECT_STREQ(GameTextGet(778 + 21), "22nd");
    EXPECT_STREQ(GameTextGet(808), "31st");
}

} // namespace
