#pragma once
// The finances window: the account summary, the cash and value graphs, marketing and research funding.

// Opens the finances window, or brings the open one to the front.
void FinanceWindowOpen();
