#include "park/finance.h"

void DailyProfitEstimate() {}
void LoanInterestCharge() {}
void MarketingStep() {}
void FinanceMonthShift() {}
