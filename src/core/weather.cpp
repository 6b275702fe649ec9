/*
 * Moves the weather from its current values to a randomly chosen next weather, using tables for
 * each climate and month. WeatherNextChoose fills the next values and starts a hold; when that
 * runs out, WeatherStep brings the current values over in small changes and then chooses again.
 * All state lives in GameState.weatherState. ClimateReset sets both halves, so it has to run, or a
 * valid state be loaded, before stepping.
 */
#include "core/weather.h"

#include "core/date.h"
#include "core/game_state_image.h"
#include "core/random.h"
#include "ui/dirty_blocks.h"
#include "ui/window_invalidate.h"

namespace {

constexpr WeatherTypeRecord WeatherTypeTable[WeatherTypeCount] = {
    {10, 0, 0, 0, 0x95b8}, {5, 0, 0, 0, 0x95b9}, {0, 0, 0, 0, 0x95ba},  {-2, 1, 1, 1, 0x95bb},
    {-4, 1, 2, 2, 0x95bc}, {2, 2, 2, 2, 0x95bd}, {-7, 3, 2, 3, 0x95be},
};

// Only the first count entries of types take part in the draw; the rest are zero filler that would
// otherwise count as type 0.
struct ClimateMonthRecord {
    uint8_t baseTemperature;
    uint8_t count;
    uint8_t types[24];
};

// Entries stand in ascending type order; repeats weight the uniform draw.
constexpr ClimateMonthRecord ClimateWeatherTable[ClimateCount][MonthsPerYear] = {
    {
        {8, 18, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4}},
        {10, 21, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5}},
        {14, 17, {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4}},
        {17, 17, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}},
        {19, 23, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 4}},
        {20, 23, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 4, 4, 4, 5}},
        {16, 19, {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 4, 5}},
        {13, 16, {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 4, 5}},
    },
    {
        {12, 21, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 4}},
        {13, 22, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 5}},
        {16, 17, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {19, 18, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}},
        {21, 22, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}},
        {22, 17, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 5}},
        {19, 17, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3}},
        {16, 17, {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 4}},
    },
    {
        {12, 15, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3}},
        {14, 12, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2}},
        {16, 11, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2}},
        {19, 9, {0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {21, 13, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {22, 11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {21, 12, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 5}},
        {16, 13, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 3}},
    },
};

// Checks at compile time that counts fit the array and types fit the weather table, since
// WeatherNextChoose indexes without a check of its own. It also enforces the ascending order.
constexpr bool ClimateTableConsistent() {
    for (const auto& climate : ClimateWeatherTable) {
        for (const auto& month : climate) {
            if (month.count == 0 || month.count > 24) return false;
            for (int i = 0; i < month.count; i++) {
                if (month.types[i] >= WeatherTypeCount) return false;
                if (i > 0 && month.types[i] < month.types[i - 1]) return false;
            }
        }
    }
    return true;
}
static_assert(ClimateTableConsistent());

// Loaded state is checked on load; the clamp keeps a bad byte from ever indexing past a table.
uint8_t ClampedClimate() {
    uint8_t climate = GameState.weatherState.climate;
    return climate < ClimateCount ? climate : 0;
}

// The mask turns the running month number into one of the season's eight rows.
const ClimateMonthRecord& CurrentClimateMonth() {
    return ClimateWeatherTable[ClampedClimate()][GameState.dateMonth & 7];
}

// Needs value and target to differ: equal values would step down by one. Callers test for that
// first.
uint8_t StepTowards(uint8_t value, uint8_t target) {
    return value < target ? value + 1 : value - 1;
}

} // namespace

const WeatherTypeRecord& WeatherTypeRow(uint8_t type) {
    return WeatherTypeTable[type < WeatherTypeCount ? type : 0];
}

// The temperature depends on the current month as well as the type. The lowest base is 8 and the
// largest drop 7, so the sum stays positive and fits the unsigned byte.
WeatherValues WeatherTypeValues(uint8_t type) {
    const WeatherTypeRecord& row = WeatherTypeRow(type);
    return {static_cast<uint8_t>(CurrentClimateMonth().baseTemperature + row.temperatureDelta), row.effect,
            row.gloom, row.rainLevel};
}

void WeatherNextChoose() {
    const ClimateMonthRecord& month = CurrentClimateMonth();
    uint32_t r = RandomNext();
    WeatherState& weather = GameState.weatherState;
    // Scales a random byte to an index below count. With a count of 18, byte 128 gives 2304 >> 8 =
    // 9 and byte 255 gives 4590 >> 8 = 17, the last entry.
    weather.nextType = month.types[((r & 0xff) * month.count) >> 8];
    WeatherValues values = WeatherTypeValues(weather.nextType);
    // The values are fixed now, so a month change during the hold does not alter them.
    weather.nextTemperature = values.temperature;
    weather.nextEffect = values.effect;
    weather.nextGloom = values.gloom;
    weather.nextRainLevel = values.rainLevel;
    weather.timer = WeatherHoldSteps;
}

// The climate must be stored first, because WeatherTypeValues and WeatherNextChoose both read it
// back. Type 1 takes effect at once, without a gradual change.
void ClimateReset(uint8_t climate) {
    WeatherState& weather = GameState.weatherState;
    weather.climate = climate < ClimateCount ? climate : 0;
    weather.currentType = 1;
    WeatherValues values = WeatherTypeValues(1);
    weather.currentTemperature = values.temperature;
    weather.currentEffect = values.effect;
    weather.currentGloom = values.gloom;
    weather.currentRainLevel = values.rainLevel;
    WeatherNextChoose();
}

// After the hold, at most one stage advances on each 128th step: temperature, then gloom, then
// rain, then the type. From type 1 to type 4 in a month of base 8, temperature goes 13 to 4 in 9
// changes, gloom and rain take 2 each, and the type follows: 14 changes in all.
void WeatherStep() {
    WeatherState& weather = GameState.weatherState;
    if (weather.timer != 0) {
        if (weather.timer == WeatherHoldSteps / 2)
            WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarRightPanel);
        weather.timer--;
        return;
    }
    if ((GameState.stepCounter & 0x7f) != 0) return;

    if (weather.currentTemperature != weather.nextTemperature) {
        weather.currentTemperature = StepTowards(weather.currentTemperature, weather.nextTemperature);
        WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarRightPanel);
        return;
    }
    if (weather.currentGloom != weather.nextGloom) {
        weather.currentGloom = StepTowards(weather.currentGloom, weather.nextGloom);
        ScreenInvalidateAll();
        return;
    }
    // Reached only when temperature and gloom have arrived. Repeating it while the rain still
    // changes does no harm.
    weather.currentEffect = weather.nextEffect;
    if (weather.currentRainLevel != weather.nextRainLevel) {
        // Heavy rain arrives at once; it eases off a level at a time.
        weather.currentRainLevel =
            weather.nextRainLevel == 3 ? 3 : StepTowards(weather.currentRainLevel, weather.nextRainLevel);
        return;
    }
    // The type changes last, so until then currentType still names the old weather although its
    // values have moved on.
    weather.currentType = weather.nextType;
    WeatherNextChoose();
    WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarRightPanel);
}

// The timer, both temperatures and the spare byte are accepted at any value.
bool WeatherStateValid(const WeatherState& weather) {
    return weather.climate < ClimateCount && weather.currentType < WeatherTypeCount &&
           weather.nextType < WeatherTypeCount && weather.currentEffect <= 3 && weather.nextEffect <= 3 &&
           weather.currentGloom <= 3 && weather.nextGloom <= 3 && weather.currentRainLevel <= 3 &&
           weather.nextRainLevel <= 3;
}
