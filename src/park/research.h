#pragma once
// Research.

void ResearchStep();
void ResearchFundingCharge();
