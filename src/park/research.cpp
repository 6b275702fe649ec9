#include "park/research.h"

void ResearchStep() {}
void ResearchFundingCharge() {}
