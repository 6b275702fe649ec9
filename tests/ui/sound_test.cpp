/*
 * Plays sounds in a headless game and checks both what the channels report and how loud the
 * captured samples are. The fixture starts a scenario and pins zoom, rotation, stereo and music,
 * since the expected pans and volumes depend on them. Tests turn a spot in the view into a map
 * point, play something from there and read SoundChannelsNow; PlayFor then lets it sound and
 * CapturedFrames hands over the samples. Effects still running have to be drained with EffectsFree
 * before a test counts channels or relies on channel 0.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/map.h"
#include "paint/paint_run.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "park/saved_game_fixture.h"
#include "park/settings.h"
#include "park/startup_paths.h"
#include "platform/sound_fixture.h"
#include "rides/vehicle.h"
#include "support/harness.h"
#include "ui/options_window.h"
#include "ui/sound.h"
#include "ui/window_manager.h"

using namespace sound_fixture;

namespace {

constexpr uint8_t SoundClick = 4; // no base volume of its own
constexpr int32_t Centre = 0x8000;
// The volumes expected in these tests are 0 or lower, so a positive 1 can mark a channel that is
// not playing; the rain test reads it the same way.
constexpr int32_t CrowdNotPlaying = 1;

// A park in play, seen through the main view at zoom 0, capturing its sound.
class GameSound : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so tests may use main and its
    // viewport unchecked. Capture starts last, which leaves out the title's sound.
    void SetUp() override {
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
        game.RunFrames(2);
        ASSERT_FALSE(TitleModeActive());
        // The objective's park window would hide the view's left edge.
        WindowCloseByClass(WindowClassPark);
        ASSERT_GE(SoundDeviceIndex, 0);
        main = WindowFind(WindowClassMainView);
        ASSERT_NE(main, nullptr);
        ASSERT_NE(main->viewport, nullptr);
        ASSERT_EQ(main->viewport->zoom, 0);
        ASSERT_EQ(CurrentRotation, 0) << "MapPointAt is worked out for rotation 0";
        Settings.stereo = 1;
        Settings.music = 1;
        HeadlessAudioCapture(true);
    }

    struct Point {
        int32_t x, y, z;
    };
    // The map point at height z that the view shows at view x, y (rotation 0).
    static Point MapPointAt(int32_t viewX, int32_t viewY, int32_t z) {
        // Undoes the projection viewX = y - x, viewY = (x + y) / 2 - z, so sum is x + y. For view
        // 100, 200 at height 50 the sum is 500, which gives x 200 and y 300; projected again, 300
        // - 200 is 100 and 250 - 50 is 200.
        const int32_t sum = 2 * (viewY + z);
        return {(sum - viewX) / 2, (sum + viewX) / 2, z};
    }
    const ViewportRecord& View() const { return *main->viewport; }
    Point LeftEdge(int32_t z) const {
        return MapPointAt(View().viewX, View().viewY + View().viewHeight / 2, z);
    }
    Point ViewCentre(int32_t z) const {
        return MapPointAt(View().viewX + View().viewWidth / 2, View().viewY + View().viewHeight / 2, z);
    }
    int32_t SurfaceZ(const Point& p) const {
        const MapElement* surface = MapSurfaceAt(p.x, p.y);
        return surface == nullptr ? 0 : surface->baseHeight * HeightUnitWorldZ;
    }
    // An entity of the kind on its list, standing at the point (guests and trains are made by hand,
    // so that nothing but the sound reads them).
    static Entity& EntityPut(uint8_t type, EntityList list, const Point& p) {
        Entity* e = EntityAllocate(0);
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(e, nullptr);
        e->type = type;
        e->kind = 0;
        e->halfWidth = 8;
        e->heightAbove = 16;
        e->heightBelow = 8;
        EntityListMove(*e, list);
        EntityMove(*e, int16_t(p.x), int16_t(p.y), int16_t(p.z));
        return *e;
    }
    static int EffectsPlaying() {
        const SoundChannelsView view = SoundChannelsNow();
        // 0xffff marks a free one of the six effect channels.
        return int(std::count_if(view.effects, view.effects + 6, [](uint16_t id) { return id != 0xffff; }));
    }
    static void EffectsFree() {
        // Lets running effects end, then polls so that their channels are given back, and finally
        // throws away the samples, so that the next capture holds only what the test plays.
        PlayFor(1500);
        SoundChannelsPoll();
        ASSERT_EQ(EffectsPlaying(), 0);
        CapturedFrames();
    }

    GameHarness game;
    WindowRecord* main = nullptr;
};

TEST_F(GameSound, EffectsArePlacedByWhereTheyLieInTheView) {
    EffectsFree(); // the park window's opening sound has its channel until it ends
    // Paused, the park's own sounds are silent while effects still play.
    SoundPause();
    CapturedFrames();
    // The inner call takes the point as if the ground were at height 0 and reads the land there;
    // the outer one finds the point that shows at the edge at that height. Without the second
    // step, raised ground would put the point away from the edge.
    const Point edge = LeftEdge(SurfaceZ(LeftEdge(0)));
    SoundPlay(SoundClick, SoundWhereMapPosition, edge.x, edge.y, edge.z);
    SoundChannelsView view = SoundChannelsNow();
    ASSERT_EQ(view.effects[0], SoundClick);
    EXPECT_NEAR(view.effectPan[0], -2048, 2);
    EXPECT_EQ(view.effectVolume[0], 0);
    PlayFor(100);
    const Frames heard = CapturedFrames();
    // The pan of -2048 stands for 20.48 dB taken off the right side, so its loudness is about
    // 0.094 of the left's.
    EXPECT_NEAR(20 * std::log10(Rms(heard.right) / Rms(heard.left)), -20.5, 0.2)
        << "the right side 20 dB down";
    EffectsFree();

    const Point outside = MapPointAt(View().viewX - 64, View().viewY + View().viewHeight / 2, 0);
    SoundPlay(SoundClick, SoundWhereMapPosition, outside.x, outside.y, outside.z);
    EXPECT_EQ(EffectsPlaying(), 0) << "a sound outside the view is not heard";

    const Point centre = ViewCentre(SurfaceZ(ViewCentre(0)));
    // Lowering z alone moves the point 40 units down in the view and keeps it inside, so the depth
    // is what changes the volume.
    SoundPlay(SoundClick, SoundWhereMapPosition, centre.x, centre.y, centre.z - 40);
    view = SoundChannelsNow();
    EXPECT_EQ(view.effectVolume[0], -1023) << "underground at zoom 0";
    EffectsFree();
    ViewportRecord& v = *main->viewport;
    v.zoom = 1;
    // ViewCentre reads these sizes, so they have to follow the zoom: at zoom 1 a screen pixel
    // covers two view units. Zoom and sizes are put back below before the edge point is used
    // again.
    v.viewWidth = int16_t(v.width << 1), v.viewHeight = int16_t(v.height << 1);
    const Point deep = ViewCentre(SurfaceZ(ViewCentre(0)) - 40);
    SoundPlay(SoundClick, SoundWhereMapPosition, deep.x, deep.y, deep.z);
    EXPECT_EQ(EffectsPlaying(), 0) << "underground at zoom 1 is not heard";
    v.zoom = 0;
    v.viewWidth = v.width, v.viewHeight = v.height;

    Settings.stereo = 0;
    SoundPlay(SoundClick, SoundWhereMapPosition, edge.x, edge.y, edge.z);
    EXPECT_EQ(SoundChannelsNow().effectPan[0], 0);
    PlayFor(100);
    const Frames mono = CapturedFrames();
    // Loudness is checked first, since two silent sides would be equal as well.
    EXPECT_GT(Rms(mono.left), 100);
    EXPECT_EQ(mono.left, mono.right);
}

TEST_F(GameSound, LowSoundQualityPlaysFewerEffectsAtOnceAndNeverCutsOne) {
    EffectsFree(); // the park window's opening sound has its channel until it ends
    SoundPlay(48, Centre);
    EXPECT_EQ(EffectsPlaying(), 0) << "a sound past the table is dropped";
    for (uint8_t channels : {uint8_t(3), uint8_t(6)}) {
        SCOPED_TRACE(int(channels));
        EffectsFree();
        Settings.effectSoundChannels = channels;
        // Eight requests exceed both settings: five are dropped with 3 channels and two with 6.
        for (int i = 0; i < 8; i++)
            SoundPlay(uint8_t(SoundClick + i % 2), Centre);
        EXPECT_EQ(EffectsPlaying(), channels);
        EXPECT_EQ(SoundChannelsNow().effects[0], SoundClick) << "the first sound is kept";
    }
}

TEST_F(GameSound, TwoRidesPlayTheirMusicAndAQuieterThirdWaitsItsTurn) {
    ASSERT_NE(Settings.music, 0);
    const int32_t z = SurfaceZ(ViewCentre(0));
    const Point near = ViewCentre(z);
    // The middle and far points lie right of the view, by a quarter and a half of its width,
    // because music carries past the edge where effects are dropped.
    const Point middle =
        MapPointAt(View().viewX + View().viewWidth * 5 / 4, View().viewY + View().viewHeight / 2, z);
    const Point far =
        MapPointAt(View().viewX + View().viewWidth * 3 / 2, View().viewY + View().viewHeight / 2, z);
    auto step = [&](std::initializer_list<std::pair<uint8_t, Point>> rides) {
        // One round of ride music: Begin, an Add for each ride, then Update, and only after that
        // are the channels read. The ride's number serves as its music record too.
        RideMusicBegin();
        for (const auto& [ride, p] : rides) {
            const RideMusicPlayState state = RideMusicAdd(p.x, p.y, p.z, ride, ride, 0, 22050);
            EXPECT_EQ(state.record, ride);
        }
        RideMusicUpdate();
    };
    // Ride 2 is added before ride 3 but lies farther off, so it is loudness and not the order of
    // adding that decides who plays.
    step({{1, near}, {2, far}, {3, middle}});
    SoundChannelsView view = SoundChannelsNow();
    EXPECT_EQ(view.musicRides[0], 1);
    EXPECT_EQ(view.musicRides[1], 3);
    EXPECT_GT(view.musicVolume[0], view.musicVolume[1]);
    PlayFor(300);
    EXPECT_GT(Rms(CapturedFrames().left), 100);

    // Ride 3 has to stay on channel 1 even though channel 0 falls free.
    step({{2, far}, {3, middle}});
    view = SoundChannelsNow();
    EXPECT_EQ(view.musicRides[0], 2) << "the third ride takes the channel the first left";
    EXPECT_EQ(view.musicRides[1], 3);

    const Point gone = MapPointAt(View().viewX + 4 * View().viewWidth, View().viewY, z);
    const RideMusicPlayState unheard = RideMusicAdd(gone.x, gone.y, gone.z, 4, 4, 5000, 22050);
    EXPECT_EQ(unheard.record, 4);
    // One call moves the position on by 1378, which is 22050 / 16 rounded down. The next call
    // therefore starts 1378 short of 308700, so that it reaches the length exactly and must report
    // the end.
    EXPECT_EQ(unheard.position, 5000u + 1378) << "music out of earshot moves on unheard";
    const RideMusicPlayState over = RideMusicAdd(near.x, near.y, near.z, 1, 1, 308700 - 1378, 22050);
    EXPECT_EQ(over.record, RideMusicEnded) << "the music ends at its length";
    const RideMusicPlayState unknown = RideMusicAdd(near.x, near.y, near.z, 5, 200, 0, 22050);
    EXPECT_EQ(unknown.record, RideMusicEnded) << "a record outside the table ends the music";
}

TEST_F(GameSound, TurningMusicOffInTheOptionsStopsTheRideMusicAtOnce) {
    ASSERT_NE(Settings.music, 0);
    const Point near = ViewCentre(SurfaceZ(ViewCentre(0)));
    RideMusicBegin();
    RideMusicAdd(near.x, near.y, near.z, 1, 1, 0, 22050);
    RideMusicUpdate();
    ASSERT_EQ(SoundChannelsNow().musicRides[0], 1);
    // The settings the options window saves go to a folder of the test's own.
    saved_game_fixture::ScratchFolder folder;
    mkdir(folder.File("Data").c_str(), 0755);
    InstallDirectorySet(folder.File(""));
    OptionsWindowOpen();
    game.RunFrames(1);
    // The music dropdown (the third setting's arrow button), then its first row, "Music Off".
    ASSERT_TRUE(game.ClickWidget(WindowClassOptions, 0, 14));
    game.RunFrames(1);
    const WindowRecord* list = WindowFind(WindowClassDropdown);
    ASSERT_NE(list, nullptr);
    game.Click(list->x + 20, list->y + 6 + 4);
    game.RunFrames(1);
    EXPECT_EQ(Settings.music, 0);
    EXPECT_EQ(SoundChannelsNow().musicRides[0], 0xFF) << "no ride's music plays";
}

TEST_F(GameSound, TheCrowdGrowsWithTheGuestsInView) {
    struct Case {
        int guests;
        int32_t volume;
    };
    const Point centre = ViewCentre(SurfaceZ(ViewCentre(0)));
    int made = 0;
    // Five guests are too few for a murmur and six start it. At 126 the volume is already at its
    // loudest, so 14 more change nothing.
    for (const Case c : {Case{5, CrowdNotPlaying}, Case{6, -3314}, Case{126, -150}, Case{140, -150}}) {
        SCOPED_TRACE(c.guests);
        // The count carries over, so a case adds only the guests still lacking: 5, 1, 120 and 14.
        // They stand in rows of 16 around the centre, which keeps them in view.
        for (; made < c.guests; made++)
            EntityPut(EntityTypePerson, EntityListPeople,
                      {centre.x + made % 16, centre.y + made / 16, centre.z});
        CrowdSoundStep();
        EXPECT_EQ(SoundChannelsNow().crowdVolume, c.volume);
    }
    PlayFor(300);
    EXPECT_GT(Rms(CapturedFrames().left), 100) << "the murmur is heard";
}

TEST_F(GameSound, RainRisesStepByStepAndThunderComesWithHeavyRain) {
    GameState.weatherState.currentEffect = 1;
    game.RunFrames(1);
    EXPECT_EQ(SoundChannelsNow().rainVolume, -4000);
    game.RunFrames(10);
    EXPECT_EQ(SoundChannelsNow().rainVolume, -4000 + 10 * 80);
    // From -3200, 40 more steps of 80 would reach 0; the volume is held at -1400 instead.
    game.RunFrames(40);
    EXPECT_EQ(SoundChannelsNow().rainVolume, -1400);
    EXPECT_GT(Rms(CapturedFrames().left), 10);
    GameState.weatherState.currentEffect = 0;
    game.RunFrames(1);
    EXPECT_EQ(SoundChannelsNow().rainVolume, -1480);
    // Another 40 steps down would give -4680, below the -4000 at which rain starts, so by then the
    // channel has been stopped.
    game.RunFrames(40);
    EXPECT_EQ(SoundChannelsNow().rainVolume, 1) << "quiet enough, the rain stops";

    SoundToggle();
    EXPECT_FALSE(SoundsAreOn());
    GameState.weatherState.currentEffect = 1;
    game.RunFrames(5);
    EXPECT_EQ(SoundChannelsNow().rainVolume, 1) << "no rain while sound is off";
    SoundPlay(SoundClick, Centre);
    EXPECT_EQ(EffectsPlaying(), 0);
    SoundToggle();
    EXPECT_TRUE(SoundsAreOn());
}

TEST(TitleSound, TheTitleMusicPlaysInTitleModeOnly) {
    // A harness of its own, because the GameSound fixture leaves title mode in SetUp.
    GameHarness game;
    game.RunUntilTitle();
    game.RunFrames(2);
    EXPECT_TRUE(SoundChannelsNow().titleMusic);
    HeadlessAudioCapture(true);
    game.RunFrames(10);
    EXPECT_GT(Rms(CapturedFrames().left), 100);
    ScenarioStartRequest(ScenarioFolderPath("SC0.SC4").c_str());
    game.RunFrames(2);
    ASSERT_FALSE(TitleModeActive());
    EXPECT_FALSE(SoundChannelsNow().titleMusic);
}

} // namespace

TEST_F(GameSound, EachTrainInViewGetsAChannelUpToTheQualitysCount) {
    SoundPause(); // the park's own sounds stay out of it
    SoundResume();
    const Point centre = ViewCentre(SurfaceZ(ViewCentre(0)));
    uint16_t first = EntityNone; // the newest, first on the list
    // Seven cars, one more than there are channels. With nextCar empty each is a train of its own,
    // and without a second sound it asks for just one.
    for (int i = 0; i < 7; i++) {
        Entity& car =
            EntityPut(EntityTypeVehicle, EntityListVehicles, {centre.x + 4 * i, centre.y, centre.z + 8});
        VehicleFields& fields = VehicleOf(car);
        fields.nextCar = EntityNone;
        fields.vehicleType = 0;
        fields.velocity = 0x60000;
        fields.soundId = 1;
        fields.soundVolume = 255;
        fields.secondSoundId = VehicleSoundNone;
        first = car.index;
    }
    auto used = [] {
        const SoundChannelsView view = SoundChannelsNow();
        return int(std::count_if(view.vehicles, view.vehicles + 6, [](uint16_t e) { return e != 0xffff; }));
    };
    // The fastest car of all, pitched up as far as it goes, plays at the highest rate there is.
    VehicleOf(*EntityGet(first)).velocity = INT32_MAX;
    VehicleOf(*EntityGet(first)).soundFrequencyShift = 127;
    Settings.vehicleSoundChannels = 2;
    SoundStep();
    EXPECT_EQ(used(), 2);
    const SoundChannelsView heard = SoundChannelsNow();
    // Which of the two channels the fast car gets is left open; the other is then 1 - fast.
    const int fast = heard.vehicles[0] == first ? 0 : 1;
    ASSERT_EQ(heard.vehicles[fast], first);
    EXPECT_EQ(heard.vehicleFrequency[fast], 100000);
    // Worked out: 0x60000 >> 5 is 12288, times 5512 and shifted right by 14 gives 4134, so the
    // rate is 15159.
    EXPECT_EQ(heard.vehicleFrequency[1 - fast], (((0x60000 >> 5) * 5512) >> 14) + 11025);
    // A new channel starts muffled and opens 4 a step: 255 - 44 loud, at the volume byte's 255.
    EXPECT_EQ(SoundChannelsNow().vehicleVolume[0], 255 * (255 - 44) / 8 - 8191);
    Settings.vehicleSoundChannels = 6;
    SoundStep();
    EXPECT_EQ(used(), 6);
    // At the second step 255 * 215 / 8 is 6853, so the volume is -1338, up from -1466 at the
    // first.
    EXPECT_EQ(SoundChannelsNow().vehicleVolume[0], 255 * (255 - 40) / 8 - 8191);
    PlayFor(200);
    EXPECT_GT(Rms(CapturedFrames().left), 100);
    VehicleSoundsStop();
    EXPECT_EQ(used(), 0);
}
