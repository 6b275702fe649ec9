#include "paint/supports.h"

SupportHeight SegmentSupportHeights[SupportSegmentCount];
GeneralSupportHeightRecord GeneralSupportHeight;
uint16_t PaintWaterHeight;
TunnelEntry TunnelListLeft[TunnelListCapacity + 1];
TunnelEntry TunnelListRight[TunnelListCapacity + 1];
uint8_t TunnelCountLeft;
uint8_t TunnelCountRight;
uint8_t TunnelVertical;

void PaintTileSupportsReset() {
    for (SupportHeight& segment : SegmentSupportHeights)
        segment = {SupportHeightBlocked, 0};
    GeneralSupportHeight = {SupportHeightBlocked, 0, 0};
    PaintWaterHeight = 0xffff;
    TunnelCountLeft = 0;
    TunnelCountRight = 0;
    TunnelListLeft[0] = {TunnelEndMark, TunnelEndMark};
    TunnelListRight[0] = {TunnelEndMark, TunnelEndMark};
    TunnelVertical = TunnelEndMark;
}

void SupportSegmentsSet(uint16_t segments, uint16_t height, uint8_t slope) {
    for (int segment = 0; segment < SupportSegmentCount; segment++)
        if (segments & (1 << segment)) SegmentSupportHeights[segment] = {height, slope};
}

void GeneralSupportHeightRaise(uint16_t height, uint8_t slope) {
    if (GeneralSupportHeight.height >= height) return;
    GeneralSupportHeight.height = height;
    GeneralSupportHeight.slope = slope;
}

void TunnelListAppend(bool rightFace, uint8_t height, uint8_t type) {
    TunnelEntry* list = rightFace ? TunnelListRight : TunnelListLeft;
    uint8_t& count = rightFace ? TunnelCountRight : TunnelCountLeft;
    if (count >= TunnelListCapacity) return;
    list[count] = {height, type};
    list[count + 1] = {TunnelEndMark, TunnelEndMark};
    count++;
}

// Drawn by the land painting work; until then nothing stands under raised things.
bool WoodenSupportsPaint(uint8_t, int32_t, uint8_t, uint32_t) {
    return true;
}
