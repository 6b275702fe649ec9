#include "ui/map_window.h"

void MapWindowOpen() {}
