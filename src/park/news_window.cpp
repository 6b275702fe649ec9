// The recent messages window: the archived news, oldest first, each with its date, its text and the
// buttons that open its subject or show where it happened; and the news subjects' windows.
#include "park/news_window.h"

#include <algorithm>

#include "core/game_state_image.h"
#include "core/scenery_window.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "park/finance_window.h"
#include "park/news.h"
#include "park/park_window.h"
#include "park/park_window_tabs.h"
#include "park/research.h"
#include "people/guest_list_window.h"
#include "people/person.h"
#include "people/person_window.h"
#include "rides/new_ride_window.h"
#include "rides/ride.h"
#include "rides/ride_window.h"
#include "ui/sound.h"
#include "ui/toolbars.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

// The window is 400 by 300, and the List widget below fills it from x 4 to 395 and y 18 to 295,
// leaving the caption above it.
constexpr int16_t Width = 400;
constexpr int16_t Height = 300;
constexpr uint8_t Colour = 1;
constexpr uint16_t TextCaption = 2426;
constexpr uint16_t TextString = 724;
constexpr uint16_t TextDayMonth = 2048;
constexpr uint16_t TextOrdinalFirst = 778; // "1st" + day - 1
constexpr uint32_t ScrollVertical = 2;
constexpr uint8_t SoundClick = 4, SoundRelease = 5;

// Within a row's 42 lines the date starts at 1, the text at 12, the buttons take 9 to 32 and the
// last line, 41, is the divider.
constexpr int32_t RowHeight = 42;
// Text starts at x 2, so 2 + 325 = 327 ends it just short of the subject button at 328. Widening
// it would run the text under the buttons.
constexpr int32_t TextWidth = 325;
constexpr int32_t ButtonSize = 24;
constexpr int32_t SubjectButtonLeft = 328, LocateButtonLeft = 354, ButtonTop = 9;
// The frames a pressed button stays down before it acts.
constexpr uint8_t PressFrames = 4;

// The order must match the Widgets array, because these values index the window's widgets and set
// bits in enabledWidgets.
enum Widget : uint8_t { Frame, Caption, CloseBox, List, Count };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::ScrollView, Colour, 4, Width - 5, 18, Height - 5, ScrollVertical),
    WidgetEnd(),
};
// Count leaves out the closing WidgetEnd entry, hence the one extra record.
static_assert(std::size(Widgets) == Count + 1);

enum NewsButton : uint8_t { NewsButtonSubject, NewsButtonLocate };

struct State {
    // Index into the news archive, which is also the row's place in the list.
    int16_t pressedRow; // -1 none
    uint8_t pressedButton;
    uint8_t pressFrames; // left before it acts
};
State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

// The archive is filled from index 0 without gaps as far as this count is concerned: the first
// entry of type NewsTypeNone ends it. An empty archive gives 0, and a full one stops at
// NewsArchiveLength before reading past the array.
int ArchivedCount() {
    int count = 0;
    while (count < NewsArchiveLength && GameState.newsArchive[count].type != NewsTypeNone)
        count++;
    return count;
}

// Whether a row shows the button: a subject window for the type, a place on the map, and a subject still there.
bool HasButton(const NewsItem& item, uint8_t button) {
    // The type is checked against NewsTypeCount before it indexes NewsTypeFlags below. A subject
    // that is gone hides both buttons.
    if (item.flags & NewsItemSubjectGone || item.type >= NewsTypeCount) return false;
    return button == NewsButtonSubject ? (NewsTypeFlags[item.type] & NewsTypeFlagWindow) != 0
                                       : (NewsTypeFlags[item.type] & NewsTypeFlagLocation) != 0;
}

int32_t ButtonLeft(uint8_t button) {
    return button == NewsButtonSubject ? SubjectButtonLeft : LocateButtonLeft;
}

// Locate looks the same for each type. Awards and guest thoughts have images of their own, and the
// other types take theirs by offset from ImageNewsSubjectFirst.
uint32_t ButtonImage(const NewsItem& item, uint8_t button) {
    if (button == NewsButtonLocate) return ImageLocate;
    if (item.type == NewsTypeAwards) return ImageNewsAward;
    if (item.type == NewsTypeGuestThought) return ImageRideShowThoughts;
    return ImageNewsSubjectFirst + item.type;
}

// The height follows the archive, so three messages give 3 * 42 = 126. The width of 0 asks for no
// sideways scrolling.
ScrollSize OnScrollGetSize(WindowRecord&, int) {
    return {0, ArchivedCount() * RowHeight};
}

void OnScrollMouseDown(WindowRecord& w, int, ScreenPoint content) {
    const int row = content.y / RowHeight;
    // Division rounds toward zero, so a y of -5 would pass as row 0 without the test for negative
    // values.
    if (content.y < 0 || row >= ArchivedCount()) return;
    // Position inside the row: a click at y 100 falls in row 2, 16 lines down, which is within the
    // button band of 9 to 32.
    const int32_t y = content.y - row * RowHeight;
    if (y < ButtonTop || y >= ButtonTop + ButtonSize) return;
    const NewsItem& item = GameState.newsArchive[row];
    for (uint8_t button : {NewsButtonSubject, NewsButtonLocate}) {
        const int32_t left = ButtonLeft(button);
        if (content.x < left || content.x >= left + ButtonSize || !HasButton(item, button)) continue;
        // Only the press is recorded here; OnUpdate does the opening. A new press before the
        // frames run out replaces the old one and starts the count again.
        StateOf(w) = {int16_t(row), button, PressFrames};
        SoundPlay(SoundClick, w.x + left);
        WindowInvalidate(&w);
        return;
    }
}

// The pressed button acts once its frames are over, when its row still has it.
void OnUpdate(WindowRecord& w) {
    State& s = StateOf(w);
    // The countdown runs only while a press is pending. With PressFrames at 4 the button acts on
    // the fourth update after the click.
    if (s.pressedRow < 0 || s.pressFrames == 0 || --s.pressFrames != 0) return;
    const int row = s.pressedRow;
    // The press is cleared before anything opens, so the early returns below cannot leave the
    // button drawn inset.
    s.pressedRow = -1;
    WindowInvalidate(&w);
    SoundPlay(SoundRelease, w.x + ButtonLeft(s.pressedButton));
    // The archive may have changed during the press, so both the row and its button are checked
    // again before use.
    if (row >= ArchivedCount()) return;
    const NewsItem item = GameState.newsArchive[row];
    if (!HasButton(item, s.pressedButton)) return;
    if (s.pressedButton == NewsButtonSubject) {
        NewsItemSubjectOpen(item.type, item.subject);
        return;
    }
    const NewsLocation at = NewsItemLocation(item.type, item.subject);
    WindowRecord* main = MainWindowGet();
    // An x of NewsLocationNone means the subject has no place to show, and the main window may be
    // absent; in both cases the view stays where it is.
    if (at.x != NewsLocationNone && main != nullptr) WindowScrollToLocation(*main, at.x, at.y, at.z);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
}

void OnRefresh(WindowRecord& w) {
    WindowScrollsUpdate(w);
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    FillRect(target.x, int16_t(target.x + target.width - 1), target.y, int16_t(target.y + target.height - 1),
             ColourShade(Colour, 4), target);
    const State& s = StateOf(w);
    const int count = ArchivedCount();
    for (int row = 0; row < count; row++) {
        const int32_t top = row * RowHeight;
        // Rows wholly outside the drawn strip are skipped. The tests let a row that merely touches
        // the edge through, which costs a little drawing but loses nothing.
        if (top > target.y + target.height || top + RowHeight < target.y) continue;
        const NewsItem& item = GameState.newsArchive[row];
        FillRect(0, int16_t(Width), int16_t(top + RowHeight - 1), int16_t(top + RowHeight - 1),
                 ColourShade(Colour, 2), target);
        TextWords date;
        // The clamp keeps the text number within the 31 ordinals: day 15 gives 778 + 14 = 792,
        // while a day of 0 reads as the 1st.
        date.Word(uint16_t(TextOrdinalFirst + std::clamp<int>(item.day, 1, 31) - 1)).Word(item.monthCounter);
        DrawTextId(TextDayMonth, date.bytes, WindowTextColour, 2, top + 1, target);
        TextWords text;
        // The message is the single 32-bit argument of TextString, in the form
        // FormatStringRegister returns for it.
        text.Long(int32_t(FormatStringRegister(item.text)));
        DrawWrappedTextId(TextString, text.bytes, WindowTextColour, 2, top + 12, TextWidth, target);
        for (uint8_t button : {NewsButtonSubject, NewsButtonLocate}) {
            if (!HasButton(item, button)) continue;
            const int32_t left = ButtonLeft(button);
            // Row and button must both match, so only the one button goes inset, and its image
            // shifts by one pixel with it.
            const bool pressed = s.pressedRow == row && s.pressedButton == button;
            BevelBoxDraw(left, left + ButtonSize - 1, top + ButtonTop, top + ButtonTop + ButtonSize - 1, Colour,
                         pressed ? BevelInset : 0, target);
            DrawSprite(ButtonImage(item, button), left + (pressed ? 1 : 0), top + ButtonTop + (pressed ? 1 : 0),
                       target);
        }
    }
}

constexpr WindowEvents Events{.mouseUp = OnMouseUp,
                              .refresh = OnRefresh,
                              .update = OnUpdate,
                              .scrollGetSize = OnScrollGetSize,
                              .scrollMouseDown = OnScrollMouseDown};
// Only the close box is enabled as a widget; clicks in the list arrive through scrollMouseDown
// instead.
constexpr WindowDefinition Definition{.windowClass = WindowClassRecentMessages,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = 1u << CloseBox,
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

} // namespace

void NewsWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassRecentMessages)) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) return;
    w->number = 0;
    // Row -1 matters: with all zeros, ScrollDraw would show the subject button of row 0 as
    // pressed.
    StateOf(*w) = {-1, 0, 0};
    WindowScrollsInit(*w);
    // The newest message in sight.
    const WidgetRecord& list = w->widgets[List];
    ScrollArea& area = w->scrolls[0];
    // The visible height is 295 - 18 - 1 = 276, so ten messages of 420 lines start at offset 144.
    // A shorter list gives a negative figure, which is raised to 0. The thumbs are updated
    // afterwards because they depend on the offset.
    area.verticalOffset = std::max(0, area.contentHeight - (list.bottom - list.top - 1));
    WindowScrollThumbsUpdate(*w, 0, List);
}

// What the subject means depends on the type: a ride or entity index, a finance page or a research
// item. Types without a case open nothing.
void NewsItemSubjectOpen(uint8_t type, uint32_t subject) {
    switch (type) {
    case NewsTypeRide:
        // The range is checked on the full 32 bits before narrowing; otherwise a subject of 256
        // would turn into ride 0.
        if (subject < uint32_t(RideCount) && RideGet(uint8_t(subject)) != nullptr) RideWindowOpen(uint8_t(subject));
        break;
    case NewsTypeGuest:
    case NewsTypeStaff:
        if (subject < uint32_t(EntityCount)) PersonWindowOpenOfKind(uint16_t(subject), type == NewsTypeStaff);
        break;
    case NewsTypeFinances:
        FinanceWindowOpenPage(subject);
        break;
    case NewsTypeResearch:
        if (!ResearchItemValid(subject)) break;
        // Research items are told apart by range: those below ResearchItemRideTypeFirst are
        // scenery, and the rest lead to a ride type.
        if (subject < ResearchItemRideTypeFirst) {
            SceneryWindowOpen();
        } else {
            // A ride type's own item names it in the low word; vehicles and track features in the second byte.
            const uint8_t rideType = uint8_t(subject < ResearchItemVehicleFirst ? subject : subject >> 8);
            // The window is opened first so that the category is then chosen in it.
            NewRideWindowOpen();
            NewRideWindowSelectCategory(rideType);
        }
        break;
    case NewsTypeGuestThought:
        GuestListWindowOpen();
        break;
    case NewsTypeAwards:
        ParkWindowOpenAwardsPage();
        break;
    default:
        break;
    }
}
