#pragma once
// Mechanics: answering a ride's call, heading to an inspection, and the steps of a repair.

struct Entity;

void MechanicAnswering(Entity& mechanic);
void MechanicFixing(Entity& mechanic);
void MechanicHeadingToInspect(Entity& mechanic);
void MechanicInspecting(Entity& mechanic);
// A mechanic heading for a ride takes the way to its station's exit; false when not heading for one.
bool MechanicChooseDirection(Entity& mechanic);
