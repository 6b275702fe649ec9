#pragma once
// Files for the saved-game tests: a scratch folder, whole files as bytes, images coded with the
// game's own codec, and a small park built through game commands.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/effects.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land_fixture.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "park/file_codec.h"
#include "park/saved_game.h"
#include "platform/files.h"
#include "support/park_builder.h"

namespace saved_game_fixture {

using Bytes = std::vector<uint8_t>;

// A fresh folder for one test process; removed with its files when the test ends.
class ScratchFolder {
  public:
    ScratchFolder() {
        char pattern[] = "/tmp/gyrovale_saves_XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~ScratchFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline Bytes FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void FileBytesWrite(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Codes bytes with the game's encoder into a file, with the trailer of the given mode.
inline void CodedFileWrite(const std::string& path, const void* data, size_t size, uint8_t mode) {
    const int32_t handle = FileCreateWrite(path.c_str());
    FileCodecInit(handle, mode);
    RleWriteBlock(data, uint32_t(size));
    FileEncodeFinish();
    FileChecksumWrite();
    FileClose(handle);
}

// The checksum of all but the last 4 bytes, then the trailer replaced by sum + adjustment.
inline void TrailerSet(Bytes& file, uint32_t adjustment) {
    uint32_t sum = 0;
    for (size_t i = 0; i + ChecksumTrailerSize < file.size(); i++)
        sum = ChecksumAdd(sum, file[i]);
    const uint32_t value = sum + adjustment;
    const size_t at = file.size() - ChecksumTrailerSize;
    for (uint32_t i = 0; i < ChecksumTrailerSize; i++)
        file[at + i] = uint8_t(value >> (8 * i));
}

inline constexpr int ScenarioNumberOfTestPark = 4;
inline constexpr int PathRow = 20;

// A flat park owning tiles 10..40, then through the game's command senders: land bought beyond
// it, a path along one row; some litter and smoke to keep the entity store busy; a scenario's identity.
inline void SmallParkBuild() {
    FlatPark();
    park_builder::CashSet(500000);
    for (int x = OwnedLast + 1; x <= OwnedLast + 4; x++) {
        const int32_t worldX = park_builder::World(x), worldY = park_builder::World(PathRow);
        LandRightsBuySend(worldX, worldY, LandRightsOfferLandForSale, TextCantBuyLand);
        LandRightsBuySend(worldX, worldY, LandRightsBuyLand, TextCantBuyLand);
    }
    park_builder::PathLineBuild({OwnedFirst, PathRow}, {OwnedLast + 4, PathRow}, FlatLand, 1);
    for (int i = 0; i < 12; i++)
        LitterCreate((OwnedFirst + i) * TileSize + 8, PathRow * TileSize + 16, FlatLand * HeightUnitWorldZ,
                     uint8_t(i * 3), uint8_t(i % 4));
    SmokeEffectCreate(30 * TileSize, 30 * TileSize, FlatLand * HeightUnitWorldZ);
    GameState.scenarioNumber = ScenarioNumberOfTestPark;
    std::snprintf(GameState.scenarioName, sizeof GameState.scenarioName, "%s", "Test Meadows");
}

} // namespace saved_game_fixture
