#include "park/finance_window.h"

// The window comes with the park management windows.
void FinanceWindowOpen() {}
