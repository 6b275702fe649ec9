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
