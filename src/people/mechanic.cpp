#include "people/mechanic.h"

#include "core/entity.h"

void MechanicAnswering(Entity&) {}
void MechanicFixing(Entity&) {}
void MechanicHeadingToInspect(Entity&) {}
void MechanicInspecting(Entity&) {}

bool MechanicChooseDirection(Entity&) {
    return false;
}
