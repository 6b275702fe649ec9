#pragma once
// The settings file, Data\GAME.CFG: one block of 95 bytes, written back whole after every change.
#include <cstddef>
#include <cstdint>

inline constexpr uint32_t SettingsVersion = 0x0001a668;
inline constexpr int ShortcutKeyCount = 31;
inline constexpr uint8_t DisplayModeNotChosen = 0xff;
inline constexpr uint8_t ShortcutKeyNone = 0xff;

enum ShortcutModifier : uint8_t {
    ShortcutModifierNone = 0,
    ShortcutModifierShift = 1,
    ShortcutModifierControl = 2,
    ShortcutModifierBoth = 3, // shift and control held together when the key was assigned
};

#pragma pack(push, 1)
struct ShortcutKeyRecord {
    uint8_t key; // virtual-key code, ShortcutKeyNone for none
    uint8_t modifier;
};

struct SettingsBlock {
    uint32_t version;
    uint8_t soundDeviceChosen;
    uint8_t soundDevice[16]; // identifier of the chosen sound device
    uint8_t stereo;          // 0: every sound centred
    uint8_t music;
    uint8_t displayMode; // 0 window, 1 640x480, 2 800x600, 3 1024x768, DisplayModeNotChosen
    uint8_t landGridLines;
    uint8_t vehicleSoundChannels;
    uint8_t effectSoundChannels;
    uint8_t memoryTier; // sound quality: 0 low, 1 medium, 2 high
    uint8_t measurement;
    uint8_t temperature; // 0 Celsius, 1 Fahrenheit
    ShortcutKeyRecord shortcutKeys[ShortcutKeyCount];
    uint8_t edgeScrolling;
    uint8_t currency;
    uint8_t startupState;
};
#pragma pack(pop)
static_assert(sizeof(SettingsBlock) == 95);
static_assert(offsetof(SettingsBlock, soundDeviceChosen) == 4);
static_assert(offsetof(SettingsBlock, soundDevice) == 5);
static_assert(offsetof(SettingsBlock, stereo) == 21);
static_assert(offsetof(SettingsBlock, music) == 22);
static_assert(offsetof(SettingsBlock, displayMode) == 23);
static_assert(offsetof(SettingsBlock, landGridLines) == 24);
static_assert(offsetof(SettingsBlock, vehicleSoundChannels) == 25);
static_assert(offsetof(SettingsBlock, effectSoundChannels) == 26);
static_assert(offsetof(SettingsBlock, memoryTier) == 27);
static_assert(offsetof(SettingsBlock, measurement) == 28);
static_assert(offsetof(SettingsBlock, temperature) == 29);
static_assert(offsetof(SettingsBlock, shortcutKeys) == 30);
static_assert(offsetof(SettingsBlock, edgeScrolling) == 92);
static_assert(offsetof(SettingsBlock, currency) == 93);
static_assert(offsetof(SettingsBlock, startupState) == 94);

// The settings in use; the program starts with the defaults.
extern SettingsBlock Settings;
// The block as the program starts.
SettingsBlock SettingsDefaults();

// Reads GAME.CFG over the settings; a missing or short file, or one of another version, leaves
// them as they are, and so does a setting out of its range.
void LoadSettings();
// Writes the settings to GAME.CFG through a temporary file; failures are ignored.
void SaveSettings();
// Takes the bytes of a settings file as LoadSettings does; false when the file is not taken.
bool SettingsDecode(const uint8_t* bytes, size_t size);
