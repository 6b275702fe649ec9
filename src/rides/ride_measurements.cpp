/*
 * Keeps a pool of recording slots in the game state and fills each taken one with speed, height
 * and, for some ride types, G force samples of a single train. RideMeasurementSlotGet ties a ride
 * to a slot, and the two name each other: the ride holds the slot's number, the slot holds the
 * ride's. RideMeasurementsStep then waits for a departing train, records it until it unloads, and
 * resumes when it departs again. A ride loses its slot through RideMeasurementFree, or when
 * another ride needs one and this slot was asked for longest ago.
 */
#include "rides/ride_measurements.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_state_image.h"
#include "gfx/text_format.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "rides/vehicle_motion.h"

namespace {

RideMeasurementSlot* Slots() {
    return GameState.rideMeasurementSlots;
}

// The first unused slot wins at once; with none unused, the one with the smallest lastAsked is
// taken, the lower number on a tie.
int SlotToTake() {
    int oldest = 0;
    for (int slot = 0; slot < RideMeasurementSlotCount; slot++) {
        if (Slots()[slot].ride == RideMeasurementNone) return slot;
        if (Slots()[slot].lastAsked < Slots()[oldest].lastAsked) oldest = slot;
    }
    return oldest;
}

void SlotTake(int index, uint8_t rideIndex, RideRecord& ride) {
    RideMeasurementSlot& slot = Slots()[index];
    if (RideRecord* previous = slot.ride == RideMeasurementNone ? nullptr : RideGet(slot.ride))
        previous->measurementSlot = RideMeasurementNone;
    slot.ride = rideIndex;
    // Plain assignment also drops the recording and waiting flags, so SlotStep has to choose a
    // train afresh. The old samples stay in memory, but the zero count below marks none of them as
    // data.
    slot.flags = (RideTypeInfo[ride.type].flags & RideTypeFlagShowsSpeedAndG) ? RideMeasurementGForces : 0;
    slot.sampleCount = 0;
    slot.sampleIndex = 0;
    ride.measurementSlot = uint8_t(index);
}

Entity* MeasuredTrain(const RideRecord& ride, uint8_t train) {
    return train < RideTrainCount ? VehicleGet(ride.vehicles[train]) : nullptr;
}

bool TrainChoose(RideMeasurementSlot& slot, const RideRecord& ride) {
    for (int train = 0; train < std::min<int>(ride.trainCount, RideTrainCount); train++) {
        const Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr || VehicleOf(*head).status != VehicleStatusDeparting) continue;
        slot.train = uint8_t(train);
        slot.station = VehicleOf(*head).station;
        slot.flags = uint8_t((slot.flags | RideMeasurementRecording) & ~RideMeasurementWaiting);
        return true;
    }
    return false;
}

// Even steps store a sample, odd steps average into it: one sample covers two steps.
template <typename Sample> void SampleTake(Sample& stored, int value, bool odd) {
    // A stored 10 followed by 13 becomes 23 >> 1 = 11.
    stored = odd ? Sample((int(stored) + value) >> 1) : Sample(value);
}

void Record(RideMeasurementSlot& slot, Entity& head) {
    const bool odd = GameState.worldTicks & 1;
    const uint16_t index = slot.sampleIndex;
    if (index < RideMeasurementSampleCount) {
        if (slot.flags & RideMeasurementGForces) {
            const VehicleForces forces = VehicleGForces(head);
            SampleTake(slot.verticalG[index], std::clamp(forces.vertical >> 3, -127, 127), odd);
            SampleTake(slot.lateralG[index], std::clamp(forces.lateral >> 3, -127, 127), odd);
        }
        const int32_t velocity = VehicleOf(head).velocity;
        // 64 bits keep both the absolute value and the product from overflowing. A velocity of
        // 0x30000, forward or backward, gives 15.
        const int64_t speed = (std::abs(int64_t{velocity}) * 5) >> 16;
        SampleTake(slot.speed[index], int(std::min<int64_t>(speed, 255)), odd);
        SampleTake(slot.height[index], std::clamp(head.z / 4, 0, 255), odd);
        // The count never drops here: a shorter later circuit overwrites the first samples and
        // leaves the tail of the longer one in place.
        if (odd) slot.sampleCount = std::max<uint16_t>(slot.sampleCount, uint16_t(index + 1));
    }
    // Past the last sample the index still counts the circuit's length, up to its top.
    if (odd && slot.sampleIndex < UINT16_MAX) slot.sampleIndex++;
}

void SlotStep(RideMeasurementSlot& slot) {
    const RideRecord* ride = RideGet(slot.ride);
    if (ride == nullptr || !(ride->lifecycleFlags & RideLifecycleTrainsExist)) return;
    if (!(slot.flags & RideMeasurementRecording) && !TrainChoose(slot, *ride)) return;
    Entity* head = MeasuredTrain(*ride, slot.train);
    if (head == nullptr) return;
    const VehicleFields& car = VehicleOf(*head);
    if (slot.flags & RideMeasurementWaiting) {
        if (car.status != VehicleStatusDeparting) return;
        slot.flags &= uint8_t(~RideMeasurementWaiting);
        // Departing from the station where recording began starts the circuit over; departing from
        // another one continues behind the samples already taken.
        if (car.station == slot.station) slot.sampleIndex = 0;
    }
    if (car.status == VehicleStatusUnloading) {
        slot.flags |= RideMeasurementWaiting;
        return;
    }
    Record(slot, *head);
}

} // namespace

int RideMeasurementSlotGet(uint8_t rideIndex, uint16_t& text) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr || !(RideTypeInfo[ride->type].flags & RideTypeFlagDataLogging)) {
        text = TextDataLoggingNotAvailable;
        return -1;
    }
    // A slot number from a file that names no slot is no slot.
    int index = ride->measurementSlot;
    // The slot must name the ride in return, otherwise it belongs to another ride by now.
    if (index >= RideMeasurementSlotCount || Slots()[index].ride != rideIndex) {
        index = SlotToTake();
        SlotTake(index, rideIndex, *ride);
    }
    RideMeasurementSlot& slot = Slots()[index];
    slot.lastAsked = GameState.worldTicks;
    if (slot.flags & RideMeasurementRecording) return index;
    FormatArgsSet16(0, RideTypeNouns[ride->type].vehicle);
    FormatArgsSet16(2, RideTypeNouns[ride->type].station);
    text = TextDataLoggingWillStart;
    return -1;
}

void RideMeasurementFree(uint8_t rideIndex) {
    RideRecord* ride = RideGet(rideIndex);
    if (ride == nullptr) return;
    // Another ride's slot is left alone, even if this ride still holds its number.
    if (ride->measurementSlot < RideMeasurementSlotCount && Slots()[ride->measurementSlot].ride == rideIndex)
        Slots()[ride->measurementSlot].ride = RideMeasurementNone;
    ride->measurementSlot = RideMeasurementNone;
}

void RideMeasurementsStep() {
    for (int slot = 0; slot < RideMeasurementSlotCount; slot++)
        if (Slots()[slot].ride != RideMeasurementNone) SlotStep(Slots()[slot]);
}
