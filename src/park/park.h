#pragma once
// The park record, park step and park rating.

void ParkReset();
void ParkStep();
void ParkNameClear();
void ObjectiveCheck();
void EntranceFeeAdvice();
void ParkMonthlyHistory();
void ParkSizeCount();
