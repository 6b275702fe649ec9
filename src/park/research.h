#pragma once
// Research.
#include <cstdint>

inline constexpr int ResearchFundingLevelCount = 4;
// Monthly cost of each research funding level.
inline constexpr int32_t ResearchCostTable[ResearchFundingLevelCount] = {0, 1000, 2000, 4000};

void ResearchStep();
void ResearchFundingCharge();
