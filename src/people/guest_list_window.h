#pragma once
// The guest list: every guest, or guests grouped by thought or by where they are.

// Opens the guest list, or brings the open one to the front.
void GuestListWindowOpen();
