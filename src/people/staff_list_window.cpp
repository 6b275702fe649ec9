#include "people/staff_list_window.h"

// The window comes with the staff.
void StaffListWindowOpen() {}
