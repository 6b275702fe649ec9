// gyrovale_datagen OUTPUT_DIRECTORY FONT_DIRECTORY SCENARIO_DIRECTORY: writes the stand-in data set
// that the game reads and the scenarios that come with it.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datagen.h"
#include "park/startup_paths.h"

namespace {

bool WriteFile(const std::string& path, const void* bytes, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

std::string NameOf(uint8_t dataFile) {
    std::string name = DataFileTable[dataFile];
    return name.substr(name.find('\\') + 1);
}

void WriteOrDie(const std::string& directory, uint8_t dataFile, const void* bytes, size_t size) {
    const std::string path = directory + "/" + NameOf(dataFile);
    if (!WriteFile(path, bytes, size)) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// The game needs every data file to start, the tutorial too; the build records the real one with
// the game once the rest is written, so an empty one stands in until then.
bool TutorialPlaceholderWrite(const std::string& directory) {
    const std::string path = directory + "/" + NameOf(DataFileTutorial);
    if (FILE* existing = std::fopen(path.c_str(), "rb")) {
        std::fclose(existing);
        return true;
    }
    return WriteFile(path, "", 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr,
                     "usage: gyrovale_datagen OUTPUT_DIRECTORY FONT_DIRECTORY SCENARIO_DIRECTORY TRACKS_DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];

    ImageWriter writer;
    WritePaletteImages(writer);
    WriteGlyphImages(writer, argv[2]);
    WriteTerrainImages(writer);
    WriteSupportImages(writer);
    WriteOtherImages(writer);
    WriteInterfaceImages(writer);
    WriteObjectImages(writer);
    WriteRideImages(writer);

    WriteSoundFiles(directory);
    if (!TutorialPlaceholderWrite(directory)) {
        std::fprintf(stderr, "datagen: cannot write the tutorial's stand-in\n");
        return 1;
    }
    // Checked for by the game, never read.
    static const char kanji[] = "GYROVALE KANJI PLACEHOLDER\n";
    WriteOrDie(directory, 20, kanji, sizeof kanji - 1);
    if (!WriteScenarios(argv[3], directory)) return 1;

    // The intro pictures come last: the game paints them from the scenarios with the other images.
    WriteIntroPictures(writer, argv[2], argv[3]);
    WriteTrackDesigns(argv[3], argv[4]);
    const std::span<const uint8_t> index(reinterpret_cast<const uint8_t*>(writer.index.data()),
                                         writer.index.size() * sizeof(SpriteElement));
    if (!GraphicsDataValid(index, writer.data)) {
        std::fprintf(stderr, "datagen: the images written do not pass the game's own checks\n");
        return 1;
    }
    WriteOrDie(directory, DataFileImageIndex, index.data(), index.size());
    WriteOrDie(directory, DataFileImages, writer.data.data(), writer.data.size());
    return 0;
}
