/*
 * Shows the buildable ride types of one category as a grid of pictures and starts building the one
 * the player picks. NewRideSelection lives outside the window and holds the shown category and a
 * remembered type per category; the window's own State holds just the animation frame and the
 * hovered picture. Scroll size, hit testing, tooltip and drawing take their list from
 * NewRideTypesAvailable, so an index means the same ride in all four. A click on a picture only
 * remembers its type. The build button then closes the window and opens the design window or a new
 * ride's construction. Category changes go through CategoryShow, which also resets scroll, hover
 * and animation.
 */
#include "rides/new_ride_window.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "gfx/game_text.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "park/research.h"
#include "people/shop_items.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/track_design.h"
#include "rides/track_pieces.h"
#include "ui/sound.h"
#include "ui/tooltip.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 1;
constexpr uint8_t PanelColour = 24;
constexpr int16_t Width = 440;
constexpr int16_t Height = 348;
// Pitch of the picture grid. Three columns take 366 of the 380 pixels between the list's edges at
// 3 and 382, so a wider cell or a fourth column needs a wider list.
constexpr int32_t Cell = 122;
constexpr int32_t Columns = 3;
constexpr int32_t Picture = RidePreviewSize;
constexpr uint8_t SoundClick = 4;
constexpr uint8_t TextColour = 0;

constexpr uint16_t TextCaption = 2930;
constexpr uint16_t TextBuildThis = 2931;
constexpr uint16_t TextBuildTooltip = 1496;
constexpr uint16_t TextArgumentOnly = 863;
constexpr uint16_t TextStringOnly = 724;
// Ids ending in First are bases to which a category, ride type or train type number is added: ride
// type 5 has its name at 2 + 5 = 7 and its description at 512 + 5 = 517.
constexpr uint16_t TextCategoryFirst = 1288;
constexpr uint16_t TextRideTypeNameFirst = 2;
constexpr uint16_t TextRideTypeDescriptionFirst = 512;
constexpr uint16_t TextTrainTypeFirst = 994;
constexpr uint16_t TextType = 1637;
constexpr uint16_t TextCost = 1638;
constexpr uint16_t TextCostUpwards = 1639;
constexpr uint16_t TextConstruction = 1640;
constexpr uint16_t TextSells = 1641;
constexpr uint16_t TextBankedCurves = 1642;
constexpr uint16_t TextMaximumSlope = 1643;
constexpr uint16_t TextLiftHillSlope = 1644;
constexpr uint16_t TextHeightAboveGround = 1645;
constexpr uint16_t TextOtherInfo = 1646;
constexpr uint16_t TextSpecialTrack = 1647;
constexpr uint16_t TextVehicles = 1648;
constexpr uint16_t TextYes = 2939;
constexpr uint16_t TextNo = 2940;
constexpr uint16_t TextLevelOnly = 2941;
constexpr uint16_t TextGentle = 2942;
constexpr uint16_t TextSteep = 2943;
constexpr uint16_t TextVertical = 2944;
constexpr uint16_t TextTowerBase = 2945;
constexpr uint16_t TextTurningLiftHill = 2946;
constexpr uint16_t TextBoosters = 2947;

// The order the window offers the ride types in.
constexpr uint8_t DisplayOrder[] = {5,  6,  18, 9,  0,  4,  17, 15, 1,  19, 2,  3,  7,  10, 13, 42, 44,
                                    16, 23, 24, 8,  47, 37, 20, 33, 14, 11, 21, 25, 41, 46, 12, 26, 22,
                                    27, 38, 39, 40, 28, 29, 32, 30, 31, 45, 48, 34, 43, 35, 36};
// NewRideTypesAvailable writes at most one entry for each place in this list, so the equality also
// keeps its writes inside the callers' arrays of RideTypeCount.
static_assert(std::size(DisplayOrder) == RideTypeCount);

// Frames of each category's tab animation; the tab shows its four pictures in turn over them.
constexpr uint8_t TabFrameCounts[NewRideCategoryCount] = {20, 32, 10, 72, 24, 28};

// Special feature names by availability group; 0 for a group that is not a special feature.
struct FeatureName {
    // A bit number in the availability word, not a mask.
    uint8_t group;
    uint16_t text;
};
// The order matters: InformationDraw drops a name equal to the one it has just added, so the two
// banked helix groups, which share text 2935, must stay next to each other to be named once.
constexpr FeatureName FeatureNames[] = {
    {TrackFeatureBanking, 2932},
    {TrackFeatureVerticalLoop, 2883},
    {TrackFeatureSteepSmallCurves, 2933},
    {TrackFeatureInLineTwist, 2885},
    {TrackFeatureHalfLoop, 2887},
    {TrackFeatureCorkscrew, 2934},
    {TrackFeatureBankedHelixSmall, 2935},
    {TrackFeatureBankedHelixLarge, 2935},
    {TrackFeatureHelix, 2936},
    {TrackFeatureOnRidePhoto, 2937},
    {TrackFeatureWaterSplash, 2909},
    {TrackFeatureVerticalTrack, 2938},
};

// The values are both indexes into Widgets and bit numbers in the widget masks, so the order must
// match that array. TabFirst is 4 and stands for six tabs, which puts List at 10 and BuildThis at
// 11.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    TabPanel,
    TabFirst,
    List = TabFirst + NewRideCategoryCount,
    BuildThis,
    WidgetCount,
};

// Both edges belong to the tab, so tabs of 31 pixels meet without a gap: tab 0 spans 3 to 33 and
// tab 1 spans 34 to 64. The image given here is the first of the tab's run of NewRideTabPhases;
// Prepare overwrites it.
constexpr WidgetRecord Tab(int category) {
    return MakeWidget(
        WidgetType::ImageButton, PanelColour, int16_t(3 + 31 * category), int16_t(33 + 31 * category), 17, 43,
        ImageNewRideTabFirst + uint32_t(category * NewRideTabPhases), uint16_t(TextCategoryFirst + category));
}

// The tabs' images follow their animation.
WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::ImageButton, PanelColour, 0, Width - 1, 43, Height - 1),
    Tab(0),
    Tab(1),
    Tab(2),
    Tab(3),
    Tab(4),
    Tab(5),
    MakeWidget(WidgetType::ScrollView, PanelColour, 3, 382, 46, 169, 2, TextArgumentOnly),
    MakeWidget(WidgetType::TextButton, PanelColour, 316, 435, 330, 343, TextBuildThis, TextBuildTooltip),
    WidgetEnd(),
};
// The extra entry is WidgetEnd. A widget added to the enum alone, or to the array alone, stops the
// build here.
static_assert(std::size(Widgets) == WidgetCount + 1);

// One bit for each tab, moved up to the first tab's place: ((1 << 6) - 1) << 4 is 0x3f0.
constexpr uint32_t TabsMask = ((1u << NewRideCategoryCount) - 1) << TabFirst;
constexpr uint32_t EnabledMask = (1u << CloseBox) | TabsMask | (1u << List) | (1u << BuildThis);

struct State {
    uint8_t tabFrame;   // of the shown category's animation
    int8_t hoveredItem; // picture under the pointer, -1 none
};

// Caps the stored category at the last one, because the result indexes TabFrameCounts and
// rememberedType: a stored 9 shows as category 5.
uint8_t ShownCategory() {
    return std::min<uint8_t>(NewRideSelection.category, NewRideCategoryCount - 1);
}

// Gives a reference, so that assigning to it stores the choice for the shown category. The value
// may be RideTypeNone or a type that research has not released, so it has to pass Available before
// it indexes a type table.
uint8_t& Remembered() {
    return NewRideSelection.rememberedType[ShownCategory()];
}

// Validity is tested first, so the research lookup is asked about known type numbers only.
bool Available(uint8_t rideType) {
    return RideTypeValid(rideType) && ResearchRideTypeInvented(rideType);
}

// Takes a point in the scrolled content, not on the screen, and gives -1 beside the grid or past
// the last type. At x 130, y 250 the row is 2 and the column 1, which gives 2 * 3 + 1 = 7. The
// whole cell counts, not just the picture in it.
int ItemAt(ScreenPoint content, int count) {
    // Negative values must go before the division, which rounds towards zero: -5 / 122 is 0, so a
    // point left of the grid would hit the first column.
    if (content.x < 0 || content.y < 0 || content.x >= Cell * Columns) return -1;
    const int index = content.y / Cell * Columns + content.x / Cell;
    return index < count ? index : -1;
}

void CategoryShow(WindowRecord& w, uint8_t category) {
    // Stored first, because ShownCategory, and through it the height OnScrollGetSize reports,
    // reads the category from here.
    NewRideSelection.category = category;
    State& state = WindowStateOf<State>(w);
    // Frame counts differ between tabs. Frame 71 of a 72-frame tab, kept for a 10-frame one, would
    // make Prepare pick an image far beyond that tab's run.
    state.tabFrame = 0;
    state.hoveredItem = -1;
    w.scrolls[0].verticalOffset = 0;
    WindowScrollsInit(w);
    WindowInvalidate(&w);
}

// The remembered type of the shown category, when the park may build it now.
void BuildThisClick(WindowRecord& w) {
    const uint8_t rideType = Remembered();
    // Prepare disables the button for such a type, but as of its last run; this test holds for the
    // moment of the click.
    if (!Available(rideType)) return;
    // Nothing below may use w, which no longer stands for an open window; the local rideType is
    // enough.
    WindowClose(&w);
    if (TrackDesignListBuild(rideType) > 0)
        TrackDesignWindowOpen(rideType);
    else
        RideCreateAndOpenWindow(rideType);
}

// Clicks on the pictures are not handled here but in OnScrollMouseDown.
void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) return WindowClose(&w);
    if (widget == BuildThis) return BuildThisClick(w);
    if (widget >= TabFirst && widget < TabFirst + NewRideCategoryCount)
        CategoryShow(w, uint8_t(widget - TabFirst));
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    // Wrapping at the shown tab's own count keeps the frame below it, which in turn keeps the
    // phase Prepare derives below NewRideTabPhases.
    state.tabFrame = uint8_t((state.tabFrame + 1) % TabFrameCounts[ShownCategory()]);
    WidgetInvalidate(w, WidgetIndex(TabFirst + ShownCategory()));
}

ScrollSize OnScrollGetSize(WindowRecord&, int) {
    uint8_t types[RideTypeCount];
    // Rounds up to whole rows: 7 types give (7 + 2) / 3 = 3 rows, and an empty category gives 0.
    const int rows = (NewRideTypesAvailable(ShownCategory(), types) + Columns - 1) / Columns;
    return {0, rows * Cell};
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    uint8_t types[RideTypeCount];
    const int index = ItemAt(content, NewRideTypesAvailable(ShownCategory(), types));
    if (index < 0) return;
    // The index was checked against the count just fetched; entries of types past that count are
    // uninitialised.
    Remembered() = types[index];
    SoundPlay(SoundClick, w.x + w.width / 2);
    WindowInvalidate(&w);
}

void OnScrollMouseOver(WindowRecord& w, int, ScreenPoint content) {
    uint8_t types[RideTypeCount];
    State& state = WindowStateOf<State>(w);
    // The 49 ride types give indexes up to 48, so they and -1 fit in an int8_t.
    const int8_t index = int8_t(ItemAt(content, NewRideTypesAvailable(ShownCategory(), types)));
    if (index == state.hoveredItem) return;
    state.hoveredItem = index;
    // Another picture gets its own tooltip.
    TooltipClose();
}

// The list's widget record names TextArgumentOnly as its tooltip, and the hovered ride's name id
// is supplied as that text's argument. The result is false when no picture is hovered. The stored
// hover may be older than the list, so it is checked against a fresh count before it is used as an
// index.
bool OnTooltip(WindowRecord& w, WidgetIndex widget) {
    if (widget != List) return true;
    uint8_t types[RideTypeCount];
    const int count = NewRideTypesAvailable(ShownCategory(), types);
    const int8_t index = WindowStateOf<State>(w).hoveredItem;
    if (index < 0 || index >= count) return false;
    FormatArgsSet16(0, uint16_t(TextRideTypeNameFirst + types[index]));
    return true;
}

void Prepare(WindowRecord& w) {
    const uint8_t category = ShownCategory();
    const State& state = WindowStateOf<State>(w);
    // Widgets outlives one drawing, so the tabs not shown are set back to their first picture
    // here; otherwise a tab left in mid-animation would keep the picture it had.
    for (int tab = 0; tab < NewRideCategoryCount; tab++) {
        // Scales the frame to a picture number: with four pictures, frame 15 of 20 gives 60 / 20 =
        // 3. The multiplication must come first, as 15 / 20 alone is 0.
        const int phase = tab == category ? state.tabFrame * NewRideTabPhases / TabFrameCounts[tab] : 0;
        Widgets[TabFirst + tab].content = ImageNewRideTabFirst + uint32_t(tab * NewRideTabPhases + phase);
    }
    // Assigned whole, not merged, so the tab shown before is released.
    w.pressedWidgets = 1u << (TabFirst + category);
    w.disabledWidgets = Available(Remembered()) ? 0 : 1u << BuildThis;
}

// A text whose last argument is a list of names joined by ", ", wrapped to the window's width;
// returns the height drawn.
int32_t NameListDraw(uint16_t textId, const uint16_t* names, int count, int32_t x, int32_t y,
                     const DrawTarget& target) {
    char line[TextBufferSize];
    FormatArguments none = FormatArgsCursor();
    FormatText(textId, none, line);
    for (int i = 0; i < count; i++) {
        // The limit of strncat leaves out the terminating zero, hence the - 1. When the buffer is
        // full, the list is cut short and nothing is written past its end.
        if (i > 0) std::strncat(line, ", ", sizeof line - std::strlen(line) - 1);
        std::strncat(line, GameTextGet(names[i]), sizeof line - std::strlen(line) - 1);
    }
    uint8_t arguments[FormatArgsSize] = {};
    // The finished line is passed on as a handle, which takes the first argument bytes that
    // TextStringOnly reads.
    const uint32_t handle = FormatStringRegister(line);
    std::memcpy(arguments, &handle, sizeof handle);
    return DrawWrappedTextId(TextStringOnly, arguments, TextColour, x, y, Width - 8, target);
}

// Two words of arguments: a text id and its own first argument.
int32_t LineDraw(uint16_t textId, uint16_t argument, int32_t x, int32_t y, const DrawTarget& target) {
    uint8_t arguments[FormatArgsSize] = {};
    std::memcpy(arguments, &argument, sizeof argument);
    return DrawWrappedTextId(textId, arguments, TextColour, x, y, Width - 8, target);
}

// Scales the price of the type's first track piece by its price factor, a fixed-point number with
// 16 fraction bits, and multiplies by the type's cost factor. The cast makes the product 64 bits
// wide before the shift.
int32_t ApproximateCost(uint8_t rideType) {
    const int64_t piece = int64_t(RideTypePriceTable[rideType].trackPriceFactor) *
                              TrackPiecePriceTable[RideTypeFirstPiece(rideType)] >>
                          16;
    // The half is rounded down before the 10 is applied, so the order affects the result: a piece
    // price of 21 and a cost factor of 5 give 10 * 10 * 5 = 500, not 525.
    return int32_t(piece / 2 * 10 * RideTypeLimits[rideType].costFactor);
}

// Stacks the lines downwards: a draw returns its height and y moves on by it, so a line left out
// leaves no gap. The type indexes several tables unchecked, so the caller must have tested it, as
// Draw does.
void InformationDraw(const WindowRecord& w, uint8_t rideType, const DrawTarget& target) {
    const int32_t x = w.x + 3;
    int32_t y = w.y + 172;
    const uint32_t flags = RideTypeInfo[rideType].flags;
    const uint32_t availability = ResearchTrackFeatureAvailability(rideType);
    y += LineDraw(TextType, uint16_t(TextRideTypeNameFirst + rideType), x, y, target);
    const bool sells = RideTypeShopItems[rideType].firstItem != ShopItemNone;
    y += LineDraw(sells ? TextSells : TextConstruction, uint16_t(TextRideTypeDescriptionFirst + rideType), x,
                  y, target);
    // Serves the feature names first and the train types later, with count set back to 0 in
    // between; neither list is needed once it is drawn.
    uint16_t names[std::size(FeatureNames) + TrainTypeCount];
    int count = 0;
    for (const FeatureName& feature : FeatureNames)
        if ((availability >> feature.group & 1) && (count == 0 || names[count - 1] != feature.text))
            names[count++] = feature.text;
    if (count > 0) y += NameListDraw(TextSpecialTrack, names, count, x, y, target);
    const NewRideInfoTexts info = NewRideInfoTextsOf(rideType, availability);
    if (info.bankedCurves != NewRideInfoNone)
        y += LineDraw(TextBankedCurves, info.bankedCurves, x, y, target);
    // Both slope texts share one row, the lift hill's starting 216 pixels in. Either may wrap or
    // be absent, so y moves on by the taller of the two.
    if (info.maximumSlope != NewRideInfoNone || info.liftHillSlope != NewRideInfoNone) {
        int32_t height = 0;
        if (info.maximumSlope != NewRideInfoNone)
            height = LineDraw(TextMaximumSlope, info.maximumSlope, x, y, target);
        if (info.liftHillSlope != NewRideInfoNone)
            height = std::max(height, LineDraw(TextLiftHillSlope, info.liftHillSlope, x + 216, y, target));
        y += height;
    }
    // The limit is turned into the number shown by 4 / 3, rounded down: 20 gives 80 / 3 = 26.
    if (flags & RideTypeFlagShowsHeightLimit)
        y += LineDraw(TextHeightAboveGround, uint16_t(RideTypeLimits[rideType].highestSupportHeight * 4 / 3),
                      x, y, target);
    if (!(flags & RideTypeFlagNoStationChoice)) {
        count = 0;
        // May be nullptr, which the loop treats as an empty list; otherwise RideTypeListEnd closes
        // it.
        const uint8_t* trains = RideTypeAllowedTrainTypes(rideType);
        for (int i = 0; trains != nullptr && trains[i] != RideTypeListEnd; i++)
            if (ResearchTrainTypeInvented(trains[i]))
                names[count++] = uint16_t(TextTrainTypeFirst + trains[i]);
        // A type none of whose trains is invented yet has no line to show.
        if (count > 0) y += NameListDraw(TextVehicles, names, count, x, y, target);
    }
    if (info.other != NewRideInfoNone) LineDraw(TextOtherInfo, info.other, x, y, target);
    // The amount takes 32 bits, so it cannot go through LineDraw with its 16-bit argument. It is
    // drawn at a fixed height near the window's foot, whatever the lines above took.
    uint8_t arguments[FormatArgsSize] = {};
    const int32_t cost = ApproximateCost(rideType);
    std::memcpy(arguments, &cost, sizeof cost);
    DrawTextIdClipped(flags & RideTypeFlagNoTrackNeeded ? TextCost : TextCostUpwards, arguments, TextColour,
                      x, w.y + 332, 310, target);
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const uint8_t rideType = Remembered();
    // The category is compared as well, so the text does not describe a remembered type that the
    // list above it does not offer.
    if (Available(rideType) && RideTypeLimits[rideType].newRideCategory == ShownCategory())
        InformationDraw(w, rideType, target);
}

void ScrollDraw(WindowRecord&, int, const DrawTarget& target) {
    uint8_t types[RideTypeCount];
    const int count = NewRideTypesAvailable(ShownCategory(), types);
    for (int index = 0; index < count; index++) {
        // The inverse of ItemAt, in the same scrolled coordinates: index 7 is column 1 of row 2,
        // at left 122 and top 244.
        const int32_t left = index % Columns * Cell, top = index / Columns * Cell;
        // The chosen picture gets an inset box and moves one pixel right and down, so that it
        // looks pushed in.
        const bool chosen = types[index] == Remembered();
        BevelBoxDraw(left, left + Picture - 1, top, top + Picture - 1, PanelColour, chosen ? BevelInset : 0,
                     target);
        DrawSprite(ImageRidePreviewFirst + types[index], left + (chosen ? 1 : 0), top + (chosen ? 1 : 0),
                   target);
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown,
                              .scrollMouseOver = OnScrollMouseOver,
                              .tooltip = OnTooltip};
constexpr WindowDefinition Definition{.windowClass = WindowClassNewRide,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw,
                                      .scrollDraw = ScrollDraw};

} // namespace

// Filters DisplayOrder, so the result follows that order and not the type numbers. Entries from
// the returned count onwards are left unwritten. Research can lengthen the list between calls, so
// an index kept from an earlier call may mean another ride.
int NewRideTypesAvailable(uint8_t category, uint8_t (&types)[RideTypeCount]) {
    int count = 0;
    for (uint8_t rideType : DisplayOrder)
        if (RideTypeLimits[rideType].newRideCategory == category && Available(rideType))
            types[count++] = rideType;
    return count;
}

NewRideInfoTexts NewRideInfoTextsOf(uint8_t rideType, uint32_t availability) {
    const auto has = [&](uint8_t group) { return (availability >> group & 1) != 0; };
    NewRideInfoTexts info{NewRideInfoNone, NewRideInfoNone, NewRideInfoNone, NewRideInfoNone};
    // Set before the return below, so a type with a tower base but no straight track still gets
    // this line. For a type with both, the turning lift hill or the boosters replace it further
    // down.
    if (has(TrackFeatureTowerBase)) info.other = TextTowerBase;
    // Track that runs from a station: what its curves, slopes and lift hill may be.
    if (!has(TrackFeatureStraight)) return info;
    if (has(TrackFeatureCurves) || has(TrackFeatureSmallCurves) || has(TrackFeatureVerySmallCurves))
        info.bankedCurves = has(TrackFeatureBanking) ? TextYes : TextNo;
    // Tested from the steepest down, because a type may have several of these bits and the first
    // match decides.
    info.maximumSlope = has(TrackFeatureVerticalTrack)  ? TextVertical
                        : has(TrackFeatureSteepSlopes)  ? TextSteep
                        : has(TrackFeatureGentleSlopes) ? TextGentle
                                                        : TextLevelOnly;
    // The validity check guards just the table lookup; an unknown type still gets its texts from
    // the availability bits.
    const bool steepLift =
        has(TrackFeatureChainLiftSteep) ||
        (RideTypeValid(rideType) && (RideTypeTrackFlags[rideType] & RideTypeTrackFlagSteepChainLift));
    // Without the plain chain lift bit the line stays out, even when steepLift is true.
    if (has(TrackFeatureChainLift)) info.liftHillSlope = steepLift ? TextSteep : TextGentle;
    // There is room for one text, so a turning lift hill takes precedence over boosters.
    if (has(TrackFeatureChainLiftCurved))
        info.other = TextTurningLiftHill;
    else if (has(TrackFeatureBooster))
        info.other = TextBoosters;
    return info;
}

void NewRideWindowOpen() {
    // A window already open returns here and keeps its scroll position and animation; the setup
    // below is for a new one. Its category comes from NewRideSelection, so the last one shown
    // returns.
    if (WindowBringToFrontByClass(WindowClassNewRide)) return;
    WindowRecord* w = WindowOpenOrFront(Definition);
    if (w == nullptr) return;
    State& state = WindowStateOf<State>(*w);
    state.tabFrame = 0;
    state.hoveredItem = -1;
    WindowScrollsInit(*w);
}

void NewRideWindowSelectCategory(uint8_t rideType) {
    WindowRecord* w = WindowFind(WindowClassNewRide);
    if (w == nullptr || !RideTypeValid(rideType)) return;
    const uint8_t category = RideTypeLimits[rideType].newRideCategory;
    // A type whose category lies past the tabs has no place in rememberedType, so nothing is
    // stored or shown for it.
    if (category >= NewRideCategoryCount) return;
    // Stored before CategoryShow invalidates the window, so the redraw finds this type chosen.
    NewRideSelection.rememberedType[category] = rideType;
    CategoryShow(*w, category);
}
