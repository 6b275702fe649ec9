#pragma once
// Keyboard shortcuts.

void ShortcutKeysInit();
// Takes the key presses of one frame.
void ShortcutKeysProcess();
