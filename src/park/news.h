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
// Posts a news item of `type` about `subject`; the text's arguments are in FormatArgs.
void NewsAdd(uint8_t type, uint16_t textId, uint32_t subject);
