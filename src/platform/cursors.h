#pragma once
// The program's cursors: our own two-colour images with their hot spots, by resource id.
#include <cstdint>

#include "platform/host/host.h"

struct CursorResource {
    uint16_t id;
    const CursorImage* image;
};

inline constexpr int CursorResourceCount = 22;
extern const CursorResource CursorResources[CursorResourceCount];

// The cursor of a resource id, made once; 0 for an id the program does not carry.
HostCursor LoadCursorResource(uint16_t id);
// The system's arrow.
HostCursor LoadSystemCursor();
// Remembers the cursor as the one shown over the window and shows it now.
void SetGameCursor(HostCursor cursor);
// The arrow takes the place of the current cursor before it goes.
void DestroyGameCursor(HostCursor cursor);
HostCursor CurrentGameCursor();
// Shows the current cursor (the window asks when the pointer enters it).
void CursorShowCurrent();
// Forgets every cursor made (the host that made them is gone).
void CursorsReset();
