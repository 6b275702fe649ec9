#pragma once
// The finances window: the account summary, the cash and value graphs, marketing and research funding.
#include <cstdint>

inline constexpr int FinanceWindowPageCount = 5;
enum FinanceWindowPage : uint8_t {
    FinanceWindowPageAccounts,
    FinanceWindowPageCashGraph,
    FinanceWindowPageValueGraph,
    FinanceWindowPageProfitGraph,
    FinanceWindowPageMarketing,
};
// A page's own widgets are numbered from here, after the frame, caption, close box, panel and tabs.
inline constexpr int FinanceWidgetPageFirst = 4 + FinanceWindowPageCount;

// Opens the finances window, or brings the open one to the front, on the accounts.
void FinanceWindowOpen();
// The same on a page; a page above the last opens the accounts.
void FinanceWindowOpenPage(uint32_t page);
