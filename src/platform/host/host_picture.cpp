#include "platform/host/host_picture.h"

#include <algorithm>

void HostPictureResize(HostPicture& picture, int32_t width, int32_t height) {
    picture.width = std::max(width, 0);
    picture.height = std::max(height, 0);
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0xFF000000u);
    HostPictureChangedClear(picture);
    if (picture.width > 0 && picture.height > 0)
        HostPictureChangedAdd(picture, {0, 0, picture.width, picture.height});
}

bool HostBlitClip(const HostBlit& blit, int32_t pictureWidth, int32_t pictureHeight, HostBlitArea* area) {
    // The target is clipped to the picture and the source to non-negative coordinates, in step.
    int32_t left = blit.left, top = blit.top, x = blit.x, y = blit.y;
    if (left < 0) x -= left, left = 0;
    if (top < 0) y -= top, top = 0;
    if (x < 0) left -= x, x = 0;
    if (y < 0) top -= y, y = 0;
    *area = {left,
             top,
             x,
             y,
             std::min(blit.right - left, pictureWidth - x),
             std::min(blit.bottom - top, pictureHeight - y)};
    return area->width > 0 && area->height > 0;
}

bool HostPictureBlit(HostPicture& picture, const HostBlit& blit) {
    if (blit.bits == nullptr || blit.palette == nullptr) return false;
    HostBlitArea area;
    if (!HostBlitClip(blit, picture.width, picture.height, &area)) return true;
    const auto [left, top, x, y, width, height] = area;
    for (int32_t row = 0; row < height; row++) {
        const uint8_t* from = blit.bits + size_t(top + row) * size_t(blit.pitch) + size_t(left);
        uint32_t* to = picture.pixels.data() + size_t(y + row) * size_t(picture.width) + size_t(x);
        for (int32_t i = 0; i < width; i++)
            to[i] = 0xFF000000u | blit.palette[from[i]];
    }
    HostPictureChangedAdd(picture, {x, y, x + width, y + height});
    return true;
}

void HostPictureChangedAdd(HostPicture& picture, const HostRect& rect) {
    if (picture.changedCount < HostPictureChangedLimit) {
        picture.changed[picture.changedCount++] = rect;
        return;
    }
    HostRect& around = picture.changed[0];
    for (int32_t i = 1; i < picture.changedCount; i++) {
        const HostRect& other = picture.changed[i];
        around = {std::min(around.left, other.left), std::min(around.top, other.top),
                  std::max(around.right, other.right), std::max(around.bottom, other.bottom)};
    }
    around = {std::min(around.left, rect.left), std::min(around.top, rect.top),
              std::max(around.right, rect.right), std::max(around.bottom, rect.bottom)};
    picture.changedCount = 1;
}

void HostPictureChangedClear(HostPicture& picture) {
    picture.changedCount = 0;
}
