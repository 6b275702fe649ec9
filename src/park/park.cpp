#include "park/park.h"

#include "park/finance.h"

void ParkReset() {
    FinanceReset();
}
void ParkStep() {}
void ParkNameClear() {}
void ObjectiveCheck() {}
void EntranceFeeAdvice() {}
void ParkMonthlyHistory() {}
void ParkSizeCount() {}
