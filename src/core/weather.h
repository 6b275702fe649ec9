/*
 * Declares the weather record kept in the game state and the functions that choose, advance and
 * check it.
 */
#pragma once
#include <cstdint>

inline constexpr int ClimateCount = 3;
inline constexpr int WeatherTypeCount = 7;
inline constexpr uint16_t WeatherHoldSteps = 1920;

#pragma pack(push, 1)
// Packing puts the timer at offset 1 and keeps the record at 14 bytes; default alignment would
// make it 16.
struct WeatherState {
    uint8_t climate;
    // Steps left before the change to the next weather may begin.
    uint16_t timer;
    uint8_t currentType;
    uint8_t nextType;
    uint8_t currentTemperature;
    uint8_t nextTemperature;
    uint8_t currentEffect;
    uint8_t nextEffect;
    uint8_t currentGloom;
    uint8_t nextGloom;
    uint8_t currentRainLevel;
    uint8_t nextRainLevel;
    uint8_t spare;
};
#pragma pack(pop)
static_assert(sizeof(WeatherState) == 14);

struct WeatherTypeRecord {
    // Added to the month's base temperature; signed, as some types are colder than the base.
    int8_t temperatureDelta;
    uint8_t effect;
    uint8_t gloom;
    uint8_t rainLevel;
    uint32_t image;
};

struct WeatherValues {
    uint8_t temperature;
    uint8_t effect;
    uint8_t gloom;
    uint8_t rainLevel;
};

const WeatherTypeRecord& WeatherTypeRow(uint8_t type);
WeatherValues WeatherTypeValues(uint8_t type);
void ClimateReset(uint8_t climate);
void WeatherNextChoose();
void WeatherStep();
// False when a loaded weather record names a climate or weather type outside the tables.
bool WeatherStateValid(const WeatherState& weather);
