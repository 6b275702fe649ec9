/*
 * Carries out the commands that change the park's name, open state, entrance fee and staff
 * colours, and sends them. Each command checks its arguments first and alters the park only when
 * the apply flag is set, so a call without the flag just tells whether it would succeed. The
 * senders pack their values in the order the handlers read them and pass them on through the game
 * command calls, returning the result.
 */
#include <cstring>

#include "core/game_state_image.h"
#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "park/finance.h"
#include "park/park.h"
#include "park/park_window.h"
#include "people/staff.h"
#include "ui/dirty_blocks.h"
#include "ui/window_invalidate.h"

namespace {

// The park's name as the player sees it.
void ParkNameFormat(char (&name)[TextBufferSize]) {
    const ParkRecord& park = GameState.parkRecord;
    // The argument is copied into a local block of bytes, and the formatter reads its arguments
    // from there, not from the record.
    const uint32_t argument = park.nameArgument;
    uint8_t block[sizeof argument];
    std::memcpy(block, &argument, sizeof block);
    FormatArguments arguments = FormatArgumentsOver(block, sizeof block);
    FormatText(park.nameTextId, arguments, name);
}

} // namespace

int32_t ParkRename(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    char name[GameCommandNameLength + 1];
    // The name arrives over several calls. Until the last part is in, the call reports success
    // without touching the park.
    switch (GameCommandNamePart(flags, args, name)) {
    case NamePartResult::Invalid:
        return GameCommandFail(GameCommandNoText);
    case NamePartResult::Stored:
        return 0;
    case NamePartResult::Complete:
        break;
    }
    char current[TextBufferSize];
    ParkNameFormat(current);
    // An unchanged name succeeds early, without using up a user string. The comparison is with the
    // formatted text, so it also works for a name built from a stock text.
    if (StringsEqual(name, current)) return 0;
    if (name[0] == '\0') return GameCommandFail(TextInvalidParkName);
    // The park name's text takes one 32-bit argument, which the player's name stands in for.
    const uint16_t id = UserStringAllocate(name, 4);
    // The string is allocated even on a test call, so that a lack of room shows up then; the test
    // frees it again below.
    if (id == 0) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) {
        UserStringFree(id);
        return 0;
    }
    ParkRecord& park = GameState.parkRecord;
    const uint16_t old = park.nameTextId;
    // The record takes the new id before the old string is freed, so it does not refer to a freed
    // one in between.
    park.nameTextId = id;
    UserStringFree(old);
    ScreenInvalidateAll();
    return 0;
}

int32_t ParkOpenSet(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t open = args.values[0];
    if (open > 1) return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        ParkRecord& park = GameState.parkRecord;
        const uint32_t parkFlags = park.flags;
        const uint32_t wanted = open ? parkFlags | ParkFlagOpen : parkFlags & ~ParkFlagOpen;
        // Setting the state it already has changes nothing and redraws nothing.
        if (wanted != parkFlags) {
            park.flags = wanted;
            WindowInvalidateByClass(WindowClassPark);
        }
    }
    return 0;
}

int32_t ParkEntranceFeeSet(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t fee = args.values[0];
    // Checked on all 32 bits before the cast, since 65,537 would otherwise narrow to a fee of 1.
    if (fee > EntranceFeeHighest) return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        GameState.parkRecord.entranceFee = static_cast<uint16_t>(fee);
        WindowInvalidateByClass(WindowClassPark);
    }
    return 0;
}

int32_t StaffColourSet(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const uint32_t staffType = args.values[0];
    const uint32_t colour = args.values[1];
    // The staff type indexes the colour array below, so it must be under 3, and the colour under
    // 27.
    if (staffType >= StaffUniformTypeCount || colour >= UniformColourCount)
        return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        GameState.parkRecord.staffUniformColours[staffType] = static_cast<uint8_t>(colour);
        // The record keeps the colour, and this call passes it on to the staff themselves.
        StaffUniformColourApply(static_cast<uint8_t>(staffType), static_cast<uint8_t>(colour));
        ScreenInvalidateAll();
    }
    return 0;
}

int32_t ParkRenameSend(const char* name, uint16_t errorTitle) {
    return GameCommandNameSend(GameCommand::ParkRename, errorTitle, 0, name);
}

int32_t ParkOpenSetSend(bool open, uint16_t errorTitle, uint16_t flags) {
    // The first three arguments are not used by this command; the fourth becomes values[0], which
    // ParkOpenSet accepts only as 0 or 1.
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, open ? 1 : 0);
    return GameCommandSend(GameCommand::ParkOpenSet, errorTitle, flags, args);
}

int32_t ParkEntranceFeeSetSend(uint16_t fee, uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, fee);
    return GameCommandSend(GameCommand::ParkEntranceFeeSet, errorTitle, flags, args);
}

int32_t StaffColourSetSend(uint8_t staffType, uint8_t colour, uint16_t errorTitle, uint16_t flags) {
    // Staff type first, then colour, to match values[0] and values[1] in StaffColourSet.
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, staffType, colour);
    return GameCommandSend(GameCommand::StaffColourSet, errorTitle, flags, args);
}
