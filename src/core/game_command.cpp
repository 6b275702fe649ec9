/*
 * Carries a command from its sender to its handler and on to the park's money. GameCommandExecute
 * picks the table row; GameCommandRun counts the nesting depth, prices the command, checks the
 * cash and, if asked to apply, runs the handler again and books the cost. The state lives in
 * globals that nested commands share, so the flags and category are put back after a handler
 * returns. A name travels as three commands, which must arrive as parts 1, 2, 0.
 */
#include "core/game_command.h"

#include <cstring>

#include "park/finance.h"
#include "park/pause.h"
#include "ui/error_window.h"

uint16_t GameCommandFlags;
uint8_t GameCommandNesting;
int32_t GameCommandLastCost;
uint16_t GameCommandErrorTitle;
uint16_t GameCommandErrorText;
GameCommandPositionRecord GameCommandPosition;
uint8_t ExpenditureCategory;
uint8_t ActingPlayer;

namespace {

// Message of a command number without a handler in this game.
constexpr uint16_t CommandUnavailableText = 1722; // "Can't change this..."

// The three parts of a name being sent; bytes 24-35 only ever travel in part 0's own call.
char NamePartBuffer[NamePartBytes * 2];

// Every failing exit of GameCommandRun passes through here, so the depth raised on entry is
// lowered again. A nested failure opens no window of its own.
int32_t CommandFailed(uint16_t flags, bool outermost) {
    GameCommandNesting--;
    if (outermost && (flags & GameCommandFlagApply) && !(flags & GameCommandFlagNoErrorWindow))
        ErrorWindowOpen(GameCommandErrorTitle, GameCommandErrorText);
    return GameCommandFailure;
}

// Runs one pass of the handler with what the table says of the whole command applied first.
int32_t HandlerPass(const GameCommandDefinition& definition, uint16_t flags, GameCommandArgs& args) {
    const bool books = definition.expenditureType != GameCommandBooksNothing;
    if (books) ExpenditureCategory = uint8_t(definition.expenditureType * 4);
    if (definition.refusedWhilePaused && GamePausedNow()) return GameCommandFail(TextNotAllowedWhilePaused);
    const int32_t result = definition.handler(flags, args);
    // Nested commands set their own category; the cost is booked under this one's.
    if (books) ExpenditureCategory = uint8_t(definition.expenditureType * 4);
    return result;
}

} // namespace

int32_t GameCommandRun(const GameCommandDefinition& definition, uint16_t flags, GameCommandArgs& args) {
    GameCommandFlags = flags;
    const bool outermost = GameCommandNesting == 0;
    // Only the outermost command clears the text, so a nested failure's message is still there
    // when the outer command reports.
    if (outermost) GameCommandErrorText = GameCommandNoText;
    GameCommandNesting++;

    if (definition.handler == nullptr) {
        GameCommandErrorText = CommandUnavailableText;
        return CommandFailed(flags, outermost);
    }

    // Each pass gets its own copy, so what the handler writes into its arguments during the test
    // cannot reach the apply pass.
    GameCommandArgs testArgs = args;
    // The parameter loses the apply bit but GameCommandFlags keeps it, so a handler must tell its
    // pass from the parameter.
    int32_t cost = HandlerPass(definition, flags & ~GameCommandFlagApply, testArgs);
    GameCommandFlags = flags; // nested commands overwrote it
    if (cost == GameCommandFailure) return CommandFailed(flags, outermost);

    // A nested cost is neither checked nor booked here; it counts only as part of the cost the
    // outer handler returns.
    if (outermost && !(flags & (GameCommandFlagSkipCashCheck | GameCommandFlagFree)) && cost != 0)
        cost = CashCheck(cost);
    GameCommandLastCost = cost;
    if (cost == GameCommandFailure) return CommandFailed(flags, outermost);

    if (!(flags & GameCommandFlagApply)) {
        GameCommandNesting--;
        args.output = testArgs.output;
        return cost;
    }

    GameCommandArgs applyArgs = args;
    const int32_t applyCost = HandlerPass(definition, flags, applyArgs);
    GameCommandFlags = flags;
    // A test that passed is no promise: a failed apply pass books nothing.
    if (applyCost == GameCommandFailure) return CommandFailed(flags, outermost);
    // The player was shown the test cost and never pays more than that.
    const int32_t result = applyCost <= cost ? applyCost : cost;
    args.output = applyArgs.output;

    GameCommandNesting--;
    // Skipping the cash check does not skip the booking; only the free flag does. With a test cost
    // of 100, an apply cost of 80 books 80 and one of 120 books 100.
    if (outermost && !(flags & GameCommandFlagFree)) {
        CashSpend(result);
        if (result != 0) MoneyEffectShow(result);
    }
    return result;
}

int32_t GameCommandExecute(GameCommand command, uint16_t flags, GameCommandArgs& args) {
    return GameCommandRun(GameCommandTable[int(command)], flags, args);
}

NamePartResult GameCommandNamePart(uint16_t flags, const GameCommandArgs& args,
                                   char (&name)[GameCommandNameLength + 1]) {
    const uint32_t part = args.values[0];
    if (part > 2) return NamePartResult::Invalid;
    char bytes[NamePartBytes];
    for (int word = 0; word < 3; word++) {
        const uint32_t value = args.values[1 + word];
        for (int i = 0; i < 4; i++)
            bytes[word * 4 + i] = static_cast<char>(value >> (8 * i));
    }
    // Parts 1 and 2 wait in the buffer at offsets 0 and 12 until part 0 completes the name; a test
    // pass stores nothing.
    if (part != 0) {
        if (flags & GameCommandFlagApply)
            std::memcpy(NamePartBuffer + (part - 1) * NamePartBytes, bytes, NamePartBytes);
        return NamePartResult::Stored;
    }
    char whole[NamePartBytes * 3];
    std::memcpy(whole, NamePartBuffer, sizeof NamePartBuffer);
    std::memcpy(whole + sizeof NamePartBuffer, bytes, NamePartBytes);
    int length = 0;
    while (length < GameCommandNameLength && whole[length] != '\0') {
        name[length] = whole[length];
        length++;
    }
    name[length] = '\0';
    return NamePartResult::Complete;
}

void GameCommandNameSplit(const char* name, GameCommandArgs (&parts)[3]) {
    // The zero fill ends a short name and, as all three parts are sent, clears what an earlier
    // name left in the buffer.
    char whole[NamePartBytes * 3] = {};
    const size_t length = std::strlen(name);
    std::memcpy(whole, name, length < sizeof whole ? length : sizeof whole);
    constexpr uint32_t PartNumbers[3] = {1, 2, 0};
    for (int p = 0; p < 3; p++) {
        parts[p].values[0] = PartNumbers[p];
        for (int word = 0; word < 3; word++) {
            uint32_t value = 0;
            // Packs the low byte first: "Abc" gives 0x00636241. Without the uint8_t cast, a
            // negative char would sign-extend over the bytes above it.
            for (int i = 0; i < 4; i++)
                value |= static_cast<uint32_t>(static_cast<uint8_t>(whole[p * NamePartBytes + word * 4 + i]))
                         << (8 * i);
            parts[p].values[1 + word] = value;
        }
    }
}

int32_t GameCommandNameSend(GameCommand command, uint16_t errorTitle, int32_t subject, const char* name) {
    GameCommandArgs parts[3];
    GameCommandNameSplit(name, parts);
    int32_t result = GameCommandFailure;
    for (GameCommandArgs& part : parts) {
        part.x = subject;
        result = GameCommandSend(command, errorTitle, GameCommandFlagApply, part);
        if (result == GameCommandFailure) break;
    }
    return result;
}
