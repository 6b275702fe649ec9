#pragma once
// Where a land tool can act for sure: a point of the main view over the centre of a tile of the
// park's own with nothing on it but its surface, whose eight neighbours are the park's too.
#include "core/land_rights.h"
#include "core/map.h"
#include "paint/screen_pick.h"
#include "ui/window.h"
#include "ui/window_manager.h"

// Searched from 60 pixels below the view's top; x is -1 when the view shows no such tile.
// (LandOwnedCheck answers true when the land is not the park's.)
inline ScreenPoint BareOwnedLandOnScreen() {
    const WindowRecord* view = MainWindowGet();
    for (int y = view->y + 60; y < view->y + view->height - 8; y += 8)
        for (int x = view->x + 40; x < view->x + view->width - 40; x += 8) {
            const TilePart part = ScreenToTileQuarterOrCentre(x, y);
            if (part.x == PickNone || part.part != 4) continue;
            const MapElement* first = MapTileFirstAt(part.x, part.y);
            bool bare = first != nullptr && first->IsLastForTile();
            for (int dx = -32; dx <= 32 && bare; dx += 32)
                for (int dy = -32; dy <= 32 && bare; dy += 32)
                    bare = !LandOwnedCheck(part.x + dx, part.y + dy);
            if (bare) return {x, y};
        }
    return {-1, -1};
}
