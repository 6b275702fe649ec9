#pragma once
// News messages.
#include <cstdint>

// A news message. Its fields are named as the work that owns it is built.
struct NewsItem {
    uint8_t bytes[268];
};
static_assert(sizeof(NewsItem) == 268);

void NewsReset();
void NewsStep();
