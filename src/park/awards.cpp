#include "park/awards.h"

void GuestsDailyCounter() {}
void ParkComplaintsCheck() {}
void AwardsCheck() {}
