#pragma once
// The one dialog that may be open at a time, the prompt or the file dialog: its input and the
// answers of a script. Every function that takes an event returns true when a dialog took it, so
// the message pump passes on what it returns false for. Mouse positions are in pixels of the
// presented frame.
#include <cstdint>
#include <string>

enum class DialogKind : uint8_t {
    None,
    Prompt,
    FileOpen,
    FileSave,
};

enum DialogButton : int32_t {
    DialogButtonOk = 1,
    DialogButtonCancel = 2,
};

inline constexpr int DialogEditSize = 260; // the edit buffers, with the terminating 0

DialogKind DialogOpenKind();
bool DialogKeyDown(uint32_t virtualKey);
// A typed character: Latin-1, or the backspace the system sends for its key.
bool DialogCharacter(uint32_t code);
bool DialogMouseDown(int32_t x, int32_t y);
bool DialogMouseUp(int32_t x, int32_t y);
// As if the player had typed `text` into the dialog's field and pressed OK; a file dialog that
// asks whether to replace a file takes any answer as yes. False when no dialog is open.
bool DialogAnswer(const char* text);
// As if the player had pressed Cancel; a file dialog that asks whether to replace a file goes back
// to its list. False when no dialog is open.
bool DialogCancel();

// --- For the prompt and the file dialog --------------------------------------------------------

struct DialogSetup {
    DialogKind kind;
    bool modal;
    std::string caption;
    std::string text;    // the prompt's line
    std::string edit;    // initial text of the field
    bool selectAll;      // typing replaces the initial text
    std::string folder;  // the file dialog's folder; empty: the current one
    std::string pattern; // the file dialog's pattern, e.g. "*.SV4"
    // A modeless prompt reports here when it ends.
    char* editBuffer;
    int* done;
    int* button;
};

// False when a dialog is open already.
bool DialogOpen(const DialogSetup& setup);
// Pumps messages until the modal dialog is answered; cancels it when no answer can come.
// The button that ended it.
int32_t DialogRunModal();
// The field's text when the dialog ended with OK: for a file dialog the full chosen path.
const std::string& DialogResultText();
