#include "park/park_window.h"

// The window itself comes with the window manager.
void ParkWindowOpenObjectivePage() {}
