#include "people/staff.h"

void StaffReset() {}
void StaffListTabReset() {}
void StaffPayWages() {}
