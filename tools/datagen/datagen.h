#pragma once
// The stand-in data set: shared pieces of the generator.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas.h"
#include "gfx/sprite.h"

// The palette: 18 ramps of 12 shades from entry 10, the cycled colours at 230..242.
inline constexpr int RampFirstEntry = 10;
inline constexpr int RampShades = 12;
inline constexpr int RampCount = 18;
inline constexpr uint8_t RemapRangeFirst = 0xF3; // pixels recoloured by a primary remap
constexpr uint8_t Ramp(int ramp, int shade) {
    return static_cast<uint8_t>(RampFirstEntry + ramp * RampShades + (shade < 0 ? 0 : shade > 11 ? 11 : shade));
}
// The ramps stand where the game's fixed colour indexes fall, so that each shows what it means: the map's
// grass (ramp 5), sand (2), dirt (8), rock (0), paths (0), trees (7), water (15), rides and entrances (14),
// the view outline (3) and the tooltip's pale fill (6).
enum RampName : uint8_t {
    RampGrey, RampOlive, RampSand, RampYellow, RampOrange, RampGrass, RampCream, RampDarkGreen, RampBrown,
    RampDarkBlue, RampPink, RampTeal, RampGreen, RampRed, RampPurple, RampLightBlue, RampSecondary, RampDarkRed,
};

// The image index and data file being built; equal pixel data is stored once.
struct ImageWriter {
    std::vector<SpriteElement> index = std::vector<SpriteElement>(SpriteCount);
    std::vector<uint8_t> data;
    std::unordered_map<std::string, uint32_t> stored;

    uint32_t Store(const std::vector<uint8_t>& bytes);
    void Put(uint32_t image, const Canvas& canvas, PixelForm form, int16_t xOffset, int16_t yOffset,
             uint16_t extraFlags = SpriteFlagTransparent);
    // A data element (palette, remap, table): plain bytes, described by width x height.
    void PutData(uint32_t image, const std::vector<uint8_t>& bytes, uint16_t width, uint16_t height,
                 int16_t xOffset = 0);
};

// The form an image number is stored in, when the kind leaves it free: all three, in turn.
PixelForm FormFor(uint32_t image, const Canvas& canvas);

void WritePaletteImages(ImageWriter& writer);
void WriteGlyphImages(ImageWriter& writer, const std::string& fontDirectory);
void WriteTerrainImages(ImageWriter& writer);
void WriteSupportImages(ImageWriter& writer);
void WriteOtherImages(ImageWriter& writer);
// The toolbars', windows' and title menu's pictograms (interface_images.cpp).
void WriteInterfaceImages(ImageWriter& writer);
// A path image by its index in a set (object_images.cpp); type 0..5.
void WritePathImage(ImageWriter& writer, uint32_t image, int index, int type, bool underground);
void WriteObjectImages(ImageWriter& writer);
// Cars, riders, cabins, flat-ride structures and the stand-in track (ride_images.cpp).
void WriteRideImages(ImageWriter& writer);
// The intro's pictures, painted from the scenarios by the game with the images written so far.
void WriteIntroPictures(ImageWriter& writer, const std::string& fontDirectory, const std::string& scenarioDirectory);
void WriteSoundFiles(const std::string& directory);
// The scenarios, built through the game's commands, and the bonus scenario's data file (MP.DAT).
bool WriteScenarios(const std::string& scenarioDirectory, const std::string& dataDirectory);
// The stand-in track designs, written by the game after the scenarios and the intro pictures
// (track_designs.cpp): the painter draws one design's picture.
void WriteTrackDesigns(const std::string& scenarioDirectory, const std::string& tracksDirectory);
