#pragma once
// Finances, loans and marketing.

void DailyProfitEstimate();
void LoanInterestCharge();
void MarketingStep();
void FinanceMonthShift();
