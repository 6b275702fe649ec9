#pragma once
// One screen-sized view of the park, for a picture of it before the main view exists.
#include "gfx/draw_target.h"
#include "paint/viewport_record.h"

// A viewport over the whole target, on the saved view (its centre and zoom, in the rotation the
// load restored), else centred on the park entrance, else on the middle of the map.
ViewportRecord ParkViewViewport(const DrawTarget& target);
void ParkViewRender(const DrawTarget& target);
