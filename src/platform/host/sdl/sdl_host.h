#pragma once
// The real window: SDL2 video, input and cursors.
#include <string>

#include "platform/host/host.h"

// Brings SDL's video up; false with the reason when there is no display to open a window on.
bool SdlHostStart(std::string* error);
void SdlHostStop();
const HostOps* SdlHost();
