/*
 * Turns the item chosen in the scenery window into a map selection while the pointer moves and
 * into a placing command when the button is pressed. Both paths go through PlacementUnder, which
 * classes the item by number and picks the matching part of the map, so the press lands where the
 * selection would be drawn for the same point. No placement is kept between events: each one picks
 * again, and an x of PickNone means there is nothing to show or place.
 */
#include "core/scenery_map_tool.h"

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_tool.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/scenery_tool.h"
#include "core/scenery_window.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "gfx/interface_images.h"
#include "paint/screen_pick.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/window_manager.h"

namespace {

constexpr uint16_t TextCantConstructThisHere = 945; // "Can't construct this here..."

ToolbarToolOwner SceneryToolOwner = {WindowClassTopToolbar, 0, 10};

// What the chosen item is and where under the pointer it would go.
enum class ItemKind : uint8_t { None, SmallFullTile, SmallQuarter, FootpathItem, Wall, Large };
// When x is PickNone the other fields carry no usable position, so callers test x first. A
// FootpathItem with a picked position has a non-null path, which Place dereferences without a
// check.
struct Placement {
    ItemKind kind;
    int32_t x; // tile corner, or PickNone
    int32_t y;
    uint8_t part;     // quarter or edge
    MapElement* path; // a footpath item's path
    uint8_t selectionType;
};

uint16_t ChosenItem() {
    return SceneryTab < SceneryTabCount ? SceneryTabSelection[SceneryTab] : SceneryItemNone;
}

// Item numbers share one range, split by kind. The tests must run from the highest first number
// down, since a large item would also pass the wall and footpath tests. Subtracting the first
// number gives the index within the kind: SceneryItemWallFirst + 2 is wall 2. An index past its
// table's count gives None.
ItemKind KindOf(uint16_t item) {
    if (item == SceneryItemNone) return ItemKind::None;
    if (item >= SceneryItemLargeFirst)
        return item - SceneryItemLargeFirst < LargeSceneryObjectCount ? ItemKind::Large : ItemKind::None;
    if (item >= SceneryItemWallFirst)
        return item - SceneryItemWallFirst < WallTypeCount ? ItemKind::Wall : ItemKind::None;
    if (item >= SceneryItemFootpathFirst)
        return item - SceneryItemFootpathFirst < FootpathAdditionCount ? ItemKind::FootpathItem
                                                                       : ItemKind::None;
    if (item >= SmallSceneryTypeCount) return ItemKind::None;
    // The count check above must stay ahead of this lookup, as the item number indexes the table
    // directly.
    return (SmallSceneryObjectTable[item].flags & SmallSceneryFullTile) ? ItemKind::SmallFullTile
                                                                        : ItemKind::SmallQuarter;
}

Placement PlacementUnder(ScreenPoint at) {
    const ItemKind kind = KindOf(ChosenItem());
    Placement placement{kind, PickNone, 0, 0, nullptr, MapSelectionTypeFull};
    // Starting at PickNone lets a terrain miss fall through to the copy at the end and still
    // report no position.
    TilePart tile{PickNone, 0, 0, nullptr};
    switch (kind) {
    case ItemKind::None:
        return placement;
    case ItemKind::SmallQuarter:
        tile = ScreenToTileQuarter(at.x, at.y);
        placement.selectionType = uint8_t(MapSelectionTypeQuarter0 + tile.part);
        break;
    case ItemKind::Wall:
        tile = ScreenToTileEdge(at.x, at.y);
        placement.selectionType = uint8_t(MapSelectionTypeEdge0 + tile.part);
        break;
    case ItemKind::FootpathItem: {
        const PickResult pick = ScreenPick(at.x, at.y, PickOnly(PickIgnoreKind(PaintKindFootpath)));
        if (pick.kind == 0 || pick.object.element == nullptr) return placement;
        tile = {pick.x, pick.y, 0, pick.object.element};
        break;
    }
    case ItemKind::SmallFullTile:
    case ItemKind::Large: {
        const MapPoint point = ScreenToMapTerrain(at.x, at.y);
        // Clearing the low bits moves the point down to its tile's corner. PickNone must skip
        // this, or the mask could change it into a value callers no longer recognise.
        if (point.x != PickNone) tile = {point.x & ~(TileSize - 1), point.y & ~(TileSize - 1), 0, nullptr};
        break;
    }
    }
    placement.x = tile.x;
    placement.y = tile.y;
    placement.part = tile.part;
    placement.path = tile.element;
    return placement;
}

void Place(const Placement& placement) {
    const uint16_t item = ChosenItem();
    const int32_t x = placement.x, y = placement.y;
    switch (placement.kind) {
    case ItemKind::None:
        return;
    case ItemKind::SmallFullTile:
        SmallSceneryPlaceSend(x, y, uint8_t(item), 0, TextCantConstructThisHere);
        return;
    // Flipping bit 1 turns quarters 0, 1, 2, 3 into 2, 3, 0, 1.
    case ItemKind::SmallQuarter:
        // The pick numbers quarters one way, the placing command the other.
        SmallSceneryPlaceSend(x, y, uint8_t(item), uint8_t(placement.part ^ 2), TextCantConstructThisHere);
        return;
    case ItemKind::Wall:
        WallPlaceSend(x, y, placement.part, uint8_t(item - SceneryItemWallFirst), SceneryPrimaryColour,
                      TextCantConstructThisHere);
        return;
    case ItemKind::Large:
        // The view's rotation is taken off the chosen one, and the mask wraps negative results: 0
        // - 1 becomes 3.
        LargeSceneryPlaceSend(x, y, uint8_t((SceneryRotation - CurrentRotation) & 3),
                              uint8_t(item - SceneryItemLargeFirst), SceneryPrimaryColour,
                              ScenerySecondaryColour, TextCantConstructThisHere);
        return;
    case ItemKind::FootpathItem: {
        const MapElement& path = *placement.path;
        // This command takes tile indexes, unlike the world positions sent above, and repeats the
        // path's own height, type and slope.
        FootpathPlaceSend(x / TileSize, y / TileSize, path.baseHeight, path.PathType(), path.PathSlope(),
                          uint8_t(item - SceneryItemFootpathFirst), GameCommandFlagApply,
                          TextCantConstructThisHere);
        return;
    }
    }
}

} // namespace

void SceneryToolButtonClick(WindowRecord& toolbar, WidgetIndex widget) {
    SceneryToolOwner = {toolbar.windowClass, toolbar.number, widget};
    // A true result ends the click before the building flag is set or the window opened.
    if (ToolSet(toolbar, widget, CursorArrow)) return;
    InputFlags |= InputFlagBuildingTool;
    SceneryWindowOpen();
}

void SceneryToolUpdate(WindowRecord&, WidgetIndex, ScreenPoint at) {
    MapSelectionInvalidate();
    // Cleared before picking, so a pointer over nothing suitable leaves no stale rectangle behind.
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
    const Placement placement = PlacementUnder(at);
    if (placement.x == PickNone) return;
    ToolSelectionShow({placement.x, placement.y, placement.x, placement.y}, placement.selectionType);
}

void SceneryToolDown(WindowRecord&, WidgetIndex, ScreenPoint at) {
    const Placement placement = PlacementUnder(at);
    if (placement.x == PickNone) return;
    Place(placement);
}

// One placement per press: dragging places nothing more.
void SceneryToolDrag(WindowRecord&, WidgetIndex, ScreenPoint) {}
void SceneryToolUp(WindowRecord&, WidgetIndex, ScreenPoint) {}

void SceneryToolAbort(WindowRecord&, WidgetIndex) {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~MapSelectionFlagRectangle;
}

bool ToolbarWidget10IsActive() {
    return ToolOwnedBy(SceneryToolOwner);
}
