#pragma once
// Staff: hiring, wages and the staff list.

void StaffReset();
void StaffListTabReset();
void StaffPayWages();
