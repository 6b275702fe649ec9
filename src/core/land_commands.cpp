// The landscaping commands: one tile's height and slope (1), surface and edge styles over an area
// (19), raising and lowering an area (22, 23) and raising or lowering with smoothing (24).
#include <algorithm>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/land_rights.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/map_clearance.h"
#include "core/walls.h"
#include "park/finance.h"
#include "park/pause.h"
#include "rides/ride.h"
#include "ui/sound.h"

// clang-format off
const uint8_t LandRaiseSlopeTable[LandModeCount][32] = {
    {0x01, 0x1b, 0x03, 0x1b, 0x05, 0x21, 0x07, 0x21, 0x09, 0x1b, 0x0b, 0x1b, 0x0d, 0x21, 0x20, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x23, 0x18, 0x19, 0x1a, 0x3b, 0x1c, 0x29, 0x24, 0x1f},
    {0x02, 0x03, 0x17, 0x17, 0x06, 0x07, 0x17, 0x17, 0x0a, 0x0b, 0x22, 0x22, 0x0e, 0x20, 0x22, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1a, 0x23, 0x1c, 0x28, 0x26, 0x1f},
    {0x04, 0x05, 0x06, 0x07, 0x1e, 0x24, 0x1e, 0x24, 0x0c, 0x0d, 0x0e, 0x20, 0x1e, 0x24, 0x1e, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x26, 0x18, 0x19, 0x1a, 0x21, 0x1c, 0x2c, 0x3e, 0x1f},
    {0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x20, 0x1d, 0x1d, 0x28, 0x28, 0x1d, 0x1d, 0x28, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x22, 0x18, 0x19, 0x1a, 0x29, 0x1c, 0x3d, 0x2c, 0x1f},
    {0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
     0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x22, 0x20, 0x20, 0x20, 0x21, 0x20, 0x28, 0x24, 0x20},
};
const uint8_t LandLowerSlopeTable[LandModeCount][32] = {
    {0x2e, 0x00, 0x2e, 0x02, 0x3e, 0x04, 0x3e, 0x06, 0x2e, 0x08, 0x2e, 0x0a, 0x3e, 0x0c, 0x3e, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x06, 0x18, 0x19, 0x1a, 0x0b, 0x1c, 0x0c, 0x3e, 0x1f},
    {0x2d, 0x2d, 0x00, 0x01, 0x2d, 0x2d, 0x04, 0x05, 0x3d, 0x3d, 0x08, 0x09, 0x3d, 0x3d, 0x0c, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x07, 0x18, 0x19, 0x1a, 0x09, 0x1c, 0x3d, 0x0c, 0x1f},
    {0x2b, 0x3b, 0x2b, 0x3b, 0x00, 0x01, 0x02, 0x03, 0x2b, 0x3b, 0x2b, 0x3b, 0x08, 0x09, 0x0a, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x03, 0x18, 0x19, 0x1a, 0x3b, 0x1c, 0x09, 0x0e, 0x1f},
    {0x27, 0x27, 0x37, 0x37, 0x27, 0x27, 0x37, 0x37, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x0f,
     0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x37, 0x18, 0x19, 0x1a, 0x03, 0x1c, 0x0d, 0x06, 0x1f},
    {0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0b, 0x00, 0x0d, 0x0e, 0x00},
};
// clang-format on

namespace {

// Every corner of the tile.
constexpr uint8_t AllQuarters = 0x0f;

// The land may not stand so high that a sloped or steep tile would poke above the highest base.
constexpr uint8_t SlopedLandHighest = LandHeightHighest;
constexpr uint8_t SteepLandHighest = LandHeightHighest - LandStep;

// Smoothing walks rings around the area while a ring's sides stay this short.
constexpr int SmoothRingSideLongest = 16;
// The height difference a ring tile may keep from the area: this much more per ring outwards at
// the ring's corners, and half as much along the area's sides.
constexpr int SmoothAllowancePerRing = 8;
constexpr int SmoothAllowanceStep = 4;

// The slopes land can take: one to three raised corners, two opposite ones, or a steep corner.
bool SlopeValid(uint32_t slope) {
    if (slope < SlopeCornersMask) return true;
    return slope == 0x17 || slope == 0x1b || slope == 0x1d || slope == 0x1e;
}

// Calls `visit` on each record of the tile after its surface until it returns true.
template <typename Visit> bool ForEachRecordAfter(MapElement& surface, Visit visit) {
    uint32_t index = MapElementIndex(&surface);
    while (!GameState.mapElementStore[index].IsLastForTile() && ++index < uint32_t(MapElementCount)) {
        if (visit(GameState.mapElementStore[index])) return true;
    }
    return false;
}

bool FailWith(const MapElement& element) {
    ClearanceErrorSet(element);
    return true;
}

// How far a track record's supports would have to reach down to the new land.
bool TrackSupportsTooLong(const MapElement& track, int32_t newHeight) {
    const int32_t reach = track.clearanceHeight - newHeight;
    if (reach < 0) return false;
    const uint8_t ride = track.TrackRide();
    if (ride >= RideCount) return false;
    const uint8_t rideType = GameState.rideArray[ride].type;
    if (rideType >= RideTypeCount) return false;
    const uint8_t limit = RideTypeSupportHeightLimit(rideType);
    return limit != RideSupportHeightUnlimited && reach / 4 > limit;
}

// The checks that keep a tile's land from moving to newHeight..newTop: what stands on the tile and
// what the new land would run into. True (with the message) when blocked.
bool LandChangeBlocked(MapElement& surface, int32_t x, int32_t y, uint8_t newHeight, uint8_t newTop) {
    const bool sceneryBlocks = ForEachRecordAfter(surface, [](const MapElement& element) {
        const uint8_t type = element.Type();
        if (type == MapElementTypeSmallScenery) return FailWith(element);
        if (type == MapElementTypeLargeScenery && LargeSceneryNeedsLevelLand(element))
            return FailWith(element);
        return false;
    });
    if (sceneryBlocks) return true;

    const bool supportsBlock = ForEachRecordAfter(surface, [&](const MapElement& element) {
        if (element.Type() != MapElementTypeTrack || !TrackSupportsTooLong(element, newHeight)) return false;
        GameCommandErrorText = TextSupportsCannotExtend;
        return true;
    });
    if (supportsBlock) return true;

    // A water ride's track floats: the land must stay a step below the water.
    const int32_t water = surface.SurfaceWaterLevel() * 4;
    if (surface.SurfaceHasWaterRideTrack() && water != 0 && newTop > water - LandStep) {
        const MapElement* next = nullptr;
        ForEachRecordAfter(surface, [&](const MapElement& element) {
            next = &element;
            return true;
        });
        if (next != nullptr) return FailWith(*next);
        GameCommandErrorText = TextObjectInTheWay;
        return true;
    }

    surface.SetMarked(true);
    const bool boxBlocked = MapClearanceCheck(x, y, newHeight, newTop, AllQuarters);
    surface.SetMarked(false);
    if (boxBlocked) return true;

    // The surface heads its run even above a path in a tunnel: what starts below the land must stay
    // below it, what starts on or above it must stay above.
    const uint8_t landHeight = surface.baseHeight;
    return ForEachRecordAfter(surface, [&](const MapElement& element) {
        if (element.Type() == MapElementTypeWall || element.IsGhost()) return false;
        const bool buried = element.baseHeight < landHeight;
        const bool blocks = buried ? element.clearanceHeight > newHeight : element.baseHeight < newTop;
        return blocks && FailWith(element);
    });
}

int32_t SetLandHeight(int32_t x, int32_t y, int32_t height, uint8_t slope, uint16_t flags) {
    GameCommandArgs args;
    args.x = x;
    args.y = y;
    args.values[0] = uint32_t(height);
    args.values[1] = slope;
    return GameCommandExecute(GameCommand::SetLandHeightCommand, flags, args);
}

// Moves the tile at x, y one step through a slope table's entry for its current slope: through
// SetLandHeightCommand, so every check of a single tile applies.
int32_t LandStepThroughTable(int32_t x, int32_t y, const uint8_t (&table)[32], int direction,
                             uint16_t flags) {
    const MapElement& surface = *MapSurfaceAt(x, y);
    const uint8_t entry = table[surface.SurfaceSlope()];
    const int32_t height = surface.baseHeight + ((entry & SlopeTableBaseMoves) ? direction * LandStep : 0);
    return SetLandHeight(x, y, height, entry & SlopeMask, flags);
}

// Sums command costs; remembers whether anything at all succeeded.
struct CostTotal {
    int32_t total = 0;
    bool anySucceeded = false;
    void Add(int32_t cost) {
        if (cost == GameCommandFailure) return;
        total += cost;
        anySucceeded = true;
    }
};

bool OutermostApply(uint16_t flags) {
    return (flags & GameCommandFlagApply) && GameCommandNesting == 1;
}

void PositionOnLand(int32_t x, int32_t y) {
    GameCommandPosition = {int16_t(x), int16_t(y), int16_t(SurfaceBaseZ(x, y))};
}

int32_t LandRaiseOrLower(uint16_t flags, GameCommandArgs& args, bool raise) {
    PositionOnLand(args.x, args.y);
    MapArea area;
    if (!MapAreaFromArgs(args, area)) return GameCommandFailure;
    const uint32_t mode = args.values[2];
    if (mode >= uint32_t(LandModeCount)) return GameCommandFail(TextCannotChangeThis);
    if (OutermostApply(flags))
        SoundPlay(SoundLandMoved, SoundWhereMapPosition, args.x, args.y, SurfaceBaseZ(args.x, args.y));

    // Only the lowest (or highest) land of the area moves, so that an area levels out step by step.
    int32_t level = raise ? INT32_MAX : INT32_MIN;
    MapAreaForEachTile(area, [&](int32_t, int32_t, const MapElement& surface) {
        if (raise)
            level = std::min<int32_t>(level, surface.baseHeight);
        else
            level = std::max<int32_t>(level, SurfaceTopHeight(surface.baseHeight, surface.SurfaceSlope()));
    });
    CostTotal cost;
    MapAreaForEachTile(area, [&](int32_t x, int32_t y, const MapElement& surface) {
        if (raise && surface.baseHeight == level)
            cost.Add(LandStepThroughTable(x, y, LandRaiseSlopeTable[mode], 1, flags));
        else if (!raise && SurfaceTopHeight(surface.baseHeight, surface.SurfaceSlope()) >= level)
            cost.Add(LandStepThroughTable(x, y, LandLowerSlopeTable[mode], -1, flags));
    });
    PositionOnLand(args.x, args.y);
    return cost.anySucceeded ? cost.total : GameCommandFailure;
}

// A ring tile's corner is compared with a corner of the area tile nearest to it.
struct SmoothCorner {
    int8_t sideX; // -1: the ring's -x side, 1: its +x side
    int8_t sideY;
    uint8_t ringCorner;
    uint8_t areaCorner;
};
struct SmoothSide {
    uint8_t ringFirst;
    uint8_t areaFirst;
    uint8_t ringSecond;
    uint8_t areaSecond;
};
// The ring is walked corner tile, side, corner tile, side, ... from its -x -y corner; each side
// runs to the next corner tile.
constexpr SmoothCorner SmoothCorners[4] = {{-1, -1, 0, 2}, {-1, 1, 1, 3}, {1, 1, 2, 0}, {1, -1, 3, 1}};
constexpr SmoothSide SmoothSides[4] = {{1, 2, 0, 3}, {2, 3, 1, 0}, {3, 0, 2, 1}, {0, 1, 3, 2}};

struct LandSmoother {
    MapArea area;
    uint16_t flags;
    CostTotal& cost;

    // Moves the ring tile's corner one step towards the area corner when they lie further apart
    // than the allowance.
    void Pair(int32_t ringX, int32_t ringY, uint8_t ringCorner, uint8_t areaCorner, int allowance) {
        if (!WorldInMap(ringX, ringY)) return;
        const int32_t areaX = std::clamp(ringX, area.x1, area.x2);
        const int32_t areaY = std::clamp(ringY, area.y1, area.y2);
        const int ringHeight = SurfaceCornerHeight(*MapSurfaceAt(ringX, ringY), ringCorner);
        const int areaHeight = SurfaceCornerHeight(*MapSurfaceAt(areaX, areaY), areaCorner);
        if (ringHeight < areaHeight - allowance)
            cost.Add(LandStepThroughTable(ringX, ringY, LandRaiseSlopeTable[ringCorner], 1, flags));
        else if (ringHeight > areaHeight + allowance)
            cost.Add(LandStepThroughTable(ringX, ringY, LandLowerSlopeTable[ringCorner], -1, flags));
    }

    void Ring(int ring) {
        const int32_t reach = ring * TileSize;
        int allowance = SmoothAllowancePerRing * (ring - 1);
        auto cornerX = [&](int k) { return SmoothCorners[k].sideX < 0 ? area.x1 - reach : area.x2 + reach; };
        auto cornerY = [&](int k) { return SmoothCorners[k].sideY < 0 ? area.y1 - reach : area.y2 + reach; };
        for (int k = 0; k < 4; k++) {
            const int32_t startX = cornerX(k), startY = cornerY(k);
            Pair(startX, startY, SmoothCorners[k].ringCorner, SmoothCorners[k].areaCorner, allowance);
            const int32_t endX = cornerX((k + 1) & 3), endY = cornerY((k + 1) & 3);
            const int32_t stepX = endX > startX ? TileSize : endX < startX ? -TileSize : 0;
            const int32_t stepY = endY > startY ? TileSize : endY < startY ? -TileSize : 0;
            const SmoothSide& side = SmoothSides[k];
            for (int32_t x = startX + stepX, y = startY + stepY; x != endX || y != endY;
                 x += stepX, y += stepY) {
                Pair(x, y, side.ringFirst, side.areaFirst, allowance);
                // Before the area's stretch of the side the allowance narrows, past it it widens.
                const int32_t ahead = stepX != 0 ? (std::clamp(x, area.x1, area.x2) - x) * stepX
                                                 : (std::clamp(y, area.y1, area.y2) - y) * stepY;
                allowance += ahead > 0 ? -SmoothAllowanceStep : ahead < 0 ? SmoothAllowanceStep : 0;
                Pair(x, y, side.ringSecond, side.areaSecond, allowance);
            }
        }
    }

    void Rings() {
        const int width = (area.x2 - area.x1) / TileSize + 1;
        for (int ring = 1; width - 2 + 2 * ring <= SmoothRingSideLongest; ring++)
            Ring(ring);
    }
};

} // namespace

void MapAreaPack(GameCommandArgs& args, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    args.values[0] = uint32_t(uint16_t(x1)) | uint32_t(uint16_t(x2)) << 16;
    args.values[1] = uint32_t(uint16_t(y1)) | uint32_t(uint16_t(y2)) << 16;
}

bool MapAreaFromArgs(const GameCommandArgs& args, MapArea& area) {
    auto range = [](uint32_t packed, int32_t& low, int32_t& high) {
        const int32_t a = int16_t(packed & 0xffff), b = int16_t(packed >> 16);
        low = std::min(a, b);
        high = std::max(a, b);
        if (high < 0 || low > MapWorldLimit) return false;
        low = std::max(low, 0) & ~(TileSize - 1);
        high = std::min(high, MapWorldLimit) & ~(TileSize - 1);
        return true;
    };
    if (range(args.values[0], area.x1, area.x2) && range(args.values[1], area.y1, area.y2)) return true;
    GameCommandErrorText = TextOffEdgeOfMap;
    return false;
}

int32_t SurfaceBaseZ(int32_t x, int32_t y) {
    const MapElement* surface = MapSurfaceAt(x, y);
    return surface == nullptr ? 0 : surface->baseHeight * HeightUnitWorldZ;
}

uint8_t SurfaceTopHeight(uint8_t baseHeight, uint8_t slope) {
    int top = baseHeight;
    if (slope & SlopeCornersMask) top += LandStep;
    if (slope & SlopeSteep) top += LandStep;
    return uint8_t(top);
}

bool LandscapingAllowed() {
    if (GameState.parkRecord.flags & ParkFlagLandscapeChangesForbidden) {
        GameCommandErrorText = TextForbiddenByLocalAuthority;
        return false;
    }
    return true;
}

int32_t SetLandHeightCommand(uint16_t flags, GameCommandArgs& args) {
    const int32_t x = args.x, y = args.y;
    const int32_t height = int32_t(args.values[0]);
    const uint32_t slope = args.values[1];
    // Any height reaches here unchecked: keep the product unsigned.
    GameCommandPosition = {int16_t(x), int16_t(y), int16_t(uint32_t(height) * HeightUnitWorldZ)};
    if (!LandscapingAllowed()) return GameCommandFailure;
    if (!WorldInMap(x, y)) return GameCommandFail(TextOffEdgeOfMap);
    if (!SlopeValid(slope)) return GameCommandFail(TextCannotChangeThis);
    if (height < LandHeightLowest) return GameCommandFail(TextTooLow);
    if (height > LandHeightHighest || (height == SlopedLandHighest && slope != 0) ||
        (height == SteepLandHighest && (slope & SlopeSteep)))
        return GameCommandFail(TextTooHigh);
    if (LandOwnedCheck(x, y)) return GameCommandFailure;

    MapElement* surface = MapSurfaceAt(x, y);
    const uint8_t newTop = SurfaceTopHeight(uint8_t(height), uint8_t(slope));
    if (LandChangeBlocked(*surface, x, y, uint8_t(height), newTop)) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) return LandHeightSetCost;

    // Litter and walls go only once nothing stands in the land's way.
    const int32_t landZ = surface->baseHeight * HeightUnitWorldZ;
    LitterRemoveAt(x, y, landZ);
    WallsRemoveInHeightRange(x & ~(TileSize - 1), y & ~(TileSize - 1), landZ);
    surface = MapSurfaceAt(x, y);
    surface->baseHeight = uint8_t(height);
    surface->clearanceHeight = uint8_t(height);
    surface->SetSurfaceSlope(uint8_t(slope));
    if (surface->SurfaceWaterLevel() <= height / 4) surface->SetSurfaceWaterLevel(0);
    return LandHeightSetCost;
}

int32_t SetSurfaceStyleCommand(uint16_t flags, GameCommandArgs& args) {
    MapArea area;
    if (!MapAreaFromArgs(args, area)) return GameCommandFailure;
    const int32_t centreX = (area.x1 + area.x2) / 2 + TileSize / 2;
    const int32_t centreY = (area.y1 + area.y2) / 2 + TileSize / 2;
    PositionOnLand(centreX, centreY);
    const uint32_t surfaceStyle = args.values[2], edgeStyle = args.values[3];
    if ((surfaceStyle >= uint32_t(SurfaceStyleCount) && surfaceStyle != StyleKeep) ||
        (edgeStyle >= uint32_t(EdgeStyleCount) && edgeStyle != StyleKeep))
        return GameCommandFail(TextCannotChangeThis);
    // Paused or forbidden, painting does nothing, costs nothing and shows no message.
    if (GamePausedNow() || (GameState.parkRecord.flags & ParkFlagLandscapeChangesForbidden)) return 0;

    const bool apply = flags & GameCommandFlagApply;
    int32_t cost = 0;
    MapAreaForEachTile(area, [&](int32_t x, int32_t y, MapElement& surface) {
        if (!(surface.SurfaceOwnership() & OwnershipLandOwned)) return;
        if (surfaceStyle != StyleKeep && surface.SurfaceStyle() != surfaceStyle) {
            cost += SurfaceStyleCost[surfaceStyle];
            if (apply) {
                surface.SetSurfaceStyle(uint8_t(surfaceStyle));
                LitterRemoveAt(x, y, surface.baseHeight * HeightUnitWorldZ);
            }
        }
        if (edgeStyle != StyleKeep && surface.SurfaceEdgeStyle() != edgeStyle) {
            cost += EdgeStyleCost;
            if (apply) surface.SetSurfaceEdgeStyle(uint8_t(edgeStyle));
        }
        // New grass starts cut.
        if (apply && surface.SurfaceStyle() == SurfaceStyleGrass && surface.SurfaceGrassLength() > 1)
            surface.SetSurfaceGrassLength(1);
    });
    return cost;
}

int32_t LandRaise(uint16_t flags, GameCommandArgs& args) {
    return LandRaiseOrLower(flags, args, true);
}

int32_t LandLower(uint16_t flags, GameCommandArgs& args) {
    return LandRaiseOrLower(flags, args, false);
}

int32_t LandSmoothRaiseLower(uint16_t flags, GameCommandArgs& args) {
    PositionOnLand(args.x, args.y);
    MapArea area;
    if (!MapAreaFromArgs(args, area)) return GameCommandFailure;
    const int32_t direction = int32_t(args.values[2]);
    if (direction != 1 && direction != -1) return GameCommandFail(TextCannotChangeThis);
    if (OutermostApply(flags))
        SoundPlay(SoundLandMoved, SoundWhereMapPosition, args.x, args.y, SurfaceBaseZ(args.x, args.y));

    CostTotal cost;
    auto wholeArea = [&](bool raise) {
        GameCommandArgs areaArgs;
        areaArgs.x = args.x;
        areaArgs.y = args.y;
        MapAreaPack(areaArgs, area.x1, area.y1, area.x2, area.y2);
        areaArgs.values[2] = LandModeWholeTile;
        cost.Add(
            GameCommandExecute(raise ? GameCommand::LandRaise : GameCommand::LandLower, flags, areaArgs));
    };
    auto firstTileSloped = [&] { return MapSurfaceAt(area.x1, area.y1)->SurfaceSlope() != 0; };
    wholeArea(direction > 0);
    bool smooth = true;
    if (firstTileSloped()) {
        wholeArea(direction < 0);
        smooth = !firstTileSloped();
    }
    if (smooth) LandSmoother{area, flags, cost}.Rings();

    PositionOnLand(args.x, args.y);
    return LandSmoothCostFactor * cost.total;
}

namespace {
GameCommandArgs AreaArgs(int32_t x, int32_t y, const MapArea& area, uint32_t value2, uint32_t value3 = 0) {
    GameCommandArgs args = GameCommandArgsAt(x, y, 0);
    MapAreaPack(args, area.x1, area.y1, area.x2, area.y2);
    args.values[2] = value2;
    args.values[3] = value3;
    return args;
}
} // namespace

int32_t SetSurfaceStyleSend(const MapArea& area, uint8_t surfaceStyle, uint8_t edgeStyle, uint16_t errorTitle,
                            uint16_t flags) {
    GameCommandArgs args = AreaArgs(0, 0, area, surfaceStyle, edgeStyle);
    return GameCommandSend(GameCommand::SetSurfaceStyleCommand, errorTitle, flags, args);
}

int32_t LandRaiseSend(int32_t x, int32_t y, const MapArea& area, uint8_t mode, uint16_t errorTitle,
                      uint16_t flags) {
    GameCommandArgs args = AreaArgs(x, y, area, mode);
    return GameCommandSend(GameCommand::LandRaise, errorTitle, flags, args);
}

int32_t LandLowerSend(int32_t x, int32_t y, const MapArea& area, uint8_t mode, uint16_t errorTitle,
                      uint16_t flags) {
    GameCommandArgs args = AreaArgs(x, y, area, mode);
    return GameCommandSend(GameCommand::LandLower, errorTitle, flags, args);
}

int32_t LandSmoothRaiseLowerSend(int32_t x, int32_t y, const MapArea& area, int32_t direction,
                                 uint16_t errorTitle, uint16_t flags) {
    GameCommandArgs args = AreaArgs(x, y, area, uint32_t(direction));
    return GameCommandSend(GameCommand::LandSmoothRaiseLower, errorTitle, flags, args);
}
