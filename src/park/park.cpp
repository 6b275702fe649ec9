#include "park/park.h"

#include "park/finance.h"
#include "park/saved_game.h"

void ParkReset() {
    FinanceReset();
    ScenarioIdentityReset();
}
void ParkStep() {}
void ParkNameClear() {}
void ObjectiveCheck() {}
void EntranceFeeAdvice() {}
void ParkMonthlyHistory() {}
void ParkSizeCount() {}
