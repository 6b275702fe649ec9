#pragma once
// Staff at work: the states of staff members, their choice of way by kind, guards and entertainers.
#include <cstdint>

struct Entity;

// How near a security guard must be to stop a vandal, on both axes (world units).
inline constexpr int32_t SecurityGuardReach = 224;
// How far an entertainer's act carries: on both axes (world units), and in height (height units).
inline constexpr int32_t EntertainerReach = 96;
inline constexpr int32_t EntertainerHeightReach = 48;
// The security guard's sprite types: patrolling, and at anything else.
inline constexpr uint8_t SecurityGuardSpriteTypePatrolling = 20;
inline constexpr uint8_t SecurityGuardSpriteTypeStill = 3;
// Decisions without a job after which a handyman looks for grass to mow.
inline constexpr uint8_t HandymanDecisionsBeforeMowing = 12;

// A staff member's work counts (the four words of the person record).
enum StaffWorkCount : uint8_t {
    StaffWorkLawnsMown = 0,      // mechanics: rides fixed
    StaffWorkGardensWatered = 1, // mechanics: rides inspected
    StaffWorkLitterSwept = 2,
    StaffWorkBinsEmptied = 3,
};

// Runs the handler of a staff member's state (the energy-paced part of the person step).
void StaffStateRun(Entity& member);
// The periodic update of a staff member, on the same turns as the guests' own.
void StaffUpdate(Entity& member);
// Picks the member's next walking direction at a tile, by its kind.
void StaffChooseDirection(Entity& member);
// Cheers the guests around an entertainer: happier walkers, shorter queue times.
void EntertainerPerform(const Entity& entertainer);
// Whether a security guard on the map is within SecurityGuardReach of the person on both axes.
bool SecurityGuardNear(const Entity& person);
// A member's state changed: its window and the staff list show it.
void StaffStateChanged(const Entity& member);
// Adds to one of a member's work counts: its window refreshes and its decisions start over.
void StaffWorkCounted(Entity& member, StaffWorkCount count, int amount = 1);
