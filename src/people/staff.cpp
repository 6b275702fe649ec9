#include "people/staff.h"

void StaffReset() {}
void StaffListTabReset() {}
void StaffPayWages() {}
// Staff members live in the entity store; until the person record exists there are none to pay.
int32_t StaffWagesTotal() {
    return 0;
}
void StaffUniformColourApply(uint8_t, uint8_t) {}
