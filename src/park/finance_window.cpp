#include "park/finance.h"

void FinanceWindowInvalidate() {}
