// The GAME.CFG reader: any bytes are either refused or leave every setting within its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/game_tick.h"
#include "park/settings.h"

// Every input is decoded over fresh defaults, so nothing an earlier input left in Settings reaches
// the checks, which then test the global block field by field.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings = SettingsDefaults();
    SettingsDecode(data, size);
    const SettingsBlock& s = Settings;
    if (s.version != SettingsVersion) std::abort();
    // Passes 0 to 3, and the one marker outside that range.
    if (s.displayMode > 3 && s.displayMode != DisplayModeNotChosen) std::abort();
    if (s.memoryTier > 2 || s.currency > 9 || s.startupState > StartupCursorInScreen) std::abort();
    if (s.vehicleSoundChannels < 2 || s.vehicleSoundChannels > 6) std::abort();
    if (s.effectSoundChannels < 3 || s.effectSoundChannels > 6) std::abort();
    // A row without a key may hold any modifier.
    for (const ShortcutKeyRecord& shortcut : s.shortcutKeys)
        if (shortcut.key != ShortcutKeyNone && shortcut.modifier > ShortcutModifierBoth) std::abort();
    return 0;
}
