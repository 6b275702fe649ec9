/*
 * Turns a choice of research funding level or of priorities into one game command and carries it
 * out. The two senders pack a selector and a value into the arguments. ResearchFundingSet reads
 * them back, refuses a level out of range, and changes the park record only when the apply flag is
 * set.
 */
#include <cstdint>

#include "core/game_state_image.h"
#include "park/research.h"
#include "ui/window_invalidate.h"

int32_t ResearchFundingSet(uint16_t flags, GameCommandArgs& args) {
    GameCommandPositionAtViewCentre();
    const bool fundingLevel = args.values[0] == 0;
    const uint32_t value = args.values[1];
    if (fundingLevel && value >= ResearchFundingLevelCount) return GameCommandFail(GameCommandNoText);
    if (flags & GameCommandFlagApply) {
        ParkRecord& park = GameState.parkRecord;
        if (fundingLevel) {
            park.researchFundingLevel = uint8_t(value);
            // Called once the new level is stored, so that it sees that level.
            ResearchExpectedDate();
        } else {
            park.researchPriorities = uint8_t(value & ResearchCategoriesAll);
        }
        WindowInvalidateByClass(WindowClassResearch);
    }
    return 0;
}

int32_t ResearchFundingLevelSend(uint8_t level, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, 0, level);
    return GameCommandSend(GameCommand::ResearchFundingSet, TextCantChangeResearch, flags, args);
}

int32_t ResearchPrioritiesSend(uint8_t priorities, uint16_t flags) {
    GameCommandArgs args = GameCommandArgsAt(0, 0, 0, 1, priorities);
    return GameCommandSend(GameCommand::ResearchFundingSet, TextCantChangeResearch, flags, args);
}
