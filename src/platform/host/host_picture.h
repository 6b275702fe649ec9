#pragma once
// The window's picture that both hosts keep: 32-bit colours made from the game's 8-bit pixels.
#include <cstdint>
#include <vector>

#include "platform/host/host.h"

struct HostRect {
    int32_t left, top, right, bottom;
};

struct HostPicture {
    std::vector<uint32_t> pixels; // 0xFFRRGGBB
    int32_t width = 0;
    int32_t height = 0;
};

// Rectangles changed since the picture was last shown that are kept apart; beyond these the
// changes are shown as the one rectangle around them all.
inline constexpr int32_t HostChangedLimit = 256;

// The parts of a picture changed since it was last shown, each with at least one pixel.
struct HostChangedRects {
    HostRect rects[HostChangedLimit]{};
    int32_t count = 0;
};

// The part of a blit that lands on a picture of that size: from (left, top) of the source to (x, y).
struct HostBlitArea {
    int32_t left, top, x, y, width, height;
};
// False when nothing of the blit lands on the picture.
bool HostBlitClip(const HostBlit& blit, int32_t pictureWidth, int32_t pictureHeight, HostBlitArea* area);
// Converts the area's pixels through the blit's palette into 32-bit colours; `to` is where the
// area's first pixel lands, `pitchBytes` the bytes from one of its rows to the next.
void HostBlitConvert(const HostBlit& blit, const HostBlitArea& area, uint32_t* to, int32_t pitchBytes);

void HostPictureResize(HostPicture& picture, int32_t width, int32_t height);
// Converts the blit's rectangle, clipped to the picture; false for a blit without pixels.
bool HostPictureBlit(HostPicture& picture, const HostBlit& blit);
// Kept apart while there is room, else folded into one.
void HostChangedAdd(HostChangedRects& changed, const HostRect& rect);
void HostChangedClear(HostChangedRects& changed);
