#include "park/news_window.h"

// The windows come with the park management windows.
void NewsWindowOpen() {}
void NewsItemSubjectOpen(uint8_t, uint32_t) {}
