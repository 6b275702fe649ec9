#pragma once
// The prompt: a caption, a line of explanation, a field of text, OK and Cancel. Modal (the call
// returns with the answer) or modeless (the game polls for it frame by frame). The edit buffers
// hold DialogEditSize bytes.
#include <cstdint>

// The button that closed it (1 OK, 2 Cancel), or -1 when it cannot be shown. The buffer gives the
// initial text and takes the answer on OK.
int32_t PromptModal(const char* caption, const char* text, char* editBuffer);
// 1 when the prompt was opened (*done := 0 at once); 0 when one is open already. When it ends,
// *button := 1 or 2 and *done := 1; on OK the buffer holds the answer. An initial text is all
// selected, so typing replaces it.
int32_t PromptOpen(const char* caption, const char* text, char* editBuffer, int* done, int* button);
// 1 while the modeless prompt is open.
int32_t PromptIsOpen();
// Ends the modeless prompt with Cancel; 1 when one was open, else 0.
int32_t PromptClose();
