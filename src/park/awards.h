#pragma once
// Awards, complaints and warnings.

void GuestsDailyCounter();
void ParkComplaintsCheck();
void AwardsCheck();
