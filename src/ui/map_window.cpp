// The map window: a 256 x 256 picture of the park, two pixels a tile along the diagonals of the
// current rotation, rebuilt four rows a step; a press on it moves the main view there.
#include "ui/map_window.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "core/land_rights.h"
#include "core/map.h"
#include "gfx/draw_target.h"
#include "paint/land_height.h"
#include "paint/paint_run.h"
#include "ui/viewport_manager.h"
#include "ui/widget_draw.h"
#include "ui/window_manager.h"

namespace {

constexpr uint8_t MapColour = 0;
constexpr int16_t MapWidth = 245;
constexpr int16_t MapHeight = 259;
constexpr uint16_t TextCaption = 705;
constexpr int ImageSize = 256;
// One update refreshes four rows, so the whole picture is renewed once in MapSize / 4 updates and
// changes in the park show up with that delay.
constexpr int RowsPerStep = 4;
constexpr uint8_t Background = 0x0A;
constexpr uint8_t WaterColour = 0xC3;
constexpr uint8_t ViewOutlineColour = 0x38;
constexpr int32_t PictureOffset = -8; // the picture's corner in the contents

// Left and right pixel of a tile by surface style.
constexpr uint8_t SurfaceColours[][2] = {{0x49, 0x49}, {0x28, 0x28}, {0x6C, 0x6C},
                                         {0x0C, 0x0C}, {0x3E, 0x3E}, {0x10, 0x0A}};
// How each further element changes the pair: kept bits, then added bits, for left and right.
struct ElementColour {
    // Keep 0xFF with add 0 leaves a pixel alone, and keep 0 replaces it. Ride track over the pair
    // {0x49, 0x49} gives {0x49, 0xB7}: the left pixel still shows the ground.
    uint8_t keepLeft, addLeft, keepRight, addRight;
};
constexpr ElementColour ElementColours[MapElementTypeCount] = {
    {0xFF, 0x00, 0xFF, 0x00}, // surface
    {0x00, 0x11, 0x00, 0x11}, // footpath
    {0xFF, 0x00, 0x00, 0xB7}, // ride track
    {0x00, 0x63, 0xFF, 0x00}, // small scenery
    {0x00, 0xBA, 0x00, 0xBA}, // entrances
    {0xFF, 0x00, 0xFF, 0x00}, // walls
    {0x00, 0x63, 0x00, 0x63}, // large scenery
};

// The first tile of row r and the step along it, by rotation.
struct RowWalk {
    // In rotation 1, row 5 starts at tile (127, 5) and goes on to (126, 5), (125, 5) and so on.
    int8_t x0, xr, y0, yr; // first tile = (x0 + xr r, y0 + yr r)
    int8_t dx, dy;
};
constexpr RowWalk RowWalks[4] = {
    {0, 1, 0, 0, 0, 1}, {127, 0, 0, 1, -1, 0}, {127, -1, 127, 0, 0, -1}, {0, 0, 127, -1, 1, 0}};
// Where the main view's corners land on the picture, by rotation.
constexpr ScreenPoint OutlineOffsets[4] = {{120, 0}, {248, 128}, {120, 256}, {-8, 128}};

enum Widget : uint8_t { Frame, Caption, CloseBox, Picture, WidgetCount };
constexpr WidgetRecord Widgets[] = {
    FrameWidget(MapColour, MapWidth, MapHeight), CaptionWidget(MapColour, MapWidth, TextCaption),
    CloseBoxWidget(MapColour, MapWidth), MakeWidget(WidgetType::ScrollView, MapColour, 3, 241, 17, 255, 0),
    WidgetEnd()};
static_assert(std::size(Widgets) == WidgetCount + 1);

// Kept in the window's own state. The window owns the image from MapWindowOpen until OnClose;
// rotation is the one the picture is being drawn in, and nextRow is where the next update goes on.
struct State {
    uint8_t* image;
    uint8_t nextRow;
    uint8_t rotation;
};

// Starting again at row 0 on a blank picture keeps rows of two rotations from mixing.
void ImageClear(State& state, uint8_t rotation) {
    std::memset(state.image, Background, ImageSize * ImageSize);
    state.nextRow = 0;
    state.rotation = rotation;
}

// Walks the tile's elements in stored order up to the one marked last, so a later element paints
// over an earlier one. A tile without elements stays background.
void TileColours(int32_t tileX, int32_t tileY, uint8_t (&pair)[2]) {
    pair[0] = pair[1] = Background;
    const MapElement* element = MapTileFirst(tileX, tileY);
    if (element == nullptr) return;
    for (bool first = true;; element++, first = false) {
        const uint8_t type = element->Type();
        if (first && type == MapElementTypeSurface) {
            // Styles beyond the table use its last pair.
            const uint8_t style = std::min<uint8_t>(element->SurfaceStyle(), std::size(SurfaceColours) - 1);
            pair[0] = SurfaceColours[style][0];
            pair[1] = SurfaceColours[style][1];
            if (element->SurfaceWaterLevel() != 0) pair[0] = pair[1] = WaterColour;
            // Tested after water, so land that is not owned loses only its left pixel: water there
            // shows as {0x0A, 0xC3}.
            if (!(element->SurfaceOwnership() & OwnershipLandOwned)) pair[0] = Background;
        } else if (type < MapElementTypeCount) {
            // A surface that is not the tile's first element also comes here, and its entry
            // changes nothing. Types beyond the table are skipped.
            const ElementColour& c = ElementColours[type];
            pair[0] = uint8_t((pair[0] & c.keepLeft) | c.addLeft);
            pair[1] = uint8_t((pair[1] & c.keepRight) | c.addRight);
        }
        if (element->IsLastForTile()) return;
    }
}

void RowCompute(State& state, int row) {
    const RowWalk& walk = RowWalks[state.rotation & 3];
    int32_t tileX = walk.x0 + walk.xr * row, tileY = walk.y0 + walk.yr * row;
    for (int k = 0; k < MapSize; k++, tileX += walk.dx, tileY += walk.dy) {
        uint8_t pair[2];
        TileColours(tileX, tileY, pair);
        uint8_t* pixel = state.image + (row + k) * ImageSize + (127 - row + k);
        pixel[0] = pair[0];
        pixel[1] = pair[1];
    }
}

void OnUpdate(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    if (state.image == nullptr) return;
    // The rotation is compared here, so turning the view needs no call to this window: the next
    // update notices it and starts over.
    if (state.rotation != CurrentRotation) ImageClear(state, CurrentRotation);
    for (int i = 0; i < RowsPerStep; i++) {
        RowCompute(state, state.nextRow);
        state.nextRow = uint8_t((state.nextRow + 1) % MapSize);
    }
    WindowInvalidate(&w);
}

void OnClose(WindowRecord& w) {
    State& state = WindowStateOf<State>(w);
    delete[] state.image;
    // OnUpdate and ScrollDraw test for null, so neither touches the freed picture.
    state.image = nullptr;
}

void OnMouseUp(WindowRecord& w, WidgetIndex widget) {
    if (widget == CloseBox) WindowClose(&w);
}

// The map point drawn at picture pixel (u, v) in the rotation.
ScreenPoint PictureToMap(int32_t u, int32_t v, uint8_t rotation) {
    // Reverses the placing in RowCompute; the 8 takes back PictureOffset. Contents point (130, 22)
    // is picture pixel (138, 30), so x = 5 and y = 15, which gives map point (320, 640), the
    // corner of tile (10, 20). In rotation 0 that tile is step 20 of row 10.
    const int32_t x = (u + 8 - 128) >> 1, y = (v + 8) >> 1;
    int32_t mapX = (y - x) * 32, mapY = (x + y) * 32;
    // Here mapX counts rows and mapY counts steps along a row; each case turns them as RowWalks
    // does. Rotation 1 walks x downwards, so x is the limit less mapY.
    switch (rotation & 3) {
    case 1:
        return {MapWorldLimit - mapY, mapX};
    case 2:
        return {MapWorldLimit - mapX, MapWorldLimit - mapY};
    case 3:
        return {mapY, MapWorldLimit - mapX};
    default:
        return {mapX, mapY};
    }
}

void OnScrollMouseDown(WindowRecord&, int, ScreenPoint content) {
    const ScreenPoint at = PictureToMap(content.x, content.y, CurrentRotation);
    // Outside the map the press means its nearest edge: no height is read off the map.
    const int32_t x = std::clamp(at.x, 0, MapWorldLimit), y = std::clamp(at.y, 0, MapWorldLimit);
    WindowRecord* main = MainWindowGet();
    if (main == nullptr) return;
    WindowScrollToLocation(*main, x, y, LandHeightAt(x, y).z);
}

void OutlineDraw(const DrawTarget& target) {
    const WindowRecord* main = MainWindowGet();
    if (main == nullptr || main->viewport == nullptr) return;
    const ViewportRecord& v = *main->viewport;
    const ScreenPoint o = OutlineOffsets[CurrentRotation & 3];
    // A picture pixel stands for 32 view units across and 16 down. In rotation 0 a 640 x 416 view
    // at (320, 160) is outlined from (130, 10) to (150, 36).
    const int32_t left = v.viewX / 32 + o.x, top = v.viewY / 16 + o.y;
    const int32_t right = (v.viewX + v.viewWidth) / 32 + o.x, bottom = (v.viewY + v.viewHeight) / 16 + o.y;
    DrawLine(int16_t(left), int16_t(top), int16_t(right), int16_t(top), ViewOutlineColour, target);
    DrawLine(int16_t(right), int16_t(top), int16_t(right), int16_t(bottom), ViewOutlineColour, target);
    DrawLine(int16_t(left), int16_t(bottom), int16_t(right), int16_t(bottom), ViewOutlineColour, target);
    DrawLine(int16_t(left), int16_t(top), int16_t(left), int16_t(bottom), ViewOutlineColour, target);
}

// Copies the picture into the contents, clipped to what the target shows.
void PictureDraw(const uint8_t* image, const DrawTarget& target) {
    // The target can be part of a wider bitmap, so rowSkip is added to reach the next row.
    const int32_t stride = target.width + target.rowSkip;
    for (int32_t row = 0; row < target.height; row++) {
        // With the offset of -8, contents row 0 shows picture row 8. Pixels outside the picture
        // are left as they are.
        const int32_t v = target.y + row - PictureOffset;
        if (v < 0 || v >= ImageSize) continue;
        for (int32_t column = 0; column < target.width; column++) {
            const int32_t u = target.x + column - PictureOffset;
            if (u >= 0 && u < ImageSize) target.bits[row * stride + column] = image[v * ImageSize + u];
        }
    }
}

void ScrollDraw(WindowRecord& w, int, const DrawTarget& target) {
    // Cleared first, because PictureDraw skips whatever lies outside the picture; the outline
    // comes last to lie on top.
    ClearDrawTarget(target, Background);
    State& state = WindowStateOf<State>(w);
    if (state.image == nullptr) return;
    PictureDraw(state.image, target);
    OutlineDraw(target);
}

constexpr WindowEvents Events{
    .close = OnClose, .mouseUp = OnMouseUp, .update = OnUpdate, .scrollMouseDown = OnScrollMouseDown};
constexpr WindowDefinition Definition{.windowClass = WindowClassMap,
                                      .width = MapWidth,
                                      .height = MapHeight,
                                      .widgets = Widgets,
                                      .enabledWidgets = 1u << CloseBox,
                                      .events = &Events,
                                      .scrollDraw = ScrollDraw};

} // namespace

void MapWindowOpen() {
    if (WindowBringToFrontByClass(WindowClassMap)) return;
    // The picture is allocated before the window, so a failure here leaves no window without one.
    uint8_t* image = new (std::nothrow) uint8_t[ImageSize * ImageSize];
    if (image == nullptr) return;
    WindowRecord* w = WindowCreate(Definition);
    if (w == nullptr) {
        // No window has taken over the picture yet, so OnClose cannot free it.
        delete[] image;
        return;
    }
    State& state = WindowStateOf<State>(*w);
    // Has to be set before ImageClear, which writes through it. The window opens blank and the
    // updates fill it in.
    state.image = image;
    ImageClear(state, CurrentRotation);
    WindowScrollsInit(*w);
}
