#include "platform/host/host_picture.h"

#include <algorithm>

void HostPictureResize(HostPicture& picture, int32_t width, int32_t height) {
    picture.width = std::max(width, 0);
    picture.height = std::max(height, 0);
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0xFF000000u);
    picture.changedLeft = 0;
    picture.changedTop = 0;
    picture.changedRight = picture.width;
    picture.changedBottom = picture.height;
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
    uint32_t colours[256];
    for (int i = 0; i < 256; i++)
        colours[i] = 0xFF000000u | blit.palette[i];
    for (int32_t row = 0; row < height; row++) {
        const uint8_t* from = blit.bits + size_t(top + row) * size_t(blit.pitch) + size_t(left);
        uint32_t* to = picture.pixels.data() + size_t(y + row) * size_t(picture.width) + size_t(x);
        for (int32_t i = 0; i < width; i++)
            to[i] = colours[from[i]];
    }
    if (picture.changedLeft >= picture.changedRight) {
        picture.changedLeft = x, picture.changedTop = y;
        picture.changedRight = x + width, picture.changedBottom = y + height;
    } else {
        picture.changedLeft = std::min(picture.changedLeft, x);
        picture.changedTop = std::min(picture.changedTop, y);
        picture.changedRight = std::max(picture.changedRight, x + width);
        picture.changedBottom = std::max(picture.changedBottom, y + height);
    }
    return true;
}

void HostPictureChangedClear(HostPicture& picture) {
    picture.changedLeft = picture.changedTop = picture.changedRight = picture.changedBottom = 0;
}
