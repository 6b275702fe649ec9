/*
 * Runs the scenery window, where the player picks a tab, an item, a rotation and two colours. The
 * event handlers write these choices to the shared selection in core/scenery_tool.h, and Prepare,
 * Draw and ScrollDraw read them back on the next redraw. Opening the window rebuilds the tab lists
 * first, since layout, hit testing and drawing all depend on them. The window and the toolbar's
 * scenery tool end together: OnUpdate closes the window when the tool is no longer active, and
 * OnClose cancels a tool that still is.
 */
#include "core/scenery_window.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/footpath.h"
#include "core/large_scenery.h"
#include "core/scenery_map_tool.h"
#include "core/scenery_tool.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_format.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/sound.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 24;
constexpr int16_t Width = 420;
constexpr int16_t Height = 190;
constexpr int16_t TabTop = 17;
constexpr int16_t TabBottom = 43;
// Twelve buttons fit exactly: the last starts at 4 + 11 * 35 = 389 and ends at 389 + 30 = 419, the
// window's last column.
constexpr int16_t TabWidth = 31;
constexpr int32_t ItemCell = 40;
constexpr int32_t ItemColumns = 9;
constexpr uint16_t TextRotate = 1439;          // "Rotate 90°"
constexpr uint16_t TextPrimaryColour = 1190;   // "Select main colour"
constexpr uint16_t TextSecondaryColour = 1191; // "Select additional colour"
constexpr uint16_t TextColourNameFirst = 875;
constexpr uint16_t TextItemNameAndPrice = 1254;
constexpr uint16_t TextFootpathAdditionNameFirst = 1586;
constexpr int ColourCount = WindowColourCount;
constexpr uint8_t SoundClick = 4;

// The values index Widgets and are bit numbers in the widget masks, so the order here must match
// the array.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    TabPanel,
    TabFirst,
    Items = TabFirst + SceneryTabCount,
    Rotate,
    PrimaryColourSpacer,
    PrimaryColour,
    SecondaryColourSpacer,
    SecondaryColour,
    WidgetCount,
};
// The shortcut refers to the button by the number in the header, so a widget added before Rotate
// must change that number too.
static_assert(Rotate == SceneryWindowRotateButton);

// The left edge of 0 is provisional; TabsLayout sets the real one.
constexpr WidgetRecord Tab(int tab) {
    return MakeWidget(WidgetType::ImageButton, Colour, 0, TabWidth - 1, TabTop, TabBottom, ImageSceneryTabFirst + tab,
                      uint16_t(ScenerySetNameTextFirst + tab));
}

// The tab buttons move with the tabs the park has items for, and the caption names the tab.
WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::Frame, Colour, 0, Width - 1, 0, Height - 1),
    MakeWidget(WidgetType::Caption, Colour, 1, Width - 2, 1, 14, ScenerySetNameTextFirst),
    MakeWidget(WidgetType::CloseBox, Colour, Width - 13, Width - 3, 2, 13),
    MakeWidget(WidgetType::ImageButton, Colour, 0, Width - 1, TabBottom, Height - 1),
    Tab(0),
    Tab(1),
    Tab(2),
    Tab(3),
    Tab(4),
    Tab(5),
    Tab(6),
    Tab(7),
    Tab(8),
    Tab(9),
    Tab(10),
    Tab(11),
    MakeWidget(WidgetType::ScrollView, Colour, 3, 3 + ItemCell * ItemColumns + 12, TabBottom + 4, Height - 4,
               2, TextItemNameAndPrice),
    MakeWidget(WidgetType::ImageButton, Colour, Width - 30, Width - 7, TabBottom + 4, TabBottom + 27,
               ImageRotate90, TextRotate),
    MakeWidget(WidgetType::Empty, Colour, 0, 0, 0, 0),
    MakeWidget(WidgetType::ImageButton, Colour, Width - 30, Width - 7, TabBottom + 32, TabBottom + 55,
               WidgetContentNone, TextPrimaryColour),
    MakeWidget(WidgetType::Empty, Colour, 0, 0, 0, 0),
    MakeWidget(WidgetType::ImageButton, Colour, Width - 30, Width - 7, TabBottom + 60, TabBottom + 83,
               WidgetContentNone, TextSecondaryColour),
    WidgetEnd(),
};
// One record for each Widget value plus the end record. This checks the count only, not the order.
static_assert(std::size(Widgets) == WidgetCount + 1);

// Twelve bits starting at bit 4, which gives 0xfff0.
constexpr uint32_t TabsMask = ((1u << SceneryTabCount) - 1) << TabFirst;
constexpr uint32_t EnabledMask = (1u << CloseBox) | TabsMask | (1u << Items) | (1u << Rotate) |
                                 (1u << PrimaryColour) | (1u << SecondaryColour);

// What the pointer rests on in the item list, for its tooltip.
struct State {
    int16_t hoveredItem; // index in the tab's list, -1 none
};

// The clamp keeps the index inside SceneryTabLists whatever SceneryTab holds.
const uint16_t* TabItems() {
    return SceneryTabLists[std::min<int>(SceneryTab, SceneryTabCount - 1)];
}

// Relies on the end marker that SceneryListsRebuild writes to every list; an empty tab counts 0.
int TabItemCount() {
    int count = 0;
    while (TabItems()[count] != SceneryItemNone)
        count++;
    return count;
}

// What the item shows in the window: its picture as the tool would place it, or none.
uint32_t ItemImage(uint16_t item) {
    // The id's range tells its kind. Large objects are tested before walls because their ids also
    // lie above SceneryItemWallFirst: 0x305 is large object 5, while 0x21c is wall type 28. An id
    // beyond its table has no picture.
    if (item < SceneryItemFootpathFirst) {
        if (item >= SmallSceneryTypeCount) return WidgetContentNone;
        const SmallSceneryObject& object = SmallSceneryObjectTable[item];
        // An object's views for the four rotations are consecutive images, so the rotation is
        // simply added.
        const uint32_t image = object.baseImage + SceneryRotation;
        if (!(object.flags & SmallSceneryTwoColours)) return image;
        return ImageIdWithTwoRemaps(image, SceneryPrimaryColour, ScenerySecondaryColour);
    }
    if (item >= SceneryItemLargeFirst) {
        const int object = item - SceneryItemLargeFirst;
        if (object >= LargeSceneryObjectCount) return WidgetContentNone;
        return LargeSceneryObjectTable[object].baseImage + SceneryRotation;
    }
    if (item >= SceneryItemWallFirst) {
        const int type = item - SceneryItemWallFirst;
        if (type >= WallTypeCount) return WidgetContentNone;
        return WallImageTable[type];
    }
    // Only footpath additions, 0x100 to 0x1ff, get here; their cells stay without a picture.
    return WidgetContentNone;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) {
        // Return at once, so that the record is not used after its window has closed.
        WindowClose(&w);
        return;
    }
    if (widget >= TabFirst && widget < TabFirst + SceneryTabCount) {
        SceneryWindowTabSelect(uint8_t(widget - TabFirst));
        return;
    }
    if (widget == Rotate) {
        // The mask wraps the turn: 3 + 1 = 4 becomes 0.
        SceneryRotation = uint8_t((SceneryRotation + 1) & 3);
        WindowInvalidate(&w);
    }
}

void ColourDropdownOpen(WindowRecord& w, WidgetIndex widget, uint8_t current) {
    const WidgetRecord& owner = w.widgets[widget];
    // A click opens the list and leaves it open for the next click to choose from.
    DropdownOpen(ColourCount, Colour, w.x + owner.left, w.y + owner.top, owner.bottom - owner.top + 1, 120,
                 true);
    for (int colour = 0; colour < ColourCount; colour++)
        DropdownItems.texts[colour] = uint16_t(TextColourNameFirst + colour);
    // A bit mask with one bit per entry, so the current colour is marked by its own bit.
    DropdownItems.checked = uint64_t(1) << current;
}

// The list opens on the press; the choice comes back later through OnDropdown, with the same
// widget as its owner.
void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    if (widget == PrimaryColour) ColourDropdownOpen(w, widget, SceneryPrimaryColour);
    if (widget == SecondaryColour) ColourDropdownOpen(w, widget, ScenerySecondaryColour);
}

void OnDropdown(WindowRecord& w, int16_t item, WidgetIndex owner) {
    // A negative or too large entry leaves both colours as they were.
    if (item < 0 || item >= ColourCount) return;
    if (owner == PrimaryColour) SceneryPrimaryColour = uint8_t(item);
    if (owner == SecondaryColour) ScenerySecondaryColour = uint8_t(item);
    WindowInvalidate(&w);
}

// Gives back the gridlines taken in SceneryWindowOpen. The check matters when OnUpdate closes the
// window because another tool has taken over: that tool must not be cancelled.
void OnClose(WindowRecord&) {
    GridlinesShowRelease();
    if (ToolbarWidget10IsActive()) ToolCancel();
}

void OnUpdate(WindowRecord& w) {
    if (!ToolbarWidget10IsActive()) WindowClose(&w);
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    // Rounds up to whole rows: 10 items give (10 + 8) / 9 = 2 rows, 80 pixels high.
    const int rows = (TabItemCount() + ItemColumns - 1) / ItemColumns;
    return {0, rows * ItemCell};
}

// The item of the tab's list in the cell at the content point, or -1.
int ItemAt(ScreenPoint content) {
    // Negative values need their own test because division rounds toward zero, so -5 / 40 would
    // land in cell 0. An x past the ninth column would otherwise count as the next row.
    if (content.x < 0 || content.y < 0 || content.x >= ItemCell * ItemColumns) return -1;
    // The point (85, 50) is row 1, column 2, so index 9 + 2 = 11. ScrollDraw places its cells by
    // the same rule.
    const int index = content.y / ItemCell * ItemColumns + content.x / ItemCell;
    return index < TabItemCount() ? index : -1;
}

// Its name and what placing it costs.
struct ItemNameAndPrice {
    uint16_t name;
    int32_t price;
};
// Walls and large objects have no names of their own and take the tab's. Small and large objects
// are priced in units of SceneryPriceUnit, while the wall and footpath tables are used as they
// stand.
ItemNameAndPrice ItemDescription(uint16_t item) {
    const uint16_t setName =
        uint16_t(ScenerySetNameTextFirst + std::min<int>(SceneryTab, SceneryTabCount - 1));
    if (item < SceneryItemFootpathFirst) {
        if (item >= SmallSceneryTypeCount) return {setName, 0};
        return {SmallSceneryNameText(uint8_t(item)), SmallSceneryPriceTable[item].price * SceneryPriceUnit};
    }
    if (item >= SceneryItemLargeFirst) {
        const int object = std::min(item - SceneryItemLargeFirst, LargeSceneryObjectCount - 1);
        return {setName, LargeSceneryObjectTable[object].price * SceneryPriceUnit};
    }
    if (item >= SceneryItemWallFirst)
        return {setName, WallTypeCost[std::min(item - SceneryItemWallFirst, WallTypeCount - 1)]};
    // Only ids from 0x100 to 0x1ff are left here: 0x103 is addition 3, named by text 1589. An id
    // past the table takes the last addition.
    const int addition = std::min(item - SceneryItemFootpathFirst, FootpathAdditionCount - 1);
    return {uint16_t(TextFootpathAdditionNameFirst + addition), FootpathAdditionPrice[addition]};
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    State& state = WindowStateOf<State>(w);
    const int16_t index = int16_t(ItemAt(content));
    // Moving within one cell must not close the tooltip that is showing.
    if (index == state.hoveredItem) return;
    state.hoveredItem = index;
    // A new item gets its own tooltip.
    TooltipClose();
}

bool OnTooltip(WindowRecord& w, WidgetIndex widget) {
    if (widget != Items) return true;
    const int16_t index = WindowStateOf<State>(w).hoveredItem;
    // The index is checked against the current list because a tab change leaves hoveredItem in
    // place, and the new tab may have fewer items.
    if (index < 0 || index >= TabItemCount()) return false;
    const ItemNameAndPrice description = ItemDescription(TabItems()[index]);
    // The arguments are packed by byte offset: the name takes bytes 0 and 1, and the price follows
    // from byte 2.
    FormatArgsSet16(0, description.name);
    FormatArgsSet32(2, uint32_t(description.price));
    return true;
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    const int index = ItemAt(content);
    if (index < 0) return;
    // Stores the item's id for this tab only, so each tab remembers its own choice.
    SceneryTabSelection[SceneryTab] = TabItems()[index];
    SoundPlay(SoundClick, w.x + w.width / 2);
    WindowInvalidate(&w);
}

// Only the tabs with items have a button, side by side.
void TabsLayout() {
    for (int tab = 0; tab < SceneryTabCount; tab++) {
        WidgetRecord& widget = Widgets[TabFirst + tab];
        const int16_t x = SceneryTabButtonX[tab];
        // The type is set both ways, so a tab that was hidden gets its button back once it has
        // items.
        widget.type = x == SceneryTabHidden ? WidgetType::Empty : WidgetType::ImageButton;
        widget.left = x == SceneryTabHidden ? 0 : x;
        widget.right = int16_t(widget.left + TabWidth - 1);
    }
}

// Laying out the tabs here lets an open window follow a rebuild of the lists. Assigning
// pressedWidgets clears the other bits, so just the current tab looks pressed: tab 2 gives bit 6.
void Prepare(WindowRecord& w) {
    Widgets[Caption].content = uint32_t(ScenerySetNameTextFirst + SceneryTab);
    TabsLayout();
    w.pressedWidgets = 1u << (TabFirst + SceneryTab);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    // The widgets go first because the colour buttons have no content of their own and the chips
    // are painted over them.
    WindowDraw(w, target);
    for (const auto& [widget, colour] : {std::pair{PrimaryColour, SceneryPrimaryColour},
                                         std::pair{SecondaryColour, ScenerySecondaryColour}}) {
        // A chip of the colour in a frame of its darkest shade, which reads even on a button of the
        // same colour.
        const WidgetRecord& button = w.widgets[widget];
        const int16_t left = int16_t(w.x + button.left + 4), right = int16_t(w.x + button.right - 4);
        const int16_t top = int16_t(w.y + button.top + 4), bottom = int16_t(w.y + button.bottom - 4);
        FillRect(left, right, top, bottom, ColourShade(colour, 0), target);
        // Fills all but a one-pixel border, which keeps the dark frame visible; the last fill puts
        // a lighter line along the chip's top row.
        FillRect(int16_t(left + 1), int16_t(right - 1), int16_t(top + 1), int16_t(bottom - 1),
                 ColourShade(colour, 5), target);
        FillRect(int16_t(left + 1), int16_t(right - 1), int16_t(top + 1), int16_t(top + 1), ColourShade(colour, 7),
                 target);
    }
}

// An item's picture centred in its cell and kept inside it: a picture taller or wider than the cell
// is drawn at half or a quarter of its size.
void ItemPictureDraw(uint32_t image, int32_t left, int32_t top, const DrawTarget& target) {
    // Leaves one pixel free on each side, so the picture does not cover the outer edge of the
    // chosen item's bevel.
    constexpr int32_t Inner = ItemCell - 2;
    const std::optional<DrawTarget> cell = DrawingClipSet(target, left + 1, top + 1, Inner, Inner);
    if (!cell) return;
    // The image id can also carry remap colours, which must be masked off before it serves as a
    // table index.
    const SpriteElement& element = SpriteTable[image & ImageNumberMask];
    uint16_t zoom = 0;
    // The limit is 36 pixels: a picture 100 high goes to 50, then 25, and stops at zoom 2. One
    // still too large at a quarter is cut off by the clip.
    while (zoom < 2 && std::max(element.width, element.height) >> zoom > Inner - 2)
        zoom++;
    DrawTarget zoomed = *cell;
    // Drawing coordinates are in full-size pixels, so the target's position and size grow with the
    // zoom: at zoom 2 the 38-pixel cell measures 152.
    zoomed.x = int16_t(cell->x << zoom);
    zoomed.y = int16_t(cell->y << zoom);
    zoomed.width = int16_t(cell->width << zoom);
    zoomed.height = int16_t(cell->height << zoom);
    zoomed.zoom = zoom;
    // Subtracting the sprite's own offset makes its visible box, not its origin, land in the
    // middle. At zoom 1 the middle is 38, so a picture 60 wide spans 8 to 67 of the 76.
    DrawSprite(image, (Inner << zoom) / 2 - element.xOffset - element.width / 2,
               (Inner << zoom) / 2 - element.yOffset - element.height / 2, zoomed);
}

void ScrollDraw(WindowRecord&, int, const DrawTarget& target) {
    // The choice is matched by id. If it is SceneryItemNone no cell is marked, since the loop
    // stops at that value.
    const uint16_t chosen = SceneryTabSelection[std::min<int>(SceneryTab, SceneryTabCount - 1)];
    for (int index = 0; TabItems()[index] != SceneryItemNone; index++) {
        const uint16_t item = TabItems()[index];
        const int32_t left = index % ItemColumns * ItemCell, top = index / ItemColumns * ItemCell;
        // Drawn before the picture, which then lies on top of the inset box.
        if (item == chosen)
            BevelBoxDraw(left, left + ItemCell - 1, top, top + ItemCell - 1, Colour, BevelInset, target);
        const uint32_t image = ItemImage(item);
        if (image != WidgetContentNone) ItemPictureDraw(image, left, top, target);
    }
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver,
                              .tooltip = OnTooltip};
// Widgets is a single array that TabsLayout and Prepare modify, so this definition suits one open
// window at a time; SceneryWindowOpen looks for an existing one first.
constexpr WindowDefinition Definition{.windowClass = WindowClassScenery,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

} // namespace

// The lists are rebuilt even if the window is already open, so newly researched items show up.
// Gridlines are acquired only for a window that was really created, because OnClose releases them
// once per window.
void SceneryWindowOpen() {
    SceneryListsRebuild();
    TabsLayout();
    if (WindowBringToFrontByClass(WindowClassScenery)) return;
    WindowRecord* w = WindowOpenOrFront(Definition);
    if (w == nullptr) return;
    // Zero would mean the first item, so "none" has to be set explicitly.
    WindowStateOf<State>(*w).hoveredItem = -1;
    GridlinesShowAcquire();
}

void SceneryWindowTabSelect(uint8_t tab) {
    // Refuses tabs without items, which have no button. Without an open window the call still
    // changes the tab, ready for the next opening.
    if (tab >= SceneryTabCount || SceneryTabButtonX[tab] == SceneryTabHidden) return;
    SceneryTab = tab;
    if (WindowRecord* w = WindowFind(WindowClassScenery)) {
        // The new tab's list may be shorter than the old one, so it starts at the top before the
        // scroll ranges are worked out again.
        w->scrolls[0].verticalOffset = 0;
        WindowScrollsInit(*w);
        WindowInvalidate(w);
    }
}
