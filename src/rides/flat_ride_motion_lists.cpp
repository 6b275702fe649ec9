/*
 * Works out at compile time, as one constant set of tables, what each flat ride shows at each
 * step, and hands out single entries by position. ListsBuild fills the tables from peaks, turn
 * counts and image counts, and closes each list with end markers. The lookup functions test their
 * arguments against the lengths in the header before they touch a table, so the tables and those
 * lengths have to agree.
 */
#include "rides/flat_ride_motion_lists.h"

namespace {

// These are the largest lengths among the lists of each kind. The arrays hold one entry more, so
// the longest list still ends in a marker.
constexpr int SwingLongest = 364;
constexpr int RotationLongest = 801;
constexpr int TopSpinLongest = 944;

// The highest and lowest pitch image of each swing.
constexpr int SwingPeakForward[FlatRideSwingListCount] = {3, 5, 7, 9, 7, 15, 25, 36};
constexpr int SwingPeakBackward[FlatRideSwingListCount] = {3, 5, 7, 9, 7, 15, 25, 35};
// Images of a full turn of the rotating rides' cars.
constexpr int RotationImages[2] = {128, 216};
// A turn at full speed shows each image this often; starting and stopping, the first (last)
// images show up to SlowRepeatsExtra more, one less each image.
constexpr int FastRepeats = 3;
constexpr int SlowRepeatsExtra = 17;
constexpr int SimulatorImages = 35;
constexpr int SimulatorCycles = 6;
constexpr int SpaceRingsImages = 88;
constexpr int SpaceRingsTurns = 24;
constexpr int TopSpinPitchImages = 48;
constexpr int TopSpinBankImages = 16;
constexpr int TopSpinArmTurns[FlatRideTopSpinListCount] = {3, 5, 8};
constexpr int TopSpinSeatTurns[FlatRideTopSpinListCount] = {4, 7, 12};

struct Lists {
    uint8_t swings[FlatRideSwingListCount][SwingLongest + 1];
    uint8_t rotations[2][FlatRideRotationListCount][RotationLongest + 1];
    uint8_t simulator[FlatRideSimulatorLength + 1];
    uint8_t spaceRings[FlatRideSpaceRingsLength + 1];
    FlatRidePitchBank topSpin[FlatRideTopSpinListCount][TopSpinLongest + 1];
};

// An arch from 0 at t = 0 to `peak` halfway and back to 0 at t = n.
constexpr int Arch(int peak, int t, int n) {
    // Adding n * n / 2 before the division rounds to the nearest image. Peak 3 with n = 66 gives
    // 15246 / 4356 = 3 at t = 33, and 0 at t = 0.
    return (4 * peak * t * (n - t) + n * n / 2) / (n * n);
}

// 0 .. top .. 0 over one cycle of 2 x top.
constexpr int Triangle(int value, int top) {
    const int at = value % (2 * top);
    return at <= top ? at : 2 * top - at;
}

constexpr int RotationRepeats(int list, int image, int images) {
    // Speeding up, image 0 shows 3 + 17 = 20 times, image 16 four times and later ones three
    // times. The extras add up to 153, so 128 images take 384 + 153 = 537 entries.
    if (list == 0 && image < SlowRepeatsExtra) return FastRepeats + SlowRepeatsExtra - image;
    const int fromEnd = images - 1 - image;
    if (list == 2 && fromEnd < SlowRepeatsExtra) return FastRepeats + SlowRepeatsExtra - fromEnd;
    return FastRepeats;
}

constexpr Lists ListsBuild() {
    Lists lists{};
    for (int list = 0; list < FlatRideSwingListCount; list++) {
        const int length = FlatRideSwingLengths[list];
        const int half = length / 2;
        for (int t = 0; t < length; t++) {
            const int pitch = t < half ? Arch(SwingPeakForward[list], t, half)
                                       : -Arch(SwingPeakBackward[list], t - half, length - half);
            // A backward pitch is kept as a two's complement byte, -3 as 0xfd. Pitches stay within
            // -35 to 36, so none can equal the marker 0x80.
            lists.swings[list][t] = uint8_t(int8_t(pitch));
        }
        for (int t = length; t <= SwingLongest; t++)
            lists.swings[list][t] = FlatRideSwingEnd;
    }
    for (int kind = 0; kind < 2; kind++)
        for (int list = 0; list < FlatRideRotationListCount; list++) {
            int at = 0;
            for (int image = 0; image < RotationImages[kind]; image++)
                for (int repeat = 0; repeat < RotationRepeats(list, image, RotationImages[kind]); repeat++)
                    lists.rotations[kind][list][at++] = uint8_t(image);
            for (; at <= RotationLongest; at++)
                lists.rotations[kind][list][at] = FlatRideListEnd;
        }
    const int simulatorCycle = 2 * (SimulatorImages - 1);
    // Six cycles of 68 steps are spread over 1642 entries: t = 137 gives 137 * 408 / 1642 = 34,
    // the top image, after which the images run down again.
    for (int t = 0; t < FlatRideSimulatorLength; t++)
        lists.simulator[t] = uint8_t(
            Triangle(t * SimulatorCycles * simulatorCycle / FlatRideSimulatorLength, SimulatorImages - 1));
    lists.simulator[FlatRideSimulatorLength] = FlatRideListEnd;
    for (int t = 0; t < FlatRideSpaceRingsLength; t++)
        lists.spaceRings[t] =
            uint8_t(t * SpaceRingsTurns * SpaceRingsImages / FlatRideSpaceRingsLength % SpaceRingsImages);
    lists.spaceRings[FlatRideSpaceRingsLength] = FlatRideListEnd;
    for (int list = 0; list < FlatRideTopSpinListCount; list++) {
        const int length = FlatRideTopSpinLengths[list];
        // Pitch and bank turn at their own rates. In list 0, t = 281 of 562 gives pitch 72 % 48 =
        // 24 and bank 32 % 16 = 0.
        for (int t = 0; t < length; t++)
            lists.topSpin[list][t] = {
                uint8_t(t * TopSpinArmTurns[list] * TopSpinPitchImages / length % TopSpinPitchImages),
                uint8_t(t * TopSpinSeatTurns[list] * TopSpinBankImages / length % TopSpinBankImages)};
        for (int t = length; t <= TopSpinLongest; t++)
            lists.topSpin[list][t] = {FlatRideListEnd, 0};
    }
    return lists;
}

constexpr Lists FlatRideMotionLists = ListsBuild();

// The rotation lists hold exactly the lengths the rides' turns take.
constexpr bool RotationLengthsHold() {
    for (int kind = 0; kind < 2; kind++)
        for (int list = 0; list < FlatRideRotationListCount; list++) {
            int length = 0;
            for (int image = 0; image < RotationImages[kind]; image++)
                length += RotationRepeats(list, image, RotationImages[kind]);
            if (length != FlatRideRotationLengths[kind][list]) return false;
        }
    return true;
}
// The lookup bounds positions by the header's lengths, while ListsBuild gets its lengths from the
// repeats. A mismatch would cut a turn short or run it into the markers.
static_assert(RotationLengthsHold());

} // namespace

// Test the result against the marker first, then read it as int8_t to get the signed pitch.
uint8_t FlatRideSwingEntry(int list, uint32_t position) {
    if (list < 0 || list >= FlatRideSwingListCount || position >= FlatRideSwingLengths[list])
        return FlatRideSwingEnd;
    return FlatRideMotionLists.swings[list][position];
}

uint8_t FlatRideRotationEntry(bool scrambledEggs, int list, uint32_t position) {
    const int kind = scrambledEggs ? 1 : 0;
    if (list < 0 || list >= FlatRideRotationListCount || position >= FlatRideRotationLengths[kind][list])
        return FlatRideListEnd;
    return FlatRideMotionLists.rotations[kind][list][position];
}

uint8_t FlatRideSimulatorEntry(uint32_t position) {
    return position < FlatRideSimulatorLength ? FlatRideMotionLists.simulator[position] : FlatRideListEnd;
}

uint8_t FlatRideSpaceRingsEntry(uint32_t position) {
    return position < FlatRideSpaceRingsLength ? FlatRideMotionLists.spaceRings[position] : FlatRideListEnd;
}

// The end shows in pitch only; bank is 0 there.
FlatRidePitchBank FlatRideTopSpinEntry(int list, uint32_t position) {
    if (list < 0 || list >= FlatRideTopSpinListCount || position >= FlatRideTopSpinLengths[list])
        return {FlatRideListEnd, 0};
    return FlatRideMotionLists.topSpin[list][position];
}
