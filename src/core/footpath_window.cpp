/*
 * Runs the footpath construction window, which works in one of three modes. The land tool sends a
 * place command for the tile under the pointer; the bridge tool picks a starting edge and hands
 * over to building piece by piece. In that last mode the position, direction and slope in State
 * give the next piece, which the preview, the construct button and the tile marker all take from
 * NextPieceOf. The preview puts a real but free ghost path on the map, so it has to be removed
 * before the state it was derived from is acted on or the window closes.
 */
#include "core/footpath_window.h"

#include <iterator>

#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/water.h"
#include "gfx/interface_images.h"
#include "gfx/sprite.h"
#include "gfx/text_draw.h"
#include "gfx/text_format.h"
#include "paint/footpath_paint.h"
#include "paint/screen_pick.h"
#include "ui/gridlines.h"
#include "ui/input.h"
#include "ui/map_selection.h"
#include "ui/sound.h"
#include "ui/viewport.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

// Kept outside the window's state, so the chosen type outlives the window.
uint8_t FootpathSelectedType = 1;

namespace {

constexpr uint8_t Colour = 24;
constexpr int16_t Width = 120;
constexpr int16_t Height = 410;
constexpr int16_t OpenX = 0;
constexpr int16_t OpenY = 32;
constexpr uint16_t TextTitle = 1246;
constexpr uint16_t TextType = 1247;
constexpr uint16_t TextDirection = 1248;
constexpr uint16_t TextSlope = 1249;
constexpr uint16_t TextSlopeDown = 939;
constexpr uint16_t TextLevel = 940;
constexpr uint16_t TextSlopeUp = 941;
constexpr uint16_t TextConstruct = 1250;
constexpr uint16_t TextRemovePrevious = 1251;
constexpr uint16_t TextLandTool = 1252;
constexpr uint16_t TextBridgeTool = 1253;
constexpr uint16_t TextAddThis = 1440;
constexpr uint16_t TextCost = 1441;
constexpr int BlinkUpdates = 6;
// World units gained or lost over one sloped piece; 16 of them are 4 units of map height, as z / 4
// converts.
constexpr int32_t PieceRiseZ = 16;
// Failing on an existing path matters most here: a ghost that merged with a real path would take
// it along when removed. Sending without an error window also spares litter and walls and works
// while paused.
constexpr uint16_t GhostPlaceFlags = GameCommandFlagApply | GameCommandFlagNoErrorWindow |
                                     GameCommandFlagPathFailIfSame | GameCommandFlagFree |
                                     GameCommandFlagGhost;
constexpr uint16_t GhostRemoveFlags =
    GameCommandFlagApply | GameCommandFlagNoErrorWindow | GameCommandFlagFree;

// The values index the Widgets table and serve as bit numbers in the widget masks, so both orders
// must match. With six path types the direction buttons are 11 to 14 and the slope buttons 16 to
// 18.
enum Widget : uint8_t {
    Frame,
    Caption,
    CloseBox,
    TypeGroup,
    TypeFirst,
    DirectionGroup = TypeFirst + FootpathTypeCount,
    DirectionFirst,
    SlopeGroup = DirectionFirst + 4,
    SlopeDown,
    SlopeLevel,
    SlopeUp,
    Construct,
    RemovePrevious,
    ToolGroup,
    LandTool,
    BridgeTool,
    WidgetCount,
};
static_assert(LandTool == 22 && BridgeTool == 23);

// Three buttons to a row: type 4 falls in column 1 of row 1, at left 43 and top 58. A type that is
// not offered keeps an empty widget, so the later indices do not shift.
constexpr WidgetRecord TypeButton(int type) {
    const int16_t left = int16_t(7 + type % 3 * 36), top = int16_t(30 + type / 3 * 28);
    return MakeWidget(FootpathTypeOffered[type] ? WidgetType::ImageButton : WidgetType::Empty, Colour, left,
                      int16_t(left + 34), top, int16_t(top + 26), ImagePathTypeFirst + type,
                      uint16_t(FootpathTypeNameFirst + type));
}
// Here k is a direction as seen on the screen; OnMouseUp turns it into a map direction.
constexpr WidgetRecord DirectionButton(int k) {
    const int16_t left = int16_t(7 + k * 27);
    return MakeWidget(WidgetType::ImageButton, Colour, left, int16_t(left + 25), 106, 146,
                      ImagePathDirectionFirst + k, TextDirection);
}
constexpr WidgetRecord SlopeButton(int k, uint32_t image, uint16_t tooltip) {
    const int16_t left = int16_t(7 + k * 36);
    return MakeWidget(WidgetType::ImageButton, Colour, left, int16_t(left + 34), 168, 196, image, tooltip);
}

constexpr WidgetRecord Widgets[] = {
    MakeWidget(WidgetType::Frame, Colour, 0, Width - 1, 0, Height - 1),
    MakeWidget(WidgetType::Caption, Colour, 1, Width - 2, 1, 14, TextTitle),
    MakeWidget(WidgetType::CloseBox, Colour, Width - 13, Width - 3, 2, 13),
    MakeWidget(WidgetType::GroupBox, Colour, 3, Width - 4, 17, 88, TextType),
    TypeButton(0),
    TypeButton(1),
    TypeButton(2),
    TypeButton(3),
    TypeButton(4),
    TypeButton(5),
    MakeWidget(WidgetType::GroupBox, Colour, 3, Width - 4, 92, 150, TextDirection),
    DirectionButton(0),
    DirectionButton(1),
    DirectionButton(2),
    DirectionButton(3),
    MakeWidget(WidgetType::GroupBox, Colour, 3, Width - 4, 154, 200, TextSlope),
    SlopeButton(0, ImagePathSlopeDown, TextSlopeDown),
    SlopeButton(1, ImagePathLevel, TextLevel),
    SlopeButton(2, ImagePathSlopeUp, TextSlopeUp),
    MakeWidget(WidgetType::ImageButton, Colour, 3, Width - 4, 204, 313, WidgetContentNone, TextConstruct),
    MakeWidget(WidgetType::ImageButton, Colour, 3, Width - 4, 317, 340, ImagePathRemovePrevious,
               TextRemovePrevious),
    MakeWidget(WidgetType::GroupBox, Colour, 3, Width - 4, 344, 405),
    MakeWidget(WidgetType::ImageButton, Colour, 7, 56, 358, 401, ImagePathOnLand, TextLandTool),
    MakeWidget(WidgetType::ImageButton, Colour, 63, 112, 358, 401, ImagePathBridge, TextBridgeTool),
    WidgetEnd(),
};
// The extra record is the end marker. This checks the count alone; the order has to be kept by
// hand.
static_assert(std::size(Widgets) == WidgetCount + 1);

// A run of set bits: Bits(11, 4) is 0x7800. The count must stay below 32 for the shift to be
// defined.
constexpr uint32_t Bits(int first, int count) {
    return ((1u << count) - 1) << first;
}
constexpr uint32_t DirectionButtons = Bits(DirectionFirst, 4);
constexpr uint32_t PieceControls = Bits(DirectionGroup, RemovePrevious - DirectionGroup + 1);
constexpr uint32_t EnabledMask = (1u << CloseBox) | Bits(TypeFirst, FootpathTypeCount) | DirectionButtons |
                                 Bits(SlopeDown, 3) | (1u << Construct) | (1u << RemovePrevious) |
                                 (1u << LandTool) | (1u << BridgeTool);

enum class Mode : uint8_t { LandTool, BridgeTool, PieceByPiece };
enum PieceSlope : uint8_t { Level = 0, Up = 2, Down = 6 };
constexpr uint8_t DirectionLockNone = 0xff;

// The window's construction state.
struct State {
    Mode mode;
    // Set when the land tool fails, so that dragging on does not repeat the error; cleared when
    // the button is released.
    bool failureLatch;
    int32_t x; // world units: the current position
    int32_t y;
    // Height at which the next piece joins on, which after a slope is the height of its far end.
    int32_t z;
    // A map direction from 0 to 3; CurrentRotation is added wherever it is shown on a button.
    uint8_t direction;
    uint8_t slope;
    // The one direction still selectable after a sloped piece, as a map direction, or
    // DirectionLockNone.
    uint8_t directionLock;
    int32_t previewCost; // GameCommandFailure: not known
    uint8_t blinkCounter;
    bool arrowShown;
    bool ghostPlaced;
    // Recorded apart from the position above, because the ghost stands on the next tile and the
    // controls can change before it is removed.
    int32_t ghostTileX;
    int32_t ghostTileY;
    uint8_t ghostHeight;
};

State& StateOf(WindowRecord& w) {
    return WindowStateOf<State>(w);
}

// The path slope a path built on land of that slope takes; FootpathSlopeUnsuitable for land no
// path can follow.
uint8_t FootpathLandSlope(uint8_t landSlope) {
    // The four usable slopes have two neighbouring corner bits set, which means one whole side is
    // raised. Land slope 9, bits 3 and 0, gives a path sloping in direction 1. Land with any other
    // raised shape has no straight ramp for a path.
    switch (landSlope & SlopeMask) {
    case 0:
        return 0;
    case 12:
        return FootpathSloped | 0;
    case 9:
        return FootpathSloped | 1;
    case 3:
        return FootpathSloped | 2;
    case 6:
        return FootpathSloped | 3;
    default:
        return FootpathSlopeUnsuitable;
    }
}

struct NextPiece {
    int32_t tileX;
    int32_t tileY;
    uint8_t height;
    uint8_t slope;
};

// Works out the piece one tile ahead in the current direction. A path's base is its low end and
// its slope direction points uphill, so a descending piece is based one rise lower and faces
// backwards: travelling in direction 1, it gets slope direction 3. At z 64 a level or rising piece
// has height 16.
NextPiece NextPieceOf(const State& s) {
    const WorldDelta delta = DirectionDeltaTable[s.direction & 3];
    NextPiece piece{(s.x + delta.x) / TileSize, (s.y + delta.y) / TileSize, uint8_t(s.z / 4), 0};
    if (s.slope == Up) piece.slope = uint8_t(FootpathSloped | s.direction);
    if (s.slope == Down) {
        piece.height = uint8_t(piece.height - FootpathSlopeRise);
        piece.slope = uint8_t(FootpathSloped | ((s.direction ^ 2) & 3));
    }
    return piece;
}

// Does nothing when no ghost stands, so callers need not check first.
void GhostRemove(State& s) {
    if (!s.ghostPlaced) return;
    s.ghostPlaced = false;
    FootpathRemoveSend(s.ghostTileX, s.ghostTileY, s.ghostHeight, GhostRemoveFlags);
}

void SelectionTilesClear() {
    MapSelectionInvalidate();
    MapSelectionFlags &= ~(MapSelectionFlagTiles | MapSelectionFlagTilesHighlighted | MapSelectionFlagArrow);
}

// After every change of mode, direction, slope and position.
void ControlsRefresh(WindowRecord& w) {
    State& s = StateOf(w);
    uint32_t disabled = 0;
    if (s.mode == Mode::PieceByPiece) {
        const NextPiece piece = NextPieceOf(s);
        // Invalidated before and after the change, so both the old and the new tile are redrawn.
        MapSelectionInvalidate();
        MapSelectionTiles[0] = {uint16_t(piece.tileX * TileSize), uint16_t(piece.tileY * TileSize)};
        MapSelectionTiles[1] = {MapSelectionTilesEnd, 0};
        MapSelectionFlags |= MapSelectionFlagTiles | MapSelectionFlagTilesHighlighted;
        MapSelectionInvalidate();
        // The lock is a map direction and the buttons are screen directions: with lock 3 and
        // rotation 2, button (3 + 2) & 3 = 1 stays enabled and the other three are disabled.
        if (s.directionLock != DirectionLockNone)
            disabled =
                DirectionButtons & ~(1u << (DirectionFirst + ((s.directionLock + CurrentRotation) & 3)));
    } else {
        disabled = PieceControls;
    }
    WidgetsDisabledSet(w, disabled);
    WindowInvalidate(&w);
}

// The mode and the active tool have to agree when this returns, since OnUpdate closes the window
// if the mode's tool is not the active one.
void ToolStart(WindowRecord& w, Mode mode) {
    State& s = StateOf(w);
    s.mode = mode;
    s.failureLatch = false;
    ToolSet(w, mode == Mode::LandTool ? LandTool : BridgeTool,
            mode == Mode::LandTool ? CursorFootpath : CursorPlace);
    InputFlags |= InputFlagBuildingTool;
    ControlsRefresh(w);
}

void ModeSwitch(WindowRecord& w, Mode mode) {
    State& s = StateOf(w);
    // Restarting the tool already in use would gain nothing. From piece by piece, either tool
    // button gets past this and drops the ghost and markers.
    if (s.mode == mode) return;
    s.previewCost = GameCommandFailure;
    ToolCancel();
    GhostRemove(s);
    SelectionTilesClear();
    ToolStart(w, mode);
}

void PieceConstruct(WindowRecord& w) {
    State& s = StateOf(w);
    s.previewCost = GameCommandFailure;
    // The ghost stands exactly where the real piece goes. Left there, it would be found as an
    // existing path and the command would not build a new one.
    GhostRemove(s);
    const NextPiece piece = NextPieceOf(s);
    // On failure the position and direction stay as they were, so another slope or direction can
    // be tried from the same spot.
    if (FootpathPlaceSend(piece.tileX, piece.tileY, piece.height, FootpathSelectedType, piece.slope,
                          FootpathAdditionNone) == GameCommandFailure)
        return;
    SoundPlay(SoundLandMoved, SoundWhereMapPosition, s.x + TileSize / 2, s.y + TileSize / 2, s.z);
    // A piece built into the land is seen from below.
    if (ClearanceResult & ClearanceUnderground) ViewportConstructionFlags(ViewportConstructionUnderground);
    // A slope can be continued just at its far end, so the direction is held until a level piece
    // is built.
    s.directionLock = s.slope == Level ? DirectionLockNone : s.direction;
    s.x = piece.tileX * TileSize;
    s.y = piece.tileY * TileSize;
    // Moves to the far end of the piece: rising from z 64, the piece is based at height 16 and the
    // next one starts at z 80, height 20.
    if (s.slope == Up) s.z += PieceRiseZ;
    if (s.slope == Down) s.z -= PieceRiseZ;
    ControlsRefresh(w);
}

// The previous piece, when the path record on the current tile is the piece just built.
MapElement* PreviousPiece(const State& s, bool& down) {
    const int32_t height = s.z / 4;
    for (MapElement* e = MapTileFirstAt(s.x, s.y); e != nullptr; e++) {
        // A level or descending piece is based at the current height, a rising one 4 below it,
        // because the position is at its upper end. After rising to z 80 the height is 20 and the
        // piece is based at 16.
        if (e->Type() == MapElementTypePath && (e->baseHeight == height || e->baseHeight == height - 4)) {
            const uint8_t slope = e->PathSlope();
            const bool sloped = slope & FootpathSloped;
            const uint8_t slopeDirection = slope & FootpathSlopeDirectionMask;
            down = sloped && slopeDirection == ((s.direction ^ 2) & 3);
            if (e->baseHeight == height && (!sloped || down)) return e;
            if (e->baseHeight == height - 4 && sloped && slopeDirection == s.direction) return e;
            // The first path found at either height decides; one that does not fit ends the
            // search. The value in down counts just when a record is returned.
            return nullptr;
        }
        if (e->IsLastForTile()) break;
    }
    return nullptr;
}

void PieceRemovePrevious(WindowRecord& w) {
    State& s = StateOf(w);
    s.previewCost = GameCommandFailure;
    GhostRemove(s);
    bool down = false;
    const MapElement* previous = PreviousPiece(s, down);
    if (previous == nullptr) return;
    // Copied before the removal, after which the record must not be read.
    const uint8_t base = previous->baseHeight;
    const uint8_t edges = previous->PathEdges();
    FootpathRemoveSend(s.x / TileSize, s.y / TileSize, base);
    uint8_t edge = (s.direction ^ 2) & 3;
    // Looks for the joined edge to step back over: straight back first, then the two sides, then
    // ahead. Facing direction 1 the order is 3, 0, 2, 1. With no joined edge it goes straight
    // back.
    for (const uint8_t turn : {2, 3, 1, 0}) {
        const uint8_t candidate = uint8_t((s.direction + turn) & 3);
        if (edges & (1 << candidate)) {
            edge = candidate;
            break;
        }
    }
    s.x += DirectionDeltaTable[edge].x;
    s.y += DirectionDeltaTable[edge].y;
    // Faces the tile just cleared, so constructing again would refill it.
    s.direction = uint8_t((edge ^ 2) & 3);
    // Returns to the height the piece was started from. A descending piece based at 12 gives 48 +
    // 16 = 64, its upper end; a rising one started at its base.
    s.z = base * 4 + (down ? PieceRiseZ : 0);
    s.directionLock = DirectionLockNone;
    ControlsRefresh(w);
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    State& s = StateOf(w);
    if (widget == CloseBox) {
        WindowClose(&w);
        return;
    }
    if (widget >= TypeFirst && widget < TypeFirst + FootpathTypeCount) {
        FootpathSelectedType = uint8_t(widget - TypeFirst);
        s.previewCost = GameCommandFailure;
        WindowInvalidate(&w);
        return;
    }
    if (widget >= DirectionFirst && widget < DirectionFirst + 4) {
        // Undoes the view rotation. The mask also wraps negative results: button 0 at rotation 3
        // gives -3 & 3 = 1.
        s.direction = uint8_t((widget - DirectionFirst - CurrentRotation) & 3);
    } else if (widget == SlopeDown || widget == SlopeLevel || widget == SlopeUp) {
        s.slope = widget == SlopeDown ? Down : widget == SlopeUp ? Up : Level;
    } else if (widget == Construct) {
        PieceConstruct(w);
        return;
    } else if (widget == RemovePrevious) {
        PieceRemovePrevious(w);
        return;
    } else if (widget == LandTool || widget == BridgeTool) {
        ModeSwitch(w, widget == LandTool ? Mode::LandTool : Mode::BridgeTool);
        return;
    } else {
        return;
    }
    // Reached after a change of direction or slope, when the ghost no longer matches the next
    // piece.
    GhostRemove(s);
    s.previewCost = GameCommandFailure;
    ControlsRefresh(w);
}

// The land tool: a path on the land or path under the pointer, sloped as the land is.
void LandToolBuild(WindowRecord& w, ScreenPoint at) {
    State& s = StateOf(w);
    if (s.failureLatch) return;
    const PickResult pick = ScreenPick(
        at.x, at.y, PickOnly(PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindFootpath)));
    const MapElement* element = pick.object.element;
    if (pick.kind == 0 || element == nullptr) return;
    // On an existing path its own slope is reused, so the command finds that path and changes it
    // instead of building another. Unsuitable land is passed on as such, and the command refuses
    // it with its own message.
    const uint8_t slope =
        pick.kind == PaintKindFootpath ? element->PathSlope() : FootpathLandSlope(element->SurfaceSlope());
    const int32_t cost = FootpathPlaceSend(pick.x / TileSize, pick.y / TileSize, element->baseHeight,
                                           FootpathSelectedType, slope, FootpathAdditionNone);
    if (cost == GameCommandFailure) {
        s.failureLatch = true;
        return;
    }
    // The command returns 0 when the path is already as wanted, as when a drag stays on one tile,
    // and then no sound is due.
    if (cost != 0)
        SoundPlay(SoundLandMoved, SoundWhereMapPosition, GameCommandPosition.x, GameCommandPosition.y,
                  GameCommandPosition.z);
}

// The height a bridge or tunnel starts at from the record at the edge the pointer is on.
uint8_t BridgeStartHeight(const MapElement& element, uint8_t edge) {
    uint8_t height = element.baseHeight;
    if (element.Type() == MapElementTypePath) {
        const uint8_t slope = element.PathSlope();
        if ((slope & FootpathSloped) && (slope & FootpathSlopeDirectionMask) == edge) height += 4;
    } else if (element.Type() == MapElementTypeSurface) {
        // The two corners on the pointed edge; for edge 1 these are bits 3 and 0, or 9, matching
        // FootpathLandSlope. Both must be raised for the edge to lie 4 units higher.
        const uint8_t corners = uint8_t((1 << ((edge + 2) & 3)) | (1 << ((edge + 3) & 3)));
        if ((element.SurfaceSlope() & corners) == corners) height += 4;
    }
    return height;
}

void OnToolUpdate(WindowRecord&, WidgetIndex widget, ScreenPoint at) {
    // Old markers are invalidated and dropped first, so a pointer that hits nothing leaves none on
    // the map.
    MapSelectionInvalidate();
    MapSelectionFlags &= ~(MapSelectionFlagRectangle | MapSelectionFlagArrow);
    if (widget == LandTool) {
        const PickResult pick = ScreenPick(
            at.x, at.y, PickOnly(PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindFootpath)));
        if (pick.kind == 0) return;
        MapSelectionRect = {pick.x, pick.y, pick.x, pick.y};
    } else if (widget == BridgeTool) {
        const TilePart edge = ScreenToPathEdge(at.x, at.y);
        if (edge.x == PickNone || edge.element == nullptr) return;
        MapSelectionRect = {int16_t(edge.x), int16_t(edge.y), int16_t(edge.x), int16_t(edge.y)};
        // Lifts the arrow clear of sloping land: base height 14 gives 56, with a raised corner 72,
        // and on steep land 88.
        int32_t z = edge.element->baseHeight * 4;
        if (edge.element->Type() == MapElementTypeSurface) {
            const uint8_t slope = edge.element->SurfaceSlope();
            if (slope & SlopeCornersMask) z += 16;
            if (slope & SlopeSteep) z += 16;
        }
        MapArrow = {int16_t(edge.x), int16_t(edge.y), int16_t(z), edge.part};
        MapSelectionFlags |= MapSelectionFlagArrow;
    } else {
        return;
    }
    MapSelectionType = MapSelectionTypeFull;
    MapSelectionFlags |= MapSelectionFlagRectangle;
    MapSelectionInvalidate();
}

void OnToolDown(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == LandTool) {
        LandToolBuild(w, at);
        return;
    }
    if (widget != BridgeTool) return;
    const TilePart edge = ScreenToPathEdge(at.x, at.y);
    if (edge.x == PickNone || edge.element == nullptr) return;
    State& s = StateOf(w);
    // The mode changes before the tool is cancelled; in a tool mode without its tool, OnUpdate
    // would close the window.
    s.mode = Mode::PieceByPiece;
    s.x = edge.x;
    s.y = edge.y;
    s.z = BridgeStartHeight(*edge.element, edge.part) * 4;
    s.direction = edge.part;
    s.slope = Level;
    s.blinkCounter = 0;
    s.arrowShown = false;
    s.directionLock = DirectionLockNone;
    ToolCancel();
    ControlsRefresh(w);
}

void OnToolDrag(WindowRecord& w, WidgetIndex widget, ScreenPoint at) {
    if (widget == LandTool) LandToolBuild(w, at);
}

void OnToolUp(WindowRecord& w, WidgetIndex, ScreenPoint) {
    StateOf(w).failureLatch = false;
}

// Every sixth update swaps the arrow for the ghost or back. Starting with arrowShown false, the
// arrow comes first, and each arrow phase clears the last ghost before a new one is placed.
void PreviewBlink(WindowRecord& w) {
    State& s = StateOf(w);
    if (++s.blinkCounter < BlinkUpdates) return;
    s.blinkCounter = 0;
    s.arrowShown = !s.arrowShown;
    const NextPiece piece = NextPieceOf(s);
    MapSelectionInvalidate();
    if (s.arrowShown) {
        GhostRemove(s);
        MapArrow = {int16_t(piece.tileX * TileSize), int16_t(piece.tileY * TileSize),
                    int16_t(piece.height * 4), s.direction};
        MapSelectionFlags |= MapSelectionFlagArrow;
        return;
    }
    MapSelectionFlags &= ~MapSelectionFlagArrow;
    // The ghost's result doubles as the cost shown in the construct button.
    s.previewCost = FootpathPlaceSend(piece.tileX, piece.tileY, piece.height, FootpathSelectedType,
                                      piece.slope, FootpathAdditionNone, GhostPlaceFlags);
    // Recorded on success alone; otherwise GhostRemove could take away a path that was there
    // before.
    if (s.previewCost != GameCommandFailure) {
        s.ghostPlaced = true;
        s.ghostTileX = piece.tileX;
        s.ghostTileY = piece.tileY;
        s.ghostHeight = piece.height;
    }
    WidgetInvalidate(w, Construct);
}

bool ToolIsThisWindows(const WindowRecord& w, WidgetIndex widget) {
    return (InputFlags & InputFlagToolActive) && ToolState.windowClass == w.windowClass &&
           ToolState.number == w.number && ToolState.widget == widget;
}

void OnUpdate(WindowRecord& w) {
    const State& s = StateOf(w);
    if (s.mode == Mode::PieceByPiece) {
        PreviewBlink(w);
        return;
    }
    // When another tool takes over or this one is cancelled, the window closes with it.
    if (!ToolIsThisWindows(w, s.mode == Mode::LandTool ? LandTool : BridgeTool)) WindowClose(&w);
}

void OnClose(WindowRecord& w) {
    // Has to happen while the state still exists, or the ghost would stay on the map.
    GhostRemove(StateOf(w));
    ViewportConstructionFlags(ViewportConstructionClear);
    SelectionTilesClear();
    WindowInvalidateByClass(WindowClassTopToolbar);
    GridlinesShowRelease();
    ViewFlagBit7Release();
}

// The enabled direction button depends on the view rotation when a direction is locked.
void OnViewportRotate(WindowRecord& w) {
    ControlsRefresh(w);
}

void Prepare(WindowRecord& w) {
    const State& s = StateOf(w);
    uint32_t pressed = 1u << (TypeFirst + FootpathSelectedType % FootpathTypeCount);
    if (s.mode == Mode::PieceByPiece) {
        pressed |= 1u << (DirectionFirst + ((s.direction + CurrentRotation) & 3));
        pressed |= 1u << (s.slope == Down ? SlopeDown : s.slope == Up ? SlopeUp : SlopeLevel);
    }
    // Building piece by piece has no tool button to press, so Frame serves as a filler and its bit
    // is cleared on the next line.
    pressed |= 1u << (s.mode == Mode::LandTool ? LandTool : s.mode == Mode::BridgeTool ? BridgeTool : Frame);
    w.pressedWidgets = pressed & ~1u;
}

// The next piece's image in the construct button, "Add this..." and its cost.
void Draw(WindowRecord& w, const DrawTarget& target) {
    WindowDraw(w, target);
    if (w.disabledWidgets & (1u << Construct)) return;
    const State& s = StateOf(w);
    const WidgetRecord& button = w.widgets[Construct];
    const int32_t centreX = w.x + (button.left + button.right) / 2, bottom = w.y + button.bottom;
    static constexpr uint8_t LevelImages[4] = {5, 10, 5, 10};
    static constexpr uint8_t UpImages[4] = {16, 17, 18, 19};
    // A descending piece looks like a rising one facing the other way, so these are the rising
    // images shifted by two directions.
    static constexpr uint8_t DownImages[4] = {18, 19, 16, 17};
    const uint8_t screenDirection = (s.direction + CurrentRotation) & 3;
    const uint8_t index = s.slope == Up     ? UpImages[screenDirection]
                          : s.slope == Down ? DownImages[screenDirection]
                                            : LevelImages[screenDirection];
    DrawSprite(PathTypeImageTable[FootpathSelectedType % PathTypeImageCount][0] + index, centreX, bottom - 60,
               target);
    DrawTextIdCentred(TextAddThis, nullptr, WindowTextColour, centreX, bottom - 23, target);
    // The piece's image stays visible while the cost is unknown; just the price is left out.
    if (s.previewCost == GameCommandFailure) return;
    FormatArgsSet32(0, uint32_t(s.previewCost));
    DrawTextIdCentred(TextCost, FormatArgs, WindowTextColour, centreX, bottom - 12, target);
}

constexpr WindowEvents Events{.close = OnClose,
                              .mouseUp = OnMouseUp,
                              .update = OnUpdate,
                              .toolUpdate = OnToolUpdate,
                              .toolDown = OnToolDown,
                              .toolDrag = OnToolDrag,
                              .toolUp = OnToolUp,
                              .viewportRotate = OnViewportRotate};
constexpr WindowDefinition Definition{.windowClass = WindowClassFootpath,
                                      .width = Width,
                                      .height = Height,
                                      .widgets = Widgets,
                                      .enabledWidgets = EnabledMask,
                                      .events = &Events,
                                      .prepare = Prepare,
                                      .draw = Draw};

} // namespace

void FootpathWindowOpen() {
    WindowRecord* w = WindowFind(WindowClassFootpath);
    if (w != nullptr) {
        WindowBringToFront(w);
        // Looked up again, because bringing a window to the front may move its record.
        w = WindowFind(WindowClassFootpath);
        // Building piece by piece ends: its ghost and markers go.
        if (w != nullptr) {
            StateOf(*w).previewCost = GameCommandFailure;
            GhostRemove(StateOf(*w));
            SelectionTilesClear();
        }
    } else {
        w = WindowCreateAt(Definition, OpenX, OpenY, Width, Height, Definition.creationFlags);
        if (w == nullptr) return;
        StateOf(*w) = {Mode::PieceByPiece, false, 0,     0,     0, 0, Level, DirectionLockNone,
                       GameCommandFailure, 0,     false, false, 0, 0, 0};
        // Acquired just for a new window, to balance the single release of each in OnClose.
        GridlinesShowAcquire();
        ViewFlagBit7Acquire();
    }
    if (w == nullptr) return;
    ToolCancel();
    // A queue is not kept as the starting type; opening the window falls back to type 1.
    if (FootpathSelectedType == FootpathTypeQueue) FootpathSelectedType = 1;
    ToolStart(*w, Mode::LandTool);
}
