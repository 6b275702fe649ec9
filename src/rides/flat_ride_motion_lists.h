#pragma once
// What the flat rides' cars show step by step: the swings of the ships, the turns of the
// rotating rides, the simulator's, space rings' and top spin's programmes, and the lengths of the
// films and of the haunted house's show. Every lookup past a list's end reads its end marker.
#include <cstdint>

inline constexpr uint8_t FlatRideSwingEnd = 0x80; // a swing is complete
inline constexpr uint8_t FlatRideListEnd = 0xff;  // a turn or a programme is complete

inline constexpr int FlatRideSwingListCount = 8; // four swing sizes; the inverter ship's four after
inline constexpr int FlatRideSwingSizes = 4;
inline constexpr int FlatRideRotationListCount = 3; // speeding up, turning, slowing down
inline constexpr int FlatRideTopSpinListCount = 3;  // beginners, intense, berserk
inline constexpr int FlatRideFilmCount = 3;
inline constexpr uint16_t HauntedHouseShowLength = 1500;

inline constexpr uint16_t FlatRideSwingLengths[FlatRideSwingListCount] = {132, 142, 152, 158,
                                                                          216, 308, 364, 216};
inline constexpr uint16_t FlatRideRotationLengths[2][FlatRideRotationListCount] = {{537, 384, 537},
                                                                                   {801, 648, 801}};
inline constexpr uint16_t FlatRideSimulatorLength = 1642;
inline constexpr uint16_t FlatRideSpaceRingsLength = 2062;
inline constexpr uint16_t FlatRideTopSpinLengths[FlatRideTopSpinListCount] = {562, 698, 944};
inline constexpr uint16_t FlatRideFilmLengths[FlatRideFilmCount] = {5000, 6000, 7000};

struct FlatRidePitchBank {
    uint8_t pitch; // FlatRideListEnd at the end
    uint8_t bank;
};

// Swing list 0..7 (a signed pitch image, or FlatRideSwingEnd).
uint8_t FlatRideSwingEntry(int list, uint32_t position);
// The rotation list 0..2 of the ride's cars (their own for the scrambled eggs).
uint8_t FlatRideRotationEntry(bool scrambledEggs, int list, uint32_t position);
uint8_t FlatRideSimulatorEntry(uint32_t position);
uint8_t FlatRideSpaceRingsEntry(uint32_t position);
FlatRidePitchBank FlatRideTopSpinEntry(int list, uint32_t position);
