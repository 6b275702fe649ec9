// Track drawn along its cars' line. The line of each piece comes from the vehicle paths, built once
// from the piece shapes; each tile's share of it is measured once, on the first paint, into a fixed
// table that the painters then read.
#include "ridepaint/path_track.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/track_paint_families.h"
#include "rides/ride.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_physics_tables.h"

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

// The track's frame at a point from the car's record there: its left is level and square to the line,
// on the side the car's heading puts it (the heading is held over a loop and turned about in a
// corkscrew's upside-down half, so the frame turns over with it), then rolled by the car's bank.
void FrameSet(PathTrackPoint& point, const VehiclePositionRecord& record) {
    constexpr float Pi = 3.14159265f;
    const float facing = float(record.direction & 31) * Pi / 16;
    const float headingX = -std::cos(facing), headingY = std::sin(facing);
    float leftX = -headingY, leftY = headingX;
    const float plan = std::sqrt(point.alongX * point.alongX + point.alongY * point.alongY);
    if (plan > 0.2f) {
        const float squareX = -point.alongY / plan, squareY = point.alongX / plan;
        const float side = squareX * leftX + squareY * leftY < 0 ? -1.0f : 1.0f;
        leftX = squareX * side;
        leftY = squareY * side;
    }
    // up = along x left
    const float upX = -point.alongZ * leftY, upY = point.alongZ * leftX;
    const float upZ = point.alongX * leftY - point.alongY * leftX;
    const float roll =
        float(VehicleBankAngleTable[record.bank < VehicleBankImageCount ? record.bank : 0]) / 10 * Pi / 180;
    const float c = std::cos(roll), s = std::sin(roll);
    point.leftX = leftX * c - upX * s;
    point.leftY = leftY * c - upY * s;
    point.leftZ = -upZ * s;
    point.upX = upX * c + leftX * s;
    point.upY = upY * c + leftY * s;
    point.upZ = upZ * c;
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
        PathTrackPoint& point = points[count++];
        point = {};
        point.x = float(record.x - tile.x * TileSize);
        point.y = float(record.y - tile.y * TileSize);
        point.z = float(record.z - block.z);
        point.alongX = ax;
        point.alongY = ay;
        point.alongZ = az;
        FrameSet(point, record);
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
    tile.upright =
        std::all_of(PointBuffer, PointBuffer + count, [](const PathTrackPoint& p) { return p.upZ > -0.1f; });
    // Turned over, the track hangs below its cars' line.
    const int16_t hanging = tile.upright ? 0 : PathTrackHangingDepth;
    tile.box = BoxOf(PointBuffer, count, true);
    tile.box.lowZ = int16_t(tile.box.lowZ - hanging);
    tile.lowZ = tile.box.lowZ;
    tile.highZ = tile.box.highZ;
    if (PathDrawnWhole(piece)) {
        tile.whole =
            BoxOf(PointBuffer, PathTrackPoints(piece, direction, sequence, true, PointBuffer), false);
        tile.whole.lowZ = int16_t(tile.whole.lowZ - hanging);
    }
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

uint32_t NamedImageOf(const PathTrackModule& module, uint8_t piece, uint8_t direction, uint32_t tile, bool chain) {
    // A module whose named pieces own no block images names their station and brake forms without the
    // chain, whatever the element says.
    if (module.namedOwnNone) chain = chain && PathHasChainForm(piece);
    for (const PathNamedImage& named : module.named)
        if (named.piece == piece && ((named.directions >> direction) & 1) && named.sequence == tile &&
            named.chain == chain && !named.second)
            return named.image;
    return 0;
}

} // namespace

uint32_t PathTrackImageNumber(const PathTrackModule& module, uint8_t piece, uint8_t direction, uint8_t sequence,
                              bool chain) {
    if (piece >= TrackPieceCount || !module.painted[piece]) return 0;
    const PathImageOwner owner = PathImageOwnerOf(piece);
    const uint8_t v = uint8_t((direction + owner.turn) & 3);
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[owner.piece];
    const bool whole = PathDrawnWhole(owner.piece);
    if (whole && int(sequence) != WholeDrawingTile(shape, v)) return 0;
    const uint32_t tile = whole ? 0 : sequence;
    // A number the type's Part names for the piece itself, then for the piece whose images it shows.
    if (const uint32_t named = NamedImageOf(module, piece, direction & 3, tile, chain)) return named;
    if (const uint32_t named = NamedImageOf(module, owner.piece, v, tile, chain)) return named;
    if (module.namedOwnNone && PathPieceNamed(module, owner.piece)) return 0;
    if (!whole && !PathTrackTileOf(owner.piece, v, sequence).crossed) return 0;
    const uint32_t tiles = PathDrawnWhole(owner.piece) ? 1 : shape.blockCount;
    const uint32_t chainStep = chain && PathHasChainForm(owner.piece) ? tiles * 4 : 0;
    const uint32_t index = chainStep + tile * 4 + v;
    if (const uint32_t image = PathRunImage(module, owner.piece, index)) return image;
    return BlockImage(module, module.imageOffsets[piece] + index - PathRunCovered(module, owner.piece));
}

namespace {

// What the image at an index into a piece's images shows.
void PathImageIndexShown(uint8_t piece, uint32_t index, PathTrackImage& shown) {
    const uint32_t tiles = PathImageCount(piece) / 4 / (PathHasChainForm(piece) ? 2 : 1);
    shown.chain = index >= tiles * 4;
    if (shown.chain) index -= tiles * 4;
    shown.piece = piece;
    shown.direction = uint8_t(index % 4);
    shown.sequence = uint8_t(index / 4);
    shown.second = false;
    shown.alsoSequence = -1;
    if (PathDrawnWhole(piece))
        shown.sequence = uint8_t(WholeDrawingTile(TrackPieceShapeTable.shapes[piece], shown.direction));
}

} // namespace

bool PathTrackImageOf(const PathTrackModule& module, uint32_t image, PathTrackImage& shown) {
    for (const PathNamedImage& named : module.named) {
        if (named.image != image) continue;
        shown.piece = named.piece;
        shown.direction = uint8_t(std::countr_zero(unsigned(named.directions)) & 3);
        shown.sequence = PathDrawnWhole(named.piece)
                             ? uint8_t(WholeDrawingTile(TrackPieceShapeTable.shapes[named.piece], shown.direction))
                             : named.sequence;
        shown.chain = named.chain;
        shown.second = named.second;
        shown.alsoSequence = named.alsoSequence;
        return true;
    }
    for (const PathImageRun& run : module.runs)
        if (image >= run.first && image < run.first + run.count) {
            PathImageIndexShown(run.piece, run.from + image - run.first, shown);
            return true;
        }
    uint32_t at = 0;
    if (!BlockOffset(module, image, at)) return false;
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        if (!PathPieceOwnsImages(module, piece)) continue;
        const uint32_t first = module.imageOffsets[size_t(piece)];
        if (at < first || at >= first + PathBlockImageCount(module, piece)) continue;
        PathImageIndexShown(uint8_t(piece), at - first + PathRunCovered(module, piece), shown);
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
constexpr int HangingColumnAbove = HangingColumnTop;
constexpr int HangingClearance = 48;

} // namespace

PathTileStyle PathTileStyleOf(const PathTrackModule& module) {
    return {.tunnelFamily = module.tunnelFamily};
}

// One tile of a piece in a style.
void PathTrackStyledPaint(const TrackPaintInput& input, const PathTrackModule& module, const PathTileStyle& style) {
    const uint8_t piece = input.element.TrackType();
    if (piece >= TrackPieceCount) return;
    const TrackPieceShape& shape = TrackPieceShapeTable.shapes[piece];
    if (input.sequence >= shape.blockCount) return;
    const uint8_t v = input.direction & 3;
    const PathTrackTile& tile = PathTrackTileOf(piece, v, input.sequence);
    const int32_t z = input.z;
    const bool chain = input.element.TrackHasChainLift();
    const bool hangs = PathTrackHangs(module);
    const int rise = hangs ? PathHangingRise : 0;
    const bool whole = PathDrawnWhole(PathImageOwnerOf(piece).piece);
    uint32_t image = style.image != 0 ? style.image : PathTrackImageNumber(module, piece, v, input.sequence, chain);
    // The view is painted in strips one tile wide, each from the tiles under it: every tile of a piece
    // drawn whole draws its image, placed from the tile it is drawn for, so that each strip the image
    // crosses finds it.
    int8_t imageX = 0, imageY = 0;
    int32_t imageZ = z;
    if (image == 0 && whole && style.image == 0) {
        const uint8_t drawing = uint8_t(WholeDrawingTile(shape, v));
        image = PathTrackImageNumber(module, piece, v, drawing, chain);
        const TrackShapeBlock& from = shape.blocks[drawing];
        const TrackShapeBlock& here = shape.blocks[input.sequence];
        const track_shape::TileStep a = track_shape::Rotate(from.tileX, from.tileY, v);
        const track_shape::TileStep b = track_shape::Rotate(here.tileX, here.tileY, v);
        imageX = int8_t((a.x - b.x) * TileSize);
        imageY = int8_t((a.y - b.y) * TileSize);
        imageZ = z + from.z - here.z;
    }
    if (style.plate != 0) {
        PaintBoxOffset = {0, 0, int16_t(z)};
        PaintAddImageBox(style.plate | SupportImageColourFlags, 0, 0, int16_t(z), (v & 1) ? 28 : 32, (v & 1) ? 32 : 28, 1);
        if (image != 0)
            PaintAddImageChained(image | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, int16_t(z), (v & 1) ? 20 : 32,
                                 (v & 1) ? 32 : 20, 1);
    } else if (image != 0) {
        // A piece drawn whole takes its box over the whole line; the others over the tile's part.
        const PathTrackBox& box = whole ? tile.whole : tile.box;
        const int8_t height = int8_t(std::clamp(box.highZ - box.lowZ + 3, 1, 127));
        PaintBoxOffset = {box.x, box.y, int16_t(z + box.lowZ + rise)};
        PaintAddImageBox(image | TrackImageColourFlags | ImageIdTwoRemaps, imageX, imageY, int16_t(imageZ),
                         box.lengthX, box.lengthY, height);
        if (style.chainedImage != 0)
            PaintAddImageChained(style.chainedImage | TrackImageColourFlags | ImageIdTwoRemaps, imageX, imageY,
                                 int16_t(imageZ), box.lengthX, box.lengthY, height);
    }
    if (tile.crossed && style.supports) {
        const uint8_t type = style.supportType != 0xff ? style.supportType : module.supportType;
        const bool halfBeams = style.metalB || std::find(module.supportsB.begin(), module.supportsB.end(), piece) !=
                                                   module.supportsB.end();
        const auto column = halfBeams ? MetalSupportsPaintB : MetalSupportsPaint;
        if (hangs) {
            if (!HangingSteep(piece)) {
                const uint8_t segment = HangingGentleSlope(piece) ? HangingSideSegments[v] : tile.supportSegment;
                column(segment, type, z + std::max<int>(tile.highZ, 0) + HangingColumnAbove, style.supportExtra,
                       SupportImageColourFlags);
            }
        } else if (module.support == PathTrackSupport::Wooden) {
            WoodenSupportsPaint(uint8_t(type + tile.woodenRole), z + tile.lowZ, style.specialTop,
                                SupportImageColourFlags);
        } else if (module.support == PathTrackSupport::Metal) {
            const uint16_t segments = style.supportSegments != 0 ? style.supportSegments : uint16_t(1u << tile.supportSegment);
            for (uint8_t segment = 0; segment < SupportSegmentCount; segment++)
                if ((segments >> segment) & 1)
                    column(segment, type, z + tile.lowZ, style.supportExtra, SupportImageColourFlags);
        }
    }
    if (style.pathTunnels) PathTunnelsPaint(style.tunnelFamily, input, shape);
    const uint16_t blocked = style.blockedSegments != 0 ? style.blockedSegments : tile.segments;
    if (blocked != 0) SupportSegmentsSet(blocked, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(
        uint16_t(z + (style.clearance != 0 ? style.clearance
                                           : std::max<int>(tile.highZ, 0) + (hangs ? HangingClearance : 32))),
        SupportSlopeFlatTop);
}

namespace {

// One tile of a piece, its tunnels of the family given.
void PathTilePaint(const TrackPaintInput& input, const PathTrackModule* module, uint8_t tunnelFamily) {
    if (module == nullptr) return;
    PathTileStyle style = PathTileStyleOf(*module);
    style.tunnelFamily = tunnelFamily;
    PathTrackStyledPaint(input, *module, style);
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

void PathPlateStationPaint(const TrackPaintInput& input, const PathTrackModule& module, const PathPlateStation& station) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    constexpr uint16_t AlongX = (1u << 5) | (1u << 8), AlongY = (1u << 6) | (1u << 7);
    PathTileStyle style = PathTileStyleOf(module);
    style.tunnelFamily = uint8_t(TunnelFamily::Square);
    style.supportType = station.supportType;
    style.supportSegments = (v & 1) ? AlongY : AlongX;
    style.blockedSegments = SupportSegmentsAll;
    style.clearance = 32;
    // The three station pieces show one station track, which has no chain-lift form.
    constexpr uint8_t StationPiece = 1;
    style.image = PathTrackImageNumber(module, StationPiece, v, 0, false);
    style.plate = station.plates + (v & 1);
    PathTrackStyledPaint(input, module, style);
    const StationImages platforms{station.platform != 0 ? station.platform : StationPlatformOpenImages[v] - (v & 1),
                                  StationFenceImage,
                                  station.platform != 0 ? station.loweredStep : uint8_t((v & 1) ? 2 : 8), 5};
    StationPlatformsPaint(input, platforms);
}

void PathSteelPhotoPaint(const TrackPaintInput& input) {
    const PathTrackModule* module = PathTrackModuleOf(input.ride.type);
    if (module == nullptr || input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z);
    // Over hanging track the posts and camera stand at the track's height, the posts on columns from
    // the plate, so that the track hangs between two masts; the plate stays on the ground under the cars.
    const bool hangs = PathTrackHangs(*module);
    const int rise = hangs ? PathHangingRise : 0;
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox(PhotoPlateImage | FloorSupportColourFlags, 0, 0, z, 32, 32, 1);
    // The track rests on the plate, or hangs as the type's level track; its cars ride the line as on
    // level track.
    const uint32_t track = PathTrackImageNumber(*module, 0, v, 0, false);
    const bool odd = v & 1;
    PaintBoxOffset = {int16_t(odd ? 6 : 0), int16_t(odd ? 0 : 6), int16_t(z + (hangs ? PathHangingRise : 3))};
    PaintAddImageBox(track | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, z, odd ? 20 : 32, odd ? 32 : 20,
                     hangs ? 3 : 1);
    OnRidePhotoCameraPaint(input, SteelPhotoPostImage + (v & 1), SteelPhotoCameraImages[v], z + 3 + rise);
    if (module->support == PathTrackSupport::Metal) {
        // Under the posts (the corners at the tile's far end along x, or its near side along y).
        const uint8_t columns[2][2] = {{uint8_t(odd ? 6 : 5), uint8_t(odd ? 7 : 8)},
                                       {uint8_t(odd ? 0 : 1), uint8_t(odd ? 1 : 3)}};
        const int columnTop = hangs ? 3 + rise : 0;
        for (uint8_t segment : columns[hangs])
            MetalSupportsPaint(segment, module->supportType, z + columnTop, 0, SupportImageColourFlags);
    } else if (module->support == PathTrackSupport::Wooden) {
        WoodenSupportsPaint(WoodenKindAlong(WoodenStyle(module->supportType), v), z, 0,
                            SupportImageColourFlags);
    }
    TunnelListAppend(v & 1, uint8_t(std::max(0, input.z) >> 4),
                     TunnelKindOf(TunnelFamily(module->tunnelFamily), TunnelEnd::Level));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + 32 + rise), SupportSlopeFlatTop);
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
    &VerticalRollerCoasterPath, &SteelMiniRollerCoasterPath, &SuspendedSingleRailRollerCoasterPath,
    &MiniatureRailroadPath,   &MonorailPath,
    &LogFlumePath,
    &SteelCorkscrewRollerCoasterPath, &StandUpRollerCoasterPath, &SuspendedRollerCoasterPath,
    &InvertedRollerCoasterPath, &ReverseWhoaBellyRollerCoasterPath,
};
} // namespace

constexpr DirectionPaintTable PathTrackDirections = EachDirection(PathTrackPaint);
constexpr DirectionPaintTable PathStationDirections = EachDirection(PathStationPaint);
constexpr DirectionPaintTable PathSteelPhotoDirections = EachDirection(PathSteelPhotoPaint);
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

void PathTrackPaintDressed(const TrackPaintInput& input, const PathTileStyle& style) {
    const PathTrackModule* module = PathTrackModuleOf(input.ride.type);
    if (module != nullptr) PathTrackStyledPaint(input, *module, style);
}
