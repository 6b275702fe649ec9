#include "park/park.h"

void ParkReset() {}
void ParkStep() {}
void ParkNameClear() {}
void ObjectiveCheck() {}
void EntranceFeeAdvice() {}
void ParkMonthlyHistory() {}
void ParkSizeCount() {}
