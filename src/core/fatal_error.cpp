/*
 * Leaves an error report for the user and then shuts the program down. The report's fields are
 * written first and ErrorReportPending is set after them; the quit request follows, and abandoning
 * the frame comes last because it ends the calling function.
 */
#include "core/fatal_error.h"

#include <cstdio>

#include "core/game_tick.h"
#include "gfx/game_text.h"
#include "platform/error_report.h"
#include "platform/input_events.h"
#include "ui/sound.h"

void ProgramQuit() {
    SoundShutdown();
    RequestQuit();
}

void FatalErrorAbort(uint16_t titleTextId, uint16_t messageTextId) {
    std::snprintf(ErrorReportCaption, sizeof ErrorReportCaption, "%s", GameTextGet(titleTextId));
    std::snprintf(ErrorReportText, sizeof ErrorReportText, "%s", GameTextGet(messageTextId));
    ErrorReportKind = 0;
    ErrorReportPending = 1;
    ProgramQuit();
    FrameAbandon();
}

void FatalErrorWithCode(uint32_t code, uint16_t messageTextId) {
    ErrorReportValues[0] = code;
    ErrorReportKind = 1;
    // 0xffff is tested before the lookup, so it is never passed on as a text id.
    std::snprintf(ErrorReportText, sizeof ErrorReportText, "%s",
                  messageTextId == 0xffff ? "" : GameTextGet(messageTextId));
    ErrorReportPending = 1;
    ProgramQuit();
    FrameAbandon();
}
