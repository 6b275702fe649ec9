// The bottom toolbar: cash, guests and park rating on the left, the news ticker or the status line
// in the middle, the date and the weather on the right.
#include <algorithm>
#include <array>
#include <cstring>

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

constexpr int16_t ToolbarMinimumWidth = 640;
constexpr int16_t ToolbarHeight = 34;
constexpr uint8_t PanelColour = 7;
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
static_assert(std::size(Widgets) == WidgetCount + 1);

constexpr uint32_t Bit(int widget) {
    return 1u << widget;
}

struct State {
    uint8_t frameCounter;
    uint16_t shown[MapTooltipArgsWords]; // the status the middle panel last drew
};

const NewsItem* NewsShowing() {
    const NewsItem& item = GameState.newsItemQueue[0];
    return item.type != NewsTypeNone ? &item : nullptr;
}

// News types whose subject has a window of its own.
constexpr bool NewsTypeHasSubjectWindow[NewsTypeCount] = {false, true, true, true, true,
                                                          false, true, true, true};

void Prepare(WindowRecord& w) {
    Widgets[LeftInner].type = WidgetType::Empty;
    Widgets[RightInner].type = WidgetType::Empty;
    const NewsItem* news = NewsShowing();
    Widgets[NewsArea].type = news != nullptr ? WidgetType::BlackBox : WidgetType::Empty;
    Widgets[NewsSubject].type = news != nullptr ? WidgetType::ImageButton : WidgetType::Empty;
    Widgets[NewsLocate].type = news != nullptr ? WidgetType::ImageButton : WidgetType::Empty;
    uint32_t disabled = 0;
    if (news != nullptr) {
        if (NewsItemLocation(news->type, news->subject).x == NewsLocationNone) disabled |= Bit(NewsLocate);
        if (news->type >= NewsTypeCount || !NewsTypeHasSubjectWindow[news->type])
            disabled |= Bit(NewsSubject);
        if (news->flags & NewsItemSubjectGone) disabled |= Bit(NewsSubject) | Bit(NewsLocate);
    }
    w.disabledWidgets = disabled;
}

void DrawLeftPanel(const WindowRecord& w, const DrawTarget& target) {
    const ParkRecord& park = GameState.parkRecord;
    const int32_t centre = w.x + (Widgets[LeftPanel].left + Widgets[LeftPanel].right) / 2;
    uint8_t args[8] = {};
    std::memcpy(args, &park.cash, sizeof park.cash);
    DrawTextIdCentred(TextCashPositive, args, WindowTextColour, centre, w.y + Widgets[LeftPanel].top + 2,
                      target);
    const uint16_t guests = park.guestsInPark;
    std::memcpy(args, &guests, sizeof guests);
    DrawTextIdCentred(uint16_t(TextGuestsFirst + std::min<uint8_t>(park.guestTrend, 2)), args,
                      GuestsTextColour, centre, w.y + Widgets[LeftPanel].top + 12, target);
    const int32_t value = std::max(park.parkRating / 4 * 263 / 256, 10);
    const int32_t left = w.x + Widgets[RatingArea].left, top = w.y + Widgets[RatingArea].top;
    BevelBoxDraw(left, left + 92, top, top + 8, PanelColour, BevelInset, target);
    const int32_t length = value * 90 / 256;
    if (length > 2) BevelBoxDraw(left + 1, left + length, top + 1, top + 7, 14, 0, target);
    DrawSprite(ImageRatingBarLeft, left - 10, top, target);
    DrawSprite(ImageRatingBarRight, left + 95, top, target);
}

void DrawRightPanel(const WindowRecord& w, const DrawTarget& target) {
    const WidgetRecord& panel = Widgets[RightPanel];
    const int32_t centre = w.x + (panel.left + panel.right) / 2;
    uint8_t args[8] = {};
    std::memcpy(args, &GameState.dateMonth, sizeof GameState.dateMonth);
    DrawTextIdCentred(TextDate, args, WindowTextColour, centre, w.y + panel.top + 2, target);
    const WeatherState& weather = GameState.weatherState;
    int16_t degrees = int8_t(weather.currentTemperature);
    uint16_t text = TextCelsius;
    if (Settings.temperature != 0) {
        degrees = int16_t(degrees * 29 / 16 + 32);
        text = TextFahrenheit;
    }
    std::memcpy(args, &degrees, sizeof degrees);
    const int32_t x = w.x + panel.left + 15, y = w.y + panel.top + 19;
    DrawTextId(text, args, WindowTextColour, x, y, target);
    DrawSprite(WeatherImageFirst + weather.currentType, x + 30, y - 2, target);
    if (weather.nextType != weather.currentType && weather.timer < 960) {
        DrawSprite(ImageNextWeatherArrow, x + 57, y - 2, target);
        DrawSprite(WeatherImageFirst + weather.nextType, x + 70, y - 2, target);
    }
}

void DrawMiddlePanel(WindowRecord& w, const DrawTarget& target) {
    const WidgetRecord& panel = Widgets[MiddlePanel];
    const int32_t centre = w.x + (panel.left + panel.right) / 2;
    const int32_t width = panel.right - panel.left - 62;
    if (const NewsItem* news = NewsShowing()) {
        const uint32_t text = FormatStringRegister(news->text);
        uint8_t args[8] = {};
        std::memcpy(args, &text, sizeof text);
        DrawWrappedTextIdCentredLimited(TextString, args, NewsTextColour, centre, w.y + panel.top + 12 + 5,
                                        width, news->ticks, target);
        return;
    }
    const State& state = WindowStateOf<State>(w);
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

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    for (Widget panel : {LeftPanel, MiddlePanel, RightPanel})
        BevelBoxDraw(w.x + Widgets[panel].left + 1, w.x + Widgets[panel].right - 1,
                     w.y + Widgets[panel].top + 1, w.y + Widgets[panel].bottom - 1, 1,
                     BevelInset | BevelNoFill | BevelBlackFill, target);
    DrawLeftPanel(w, target);
    DrawMiddlePanel(w, target);
    DrawRightPanel(w, target);
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    state.frameCounter = uint8_t((state.frameCounter + 1) % FrameCounterPeriod);
    if (NewsShowing() != nullptr) WidgetInvalidate(w, NewsArea);
}

void OnRefresh(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    if (std::memcmp(state.shown, MapTooltipArgs, sizeof state.shown) == 0) return;
    std::memcpy(state.shown, MapTooltipArgs, sizeof state.shown);
    WidgetInvalidate(w, NewsArea);
    WidgetInvalidate(w, MiddlePanel);
}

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
        if (news == nullptr) NewsWindowOpen();
        break;
    case NewsArea:
        NewsArchiveHead();
        WindowInvalidateByClass(WindowClassBottomToolbar);
        break;
    case NewsSubject:
        if (news != nullptr) NewsItemSubjectOpen(news->type, news->subject);
        break;
    case NewsLocate:
        if (news != nullptr) {
            const NewsLocation at = NewsItemLocation(news->type, news->subject);
            WindowRecord* main = MainWindowGet();
            if (at.x != NewsLocationNone && main != nullptr) WindowScrollToLocation(*main, at.x, at.y, at.z);
        }
        break;
    default:
        break;
    }
}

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

void BottomToolbarOpen() {
    const int32_t width = std::max<int32_t>(ScreenWidth, ToolbarMinimumWidth);
    WindowRecord* w = WindowCreateAt(Definition, 0, ScreenHeight - ToolbarHeight, width, ToolbarHeight,
                                     Definition.creationFlags);
    if (w == nullptr) return;
    State& state = WindowStateOf<State>(*w);
    state.frameCounter = 0;
    std::fill(std::begin(state.shown), std::end(state.shown), MapTooltipNone);
}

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

NewsLocation NewsItemLocation(uint8_t type, uint32_t subject) {
    constexpr NewsLocation None{NewsLocationNone, 0, 0};
    switch (type) {
    case NewsTypeRide: {
        const RideRecord* ride = RideGet(uint8_t(subject));
        if (ride == nullptr || ride->stationStart[0] == RideStationNone) return None;
        const int32_t x = (ride->stationStart[0] & 0xFF) * 32 + 16,
                      y = (ride->stationStart[0] >> 8) * 32 + 16;
        const LandHeight land = LandHeightAt(x, y);
        return {x, y, land.water != 0 ? land.water : land.z};
    }
    case NewsTypeGuest:
    case NewsTypeStaff: {
        if (subject >= uint32_t(EntityCount)) return None;
        const Entity& entity = GameState.entityArray[subject];
        if (entity.type != EntityTypePerson || entity.x == EntityOffMap) return None;
        return {entity.x, entity.y, entity.z};
    }
    case NewsTypeLocation: {
        const int32_t x = int32_t(subject & 0xFFFF), y = int32_t(subject >> 16);
        return {x, y, LandHeightAt(x, y).z};
    }
    default:
        return None;
    }
}
