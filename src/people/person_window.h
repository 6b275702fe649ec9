#pragma once
// The window of one guest or staff member, and the prompt before a staff member is sacked.
#include <cstdint>

// Opens the window of the person entity, or brings the open one to the front: a guest's window or
// a staff member's, on its view page.
void PersonWindowOpen(uint16_t person);
// The same, only when the entity is a person of that kind (a news subject from a file).
void PersonWindowOpenOfKind(uint16_t person, bool staff);
void GuestWindowOpen(uint16_t guest);
// A member still waiting to be placed gets its pick-up tool at once.
void StaffWindowOpen(uint16_t member);
// The staff window's patrol-area button, which the staff list's finder presses.
inline constexpr int16_t StaffWindowPatrolButton = 12;
// Asks whether the staff member is to be sacked.
void StaffFireConfirmOpen(uint16_t member);
