/*
 * Runs the window a ride's track is built from: its buttons edit one shared state,
 * RideConstruction, which names the next piece by curve, slope, bank and chain lift. A press
 * changes that state and then calls RideConstructionPieceWidgets, which marks the tiles on the
 * map, lists the special pieces, lays out a working copy of the widgets and works out which look
 * pressed. The refresh event separately runs a table of rules over the same state to grey what
 * can't follow the current end of the track. Per-tick updates keep the window's mode and the
 * active map tool in step. Closing releases the view settings taken on opening, and either
 * demolishes a ride without track or opens the ride's own window.
 */
#include "rides/ride_construction_window.h"

#include <cstring>
#include <iterator>

#include "core/game_state_image.h"
#include "core/water.h"
#include "gfx/interface_images.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/paint_run.h"
#include "park/pause.h"
#include "rides/maze_construction_window.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_entrance_exit_tool.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/ride_window_pages.h"
#include "rides/track.h"
#include "rides/track_pieces.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/tooltip.h"
#include "ui/viewport.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t Colour = 0x14;
constexpr int16_t Width = 166;
constexpr int16_t Height = 394;
constexpr uint16_t TextCaption = 917;
constexpr uint16_t TextDirection = 1248;
constexpr uint16_t TextSlope = 1249;
constexpr uint16_t TextRollBanking = 1420;
constexpr uint16_t TextTrackStyle = 1421;
constexpr uint16_t TextBrakeSpeed = 1422;
constexpr uint16_t TextBoostSpeed = 1423;
constexpr uint16_t TextSpecial = 1419;
constexpr uint16_t TextSpecialName = 1417;
constexpr uint16_t TextEntrance = 1435;
constexpr uint16_t TextExit = 1436;
constexpr uint16_t TextAddThis = 1440;
constexpr uint16_t TextCost = 1441;
constexpr uint16_t TextVerticalRise = 1424;
constexpr uint16_t TextVerticalDrop = 1427;
// The same ids as the tooltips of SteepDown and SteepUp in the widget table. Layout swaps a
// tooltip when the button comes to mean a vertical piece, and OnMouseDown compares against these
// two to tell which meaning is live, so table and constants must change together.
constexpr uint16_t TextSteepSlopeDown = 938;
constexpr uint16_t TextSteepSlopeUp = 942;
constexpr uint16_t TextSpeedUp = 1286;
constexpr uint16_t TextSpeedDown = 1287;
constexpr uint16_t TextBrakeSpeedLabel = 1621;
constexpr uint16_t TextBoostSpeedLabel = 1622;
constexpr uint16_t TextOpenTrack = 1428;
constexpr uint16_t TextEnclosedTrack = 1442;
constexpr uint16_t TextSetBrakeSpeed = 1443;
constexpr uint16_t TextSetBoosterSpeed = 1623;
// Upper limit for brakes alone; boosters take theirs from the ride type's record in SpeedChange.
constexpr uint8_t BrakeSpeedHighest = 30;
// Both the change one press makes and the lowest speed SpeedChange accepts.
constexpr uint8_t SpeedStep = 2;
constexpr uint16_t DemolishFlags = GameCommandFlagApply | GameCommandFlagNoErrorWindow;

// The order is the index into the widget table and the bit number in the window's masks, so an
// entry can't move without its row. The large curves sit apart from the other curves, at 25 and
// 31, which means a Span over the direction buttons misses them. Rotate is 32 and has no bit in a
// 32-bit mask.
enum Widget : WidgetIndex {
    Frame, Caption, CloseBox, DirectionGroup, SlopeGroup, BankGroup,
    VerySmallLeft, SmallLeft, Left, Straight, Right, SmallRight, VerySmallRight, Special,
    SteepDown, Down, Level, Up, SteepUp, ChainLift,
    BankLeft, BankNone, BankRight, BuildArea, Remove, LargeLeft, PreviousPiece, NextPiece,
    EntranceGroup, EntranceButton, ExitButton, LargeRight, Rotate, WidgetCount,
};
// Other code names these three widgets through the shared constants, for instance to start a tool
// on them, so the numbers have to agree with the enum.
static_assert(BuildArea == RideConstructionBuildArea);
static_assert(EntranceButton == RideEntranceButton && ExitButton == RideExitButton);

// Left, right, top, bottom: the two horizontal edges come first, then the two vertical ones.
constexpr WidgetRecord Image(int16_t l, int16_t r, int16_t t, int16_t b, uint32_t image, uint16_t tip) {
    return MakeWidget(WidgetType::ImageButton, Colour, l, r, t, b, image, tip);
}

// Rows follow the Widget enum. Several overlap on purpose, because Layout decides which are shown
// and where: the small and very small left curves both start at 6 to 27, and ChainLift at 134
// overlaps SteepUp, which ends at 142, until Layout shifts the slope row left.
constexpr WidgetRecord Widgets[] = {
    FrameWidget(Colour, Width, Height),
    CaptionWidget(Colour, Width, TextCaption),
    CloseBoxWidget(Colour, Width),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 17, 73, TextDirection),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 76, 116, TextSlope),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 120, 160, TextRollBanking),
    Image(6, 27, 29, 52, ImageTrackSmallLeft, 923),
    Image(6, 27, 29, 52, ImageTrackSmallLeft, 921),
    Image(28, 49, 29, 52, ImageTrackLeft, 919),
    Image(72, 93, 29, 52, ImageTrackStraight, 927),
    Image(116, 137, 29, 52, ImageTrackRight, 920),
    Image(138, 159, 29, 52, ImageTrackSmallRight, 922),
    Image(138, 159, 29, 52, ImageTrackSmallRight, 924),
    MakeWidget(WidgetType::TextButton, Colour, 17, 148, 55, 68, TextSpecialName, 1418),
    Image(23, 46, 88, 111, ImageTrackSlopeFirst + 0, 938),
    Image(47, 70, 88, 111, ImageTrackSlopeFirst + 1, 939),
    Image(71, 94, 88, 111, ImageTrackSlopeFirst + 2, 940),
    Image(95, 118, 88, 111, ImageTrackSlopeFirst + 3, 941),
    Image(119, 142, 88, 111, ImageTrackSlopeFirst + 4, 942),
    Image(134, 157, 88, 111, ImageTrackChainLift, 946),
    Image(47, 70, 132, 155, ImageTrackBankFirst + 0, 930),
    Image(71, 94, 132, 155, ImageTrackBankFirst + 1, 932),
    Image(95, 118, 132, 155, ImageTrackBankFirst + 2, 931),
    Image(3, 162, 164, 333, WidgetContentNone, 935),
    Image(60, 105, 338, 361, ImageTrackRemove, 936),
    Image(50, 71, 29, 52, ImageTrackLargeLeft, 925),
    Image(20, 43, 338, 361, ImageTrackPrevious, 933),
    Image(122, 145, 338, 361, ImageTrackNext, 934),
    MakeWidget(WidgetType::GroupBox, Colour, 3, 162, 362, 389),
    MakeWidget(WidgetType::TextButton, Colour, 9, 78, 372, 383, TextEntrance, 1437),
    MakeWidget(WidgetType::TextButton, Colour, 87, 156, 372, 383, TextExit, 1438),
    Image(94, 115, 29, 52, ImageTrackLargeRight, 926),
    Image(72, 95, 338, 361, ImageRotate90, 1439),
    WidgetEnd(),
};
// The extra row is the end marker, which has no enum entry. This catches a missing row but not two
// rows in the wrong order.
static_assert(std::size(Widgets) == WidgetCount + 1);

// The window's working copy of the widgets: one construction window at a time.
WidgetRecord PieceWidgets[std::size(Widgets)];

// Widgets from 32 on stand outside the masks and are always usable.
constexpr uint32_t Bit(int widget) {
    // Shifting a 32-bit value by 32 or more is undefined, so such a widget yields an empty mask
    // instead.
    return widget < 32 ? 1u << widget : 0;
}
// Widgets from 32 on add nothing here, without any error.
constexpr uint32_t Bits(std::initializer_list<int> widgets) {
    uint32_t mask = 0;
    for (int widget : widgets)
        mask |= Bit(widget);
    return mask;
}
// Both ends are included, and what lies between them depends on the enum order: Span(SteepDown,
// BankRight) covers 14 to 22, so the slopes, ChainLift and the bank buttons.
constexpr uint32_t Span(int first, int last) {
    uint32_t mask = 0;
    for (int widget = first; widget <= last; widget++)
        mask |= Bit(widget);
    return mask;
}

// The span from BuildArea to NextPiece also takes in LargeLeft, which is 25; LargeRight, at 31,
// has to be named by itself. Bit(Rotate) comes out as 0 and stands here just for completeness of
// the list.
constexpr uint32_t EnabledMask = Bit(CloseBox) | Span(VerySmallLeft, BankRight) | Span(BuildArea, NextPiece) |
                                 Bit(EntranceButton) | Bit(ExitButton) | Bit(LargeRight) | Bit(Rotate);

// What the greying rules read.
struct GreyingInput {
    // The fields are filled by position in GreyingInputOf, so their order here must match the
    // initialiser there.
    uint8_t mode;
    uint8_t curve;
    uint8_t slope;
    uint8_t bank;
    uint8_t previousSlope;
    uint8_t previousBank;
    bool chainLift;
    // Values of 4 and above are treated apart: they grey the curve buttons and stop the vertical
    // pieces from being freed after a steep slope.
    uint8_t direction;
    // One bit per track feature of the ride type, read through Has.
    uint32_t groups;
    uint8_t rideType;
    bool trackStyles;
    // Set by Layout, so the greying follows the layout that was built last.
    uint8_t speedButtons;
    // Whether TrackPieceChoose finds a piece for the current state; without one the build area is
    // greyed in the two building directions.
    bool pieceChosen;

    // The group must be below 32, as it is used as a shift on a 32-bit word.
    bool Has(int group) const { return (groups >> group) & 1; }
    // Straight lies below this range and the special pieces above it, so neither counts as a
    // curve.
    bool CurveSelected() const { return curve >= CurveLeft && curve <= CurveLargeRight; }
    // Left curves have odd codes and right curves even ones: 1 and 2 are the plain pair, 3 and 4
    // the small pair, up to 7 and 8 for the large pair.
    bool LeftCurve() const { return CurveSelected() && (curve & 1); }
    bool RightCurve() const { return CurveSelected() && !(curve & 1); }
    // The curve field doubles as a piece number: from TrackCurvePieceFirst on, the piece is the
    // value less that base. TrackCurveNeverConnects falls in the same range but names no piece,
    // hence the exception.
    bool SpecialSelected() const { return curve >= TrackCurvePieceFirst && curve != TrackCurveNeverConnects; }
    bool Vertical() const {
        // Either end being vertical is enough, so the piece that leads into a vertical run and the
        // one that leaves it are both covered.
        return slope == TrackSlopeUp90 || slope == TrackSlopeDown90 || previousSlope == TrackSlopeUp90 ||
               previousSlope == TrackSlopeDown90;
    }
};

// One condition and the widgets it acts on. OnRefresh applies the rules in table order to one
// mask, so a rule's effect depends on its place among the others.
struct GreyingRule {
    bool (*applies)(const GreyingInput&);
    uint32_t widgets;
    bool takenOut; // the widgets become usable again
};

// The two sets differ at the edges: this one has the very small curves and not the large ones,
// while BendButtons has the large ones and not the very small ones. A rule using one set leaves
// the buttons missing from it as they were.
constexpr uint32_t CurveButtons = Bits({VerySmallLeft, SmallLeft, Left, Right, SmallRight, VerySmallRight});
constexpr uint32_t BendButtons = Bits({SmallLeft, Left, Right, SmallRight, LargeLeft, LargeRight});

// In order: later rules may take widgets out again.
constexpr GreyingRule GreyingRules[] = {
    {[](const GreyingInput& g) { return g.SpecialSelected(); }, Bits({SlopeGroup, BankGroup}) | Span(SteepDown, BankRight), false},
    {[](const GreyingInput& g) { return g.previousSlope != 0 || g.slope != 0; }, Bits({LargeLeft, LargeRight}), false},
    {[](const GreyingInput& g) { return (g.previousSlope != 0 || g.slope != 0) && !g.Has(TrackFeatureSlopedCurves); }, CurveButtons, false},
    {[](const GreyingInput& g) { return !g.Has(TrackFeatureBanking); }, Bits({BankGroup, BankLeft, BankNone, BankRight}), false},
    {[](const GreyingInput& g) { return !g.Has(TrackFeatureGentleSlopes) && !g.Has(TrackFeatureSteepSlopes) && g.rideType != RideTypeReverseWhoaBellyRollerCoaster; }, Bit(SlopeGroup) | Span(SteepDown, SteepUp), false},
    {[](const GreyingInput& g) { return g.mode == ConstructionModeNone; }, Bits({BuildArea, Remove, PreviousPiece, NextPiece}), false},
    {[](const GreyingInput& g) { return g.LeftCurve(); }, Bit(BankRight), false},
    {[](const GreyingInput& g) { return g.LeftCurve() && g.previousBank != 0; }, Bit(BankNone), false},
    {[](const GreyingInput& g) { return g.LeftCurve() && g.previousBank == 0; }, Bit(BankLeft), false},
    {[](const GreyingInput& g) { return g.RightCurve(); }, Bit(BankLeft), false},
    {[](const GreyingInput& g) { return g.RightCurve() && g.previousBank != 0; }, Bit(BankNone), false},
    {[](const GreyingInput& g) { return g.RightCurve() && g.previousBank == 0; }, Bit(BankRight), false},
    {[](const GreyingInput& g) { return g.slope != 0 && g.previousSlope != 0; }, Bits({BankLeft, BankRight}), false},
    {[](const GreyingInput& g) { return g.slope == g.previousSlope && (g.slope == 4 || g.slope == 8); }, Bits({VerySmallLeft, Left, Right, VerySmallRight}), false},
    {[](const GreyingInput& g) { return g.slope == g.previousSlope && (g.slope == 4 || g.slope == 8) && !g.Has(TrackFeatureSteepSmallCurves); }, Bits({SmallLeft, SmallRight}), false},
    {[](const GreyingInput& g) { return g.slope != g.previousSlope; }, CurveButtons, false},
    {[](const GreyingInput& g) { return g.previousSlope == 10 || g.previousSlope == 18; }, Bits({Down, Level, Up}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 0 && g.CurveSelected(); }, Bits({SteepDown, SteepUp}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 4; }, Bits({SteepDown, Down}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 4 && !g.Has(TrackFeatureLevelToSteep); }, Bit(Level), false},
    {[](const GreyingInput& g) { return g.previousSlope == 8; }, Bits({Up, SteepUp}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 8 && !g.Has(TrackFeatureLevelToSteep); }, Bit(Level), false},
    {[](const GreyingInput& g) { return g.previousSlope == 2; }, Bits({SteepDown, Down}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 6; }, Bits({Up, SteepUp}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 0 && !g.Has(TrackFeatureLevelToSteep); }, Bits({SteepDown, SteepUp}), false},
    {[](const GreyingInput& g) { return g.Has(TrackFeatureVerticalTrack) && ((g.previousSlope == 4 && g.direction < 4) || g.previousSlope == 10); }, Bit(SteepDown), true},
    {[](const GreyingInput& g) { return g.Has(TrackFeatureVerticalTrack) && ((g.previousSlope == 8 && g.direction < 4) || g.previousSlope == 18); }, Bit(SteepUp), true},
    {[](const GreyingInput& g) { return g.previousBank == TrackBankLeft; }, Bits({Right, SmallRight, LargeRight, BankRight}), false},
    {[](const GreyingInput& g) { return g.previousBank == TrackBankRight; }, Bits({SmallLeft, Left, LargeLeft, BankLeft}), false},
    {[](const GreyingInput& g) { return g.previousBank != g.bank; }, BendButtons, false},
    {[](const GreyingInput& g) { return g.slope != 0; }, Bits({BankLeft, BankRight}), false},
    {[](const GreyingInput& g) {
         // The lift needs an unbanked piece with no vertical end. On a curve it also needs the
         // curved-lift feature and a gentle slope: curve 1 at slope 2 keeps the button on a type
         // with that feature, while the same curve at slope 0, 4 or 8 greys it.
         return g.bank != 0 || g.previousBank != 0 || (g.CurveSelected() && !g.Has(TrackFeatureChainLiftCurved)) ||
                (g.CurveSelected() && (g.slope == 0 || g.slope == 4 || g.slope == 8)) || g.Vertical();
     }, Bit(ChainLift), false},
    {[](const GreyingInput& g) { return g.previousBank == TrackBankUpsideDown; }, BendButtons | Bit(Straight), false},
    {[](const GreyingInput& g) {
         // On a level curve, Up and Down choose a helix through HelixSelect instead of a slope.
         // Its unbanked rows cover curves 1 and 2, so the small pair (3, 4) and the large pair (7,
         // 8) grey both buttons even on a type with helixes.
         return g.CurveSelected() && g.slope == 0 && g.bank == 0 &&
                (g.curve == 3 || g.curve == 4 || g.curve == 7 || g.curve == 8 || !g.Has(TrackFeatureHelix));
     }, Bits({Down, Up}), false},
    {[](const GreyingInput& g) {
         // The banked case of the same choice: either of the two banked helix features keeps the
         // buttons usable, except on the large curves, which have no row in HelixRows.
         return g.CurveSelected() && g.slope == 0 && g.bank != 0 &&
                (g.curve == 7 || g.curve == 8 ||
                 (!g.Has(TrackFeatureBankedHelixSmall) && !g.Has(TrackFeatureBankedHelixLarge)));
     }, Bits({Down, Up}), false},
    {[](const GreyingInput& g) { return g.CurveSelected() && g.slope == 2; }, Bits({Level, SteepUp}), false},
    {[](const GreyingInput& g) { return g.CurveSelected() && g.slope == 6; }, Bits({SteepDown, Level}), false},
    {[](const GreyingInput& g) { return g.CurveSelected() && g.slope == 4; }, Bit(Up), false},
    {[](const GreyingInput& g) { return g.CurveSelected() && g.slope == 8; }, Bit(Down), false},
    {[](const GreyingInput& g) { return g.chainLift && g.slope != 0 && !g.Has(TrackFeatureChainLiftCurved); }, BendButtons, false},
    {[](const GreyingInput& g) { return g.chainLift && !g.Has(TrackFeatureChainLiftSteep); }, Bit(SteepUp), false},
    {[](const GreyingInput& g) { return g.previousSlope == 4 && g.CurveSelected(); }, Bits({SteepDown, Level}), false},
    {[](const GreyingInput& g) { return g.previousSlope == 8 && g.CurveSelected(); }, Bits({Level, SteepUp}), false},
    {[](const GreyingInput& g) { return g.Vertical(); }, BendButtons, false},
    {[](const GreyingInput& g) { return g.Vertical() && g.rideType == RideTypeReverseWhoaBellyRollerCoaster; }, Bit(Straight), false},
    {[](const GreyingInput& g) { return g.direction >= 4; }, CurveButtons, false},
    {[](const GreyingInput& g) { return g.mode == ConstructionModeForwards; }, Bit(NextPiece), false},
    {[](const GreyingInput& g) { return g.mode == ConstructionModeBackwards; }, Bit(PreviousPiece), false},
    {[](const GreyingInput& g) { return (g.mode == ConstructionModeForwards || g.mode == ConstructionModeBackwards) && !g.pieceChosen; }, Bit(BuildArea), false},
    {[](const GreyingInput& g) { return g.trackStyles; }, Bits({BankGroup, BankLeft, BankRight}), true},
    {[](const GreyingInput& g) { return g.mode == ConstructionModeSelected; }, Span(DirectionGroup, BankRight) | Bits({LargeLeft, LargeRight}), false},
    {[](const GreyingInput& g) { return g.speedButtons != SpeedButtonsNone; }, Bits({BankGroup, BankLeft, BankNone, BankRight}), true},
};

// Takes a snapshot of the construction state and the ride type's features, so that the rules
// themselves read no globals.
GreyingInput GreyingInputOf() {
    const RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    // A missing ride falls back to type 0, which keeps the lookups in the ride type table within
    // range.
    const uint8_t type = ride != nullptr ? ride->type : 0;
    TrackPieceChoice choice;
    // Only bit 0 of chainLift is the button's state. The piece that TrackPieceChoose fills in is
    // dropped; its answer alone matters here.
    return {c.mode,
            c.curve,
            c.slope,
            c.bank,
            c.previousSlope,
            c.previousBank,
            (c.chainLift & 1) != 0,
            c.position.direction,
            RideTypeTrackFeatures(type),
            type,
            (RideTypeInfo[type].flags & RideTypeFlagTrackStyles) != 0,
            c.speedButtons,
            TrackPieceChoose(choice)};
}

// The type is passed in because Hide overwrites it, so the old one can't be recovered from the
// working copy.
void Show(WidgetIndex widget, WidgetType type) {
    PieceWidgets[widget].type = type;
}
// The row stays in the array as an empty widget, so the indexes of the rows after it hold.
void Hide(WidgetIndex widget) {
    PieceWidgets[widget].type = WidgetType::Empty;
}
// Only the horizontal edges change, as buttons move along their row.
void Place(WidgetIndex widget, int16_t left, int16_t right) {
    PieceWidgets[widget].left = left;
    PieceWidgets[widget].right = right;
}

// The special list of the modes with an arrow.
void SpecialListBuild(uint8_t rideType) {
    RideConstructionState& c = RideConstruction;
    // The reset comes before the mode test, so a mode without an arrow ends with an empty list,
    // and Layout then hides the Special button.
    c.specialCount = c.specialEnabledCount = 0;
    c.specialDisabledMask = 0;
    const bool arrow = c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards ||
                       c.mode == ConstructionModeFirstPiece;
    if (!arrow) return;
    // Building backwards joins a new piece by its far end, so its end slope and bank are compared
    // with the track instead of its start.
    const bool backwards = c.mode == ConstructionModeBackwards;
    const uint32_t groups = RideTypeTrackFeatures(rideType);
    // Entry numbers serve as bits in the 64-bit disabled mask, so RideConstructionSpecialCapacity
    // must not exceed 64.
    for (int piece = 0; piece < TrackPieceCount && c.specialCount < RideConstructionSpecialCapacity; piece++) {
        const TrackElementDefinition& d = TrackElementDefinitionTable[piece];
        // Groups from TrackGroupRideTypeOnly on belong to a single ride type, found by subtracting
        // that base. Groups 1 to 31 are feature bits the type must have. Group 0 is not offered.
        const bool offered = d.group >= TrackGroupRideTypeOnly
                                 ? d.group == TrackGroupRideTypeOnly + rideType
                                 : d.group != 0 && d.group < 32 && ((groups >> d.group) & 1);
        if (!offered) continue;
        const uint8_t bank = backwards ? d.endBank : d.startBank;
        const uint8_t slope = backwards ? d.endSlope : d.startSlope;
        // Pieces that begin upside down are left out altogether when the track isn't upside down,
        // instead of being listed as greyed.
        if (bank == TrackBankUpsideDown && c.previousBank != TrackBankUpsideDown) continue;
        // Banked helixes are listed when their bank fits the track. On unbanked track the
        // left-banked ones are listed too, but the test below then disables them, since their bank
        // differs from the track's.
        if ((d.group == TrackFeatureBankedHelixSmall || d.group == TrackFeatureBankedHelixLarge) &&
            !(bank == c.previousBank || (c.previousBank == 0 && bank == TrackBankLeft)))
            continue;
        const int entry = c.specialCount++;
        c.specialList[entry] = uint8_t(piece);
        // An entry can be picked when slope and bank both meet the track and the direction is
        // below 4; at 4 and above the whole list is disabled. The count of usable entries decides
        // whether the Special button is shown.
        if (c.position.direction < 4 && slope == c.previousSlope && bank == c.previousBank)
            c.specialEnabledCount++;
        else
            c.specialDisabledMask |= uint64_t(1) << entry;
    }
}

// Rebuilds the working copy for the ride type and mode. It reads specialEnabledCount, so
// SpecialListBuild has to run first, and it sets speedButtons, which the pressed state, the
// hold-repeat mask and the greying rules read afterwards.
void Layout(uint8_t rideType, uint32_t groups) {
    RideConstructionState& c = RideConstruction;
    // Starting from the table undoes the hiding, moving and relabelling of the previous layout, so
    // each step below can assume the table's values.
    std::memcpy(PieceWidgets, Widgets, sizeof Widgets);
    const uint32_t flags = RideTypeInfo[rideType].flags;
    const auto has = [&](int group) { return ((groups >> group) & 1) != 0; };
    if (flags & RideTypeFlagShop)
        for (WidgetIndex w : {EntranceGroup, EntranceButton, ExitButton})
            Hide(w);
    // A list whose entries are all disabled hides the button just as an empty list does.
    if (c.specialEnabledCount == 0) Hide(Special);
    if (!has(TrackFeatureStraight)) Hide(Straight);
    if (!(flags & RideTypeFlagLargeCurves)) {
        Hide(LargeLeft);
        Hide(LargeRight);
    }
    // Curves: small curves take the plain curves' places when a type has no plain curves.
    for (WidgetIndex w : {VerySmallLeft, SmallLeft, Left, Right, SmallRight, VerySmallRight})
        Hide(w);
    // First the case without plain curves: the small curves stand next to the centre, at 28 to 49
    // and 116 to 137, with the plain curves' images. The block below moves them back out to 6 and
    // 138 when the plain curves need those places.
    Place(SmallLeft, 28, 49);
    Place(SmallRight, 116, 137);
    PieceWidgets[SmallLeft].content = ImageTrackLeft;
    PieceWidgets[SmallRight].content = ImageTrackRight;
    if (has(TrackFeatureCurves)) {
        Show(Left, WidgetType::ImageButton);
        Show(Right, WidgetType::ImageButton);
        Place(SmallLeft, 6, 27);
        Place(SmallRight, 138, 159);
        PieceWidgets[SmallLeft].content = ImageTrackSmallLeft;
        PieceWidgets[SmallRight].content = ImageTrackSmallRight;
    }
    if (has(TrackFeatureSmallCurves)) {
        Show(SmallLeft, WidgetType::ImageButton);
        Show(SmallRight, WidgetType::ImageButton);
    }
    // These keep the outermost places of the table, which the small curves also use when plain
    // curves are shown.
    if (has(TrackFeatureVerySmallCurves)) {
        Show(VerySmallLeft, WidgetType::ImageButton);
        Show(VerySmallRight, WidgetType::ImageButton);
    }
    // Slopes.
    WidgetIndex order[5] = {SteepDown, Down, Level, Up, SteepUp};
    for (WidgetIndex w : order)
        Hide(w);
    // This type gets Level and Up without needing a slope feature; its Up button picks a special
    // piece in OnMouseDown and sets no slope.
    if (rideType == RideTypeReverseWhoaBellyRollerCoaster) {
        Show(Level, WidgetType::ImageButton);
        Show(Up, WidgetType::ImageButton);
    }
    if (has(TrackFeatureGentleSlopes)) {
        Show(Down, WidgetType::ImageButton);
        Show(Up, WidgetType::ImageButton);
    }
    if (has(TrackFeatureSteepSlopes)) {
        Show(SteepDown, WidgetType::ImageButton);
        Show(SteepUp, WidgetType::ImageButton);
    }
    if (has(TrackFeatureGentleSlopes) || has(TrackFeatureSteepSlopes)) Show(Level, WidgetType::ImageButton);
    // A special piece as the current choice takes the chain lift button away, which also moves the
    // slope row.
    const bool chainShown = has(TrackFeatureChainLift) && c.curve < TrackCurvePieceFirst;
    if (!chainShown) Hide(ChainLift);
    // After a steep climb (4) or a vertical one (10), the SteepDown button is reused for the
    // vertical rise and moves to the right-hand end, after SteepUp. The changed tooltip is more
    // than text: OnMouseDown reads it and sets slope 10 instead of 8.
    if (has(TrackFeatureVerticalTrack) && (c.previousSlope == 4 || c.previousSlope == 10)) {
        const WidgetIndex rise[5] = {Down, Level, Up, SteepUp, SteepDown};
        std::memcpy(order, rise, sizeof order);
        PieceWidgets[SteepDown].content = ImageTrackSlopeFirst + 5;
        PieceWidgets[SteepDown].tooltip = TextVerticalRise;
    } else if (has(TrackFeatureVerticalTrack) && (c.previousSlope == 8 || c.previousSlope == 18)) {
        // The mirror case for descents, 8 and 18: SteepUp becomes the vertical drop, moves to the
        // left-hand end, and a press on it gives slope 18 instead of 4.
        const WidgetIndex drop[5] = {SteepUp, SteepDown, Down, Level, Up};
        std::memcpy(order, drop, sizeof order);
        PieceWidgets[SteepUp].content = ImageTrackSlopeFirst + 6;
        PieceWidgets[SteepUp].tooltip = TextVerticalDrop;
    }
    // Five buttons at steps of 24 start at 9 beside the chain lift, so the last spans 105 to 128
    // and clears ChainLift at 134. Without the lift they start at 23 and end at 142, centred in
    // the group. Hidden buttons still take up their step.
    int16_t left = chainShown ? 9 : 23;
    for (WidgetIndex w : order) {
        Place(w, left, int16_t(left + 23));
        left = int16_t(left + 24);
    }
    // Roll group.
    PieceWidgets[BankGroup].content = TextRollBanking;
    for (WidgetIndex w : {BankLeft, BankNone, BankRight})
        Hide(w);
    // Cleared on each layout, so the speed controls last only while a brake or booster piece is
    // selected or chosen.
    c.speedButtons = SpeedButtonsNone;
    // For an ordinary curve this is 0xff, the value speedPiece also takes when no piece is
    // selected.
    const uint8_t special = c.curve >= TrackCurvePieceFirst ? uint8_t(c.curve - TrackCurvePieceFirst) : 0xff;
    // The roll group has one use at a time, tried in this order: track styles, then speed
    // controls, then banking. A type with track styles therefore shows the style buttons even for
    // a brake or booster.
    if (flags & RideTypeFlagTrackStyles) {
        PieceWidgets[BankGroup].content = TextTrackStyle;
        PieceWidgets[BankLeft] = MakeWidget(WidgetType::ImageButton, Colour, 47, 70, 132, 155, ImageTrackOpen, TextOpenTrack);
        PieceWidgets[BankRight] =
            MakeWidget(WidgetType::ImageButton, Colour, 95, 118, 132, 155, ImageTrackEnclosed, TextEnclosedTrack);
    } else if (c.speedPiece == TrackPieceBrakes || c.speedPiece == TrackPieceBooster ||
               special == TrackPieceBrakes || special == TrackPieceBooster) {
        const bool brakes = c.speedPiece == TrackPieceBrakes || special == TrackPieceBrakes;
        c.speedButtons = brakes ? SpeedButtonsBrakes : SpeedButtonsBoosters;
        PieceWidgets[BankGroup].content = brakes ? TextBrakeSpeed : TextBoostSpeed;
        const uint16_t tip = brakes ? TextSetBrakeSpeed : TextSetBoosterSpeed;
        // The three bank buttons become a speed field: BankLeft is the label, BankNone the up
        // arrow and BankRight the down arrow. Their indexes don't change, so OnMouseDown and the
        // greying rules look at speedButtons to know which meaning applies.
        PieceWidgets[BankLeft] = MakeWidget(WidgetType::LabelBox, Colour, 16, 149, 138, 149,
                                            brakes ? TextBrakeSpeedLabel : TextBoostSpeedLabel, tip);
        PieceWidgets[BankNone] = MakeWidget(WidgetType::TextButton, Colour, 138, 148, 139, 143, TextSpeedUp, tip);
        PieceWidgets[BankRight] = MakeWidget(WidgetType::TextButton, Colour, 138, 148, 144, 148, TextSpeedDown, tip);
    } else if (has(TrackFeatureBanking)) {
        for (WidgetIndex w : {BankLeft, BankNone, BankRight})
            Show(w, WidgetType::ImageButton);
    }
    // Bottom row.
    Hide(BuildArea);
    // Like the build area, this is off until a mode below shows it.
    Hide(Rotate);
    if (flags & RideTypeFlagSinglePiece) {
        Hide(PreviousPiece);
        Hide(NextPiece);
    }
    // The modes without a case, such as a selected piece, keep Remove, PreviousPiece and NextPiece
    // from the table and have no build area.
    switch (c.mode) {
    case ConstructionModeFirstPiece:
        Show(BuildArea, WidgetType::ImageButton);
        Show(Rotate, WidgetType::ImageButton);
        for (WidgetIndex w : {Remove, PreviousPiece, NextPiece})
            Hide(w);
        break;
    case ConstructionModeEntranceExit:
        for (WidgetIndex w : {Remove, PreviousPiece, NextPiece})
            Hide(w);
        break;
    // When building forwards there is no button to step further on, and when building backwards
    // none to step further back; Previous or Next in the other direction remains.
    case ConstructionModeForwards:
        Show(BuildArea, WidgetType::ImageButton);
        Hide(NextPiece);
        break;
    case ConstructionModeBackwards:
        Show(BuildArea, WidgetType::ImageButton);
        Hide(PreviousPiece);
        break;
    default:
        break;
    }
}

uint32_t PressedOf(const WindowRecord& w) {
    const RideConstructionState& c = RideConstruction;
    // The bits the window keeps from before: frame, groups, build area, Remove, and PreviousPiece
    // to ExitButton. The choice buttons for curves, slopes, lift and bank are not among them, so
    // their old bits drop out and are worked out anew.
    constexpr uint32_t Kept = Span(Frame, BankGroup) | Bits({BuildArea, Remove}) | Span(PreviousPiece, ExitButton);
    uint32_t pressed = w.pressedWidgets & Kept;
    const bool arrowModes = c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards ||
                            c.mode == ConstructionModeFirstPiece || c.mode == ConstructionModeEntranceExit;
    // With a piece selected, or in no mode, there is no next piece to describe, so no choice
    // button looks pressed.
    if (!arrowModes) return pressed;
    // Indexed by the curve code, so the order must follow the codes: 0 straight, then pairs of
    // left and right.
    static constexpr WidgetIndex CurveButton[9] = {Straight,       Left,      Right, SmallLeft, SmallRight,
                                                   VerySmallLeft, VerySmallRight, LargeLeft, LargeRight};
    if (c.curve < std::size(CurveButton))
        pressed |= Bit(CurveButton[c.curve]);
    else if (c.curve >= TrackCurvePieceFirst && c.curve != TrackCurveNeverConnects)
        pressed |= Bit(Special);
    // The vertical slopes press the button that carries them in Layout: 10 shows on SteepDown and
    // 18 on SteepUp.
    switch (c.slope) {
    case 8:
    case 10:
        pressed |= Bit(SteepDown);
        break;
    case 6:
        pressed |= Bit(Down);
        break;
    case 0:
        pressed |= Bit(Level);
        break;
    case 2:
        pressed |= Bit(Up);
        break;
    case 4:
    case 18:
        pressed |= Bit(SteepUp);
        break;
    default:
        break;
    }
    const RideRecord* ride = RideGet(c.ride);
    // With track styles the outer two buttons show the style and not the bank. With speed controls
    // neither branch applies, so the arrows don't stay down.
    if (ride != nullptr && (RideTypeInfo[ride->type].flags & RideTypeFlagTrackStyles))
        pressed |= Bit(c.trackStyle == 0 ? BankLeft : BankRight);
    else if (c.speedButtons == SpeedButtonsNone)
        pressed |= Bit(c.bank == TrackBankLeft ? BankLeft : c.bank == TrackBankRight ? BankRight : BankNone);
    if (c.chainLift & 1) pressed |= Bit(ChainLift);
    return pressed;
}

// The map's tiles of the chosen or selected piece.
void SelectionTilesSet() {
    const RideConstructionState& c = RideConstruction;
    // Called before and after the change, so that both the tiles that lose the mark and those that
    // gain it are redrawn.
    MapSelectionInvalidate();
    int count = 0;
    const auto add = [&](int32_t x, int32_t y) {
        // Tiles past the capacity or off the map are dropped without notice. The mask takes a
        // position to its tile's corner: 100 becomes 96.
        if (count < MapSelectionTileCapacity && WorldInMap(x, y))
            MapSelectionTiles[count++] = {uint16_t(x & ~31), uint16_t(y & ~31)};
    };
    // Walks the piece's block table up to its end marker and turns each offset by the direction.
    // Inner-curve blocks are skipped, so their tiles aren't marked.
    const auto footprint = [&](uint8_t piece, uint8_t direction, int32_t x, int32_t y) {
        for (const TrackBlockRecord* block = RideTrackBlockTables[piece]; block->index != TrackBlockListEnd; block++) {
            if (block->flags & TrackBlockInnerCurve) continue;
            const TrackOffset offset = TrackOffsetRotate(block->x, block->y, direction);
            add(x + offset.x, y + offset.y);
        }
    };
    TrackPieceChoice choice;
    // A selected piece is marked at its own position. Otherwise the piece the state would build is
    // marked, and failing that the single tile at the current position.
    if (c.mode == ConstructionModeSelected && TrackPieceValid(c.selectedPiece))
        footprint(c.selectedPiece, c.position.direction & 3, c.position.x, c.position.y);
    else if (c.mode != ConstructionModeNone && TrackPieceChoose(choice))
        footprint(choice.piece, choice.direction, choice.x, choice.y);
    else
        add(c.position.x, c.position.y);
    // The end marker is written after the last tile, so the array needs one slot more than
    // MapSelectionTileCapacity.
    MapSelectionTiles[count] = {MapSelectionTilesEnd, 0};
    MapSelectionFlags |= MapSelectionFlagTiles;
    MapSelectionInvalidate();
}

// Gives the setting itself, not a copy, so that SpeedChange can write through it. Anything but
// brakes means the booster speed, so speedButtons should be checked before the call.
uint8_t& SpeedOf(RideConstructionState& c) {
    return c.speedButtons == SpeedButtonsBrakes ? c.brakeSpeed : c.boosterSpeed;
}

void SpeedChange(int delta) {
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr) return;
    const int highest = c.speedButtons == SpeedButtonsBrakes ? BrakeSpeedHighest
                                                             : RideTypeInfo[ride->type].boosterSpeedHighest;
    const int speed = SpeedOf(c) + delta;
    // A step past either limit is refused, not clamped. For brakes at 30, up gives 32 and nothing
    // happens; at 2, down gives 0 and is refused as well.
    if (speed > highest || speed < SpeedStep) return;
    // Here the speed belongs to a piece on the map, so the change goes out as a command and the
    // local setting is left alone. RideConstructionPieceWidgets, which OnMouseDown calls
    // afterwards, reads the speed from the track element.
    if (c.mode == ConstructionModeSelected) {
        // The selected piece takes the speed; the refresh reads it back.
        const TrackPieceOnMap at = RideConstructionSelectedPiece();
        if (at.element != nullptr)
            TrackBrakeSpeedSetSend(at.x, at.y, at.element->baseHeight * HeightUnitWorldZ, c.selectedPiece,
                                   uint8_t(speed));
        return;
    }
    SpeedOf(c) = uint8_t(speed);
}

// Links a curve and bank on level track to the helix pieces that climb and descend with them,
// given a feature group.
struct HelixRow {
    uint8_t group;
    uint8_t curve;
    uint8_t bank;
    uint8_t up;
    uint8_t down;
};
// The first matching row wins, so order matters: for curve 1 with bank 2, a type with groups 21
// and 22 both gets piece 91 going up, not 102.
constexpr HelixRow HelixRows[] = {
    {21, 1, 2, 91, 93},  {21, 2, 4, 92, 94},  {21, 3, 2, 87, 89},  {21, 4, 4, 88, 90},
    {22, 1, 2, 102, 104}, {22, 2, 4, 103, 105}, {23, 1, 0, 106, 108}, {23, 2, 0, 107, 109},
};

// Turns an Up or Down press into a helix piece where the type and the current curve and bank allow
// it. On false the state is unchanged and the caller sets an ordinary slope.
bool HelixSelect(bool up) {
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr) return false;
    const uint32_t groups = RideTypeTrackFeatures(ride->type);
    for (const HelixRow& row : HelixRows)
        if (((groups >> row.group) & 1) && row.curve == c.curve && row.bank == c.bank) {
            // Stored as a special piece, in the same form as a choice from the dropdown: base plus
            // piece number. The slope field keeps its value.
            c.curve = uint8_t(TrackCurvePieceFirst + (up ? row.up : row.down));
            return true;
        }
    return false;
}

constexpr int16_t DropdownWidth = 160;

// The special pieces the state offers, the current one checked and those not buildable here greyed.
void SpecialDropdownOpen(WindowRecord& w) {
    const RideConstructionState& c = RideConstruction;
    const WidgetRecord& owner = w.widgets[Special];
    DropdownOpen(c.specialCount, owner.colour, w.x + owner.left, w.y + owner.top, owner.bottom - owner.top + 1,
                 DropdownWidth, true);
    // Both masks use the row number as the bit, the same numbering SpecialListBuild gives its
    // entries.
    DropdownItems.disabled = c.specialDisabledMask;
    DropdownItems.checked = 0;
    for (int row = 0; row < c.specialCount && row < DropdownItemCapacity; row++) {
        const uint8_t piece = c.specialList[row];
        DropdownItems.texts[row] = DropdownTextArgument;
        // Each row shows a text passed as an argument, so the name's id is copied into the row's
        // argument bytes.
        const uint16_t text = TrackElementSpecialTextTable[piece];
        std::memcpy(DropdownItems.arguments[row], &text, sizeof text);
        if (c.curve == TrackCurvePieceFirst + piece) DropdownItems.checked |= uint64_t(1) << row;
    }
}

void OnDropdown(WindowRecord&, int16_t item, WidgetIndex owner) {
    RideConstructionState& c = RideConstruction;
    // A negative item, or one past the list, changes nothing.
    if (owner != Special || item < 0 || item >= c.specialCount) return;
    // The ghost and the cost belong to the old choice, so both go before the state changes.
    RideConstructionGhostRemove();
    c.shownCost = RideConstructionCostNone;
    const uint8_t piece = c.specialList[item];
    // These pieces force the state back to flat and unbanked with no lift, so that leftover
    // settings don't clash with them.
    if (piece == TrackPieceStationEnd || piece == 38 || piece == 39) {
        c.slope = TrackSlopeFlat;
        c.bank = TrackBankNone;
        c.chainLift = 0;
    }
    // The loops clear bank and lift but leave the slope as the player set it.
    if (piece == TrackPieceLeftVerticalLoop || piece == TrackPieceRightVerticalLoop) {
        c.bank = TrackBankNone;
        c.chainLift = 0;
    }
    c.curve = uint8_t(TrackCurvePieceFirst + piece);
    RideConstructionPieceWidgets();
}

void OnMouseDown(WindowRecord& w, WidgetIndex widget) {
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr) return;
    const bool speedButtons = c.speedButtons != SpeedButtonsNone;
    const bool styles = (RideTypeInfo[ride->type].flags & RideTypeFlagTrackStyles) != 0;
    // The speed arrows keep the cost on show, as a new speed doesn't choose another piece. Other
    // presses clear it, because it was worked out for the old choice.
    if (!(speedButtons && (widget == BankLeft || widget == BankNone || widget == BankRight)))
        c.shownCost = RideConstructionCostNone;
    RideConstructionGhostRemove();
    // Taken before the switch so that the end of the method can tell a real change of slope from a
    // press on the button already active.
    const uint8_t slopeBefore = c.slope;
    switch (widget) {
    case Left: c.curve = CurveLeft; break;
    case Right: c.curve = CurveRight; break;
    case SmallLeft: c.curve = CurveSmallLeft; break;
    case SmallRight: c.curve = CurveSmallRight; break;
    case VerySmallLeft: c.curve = CurveVerySmallLeft; break;
    case VerySmallRight: c.curve = CurveVerySmallRight; break;
    case LargeLeft: c.curve = CurveLargeLeft; break;
    case LargeRight: c.curve = CurveLargeRight; break;
    case Straight:
        // Going from a curve to straight drops the bank. Pressing Straight again keeps it, so a
        // banked straight piece can still be chosen.
        if (c.curve != CurveStraight) c.bank = TrackBankNone;
        c.curve = CurveStraight;
        break;
    // The tooltip Layout set tells the meaning: steep down gives 8, the vertical rise gives 10.
    case SteepDown: c.slope = PieceWidgets[SteepDown].tooltip == TextSteepSlopeDown ? 8 : 10; break;
    case Down:
        // On a curve with a matching helix row this picks the helix; otherwise it sets the gentle
        // descent.
        if (!HelixSelect(false)) c.slope = 6;
        break;
    case Level: c.slope = 0; break;
    case Up:
        if (ride->type == RideTypeReverseWhoaBellyRollerCoaster) {
            // The type's climb is a special piece, offered only from a straight piece when
            // building forwards. In other states the press leaves curve and slope as they are.
            if (c.mode == ConstructionModeForwards && c.curve == CurveStraight) c.curve = TrackCurvePieceFirst + 124;
        } else if (!HelixSelect(true)) {
            c.slope = 2;
        }
        break;
    case SteepUp: c.slope = PieceWidgets[SteepUp].tooltip == TextSteepSlopeUp ? 4 : 18; break;
    case ChainLift:
        c.chainLift ^= 1;
        // Chain lift and enclosed track exclude each other: turning the lift on returns the style
        // to 0, and BankRight below clears the lift when it sets style 1.
        if (c.chainLift & 1) c.trackStyle = 0;
        break;
    case BankLeft:
        // This widget is the label while the speed controls are shown, so a press on it changes no
        // value.
        if (speedButtons) break;
        if (styles)
            c.trackStyle = 0;
        else
            c.bank = TrackBankLeft;
        break;
    case BankNone:
        if (speedButtons)
            SpeedChange(SpeedStep);
        else
            c.bank = TrackBankNone;
        break;
    case BankRight:
        if (speedButtons) {
            SpeedChange(-SpeedStep);
        } else if (styles) {
            c.trackStyle = 1;
            c.chainLift = 0;
        } else {
            c.bank = TrackBankRight;
        }
        break;
    case Special:
        // Returns without a rebuild, as nothing is chosen yet; OnDropdown does the rebuild once a
        // row is picked.
        SpecialDropdownOpen(w);
        return;
    default:
        return;
    }
    // Changing to a descent or a vertical slope while building forwards switches the lift off.
    // From 2 to 6 clears it; from 2 to 4 keeps it. A helix chosen by Up or Down leaves the slope
    // alone and so doesn't trigger this.
    const bool slopeButton = widget >= SteepDown && widget <= SteepUp;
    if (slopeButton && c.mode == ConstructionModeForwards && c.slope != slopeBefore && c.slope != 0 &&
        c.slope != 2 && c.slope != 4)
        c.chainLift = 0;
    (void)w;
    RideConstructionPieceWidgets();
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    switch (widget) {
    case CloseBox:
        WindowClose(&w);
        break;
    case NextPiece:
        RideConstructionNext();
        break;
    case PreviousPiece:
        RideConstructionPrevious();
        break;
    case BuildArea:
        RideConstructionBuildPiece();
        break;
    case Remove:
        RideConstructionDemolishPiece();
        break;
    case Rotate:
        // Wraps within the four directions, so 3 goes back to 0.
        RideConstruction.position.direction = uint8_t((RideConstruction.position.direction + 1) & 3);
        RideConstruction.shownCost = RideConstructionCostNone;
        RideConstructionPieceWidgets();
        break;
    case EntranceButton:
    case ExitButton:
        // The last argument tells the tool whether it places the exit or the entrance.
        RideEntranceExitToolStart(w, widget, widget == ExitButton);
        break;
    default:
        break;
    }
}

// Builds the mask from zero each time, so a button becomes usable again once no rule greys it. A
// later rule can undo an earlier one: with previousSlope 4, SteepDown is greyed first, then freed
// for a type with vertical track when the direction is below 4.
void OnRefresh(WindowRecord& w) {
    const GreyingInput input = GreyingInputOf();
    uint32_t disabled = 0;
    for (const GreyingRule& rule : GreyingRules)
        if (rule.applies(input)) disabled = rule.takenOut ? disabled & ~rule.widgets : disabled | rule.widgets;
    w.disabledWidgets = disabled;
}

// The flag is tested as well as the class and widget, as ToolState describes a running tool only
// while the flag is set.
bool ToolActiveOn(const WindowRecord& w, WidgetIndex widget) {
    return (InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass && ToolState.widget == widget;
}

void OnUpdate(WindowRecord& w) {
    RideConstructionState& c = RideConstruction;
    // The first-piece mode depends on its tool: if the tool is gone, the window closes. The tool's
    // own click cancels it too, but sets a new mode before it returns, so a successful placement
    // doesn't end up here.
    if (c.mode == ConstructionModeFirstPiece && !ToolActiveOn(w, BuildArea)) {
        WindowClose(&w);
        return;
    }
    // When the entrance or exit tool has ended, the window returns to the mode it was in before.
    if (c.mode == ConstructionModeEntranceExit && !ToolActiveOn(w, EntranceButton) &&
        !ToolActiveOn(w, ExitButton)) {
        c.mode = c.modeBeforeEntrance;
        RideConstructionPieceWidgets();
    }
    // In these modes the window works through its buttons, so a map tool still held by this window
    // is cancelled.
    if ((c.mode == ConstructionModeForwards || c.mode == ConstructionModeBackwards ||
         c.mode == ConstructionModeSelected) &&
        (InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass)
        ToolCancel();
    RideConstructionMarkerStep();
}

void OnToolUpdate(WindowRecord&, WidgetIndex widget, ScreenPoint at) {
    if (widget == BuildArea) RideConstructionFirstPieceToolUpdate(at.x, at.y);
    if (widget == EntranceButton || widget == ExitButton) RideEntranceExitToolUpdate(at);
}

void OnToolDown(WindowRecord&, WidgetIndex widget, ScreenPoint at) {
    if (widget == BuildArea) RideConstructionFirstPieceToolDown(at.x, at.y);
    if (widget == EntranceButton || widget == ExitButton) RideEntranceExitToolDown(at);
}

void OnClose(WindowRecord& w) {
    // The ghost goes before the search for track below, so that the search runs on a map without
    // it.
    RideConstructionGhostRemove();
    const uint8_t ride = uint8_t(w.number);
    RideConstructionWindowClosed(ride, RideTrackFindFirst(ride).element == nullptr);
}

void Prepare(WindowRecord& w) {
    const RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    // The window is created with the constant table; this points it at the copy that Layout edits.
    w.widgets = PieceWidgets;
    // The offsets count bytes and each value takes two, so the slots are 0, 2 and 4. The first
    // holds the name of the chosen special piece, or the general text when there is none.
    FormatArgsSet16(0, c.curve >= TrackCurvePieceFirst && c.curve != TrackCurveNeverConnects
                           ? TrackElementSpecialTextTable[c.curve - TrackCurvePieceFirst]
                           : TextSpecial);
    const uint8_t speed = c.speedButtons == SpeedButtonsBrakes ? c.brakeSpeed : c.boosterSpeed;
    // Scales the stored speed by nine quarters for display, rounding down: 8 shows as 18 and 30 as
    // 67.
    FormatArgsSet16(2, uint16_t((speed * 9) >> 2));
    FormatArgsSet16(4, uint16_t(257 + (ride != nullptr ? ride->type : 0)));
}

void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    const RideConstructionState& c = RideConstruction;
    const WidgetRecord& area = w.widgets[BuildArea];
    // Layout hid the build area, so there is neither a preview nor a cost to draw.
    if (area.type == WidgetType::Empty) return;
    const int32_t centreX = w.x + (area.left + area.right) / 2, bottom = w.y + area.bottom;
    RideConstructionState& state = RideConstruction;
    TrackPieceChoice choice;
    if (TrackPieceChoose(choice)) {
        state.previewRide = choice.ride;
        state.previewDirection = choice.direction;
        state.previewPiece = choice.piece;
        // The speed travels in the upper half of the choice's z: a z of 0x00020050 gives 2.
        state.previewSpeed = uint16_t(uint32_t(choice.z) >> 16);
        // The edges leave out the area's one-pixel border.
        TrackPiecePreviewPaint(target, w.x + area.left + 1, w.y + area.top + 1, w.x + area.right, w.y + area.bottom,
                               choice.ride, choice.piece, choice.direction, state.previewSpeed);
    }
    // While the first piece waits for its place, the area shows what the tool will lay.
    if (c.mode == ConstructionModeFirstPiece) return;
    DrawTextIdCentred(TextAddThis, nullptr, WindowTextColour, centreX, bottom - 23, target);
    // No cost is known until a value replaces this marker, so the line stays blank.
    if (c.shownCost == RideConstructionCostNone) return;
    FormatArgsSet32(0, uint32_t(c.shownCost));
    DrawTextIdCentred(TextCost, FormatArgs, WindowTextColour, centreX, bottom - 12, target);
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .refresh = OnRefresh,
                              .mouseDown = OnMouseDown,
                              .dropdown = OnDropdown,
                              .update = OnUpdate,
                              .toolUpdate = OnToolUpdate,
                              .toolDown = OnToolDown};
constexpr WindowDefinition Definition{.windowClass = WindowClassRideConstruction,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

// Returns true if the window is there afterwards. When it is already open for this ride, the
// construction state is kept as it stands; a window for another ride is closed first, with all
// that closing does to that ride.
bool RideConstructionWindowOpen(uint8_t ride) {
    WindowRecord* w = WindowFind(WindowClassRideConstruction);
    if (w != nullptr && w->number != ride) {
        WindowClose(w);
        w = nullptr;
    } else if (w != nullptr) {
        RideConstructionGhostRemove();
        return true;
    }
    if (WindowRecord* rideWindow = WindowFind(WindowClassRide, ride))
        if (RideWindowStateOf(*rideWindow).page == RideWindowPageVehicle) WindowClose(rideWindow);
    const RideRecord* record = RideGet(ride);
    const bool maze = record != nullptr && record->type == RideTypeHedgeMaze;
    w = maze ? MazeConstructionWindowCreate() : WindowCreateAt(Definition, 0, 32, Width, Height, WindowCreateProtected);
    // The shared state and the view settings are still untouched at this point, so a failure needs
    // no undoing.
    if (w == nullptr) return false;
    // The close event reads the ride from this number, and lookups by ride depend on it.
    w->number = ride;
    if (!maze) {
        std::memcpy(PieceWidgets, Widgets, sizeof Widgets);
        w->widgets = PieceWidgets;
    }
    RideConstructionState& c = RideConstruction;
    // Wipes what the last ride left behind; the lines after it set the fields whose starting value
    // isn't zero.
    c = {};
    c.ride = ride;
    c.shownCost = c.builtCost = RideConstructionCostNone;
    c.speedPiece = 0xff;
    c.brakeSpeed = 8;
    c.boosterSpeed = record != nullptr && record->type == RideTypeReverseWhoaBellyRollerCoaster ? 30 : 18;
    // These two are paired with the releases in RideConstructionWindowClosed. The early return for
    // a window already open comes before them, so they are taken once per window.
    ViewFlagBit7Acquire();
    GridlinesShowAcquire();
    return true;
}

// Cleans up after the window. The caller decides whether the ride has track, since the answer
// picks between demolishing the ride and showing its window.
void RideConstructionWindowClosed(uint8_t ride, bool nothingBuilt) {
    ViewportConstructionFlags(ViewportConstructionClear);
    MapSelectionInvalidate();
    MapSelectionFlags &= ~(MapSelectionFlagTiles | MapSelectionFlagArrow);
    ViewFlagBit7Release();
    GridlinesShowRelease();
    RideConstruction.mode = ConstructionModeNone;
    if (nothingBuilt) {
        // A new ride on which nothing was built goes again, even while the game is paused.
        const uint8_t paused = GamePaused;
        // The pause is lifted just for the demolish command and then put back to its former value.
        GamePaused = 0;
        RideDemolishSend(ride, DemolishFlags);
        GamePaused = paused;
        return;
    }
    RideWindowOpen(ride);
}

void RideConstructionWindowClose(uint8_t ride) {
    WindowCloseByClass(WindowClassRideConstruction, ride);
}

void RideConstructionToolCancel() {
    ToolCancel();
}

// Must succeed for the first-piece mode to last, as OnUpdate closes the window when that mode has
// no tool on the build area.
bool RideConstructionFirstPieceToolSet() {
    WindowRecord* w = WindowFind(WindowClassRideConstruction);
    if (w == nullptr) return false;
    ToolSet(*w, BuildArea, CursorPlace);
    InputFlags |= InputFlagBuildingTool;
    return true;
}

// To be called after a change to the construction state, as the window shows nothing of it until
// then. The steps depend on each other: the speed piece and special list feed Layout, and Layout's
// result feeds the hold-repeat mask and the pressed state. Without a window or a ride it does
// nothing.
void RideConstructionPieceWidgets() {
    WindowRecord* w = WindowFind(WindowClassRideConstruction);
    if (w == nullptr) return;
    RideConstructionState& c = RideConstruction;
    const RideRecord* ride = RideGet(c.ride);
    if (ride == nullptr) return;
    // A maze has its own window under the same class, with other widgets, so the layout here must
    // not touch it.
    if (ride->type == RideTypeHedgeMaze) {
        MazeConstructionWidgetsUpdate();
        return;
    }
    SelectionTilesSet();
    w->holdRepeatWidgets = 0;
    // Cleared first, so the speed controls of a piece selected earlier don't linger in another
    // mode.
    c.speedPiece = 0xff;
    if (c.mode == ConstructionModeSelected) {
        c.speedPiece = c.selectedPiece;
        const TrackPieceOnMap at = RideConstructionSelectedPiece();
        if (at.element != nullptr && (c.selectedPiece == TrackPieceBrakes || c.selectedPiece == TrackPieceBooster)) {
            // The track element stores half the speed: data of 4 reads back as 8. This is how a
            // speed sent by SpeedChange reaches the window.
            const uint8_t speed = uint8_t(at.element->TrackPieceData() * 2);
            if (c.selectedPiece == TrackPieceBrakes)
                c.brakeSpeed = speed;
            else
                c.boosterSpeed = speed;
        }
    }
    SpecialListBuild(ride->type);
    Layout(ride->type, RideTypeTrackFeatures(ride->type));
    // Holding an arrow down repeats the step. The mask is set only while the two widgets are
    // arrows, as repeating makes no sense for bank buttons.
    if (c.speedButtons != SpeedButtonsNone) w->holdRepeatWidgets = Bit(BankNone) | Bit(BankRight);
    w->widgets = PieceWidgets;
    // Reads the window's previous mask for the bits it keeps, so the old value must still be in
    // place here.
    w->pressedWidgets = PressedOf(*w);
    WindowInvalidate(w);
}

// Redraws just the preview and cost, without a new layout.
void RideConstructionBuildAreaInvalidate() {
    if (const WindowRecord* w = WindowFind(WindowClassRideConstruction)) WidgetInvalidate(*w, BuildArea);
}

void RideOpenFailureShow(uint8_t ride, uint16_t text) {
    WindowRecord* main = MainWindowGet();
    RideOpenFailureSite site;
    // Nothing moves or opens unless there is a main view and a site for the failure is found.
    if (main == nullptr || main->viewport == nullptr || !RideOpenFailureSiteFind(ride, text, site)) return;
    // Construction opens first, so that the view's place is found clear of its window.
    if (site.piece.element != nullptr) RideConstructionStart(site.piece.x, site.piece.y, *site.piece.element);
    WindowScrollToLocation(*main, site.x, site.y, site.z);
    // Looked up again by ride, because the start above may not have opened a window. Without a
    // window, a piece or a button to press, showing the place is all that is done.
    WindowRecord* w = WindowFind(WindowClassRideConstruction, ride);
    if (w == nullptr || site.piece.element == nullptr || site.button == RideOpenFailureNoButton) return;
    const bool exit = site.button == RideOpenFailureExitButton;
    RideEntranceExitToolStart(*w, exit ? ExitButton : EntranceButton, exit);
}

// Closes the three windows whatever ride or path they are for, as no number is given.
void ConstructionWindowsClose() {
    WindowCloseByClass(WindowClassRideConstruction);
    WindowCloseByClass(WindowClassFootpath);
    WindowCloseByClass(WindowClassTrackDesignChoice);
}
