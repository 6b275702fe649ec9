// Data logging: eight slots shared by the rides whose graphs were asked for, each recording one
// train's circuit a sample per two steps.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/text_format.h"
#include "ride_fixture.h"
#include "rides/ride_measurements.h"

namespace {

using ride_fixture::RideAdd;
using ride_fixture::TrainAdd;

// The tests need a type that data logging accepts; a merry-go-round, for instance, is refused a
// slot.
constexpr uint8_t Logged = RideTypeSteelRollerCoaster;

// Hands back the live slot, not a copy, so a test can alter it between steps and a reference kept
// to it shows later samples.
RideMeasurementSlot& Slot(int index) {
    return GameState.rideMeasurementSlots[index];
}

class RideMeasurementsTest : public testing::Test {
  protected:
    void SetUp() override {
        ride_fixture::EmptyPark();
        // An even start matters: Steps raises the tick before recording, so the first step runs at
        // 101, an odd tick, and only completes half a sample.
        GameState.worldTicks = 100;
    }
    // A ride of a logged type with one train in `status`, its graph asked for once.
    static VehicleFields& RideWithTrain(uint8_t status, int& slot) {
        RideRecord& ride = RideAdd(0, Logged);
        VehicleFields& train = TrainAdd(ride, status);
        uint16_t text = 0;
        // The first request answers -1 even though it claims a slot, because no train has departed
        // yet. The slot's number is therefore read from the ride record afterwards.
        slot = RideMeasurementSlotGet(0, text);
        EXPECT_EQ(slot, -1);
        slot = ride.measurementSlot;
        return train;
    }
    // The tick goes up before each recording step, and its parity decides the work: an even tick
    // stores a sample, an odd one averages into it and moves the index on.
    static void Steps(int steps) {
        for (int i = 0; i < steps; i++) {
            GameState.worldTicks++;
            RideMeasurementsStep();
        }
    }
};

} // namespace

TEST_F(RideMeasurementsTest, ANinthGraphTakesTheSlotAskedForLeastRecently) {
    for (uint8_t ride = 0; ride < 9; ride++)
        RideAdd(ride, Logged);
    uint16_t text = 0;
    for (uint8_t ride = 0; ride < 8; ride++) {
        // Each request gets its own tick, so no two slots tie for the oldest.
        GameState.worldTicks++;
        EXPECT_EQ(RideMeasurementSlotGet(ride, text), -1);
        EXPECT_EQ(GameState.rideArray[ride].measurementSlot, ride);
    }
    GameState.worldTicks++;
    RideMeasurementSlotGet(0, text); // ride 0 asks again; ride 1 is now the oldest
    EXPECT_EQ(GameState.rideArray[0].measurementSlot, 0);
    GameState.worldTicks++;
    // With all eight slots taken, ride 8 evicts ride 1. Both sides of the link must change: the
    // slot names its new ride and the old ride loses its slot number.
    RideMeasurementSlotGet(8, text);
    EXPECT_EQ(GameState.rideArray[8].measurementSlot, 1);
    EXPECT_EQ(GameState.rideArray[1].measurementSlot, RideMeasurementNone);
    EXPECT_EQ(Slot(1).ride, 8);
    EXPECT_EQ(GameState.rideArray[0].measurementSlot, 0);
}

TEST_F(RideMeasurementsTest, TheTextSaysWhyNothingIsShownYet) {
    RideAdd(0, Logged);
    RideAdd(1, RideTypeMerryGoRound);
    RideAdd(2, RideTypeLogFlume);
    uint16_t text = 0;
    EXPECT_EQ(RideMeasurementSlotGet(1, text), -1);
    EXPECT_EQ(text, TextDataLoggingNotAvailable);
    EXPECT_EQ(GameState.rideArray[1].measurementSlot, RideMeasurementNone);
    struct Case {
        uint8_t ride;
        const char* shown;
    };
    for (const Case& c : {Case{0, "Data logging will start when next train leaves station"},
                          Case{2, "Data logging will start when next log leaves station"}}) {
        EXPECT_EQ(RideMeasurementSlotGet(c.ride, text), -1);
        EXPECT_EQ(text, TextDataLoggingWillStart);
        // Only the text's number is passed here, so the word "train" or "log" comes from what the
        // slot request just before left for the formatter.
        FormatTextToBuffer(text);
        EXPECT_STREQ(TextBuffer, c.shown);
    }
}

TEST_F(RideMeasurementsTest, ADepartingTrainIsRecordedASamplePerTwoSteps) {
    int slot = -1;
    VehicleFields& train = RideWithTrain(VehicleStatusDeparting, slot);
    ASSERT_GE(slot, 0);
    Entity& head = *VehicleGet(GameState.rideArray[0].vehicles[0]);
    train.velocity = 10 << 16; // 50 in the graph's units
    head.z = 400;
    Steps(1); // an odd tick: averaged with nothing stored yet
    GameState.worldTicks = 199;
    Steps(1); // even: stored
    train.velocity = 20 << 16;
    // Heights are stored as a quarter of z: 400 gives 100, while 2000 would give 500 and is held
    // at 255.
    head.z = 2000; // above the graph's top
    Steps(1);      // odd: averaged, the sample counted
    const RideMeasurementSlot& s = Slot(slot);
    EXPECT_TRUE(s.flags & RideMeasurementRecording);
    EXPECT_TRUE(s.flags & RideMeasurementGForces);
    // Tick 200 stored 50 and tick 201 averaged in 100, giving 75. The height likewise becomes 177,
    // the half dropped.
    EXPECT_EQ(s.speed[1], (50 + 100) / 2);
    EXPECT_EQ(s.height[1], (100 + 255) / 2);
    EXPECT_EQ(uint16_t{s.sampleCount}, 2);
    EXPECT_EQ(uint16_t{s.sampleIndex}, 2);
    uint16_t text = 0;
    EXPECT_EQ(RideMeasurementSlotGet(0, text), slot) << "recording: the graph has its slot";

    // Speed is five per whole unit of velocity, so this value is far past what a byte holds and
    // must stop at 255 rather than wrap.
    train.velocity = INT32_MAX;
    Steps(2);
    EXPECT_EQ(s.speed[2], 255);
}

TEST_F(RideMeasurementsTest, ALongCircuitKeepsItsFirst4800SamplesAndTheIndexStopsAtItsTop) {
    int slot = -1;
    VehicleFields& train = RideWithTrain(VehicleStatusDeparting, slot);
    train.velocity = 5 << 16;
    // These 9800 steps hold 4900 odd ticks, so the index reaches 4900 while the count stays at
    // 4800.
    Steps(2 * RideMeasurementSampleCount + 200);
    const RideMeasurementSlot& s = Slot(slot);
    EXPECT_EQ(uint16_t{s.sampleCount}, RideMeasurementSampleCount);
    EXPECT_EQ(uint16_t{s.sampleIndex}, RideMeasurementSampleCount + 100);
    // Four more odd ticks would carry 65534 past the 16-bit top and round to 2, where new samples
    // would overwrite the circuit's start. The index must stay at 65535 instead.
    Slot(slot).sampleIndex = UINT16_MAX - 1;
    Steps(8);
    EXPECT_EQ(uint16_t{s.sampleIndex}, UINT16_MAX);
    EXPECT_EQ(uint16_t{s.sampleCount}, RideMeasurementSampleCount);
}

TEST_F(RideMeasurementsTest, WithoutGForcesOnlySpeedAndHeightAreRecorded) {
    int slot = -1;
    VehicleFields& train = RideWithTrain(VehicleStatusDeparting, slot);
    // A type that shows no G forces takes its slot without them.
    Slot(slot).flags &= uint8_t(~RideMeasurementGForces);
    // The filler bytes reveal any write to the G force arrays, which a zeroed array could hide
    // when the recorded force is zero.
    std::memset(Slot(slot).verticalG, 0x55, sizeof Slot(slot).verticalG);
    std::memset(Slot(slot).lateralG, 0x55, sizeof Slot(slot).lateralG);
    train.velocity = 8 << 16;
    Steps(20);
    for (int i = 1; i < 10; i++) { // the first step was odd: sample 0 is half a sample
        EXPECT_EQ(Slot(slot).verticalG[i], 0x55);
        EXPECT_EQ(Slot(slot).lateralG[i], 0x55);
        EXPECT_EQ(Slot(slot).speed[i], 40);
    }
}

TEST_F(RideMeasurementsTest, ANewCircuitFromTheSameStationRestartsAtIndex0) {
    for (const uint8_t departsFrom : {0, 1}) {
        // The second pass needs the park and tick 100 afresh, so that it doesn't carry on from the
        // first pass's circuit.
        SetUp();
        int slot = -1;
        VehicleFields& train = RideWithTrain(VehicleStatusDeparting, slot);
        train.station = 0;
        Steps(40);
        // Unloading ends the recording and leaves the slot waiting; the index stays put until a
        // train departs again.
        train.status = VehicleStatusUnloading;
        Steps(2);
        EXPECT_TRUE(Slot(slot).flags & RideMeasurementWaiting);
        const uint16_t reached = Slot(slot).sampleIndex;
        train.status = VehicleStatusWaitingToDepart;
        Steps(10);
        EXPECT_EQ(uint16_t{Slot(slot).sampleIndex}, reached) << "nothing recorded while waiting";
        train.status = VehicleStatusDeparting;
        train.station = departsFrom;
        Steps(2);
        EXPECT_FALSE(Slot(slot).flags & RideMeasurementWaiting);
        // Two steps hold one odd tick, so the index gains one: from 0 when the train leaves
        // station 0, where the recording began, or from where it stood when it leaves station 1,
        // which continues the same circuit.
        EXPECT_EQ(uint16_t{Slot(slot).sampleIndex}, departsFrom == 0 ? 1 : reached + 1) << int(departsFrom);
    }
}

TEST_F(RideMeasurementsTest, ASlotByteFromAFileOutOfRangeSelectsNothing) {
    RideRecord& ride = RideAdd(0, Logged);
    // Valid slots run from 0 to 7. Freeing must clear the byte without using 9 as an index.
    ride.measurementSlot = 9;
    RideMeasurementFree(0);
    EXPECT_EQ(ride.measurementSlot, RideMeasurementNone);
    ride.measurementSlot = 200;
    uint16_t text = 0;
    // An out-of-range byte counts as having no slot, so the request assigns a real one, here slot
    // 0, which the last free then releases.
    RideMeasurementSlotGet(0, text);
    EXPECT_LT(ride.measurementSlot, RideMeasurementSlotCount);
    EXPECT_EQ(Slot(ride.measurementSlot).ride, 0);
    RideMeasurementFree(0);
    EXPECT_EQ(Slot(0).ride, RideMeasurementNone);
}
