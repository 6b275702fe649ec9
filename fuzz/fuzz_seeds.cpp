// Writes the seed corpora of the fuzz targets whose inputs are edits, not files:
//   fuzz_seeds entity-table FOLDER         byte edits of entity_table_fuzz's store
//   fuzz_seeds game-image FOLDER           patches of game_image_fuzz's scenario image (and of
//                                          saved_game_fuzz's saved park)
//   fuzz_seeds sprite-data DATA FOLDER     images of the stand-in graphics files in DATA, in the
//                                          form sprite_data_fuzz reads
//   fuzz_seeds file-readers INSTALL FOLDER the files the game writes or reads whole (settings,
//                                          SC.IDX, the effects, a streamed wave, a bitmap, the
//                                          setup values, coded files), each into
//                                          FOLDER/<target>_corpus
// The fuzz build runs it; each seed names what it changes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "gfx/sprite.h"
#include "park/file_codec.h"
#include "park/scenario_index.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "ui/sound_tables.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes small starting inputs for several fuzz targets, one file per seed, with the first
// command-line word choosing the group. Each group builds byte vectors in memory, some by hand and
// some from files on disk, and hands them to one writer function. Success travels back as a bool
// through && chains, so a failed write skips the rest of its chain and ends as exit code 1. Target
// folders must already exist, except for the file-readers group, which creates its own.
bool SeedWrite(const std::string& folder, const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

// A file that cannot be opened gives an empty vector, just as an empty file does, so a caller that
// needs the contents has to test the size.
Bytes FileRead(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// entity_table_fuzz: 4 bytes an edit, the record (EntityCount: the list tables), a byte of its head
// and the value put there.
struct EntityEdits {
    Bytes bytes;
    void Put(uint16_t record, size_t byte, uint8_t value) {
        // The record number goes out low byte first, as the target reads it: record 260 becomes 4,
        // 1. The byte offset is cut to 8 bits, so it must stay below 256.
        bytes.insert(bytes.end(), {uint8_t(record), uint8_t(record >> 8), uint8_t(byte), value});
    }
    // One 16-bit field takes two edits, the low byte at the lower offset: 700 is put as 0xbc, then
    // 0x02.
    void Put16(uint16_t record, size_t byte, uint16_t value) {
        Put(record, byte, uint8_t(value));
        Put(record, byte + 1, uint8_t(value >> 8));
    }
};

bool EntityTableSeeds(const std::string& folder) {
    EntityEdits moved, linked, heads, types, lists, offMap;
    // The positions spread out as the record rises: record 7 gets x 4900, y 1900 and z 112. The
    // type edits land on records 0, 5, up to 35, and the list edits on records 1, 4, up to 22.
    for (uint16_t record = 0; record < 8; record++) {
        moved.Put16(record, offsetof(Entity, x), uint16_t(record * 700));
        moved.Put16(record, offsetof(Entity, y), uint16_t(4000 - record * 300));
        moved.Put16(record, offsetof(Entity, z), uint16_t(record * 16));
        types.Put(uint16_t(record * 5), offsetof(Entity, type), uint8_t(record));
        lists.Put(uint16_t(record * 3 + 1), offsetof(Entity, list), uint8_t(record % EntityListCount));
    }
    offMap.Put16(4, offsetof(Entity, x), uint16_t(EntityOffMap));
    offMap.Put16(9, offsetof(Entity, screenLeft), uint16_t(EntityOffMap));
    // Records 5 and 9 point at each other, so that one link agrees in both directions. Record 6
    // follows itself in its bucket, a cycle of one, and record 7 claims the index of its
    // neighbour.
    linked.Put16(5, offsetof(Entity, nextInList), 9);
    linked.Put16(9, offsetof(Entity, previousInList), 5);
    linked.Put16(6, offsetof(Entity, nextInBucket), 6);
    linked.Put16(7, offsetof(Entity, index), 8);
    for (int list = 0; list < EntityListCount; list++) {
        // EntityCount as the record number selects the list tables: the heads come first and the
        // counts start EntityListCount * 2 bytes later. List 1, for example, gets head 4 and count
        // 9.
        heads.Put16(EntityCount, size_t(list) * 2, uint16_t(list * 4));
        heads.Put16(EntityCount, EntityListCount * 2 + size_t(list) * 2, uint16_t(10 - list));
    }
    // The empty seed makes no edits, so the target works on the store exactly as populated.
    return SeedWrite(folder, "as_made", {}) && SeedWrite(folder, "moved", moved.bytes) &&
           SeedWrite(folder, "moved_off_map", offMap.bytes) && SeedWrite(folder, "linked", linked.bytes) &&
           SeedWrite(folder, "list_heads_and_counts", heads.bytes) &&
           SeedWrite(folder, "types", types.bytes) && SeedWrite(folder, "lists", lists.bytes);
}

// game_image_fuzz: 4 bytes a patch, a 24-bit offset into the image and the byte put there.
struct ImagePatches {
    Bytes bytes;
    void Put(size_t offset, uint8_t value) {
        // Only the low 24 bits of the offset are kept, so it must be below 16 MiB. Offset 0x012345
        // goes out as 0x45, 0x23, 0x01.
        bytes.insert(bytes.end(), {uint8_t(offset), uint8_t(offset >> 8), uint8_t(offset >> 16), value});
    }
    // Becomes four separate patches, 16 bytes of seed, with the least significant byte at the
    // lowest offset.
    void Put32(size_t offset, uint32_t value) {
        for (int i = 0; i < 4; i++)
            Put(offset + size_t(i), uint8_t(value >> (8 * i)));
    }
};

bool GameImageSeeds(const std::string& folder) {
    // The offsets come from the structure itself, so after a change of layout the seeds must be
    // written again to hit the same fields.
    constexpr size_t Park = offsetof(GameStateImage, parkRecord);
    constexpr size_t View = offsetof(GameStateImage, savedViewCentre);
    constexpr size_t Rides = offsetof(GameStateImage, rideArray);
    constexpr size_t Entities = offsetof(GameStateImage, entityArray);
    constexpr size_t Map = offsetof(GameStateImage, mapElementStore);
    ImagePatches cash, view, ride, entity, map, date, weather, news, name;
    // This is 15 below the largest signed 32-bit value, which puts later sums close to the edge of
    // that range.
    cash.Put32(Park + offsetof(ParkRecord, cash), 0x7ffffff0);
    cash.Put32(Park + offsetof(ParkRecord, loan), 2000000);
    view.Put(View + offsetof(SavedViewCentreRecord, rotation), 3);
    view.Put(View + offsetof(SavedViewCentreRecord, zoom), 2);
    // Sixteen bytes, seven apart, take values from 0 to 255 in steps of 17; the last lies 105
    // bytes into the ride array.
    for (size_t byte = 0; byte < 16; byte++)
        ride.Put(Rides + byte * 7, uint8_t(byte * 17));
    for (size_t record = 0; record < 4; record++) {
        // Only the low byte of x changes; the high byte keeps the value the image has.
        entity.Put(Entities + record * sizeof(Entity) + offsetof(Entity, x), 0x40);
        entity.Put(Entities + record * sizeof(Entity) + offsetof(Entity, direction), uint8_t(record * 8));
        // This byte is chosen by the size of the record, not by a field name, so what it hits
        // depends on the layout.
        entity.Put(Entities + record * sizeof(Entity) + sizeof(Entity) / 2, 0xff);
    }
    // Three elements' worth of edits, five bytes apart, reach across the first fifteen elements.
    // The values climb by 3 and wrap at 256.
    for (size_t byte = 0; byte < 3 * sizeof(MapElement); byte++)
        map.Put(Map + byte * 5, uint8_t(byte * 3));
    date.Put(offsetof(GameStateImage, dateMonth), 7);
    date.Put(offsetof(GameStateImage, dateMonthProgress) + 1, 0xff);
    // Sets four neighbouring bytes at once: 4, 1, 2 and 3 in order of rising offset.
    weather.Put32(offsetof(GameStateImage, weatherState), 0x03020104);
    news.Put(offsetof(GameStateImage, newsItemQueue), 1);
    news.Put(offsetof(GameStateImage, newsItemQueue) + 2, 0);
    // Filling the field to its last byte leaves no room in it for a terminating zero.
    for (size_t byte = 0; byte < ScenarioNameSize; byte++)
        name.Put(offsetof(GameStateImage, scenarioName) + byte, 'A');
    return SeedWrite(folder, "as_loaded", {}) && SeedWrite(folder, "cash_and_loan", cash.bytes) &&
           SeedWrite(folder, "view_turned_and_zoomed", view.bytes) &&
           SeedWrite(folder, "first_ride", ride.bytes) && SeedWrite(folder, "first_entities", entity.bytes) &&
           SeedWrite(folder, "first_map_elements", map.bytes) && SeedWrite(folder, "date", date.bytes) &&
           SeedWrite(folder, "weather", weather.bytes) && SeedWrite(folder, "news", news.bytes) &&
           SeedWrite(folder, "scenario_name_unterminated", name.bytes);
}

// sprite_data_fuzz: up to 8 index records, then the data their offsets point into. For each kind of
// image in the stand-in set (by its flags) a small one, alone and all together.
bool SpriteDataSeeds(const std::string& dataFolder, const std::string& folder) {
    // A seed holds this many index records even when fewer are used, so the pixel data begins at
    // the same offset in each seed.
    constexpr size_t FuzzedImages = 8;
    constexpr uint32_t LargestData = 2048;
    const Bytes indexFile = FileRead(dataFolder + "/KVG1I.DAT");
    const Bytes data = FileRead(dataFolder + "/KVG1.DAT");
    // The exact size matters because the copy below takes its length from the file while the
    // destination is sized by SpriteCount.
    if (indexFile.size() != SpriteIndexFileSize || data.empty()) return false;
    std::vector<SpriteElement> index(SpriteCount);
    std::memcpy(index.data(), indexFile.data(), indexFile.size());
    // An image's data ends where the next one's begins.
    std::vector<uint32_t> starts;
    // The starts are gathered and sorted because the index need not list images in the order of
    // their data. The file size is added to give the last image an end.
    for (const SpriteElement& element : index)
        starts.push_back(element.data);
    starts.push_back(uint32_t(data.size()));
    std::sort(starts.begin(), starts.end());

    std::vector<SpriteElement> chosen;
    Bytes together;
    std::vector<uint16_t> kinds;
    for (const SpriteElement& element : index) {
        if (chosen.size() == FuzzedImages) break;
        if (element.width == 0 || std::find(kinds.begin(), kinds.end(), element.flags) != kinds.end())
            continue;
        // The search passes over equal starts, so images sharing the same data still get its full
        // length. With starts 0, 100, 100 and 250, an image at 100 ends at 250.
        const uint32_t end = *std::upper_bound(starts.begin(), starts.end(), element.data);
        if (element.data >= data.size() || end - element.data > LargestData) continue;
        // The flags are noted only after the size test, so an image that is too large does not use
        // up its kind and a smaller one further on can still stand for it.
        kinds.push_back(element.flags);
        const Bytes pixels(data.begin() + element.data, data.begin() + end);

        SpriteElement alone = element;
        // The offset is rebased to the seed's own data, which holds nothing but this image.
        alone.data = 0;
        Bytes seed(reinterpret_cast<const uint8_t*>(&alone), reinterpret_cast<const uint8_t*>(&alone + 1));
        // Seven zeroed records follow the real one, which keeps the pixels where the target looks
        // for them.
        seed.resize(FuzzedImages * sizeof(SpriteElement), 0);
        seed.insert(seed.end(), pixels.begin(), pixels.end());
        if (!SeedWrite(folder, "flags_" + std::to_string(element.flags), seed)) return false;

        SpriteElement inTogether = element;
        // In the joint seed an image starts where the data gathered so far ends: if the first
        // takes 300 bytes, the second gets offset 300.
        inTogether.data = uint32_t(together.size());
        chosen.push_back(inTogether);
        together.insert(together.end(), pixels.begin(), pixels.end());
    }
    // The loop stops at eight images, so this can only add zeroed records and never drops a chosen
    // one.
    chosen.resize(FuzzedImages, SpriteElement{});
    Bytes seed(reinterpret_cast<const uint8_t*>(chosen.data()),
               reinterpret_cast<const uint8_t*>(chosen.data() + chosen.size()));
    seed.insert(seed.end(), together.begin(), together.end());
    return !kinds.empty() && SeedWrite(folder, "every_kind", seed);
}


// The file readers' seeds. A large file is also given as its first few kilobytes: short inputs
// that still reach past the headers keep the fuzzer fast. The effects file (1.5 MB) only so.
constexpr size_t ShortSeedSize = 4096;

// A file shorter than the limit is written whole, still under the head name. An empty one counts
// as a failure, so a missing input does not pass unnoticed.
bool HeadSeed(const std::string& folder, const std::string& name, const Bytes& file) {
    const Bytes head(file.begin(), file.begin() + std::ptrdiff_t(std::min(file.size(), ShortSeedSize)));
    return !file.empty() && SeedWrite(folder, name + "_head", head);
}

// GAME.CFG as SaveSettings writes it: the defaults, and a player's choices with a shortcut held
// with both shift and control.
bool SettingsSeeds(const std::string& install, const std::string& folder) {
    // Both directories move to the folder passed in, because SaveSettings writes there. They are
    // process-wide and stay changed after the return.
    InstallDirectorySet(install);
    DataDirectorySet(install);
    Settings = SettingsDefaults();
    SaveSettings();
    // Read back before the second save, which goes to the same path and replaces these bytes.
    const Bytes defaults = FileRead(DataFilePath(DataFileSettings));
    Settings.displayMode = 2;
    Settings.currency = 9;
    Settings.shortcutKeys[0].modifier = ShortcutModifierBoth;
    Settings.shortcutKeys[1].modifier = ShortcutModifierShift;
    SaveSettings();
    const Bytes chosen = FileRead(DataFilePath(DataFileSettings));
    return !defaults.empty() && SeedWrite(folder, "defaults", defaults) && SeedWrite(folder, "chosen", chosen);
}

// scenario_index_fuzz's first byte: 0 the file itself, 2 the file for the target to sign, 1 the
// decoded index block.
bool ScenarioIndexSeeds(const std::string& install, const std::string& folder) {
    InstallDirectorySet(install);
    const std::string path = ScenarioFolderPath(ScenarioIndexFileName);
    const Bytes file = FileRead(path);
    // The signing seed drops the last four bytes, so the file must have at least that many.
    if (file.size() < 4) return false;
    static ScenarioIndexRecord index;
    // The decoder works on a handle of the game's own file layer, so the file is opened again
    // beside the raw bytes already read.
    const int32_t handle = FileOpenRead(path.c_str());
    const bool decoded = handle != FileFailed && ScenarioIndexDecode(handle, &index);
    if (handle != FileFailed) FileClose(handle);
    Bytes whole{0}, toSign{2}, block{1};
    whole.insert(whole.end(), file.begin(), file.end());
    toSign.insert(toSign.end(), file.begin(), file.end() - 4);
    const auto* raw = reinterpret_cast<const uint8_t*>(&index);
    // The record is copied as it lies in memory, so this seed follows the structure's layout and
    // must be rewritten if that changes.
    block.insert(block.end(), raw, raw + sizeof index);
    return decoded && SeedWrite(folder, "as_written", whole) && SeedWrite(folder, "to_sign", toSign) &&
           SeedWrite(folder, "index_block", block);
}

// file_codec_fuzz: a 4-byte head (bit 0: sign the rest; then the 24-bit count of bytes to decode)
// and a coded file: the scenario index as written, and stretches of a scenario's image as the
// game's own coder writes them, each also without its trailer for the target to sign.
bool FileCodecSeed(const std::string& folder, const std::string& name, const Bytes& file, uint32_t count) {
    // The count goes out low byte first in 24 bits: 20000 becomes 0x20, 0x4e, 0.
    const auto head = [count](uint8_t flags) {
        return Bytes{flags, uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16)};
    };
    Bytes whole = head(0), toSign = head(1);
    whole.insert(whole.end(), file.begin(), file.end());
    toSign.insert(toSign.end(), file.begin(), file.end() - 4);
    return file.size() >= 4 && SeedWrite(folder, name + "_as_written", whole) &&
           SeedWrite(folder, name + "_to_sign", toSign);
}

bool FileCodecSeeds(const std::string& install, const std::string& folder) {
    // Set again here because SettingsSeeds, which runs earlier in the chain, leaves the install
    // directory on its own folder.
    InstallDirectorySet(install);
    // Static storage keeps a whole game image off the stack.
    static GameStateImage image;
    const std::string scenario = ScenarioFolderPath("SC2.SC4");
    const int32_t handle = FileOpenRead(scenario.c_str());
    if (handle == FileFailed) return false;
    // The scenario is decoded in its own checksum mode, while the stretches below are coded as
    // saved games, the mode in which file_codec_fuzz decodes.
    FileCodec.checksumMode = ChecksumModeScenario;
    const bool decoded = FileDecodeInit(handle) && RleReadBlock(&image, sizeof image);
    FileClose(handle);
    if (!decoded) return false;
    struct Stretch {
        const char* name;
        size_t offset, size;
    };
    // Sizes are in bytes and double as the decode count in the seed's head, so each must fit in 24
    // bits and stay within the target's 4 MiB limit; the largest here is 196608.
    const Stretch stretches[] = {
        {"image_start", 0, 4096},
        {"map_elements", offsetof(GameStateImage, mapElementStore), 65536},
        {"entities", offsetof(GameStateImage, entityArray), 3 * 65536},
        {"rides", offsetof(GameStateImage, rideArray), 20000},
    };
    // One scratch file serves every stretch: each is coded into it, read back, and then
    // overwritten by the next.
    const std::string coded = folder + "/coded.tmp";
    bool written = FileCodecSeed(folder, "scenario_index", FileRead(ScenarioFolderPath(ScenarioIndexFileName)),
                                 sizeof(ScenarioIndexRecord));
    for (const Stretch& stretch : stretches) {
        const auto* start = reinterpret_cast<const uint8_t*>(&image) + stretch.offset;
        // After a failure the && skips the coding and seeding of the remaining stretches, yet the
        // loop still runs on to the removal below.
        written = written && CodedFileWrite(coded.c_str(), start, uint32_t(stretch.size), ChecksumModeSavedGame) &&
                  FileCodecSeed(folder, stretch.name, FileRead(coded), uint32_t(stretch.size));
    }
    // The scratch file sits inside the corpus folder, where it would otherwise be taken for a
    // seed.
    std::filesystem::remove(coded);
    return written;
}

// A small 8-bit bitmap, bottom up and top down (the game reads bitmaps but writes none).
Bytes Bitmap(int32_t width, int32_t height) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 gives a stride of 8, so
    // three rows take 24 bytes.
    const uint32_t stride = (uint32_t(width) + 3) & ~3u;
    // A negative height marks a top-down image. The row count needs its absolute value, while the
    // header keeps the sign: -2 means two rows.
    const uint32_t rows = uint32_t(height < 0 ? -height : height);
    // The 14-byte file header, the 40-byte info header and 256 palette entries of four bytes put
    // the pixels at offset 1078.
    const uint32_t pixelsAt = 14 + 40 + 256 * 4;
    Bytes file(pixelsAt + stride * rows, 0);
    // Stores the low bytes of the value, least significant first. A height of -2 arrives as an
    // unsigned number and is stored as 0xfe, 0xff, 0xff, 0xff.
    auto put = [&](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; i++)
            file[at + size_t(i)] = uint8_t(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    // The header fields in order: file size, pixel offset, info header size, width, height, one
    // plane, 8 bits per pixel and 256 palette colours. Fields not set stay zero, which for the
    // compression field means plain uncompressed rows.
    put(2, uint32_t(file.size()), 4);
    put(10, pixelsAt, 4);
    put(14, 40, 4);
    put(18, uint32_t(width), 4);
    put(22, uint32_t(height), 4);
    put(26, 1, 2);
    put(28, 8, 2);
    put(46, 256, 4);
    // The multiplication repeats the value in blue, green and red, giving a grey ramp with the
    // fourth byte zero: colour 16 becomes 0x101010.
    for (uint32_t colour = 0; colour < 256; colour++)
        put(54 + colour * 4, colour * 0x010101u, 4);
    // The pattern also fills the padding at the end of each row, not just the visible pixels.
    for (size_t pixel = pixelsAt; pixel < file.size(); pixel++)
        file[pixel] = uint8_t(pixel * 7);
    return file;
}

bool FileReaderSeeds(const std::string& install, const std::string& folder) {
    // Asking twice for the same target is fine, since create_directories accepts a folder that
    // already exists.
    auto corpus = [&](const char* target) {
        const std::string path = folder + "/" + target + "_corpus";
        std::filesystem::create_directories(path);
        return path;
    };
    const std::string settingsInstall = folder + "/settings_install/";
    // Made here because SettingsSeeds sets paths but creates no folders.
    std::filesystem::create_directories(settingsInstall + "Data");
    const Bytes setup = FileRead(install + "/gyrovale.ini");
    const std::string lookup = "Software\\Marrowind\\Gyrovale Setup=OKPrompt\n";
    Bytes setupSeed(lookup.begin(), lookup.end());
    // If the setup file could not be read, the seed holds the lookup line alone and still counts
    // as written.
    setupSeed.insert(setupSeed.end(), setup.begin(), setup.end());
    // The three files below are read before the chain starts, since SettingsSeeds later points the
    // directories elsewhere.
    InstallDirectorySet(install);
    const Bytes effects = FileRead(DataFilePath(DataFileSoundEffects));
    const Bytes crowd = FileRead(DataFilePath(DataFileCrowd));
    const Bytes tutorial = FileRead(DataFilePath(DataFileTutorial));
    // The chain runs left to right and stops at the first failure, so the corpora after it are
    // left unwritten.
    return HeadSeed(corpus("sound_file"), "effects", effects) &&
           HeadSeed(corpus("wave_file"), "crowd", crowd) && SeedWrite(corpus("wave_file"), "crowd", crowd) &&
           ScenarioIndexSeeds(install, corpus("scenario_index")) &&
           SettingsSeeds(settingsInstall, corpus("settings")) &&
           SeedWrite(corpus("bitmap_file"), "bottom_up", Bitmap(5, 3)) &&
           SeedWrite(corpus("bitmap_file"), "top_down", Bitmap(8, -2)) &&
           SeedWrite(corpus("ini_file"), "setup_values", setupSeed) &&
           FileCodecSeeds(install, corpus("file_codec")) && !tutorial.empty() &&
           SeedWrite(corpus("recording"), "tutorial", tutorial) &&
           HeadSeed(corpus("recording"), "tutorial", tutorial);
}

} // namespace

// Returns 0 when the chosen group was written, 1 when it was not, and 2 for an unknown mode or a
// wrong number of arguments. The count includes the program name, so 3 means a mode and one
// folder.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    bool written = false;
    if (mode == "entity-table" && argc == 3) {
        written = EntityTableSeeds(argv[2]);
    } else if (mode == "game-image" && argc == 3) {
        written = GameImageSeeds(argv[2]);
    } else if (mode == "file-readers" && argc == 4) {
        written = FileReaderSeeds(argv[2], argv[3]);
    } else if (mode == "sprite-data" && argc == 4) {
        written = SpriteDataSeeds(argv[2], argv[3]);
    } else {
        std::fprintf(stderr,
                     "usage: fuzz_seeds entity-table FOLDER | game-image FOLDER | sprite-data DATA FOLDER\n");
        return 2;
    }
    if (!written) std::fprintf(stderr, "fuzz_seeds: the %s seeds were not written\n", mode.c_str());
    return written ? 0 : 1;
}
