#pragma once
// The window's picture that both hosts keep: 32-bit colours made from the game's 8-bit pixels.
#include <cstdint>
#include <vector>

#include "platform/host/host.h"

struct HostPicture {
    std::vector<uint32_t> pixels; // 0xFFRRGGBB
    int32_t width = 0;
    int32_t height = 0;
    // The part changed since it was last shown: left, top, right, bottom (empty when left >= right).
    int32_t changedLeft = 0, changedTop = 0, changedRight = 0, changedBottom = 0;
};

// The part of a blit that lands on a picture of that size: from (left, top) of the source to (x, y).
struct HostBlitArea {
    int32_t left, top, x, y, width, height;
};
// False when nothing of the blit lands on the picture.
bool HostBlitClip(const HostBlit& blit, int32_t pictureWidth, int32_t pictureHeight, HostBlitArea* area);

void HostPictureResize(HostPicture& picture, int32_t width, int32_t height);
// Converts the blit's rectangle, clipped to the picture; false for a blit without pixels.
bool HostPictureBlit(HostPicture& picture, const HostBlit& blit);
void HostPictureChangedClear(HostPicture& picture);
