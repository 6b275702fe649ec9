#include "park/saved_game.h"

#include "people/guest.h"
#include "rides/ride_construction_window.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "core/scenery_tool.h"
#include "paint/paint_run.h"
#include "paint/viewport_record.h"
#include "park/file_codec.h"
#include "park/park.h"
#include "park/saved_game_validate.h"
#include "park/title_sequence.h"
#include "people/guest.h"
#include "platform/files.h"
#include "platform/main_loop.h"
#include "rides/ride_commands.h"
#include "ui/dirty_blocks.h"
#include "ui/window_system.h"

char FileNameBuffer[FileNameBufferSize];

namespace {

// A file is decoded here, checked, and only then copied over the live game, with the tile pointers
// its check found.
GameStateImage StagingImage;
MapTilePointers StagingTilePointers;

struct FixedName {
    uint16_t scenario;
    int16_t ride; // -1: the park's name
    const char* name;
};

constexpr FixedName ScenarioFixedNames[] = {
    {3, 3, "Roller Coaster 1"},   {3, 4, "Indiana Railroad"},     {5, 0, "Roller Coaster 1"},
    {5, 3, "Ferris Wheel 1"},     {7, 5, "Miniature Railroad 1"}, {7, -1, "Lorvel's World"},
    {8, 3, "Swinging Ship 1"},    {8, -1, "Dinky Park"},          {9, 4, "Boat Hire 1"},
    {9, 1, "Log Flume 1"},        {9, 2, "Log Flume 2"},          {9, 3, "River Rapids 1"},
    {9, 0, "Water Slide 1"},      {9, -1, "Aqua Park"},           {11, 1, "Big Woodchip"},
    {11, 2, "Bigger Woodchip"},   {13, -1, "Mothball Mountain"},  {15, 8, "Burger Bar 1"},
    {15, 0, "Woodchip Woodchip"}, {16, -1, "Big Pier"},           {17, 0, "Chairlift 1"},
    {17, 1, "Chairlift 2"},       {18, 3, "Force Nine"},          {18, 0, "Monorail 1"},
};

constexpr const char* FileResultTexts[] = {
    "done",
    "the path is longer than the game's 259 characters",
    "there is no such file",
    "the file cannot be read",
    "it is not a saved game",
    "it is not a scenario",
    "its checksum does not match: the file is damaged",
    "it holds data the game refuses",
    "there is no park to save",
    "the file cannot be written",
    "it is another scenario than its place in the index says",
};
static_assert(std::size(FileResultTexts) == size_t(FileResult::Count));
static_assert(FileNameBufferSize == 260, "the text of FileResult::PathTooLong names the limit");

// Decodes an open file into the staging image, summing it in the same pass. A file whose trailer
// is that of the other kind, or whose bytes do not decode to a whole image, is not of this kind;
// one that decodes whole but fails its sum is one of this kind that has been damaged.
FileResult ImageDecode(int32_t handle, uint8_t checksumMode) {
    // A file that cannot be read at all (a folder, say) is told apart from one that is not of this
    // kind; the decoder starts again from the file's start.
    uint8_t first = 0;
    if (FileRead(handle, &first, 1) == FileFailed) return FileResult::Unreadable;
    const bool savedGame = checksumMode == ChecksumModeSavedGame;
    const FileResult otherKind = savedGame ? FileResult::NotSavedGame : FileResult::NotScenario;
    FileCodec.checksumMode = checksumMode;
    if (!FileDecodeInit(handle) || !RleReadBlock(&StagingImage, sizeof StagingImage) ||
        !FileDecodeAtTrailer())
        return otherKind;
    const ChecksumMatch match = FileDecodeChecksumMatches();
    const bool summed = savedGame ? match.savedGame : match.scenario;
    if (!summed && (savedGame ? match.scenario : match.savedGame)) return otherKind;
    return summed ? FileResult::Done : FileResult::Checksum;
}

// Decodes FileNameBuffer into the staging image and checks it; the live game is not touched.
FileResult ImageRead(uint8_t checksumMode) {
    const int32_t handle = FileOpenRead(FileNameBuffer);
    if (handle == FileFailed)
        return FileMissing(FileNameBuffer) ? FileResult::Missing : FileResult::Unreadable;
    const FileResult decoded = ImageDecode(handle, checksumMode);
    FileClose(handle);
    if (decoded != FileResult::Done) return decoded;
    return SavedGameImageValid(StagingImage, &StagingTilePointers) ? FileResult::Done
                                                                   : FileResult::RefusedData;
}

// The checked staging image becomes the live game, its map store ready to be read.
void StagingImageTake() {
    std::memcpy(&GameState, &StagingImage, sizeof GameState);
    std::memcpy(TilePointerTable, StagingTilePointers.table, sizeof TilePointerTable);
    MapElementsEnd = StagingTilePointers.end;
}

// Everything a loaded game needs rebuilt but its tile pointers.
void LoadedWorldRebuild() {
    EntitySpatialRebuild();
    PeopleNamesRebuild();
    if (int16_t(GameState.parkRecord.guestsInPark) < 0) GameState.parkRecord.guestsInPark = 0;
    TitleModeFlags &= uint16_t(~TitleModeOn);
    // The view comes back in the rotation it was saved in; the file's rotation was checked on load.
    CurrentRotation = uint8_t(GameState.savedViewCentre.rotation & 3);
    WindowSystemInit();
    MainWindowsCreate();
    EntitiesScreenBoundsRefresh();
    SceneryToolInit();
    ScreenInvalidateAll();
    StepsSinceReset = 0;
}

void SavedViewCentreFill() {
    // Without a main window the state keeps the centre it holds.
    const SavedViewCentreRecord centre = MainViewSavedCentre();
    if (SavedViewCentreHeld(centre)) GameState.savedViewCentre = centre;
}

// Leaves the image as a file will hold it: the store without gaps, no stale data in free entities.
void SavePrepare() {
    MapElementsDefragment();
    EntitySpatialRebuild();
    EntityFreeListClear();
    SaveInfoFill();
    SavedViewCentreFill();
}

FileResult GameWrite(uint8_t checksumMode) {
    SavePrepare();
    if (!CodedFileWrite(FileNameBuffer, &GameState, sizeof GameState, checksumMode))
        return FileResult::Unwritable;
    ScreenInvalidateAll();
    StepsSinceReset = 0;
    return FileResult::Done;
}

} // namespace

const char* FileResultText(FileResult result) {
    return result < FileResult::Count ? FileResultTexts[size_t(result)] : "";
}

bool FileNameFits(const char* path) {
    return path != nullptr && std::strlen(path) < sizeof FileNameBuffer;
}

bool FileNameBufferSet(const char* path) {
    if (!FileNameFits(path)) {
        FileNameBuffer[0] = 0;
        return false;
    }
    std::memcpy(FileNameBuffer, path, std::strlen(path) + 1);
    return true;
}

void ScenarioIdentityReset() {
    GameState.scenarioNumber = ScenarioNumberNone;
    std::memset(GameState.scenarioName, 0, sizeof GameState.scenarioName);
}

void SaveInfoFill() {
    ParkRecord& park = GameState.parkRecord;
    park.saveFormatVersion = SaveFormatVersion;
    std::memset(park.playerName, 0, sizeof park.playerName);
    std::memcpy(park.playerName, DefaultUserName, strnlen(DefaultUserName, sizeof park.playerName - 1));
}

FileResult SaveGame() {
    // No ghost or highlighted piece may reach a file, nor stay over a new world.
    ConstructionWindowsClose();
    if (GameState.scenarioNumber == ScenarioNumberNone || TitleSequenceShowing())
        return FileResult::NothingToSave;
    return GameWrite(ChecksumModeSavedGame);
}

FileResult ScenarioSave() {
    // No ghost or highlighted piece may reach a file, nor stay over a new world.
    ConstructionWindowsClose();
    return GameWrite(ChecksumModeScenario);
}

FileResult LoadSavedGame() {
    // No ghost or highlighted piece may reach a file, nor stay over a new world.
    ConstructionWindowsClose();
    const FileResult result = ImageRead(ChecksumModeSavedGame);
    if (result != FileResult::Done) return result;
    StagingImageTake();
    LoadedWorldRebuild();
    FrameAbandon();
}

FileResult ScenarioLoad(uint16_t requiredNumber) {
    ConstructionWindowsClose();
    const FileResult result = ImageRead(ChecksumModeScenario);
    if (result != FileResult::Done) return result;
    if (requiredNumber != ScenarioNumberNone && StagingImage.scenarioNumber != requiredNumber)
        return FileResult::WrongScenario;
    StagingImageTake();
    ScenarioFixups();
    return FileResult::Done;
}

FileResult ScenarioIdentityRead(const char* path, uint16_t* number, char* name) {
    if (!FileNameBufferSet(path)) return FileResult::PathTooLong;
    const FileResult result = ImageRead(ChecksumModeScenario);
    if (result != FileResult::Done) return result;
    *number = StagingImage.scenarioNumber;
    const char* fixed = ScenarioFixedParkName(*number);
    const char* source = fixed != nullptr ? fixed : StagingImage.scenarioName;
    const size_t length = strnlen(source, ScenarioNameSize - 1);
    std::memcpy(name, source, length);
    name[length] = 0;
    return FileResult::Done;
}

const char* ScenarioFixedParkName(uint16_t scenario) {
    for (const FixedName& fixed : ScenarioFixedNames)
        if (fixed.scenario == scenario && fixed.ride < 0) return fixed.name;
    return nullptr;
}

void ScenarioFixups() {
    for (const FixedName& fixed : ScenarioFixedNames) {
        if (fixed.scenario != GameState.scenarioNumber) continue;
        if (fixed.ride < 0) {
            ParkRenameSend(fixed.name, GameCommandNoText);
        } else if (GameState.rideArray[fixed.ride].type != RideTypeNone) {
            // A scenario edited since it shipped may no longer have the ride.
            RideRenameSend(uint8_t(fixed.ride), fixed.name);
        }
    }
}

void LoadedGameRebuild() {
    TilePointersRebuild();
    LoadedWorldRebuild();
}
