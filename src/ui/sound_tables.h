#pragma once
// The constant tables of the game's sounds and music: what each effect is played at, which loop,
// and where each piece of music lies in its file. The stand-in data is written to fit them.
#include <array>
#include <cstdint>

inline constexpr int SoundIdCount = 64; // sounds the effects file holds
inline constexpr int SoundPlayIdCount = 48;

// Added to a sound placed at a map position, in hundredths of a decibel.
inline constexpr std::array<int16_t, SoundPlayIdCount> SoundBaseVolume = [] {
    std::array<int16_t, SoundPlayIdCount> table{};
    table[13] = -400;
    table[20] = -1000;
    table[22] = -800;
    table[23] = -1700;
    for (int id = 24; id <= 27; id++)
        table[id] = -700;
    table[34] = -700;
    table[36] = -1000;
    for (int id = 41; id <= 43; id++)
        table[id] = -900;
    table[45] = -600;
    table[46] = table[47] = -700;
    return table;
}();

inline constexpr std::array<uint8_t, SoundIdCount> SoundLoops = [] {
    std::array<uint8_t, SoundIdCount> table{};
    for (int id : {0, 1, 2, 12, 21, 28, 31, 32, 49})
        table[id] = 1;
    return table;
}();

// Made ready when the device opens, so the sounds played most share their buffers from the start.
inline constexpr std::array<uint8_t, 17> SoundPreparedIds = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                             9, 10, 11, 12, 13, 37, 39, 40};

inline constexpr uint8_t SoundRain = 28;
inline constexpr uint8_t SoundThunderFirst = 29;
inline constexpr uint8_t SoundThunderSecond = 30;

// A piece of music: its length in bytes (0: none), how far it moves on each game step while no one
// hears it, and its data file.
struct MusicRecord {
    uint32_t length;
    uint32_t stepAdvance;
    uint8_t dataFile;
};
inline constexpr int MusicRecordCount = 15;
inline constexpr uint8_t MusicRecordTitle = 14;
inline constexpr uint8_t MusicRecordRepeating = 13;
inline constexpr uint32_t MusicLengthUnlimited = 0xffffffff;
// 16-bit mono at 22,050 Hz moves 1378 bytes in a game step; the last style is 8-bit and moves 689.
inline constexpr std::array<MusicRecord, MusicRecordCount> MusicRecords = {{
    {264600, 1378, 4},
    {308700, 1378, 5},
    {352800, 1378, 6},
    {264600, 1378, 7},
    {308700, 1378, 8},
    {352800, 1378, 9},
    {264600, 1378, 10},
    {308700, 1378, 11},
    {352800, 1378, 12},
    {264600, 1378, 13},
    {308700, 1378, 14},
    {352800, 1378, 15},
    {264600, 1378, 16},
    {132300, 689, 17},
    {MusicLengthUnlimited, 1378, 21},
}};

inline constexpr uint8_t DataFileCrowd = 3;
inline constexpr int StreamChannelCrowd = 2;
inline constexpr int StreamChannelTitle = 3;
inline constexpr int MusicChannelCount = 2;
