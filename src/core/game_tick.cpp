#include "core/game_tick.h"

#include <algorithm>

#include "core/date.h"
#include "core/effects.h"
#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/intro.h"
#include "core/map.h"
#include "core/map_animation.h"
#include "core/scenery_tool.h"
#include "core/weather.h"
#include "gfx/graphics.h"
#include "gfx/overlay.h"
#include "gfx/user_strings.h"
#include "park/input_playback.h"
#include "park/install_files.h"
#include "park/news.h"
#include "park/park.h"
#include "park/pause.h"
#include "park/research.h"
#include "park/scenario_index.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "park/title_sequence.h"
#include "people/guest.h"
#include "people/staff.h"
#include "platform/display.h"
#include "platform/input_events.h"
#include "platform/main_loop.h"
#include "platform/system_info.h"
#include "rides/ride.h"
#include "rides/ride_measurements.h"
#include "rides/ride_ratings.h"
#include "rides/vehicle.h"
#include "ui/dirty_blocks.h"
#include "ui/input.h"
#include "ui/shortcuts.h"
#include "ui/sound.h"
#include "ui/window_manager.h"
#include "ui/window_system.h"

uint8_t InitDone;
uint32_t LastFrameTime;
uint16_t FrameDeltaMs;
uint32_t PlayTimeMs;
uint16_t StepsSinceReset;
uint16_t BlinkFlags;
uint16_t TitleModeFlags;
SystemDateCopyRecord SystemDateCopy;

namespace {

// Thrown to leave a frame from any depth; caught only in GameTick.
struct FrameAbandoned {};

void OneTimeStartup() {
    InitDone = 1;
    PendingFileRemember(CommandLine);
    ReadSystemDate();
    SystemDateCopy = {SystemDate.day, SystemDate.month};
    StartupPaths();
    SingleInstanceCheck();
    DataFilesScan();
    SoundQualitySet(PhysicalMemory);
    ShortcutKeysInit();
    LoadSettings();
    ScenarioIndexLoad();
    InitGraphics();
    SoundDeviceSelect();
    WindowSystemInit();
    NewsReset();
    ParkNameClear();
    UserStringsReset();
    EntityStoreReset();
    RideStoreReset();
    GuestNumberReset();
    StaffReset();
    MapReset();
    ParkReset();
    MainWindowsCreate();
    DateReset();
    ClimateReset(0);
    SceneryToolInit();
    RideSelectionReset();
    PeopleReset();
    StaffListTabReset();
    WorldReset();

    ClearDrawTarget(ScreenDrawTarget, 10);
    LastFrameTime = GetTimeMs();
    IntroState = IntroNoticeShown;
}

} // namespace

void GameStep() {
    GameState.stepCounter++;
    GameState.worldTicks++;
    if (StepsSinceReset != 0xffff) StepsSinceReset++;
    MapCompactStep();
    DateStep();
    WeatherStep();
    MapTileStep();
    GuestsStep();
    VehiclesUpdate();
    MiscEntitiesStep();
    RidesStep();
    ParkStep();
    ResearchStep();
    RideRatingsStep();
    RideMeasurementsStep();
    AnimatedObjectsStep();
    SoundStep();
    CrowdSoundStep();
    AmbientSoundStep();
    TitleMusicStep();
    NewsStep();
    WindowsFrameUpdate();
    TitleSequenceStep();
}

namespace {

// A click, a drag in progress or a moved view ends the step loop early, so input stays responsive.
bool StepLoopInterrupted() {
    if (MouseButtonFlag == 1) {
        MouseButtonFlag = 0;
        return true;
    }
    if (InputState != InputStateReset && InputState != InputStateNormal) return true;
    if (InputFlags & InputFlagViewMoved) {
        InputFlags &= ~InputFlagViewMoved;
        return true;
    }
    return false;
}

void BlinkFlagsAdvance() {
    uint16_t flags = BlinkFlags ^ 0x8000;
    flags = (flags & ~0x000f) | ((flags & 1) << 1) | ((flags & 4) << 1);
    BlinkFlags = flags;
}

void LocalInputProcess() {
    ActingPlayer = GameState.localPlayer;
    InputProcess();
}

// Our hosts know whether they draw the cursor into the screen, so no probe frames are needed.
void DisplayProbe() {
    if (StartupState != StartupNormal && StartupState != StartupCursorInScreen) {
        StartupState = StartupNormal;
        SaveSettings();
    }
}

void FramePace() {
    for (;;) {
        uint32_t elapsed = GetTimeMs() - LastFrameTime;
        if (elapsed >= FrameFloorMs) return;
        SleepMs(FrameFloorMs - elapsed);
    }
}

void FrameBody() {
    if (!InitDone) OneTimeStartup();
    FullRedrawFlag = 0;

    const uint32_t now = GetTimeMs();
    FrameDeltaMs = static_cast<uint16_t>(std::min(now - LastFrameTime, FrameDeltaCapMs));
    LastFrameTime = now;
    if (!GamePausedNow()) PlayTimeMs += FrameDeltaMs;
    if (InputRecordMode != 0) FrameDeltaMs = GameStepMs;

    GameCommandNesting = 0;
    ResetScreenTarget();
    DisplayProbe();

    RemoveOverlay();
    InstallNewFiles();
    InputRecordRequested();
    if (CloseRequestFlag == 1) {
        CloseRequestFlag = 0;
        InputEventFlags |= InputEventCloseRequested;
    }
    ShortcutKeysProcess();
    SoundChannelsPoll();

    // The intro belongs to the title screen: a game or scenario loaded while it plays ends it.
    if (IntroState != IntroGameRuns && IntroState != IntroDone && !TitleModeActive()) IntroState = IntroDone;
    if (IntroState != IntroGameRuns) {
        IntroSequence();
        LocalInputProcess();
    } else {
        const int steps = GameStepsForFrame(FrameDeltaMs, GamePausedNow());
        for (int step = 0; step < steps; step++) {
            GameStep();
            if (StepLoopInterrupted()) break;
        }
        InputFlags &= ~InputFlagViewMoved;
        BlinkFlagsAdvance();
        WindowsUpdate();
        GameState.frameCounter++;
        LocalInputProcess();
        CyclePalette();
        DrawOverlay();
    }
    if (StartupState == StartupCursorInScreen) PlatformCursorRefresh();
    FramePace();
}

} // namespace

int GameStepsForFrame(uint32_t frameDeltaMs, bool paused) {
    if (paused) return 0;
    return std::clamp<int>(std::min(frameDeltaMs, FrameDeltaCapMs) / GameStepMs, 1, MaxStepsPerFrame);
}

void FrameAbandon() {
    throw FrameAbandoned{};
}

void GameTick() {
    try {
        FrameBody();
    } catch (const FrameAbandoned&) {
        // Whatever ran is abandoned; the frame ends here.
    }
}

void WorldReset() {
    if (GamePausedNow()) PauseToggle();
    TitleModeFlags |= TitleModeOn;
    ParkNameClear();
    UserStringsReset();
    EntityStoreReset();
    RideStoreReset();
    GuestNumberReset();
    StaffReset();
    MapReset();
    ParkReset();
    DateReset();
    ClimateReset(0);
    SceneryToolInit();
    RideSelectionReset();
    PeopleReset();
    StaffListTabReset();
    TilePointersRebuild();
    EntitySpatialRebuild();
    WindowSystemInit();
    NewsReset();
    MainWindowsCreate();
    TitleSequenceReset();
    ScreenInvalidateAll();
    StepsSinceReset = 0;
}
