/*
 * Fills a DialogSetup for a prompt and hands it to the dialog module, which runs it to its end for
 * PromptModal or leaves it open for PromptOpen. One flag remembers that the open prompt is the
 * modeless one, and PromptIsOpen checks it against the dialog now open before PromptOpen and
 * PromptClose act on it.
 */
#include "platform/prompt.h"

#include "platform/dialog.h"

namespace {

bool ModelessPromptOpen;

DialogSetup PromptSetup(const char* caption, const char* text, const char* editBuffer) {
    DialogSetup setup{};
    setup.kind = DialogKind::Prompt;
    setup.caption = caption != nullptr ? caption : "";
    setup.text = text != nullptr ? text : "";
    setup.edit = editBuffer != nullptr ? editBuffer : "";
    return setup;
}

} // namespace

int32_t PromptModal(const char* caption, const char* text, char* editBuffer) {
    DialogSetup setup = PromptSetup(caption, text, editBuffer);
    setup.modal = true;
    setup.editBuffer = editBuffer;
    if (!DialogOpen(setup)) return -1;
    return DialogRunModal();
}

int32_t PromptOpen(const char* caption, const char* text, char* editBuffer, int* done, int* button) {
    if (PromptIsOpen()) return 0;
    DialogSetup setup = PromptSetup(caption, text, editBuffer);
    setup.selectAll = true;
    setup.editBuffer = editBuffer;
    setup.done = done;
    setup.button = button;
    if (!DialogOpen(setup)) return 0;
    ModelessPromptOpen = true;
    if (done != nullptr) *done = 0;
    return 1;
}

int32_t PromptIsOpen() {
    // The prompt ends itself when answered; what is open now tells whether it still is.
    ModelessPromptOpen = ModelessPromptOpen && DialogOpenKind() == DialogKind::Prompt;
    return ModelessPromptOpen ? 1 : 0;
}

int32_t PromptClose() {
    if (!PromptIsOpen()) return 0;
    // The check above keeps this from cancelling a dialog of another kind or a modal prompt.
    DialogCancel();
    ModelessPromptOpen = false;
    return 1;
}
