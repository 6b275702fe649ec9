/*
 * Holds the ride records' upkeep and moves the rides on by one game step. RidesStep runs RideStep
 * for the records RideGet accepts, between the start and the update of the ride music; RideStep
 * then goes through music, station signals, customers, wear and inspections. Slower work is timed
 * by the low bits of GameState.stepCounter, while customer periods have a counter in the record.
 * The parts work together through the record: lifecycleFlags tell what is broken, crashed or
 * racing, and windowInvalidateFlags collect which parts of a ride's window are out of date.
 * Resetting the store and charging running costs are separate entry points.
 */
#include "rides/ride.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/date.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "paint/paint_run.h"
#include "park/finance.h"
#include "people/guest.h"
#include "people/shop_items.h"
#include "rides/breakdowns.h"
#include "rides/ride_type.h"
#include "rides/vehicle.h"
#include "ui/sound.h"
#include "ui/viewport.h"

// Kept outside the window, so the category and the picks outlast its closing. Zeroed memory is not
// an empty selection, since 0 is a ride type; RideSelectionReset fills in RideTypeNone.
NewRideSelectionState NewRideSelection;
uint8_t RideListInfoType;

namespace {

// A pending breakdown already counts for music, wear and the mechanic, but not for station signals
// or downtime, which test BrokenOrCrashed. A ride whose breakdown is pending therefore still gets
// departure signals.
constexpr uint16_t PendingOrBroken = RideLifecycleBreakdownPending | RideLifecycleBrokenDown;
constexpr uint16_t BrokenOrCrashed = RideLifecycleBrokenDown | RideLifecycleCrashed;
constexpr uint16_t PendingBrokenOrCrashed = PendingOrBroken | RideLifecycleCrashed;
constexpr uint16_t MechanicNeeded = PendingOrBroken | RideLifecycleInspectionDue;
constexpr uint16_t InspectionBlocked = MechanicNeeded | RideLifecycleCrashed;

constexpr uint16_t MusicFrequency = 22050;
// A breakdown bends the music's pitch by this much per count of the breakdown sound counter.
constexpr uint16_t MusicFrequencyPerCount = 70;

// Part of a 16-bit full turn: an operation option of 4 adds 8192 a step, which is one turn in 8
// steps.
constexpr uint16_t ChairliftWheelTurnPerOption = 2048;
// Counted once in four game steps, so 48 counts take 192 steps.
constexpr uint8_t SpiralSlideSteps = 48;

// The tile of the spiral slide that the sliding guest shows on, from the station tile, by the
// station piece's direction and the view rotation (world units).
constexpr WorldDelta SpiralSlideTileOffsets[4][4] = {
    {{0, 0}, {0, 32}, {32, 32}, {32, 0}},
    {{0, 32}, {32, 32}, {32, 0}, {0, 0}},
    {{32, 32}, {32, 0}, {0, 0}, {0, 32}},
    {{32, 0}, {0, 0}, {0, 32}, {32, 32}},
};

// Special rider names that change a race car's speed: the name's index, and what it adds to the
// speed, or the speed it gets.
struct SpecialNameSpeed {
    uint8_t name;
    bool replaces;
    uint8_t amount;
};
constexpr SpecialNameSpeed SpecialNameSpeeds[] = {
    {0, false, 35}, {1, false, 25}, {2, false, 55}, {4, false, 14}, {3, true, 9},
};

uint32_t Steps() {
    return GameState.stepCounter;
}

// Caps the record's count at RideTrainCount, so that loops over the vehicles stop there even when
// the record holds a larger number.
int TrainsInUse(const RideRecord& ride) {
    return std::min<int>(ride.trainCount, RideTrainCount);
}

// Both ends of the status range are included. A missing head vehicle makes the answer false, while
// a ride with no trains in use gives true, as the loop has nothing to reject.
bool EveryTrainInStatus(const RideRecord& ride, uint8_t first, uint8_t last) {
    for (int train = 0; train < TrainsInUse(ride); train++) {
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr) return false;
        const uint8_t status = VehicleOf(*head).status;
        if (status < first || status > last) return false;
    }
    return true;
}

bool Closed(const RideRecord& ride) {
    return ride.status == RideStatusClosed;
}

int32_t ClampMoneyPerHour(int64_t value) {
    // The lowest value means unknown, so a real amount stops one above it.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN + 1LL, INT32_MAX));
}

void MusicStep(uint8_t number, RideRecord& ride) {
    if (!(RideTypeInfo[ride.type].flags & RideTypeFlagMusic)) return;
    // Dropping the style makes the draw further down pick a new one when the music comes back.
    if (ride.status != RideStatusOpen || !(ride.departFlags & RideDepartSynchroniseOrMusic)) {
        ride.musicStyle = RideMusicNone;
        return;
    }
    const bool faulty = ride.lifecycleFlags & PendingOrBroken;
    if (faulty) {
        // A control failure counts on one step in 8 and other faults on each step, so going from 0
        // to 255 takes about 2040 steps or 255. The count stops at 255 instead of wrapping,
        // because a full count is what silences a safety cut-out.
        const bool counts = ride.breakdownReason != BreakdownControlFailure || (Steps() & 7) == 0;
        if (counts && ride.breakdownSoundCounter != 0xff) ride.breakdownSoundCounter++;
        if (ride.breakdownSoundCounter == 0xff && ride.breakdownReason == BreakdownSafetyCutOut) {
            ride.musicStyle = RideMusicNone;
            return;
        }
    }
    // A style this game does not know counts as none, and a new one is drawn.
    if (ride.musicStyle >= RideMusicStyleCount) {
        const RideTypeMusicList& list = RideTypeMusicLists[ride.type];
        if (list.count == 0) {
            ride.musicStyle = RideMusicNone;
            return;
        }
        // Scales a random byte to the list: with 3 styles, 200 gives 600 >> 8 = 2. The byte is at
        // most 255, so the result stays below the count.
        ride.musicStyle = list.styles[((RandomNext() & 0xff) * list.count) >> 8];
        ride.musicPosition = 0;
    }
    int32_t x;
    int32_t y;
    // The sound is placed at the first station, so without one on the map nothing plays.
    if (!TileWorld(ride.stationStart[0], x, y)) return;
    uint16_t frequency = MusicFrequency;
    if (faulty) {
        const uint16_t bend = static_cast<uint16_t>(MusicFrequencyPerCount * ride.breakdownSoundCounter);
        // A control failure raises the pitch and other faults lower it. At the full count of 255
        // the bend is 17850, giving 39900 or 4200, so neither direction leaves 16 bits.
        frequency = ride.breakdownReason == BreakdownControlFailure ? frequency + bend : frequency - bend;
    }
    const RideMusicPlayState playing =
        RideMusicAdd(x + TileSize / 2, y + TileSize / 2, ride.stationHeight[0] * HeightUnitWorldZ, number,
                     ride.musicStyle, ride.musicPosition, frequency);
    // Style and position are both taken back, so the next step's call goes on from where this one
    // ended.
    ride.musicStyle = playing.record;
    ride.musicPosition = playing.position;
}

// RideLifecycleRaceInProgress is the state of the race. While it is clear, the signal waits until
// the trains are all waiting or departing, and then starts the race. While it is set, the signal
// stays on until a train has done its laps.
bool RaceSignal(RideRecord& ride) {
    if (Closed(ride) || (ride.lifecycleFlags & BrokenOrCrashed)) return false;
    if (!(ride.lifecycleFlags & RideLifecycleRaceInProgress)) {
        if (!EveryTrainInStatus(ride, VehicleStatusWaitingToDepart, VehicleStatusDeparting)) return false;
        // Draws new speeds before the signal goes on, so one race's values do not carry over to
        // the next.
        RideVehiclesRandomise(ride);
        ride.lifecycleFlags |= RideLifecycleRaceInProgress;
        ride.windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
        return true;
    }
    for (int train = 0; train < TrainsInUse(ride); train++) {
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr) continue;
        const VehicleFields& car = VehicleOf(*head);
        // A train still waiting to depart cannot end the race, whatever its lap count says.
        if (car.status == VehicleStatusWaitingToDepart || car.laps < ride.operationOption) continue;
        ride.lifecycleFlags &= ~RideLifecycleRaceInProgress;
        // The first finisher found ends the race, so of two that finish in the same step the lower
        // train number wins. An empty car also ends it, but leaves raceWinner as it was.
        if (car.ridersSeated != 0) {
            ride.raceWinner = car.riders[0];
            ride.windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
        }
        return false;
    }
    return true;
}

bool BumperCarSignal(RideRecord& ride) {
    if (Closed(ride) || (ride.lifecycleFlags & BrokenOrCrashed)) return false;
    if (!(ride.lifecycleFlags & RideLifecycleRaceInProgress)) {
        if (!EveryTrainInStatus(ride, VehicleStatusWaitingToDepart, VehicleStatusWaitingToDepart))
            return false;
        ride.lifecycleFlags |= RideLifecycleRaceInProgress;
        ride.windowInvalidateFlags |= RideWindowMain | RideWindowStatus;
        return true;
    }
    // Compared with laps and subState read as one 16-bit count, laps being the high byte. An
    // operation option of 90 gives 2880, reached at laps 11 and subState 64. The first car to get
    // there ends the session for the whole ride.
    const uint32_t timeLimit = ride.operationOption * 32u;
    for (int train = 0; train < TrainsInUse(ride); train++) {
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr) continue;
        const VehicleFields& car = VehicleOf(*head);
        if (static_cast<uint32_t>((car.laps << 8) | car.subState) >= timeLimit) {
            ride.lifecycleFlags &= ~RideLifecycleRaceInProgress;
            return false;
        }
    }
    return true;
}

// The departure countdown runs down every 32 steps; a held countdown waits for the vehicles.
bool CountdownSignal(RideRecord& ride, int station) {
    const uint8_t departure = ride.stationDeparture[station];
    // RideStationCountdownHeld is both the mask of the countdown's bits and the value that means
    // held. The signal shares the same byte.
    uint8_t countdown = departure & RideStationCountdownHeld;
    const bool tick = (Steps() & 31) == 0;
    bool signal = false;
    if (Closed(ride) || (ride.lifecycleFlags & BrokenOrCrashed)) {
        // The countdown runs on while the ride is closed or broken, without giving a signal. Once
        // it is at 0, the signal comes on the first step the ride is working again.
        if (tick && countdown != 0 && countdown != RideStationCountdownHeld) countdown--;
    } else if (countdown == 0) {
        signal = true;
    } else if (countdown != RideStationCountdownHeld && tick) {
        countdown--;
    }
    // Keeps the old signal bit, because StationStep compares it with the returned signal to find a
    // change. A countdown that has just reached 0 gives its signal on the next step.
    ride.stationDeparture[station] = static_cast<uint8_t>((departure & RideStationSignal) | countdown);
    return signal;
}

void StationStep(RideRecord& ride, int station) {
    bool signal;
    if (ride.mode == RideModeRace)
        signal = RaceSignal(ride);
    else if (ride.mode == RideModeBumperCar)
        signal = BumperCarSignal(ride);
    else
        signal = CountdownSignal(ride, station);

    const uint8_t departure = ride.stationDeparture[station];
    // Past this point the signal has changed, so the map element is looked up and redrawn on
    // changes alone.
    if (signal == ((departure & RideStationSignal) != 0)) return;
    // The two differ here, so flipping the bit sets it right. It is stored before the element
    // lookup, so a missing element does not bring the same change back on the next step.
    ride.stationDeparture[station] = static_cast<uint8_t>(departure ^ RideStationSignal);
    int32_t x;
    int32_t y;
    MapElement* element = RideStationElement(ride, station, x, y);
    if (element == nullptr) return;
    element->SetTrackDepartureSignal(signal);
    MapPositionRangeInvalidate(x, y, element->clearanceHeight * HeightUnitWorldZ,
                               element->baseHeight * HeightUnitWorldZ);
}

// What one customer brings in: the price less the item's cost; a shop selling two items earns
// the average of both.
int32_t UnitProfit(const RideRecord& ride) {
    const RideTypeShopItemsRecord& items = RideTypeShopItems[ride.type];
    int32_t profit = ride.price;
    if (ShopItemValid(items.firstItem)) profit -= ShopItemTable[items.firstItem].cost;
    if (ShopItemValid(items.secondItem)) {
        profit += ride.secondPrice - ShopItemTable[items.secondItem].cost;
        // With prices 20 and 30 and costs 5 and 10, the sum 15 + 20 gives 17. The shift rounds
        // down, so a loss of 3 becomes -2.
        profit >>= 1;
    }
    return profit;
}

void CustomersStep(RideRecord& ride) {
    // A counter from a file past the period's end closes the period at once.
    const uint16_t counter = static_cast<uint16_t>(ride.periodStepCounter + 1);
    if (counter < RideCustomerPeriodSteps) {
        ride.periodStepCounter = counter;
        return;
    }
    ride.periodStepCounter = 0;
    // Adds up the period just ended and the history without its oldest entry, which the shift
    // drops. The loop runs from the oldest place down, so a count is copied before it is
    // overwritten.
    int64_t customers = ride.customersThisPeriod;
    for (int period = RideCustomerHistoryLength - 1; period > 0; period--) {
        ride.customerHistory[period] = ride.customerHistory[period - 1];
        customers += ride.customerHistory[period];
    }
    ride.customerHistory[0] = ride.customersThisPeriod;
    ride.customersThisPeriod = 0;
    ride.windowInvalidateFlags |= RideWindowCustomers;

    // The 64-bit customer count makes the whole product 64 bits wide, so a high price cannot
    // overflow before the clamp.
    const int64_t income = 12 * customers * UnitProfit(ride);
    ride.incomePerHour = ClampMoneyPerHour(income);
    ride.windowInvalidateFlags |= RideWindowIncome;
    if (ride.runningCost != RideRunningCostUnknown)
        ride.profitPerHour = ClampMoneyPerHour(income - 16 * int64_t{ride.runningCost});
}

void ChairliftStep(RideRecord& ride) {
    if (!(ride.lifecycleFlags & RideLifecycleTrainsExist)) return;
    // A safety cut-out stops the wheels as soon as it is pending; other breakdown reasons leave
    // them turning.
    if ((ride.lifecycleFlags & PendingBrokenOrCrashed) && ride.breakdownReason == BreakdownSafetyCutOut)
        return;
    const uint16_t before = ride.chairliftBullwheelRotation;
    const uint16_t after = static_cast<uint16_t>(before + ride.operationOption * ChairliftWheelTurnPerOption);
    ride.chairliftBullwheelRotation = after;
    // The top two bits are the quarter of the turn, and the wheels are redrawn when it changes:
    // 0x3800 to 0x4800 redraws, 0x1000 to 0x2000 does not.
    if (((before ^ after) & 0xc000) == 0) return;
    for (int wheel = 0; wheel < 2; wheel++) {
        int32_t x;
        int32_t y;
        if (!TileWorld(ride.chairliftBullwheelTile[wheel], x, y)) continue;
        const int32_t z = ride.chairliftBullwheelHeight[wheel] * HeightUnitWorldZ;
        MapPositionRangeInvalidate(x, y, z + 32, z);
    }
}

void SpiralSlideStep(RideRecord& ride) {
    if ((Steps() & 3) != 0 || ride.slidePersonCount == 0) return;
    ride.slideStepCounter++;
    if (ride.slideStepCounter >= SpiralSlideSteps) {
        ride.slidePersonCount--;
        // The slider's stage moves on at the bottom.
        if (Entity* person = PersonGet(ride.slidePersonOrMazeTiles)) PersonOf(*person).slideStage++;
    }
    for (int station = 0; station < RideStationCount; station++) {
        int32_t x;
        int32_t y;
        const MapElement* element = RideStationElement(ride, station, x, y);
        if (element == nullptr) continue;
        // The offset picks the one tile to redraw for this view: direction 1 and rotation 2 give
        // {32, 0}. A row of the table is the row above moved on by one place, so direction plus
        // rotation, modulo 4, decides.
        const WorldDelta offset = SpiralSlideTileOffsets[element->Direction()][CurrentRotation & 3];
        MapPositionRangeInvalidateZoom0(x + offset.x, y + offset.y,
                                        element->clearanceHeight * HeightUnitWorldZ,
                                        element->baseHeight * HeightUnitWorldZ);
    }
}

void DowntimeStep(RideRecord& ride) {
    if ((Steps() & 0xff) != 0) return;
    // Place 0 is the running period. It gains one for each 256 steps spent broken down or crashed,
    // at most 32 in the 8192 steps of a period.
    if ((ride.lifecycleFlags & BrokenOrCrashed) && ride.downtimeHistory[0] != 0xff) ride.downtimeHistory[0]++;
    if ((Steps() & 0x1fff) != 0) return;
    int sum = 0;
    for (uint8_t steps : ride.downtimeHistory)
        sum += steps;
    // Summed before the shift, so the period just ended and the oldest one both count. A sum of 50
    // shows as 25, and the result stops at 100.
    ride.downtime = static_cast<uint8_t>(std::min(sum / 2, 100));
    std::memmove(ride.downtimeHistory + 1, ride.downtimeHistory, sizeof ride.downtimeHistory - 1);
    ride.downtimeHistory[0] = 0;
    ride.windowInvalidateFlags |= RideWindowMaintenance;
}

// The extra decline of an ageing ride, on top of its decline factor.
uint32_t AgeDecline(uint8_t factor, int years) {
    // For a factor of 16 the extra is 0 in the first year, then 2, 4, 8 for years 3 and 4, 16 for
    // years 5 to 7, and 32 from year 8.
    if (years <= 0) return 0;
    if (years == 1) return factor / 8u;
    if (years == 2) return factor / 4u;
    if (years <= 4) return factor / 2u;
    if (years <= 7) return factor;
    return factor * 2u;
}

void ReliabilityStep(uint8_t number, RideRecord& ride) {
    if ((Steps() & 0xff) != 0 || (ride.lifecycleFlags & PendingBrokenOrCrashed) || Closed(ride)) return;
    const uint8_t factor = ride.reliabilityDeclineFactor;
    // A build date after today (from an edited file) counts as new.
    const int months = GameState.dateMonth - ride.buildDate;
    const uint32_t decline = factor + AgeDecline(factor, months / MonthsPerYear);
    // Stops at 0; a plain subtraction would wrap a worn-out ride round to a high reliability.
    ride.reliability = static_cast<uint16_t>(ride.reliability > decline ? ride.reliability - decline : 0);
    ride.windowInvalidateFlags |= RideWindowMaintenance;
    // Must be signed: at a reliability above 0x6500 (25856) it is negative, and no random number
    // is below it. At 20000 it is 5856, so 5857 of the 1048576 possible numbers start a breakdown,
    // about one check in 179.
    const int32_t threshold = 0x6500 - int32_t{ride.reliability};
    if (static_cast<int32_t>(RandomNext() & 0xfffff) > threshold) return;
    const uint8_t reason = RideBreakdownChoose(number);
    // The choice may come back as BreakdownNone, and then nothing starts.
    if (reason != BreakdownNone) RideBreakdownStart(number, reason);
}

void InspectionStep(RideRecord& ride) {
    if ((Steps() & 0x7ff) != 0) return;
    // Counted once in 2048 steps, also for rides that get no inspections, and held at 255 so that
    // a long wait does not start again from 0.
    if (ride.timeSinceInspection != 0xff) ride.timeSinceInspection++;
    // A setting this game does not know never makes an inspection due.
    if (ride.inspectionInterval >= InspectionIntervalCount) return;
    const uint8_t threshold = InspectionIntervalSteps[ride.inspectionInterval];
    if (threshold == 0 || RideTypeBreakdownReasons[ride.type] == 0) return;
    // With a breakdown or an inspection already under way, going on would overwrite the mechanic
    // status and station of that call.
    if (ride.timeSinceInspection < threshold || (ride.lifecycleFlags & InspectionBlocked)) return;
    ride.lifecycleFlags |= RideLifecycleInspectionDue;
    ride.mechanicStatus = MechanicStatusCalled;
    ride.mechanicStation = RideMechanicStationChoose(ride);
}

void RideStep(uint8_t number, RideRecord& ride) {
    MusicStep(number, ride);
    // A hedge maze gets no departure signals, so its stations are passed over.
    if (ride.type != RideTypeHedgeMaze) {
        for (int station = 0; station < RideStationCount; station++)
            if (ride.stationStart[station] != RideStationNone) StationStep(ride, station);
    }
    CustomersStep(ride);
    if (ride.type == RideTypeChairlift) ChairliftStep(ride);
    if (ride.type == RideTypeSpiralSlide) SpiralSlideStep(ride);
    DowntimeStep(ride);
    ReliabilityStep(number, ride);
    // Two consecutive steps in every 512, a different pair for each ride.
    if ((ride.lifecycleFlags & MechanicNeeded) && ((Steps() >> 1) & 0xff) == number)
        RideMechanicCallUpdate(number);
    // Comes after the mechanic call, so an inspection that falls due here is first taken up by
    // that call on a later step.
    InspectionStep(ride);
}

} // namespace

// Unpacks x from the low byte and y from the high one: 0x0203 is tile x 3, y 2. When it returns
// false, x and y are left untouched, so callers must not read them.
bool TileWorld(uint16_t tile, int32_t& x, int32_t& y) {
    if (tile == TilePositionNone) return false;
    const int32_t tileX = tile & 0xff;
    const int32_t tileY = tile >> 8;
    if (!TileInMap(tileX, tileY)) return false;
    x = tileX * TileSize;
    y = tileY * TileSize;
    return true;
}

// Finds the station's track by type and height, not by ride number. A nullptr may come with x and
// y unset, when the tile itself is missing.
MapElement* RideStationElement(const RideRecord& ride, int station, int32_t& x, int32_t& y) {
    if (!TileWorld(ride.stationStart[station], x, y)) return nullptr;
    MapElement* element = MapTileFirstAt(x, y);
    if (element == nullptr) return nullptr;
    // A tile's elements lie one after another with the last one marked, and that mark is what ends
    // the walk.
    for (;; element++) {
        if (element->Type() == MapElementTypeTrack && element->baseHeight == ride.stationHeight[station])
            return element;
        if (element->IsLastForTile()) return nullptr;
    }
}

// Points at the game state's own array, so a write through it changes the game state directly.
RideRecord* const RideStore = GameState.rideArray;

void RideStoreReset() {
    // Whole records are cleared, so that a saved game holds nothing of rides gone before.
    std::memset(GameState.rideArray, 0, sizeof GameState.rideArray);
    // A cleared record would read as ride type 0, which is a real type, so empty records have to
    // be marked.
    for (RideRecord& ride : GameState.rideArray)
        ride.type = RideTypeNone;
    // The rating calculation starts again from the first ride, so it does not go on in the middle
    // of a ride that is gone.
    GameState.rideRatingCalcState.currentRide = 0;
    GameState.rideRatingCalcState.state = 0;
    for (RideMeasurementSlot& slot : GameState.rideMeasurementSlots)
        slot.ride = RideMeasurementNone;
}

void RidesStep() {
    // The RideMusicAdd calls made in MusicStep have to fall between this call and RideMusicUpdate.
    RideMusicBegin();
    for (int number = 0; number < RideCount; number++) {
        // A record of a type this game does not know, as a damaged file may hold, stands still.
        RideRecord* ride = RideGet(static_cast<uint8_t>(number));
        if (ride != nullptr) RideStep(static_cast<uint8_t>(number), *ride);
    }
    RideMusicUpdate();
}

void RideSelectionReset() {
    NewRideSelection.category = 0;
    std::fill(std::begin(NewRideSelection.rememberedType), std::end(NewRideSelection.rememberedType),
              RideTypeNone);
    RideListInfoType = 0;
}

void RidesRunningCostsCharge() {
    for (int number = 0; number < RideCount; number++) {
        RideRecord* ride = RideGet(static_cast<uint8_t>(number));
        if (ride == nullptr || Closed(*ride) || ride->runningCost == RideRunningCostUnknown) continue;
        const int32_t cost = ride->runningCost;
        int32_t profit;
        // On overflow the total stays as it was, but the cost is still taken from the park's cash
        // below.
        if (!__builtin_sub_overflow(int32_t{ride->totalProfit}, cost, &profit)) ride->totalProfit = profit;
        ride->windowInvalidateFlags |= RideWindowIncome;
        CashSpendAs(ExpenditureRideRunningCosts, cost);
    }
    // A loop of its own, because the one above skips closed rides and rides with an unknown
    // running cost, and their crash countdown has to run down too.
    for (int number = 0; number < RideCount; number++) {
        RideRecord* ride = RideGet(static_cast<uint8_t>(number));
        if (ride != nullptr && ride->crashCountdown != 0) ride->crashCountdown--;
    }
}

void RideVehiclesRandomise(RideRecord& ride) {
    for (int train = 0; train < TrainsInUse(ride); train++) {
        Entity* head = VehicleGet(ride.vehicles[train]);
        if (head == nullptr) continue;
        VehicleFields& car = VehicleOf(*head);
        car.trainFlags = static_cast<uint16_t>(car.trainFlags & ~VehicleFlagBumped);
        if (car.vehicleType >= VehicleTypeCount) continue;
        const int base = VehicleTypeInfo[car.vehicleType].runValueBase;
        // Spreads the speed from 8 below the base to 7 above it: a base of 124 gives 116 to 131.
        car.runValue = static_cast<uint8_t>(base + static_cast<int>(RandomNext() & 0xf) - 8);
        // riders[0] is read only when someone is seated.
        if (car.ridersSeated == 0) continue;
        const uint16_t rider = car.riders[0];
        // Comes after the random draw, because most entries add to the value just drawn; name 3
        // replaces it with 9. The first matching name ends the search.
        for (const SpecialNameSpeed& special : SpecialNameSpeeds) {
            if (!GuestHasSpecialName(rider, special.name)) continue;
            car.runValue =
                special.replaces ? special.amount : static_cast<uint8_t>(car.runValue + special.amount);
            break;
        }
    }
}

// An unknown type gets RideSupportHeightUnlimited, so the table is not read outside its range.
uint8_t RideTypeSupportHeightLimit(uint8_t rideType) {
    return RideTypeValid(rideType) ? RideTypeLimits[rideType].highestSupportHeight
                                   : RideSupportHeightUnlimited;
}
