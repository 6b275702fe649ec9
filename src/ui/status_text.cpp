#include "ui/status_text.h"

uint16_t MapTooltipArgs[MapTooltipArgsWords];

ClickPickResult ViewportClickPick(int32_t, int32_t) {
    return {};
}
ClickPickResult MapTooltipText(int32_t, int32_t) {
    return {};
}
void ViewportLeftClick(int32_t, int32_t) {}
