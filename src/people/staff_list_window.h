#pragma once
// The staff list: handymen, mechanics, security guards and entertainers, and hiring.

// Opens the staff list, or brings the open one to the front.
void StaffListWindowOpen();
