#pragma once
#include <cstdint>

inline constexpr uint16_t FatalErrorTitle = 836; // "Game Initialization Failed"

// Records the report, quits, and abandons the frame: does not return.
[[noreturn]] void FatalErrorAbort(uint16_t titleTextId, uint16_t messageTextId);
// As FatalErrorAbort, with a code in the report's dump; message 0xffff shows no message.
[[noreturn]] void FatalErrorWithCode(uint32_t code, uint16_t messageTextId);
void ProgramQuit();
