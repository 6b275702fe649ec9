// The intro's pictures: views of the stand-in parks painted by the game's own painter, and the
// game's name; and the title screen's logo, the name under a small coaster. They are drawn last, once every other image and the scenarios are written, since
// the painter draws with those very images.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "core/entity.h"
#include "core/map.h"
#include "datagen.h"
#include "paint/land_height.h"
#include "paint/viewport_record.h"
#include "paint/viewport_render.h"
#include "park/saved_game.h"

namespace {

// What each picture shows: a park, the map tile at its centre, the zoom and the rotation.
struct ParkView {
    const char* scenario;
    int tileX, tileY;
    uint8_t zoom;
    uint8_t rotation;
};
// Places in the stand-in parks (scenarios.cpp): the middle of the park, the lake, the coaster's station.
constexpr ParkView MeadowView{"SC0.SC4", 63, 106, 1, 0};
constexpr ParkView LakeView{"SC1.SC4", 71, 107, 1, 2};
constexpr ParkView LakePanorama{"SC1.SC4", 66, 104, 1, 0};
constexpr ParkView CoasterView{"SC2.SC4", 73, 103, 0, 0};
constexpr ParkView CoasterWide{"SC2.SC4", 70, 104, 1, 0};
constexpr ParkView CoasterBehind{"SC2.SC4", 72, 103, 1, 2};
constexpr ParkView FairView{"SC6.SC4", 63, 110, 0, 0};
constexpr ParkView FairWide{"SC6.SC4", 63, 106, 1, 3};

// One picture of the intro, cut into the images that the intro draws side by side and one above
// the other, at the offsets it gives them.
struct IntroPicture {
    uint32_t firstImage;
    int columns[3]; // image widths, left to right (0: fewer columns)
    int rows[2];    // image heights, top to bottom (0: one row)
    ParkView view;
    int nameSize; // the game's name written across the middle at this pixel size; 0: none
};

// The first page: the name over the coaster, and four parks below it (spaced 138 x 125 apart).
// The second and third pages: strips of 116 rows, which start just above the screen. The closing
// page: the whole 640 x 480 screen.
constexpr IntroPicture IntroPictures[] = {
    {0x95c9, {168}, {120}, CoasterView, 30},
    {0x95ca, {136}, {121}, MeadowView, 0},
    {0x95cb, {136}, {121}, LakeView, 0},
    {0x95cc, {136}, {121}, CoasterBehind, 0},
    {0x95cd, {136}, {121}, FairWide, 0},
    {0x95cf, {220, 220, 200}, {116}, LakePanorama, 0},
    {0x95d3, {250, 250}, {116}, CoasterWide, 0},
    {0x95d6, {220, 220, 200}, {240, 240}, FairView, 80},
};

constexpr uint8_t FrameColour = Ramp(RampCream, 10);
constexpr uint8_t SkyColour = Ramp(RampLightBlue, 8);

[[noreturn]] void Fail(const char* what, const char* detail) {
    std::fprintf(stderr, "datagen: intro pictures: %s %s\n", what, detail);
    std::exit(1);
}

void ParkLoad(const std::string& scenarioDirectory, const char* scenario) {
    const std::string path = scenarioDirectory + "/" + scenario;
    if (!FileNameBufferSet(path.c_str()) || ScenarioLoad() != FileResult::Done) Fail("cannot load", path.c_str());
    TilePointersRebuild();
    EntitySpatialRebuild();
}

Canvas ParkPaint(const ParkView& view, int width, int height) {
    CurrentRotation = view.rotation;
    EntitiesScreenBoundsRefresh();
    Canvas canvas(width, height);
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), SkyColour);
    const DrawTarget target{canvas.pixels.data(), 0, 0, int16_t(width), int16_t(height), 0, 0};
    ViewportRecord viewport = ViewportMake(0, 0, int16_t(width), int16_t(height), 0, 0, view.zoom);
    const int32_t x = view.tileX * TileSize + TileSize / 2, y = view.tileY * TileSize + TileSize / 2;
    const ViewPoint origin = ViewportCentreOnMap(viewport, x, y, LandHeightAt(x, y).z);
    viewport.viewX = int16_t(origin.x);
    viewport.viewY = int16_t(origin.y);
    ViewportRender(viewport, target);
    return canvas;
}

// The game's name in bold letters, yellow shading to orange, with a dark outline and shadow.
void NameWrite(Canvas& canvas, FT_Face face, int pixelSize) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    static constexpr char Name[] = "Gyrovale";
    Canvas letters(canvas.width, canvas.height);
    int penX = 0;
    const int baseline = pixelSize * 3 / 4;
    for (const char* c = Name; *c != 0; c++) {
        if (FT_Load_Char(face, FT_ULong(*c), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) Fail("no glyph for", Name);
        const FT_GlyphSlot slot = face->glyph;
        for (unsigned row = 0; row < slot->bitmap.rows; row++)
            for (unsigned column = 0; column < slot->bitmap.width; column++)
                if (slot->bitmap.buffer[row * slot->bitmap.pitch + column / 8] & (0x80 >> (column % 8)))
                    letters.Set(penX + slot->bitmap_left + int(column), baseline - slot->bitmap_top + int(row), 1);
        penX += int((slot->advance.x + 32) >> 6);
    }
    const int left = (canvas.width - penX) / 2, top = (canvas.height - pixelSize) / 2;
    const int outline = std::max(1, pixelSize / 20);
    const auto near = [&](int x, int y, int reach) {
        for (int dy = -reach; dy <= reach; dy++)
            for (int dx = -reach; dx <= reach; dx++)
                if (letters.Get(x + dx, y + dy) == 1) return true;
        return false;
    };
    for (int y = 0; y < canvas.height; y++)
        for (int x = 0; x < canvas.width; x++) {
            const int lx = x - left, ly = y - top;
            if (letters.Get(lx, ly) == 1) {
                const int shade = 11 - std::clamp(ly * 5 / std::max(1, pixelSize), 0, 5);
                canvas.Set(x, y, Ramp(ly < pixelSize / 2 ? RampYellow : RampOrange, shade));
            } else if (near(lx, ly, outline)) {
                canvas.Set(x, y, Ramp(RampDarkRed, 1));
            } else if (near(lx - outline - 1, ly - outline - 1, outline)) {
                canvas.Set(x, y, Ramp(RampGrey, 1));
            }
        }
}

void FrameDraw(Canvas& canvas) {
    for (int y = 0; y < canvas.height; y++)
        for (int x = 0; x < canvas.width; x++)
            if (x < 2 || y < 2 || x >= canvas.width - 2 || y >= canvas.height - 2) canvas.Set(x, y, FrameColour);
}

// Cuts the picture into its images, left to right, then top to bottom.
void PicturePut(ImageWriter& writer, const IntroPicture& picture, const Canvas& whole) {
    uint32_t image = picture.firstImage;
    for (int top = 0, row = 0; row < 2 && picture.rows[row] > 0; top += picture.rows[row++])
        for (int left = 0, column = 0; column < 3 && picture.columns[column] > 0;
             left += picture.columns[column++]) {
            Canvas part(picture.columns[column], picture.rows[row]);
            for (int y = 0; y < part.height; y++)
                for (int x = 0; x < part.width; x++) part.Set(x, y, whole.Get(left + x, top + y));
            writer.Put(image, part, FormFor(image, part), 0, 0, 0);
            image++;
        }
}

constexpr uint32_t TitleLogoImage = 0x95C6;
constexpr int TitleLogoWidth = 200, TitleLogoHeight = 133;

// The coaster's track at column x of the logo: a lift hill, a drop and a hump, then level.
int TrackHeightAt(int x) {
    if (x < 30) return 70;
    if (x < 70) return 70 - (x - 30);
    if (x < 80) return 30;
    if (x < 110) return 30 + (x - 80) * 40 / 30;
    if (x < 150) return 70 - (20 - std::abs(x - 130)) * 20 / 20;
    return 70;
}

// A small coaster over the game's name, on nothing: the logo window is transparent.
Canvas TitleLogoDraw(FT_Face face) {
    Canvas logo(TitleLogoWidth, TitleLogoHeight);
    constexpr int Left = 14, Right = 186, Ground = 84;
    for (int x = Left; x < Right; x += 12) {
        const int top = TrackHeightAt(x - Left) + 4;
        for (int y = top; y < Ground; y++) {
            logo.Set(x, y, Ramp(RampCream, 9));
            logo.Set(x + 1, y, Ramp(RampCream, 6));
        }
    }
    for (int x = Left; x < Right; x++) {
        const int y = TrackHeightAt(x - Left);
        for (int rail = 0; rail < 4; rail++) logo.Set(x, y + rail, Ramp(RampGrey, rail == 0 || rail == 3 ? 3 : 7));
        if ((x - Left) % 4 == 0) logo.Set(x, y + 4, Ramp(RampBrown, 4));
    }
    // The train, four cars climbing the lift hill.
    for (int car = 0; car < 4; car++) {
        const int x = Left + 32 + car * 9;
        const int y = TrackHeightAt(x - Left);
        logo.FillRect(x, y - 6, 8, 6, Ramp(RampRed, 7));
        logo.FillRect(x, y - 6, 8, 1, Ramp(RampRed, 10));
        logo.Set(x + 2, y - 8, Ramp(RampSand, 9));
        logo.Set(x + 5, y - 8, Ramp(RampSand, 9));
    }
    Canvas name(TitleLogoWidth, 46);
    NameWrite(name, face, 34);
    for (int y = 0; y < name.height; y++)
        for (int x = 0; x < name.width; x++)
            if (name.Get(x, y) != 0) logo.Set(x, Ground - 2 + y, name.Get(x, y));
    return logo;
}

} // namespace

void WriteIntroPictures(ImageWriter& writer, const std::string& fontDirectory,
                        const std::string& scenarioDirectory) {
    const std::span<const uint8_t> index(reinterpret_cast<const uint8_t*>(writer.index.data()),
                                         writer.index.size() * sizeof(SpriteElement));
    if (!GraphicsDataInstall(index, writer.data)) Fail("the images do not install", "");
    FT_Library library;
    FT_Face face;
    const std::string fontPath = fontDirectory + "/DejaVuSans-Bold.ttf";
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontPath.c_str(), 0, &face) != 0)
        Fail("cannot read the font", fontPath.c_str());

    const char* loaded = "";
    for (const IntroPicture& picture : IntroPictures) {
        int width = 0, height = 0;
        for (int column : picture.columns) width += column;
        for (int row : picture.rows) height += row;
        if (std::string(loaded) != picture.view.scenario) ParkLoad(scenarioDirectory, picture.view.scenario);
        loaded = picture.view.scenario;
        Canvas whole = ParkPaint(picture.view, width, height);
        if (picture.nameSize > 0) NameWrite(whole, face, picture.nameSize);
        if (height < 240) FrameDraw(whole);
        PicturePut(writer, picture, whole);
    }
    const Canvas logo = TitleLogoDraw(face);
    // Its empty pixels are skipped, so that the park shows around the picture.
    writer.Put(TitleLogoImage, logo, PixelForm::Compressed, 0, 0, SpriteFlagTransparent);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}
