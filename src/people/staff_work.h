#pragma once
// Staff at work: the states of staff members, their choice of way by kind, guards and entertainers.

struct Entity;

// Runs the handler of a staff member's state (the energy-paced part of the person step).
void StaffStateRun(Entity& member);
// The periodic update of a staff member, on the same turns as the guests' own.
void StaffUpdate(Entity& member);
// Picks the member's next walking direction at a tile; false leaves the choice to the common walk.
bool StaffChooseDirection(Entity& member);
// Cheers the guests around an entertainer: happier walkers, shorter queue times.
void EntertainerPerform(const Entity& entertainer);
