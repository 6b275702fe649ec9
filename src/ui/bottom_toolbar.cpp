// The bottom toolbar: cash, guests and park rating on the left, the news ticker or the status line
// in the middle, the date and the weather on the right.
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "gfx/graphics.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "paint/land_height.h"
#include "park/finance_window.h"
#include "park/input_playback.h"
#include "park/news_window.h"
#include "park/park_window.h"
#include "park/settings.h"
#include "rides/ride.h"
#include "ui/status_text.h"
#include "ui/toolbars.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// The widget table below is laid out for this width, its last column being 639, and
// BottomToolbarOpen never makes the window narrower.
constexpr int16_t ToolbarMinimumWidth = 640;
constexpr int16_t ToolbarHeight = 34;
constexpr uint8_t PanelColour = 7;
// Added to a weather type to give its picture, for the current and the next weather alike.
constexpr uint32_t WeatherImageFirst = 0x95B8;
constexpr uint16_t TextCashPositive = 2039; // "Cash: ..."
constexpr uint16_t TextGuestsFirst = 1911;  // by the guest trend
constexpr uint16_t TextTitleLine = 832;
constexpr uint16_t TextCreditLine = 833;
constexpr uint16_t TextTutorial = 664;
constexpr uint16_t TextTutorialTakeControl = 665;
constexpr uint16_t TextCelsius = 718;
constexpr uint16_t TextFahrenheit = 719;
constexpr uint16_t TextDate = 723;
constexpr uint16_t TextString = 724;
constexpr uint8_t NewsTextColour = 0x24;
constexpr uint8_t TitleTextColour = 0x41;
constexpr uint8_t GuestsTextColour = 0x22;
constexpr uint8_t FrameCounterPeriod = 24;

// The values index Widgets and also serve as bit numbers in the enabled and disabled masks, so the
// order here must match the order of the table's rows.
enum Widget : uint8_t {
    LeftPanel,
    LeftInner,
    ProfitArea,
    GuestsArea,
    RatingArea,
    MiddlePanel,
    NewsArea,
    NewsSubject,
    NewsLocate,
    RightPanel,
    RightInner,
    WidgetCount
};
// The number is also known outside this enum as BottomToolbarNewsArea; putting a widget before
// NewsArea shifts it and stops the build here.
static_assert(NewsArea == BottomToolbarNewsArea);
// Prepare and MainWindowResize change types and right edges as the news and the width change.
WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::ImageButton, PanelColour, 0, 119, 0, 33),
    MakeWidget(WidgetType::ImageButton, PanelColour, 2, 117, 2, 31),
    MakeWidget(WidgetType::Image, PanelColour, 3, 116, 2, 11, WidgetContentNone, 2492),
    MakeWidget(WidgetType::Image, PanelColour, 3, 116, 12, 21),
    MakeWidget(WidgetType::Image, PanelColour, 13, 106, 22, 30, WidgetContentNone, 2036),
    MakeWidget(WidgetType::ImageButton, PanelColour, 120, 519, 0, 33),
    MakeWidget(WidgetType::BlackBox, PanelColour, 122, 517, 2, 31),
    MakeWidget(WidgetType::ImageButton, PanelColour, 124, 147, 5, 28, WidgetContentNone, 2002),
    MakeWidget(WidgetType::ImageButton, PanelColour, 491, 514, 5, 28, ImageLocate, 1111),
    MakeWidget(WidgetType::ImageButton, PanelColour, 520, 639, 0, 33, WidgetContentNone, 2291),
    MakeWidget(WidgetType::ImageButton, PanelColour, 522, 637, 2, 31),
    WidgetEnd()};
// One row more than WidgetCount, for the WidgetEnd that closes the table.
static_assert(std::size(Widgets) == WidgetCount + 1);

// A widget's place in a 32-bit mask, so widget numbers must stay below 32.
constexpr uint32_t Bit(int widget) {
    return 1u << widget;
}

// Kept in the window record and reached through WindowStateOf. Word 0 of shown is a text id, or
// MapTooltipNone for no status, and the words after it are that text's arguments.
struct State {
    uint8_t frameCounter;
    uint16_t shown[MapTooltipArgsWords]; // the status the middle panel last drew
};

// Entry 0 of the queue is the news on show, and type NewsTypeNone there means there is none. The
// pointer leads into GameState itself, so callers fetch it afresh each time and don't keep it.
const NewsItem* NewsShowing() {
    const NewsItem& item = GameState.newsItemQueue[0];
    return item.type != NewsTypeNone ? &item : nullptr;
}

// Sets the news widgets' types from the queue head before a draw. The types go into the shared
// Widgets table, and the disabled mask is built from zero, so nothing lingers from the previous
// news item.
void Prepare(WindowRecord& w) {
    Widgets[LeftInner].type = WidgetType::Empty;
    Widgets[RightInner].type = WidgetType::Empty;
    const NewsItem* news = NewsShowing();
    Widgets[NewsArea].type = news != nullptr ? WidgetType::BlackBox : WidgetType::Empty;
    Widgets[NewsSubject].type = news != nullptr ? WidgetType::ImageButton : WidgetType::Empty;
    Widgets[NewsLocate].type = news != nullptr ? WidgetType::ImageButton : WidgetType::Empty;
    uint32_t disabled = 0;
    if (news != nullptr) {
        // The same lookup that OnMouseUp makes: news with no place on the map can't be scrolled
        // to.
        if (NewsItemLocation(news->type, news->subject).x == NewsLocationNone) disabled |= Bit(NewsLocate);
        // The range test must come first, as it keeps an unknown type from indexing past the end
        // of NewsTypeFlags.
        if (news->type >= NewsTypeCount || !(NewsTypeFlags[news->type] & NewsTypeFlagWindow))
            disabled |= Bit(NewsSubject);
        // Once the subject is gone there is nothing to open or to scroll to, whatever the type
        // allows.
        if (news->flags & NewsItemSubjectGone) disabled |= Bit(NewsSubject) | Bit(NewsLocate);
    }
    w.disabledWidgets = disabled;
}

// A text of the panels, formatted, cut to its room and measured, and where it stands.
struct PanelText {
    char string[64];
    BottomToolbarBox box;
};

// Formats text with the raw bytes of value as its arguments, so size must match what the text's
// format reads. x is the middle when centred, otherwise the left edge; the string is cut to room
// pixels before it is placed.
PanelText PanelTextAt(uint16_t text, const void* value, size_t size, int32_t x, int32_t y, int32_t room,
                      bool centred) {
    PanelText placed{};
    uint8_t args[8] = {};
    // At most eight bytes are taken; a shorter value leaves the rest zero.
    std::memcpy(args, value, std::min(size, sizeof args));
    FormatArguments arguments = FormatArgumentsOver(args, sizeof args);
    FormatText(text, arguments, placed.string);
    // The font is a global, so it is set before the text is cut and measured, and DrawPanelText
    // sets the same one; otherwise the box would not fit the drawn text.
    FontBase = FontBaseB;
    const int32_t width = TruncateTextToWidth(placed.string, room, sizeof placed.string);
    // Uses the width after cutting: a text 40 wide centred on 59 starts at 39.
    const int32_t left = centred ? x - width / 2 : x;
    placed.box = {left, y, left + width, y + FontLineHeight(FontBaseB) - 1};
    return placed;
}

// A picture drawn at (x, y) and kept inside its slot: the part of the slot it covers.
BottomToolbarBox PictureBox(uint32_t image, ScreenPoint at, BottomToolbarBox slot) {
    // A picture not shown gets a box whose right is left - 1, which BottomToolbarItemBoxes
    // recognises as empty and drops.
    if (image >= SpriteCount) return {slot.left, slot.top, slot.left - 1, slot.top - 1};
    const SpriteElement& sprite = SpriteTable[image];
    // The sprite's own offsets are added to the drawing point, then the result is cut to the slot.
    // If the two don't meet, an edge passes its opposite and the box also counts as empty.
    return {std::max(slot.left, at.x + sprite.xOffset), std::max(slot.top, at.y + sprite.yOffset),
            std::min(slot.right, at.x + sprite.xOffset + sprite.width - 1),
            std::min(slot.bottom, at.y + sprite.yOffset + sprite.height - 1)};
}

// The drawing point may lie where part of the sprite falls outside the slot; the slot is what
// limits the pixels drawn.
struct PanelPicture {
    uint32_t image; // SpriteCount: not shown
    ScreenPoint at;
    BottomToolbarBox slot;
};

// Worked out in one place for both DrawPanels and BottomToolbarItemBoxes, so the boxes reported
// follow from the same positions as the drawing. All positions include the window's own x and y.
struct PanelLayout {
    PanelText cash, guests, date, temperature;
    BottomToolbarBox ratingBar;
    PanelPicture pictures[BottomToolbarPictureCount];
};

// The texts and pictures of the left and right panels. Each picture has a slot of its own between the
// texts, the rating bar and the panel's frame, and is never drawn outside it.
PanelLayout PanelLayoutOf(const WindowRecord& w) {
    // Zeroed pictures hold image 0, not SpriteCount, so an entry left unfilled would count as
    // shown.
    PanelLayout layout{};
    const ParkRecord& park = GameState.parkRecord;
    const WidgetRecord& left = Widgets[LeftPanel];
    const int32_t centre = w.x + (left.left + left.right) / 2;
    const int32_t room = left.right - left.left - 5;
    layout.cash =
        PanelTextAt(TextCashPositive, &park.cash, sizeof park.cash, centre, w.y + left.top + 2, room, true);
    const uint16_t guests = park.guestsInPark;
    // Trends above 2 share the last text, so the id stays within 1911 to 1913.
    layout.guests = PanelTextAt(uint16_t(TextGuestsFirst + std::min<uint8_t>(park.guestTrend, 2)), &guests,
                                sizeof guests, centre, w.y + left.top + 12, room, true);
    const int32_t barLeft = w.x + Widgets[RatingArea].left, barTop = w.y + Widgets[RatingArea].top;
    // Edges are inclusive: 93 pixels wide and 9 high.
    layout.ratingBar = {barLeft, barTop, barLeft + 92, barTop + 8};
    const int32_t leftInside = w.x + left.left + 2, leftInsideRight = w.x + left.right - 2;
    const int32_t leftInsideBottom = w.y + left.bottom - 2;
    // The slots of the bar's end pictures begin under the guests text, so a tall picture is
    // clipped rather than drawn over it.
    const int32_t ratingSlotTop = layout.guests.box.bottom + 1;
    layout.pictures[BottomToolbarRatingLeftEnd] = {
        ImageRatingBarLeft, {barLeft - 10, barTop}, {leftInside, ratingSlotTop, barLeft - 1, leftInsideBottom}};
    layout.pictures[BottomToolbarRatingRightEnd] = {ImageRatingBarRight,
                                                    {barLeft + 95, barTop},
                                                    {barLeft + 93, ratingSlotTop, leftInsideRight, leftInsideBottom}};

    const WidgetRecord& panel = Widgets[RightPanel];
    const int32_t rightCentre = w.x + (panel.left + panel.right) / 2;
    layout.date = PanelTextAt(TextDate, &GameState.dateMonth, sizeof GameState.dateMonth, rightCentre,
                              w.y + panel.top + 2, panel.right - panel.left - 5, true);
    const WeatherState& weather = GameState.weatherState;
    // The low byte is read as signed, so temperatures below zero survive the widening to the
    // 16-bit argument.
    int16_t degrees = int8_t(weather.currentTemperature);
    uint16_t text = TextCelsius;
    if (Settings.temperature != 0) {
        // 29/16 stands in for 9/5 in whole numbers: 20 gives 580 / 16 = 36, plus 32 = 68.
        degrees = int16_t(degrees * 29 / 16 + 32);
        text = TextFahrenheit;
    }
    const int32_t x = w.x + panel.left + 15, y = w.y + panel.top + 19;
    layout.temperature = PanelTextAt(text, &degrees, sizeof degrees, x, y, w.x + panel.right - 2 - x, false);
    const int32_t rightInsideRight = w.x + panel.right - 2, rightInsideBottom = w.y + panel.bottom - 2;
    const int32_t slotTop = layout.date.box.bottom + 1;
    // The next weather is shown only when it differs from the current one and the timer has fallen
    // below 960.
    const bool changing = weather.nextType != weather.currentType && weather.timer < 960;
    // A long temperature text pushes the slot's left edge to the right, clipping the picture
    // instead of overlapping it. During a change the slot ends at x + 56, leaving x + 57 to x + 69
    // for the arrow and the rest for the next weather.
    layout.pictures[BottomToolbarWeather] = {
        WeatherImageFirst + weather.currentType,
        {x + 30, y},
        {std::max(x + 30, layout.temperature.box.right + 2), slotTop, changing ? x + 56 : rightInsideRight,
         rightInsideBottom}};
    // SpriteCount marks the arrow and the next weather as not shown; their slots are filled in
    // regardless.
    layout.pictures[BottomToolbarNextWeatherArrow] = {changing ? ImageNextWeatherArrow : SpriteCount,
                                                      {x + 57, y},
                                                      {x + 57, slotTop, x + 69, rightInsideBottom}};
    layout.pictures[BottomToolbarNextWeather] = {changing ? WeatherImageFirst + weather.nextType : SpriteCount,
                                                 {x + 70, y},
                                                 {x + 70, slotTop, rightInsideRight, rightInsideBottom}};
    return layout;
}

void DrawPanelText(const PanelText& placed, uint8_t colour, const DrawTarget& target) {
    FontBase = FontBaseB;
    DrawString(colour, placed.box.left, placed.box.top, placed.string, target);
}

void DrawPanels(const WindowRecord& w, const DrawTarget& target) {
    const PanelLayout layout = PanelLayoutOf(w);
    DrawPanelText(layout.cash, WindowTextColour, target);
    DrawPanelText(layout.guests, GuestsTextColour, target);
    // Scales the rating to about 0 to 255, with a floor of 10: 999 / 4 = 249, and 249 * 263 / 256
    // = 255.
    const int32_t value = std::max(GameState.parkRecord.parkRating / 4 * 263 / 256, 10);
    const BottomToolbarBox& bar = layout.ratingBar;
    BevelBoxDraw(bar.left, bar.right, bar.top, bar.bottom, PanelColour, BevelInset, target);
    // The filled length in pixels: 255 gives 89, which stays within the 91 pixels inside the
    // frame, and the floor of 10 gives 3.
    const int32_t length = value * 90 / 256;
    if (length > 2) BevelBoxDraw(bar.left + 1, bar.left + length, bar.top + 1, bar.bottom - 1, 14, 0, target);
    DrawPanelText(layout.date, WindowTextColour, target);
    DrawPanelText(layout.temperature, WindowTextColour, target);
    for (const PanelPicture& picture : layout.pictures) {
        if (picture.image >= SpriteCount) continue;
        const BottomToolbarBox& slot = picture.slot;
        // Each picture gets its own narrowed target, so clipping to one slot doesn't carry over to
        // the next picture.
        const std::optional<DrawTarget> inside = DrawingClipKeep(target, slot.left, slot.top, slot.right, slot.bottom);
        if (inside) DrawSprite(picture.image, picture.at.x, picture.at.y, *inside);
    }
}

// Shows one thing at a time, by priority: news, then the map status, then the tutorial lines while
// InputRecordMode is set, then the title lines. Each case returns, so the order of the tests is
// the priority.
void DrawMiddlePanel(WindowRecord& w, const DrawTarget& target) {
    const WidgetRecord& panel = Widgets[MiddlePanel];
    const int32_t centre = w.x + (panel.left + panel.right) / 2;
    // Keeps the news text between its two buttons: at the minimum width it is 337, centred on 319,
    // while the buttons end at 147 and start at 491.
    const int32_t width = panel.right - panel.left - 62;
    if (const NewsItem* news = NewsShowing()) {
        // The news carries its own string, so the registered value is passed as the argument of
        // the general TextString format.
        const uint32_t text = FormatStringRegister(news->text);
        uint8_t args[8] = {};
        std::memcpy(args, &text, sizeof text);
        DrawWrappedTextIdCentredLimited(TextString, args, NewsTextColour, centre, w.y + panel.top + 12 + 5,
                                        width, news->ticks, target);
        return;
    }
    const State& state = WindowStateOf<State>(w);
    // Reads the copy OnRefresh saved, not MapTooltipArgs directly, so what is drawn is what the
    // next comparison is made against.
    if (state.shown[0] != MapTooltipNone) {
        DrawWrappedTextIdCentred(state.shown[0], &state.shown[1], WindowTextColour, centre,
                                 w.y + (panel.top + panel.bottom) / 2, panel.right - panel.left - 4, target);
        return;
    }
    if (InputRecordMode != 0) {
        DrawTextIdCentred(TextTutorial, nullptr, WindowTextColour, centre, w.y + panel.top + 6, target);
        DrawTextIdCentred(TextTutorialTakeControl, nullptr, WindowTextColour, centre, w.y + panel.top + 16,
                          target);
        return;
    }
    DrawTextIdCentred(TextTitleLine, nullptr, TitleTextColour, centre, w.y + panel.top + 6, target);
    DrawTextIdCentred(TextCreditLine, nullptr, TitleTextColour, centre, w.y + panel.top + 16, target);
}

// Later steps paint over earlier ones: the widgets first, then the panel bevels one pixel inside
// each frame, then the texts and pictures.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    for (Widget panel : {LeftPanel, MiddlePanel, RightPanel})
        BevelBoxDraw(w.x + Widgets[panel].left + 1, w.x + Widgets[panel].right - 1,
                     w.y + Widgets[panel].top + 1, w.y + Widgets[panel].bottom - 1, 1,
                     BevelInset | BevelNoFill | BevelBlackFill, target);
    DrawPanels(w, target);
    DrawMiddlePanel(w, target);
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    state.frameCounter = uint8_t((state.frameCounter + 1) % FrameCounterPeriod);
    // The news text is drawn according to the item's ticks, so it has to be redrawn at each update
    // while it shows.
    if (NewsShowing() != nullptr) WidgetInvalidate(w, NewsArea);
}

void OnRefresh(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    // Compares the arguments as well as the text id, so a status whose numbers alone change is
    // still redrawn.
    if (std::memcmp(state.shown, MapTooltipArgs, sizeof state.shown) == 0) return;
    std::memcpy(state.shown, MapTooltipArgs, sizeof state.shown);
    // Both are needed: the news area is an empty widget while no news shows, and the status text
    // spans the middle panel.
    WidgetInvalidate(w, NewsArea);
    WidgetInvalidate(w, MiddlePanel);
}

// The news may have changed since Prepare last set the widgets, so the cases that use it check for
// null again.
void OnMouseUp(WindowRecord&, WidgetIndex widget) {
    const NewsItem* news = NewsShowing();
    switch (widget) {
    case ProfitArea:
        FinanceWindowOpen();
        break;
    case GuestsArea:
        ParkWindowOpenGuestsPage();
        break;
    case RatingArea:
        ParkWindowOpenRatingPage();
        break;
    case MiddlePanel:
        // While news shows, a click on the panel around it does nothing.
        if (news == nullptr) NewsWindowOpen();
        break;
    case NewsArea:
        // Archiving changes what NewsShowing returns, so the whole toolbar is redrawn, and the
        // pointer fetched above isn't used afterwards.
        NewsArchiveHead();
        WindowInvalidateByClass(WindowClassBottomToolbar);
        break;
    case NewsSubject:
        if (news != nullptr) NewsItemSubjectOpen(news->type, news->subject);
        break;
    case NewsLocate:
        if (news != nullptr) {
            // Looked up at the moment of the click, since a guest or staff member moves and the
            // subject may have lost its place since the button was drawn.
            const NewsLocation at = NewsItemLocation(news->type, news->subject);
            WindowRecord* main = MainWindowGet();
            if (at.x != NewsLocationNone && main != nullptr) WindowScrollToLocation(*main, at.x, at.y, at.z);
        }
        break;
    default:
        break;
    }
}

// The left and right frames and the inner boxes are left out; OnMouseUp has no case for them.
constexpr uint32_t EnabledWidgets = Bit(ProfitArea) | Bit(GuestsArea) | Bit(RatingArea) | Bit(MiddlePanel) |
                                    Bit(NewsArea) | Bit(NewsSubject) | Bit(NewsLocate);
constexpr WindowEvents Events{.mouseUp = OnMouseUp, .refresh = OnRefresh, .update = OnUpdate};
constexpr WindowDefinition Definition{.windowClass = WindowClassBottomToolbar,
                                      .width = ToolbarMinimumWidth,
                                      .height = ToolbarHeight,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledWidgets,
                                      .creationFlags = WindowCreateStickToFront,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

// Docks the toolbar to the bottom edge of the screen. It sizes the window only; the widgets' right
// edges are moved by BottomToolbarWidthSet.
void BottomToolbarOpen() {
    const int32_t width = std::max<int32_t>(ScreenWidth, ToolbarMinimumWidth);
    WindowRecord* w = WindowCreateAt(Definition, 0, ScreenHeight - ToolbarHeight, width, ToolbarHeight,
                                     Definition.creationFlags);
    if (w == nullptr) return;
    State& state = WindowStateOf<State>(*w);
    state.frameCounter = 0;
    // Starts with no status, so the first refresh that finds different tooltip words copies them
    // and redraws.
    std::fill(std::begin(state.shown), std::end(state.shown), MapTooltipNone);
}

// Moves the right panel and stretches the middle one; the left panel stays put. Width 640 gives
// back the table's own numbers, and 1024 puts the right panel at 904 to 1023 and the middle
// panel's end at 903. It changes the shared table without asking for a redraw.
void BottomToolbarWidthSet(int32_t width) {
    Widgets[RightPanel].left = int16_t(width - 120);
    Widgets[RightPanel].right = int16_t(width - 1);
    Widgets[RightInner].left = int16_t(width - 118);
    Widgets[RightInner].right = int16_t(width - 3);
    Widgets[MiddlePanel].right = int16_t(width - 121);
    Widgets[NewsArea].right = int16_t(width - 123);
    Widgets[NewsLocate].left = int16_t(width - 149);
    Widgets[NewsLocate].right = int16_t(width - 126);
}

// The screen boxes of what the side panels show: the four texts and the rating bar first, then the
// visible pictures. The count varies with the weather and the clipping, and the list is empty
// while the toolbar isn't open.
std::vector<BottomToolbarBox> BottomToolbarItemBoxes() {
    const WindowRecord* w = WindowFind(WindowClassBottomToolbar);
    if (w == nullptr) return {};
    const PanelLayout layout = PanelLayoutOf(*w);
    std::vector<BottomToolbarBox> boxes = {layout.cash.box, layout.guests.box, layout.ratingBar, layout.date.box,
                                           layout.temperature.box};
    for (const PanelPicture& picture : layout.pictures) {
        const BottomToolbarBox box = PictureBox(picture.image, picture.at, picture.slot);
        if (box.left <= box.right && box.top <= box.bottom) boxes.push_back(box);
    }
    return boxes;
}

// What subject means depends on type: a ride number, an entity index or a packed map position.
// Callers must check x for NewsLocationNone before using the rest.
NewsLocation NewsItemLocation(uint8_t type, uint32_t subject) {
    constexpr NewsLocation None{NewsLocationNone, 0, 0};
    switch (type) {
    case NewsTypeRide: {
        const RideRecord* ride = RideGet(uint8_t(subject));
        // A ride without a first station has no place to show, even though the ride exists.
        if (ride == nullptr || ride->stationStart[0] == RideStationNone) return None;
        // The low byte is the tile's x and the high byte its y, taken to the tile's middle: 0x0A05
        // gives x = 5 * 32 + 16 = 176 and y = 10 * 32 + 16 = 336.
        const int32_t x = (ride->stationStart[0] & 0xFF) * 32 + 16,
                      y = (ride->stationStart[0] >> 8) * 32 + 16;
        const LandHeight land = LandHeightAt(x, y);
        // Over water the water's height is used, so the view aims at the surface and not the bed.
        return {x, y, land.water != 0 ? land.water : land.z};
    }
    case NewsTypeGuest:
    case NewsTypeStaff: {
        // Must come before the lookup, as subject indexes the entity array directly.
        if (subject >= uint32_t(EntityCount)) return None;
        const Entity& entity = GameState.entityArray[subject];
        // The entry must still hold a person, and one who is on the map; otherwise its coordinates
        // aren't a place to scroll to.
        if (entity.type != EntityTypePerson || entity.x == EntityOffMap) return None;
        return {entity.x, entity.y, entity.z};
    }
    case NewsTypeLocation: {
        // Here subject holds map units, not tiles, with x in the low 16 bits and y in the high 16:
        // 0x015000B0 is x = 176, y = 336.
        const int32_t x = int32_t(subject & 0xFFFF), y = int32_t(subject >> 16);
        return {x, y, LandHeightAt(x, y).z};
    }
    default:
        return None;
    }
}
