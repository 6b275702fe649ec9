// Track drawn along its cars' line. The line of each piece comes from the vehicle paths, built once
// from the piece shapes; each tile's share of it is measured once, on the first paint, into a fixed
// table that the painters then read.
#include "ridepaint/path_track.h"

#include <algorithm>
#include <cmath>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"
#include "rides/vehicle_paths.h"

namespace {

constexpr int TileSize = 32;

int FloorDiv(int value) {
    return value >= 0 ? value / TileSize : -((-value + TileSize - 1) / TileSize);
}

// The block of the piece a record of its line belongs to: on the record's tile, the highest block
// whose base lies at or below the record; the lowest on the tile when none does.
int BlockOfRecord(const TrackPieceShape& shape, uint8_t direction, const VehiclePositionRecord& record) {
    const int tileX = FloorDiv(record.x), tileY = FloorDiv(record.y);
    int best = -1, lowest = -1;
    for (int i = 0; i < shape.blockCount; i++) {
        const TrackShapeBlock& block = shape.blocks[i];
        const track_shape::TileStep at = track_shape::Rotate(block.tileX, block.tileY, direction);
        if (at.x != tileX || at.y != tileY) continue;
        if (lowest < 0 || block.z < shape.blocks[lowest].z) lowest = i;
        if (block.z <= record.z + 4 && (best < 0 || block.z > shape.blocks[best].z)) best = i;
    }
    return best >= 0 ? best : lowest;
}

// The tile a piece drawn whole is drawn from: the one furthest back in the view.
int WholeDrawingTile(const TrackPieceShape& shape, uint8_t direction) {
    int best = 0, bestDepth = 1 << 20;
    for (int i = 0; i < shape.blockCount; i++) {
        const track_shape::TileStep at =
            track_shape::Rotate(shape.blocks[i].tileX, shape.blocks[i].tileY, direction);
        if (at.x + at.y < bestDepth) {
            bestDepth = at.x + at.y;
            best = i;
        }
    }
    return best;
}

} // namespace

int PathTrackPoints(uint8_t piece, uint8_t direction, uint8_t sequence, bool whole, PathTrackPoint* points) {
    if (piece >= TrackPieceCount) return 0;
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    if (sequence >= shape.blockCount) return 0;
    const VehiclePath path = VehiclePathGet(VehiclePathCentre, piece, direction & 3);
    const TrackShapeBlock& block = shape.blocks[sequence];
    const track_shape::TileStep tile = track_shape::Rotate(block.tileX, block.tileY, direction);
    int count = 0;
    for (int i = 0; i < path.count && count < PathTrackPointsMax; i++) {
        const VehiclePositionRecord& record = path.records[i];
        if (!whole && BlockOfRecord(shape, direction & 3, record) != sequence) continue;
        const VehiclePositionRecord& before = path.records[std::max(0, i - 1)];
        const VehiclePositionRecord& after = path.records[std::min(path.count - 1, i + 1)];
        float ax = float(after.x - before.x), ay = float(after.y - before.y), az = float(after.z - before.z);
        const float length = std::sqrt(ax * ax + ay * ay + az * az);
        if (length > 0) {
            ax /= length;
            ay /= length;
            az /= length;
        }
        points[count++] = {float(record.x - tile.x * TileSize), float(record.y - tile.y * TileSize),
                           float(record.z - block.z), ax, ay, az};
    }
    return count;
}

namespace {

struct TileTable {
    PathTrackTile tiles[TrackPieceCount][4][TrackBlocksMax];
    bool built[TrackPieceCount];
};
TileTable Tiles;
PathTrackPoint PointBuffer[PathTrackPointsMax];

// The box round a stretch of line: the rails and ties reach six units either side of it; a tile's
// part stays on the tile.
PathTrackBox BoxOf(const PathTrackPoint* points, int count, bool onTile) {
    float lowX = 1e6f, lowY = 1e6f, highX = -1e6f, highY = -1e6f, lowZ = 1e6f, highZ = -1e6f;
    for (int i = 0; i < count; i++) {
        lowX = std::min(lowX, points[i].x);
        highX = std::max(highX, points[i].x);
        lowY = std::min(lowY, points[i].y);
        highY = std::max(highY, points[i].y);
        lowZ = std::min(lowZ, points[i].z);
        highZ = std::max(highZ, points[i].z);
    }
    if (count == 0) return {};
    const auto limit = [&](float v) { return onTile ? std::clamp(v, 0.0f, 32.0f) : v; };
    const int x0 = int(std::floor(limit(lowX - 6))), x1 = int(std::ceil(limit(highX + 7)));
    const int y0 = int(std::floor(limit(lowY - 6))), y1 = int(std::ceil(limit(highY + 7)));
    return {int16_t(x0), int16_t(y0), int16_t(std::max(1, x1 - x0)), int16_t(std::max(1, y1 - y0)),
            int16_t(std::floor(lowZ)), int16_t(std::ceil(highZ))};
}

PathTrackTile TileMeasure(uint8_t piece, uint8_t direction, uint8_t sequence) {
    PathTrackTile tile{};
    const int count = PathTrackPoints(piece, direction, sequence, false, PointBuffer);
    if (count == 0) return tile;
    tile.crossed = true;
    float sumX = 0, sumY = 0;
    bool straightX = true, straightY = true;
    for (int i = 0; i < count; i++) {
        const PathTrackPoint& p = PointBuffer[i];
        sumX += p.x;
        sumY += p.y;
        if (std::abs(p.alongY) > 0.05f) straightX = false;
        if (std::abs(p.alongX) > 0.05f) straightY = false;
        for (int s = 0; s < SupportSegmentCount; s++) {
            const float dx = p.x - SupportSegmentPoints[s].x, dy = p.y - SupportSegmentPoints[s].y;
            if (dx * dx + dy * dy <= 100) tile.segments |= uint16_t(1u << s);
        }
    }
    tile.box = BoxOf(PointBuffer, count, true);
    tile.lowZ = tile.box.lowZ;
    tile.highZ = tile.box.highZ;
    if (PathDrawnWhole(piece)) tile.whole = BoxOf(PointBuffer, PathTrackPoints(piece, direction, sequence, true, PointBuffer), false);
    const float middleX = sumX / float(count), middleY = sumY / float(count);
    int nearest = 4;
    float nearestDistance = 1e9f;
    for (int s = 0; s < SupportSegmentCount; s++) {
        const float dx = middleX - SupportSegmentPoints[s].x, dy = middleY - SupportSegmentPoints[s].y;
        if (dx * dx + dy * dy < nearestDistance) {
            nearestDistance = dx * dx + dy * dy;
            nearest = s;
        }
    }
    tile.supportSegment = uint8_t(nearest);
    if (straightX) {
        tile.woodenRole = uint8_t(WoodenRole::AlongX);
    } else if (straightY) {
        tile.woodenRole = uint8_t(WoodenRole::AlongY);
    } else {
        // A curve over the tile stands on the corner kind of the quarter it bends about.
        const int corner = (middleX < 16 ? 0 : 1) + (middleY < 16 ? 0 : 2);
        constexpr WoodenRole Corners[4] = {WoodenRole::Corner0, WoodenRole::Corner1, WoodenRole::Corner3,
                                           WoodenRole::Corner2};
        tile.woodenRole = uint8_t(Corners[corner]);
    }
    tile.upright = true;
    return tile;
}

void PieceMeasure(uint8_t piece) {
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    for (uint8_t direction = 0; direction < 4; direction++)
        for (uint8_t sequence = 0; sequence < shape.blockCount; sequence++)
            Tiles.tiles[piece][direction][sequence] = TileMeasure(piece, direction, sequence);
    Tiles.built[piece] = true;
}

} // namespace

const PathTrackTile& PathTrackTileOf(uint8_t piece, uint8_t direction, uint8_t sequence) {
    static const PathTrackTile None{};
    if (piece >= TrackPieceCount || sequence >= TrackBlocksMax) return None;
    if (!Tiles.built[piece]) PieceMeasure(piece);
    return Tiles.tiles[piece][direction & 3][sequence];
}

namespace {

// The number of the image at an offset into the module's block.
uint32_t BlockImage(const PathTrackModule& module, uint32_t offset) {
    if (module.spans[0].count == 0) return module.firstImage + offset;
    for (const PathTrackImageSpan& span : module.spans) {
        if (offset < span.count) return span.first + offset;
        offset -= span.count;
    }
    return 0;
}
// The offset into the block of an image number; false for a number outside it.
bool BlockOffset(const PathTrackModule& module, uint32_t image, uint32_t& offset) {
    if (module.spans[0].count == 0) {
        if (image < module.firstImage) return false;
        offset = image - module.firstImage;
        return true;
    }
    uint32_t before = 0;
    for (const PathTrackImageSpan& span : module.spans) {
        if (image >= span.first && image < span.first + span.count) {
            offset = before + image - span.first;
            return true;
        }
        before += span.count;
    }
    return false;
}

const PathNamedImage* NamedImageOf(const PathTrackModule& module, uint8_t piece, uint8_t direction,
                                   uint8_t sequence, bool chain) {
    for (const PathNamedImage& named : module.named)
        if (named.piece == piece && named.direction == direction && named.sequence == sequence &&
            named.chain == chain && !named.second)
            return &named;
    return nullptr;
}

} // namespace

uint32_t PathTrackImageNumber(const PathTrackModule& module, uint8_t piece, uint8_t direction, uint8_t sequence,
                              bool chain) {
    if (piece >= TrackPieceCount || !module.painted[piece]) return 0;
    const PathImageOwner owner = PathImageOwnerOf(piece);
    const uint8_t v = uint8_t((direction + owner.turn) & 3);
    if (!module.named.empty()) {
        // A piece's own named image, else the one of the piece whose images it shows.
        const bool chained = chain && PathHasChainForm(piece);
        if (const PathNamedImage* named = NamedImageOf(module, piece, direction & 3, sequence, chained))
            return named->image;
        if (const PathNamedImage* named =
                NamedImageOf(module, owner.piece, v, sequence, chain && PathHasChainForm(owner.piece)))
            return named->image;
        if (PathPieceNamed(module, owner.piece)) return 0;
    }
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[owner.piece];
    uint32_t tile = sequence;
    if (PathDrawnWhole(owner.piece)) {
        if (int(sequence) != WholeDrawingTile(shape, v)) return 0;
        tile = 0;
    } else if (!PathTrackTileOf(owner.piece, v, sequence).crossed) {
        return 0;
    }
    const uint32_t tiles = PathDrawnWhole(owner.piece) ? 1 : shape.blockCount;
    const uint32_t chainStep = chain && PathHasChainForm(owner.piece) ? tiles * 4 : 0;
    return BlockImage(module, module.imageOffsets[piece] + chainStep + tile * 4 + v);
}

bool PathTrackImageOf(const PathTrackModule& module, uint32_t image, PathTrackImage& shown) {
    for (const PathNamedImage& named : module.named)
        if (named.image == image) {
            shown = {named.piece, named.direction, named.sequence, named.chain, named.second, named.alsoSequence};
            return true;
        }
    uint32_t at = 0;
    if (!BlockOffset(module, image, at)) return false;
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        if (!PathPieceOwnsImages(module, piece)) continue;
        const uint32_t first = module.imageOffsets[size_t(piece)];
        const uint32_t count = PathImageCount(uint8_t(piece));
        if (at < first || at >= first + count) continue;
        const uint32_t tiles = count / 4 / (PathHasChainForm(uint8_t(piece)) ? 2 : 1);
        uint32_t index = at - first;
        shown.chain = index >= tiles * 4;
        if (shown.chain) index -= tiles * 4;
        shown.piece = uint8_t(piece);
        shown.direction = uint8_t(index % 4);
        shown.sequence = uint8_t(index / 4);
        shown.second = false;
        shown.alsoSequence = -1;
        if (PathDrawnWhole(uint8_t(piece)))
            shown.sequence = uint8_t(WholeDrawingTile(TrackPieceShapeTable.shapes[piece], shown.direction));
        return true;
    }
    return false;
}

namespace {

// Tunnels where the line leaves the piece's first tile and enters its last, of the kind by which
// way the piece climbs.
void PathTunnelsPaint(uint8_t family, const TrackPaintInput& input, const TrackPieceShape& shape) {
    const uint8_t v = input.direction;
    const int rise = shape.endZ - shape.startZ;
    const auto kind = [&](TunnelEnd end) { return uint8_t(family + uint8_t(end)); };
    if (input.sequence == 0 && !(shape.startDirection & TrackDirectionSameTile))
        TunnelListAppend((shape.startDirection + v) & 1, uint8_t(std::max(0, input.z) >> 4),
                         kind(rise > 0 ? TunnelEnd::Low : rise < 0 ? TunnelEnd::High : TunnelEnd::Level));
    const bool lastTile = input.sequence + 1 == shape.blockCount;
    if (lastTile && shape.blockCount > 1 && !(shape.endDirection & TrackDirectionSameTile)) {
        const int endZ = shape.endZ - shape.blocks[input.sequence].z;
        TunnelListAppend((shape.endDirection + v) & 1, uint8_t(std::max(0, input.z + endZ) >> 4),
                         kind(rise > 0 ? TunnelEnd::High : rise < 0 ? TunnelEnd::Low : TunnelEnd::Level));
    }
}

// Hanging track hangs from a column beside the low end of a gentle slope; the steep pieces hang from
// nothing.
constexpr uint8_t HangingSideSegments[4] = {6, 8, 7, 5};
constexpr bool HangingGentleSlope(uint8_t piece) {
    return piece == 4 || piece == 6 || piece == 9 || piece == 10 || piece == 12 || piece == 15;
}
constexpr bool HangingSteep(uint8_t piece) {
    return piece == 5 || piece == 7 || piece == 11 || piece == 14;
}
// The column reaches this far above the top of hanging track's line, and the general support this far.
constexpr int HangingColumnAbove = 44;
constexpr int HangingClearance = 48;

} // namespace

void PathTrackTilePaint(const TrackPaintInput& input, const PathTrackModule& module, uint8_t tunnelFamily) {
    const uint8_t piece = input.element.TrackType();
    if (piece >= TrackPieceCount) return;
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    if (input.sequence >= shape.blockCount) return;
    const uint8_t v = input.direction & 3;
    const PathTrackTile& tile = PathTrackTileOf(piece, v, input.sequence);
    const int32_t z = input.z;
    const bool hangs = PathTrackHangs(module);
    const int rise = hangs ? PathHangingRise : 0;
    const uint32_t image =
        PathTrackImageNumber(module, piece, v, input.sequence, input.element.TrackHasChainLift());
    if (image != 0) {
        // A piece drawn whole takes its box over the whole line; the others over the tile's part.
        const bool whole = PathDrawnWhole(PathImageOwnerOf(piece).piece);
        const PathTrackBox& box = whole ? tile.whole : tile.box;
        PaintBoxOffset = {box.x, box.y, int16_t(z + box.lowZ + rise)};
        PaintAddImageBox(image | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z), box.lengthX,
                         box.lengthY, int8_t(std::clamp(box.highZ - box.lowZ + 3, 1, 127)));
    }
    if (tile.crossed && tile.upright) {
        const bool halfBeams =
            std::find(module.supportsB.begin(), module.supportsB.end(), piece) != module.supportsB.end();
        const auto column = halfBeams ? MetalSupportsPaintB : MetalSupportsPaint;
        if (hangs) {
            if (!HangingSteep(piece)) {
                const uint8_t segment = HangingGentleSlope(piece) ? HangingSideSegments[v] : tile.supportSegment;
                column(segment, module.supportType, z + std::max<int>(tile.highZ, 0) + HangingColumnAbove, 0,
                       SupportImageColourFlags);
            }
        } else if (module.support == PathTrackSupport::Wooden) {
            WoodenSupportsPaint(uint8_t(module.supportType + tile.woodenRole), z + tile.lowZ, 0,
                                SupportImageColourFlags);
        } else if (module.support == PathTrackSupport::Metal) {
            column(tile.supportSegment, module.supportType, z + tile.lowZ, 0, SupportImageColourFlags);
        }
    }
    PathTunnelsPaint(tunnelFamily, input, shape);
    if (tile.segments != 0) SupportSegmentsSet(tile.segments, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(z + std::max<int>(tile.highZ, 0) + (hangs ? HangingClearance : 32)),
                              SupportSlopeFlatTop);
}

namespace {
void PathTilePaint(const TrackPaintInput& input, const PathTrackModule* module, uint8_t tunnelFamily) {
    if (module != nullptr) PathTrackTilePaint(input, *module, tunnelFamily);
}
} // namespace

void PathTrackPaint(const TrackPaintInput& input) {
    const PathTrackModule* module = PathTrackModuleOf(input.ride.type);
    if (module != nullptr) PathTilePaint(input, module, module->tunnelFamily);
}

void PathStationPaint(const TrackPaintInput& input) {
    const PathTrackModule* module = PathTrackModuleOf(input.ride.type);
    if (module == nullptr || input.sequence != 0) return;
    // Stations cut the square tunnel whatever the family.
    PathTilePaint(input, module, uint8_t(TunnelFamily::Square));
    const uint8_t v = input.direction & 3;
    const bool wooden = module->support == PathTrackSupport::Wooden;
    const StationImages platforms{StationPlatformOpenImages[v] - (v & 1), StationFenceImage,
                                  uint8_t((v & 1) ? 2 : 8), uint8_t(wooden ? 9 : 5)};
    StationPlatformsPaint(input, platforms);
}

void PathPlatedStationPaint(const TrackPaintInput& input) {
    PathStationPaint(input);
    if (PathTrackModuleOf(input.ride.type) == nullptr || input.sequence != 0) return;
    const bool odd = input.direction & 1;
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {int16_t(odd ? 2 : 0), int16_t(odd ? 0 : 2), z};
    PaintAddImageBox((PathStationPlateImage + (odd ? 1 : 0)) | SupportImageColourFlags, int8_t(odd ? 2 : 0),
                     int8_t(odd ? 0 : 2), z, odd ? 28 : 32, odd ? 32 : 28, 1);
}

namespace {
void PathEmptyPaint(const TrackPaintInput&) {}
constexpr const PathTrackModule* Modules[] = {
    &WoodenRollerCoasterPath, &WoodenCrazyRodentRollerCoasterPath, &SingleRailRollerCoasterPath,
    &CarRidePath,             &BobsledRollerCoasterPath,           &SteelRollerCoasterPath,
    &WaterSlidePath,          &MineTrainRollerCoasterPath,
    &SteelCorkscrewRollerCoasterPath, &StandUpRollerCoasterPath, &SuspendedRollerCoasterPath,
    &InvertedRollerCoasterPath, &ReverseWhoaBellyRollerCoasterPath,
};
} // namespace

constexpr DirectionPaintTable PathTrackDirections = EachDirection(PathTrackPaint);
constexpr DirectionPaintTable PathStationDirections = EachDirection(PathStationPaint);
constexpr DirectionPaintTable PathEmptyDirections = EachDirection(PathEmptyPaint);
constexpr DirectionPaintTable PathPlatedStationDirections = EachDirection(PathPlatedStationPaint);

const PathTrackModule* PathTrackModuleOf(uint8_t rideType) {
    for (const PathTrackModule* module : Modules)
        if (module->rideType == rideType) return module;
    return nullptr;
}

std::span<const PathTrackModule* const> PathTrackModules() {
    return Modules;
}
