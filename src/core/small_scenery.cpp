#include "core/small_scenery.h"

// Until the object tables exist no type has a name of its own.
uint16_t SmallSceneryNameText(uint8_t) {
    return 0xffff;
}
