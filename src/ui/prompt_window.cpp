/*
 * Runs one modeless text prompt at a time, with all its state in TextPrompt. Opening formats the
 * texts and hands the dialog pointers into that record. Polling then waits for the dialog to end,
 * filters the answer and sends it to the owner, looked up by class and number. An ownerClass of
 * 0xFF means nobody is waiting.
 */
#include "ui/prompt_window.h"

#include "gfx/text_format.h"
#include "platform/prompt.h"
#include "ui/window_manager.h"

TextPromptRecord TextPrompt = {{}, {}, {}, 0, 0, 0xFF, 0, WidgetNone};

namespace {

constexpr WindowClass ClassNone = 0xFF;
constexpr int ButtonCancel = 2;

bool Kept(uint8_t c) {
    return (c >= 0x20 && c <= 0x7A) || c == 0xA3 || c == 0xAB || c == 0xBB || c >= 0xBF;
}

// The owner may open a new prompt from its handler.
void OwnerTell(WindowClass ownerClass, uint16_t ownerNumber, WidgetIndex widget, const char* text) {
    if (WindowRecord* owner = WindowFind(ownerClass, ownerNumber)) WindowSendTextInput(*owner, widget, text);
}

} // namespace

void TextPromptFilter(char* text) {
    // Compacts in place: out never passes in, so the terminator always fits. "A|B" becomes "AB",
    // as 0x7C is not kept.
    char* out = text;
    for (const char* in = text; *in != 0; in++)
        if (Kept(uint8_t(*in))) *out++ = *in;
    *out = 0;
}

void TextPromptOpen(uint16_t title, uint16_t message, uint16_t text, WidgetIndex widget,
                    const WindowRecord& w) {
    TextPromptClose();
    const WindowClass windowClass = w.windowClass;
    const uint16_t number = w.number;
    TextPrompt.widget = widget;
    FormatArguments titleArgs = FormatArgumentsOver(FormatArgs, 8);
    FormatText(title, titleArgs, TextPrompt.title);
    FormatArguments messageArgs = FormatArgumentsOver(FormatArgs + 8, 8);
    FormatText(message, messageArgs, TextPrompt.message);
    FormatArguments textArgs = FormatArgumentsOver(FormatArgs + 16, 8);
    FormatText(text, textArgs, TextPrompt.text);
    // A 1 left from the last dialog would make the first poll end this one.
    TextPrompt.done = 0;
    if (PromptOpen(TextPrompt.title, TextPrompt.message, TextPrompt.text, &TextPrompt.done,
                   &TextPrompt.button)) {
        TextPrompt.ownerClass = windowClass;
        TextPrompt.ownerNumber = number;
    } else {
        TextPrompt.ownerClass = ClassNone;
    }
}

void TextPromptPoll() {
    if (TextPrompt.ownerClass == ClassNone) return;
    if (WindowFind(TextPrompt.ownerClass, TextPrompt.ownerNumber) == nullptr) {
        TextPrompt.ownerClass = ClassNone;
        TextPromptClose();
        return;
    }
    // A dialog that vanished without setting done also counts as ended, and the owner then gets
    // null, as for a cancel.
    const bool ended = TextPrompt.done == 1 || !PromptIsOpen();
    if (!ended) return;
    const bool entered = TextPrompt.done == 1 && TextPrompt.button != ButtonCancel;
    if (entered) TextPromptFilter(TextPrompt.text);
    OwnerTell(TextPrompt.ownerClass, TextPrompt.ownerNumber, TextPrompt.widget,
              entered ? TextPrompt.text : nullptr);
    // A prompt the handler opened in its place stays open.
    if (TextPrompt.done == 1 || !PromptIsOpen()) TextPromptClose();
}

void TextPromptClose() {
    PromptClose();
    TextPromptFilter(TextPrompt.text);
    if (TextPrompt.ownerClass == ClassNone) return;
    const WindowClass ownerClass = TextPrompt.ownerClass;
    // Cleared before the owner is told, so a prompt opened by its handler neither notifies it
    // again nor loses its new owner.
    TextPrompt.ownerClass = ClassNone;
    OwnerTell(ownerClass, TextPrompt.ownerNumber, TextPrompt.widget, nullptr);
}
