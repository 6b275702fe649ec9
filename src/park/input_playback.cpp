#include "park/input_playback.h"

uint8_t InputRecordMode;

void TitleSequenceReset() {}
void TitleSequenceStep() {}
