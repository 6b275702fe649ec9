/*
 * Clips rectangles of 8-bit pixels, turns them into opaque 32-bit colours and keeps a list of what
 * changed. A blit is clipped first and only the resulting area is converted, so the conversion
 * checks no bounds and relies on the clip having run. Neither step knows of HostPicture, so a
 * caller can convert straight into memory of its own with another row pitch. The list of changes
 * stands apart: HostPictureBlit adds nothing to it.
 */
#include "platform/host/host_picture.h"

#include <algorithm>

void HostPictureResize(HostPicture& picture, int32_t width, int32_t height) {
    picture.width = std::max(width, 0);
    picture.height = std::max(height, 0);
    picture.pixels.assign(size_t(picture.width) * size_t(picture.height), 0xFF000000u);
}

bool HostBlitClip(const HostBlit& blit, int32_t pictureWidth, int32_t pictureHeight, HostBlitArea* area) {
    // The target is clipped to the picture and the source to non-negative coordinates, in step.
    int32_t left = blit.left, top = blit.top, x = blit.x, y = blit.y;
    // Cutting pixels off one side moves the other side along: left -3 with x 10 becomes left 0
    // with x 13.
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

void HostBlitConvert(const HostBlit& blit, const HostBlitArea& area, uint32_t* to, int32_t pitchBytes) {
    auto* row = reinterpret_cast<uint8_t*>(to);
    for (int32_t y = 0; y < area.height; y++, row += pitchBytes) {
        // The source has one byte per pixel, so left is added as bytes, and the factors are
        // widened before multiplying so that large pictures do not overflow 32 bits.
        const uint8_t* from = blit.bits + size_t(area.top + y) * size_t(blit.pitch) + size_t(area.left);
        auto* pixels = reinterpret_cast<uint32_t*>(row);
        for (int32_t i = 0; i < area.width; i++)
            pixels[i] = 0xFF000000u | blit.palette[from[i]];
    }
}

bool HostPictureBlit(HostPicture& picture, const HostBlit& blit) {
    if (blit.bits == nullptr || blit.palette == nullptr) return false;
    HostBlitArea area;
    if (!HostBlitClip(blit, picture.width, picture.height, &area)) return true;
    HostBlitConvert(blit, area,
                    picture.pixels.data() + size_t(area.y) * size_t(picture.width) + size_t(area.x),
                    picture.width * 4);
    return true;
}

void HostChangedAdd(HostChangedRects& changed, const HostRect& rect) {
    if (changed.count < HostChangedLimit) {
        changed.rects[changed.count++] = rect;
        return;
    }
    // The list is full, so the first entry grows around all the others and the new one; the 257th
    // add leaves a count of 1.
    HostRect& around = changed.rects[0];
    for (int32_t i = 1; i < changed.count; i++) {
        const HostRect& other = changed.rects[i];
        around = {std::min(around.left, other.left), std::min(around.top, other.top),
                  std::max(around.right, other.right), std::max(around.bottom, other.bottom)};
    }
    around = {std::min(around.left, rect.left), std::min(around.top, rect.top),
              std::max(around.right, rect.right), std::max(around.bottom, rect.bottom)};
    changed.count = 1;
}

void HostChangedClear(HostChangedRects& changed) {
    changed.count = 0;
}
