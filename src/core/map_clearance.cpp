/*
 * Tests a planned box or wall against the records on one tile, in store order, and stops at the
 * first one that blocks it. Both checks return true for blocked, and the helpers that set
 * GameCommandErrorText return true as well, so a blocking test can set its message and end the
 * walk in one expression. ClearanceResult is reset at the start of each check, so a caller must
 * read it before making the next one.
 */
#include "core/map_clearance.h"

#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/small_scenery.h"
#include "gfx/text_format.h"
#include "rides/ride.h"
#include "rides/track.h"

uint8_t ClearanceResult;

namespace {

// Building needs a tile of land on every side: the outer ring of tiles is off limits.
constexpr int32_t ClearanceWorldMin = TileSize;
// With 32 units per tile the range is 32 to 4063, which is tiles 1 to 126.
constexpr int32_t ClearanceWorldMax = (MapSize - 1) * TileSize - 1;
// How far below a corner a box with the relaxing bit may start.
constexpr int RelaxedGroundDepth = 8;

// The slope's five low bits that raise each corner twice.
constexpr uint8_t DoublyRaisedSlope[4] = {0x1b, 0x17, 0x1e, 0x1d};

// Indexed by EntranceKind; ClearanceErrorSet checks the range first.
constexpr uint16_t EntranceInTheWayText[3] = {TextRideEntranceInTheWay, TextRideExitInTheWay,
                                              TextParkEntranceInTheWay};

bool InsideBuildableArea(int32_t x, int32_t y) {
    return x >= ClearanceWorldMin && x <= ClearanceWorldMax && y >= ClearanceWorldMin &&
           y <= ClearanceWorldMax;
}

bool Fail(uint16_t text) {
    GameCommandErrorText = text;
    return true;
}

bool FailWith(const MapElement& element) {
    ClearanceErrorSet(element);
    return true;
}

// A name of 0xffff means there is none, and the general message is used instead.
void NamedThingInTheWay(uint16_t nameText) {
    if (nameText == 0xffff) {
        GameCommandErrorText = TextObjectInTheWay;
        return;
    }
    GameCommandErrorText = TextNamedThingInTheWay;
    FormatArgsSet16(0, nameText);
}

// The short name of the type of a track record's ride, or 0xffff when the record names no ride.
uint16_t TrackRideTypeName(const MapElement& track) {
    // Both the ride number and its type are range-checked before they are used, so a record with a
    // bad ride still gets a message.
    uint8_t ride = track.TrackRide();
    if (ride >= RideCount) return 0xffff;
    uint8_t rideType = GameState.rideArray[ride].type;
    if (rideType >= RideTypeCount) return 0xffff;
    return uint16_t(TextRideTypeNameFirst + rideType);
}

// Walks the tile's run; the buildable area check keeps the tile inside the map.
template <typename Visit> bool ForEachTileRecord(int32_t x, int32_t y, Visit visit) {
    // There is no null test here, so callers must have passed InsideBuildableArea first.
    uint32_t index = MapElementIndex(MapTileFirstAt(x, y));
    for (; index < uint32_t(MapElementCount); index++) {
        const MapElement& element = GameState.mapElementStore[index];
        if (visit(element)) return true;
        if (element.IsLastForTile()) break;
    }
    return false;
}

// The water test comes first and applies even when the quarter byte turns the ground test off.
bool SurfaceBlocks(const MapElement& surface, uint8_t base, uint8_t top, uint8_t quarterByte) {
    int water = surface.SurfaceWaterLevel() * 4;
    // With ground at 14 and water level 5, the water stands at 20. A box from 16 to 20 is only
    // flagged as in water, while one from 16 to 24 sticks out and is blocked.
    if (water != 0 && base < water && top > surface.baseHeight) {
        ClearanceResult |= ClearancePartlyInWater;
        if (top > water) return Fail(TextPartlyAboveBelowWater);
    }
    if ((quarterByte & ClearanceNoGroundTest) == ClearanceNoGroundTest) return false;
    // The whole box lies below the surface's base, so its corners need no test.
    if (top <= surface.baseHeight) {
        ClearanceResult = uint8_t((ClearanceResult | ClearanceUnderground) & ~ClearanceAboveGround);
        return false;
    }
    for (uint8_t corner = 0; corner < 4; corner++) {
        if (!(quarterByte & (1 << corner))) continue;
        int cornerHeight = SurfaceCornerHeight(surface, corner);
        bool relaxed = (quarterByte & (0x10 << corner)) != 0;
        // For a box starting at 16, a corner at 20 blocks it unless that corner's relaxing bit is
        // set; a corner at 28 blocks it even then.
        if ((!relaxed && base < cornerHeight) || base + RelaxedGroundDepth < cornerHeight)
            return FailWith(surface);
    }
    return false;
}

// Ranges that only touch do not overlap: a box from 20 to 24 fits on a record that ends at 20.
bool OverlapsHeight(const MapElement& element, uint8_t base, uint8_t top) {
    return base < element.clearanceHeight && top > element.baseHeight;
}

bool BlocksWall(const MapElement& element, uint8_t edge) {
    // Turns the map edge into the piece's own frame: edge 0 of a piece with direction 1 is its
    // edge 3. Path edges are stored unturned, so the path case uses edge itself.
    uint8_t relativeEdge = uint8_t((edge - element.Direction()) & 3);
    switch (element.Type()) {
    case MapElementTypeEntrance:
        return true;
    case MapElementTypePath:
        return (element.PathEdges() & (1 << edge)) != 0;
    case MapElementTypeLargeScenery:
        return !LargeSceneryAllowsWall(element, relativeEdge);
    case MapElementTypeTrack:
        return !TrackPieceAllowsWall(element, relativeEdge);
    default:
        return false; // small scenery, and walls, which the wall command tests itself
    }
}

} // namespace

// Slope 0x1b raises corner 0 by 8, corners 1 and 3 by 4, and leaves corner 2 at the base.
uint8_t SurfaceCornerHeight(const MapElement& surface, uint8_t corner) {
    uint8_t slope = surface.SurfaceSlope();
    int height = surface.baseHeight;
    if (slope & (1 << (corner & 3))) height += 4;
    if (slope == DoublyRaisedSlope[corner & 3]) height += 4;
    return uint8_t(height);
}

bool MapClearanceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t clearanceHeight,
                       uint8_t quarterByte) {
    ClearanceResult = ClearanceAboveGround;
    if (!InsideBuildableArea(x, y)) return Fail(TextOffEdgeOfMap);
    uint8_t quarters = quarterByte & MapElementQuartersMask;
    return ForEachTileRecord(x, y, [&](const MapElement& element) {
        if (element.Type() == MapElementTypeSurface) {
            return SurfaceBlocks(element, baseHeight, clearanceHeight, quarterByte);
        }
        // A marked surface no longer reads as type surface, so it passes the test above and is
        // skipped here, ground test included.
        if (element.IsMarked() || element.IsGhost() || !OverlapsHeight(element, baseHeight, clearanceHeight))
            return false;
        // Records in other quarters can share the height range; the message is set only when a
        // quarter is shared.
        return (element.Quarters() & quarters) != 0 && FailWith(element);
    });
}

bool WallClearanceCheck(int32_t x, int32_t y, uint8_t baseHeight, uint8_t clearanceHeight, uint8_t edge) {
    ClearanceResult = ClearanceAboveGround;
    if (!InsideBuildableArea(x, y)) return Fail(TextOffEdgeOfMap);
    edge &= 3;
    return ForEachTileRecord(x, y, [&](const MapElement& element) {
        // Land is not tested, so a wall is never refused for the ground under it, and a record
        // that fills no quarter is passed over.
        if (element.Type() == MapElementTypeSurface || element.IsMarked() || element.Quarters() == 0 ||
            !OverlapsHeight(element, baseHeight, clearanceHeight))
            return false;
        return BlocksWall(element, edge) && FailWith(element);
    });
}

void ClearanceErrorSet(const MapElement& element) {
    switch (element.Type()) {
    case MapElementTypeSurface:
        GameCommandErrorText = TextRaiseOrLowerLandFirst;
        return;
    case MapElementTypePath:
        GameCommandErrorText = TextFootpathInTheWay;
        return;
    case MapElementTypeTrack:
        NamedThingInTheWay(TrackRideTypeName(element));
        return;
    case MapElementTypeSmallScenery:
        NamedThingInTheWay(SmallSceneryNameText(element.SmallSceneryType()));
        return;
    case MapElementTypeLargeScenery:
        NamedThingInTheWay(uint16_t(TextLargeSceneryNameFirst + element.LargeSceneryObject()));
        return;
    case MapElementTypeEntrance:
        GameCommandErrorText = element.EntranceKindOf() < 3 ? EntranceInTheWayText[element.EntranceKindOf()]
                                                            : TextObjectInTheWay;
        return;
    // Walls end up here, as they have no message of their own.
    default:
        GameCommandErrorText = TextObjectInTheWay;
        return;
    }
}
