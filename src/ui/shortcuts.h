#pragma once
// Keyboard shortcuts: one table of 31 actions, each with a key and an optional modifier, kept in
// the settings block; and the two windows that show and change them.
#include <cstdint>

inline constexpr int ShortcutActionCount = 31;
inline constexpr uint16_t ShortcutActionNameFirst = 2500; // the name of action n is text 2500 + n
inline constexpr uint16_t ShortcutKeyNameFirst = 2531;    // the name of key code k is text 2531 + k
inline constexpr uint16_t ShortcutUnassigned = 0xFFFF;
// The shortcut list's rows: the key column, and the last pixel of a row left of the scroll bar. The
// widest action name ends before the key column, and "SHIFT + " with the widest key name ends in the row.
inline constexpr int32_t ShortcutsKeyColumn = 183;
inline constexpr int32_t ShortcutsRowRight = 318;

// Modifier bits: 1 shift, 2 control; rebuilt every frame from the keyboard state.
extern uint8_t ModifierKeys;
// The action the change window is assigning a key to.
extern uint8_t ShortcutChangeAction;

void ShortcutKeysInit();
// Writes the 31 default keys.
void ShortcutKeysReset();
// Once a frame: the pending screenshot, edge and arrow-key scrolling and the queued key presses.
void ShortcutKeysProcess();
// The action's key as key | modifier << 8; ShortcutUnassigned for none.
uint16_t ShortcutKeyWord(int action);
// Opens the keyboard shortcuts window (class 0x24).
void ShortcutKeysWindow();
// Opens the change window (class 0x25) for the action, closing any other.
void ShortcutChangeWindowOpen(uint8_t action);
