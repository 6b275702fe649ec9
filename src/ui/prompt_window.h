#pragma once
// The text prompt: a modeless platform dialog whose answer comes back to the asking window as
// OnTextInput.
#include <cstdint>

#include "platform/dialog.h"
#include "ui/window.h"
#include "ui/window_system.h"

// As large as the dialog's edit buffer, which the answer is written into.
inline constexpr int TextPromptBufferSize = DialogEditSize;
struct TextPromptRecord {
    char title[TextPromptBufferSize];
    char message[TextPromptBufferSize];
    char text[TextPromptBufferSize]; // the initial text and the answer
    int done;                        // 1 once the dialog ended
    int button;                      // 2: cancelled
    WindowClass ownerClass;          // 0xFF: no prompt
    uint16_t ownerNumber;
    WidgetIndex widget;
};
extern TextPromptRecord TextPrompt;

// The three texts are formatted with three consecutive 8-byte blocks of FormatArgs.
void TextPromptOpen(uint16_t title, uint16_t message, uint16_t text, WidgetIndex widget,
                    const WindowRecord& w);
void TextPromptPoll();
// TextPromptClose is in ui/window_system.h: the display code closes the prompt too.
// Keeps only the characters game texts may hold.
void TextPromptFilter(char* text);
