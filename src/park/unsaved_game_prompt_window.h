#pragma once
// The prompt that asks whether to save before a game that has run a while unsaved is left.

// Opens the prompt for the stored LeaveKind, pausing the game while it is open.
void UnsavedGamePromptOpen();
void UnsavedGamePromptClose();
