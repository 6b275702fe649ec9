// Which module paints each ride type: every type has its own.
#include <array>

#include "ridepaint/ride_paint.h"
#include "rides/ride_type.h"

namespace {

// Builds the array that leads from a ride type number to the paint table of its pieces, which
// TrackPieceRoutineOf then indexes by piece and direction. The array starts out with null in every
// slot, so a type that gets no line here stays null and TrackPieceRoutineOf returns no routine for
// it. Several types may point to one module, as the stalls do, and the order of the lines does not
// matter as long as no type is set twice.
constexpr std::array<const TrackElementPaintTable*, RideTypeCount> RideTypePaintTableMake() {
    std::array<const TrackElementPaintTable*, RideTypeCount> table{};
    table[RideTypeWoodenRollerCoaster] = &WoodenRollerCoasterModule;
    // The flat rides and stalls.
    table[RideTypeHedgeMaze] = &HedgeMazeModule;
    table[RideTypeSpiralSlide] = &SpiralSlideModule;
    table[RideTypeBumperCars] = &BumperCarsModule;
    table[RideTypeSwingingShip] = &SwingingShipModule;
    table[RideTypeSwingingInverterShip] = &InverterShipModule;
    // These stalls share one module, so a change to StallModule reaches them all, along with the
    // pizza and popcorn stalls set further down.
    for (uint8_t stall :
         {RideTypeIceCreamStall, RideTypeFriesStall, RideTypeDrinkStall, RideTypeCottonCandyStall,
          RideTypeBurgerBar, RideTypeBalloonStall, RideTypeBathroom, RideTypeSouvenirStall})
        table[stall] = &StallModule;
    table[RideTypeInformationKiosk] = &KioskModule;
    table[RideTypeMerryGoRound] = &MerryGoRoundModule;
    table[RideTypeFerrisWheel] = &FerrisWheelModule;
    table[RideTypeMotionSimulator] = &MotionSimulatorModule;
    table[RideType3DCinema] = &CinemaModule;
    table[RideTypeGravitron] = &GravitronModule;
    table[RideTypeSpaceRings] = &SpaceRingsModule;
    table[RideTypeWoodenCrazyRodentRollerCoaster] = &WoodenCrazyRodentRollerCoasterModule;
    table[RideTypeSingleRailRollerCoaster] = &SingleRailRollerCoasterModule;
    table[RideTypeCarRide] = &CarRideModule;
    table[RideTypeBobsledRollerCoaster] = &BobsledRollerCoasterModule;
    table[RideTypeSteelRollerCoaster] = &SteelRollerCoasterModule;
    table[RideTypeWaterSlide] = &WaterSlideModule;
    table[RideTypeMineTrainRollerCoaster] = &MineTrainRollerCoasterModule;
    // Both tower rides get the same module, so its routines have to suit either one.
    table[RideTypeWhoaBelly] = table[RideTypeObservationTower] = &TowerRideModule;
    table[RideTypeChairlift] = &ChairliftModule;
    table[RideTypeGoKarts] = &GoKartsModule;
    table[RideTypeVerticalRollerCoaster] = &VerticalRollerCoasterModule;
    table[RideTypeSteelMiniRollerCoaster] = &SteelMiniRollerCoasterModule;
    table[RideTypeSuspendedSingleRailRollerCoaster] = &SuspendedSingleRailRollerCoasterModule;
    table[RideTypeMiniatureRailroad] = &MiniatureRailroadModule;
    table[RideTypeMonorail] = &MonorailModule;
    table[RideTypeBoatHire] = &BoatHireModule;
    table[RideTypeScrambledEggs] = &ScrambledEggsModule;
    table[RideTypeHauntedHouse] = &HauntedHouseModule;
    table[RideTypePizzaStall] = table[RideTypePopcornStall] = &StallModule;
    table[RideTypeLogFlume] = &LogFlumeModule;
    table[RideTypeRiverRapids] = &RiverRapidsModule;
    table[RideTypeSteelCorkscrewRollerCoaster] = &SteelCorkscrewRollerCoasterModule;
    table[RideTypeStandUpRollerCoaster] = &StandUpRollerCoasterModule;
    table[RideTypeSuspendedRollerCoaster] = &SuspendedRollerCoasterModule;
    table[RideTypeInvertedRollerCoaster] = &InvertedRollerCoasterModule;
    table[RideTypeReverseWhoaBellyRollerCoaster] = &ReverseWhoaBellyRollerCoasterModule;
    return table;
}

} // namespace

// Being constexpr, the array is filled during compilation: it is ready before any code runs, and a
// ride type number past the end would stop the build.
constexpr std::array<const TrackElementPaintTable*, RideTypeCount> RideTypePaintTable =
    RideTypePaintTableMake();
