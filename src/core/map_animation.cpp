/*
 * Runs two kinds of upkeep on the map. AnimatedObjectsStep goes through the animation list in
 * GameState, and the handler for each entry's type looks its map record up again, asks for a
 * redraw of the moving part and reports whether the entry stays. Entries hold a position and a
 * type instead of a pointer, so they survive records moving within the store. MapTileStep works
 * without the list: it visits a few tiles per call in a scattered order, grows or cuts their
 * grass, ages small scenery and starts fountain jets.
 */
#include "core/map_animation.h"

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land_rights.h"
#include "core/map.h"
#include "core/random.h"
#include "paint/paint_run.h"
#include "ui/viewport.h"

namespace {

constexpr uint8_t QueuePathType = 0;
constexpr uint8_t SlopeSteep = 0x10;

// Track pieces that animate.
constexpr uint8_t TrackWaterfalls = 0x70;
constexpr uint8_t TrackRapids = 0x71;
constexpr uint8_t TrackOnRidePhoto = 0x72;
constexpr uint8_t TrackWhirlpool = 0x78;

// SmallSceneryAnimation keeps entries only for these types; an entry on scenery of another type is
// dropped at the next step.
constexpr uint8_t AnimatedSceneryTypes[] = {0x2b, 0x56, 0x4f, 0x3a};

// What a handler found: keep the record, or drop it because its map record is gone.
enum class AnimationResult { Keep, Remove };

// Which views a handler redraws.
enum class AnimationViews { Zoom0, Zoom01 };

// The record of a type at exactly a base height on the tile at world x, y, or null.
template <typename Match>
MapElement* AnimatedRecordFind(int32_t x, int32_t y, uint8_t baseHeight, uint8_t type, Match match) {
    // Null for a position off the map, which skips the loop and reports the record as gone.
    MapElement* element = MapTileFirstAt(x, y);
    for (int walked = 0; element != nullptr && walked < MapElementCount; walked++, element++) {
        // The type is tested before match runs, because the matchers use typed accessors that
        // assert the record's type.
        if (!element->IsMarked() && element->Type() == type && element->baseHeight == baseHeight &&
            match(*element))
            return element;
        if (element->IsLastForTile()) break;
    }
    return nullptr;
}

// Takes bottom before top, while the viewport calls take top before bottom; the swap happens here.
void Redraw(AnimationViews views, int32_t x, int32_t y, int32_t bottom, int32_t top) {
    if (views == AnimationViews::Zoom0)
        MapPositionRangeInvalidateZoom0(x, y, top, bottom);
    else
        MapPositionRangeInvalidateZoom01(x, y, top, bottom);
}

struct BandAnimation {
    uint8_t elementType;
    int32_t bottom; // world z above the record's base
    int32_t top;
};

// The band is given in world z above the record's base. A waterfall at base height 10 has its base
// at 40, so its band of 14 to 46 redraws 54 to 86.
AnimationResult TrackBandAnimation(const MapAnimation& animation, uint8_t trackType, int32_t bottom,
                                   int32_t top) {
    const MapElement* track =
        AnimatedRecordFind(animation.x, animation.y, animation.baseHeight, MapElementTypeTrack,
                           [trackType](const MapElement& e) { return e.TrackType() == trackType; });
    if (track == nullptr) return AnimationResult::Remove;
    const int32_t base = animation.baseHeight * HeightUnitWorldZ;
    Redraw(AnimationViews::Zoom0, animation.x, animation.y, base + bottom, base + top);
    return AnimationResult::Keep;
}

AnimationResult RideEntranceAnimation(const MapAnimation& animation) {
    const MapElement* entrance = AnimatedRecordFind(
        animation.x, animation.y, animation.baseHeight, MapElementTypeEntrance,
        [](const MapElement& e) { return e.EntranceKindOf() == EntranceKindRideEntrance; });
    if (entrance == nullptr) return AnimationResult::Remove;
    const int32_t base = animation.baseHeight * HeightUnitWorldZ;
    Redraw(AnimationViews::Zoom0, animation.x, animation.y, base + 40, base + 56);
    return AnimationResult::Keep;
}

// An entry stays listed while its screen faces away, since turning the view can bring it round
// again. With banner direction 3 and rotation 2 the sum 5 wraps to 1, so the screen is redrawn.
AnimationResult QueueLineAnimation(const MapAnimation& animation) {
    const MapElement* path = AnimatedRecordFind(
        animation.x, animation.y, animation.baseHeight, MapElementTypePath,
        [](const MapElement& e) { return e.PathType() == QueuePathType && e.PathHasQueueBanner(); });
    if (path == nullptr) return AnimationResult::Remove;
    // Only the screens that face the viewer show their moving text.
    const uint8_t facing = (path->PathQueueBannerDirection() + CurrentRotation) & 3;
    if (facing == 1 || facing == 2) {
        const int32_t base = animation.baseHeight * HeightUnitWorldZ;
        Redraw(AnimationViews::Zoom0, animation.x, animation.y, base + 16, base + 30);
    }
    return AnimationResult::Keep;
}

AnimationResult SmallSceneryAnimation(const MapAnimation& animation) {
    const MapElement* scenery = AnimatedRecordFind(animation.x, animation.y, animation.baseHeight,
                                                   MapElementTypeSmallScenery, [](const MapElement& e) {
                                                       for (uint8_t type : AnimatedSceneryTypes)
                                                           if (e.SmallSceneryType() == type) return true;
                                                       return false;
                                                   });
    if (scenery == nullptr) return AnimationResult::Remove;
    // Redraws on even steps only; the entry is kept on odd ones too.
    if ((GameState.stepCounter & 1) == 0)
        Redraw(AnimationViews::Zoom0, animation.x, animation.y, scenery->baseHeight * HeightUnitWorldZ,
               scenery->clearanceHeight * HeightUnitWorldZ);
    return AnimationResult::Keep;
}

AnimationResult ParkEntranceAnimation(const MapAnimation& animation) {
    const MapElement* entrance = AnimatedRecordFind(
        animation.x, animation.y, animation.baseHeight, MapElementTypeEntrance, [](const MapElement& e) {
            // Only the middle record matches, so an entry placed on a side part is removed.
            return e.EntranceKindOf() == EntranceKindParkEntrance && e.ParkEntrancePart() == 0;
        });
    if (entrance == nullptr) return AnimationResult::Remove;
    const int32_t base = animation.baseHeight * HeightUnitWorldZ;
    Redraw(AnimationViews::Zoom0, animation.x, animation.y, base + 48, base + 64);
    return AnimationResult::Keep;
}

AnimationResult WaterfallsAnimation(const MapAnimation& animation) {
    return TrackBandAnimation(animation, TrackWaterfalls, 14, 46);
}

AnimationResult RapidsAnimation(const MapAnimation& animation) {
    return TrackBandAnimation(animation, TrackRapids, 14, 18);
}

AnimationResult WhirlpoolAnimation(const MapAnimation& animation) {
    return TrackBandAnimation(animation, TrackWhirlpool, 14, 18);
}

// The photo section flashes while its timer runs down; the record goes when the timer is out.
AnimationResult OnRidePhotoAnimation(const MapAnimation& animation) {
    MapElement* track =
        AnimatedRecordFind(animation.x, animation.y, animation.baseHeight, MapElementTypeTrack,
                           [](const MapElement& e) { return e.TrackType() == TrackOnRidePhoto; });
    if (track == nullptr) return AnimationResult::Remove;
    // Redrawn before the timer is tested, so the step that finds the timer at 0 still repaints the
    // section. A timer of 3 gives four redraws, and the entry goes with the last.
    Redraw(AnimationViews::Zoom01, animation.x, animation.y, track->baseHeight * HeightUnitWorldZ,
           track->clearanceHeight * HeightUnitWorldZ);
    const uint8_t timer = track->TrackPieceData();
    if (timer == 0) return AnimationResult::Remove;
    track->SetTrackPieceData(uint8_t(timer - 1));
    return AnimationResult::Keep;
}

using MapAnimationHandler = AnimationResult (*)(const MapAnimation&);
// Indexed by MapAnimationType, so the rows must stay in the order of that enum and a new type
// needs a row here.
constexpr MapAnimationHandler MapAnimationTable[MapAnimationTypeCount] = {
    RideEntranceAnimation, QueueLineAnimation, SmallSceneryAnimation, ParkEntranceAnimation,
    WaterfallsAnimation,   RapidsAnimation,    OnRidePhotoAnimation,  WhirlpoolAnimation,
};

// Caps a stored count above the capacity, so loops over the list stay within its 1000 entries.
uint16_t AnimationCount() {
    const uint16_t count = GameState.mapAnimationCount;
    return count > MapAnimationCapacity ? uint16_t{MapAnimationCapacity} : count;
}

// Closes the gap by shifting, which keeps the remaining entries in order. The index must be below
// count.
void AnimationRemove(int index, int count) {
    for (int i = index; i + 1 < count; i++)
        GameState.mapAnimationList[i] = GameState.mapAnimationList[i + 1];
    GameState.mapAnimationCount = uint16_t(count - 1);
}

// Tile x from the cursor's even bits and tile y from its odd bits, each read lowest bit first as the
// most significant: neighbouring cursor values land far apart on the map.
struct TilePosition {
    int x;
    int y;
};
// Cursor 1 gives tile (64, 0), 2 gives (0, 64), 3 gives (64, 64) and 4 gives (32, 0). Each of the
// 14 cursor bits lands on its own tile bit, so a full round of the cursor visits every tile
// exactly once.
TilePosition MapTileStepTile(uint16_t cursor) {
    TilePosition tile{0, 0};
    for (int bit = 0; bit < 7; bit++) {
        tile.x |= ((cursor >> (2 * bit)) & 1) << (6 - bit);
        tile.y |= ((cursor >> (2 * bit + 1)) & 1) << (6 - bit);
    }
    return tile;
}

void GrassRedraw(int32_t x, int32_t y, const MapElement& surface) {
    const int32_t base = surface.baseHeight * HeightUnitWorldZ;
    MapPositionRangeInvalidate(x, y, base + 16, base);
}

// Anything but a wall standing in the grass keeps it cut.
bool GrassCovered(const MapElement* surface) {
    const int32_t bottom = surface->baseHeight;
    // The space the grass needs above the base, in height units: 4, or 8 on a steep slope.
    const int32_t top = bottom + ((surface->SurfaceSlope() & SlopeSteep) ? 8 : 4);
    const MapElement* element = surface;
    // The last-of-tile flag is tested before moving on, so the surface itself is not compared and
    // the walk stays in this tile's run.
    for (int walked = 0; walked < MapElementCount && !element->IsLastForTile(); walked++) {
        element++;
        if (element->Type() == MapElementTypeWall) continue;
        // Touching is not covering: over flat grass at base 14 the range is 14 to 18, and a path
        // starting at 18 leaves it free.
        if (element->baseHeight < top && element->clearanceHeight > bottom) return true;
    }
    return false;
}

// The high nibble of the grass byte counts visits. From 0x01 it wraps on the 16th visit and sets
// the half-cycle flag; the second half takes 9 to 16 visits, depending on the random start, and
// then the length goes up by one.
void GrassStep(int32_t x, int32_t y, MapElement& surface) {
    if (surface.SurfaceStyle() != 0) return;
    // Water level counts in steps of 4 height units: level 5 stands at 20 and drowns grass on a
    // base of 16.
    if (surface.SurfaceWaterLevel() * 4 > surface.baseHeight) {
        surface.SetSurfaceGrassLength(GrassCut);
        GrassRedraw(x, y, surface);
        return;
    }
    const uint8_t grass = surface.SurfaceGrassLength();
    if (!(surface.SurfaceOwnership() & OwnershipLandOwned) || GrassCovered(&surface)) {
        // Only the length bits are compared, so grass that is already cut is not redrawn because
        // of its counter.
        if ((grass & GrassLengthMask) != GrassCut) {
            surface.SetSurfaceGrassLength(GrassCut);
            GrassRedraw(x, y, surface);
        }
        return;
    }
    const uint8_t grown = uint8_t(grass + GrassCounterStep);
    // The sum is larger unless the byte overflowed, so this is the ordinary visit: only the
    // counter moved and no redraw is needed.
    if (grown > grass) {
        surface.SetSurfaceGrassLength(grown);
        return;
    }
    // The counter has just wrapped to 0. Flipping the flag tells the halves apart: 0xf1 becomes
    // 0x01 and then 0x09, the middle; 0xf9 becomes 0x09 and then 0x01, the end.
    const uint8_t flagged = grown ^ GrassHalfCycle;
    if (flagged & GrassHalfCycle) {
        // Half way: the counter restarts at a random point, so tiles drift apart.
        surface.SetSurfaceGrassLength(uint8_t(flagged | (RandomNext() & 0x70)));
        return;
    }
    uint8_t length = flagged & GrassLengthMask;
    if (length < GrassLengthLongest) length++;
    surface.SetSurfaceGrassLength(length);
    GrassRedraw(x, y, surface);
}

// Expects the first record of the tile's run, and handles the last record before it stops.
void TileRecordsStep(int32_t x, int32_t y, MapElement* element) {
    for (int walked = 0; walked < MapElementCount; walked++, element++) {
        if (element->IsMarked()) {
            // A record a command is rewriting is left alone.
        } else if (element->Type() == MapElementTypeSmallScenery) {
            const uint8_t age = element->SmallSceneryAge();
            // The age stops at 255, because a wrap to 0 would make old scenery new again.
            if (age < 0xff) element->SetSmallSceneryAge(uint8_t(age + 1));
        } else if (element->Type() == MapElementTypePath && element->PathAddition() == PathAdditionFountain) {
            FountainJetsStart(x, y, element->baseHeight);
        }
        if (element->IsLastForTile()) return;
    }
}

} // namespace

// Positions are compared exactly, so two points on one tile count as different entries.
void MapAnimationAdd(int32_t x, int32_t y, uint8_t baseHeight, uint8_t type) {
    if (type >= MapAnimationTypeCount || !WorldInMap(x, y)) return;
    const int count = AnimationCount();
    for (int i = 0; i < count; i++) {
        const MapAnimation& listed = GameState.mapAnimationList[i];
        // A repeat must not be listed: two entries for one photo section would run its timer down
        // twice as fast.
        if (listed.x == x && listed.y == y && listed.baseHeight == baseHeight && listed.type == type) return;
    }
    if (count >= MapAnimationCapacity) return;
    GameState.mapAnimationList[count] = {baseHeight, type, uint16_t(x), uint16_t(y)};
    GameState.mapAnimationCount = uint16_t(count + 1);
}

void AnimatedObjectsStep() {
    int count = AnimationCount();
    // The index moves on only when an entry is kept, because a removal slides the next entry into
    // the same place.
    for (int index = 0; index < count;) {
        const MapAnimation animation = GameState.mapAnimationList[index];
        // A record read from a file may name a type or a tile that does not exist.
        const bool known = animation.type < MapAnimationTypeCount && WorldInMap(animation.x, animation.y);
        // The known test comes first, so an unknown type is never used as an index into the table.
        if (known && MapAnimationTable[animation.type](animation) == AnimationResult::Keep) {
            index++;
            continue;
        }
        AnimationRemove(index, count);
        count--;
    }
    // Written back even when nothing was removed, which also stores the capped count.
    GameState.mapAnimationCount = uint16_t(count);
}

void MapTileStep() {
    for (int visit = 0; visit < MapTileStepTilesPerStep; visit++) {
        const uint16_t cursor = GameState.mapTileStepCursor & MapTileStepCursorMask;
        // Moved on before the visit, so a skipped tile does not hold the cursor back. At ten tiles
        // per call, a round of the map takes about 1639 calls.
        GameState.mapTileStepCursor = uint16_t((cursor + 1) & MapTileStepCursorMask);
        const TilePosition tile = MapTileStepTile(cursor);
        const int32_t x = tile.x * TileSize;
        const int32_t y = tile.y * TileSize;
        MapElement* surface = MapTileFirst(tile.x, tile.y);
        if (surface == nullptr) continue;
        // GrassStep uses surface accessors, so the type must be known here; the other records of
        // the tile are stepped either way.
        if (surface->Type() == MapElementTypeSurface && !surface->IsMarked()) GrassStep(x, y, *surface);
        TileRecordsStep(x, y, surface);
    }
}
