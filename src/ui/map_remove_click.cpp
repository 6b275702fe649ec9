/*
 * Turns a click on the screen into the removal of one map object. It first checks that the player
 * is building, then picks what is drawn under the point and hands it to the removal routine for
 * its kind. A click on nothing, or on a kind not listed, changes nothing.
 */
#include "ui/map_remove_click.h"

#include "core/footpath.h"
#include "core/large_scenery.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "paint/screen_pick.h"
#include "ui/input.h"
#include "ui/window_manager.h"

namespace {

// Objects a right click may take away only while the player is building.
bool Building() {
    // The building flag counts only together with an active tool; an open construction or footpath
    // window is enough by itself.
    return (InputFlags & InputFlagToolActive && InputFlags & InputFlagBuildingTool) ||
           WindowFind(WindowClassRideConstruction) != nullptr || WindowFind(WindowClassFootpath) != nullptr;
}

} // namespace

void MapObjectRemoveClick(int32_t x, int32_t y) {
    if (!Building()) return;
    const PickResult pick = ScreenPick(x, y, 0);
    MapElement* element = pick.object.element;
    if (element == nullptr) return;
    switch (pick.kind) {
    case PaintKindSmallScenery:
        SmallSceneryRemoveClicked(pick.x, pick.y, *element);
        break;
    case PaintKindLargeScenery:
        LargeSceneryRemoveClicked(pick.x, pick.y, *element);
        break;
    case PaintKindFootpath:
        FootpathRemoveClicked(pick.x, pick.y, *element);
        break;
    case PaintKindPathAddition:
        FootpathAdditionRemoveClicked(pick.x, pick.y, *element);
        break;
    case PaintKindWall:
        WallRemoveClicked(pick.x, pick.y, PickKindByte);
        break;
    default:
        break;
    }
}
