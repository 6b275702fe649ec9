/*
 * Sets aside the shared work buffer as static storage, zero-filled at start-up.
 */
#include "core/scratch_buffer.h"

uint8_t ScratchBuffer[ScratchBufferSize];
