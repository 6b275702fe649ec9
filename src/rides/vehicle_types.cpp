#include "rides/vehicle_types.h"

#include <array>

namespace {

using CarCountList = std::array<uint8_t, TrainCarsMost + 1>;

// Every count from lowest to highest.
constexpr CarCountList CarCounts(uint8_t lowest, uint8_t highest) {
    CarCountList list{};
    int at = 0;
    for (int cars = lowest; cars <= highest; cars++)
        list[at++] = uint8_t(cars);
    for (; at < int(list.size()); at++)
        list[at] = RideTypeListEnd;
    return list;
}
// Only the counts given, rising.
template <typename... Counts> constexpr CarCountList CarCountsOf(Counts... counts) {
    CarCountList list{};
    list.fill(RideTypeListEnd);
    int at = 0;
    ((list[at++] = uint8_t(counts)), ...);
    return list;
}

constexpr uint8_t Default = VehicleTypeNone;

constexpr uint16_t Screams = VehicleTypeFlagScreams;
constexpr uint16_t Powered = VehicleTypeFlagPowered;
// Trains that coast downhill rather than brake against their motor.
constexpr uint16_t Railway = VehicleTypeFlagPowered | VehicleTypeFlagGentleMotor;
constexpr uint16_t Locomotive = Railway | VehicleTypeFlagFrameImage | VehicleTypeFlagFrameRiders;
constexpr uint16_t HiredBoat = VehicleTypeFlagPowered | VehicleTypeFlagNoBumpCrash | VehicleTypeFlagWalkToCar;
constexpr uint16_t FlatRide = VehicleTypeFlagPersonPositions;

} // namespace

// clang-format off

// Lowest and highest cars per train; a fixed number of trains, or as many as the track holds.
constexpr TrainTypeInfoRecord TrainTypeInfo[TrainTypeCount] = {
    {2, 7, TrainsFromTrack}, // 0 wooden coaster trains
    {2, 7, TrainsFromTrack}, // 1 wooden coaster trains, 6 seats
    {2, 8, TrainsFromTrack}, // 2 stand-up coaster cars
    {2, 8, TrainsFromTrack}, // 3 suspended coaster cars
    {2, 8, TrainsFromTrack}, // 4 inverted coaster cars
    {2, 8, TrainsFromTrack}, // 5 mini coaster cars
    {3, 7, TrainsFromTrack}, // 6 miniature railroad train
    {3, 7, TrainsFromTrack}, // 7 monorail train
    {1, 6, TrainsFromTrack}, // 8 suspended single-rail cars
    {1, 1, TrainsFromTrack}, // 9 rowing boats
    {1, 1, TrainsFromTrack}, // 10 canoes
    {1, 1, TrainsFromTrack}, // 11 pedal boats
    {1, 1, TrainsFromTrack}, // 12 crazy rodent cars
    {2, 8, TrainsFromTrack}, // 13 single-rail coaster cars
    {1, 1, TrainsFromTrack}, // 14 classic cars
    {1, 1, 1},               // 15 whoa belly car
    {1, 1, TrainsFromTrack}, // 16 bobsleds
    {1, 1, 1},               // 17 observation cabin
    {2, 8, TrainsFromTrack}, // 18 steel coaster trains
    {2, 8, TrainsFromTrack}, // 19 open steel coaster trains
    {1, 1, TrainsFromTrack}, // 20 water slide boats
    {2, 8, TrainsFromTrack}, // 21 mine train
    {1, 1, TrainsFromTrack}, // 22 chairlift chairs
    {2, 8, TrainsFromTrack}, // 23 corkscrew coaster trains
    {1, 1, TrainsFromTrack}, // 24 maze walkers
    {1, 1, TrainsFromTrack}, // 25 spiral slide mats
    {1, 1, TrainsFromTrack}, // 26 go karts
    {1, 1, TrainsFromTrack}, // 27 log boats
    {1, 1, TrainsFromTrack}, // 28 river rapids boats
    {1, 1, 12},              // 29 bumper cars: a floor holds a dozen
    {1, 1, 1},               // 30 swinging ship
    {1, 1, 1},               // 31 swinging inverter ship
    {1, 1, 1},               // 32 merry-go-round horses
    {1, 1, 1},               // 33 ferris wheel cars
    {1, 1, 1},               // 34 simulator capsule
    {1, 1, 1},               // 35 cinema seats
    {1, 1, 1},               // 36 gravitron drum
    {1, 1, TrainsFromTrack}, // 37 space rings
    {2, 4, TrainsFromTrack}, // 38 reverse whoa belly car
    {2, 6, TrainsFromTrack}, // 39 vertical coaster trains
    {1, 1, 1},               // 40 scrambled eggs cars
    {1, 1, 1},               // 41 haunted house visitors
    {3, 6, TrainsFromTrack}, // 42 steam trains
    {3, 7, TrainsFromTrack}, // 43 electric trains
    {2, 8, TrainsFromTrack}, // 44 covered mini coaster cars
    {1, 1, TrainsFromTrack}, // 45 racing cars
    {1, 1, TrainsFromTrack}, // 46 veteran cars
    {1, 1, TrainsFromTrack}, // 47 speed boats
    {1, 1, TrainsFromTrack}, // 48 swan boats
    {1, 1, TrainsFromTrack}, // 49 water tricycles
    {1, 1, TrainsFromTrack}, // 50 log sleds
    {2, 6, TrainsFromTrack}, // 51 mine cars
    {2, 8, TrainsFromTrack}, // 52 wide steel coaster trains
};

// Default, front, second and rear car.
constexpr TrainTypeCarsRecord TrainTypeCars[TrainTypeCount] = {
    {0, Default, Default, Default},   // 0
    {1, Default, Default, Default},   // 1
    {3, Default, Default, Default},   // 2
    {4, Default, Default, Default},   // 3
    {5, Default, Default, Default},   // 4
    {6, Default, Default, Default},   // 5
    {18, 16, 17, Default},            // 6 locomotive, tender, carriages
    {9, 8, Default, 10},              // 7 a cab at each end
    {11, Default, Default, Default},  // 8
    {12, Default, Default, Default},  // 9
    {13, Default, Default, Default},  // 10
    {14, Default, Default, Default},  // 11
    {7, Default, Default, Default},   // 12
    {15, Default, Default, Default},  // 13
    {19, Default, Default, Default},  // 14
    {31, Default, Default, Default},  // 15
    {21, Default, Default, Default},  // 16
    {34, Default, Default, Default},  // 17
    {22, Default, Default, Default},  // 18
    {23, Default, Default, Default},  // 19
    {20, Default, Default, Default},  // 20
    {25, 24, Default, Default},       // 21 the front car is the engine
    {26, Default, Default, Default},  // 22
    {27, Default, Default, Default},  // 23
    {28, Default, Default, Default},  // 24
    {29, Default, Default, Default},  // 25
    {30, Default, Default, Default},  // 26
    {2, Default, Default, Default},   // 27
    {44, Default, Default, Default},  // 28
    {32, Default, Default, Default},  // 29
    {47, Default, Default, Default},  // 30
    {48, Default, Default, Default},  // 31
    {49, Default, Default, Default},  // 32
    {50, Default, Default, Default},  // 33
    {51, Default, Default, Default},  // 34
    {52, Default, Default, Default},  // 35
    {53, Default, Default, Default},  // 36
    {54, Default, Default, Default},  // 37
    {33, Default, Default, Default},  // 38
    {35, Default, Default, Default},  // 39
    {58, Default, Default, Default},  // 40
    {59, Default, Default, Default},  // 41
    {37, 36, 60, Default},            // 42 locomotive, tender, carriages
    {39, 38, Default, Default},       // 43
    {40, Default, Default, Default},  // 44
    {41, Default, Default, Default},  // 45
    {42, Default, Default, Default},  // 46
    {43, Default, Default, Default},  // 47
    {45, Default, Default, Default},  // 48
    {46, Default, Default, Default},  // 49
    {55, Default, Default, Default},  // 50
    {56, Default, Default, Default},  // 51
    {57, Default, Default, Default},  // 52
};

// Spacing to the next car (remainder units; a platform tile holds TrackTileDistance), empty mass,
// height of the car above its track point, seats.
constexpr VehicleTypeDynamicsRecord VehicleTypeDynamics[VehicleTypeCount] = {
    {0xf000, 650, 0, 4},   // 0 wooden coaster car
    {0xffff, 800, 0, 6},   // 1 wooden coaster car, 6 seats
    {0xc000, 400, 0, 4},   // 2 log boat
    {0xe000, 550, 0, 4},   // 3 stand-up coaster car
    {0xe000, 550, 0, 4},   // 4 suspended coaster car
    {0xe000, 600, 0, 4},   // 5 inverted coaster car
    {0xa000, 300, 0, 2},   // 6 mini coaster car
    {0xc000, 350, 0, 4},   // 7 crazy rodent car
    {0xffff, 900, 0, 8},   // 8 monorail front cab
    {0xffff, 800, 0, 8},   // 9 monorail car
    {0xffff, 900, 0, 8},   // 10 monorail rear cab
    {0xc000, 400, 0, 2},   // 11 suspended single-rail car
    {0x8000, 250, 0, 2},   // 12 rowing boat
    {0x8000, 200, 0, 2},   // 13 canoe
    {0x8000, 300, 0, 2},   // 14 pedal boat
    {0xe000, 500, 0, 4},   // 15 single-rail coaster car
    {0xffff, 1200, 0, 0},  // 16 railroad locomotive
    {0xa000, 600, 0, 0},   // 17 railroad tender
    {0xffff, 500, 0, 6},   // 18 railroad carriage
    {0xc000, 350, 0, 2},   // 19 classic car
    {0xa000, 250, 0, 2},   // 20 water slide boat
    {0xa000, 300, 0, 2},   // 21 bobsled
    {0xf000, 600, 0, 4},   // 22 steel coaster car
    {0xf000, 550, 0, 4},   // 23 open steel coaster car
    {0xe000, 700, 0, 2},   // 24 mine train engine
    {0xe000, 600, 0, 4},   // 25 mine train car
    {0xffff, 200, 0, 2},   // 26 chairlift chair
    {0xe000, 600, 0, 4},   // 27 corkscrew coaster car
    {0x4000, 100, 0, 1},   // 28 maze walker
    {0x4000, 100, 0, 1},   // 29 spiral slide mat
    {0xa000, 250, 0, 1},   // 30 go kart
    {0xffff, 1000, 0, 8},  // 31 whoa belly car
    {0x8000, 300, 0, 1},   // 32 bumper car
    {0xe000, 700, 0, 4},   // 33 reverse whoa belly car
    {0xffff, 1500, 0, 20}, // 34 observation cabin
    {0xf000, 700, 0, 6},   // 35 vertical coaster car
    {0xffff, 1300, 0, 0},  // 36 steam locomotive
    {0xffff, 550, 0, 6},   // 37 steam train carriage
    {0xffff, 900, 0, 6},   // 38 electric train front car
    {0xffff, 700, 0, 6},   // 39 electric train car
    {0xa000, 300, 0, 2},   // 40 covered mini coaster car
    {0xc000, 300, 0, 2},   // 41 racing car
    {0xc000, 400, 0, 2},   // 42 veteran car
    {0x8000, 300, 0, 2},   // 43 speed boat
    {0xc000, 500, 0, 8},   // 44 river rapids boat
    {0x8000, 350, 0, 4},   // 45 swan boat
    {0x8000, 250, 0, 2},   // 46 water tricycle
    {0x4000, 3000, 0, 16}, // 47 swinging ship
    {0x4000, 3000, 0, 12}, // 48 swinging inverter ship
    {0x4000, 2000, 0, 16}, // 49 merry-go-round horses
    {0x4000, 2500, 0, VehicleSeatsPaired | 32}, // 50 ferris wheel cars, a pair per car
    {0x4000, 1500, 0, 8},  // 51 simulator capsule
    {0x4000, 2000, 0, 20}, // 52 cinema seats
    {0x4000, 2500, 0, 24}, // 53 gravitron drum
    {0x4000, 200, 0, 1},   // 54 space ring
    {0xc000, 350, 0, 4},   // 55 log sled
    {0xe000, 550, 0, 4},   // 56 mine car
    {0xffff, 750, 0, 6},   // 57 wide steel coaster car
    {0x4000, 2000, 0, 16}, // 58 scrambled eggs cars
    {0x4000, 1000, 0, 15}, // 59 haunted house visitors
    {0xa000, 650, 0, 0},   // 60 steam train tender
};

// Flags; half width, height above and below the car's point; powered speed (a quarter speed unit
// each) and power.
constexpr VehicleTypeInfoRecord VehicleTypeInfo[VehicleTypeCount] = {
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 0
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 1
    {Screams, 12, 20, 6, 0, 0, 0},                                                  // 2
    {Screams, 13, 26, 7, 0, 0, 0},                                                  // 3
    {Screams | VehicleTypeFlagSwinging, 13, 8, 24, 0, 0, 0},                        // 4
    {Screams, 13, 8, 24, 0, 0, 0},                                                  // 5
    {Screams, 11, 20, 6, 0, 0, 0},                                                  // 6
    {Screams | VehicleTypeFlagSpinning | VehicleTypeFlagFrameImage, 12, 20, 6, 0, 0, 0}, // 7
    {Railway, 15, 26, 7, 40, 100, 0},                                               // 8
    {Railway, 15, 26, 7, 40, 100, 0},                                               // 9
    {Railway, 15, 26, 7, 40, 100, 0},                                               // 10
    {Screams | VehicleTypeFlagSwinging, 12, 8, 22, 0, 0, 0},                        // 11
    {HiredBoat, 10, 14, 4, 12, 20, 0},                                              // 12
    {HiredBoat, 10, 14, 4, 14, 20, 0},                                              // 13
    {HiredBoat, 10, 14, 4, 10, 20, 0},                                              // 14
    {Screams, 13, 22, 7, 0, 0, 0},                                                  // 15
    {Locomotive, 15, 28, 7, 20, 120, 0},                                            // 16
    {Railway, 15, 22, 7, 20, 120, 0},                                               // 17
    {Railway, 15, 24, 7, 20, 120, 0},                                               // 18
    {Powered, 12, 18, 6, 16, 60, 0},                                                // 19
    {Screams | VehicleTypeFlagNegativeForceCheck, 11, 18, 6, 0, 0, 0},              // 20
    {Screams | VehicleTypeFlagNegativeForceCheck, 11, 18, 6, 0, 0, 0},              // 21
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 22
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 23
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 24
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 25
    {VehicleTypeFlagSetSpeed | VehicleTypeFlagSwinging, 12, 8, 26, 0, 0, 0},        // 26
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 27
    {0, 8, 20, 4, 0, 0, 0},                                                         // 28
    {0, 8, 12, 4, 0, 0, 0},                                                         // 29
    {Powered | VehicleTypeFlagBumper | VehicleTypeFlagNoBumpCrash, 10, 14, 4, 40, 100, 0}, // 30
    {Screams, 16, 30, 8, 0, 0, 0},                                                  // 31
    {Powered | VehicleTypeFlagBumper | VehicleTypeFlagNoBumpCrash | VehicleTypeFlagWalkToCar,
     12, 16, 4, 16, 80, 0},                                                         // 32
    {Screams, 14, 24, 7, 0, 0, 0},                                                  // 33
    {0, 20, 32, 8, 0, 0, 0},                                                        // 34
    {Screams, 14, 26, 7, 0, 0, 0},                                                  // 35
    {Locomotive, 15, 30, 7, 24, 140, 0},                                            // 36
    {Railway, 15, 24, 7, 24, 140, 0},                                               // 37
    {Railway, 15, 26, 7, 32, 110, 0},                                               // 38
    {Railway, 15, 26, 7, 32, 110, 0},                                               // 39
    {Screams, 11, 20, 6, 0, 0, 0},                                                  // 40
    {Powered, 12, 16, 6, 24, 70, 0},                                                // 41
    {Powered, 12, 18, 6, 12, 50, 0},                                                // 42
    {HiredBoat, 10, 14, 4, 24, 30, 0},                                              // 43
    {VehicleTypeFlagSpinning | VehicleTypeFlagFrameImage, 16, 18, 6, 0, 0, 0},      // 44
    {HiredBoat, 12, 20, 4, 10, 25, 0},                                              // 45
    {HiredBoat, 10, 14, 4, 12, 20, 0},                                              // 46
    {FlatRide, 20, 40, 8, 0, 0, 0},                                                 // 47
    {FlatRide, 20, 48, 16, 0, 0, 0},                                                // 48
    {FlatRide, 24, 32, 8, 0, 0, 0},                                                 // 49
    {FlatRide, 20, 64, 8, 0, 0, 0},                                                 // 50
    {FlatRide, 20, 32, 8, 0, 0, 0},                                                 // 51
    {FlatRide, 24, 32, 8, 0, 0, 0},                                                 // 52
    {FlatRide, 24, 32, 8, 0, 0, 0},                                                 // 53
    {FlatRide, 12, 24, 8, 0, 0, 0},                                                 // 54
    {Screams, 12, 20, 6, 0, 0, 0},                                                  // 55
    {Screams, 14, 22, 7, 0, 0, 0},                                                  // 56
    {Screams, 16, 24, 7, 0, 0, 0},                                                  // 57
    {FlatRide, 24, 32, 8, 0, 0, 0},                                                 // 58
    {FlatRide, 24, 32, 8, 0, 0, 0},                                                 // 59
    {Railway, 15, 22, 7, 24, 140, 0},                                               // 60
};

namespace {

// Sounds the vehicles make: a lift's chain and its wheels, track and wheels rolling, trains,
// water rushing past, engines.
constexpr uint8_t SoundLiftChain = 0;
constexpr uint8_t SoundWoodenRattle = 1;
constexpr uint8_t SoundTrackRolling = 2;
constexpr uint8_t SoundLiftWheels = 12;
constexpr uint8_t SoundEngine = 21;
constexpr uint8_t SoundTrainRolling = 31;
constexpr uint8_t SoundWaterRushing = 32;
constexpr uint8_t NoSound = 0xff;

constexpr VehicleTypeSoundsRecord Silent = {NoSound, NoSound, VehicleSoundKindScreamSet0, 0};
constexpr VehicleTypeSoundsRecord Coaster(uint8_t running, uint8_t screams) {
    return {running, SoundLiftChain, screams, 0};
}
constexpr VehicleTypeSoundsRecord Water(uint8_t screams) {
    return {SoundWaterRushing, SoundLiftWheels, screams, 0};
}
constexpr VehicleTypeSoundsRecord Train = {SoundTrainRolling, NoSound, VehicleSoundKindScreamSet0, 0};
constexpr VehicleTypeSoundsRecord Whistling = {SoundTrainRolling, NoSound, VehicleSoundKindWhistle, 0};
constexpr VehicleTypeSoundsRecord Engine = {SoundEngine, NoSound, VehicleSoundKindScreamSet0,
                                            VehicleSoundFlagHighPitch};

} // namespace

constexpr VehicleTypeSoundsRecord VehicleTypeSounds[VehicleTypeCount] = {
    Coaster(SoundWoodenRattle, 0), Coaster(SoundWoodenRattle, 0), Water(1),                     // 0-2
    Coaster(SoundTrackRolling, 1), Coaster(SoundTrackRolling, 1), Coaster(SoundTrackRolling, 2), // 3-5
    Coaster(SoundTrackRolling, 0), Coaster(SoundWoodenRattle, 0), Train, Train, Train,          // 6-10
    Coaster(SoundTrackRolling, 0), Silent, Silent, Silent, Coaster(SoundTrackRolling, 1),       // 11-15
    Whistling, Train, Train, Engine, Water(0), Coaster(SoundTrackRolling, 1),                   // 16-21
    Coaster(SoundTrackRolling, 1), Coaster(SoundTrackRolling, 1), Coaster(SoundTrackRolling, 0), // 22-24
    Coaster(SoundTrackRolling, 0), Silent, Coaster(SoundTrackRolling, 2), Silent, Silent,       // 25-29
    Engine, Coaster(SoundTrackRolling, 2), Silent, Coaster(SoundTrackRolling, 2),               // 30-33
    {NoSound, SoundLiftWheels, VehicleSoundKindScreamSet0, 0}, Coaster(SoundTrackRolling, 2),   // 34-35
    Whistling, Train, Train, Train, Coaster(SoundTrackRolling, 0), Engine, Engine,             // 36-42
    {SoundEngine, NoSound, VehicleSoundKindScreamSet0, 0}, Water(0), Silent, Silent,            // 43-46
    Silent, Silent, Silent, Silent, Silent, Silent, Silent, Silent,                             // 47-54
    Water(1), Coaster(SoundTrackRolling, 0), Coaster(SoundTrackRolling, 1), Silent, Silent,     // 55-59
    Train,                                                                                      // 60
};

namespace {

constexpr CarCountList CarCountLists[TrainTypeCount] = {
    CarCounts(2, 7), CarCountsOf(2, 3, 4, 5, 6, 7), CarCounts(2, 8), CarCounts(2, 8), CarCounts(2, 8), // 0-4
    CarCounts(2, 8), CarCounts(3, 7), CarCountsOf(3, 5, 7), CarCounts(1, 6), CarCounts(1, 1),          // 5-9
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(2, 8), CarCounts(1, 1),               // 10-14
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(2, 8), CarCounts(2, 8),               // 15-19
    CarCounts(1, 1), CarCounts(2, 8), CarCounts(1, 1), CarCounts(2, 8), CarCounts(1, 1),               // 20-24
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1),               // 25-29
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1),               // 30-34
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCountsOf(2, 4), CarCounts(2, 6),             // 35-39
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(3, 6), CarCountsOf(3, 5, 7), CarCounts(2, 8),          // 40-44
    CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1), CarCounts(1, 1),               // 45-49
    CarCounts(1, 1), CarCounts(2, 6), CarCounts(2, 8),                                                 // 50-52
};

// clang-format on

constexpr bool TablesAgree() {
    for (int type = 0; type < TrainTypeCount; type++) {
        const TrainTypeInfoRecord& info = TrainTypeInfo[type];
        const CarCountList& counts = CarCountLists[type];
        // The allowed counts rise within the type's limits, and the limits are among them.
        if (info.carsLowest == 0 || info.carsHighest > TrainCarsMost) return false;
        if (counts[0] != info.carsLowest) return false;
        uint8_t last = 0;
        for (uint8_t cars : counts) {
            if (cars == RideTypeListEnd) break;
            if (cars <= last || cars > info.carsHighest) return false;
            last = cars;
        }
        if (last != info.carsHighest) return false;
        const TrainTypeCarsRecord& cars = TrainTypeCars[type];
        for (uint8_t car : {cars.defaultCar, cars.frontCar, cars.secondCar, cars.rearCar})
            if (car != VehicleTypeNone && car >= VehicleTypeCount) return false;
        if (cars.defaultCar == VehicleTypeNone) return false;
    }
    for (int type = 0; type < VehicleTypeCount; type++) {
        const VehicleTypeDynamicsRecord& dynamics = VehicleTypeDynamics[type];
        // The spacing is kept in a 16-bit field of each car; a powered car needs a speed to aim at
        // and a body to push.
        if (dynamics.spacing == 0 || dynamics.spacing > 0xffff || dynamics.mass == 0) return false;
        if ((dynamics.seats & VehicleSeatsMask) > 32) return false;
        const VehicleTypeInfoRecord& info = VehicleTypeInfo[type];
        const bool powered = info.flags & (VehicleTypeFlagPowered | VehicleTypeFlagSetSpeed);
        // Each run moves the speed by -8..7 and a special name may set it to 9.
        if ((info.flags & VehicleTypeFlagPowered) && (info.runValueBase < 9 || info.power == 0)) return false;
        if (!powered && info.runValueBase != 0) return false;
    }
    return true;
}
static_assert(TablesAgree());

} // namespace

const uint8_t* TrainTypeCarCounts(uint8_t trainType) {
    return TrainTypeValid(trainType) ? CarCountLists[trainType].data() : nullptr;
}

uint8_t TrainTypeCarVehicleType(uint8_t trainType, int car, int cars) {
    const TrainTypeCarsRecord& types = TrainTypeCars[trainType];
    uint8_t chosen = VehicleTypeNone;
    if (car == 0)
        chosen = types.frontCar;
    else if (car == 1)
        chosen = types.secondCar;
    if (chosen == VehicleTypeNone && car == cars - 1) chosen = types.rearCar;
    return chosen == VehicleTypeNone ? types.defaultCar : chosen;
}
