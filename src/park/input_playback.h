#pragma once
// Input recording, playback and the title sequence.
#include <cstdint>

extern uint8_t InputRecordMode; // 0 = neither recording nor playing back

void TitleSequenceReset();
void TitleSequenceStep();
