#include "core/footpath_window.h"

void FootpathWindowOpen() {}
