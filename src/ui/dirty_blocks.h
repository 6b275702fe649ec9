#pragma once
// Dirty blocks and redraw.

void ScreenInvalidateAll();
