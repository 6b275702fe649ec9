/*
 * Holds the one settings block the program uses, fills it with defaults at start-up and moves it
 * to and from disk. Loading passes the bytes read to SettingsDecode, which checks a local copy
 * against a range table before it replaces the block in one assignment. Saving writes the block's
 * raw bytes, so its memory layout is the file format. Both directions ask DataFilePath for the
 * path, so the install directory has to be chosen before either runs.
 */
#include "park/settings.h"

#include <cstring>
#include <string>

#include "core/game_tick.h"
#include "gfx/text_format.h"
#include "park/startup_paths.h"
#include "platform/files.h"

SettingsBlock SettingsDefaults() {
    SettingsBlock block{};
    block.version = SettingsVersion;
    block.stereo = 1;
    block.music = 1;
    block.displayMode = DisplayModeNotChosen;
    block.landGridLines = 1;
    block.vehicleSoundChannels = 6;
    block.effectSoundChannels = 6;
    block.memoryTier = 2;
    for (ShortcutKeyRecord& shortcut : block.shortcutKeys)
        shortcut = {ShortcutKeyNone, ShortcutKeyNone};
    block.edgeScrolling = 1;
    block.currency = 1;
    return block;
}

SettingsBlock Settings = SettingsDefaults();
// These references name bytes inside Settings, so the block has to be overwritten in place, as
// SettingsDecode does; they then show a loaded value at once.
uint8_t& CurrencySetting = Settings.currency;
uint8_t& MeasurementSetting = Settings.measurement;
uint8_t& StartupState = Settings.startupState;

namespace {

constexpr char TemporarySuffix[] = ".tmp";

struct SettingRange {
    size_t offset;
    uint8_t lowest;
    uint8_t highest;
    uint8_t alsoAllowed; // one value outside the range that is good too
};

// Where a field has no extra value, alsoAllowed repeats one already in range: vehicleSoundChannels
// has 2 there, because a 0 would let zero channels through.
constexpr SettingRange SettingRanges[] = {
    {offsetof(SettingsBlock, soundDeviceChosen), 0, 1, 0},
    {offsetof(SettingsBlock, stereo), 0, 1, 0},
    {offsetof(SettingsBlock, music), 0, 1, 0},
    {offsetof(SettingsBlock, displayMode), 0, 3, DisplayModeNotChosen},
    {offsetof(SettingsBlock, landGridLines), 0, 1, 0},
    {offsetof(SettingsBlock, vehicleSoundChannels), 2, 6, 2},
    {offsetof(SettingsBlock, effectSoundChannels), 3, 6, 3},
    {offsetof(SettingsBlock, memoryTier), 0, 2, 0},
    {offsetof(SettingsBlock, measurement), 0, 1, 0},
    {offsetof(SettingsBlock, temperature), 0, 1, 0},
    {offsetof(SettingsBlock, edgeScrolling), 0, 1, 0},
    {offsetof(SettingsBlock, currency), 0, 9, 0},
    {offsetof(SettingsBlock, startupState), StartupNeverProbed, StartupCursorInScreen, StartupNeverProbed},
};

bool InRange(uint8_t value, const SettingRange& range) {
    return (value >= range.lowest && value <= range.highest) || value == range.alsoAllowed;
}

bool ShortcutValid(const ShortcutKeyRecord& shortcut) {
    if (shortcut.key == ShortcutKeyNone) return true;
    return shortcut.modifier <= ShortcutModifierBoth;
}

uint8_t* BlockByte(SettingsBlock& block, size_t offset) {
    return reinterpret_cast<uint8_t*>(&block) + offset;
}

} // namespace

bool SettingsDecode(const uint8_t* bytes, size_t size) {
    if (size < sizeof(SettingsBlock)) return false;
    SettingsBlock loaded;
    std::memcpy(&loaded, bytes, sizeof loaded);
    if (loaded.version != SettingsVersion) return false;
    // A bad byte takes the value now in Settings and the rest of the block is still accepted: a
    // displayMode of 4 is replaced, 0xff is kept.
    for (const SettingRange& range : SettingRanges)
        if (!InRange(*BlockByte(loaded, range.offset), range))
            *BlockByte(loaded, range.offset) = *BlockByte(Settings, range.offset);
    for (int i = 0; i < ShortcutKeyCount; i++)
        if (!ShortcutValid(loaded.shortcutKeys[i])) loaded.shortcutKeys[i] = Settings.shortcutKeys[i];
    Settings = loaded;
    return true;
}

void LoadSettings() {
    const int32_t handle = FileOpenRead(DataFilePath(DataFileSettings).c_str());
    if (handle == FileFailed) return;
    uint8_t bytes[sizeof(SettingsBlock)];
    const int32_t got = FileRead(handle, bytes, sizeof bytes);
    FileClose(handle);
    // The sign is tested first because a negative count would become a huge size_t and pass
    // SettingsDecode's size check.
    if (got > 0) SettingsDecode(bytes, size_t(got));
}

void SaveSettings() {
    const std::string path = DataFilePath(DataFileSettings);
    const std::string temporary = path + TemporarySuffix;
    const int32_t handle = FileCreateWrite(temporary.c_str());
    if (handle == FileFailed) return;
    const bool written = FileWrite(handle, &Settings, sizeof Settings) == int32_t(sizeof Settings);
    // FileClose stands first so that the handle is closed even after a short write. The rename
    // runs only when both succeeded, so until then the earlier settings file is untouched.
    if (FileClose(handle) == 0 || !written || FileRename(temporary.c_str(), path.c_str()) != 0)
        FileDelete(temporary.c_str());
}
