/*
 * Runs the weather one step at a time and checks when and in what order temperature, gloom, effect
 * and rain level move towards the next weather. The tests work directly on the global GameState: a
 * helper loads a chosen change, a second one steps until a new weather is picked and returns the
 * visible changes with their step numbers. Further tests cover the climate reset, the temperature
 * calculation and the handling of values outside the tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/game_state_image.h"
#include "core/weather.h"

namespace {

struct WeatherSnapshot {
    uint8_t temperature, gloom, effect, rainLevel;
    bool operator==(const WeatherSnapshot&) const = default;
};

WeatherSnapshot Current() {
    const WeatherState& w = GameState.weatherState;
    return {w.currentTemperature, w.currentGloom, w.currentEffect, w.currentRainLevel};
}

// Sets up a change from one weather type to another in March of a climate, timer full.
void StartChange(uint8_t climate, uint8_t from, uint8_t to) {
    GameState.dateMonth = 0;
    // Changes fall on multiples of 128 of this counter, so the exact step numbers expected below
    // depend on starting from 0.
    GameState.stepCounter = 0;
    WeatherState& w = GameState.weatherState;
    w.climate = climate;
    // Climate and month must be set before this call, because the temperature it returns is worked
    // out from both.
    WeatherValues a = WeatherTypeValues(from);
    WeatherValues b = WeatherTypeValues(to);
    w.currentType = from;
    w.currentTemperature = a.temperature;
    w.currentEffect = a.effect;
    w.currentGloom = a.gloom;
    w.currentRainLevel = a.rainLevel;
    w.nextType = to;
    w.nextTemperature = b.temperature;
    w.nextEffect = b.effect;
    w.nextGloom = b.gloom;
    w.nextRainLevel = b.rainLevel;
    w.timer = WeatherHoldSteps;
}

// Steps as the game does (counter first) and records each step on which the weather moved.
std::vector<std::pair<uint32_t, WeatherSnapshot>> StepUntilNewWeatherChosen(uint32_t limit) {
    std::vector<std::pair<uint32_t, WeatherSnapshot>> changes;
    WeatherSnapshot last = Current();
    // The limit ends the run if no new weather is ever chosen; the size checks in the tests then
    // expose it.
    for (uint32_t i = 0; i < limit; i++) {
        GameState.stepCounter++;
        // A timer that goes from 0 back to WeatherHoldSteps within one step marks the choice of a
        // new weather. Seeing this takes the value from before the step.
        uint16_t timerBefore = GameState.weatherState.timer;
        WeatherStep();
        if (!(Current() == last)) changes.push_back({GameState.stepCounter, last = Current()});
        if (timerBefore == 0 && GameState.weatherState.timer == WeatherHoldSteps) break;
    }
    return changes;
}

} // namespace

TEST(Weather, ChangeFromSunnyToRainHoldsThenDriftsOneUnitPer128Steps) {
    StartChange(0, 0, 4);
    auto changes = StepUntilNewWeatherChosen(10000);
    // Temperature falls from 18 to 4 in 14 changes, then gloom and rain level take two each. The
    // assert also guards the fixed indexes below.
    ASSERT_EQ(changes.size(), 14u + 2u + 2u);
    // The first change comes at step 2048, when the hold is over, and the 18th at 2048 + 128 * 17
    // = 4224. An even spacing shows that no two quantities drift side by side.
    for (size_t i = 0; i < changes.size(); i++) EXPECT_EQ(changes[i].first, 2048u + 128u * i) << i;
    EXPECT_EQ(changes[13].second, (WeatherSnapshot{4, 0, 0, 0}));  // temperature first
    EXPECT_EQ(changes[15].second, (WeatherSnapshot{4, 2, 0, 0}));  // then gloom
    EXPECT_EQ(changes[16].second, (WeatherSnapshot{4, 2, 1, 1})); // effect at once with the first rain step
    EXPECT_EQ(changes[17].second, (WeatherSnapshot{4, 2, 1, 2}));
    // One more 128 steps and type 4 becomes the current weather, with a new one chosen.
    EXPECT_EQ(GameState.stepCounter, 2048u + 128u * 18u);
    EXPECT_EQ(GameState.weatherState.currentType, 4);
    EXPECT_EQ(uint16_t{GameState.weatherState.timer}, WeatherHoldSteps);
}

TEST(Weather, HeavyRainArrivesAtOnceAndEasesOffALevelAtATime) {
    StartChange(0, 2, 6); // rain level 0 -> 3
    // With temperature and gloom already at their targets, the recorded changes come from effect
    // and rain level alone.
    GameState.weatherState.nextTemperature = GameState.weatherState.currentTemperature;
    GameState.weatherState.nextGloom = GameState.weatherState.currentGloom;
    auto up = StepUntilNewWeatherChosen(10000);
    // One change in all means the level jumps from 0 to 3 without passing 1 or 2, and the effect
    // comes with it.
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].second.rainLevel, 3);

    StartChange(0, 6, 3); // rain level 3 -> 1
    GameState.weatherState.nextTemperature = GameState.weatherState.currentTemperature;
    GameState.weatherState.nextGloom = GameState.weatherState.currentGloom;
    auto down = StepUntilNewWeatherChosen(10000);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].second.rainLevel, 2);
    EXPECT_EQ(down[1].second.rainLevel, 1);
}

TEST(Weather, ClimateResetStartsFromTypeOneAndChoosesAMonthlyNextType) {
    for (uint8_t climate = 0; climate < ClimateCount; climate++) {
        for (uint16_t month = 0; month < 8; month++) {
            // The month is set before the reset, which picks the next type from it.
            GameState.dateMonth = month;
            // The next type varies from draw to draw, so one reset would prove little; 50 draws
            // for each climate and month make a stray type likely to show.
            for (int draw = 0; draw < 50; draw++) {
                ClimateReset(climate);
                const WeatherState& w = GameState.weatherState;
                EXPECT_EQ(w.currentType, 1);
                EXPECT_LT(w.nextType, 6) << "type 6 is in no climate's list";
                EXPECT_EQ(uint16_t{w.timer}, WeatherHoldSteps);
                EXPECT_EQ(w.nextTemperature, WeatherTypeValues(w.nextType).temperature);
            }
        }
    }
}

TEST(Weather, TemperatureIsTheMonthsBasePlusTheTypesDelta) {
    struct Case {
        uint8_t climate;
        uint16_t month;
        uint8_t type;
        uint8_t temperature;
    };
    // The first two rows share a climate and month, so their 18 and 1 differ by the types' deltas
    // alone. Month 15 lies past the eight months of a year and must still give a temperature, so
    // the month count may run on over years.
    const Case cases[] = {{0, 0, 0, 18}, {0, 0, 6, 1}, {1, 4, 2, 21}, {2, 5, 5, 24}, {2, 15, 3, 14}};
    for (const Case& c : cases) {
        GameState.weatherState.climate = c.climate;
        GameState.dateMonth = c.month;
        EXPECT_EQ(WeatherTypeValues(c.type).temperature, c.temperature);
    }
}

TEST(Weather, LoadedOutOfRangeValuesAreRejectedAndNeverIndexATable) {
    WeatherState good{};
    // Climate 2 and type 6 are the highest valid values; the cases below reject 3 and 7, the next
    // ones up.
    good.climate = 2;
    good.currentType = 6;
    good.nextType = 0;
    EXPECT_TRUE(WeatherStateValid(good));

    struct Case {
        const char* what;
        void (*spoil)(WeatherState&);
    };
    const Case cases[] = {
        {"climate", [](WeatherState& w) { w.climate = 3; }},
        {"current type", [](WeatherState& w) { w.currentType = 7; }},
        {"next type", [](WeatherState& w) { w.nextType = 255; }},
        {"rain level", [](WeatherState& w) { w.nextRainLevel = 4; }},
        {"effect", [](WeatherState& w) { w.currentEffect = 9; }},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so a rejection can be traced to that one field.
        WeatherState bad = good;
        c.spoil(bad);
        EXPECT_FALSE(WeatherStateValid(bad)) << c.what;
    }

    // Even unvalidated, a bad record runs safely and recovers at the next change.
    GameState.weatherState = {};
    GameState.weatherState.climate = 200;
    GameState.weatherState.currentType = 99;
    GameState.weatherState.nextType = 99;
    GameState.stepCounter = 0;
    // These 7680 steps outlast the 4352 that the full change from sunny to rain takes above, which
    // leaves time for a new type to be chosen.
    for (int i = 0; i < 128 * 60; i++) {
        GameState.stepCounter++;
        WeatherStep();
    }
    EXPECT_LT(GameState.weatherState.nextType, WeatherTypeCount);
    // A type past the end of the table gets the row of type 0.
    EXPECT_EQ(WeatherTypeRow(200).image, WeatherTypeRow(0).image);
}
