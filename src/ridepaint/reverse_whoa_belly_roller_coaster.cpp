// The Reverse Whoa Belly Roller Coaster: a shuttle launched from its station along level track, up
// a long run-up and into a tower of vertical track, on wooden trestles.
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t PieceRunUp = 124, PieceVertical = 125;
constexpr uint8_t Pieces[] = {0, 3, PieceRunUp, PieceVertical};
constexpr uint8_t RunUpTiles = 7;

constexpr uint32_t RunUpImage(uint8_t v, uint8_t sequence) {
    return v == 0 ? ReverseWhoaBellyRunUpFirstImage + sequence : ReverseWhoaBellyRunUpImage + (v - 1u) * 7 + sequence;
}
constexpr uint32_t RunUpChainedImage(uint8_t v, uint8_t sequence) {
    return v < 2 ? ReverseWhoaBellyRunUpChainedImage + v * 7u + sequence
                 : ReverseWhoaBellyRunUpChainedLateImage + (v - 2u) * 7 + sequence;
}

constexpr auto Named = [] {
    std::array<PathNamedImage, 4 + 8 + 56> named{};
    size_t next = 0;
    for (uint8_t v = 0; v < 4; v++) {
        named[next++] = {ReverseWhoaBellyLevelImage + (v & 1), 0, uint8_t(1u << v), 0, false};
        named[next++] = {ReverseWhoaBellyVerticalFootImage + v, PieceVertical, uint8_t(1u << v), 0, false};
        named[next++] = {ReverseWhoaBellyVerticalImage + v, PieceVertical, uint8_t(1u << v), 1, false};
        for (uint8_t sequence = 0; sequence < RunUpTiles; sequence++) {
            named[next++] = {RunUpImage(v, sequence), PieceRunUp, uint8_t(1u << v), sequence, false};
            named[next++] = {RunUpChainedImage(v, sequence), PieceRunUp, uint8_t(1u << v), sequence, false, true};
        }
    }
    return named;
}();

} // namespace

constexpr PathTrackModule ReverseWhoaBellyRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeReverseWhoaBellyRollerCoaster, PathTrackStyle::Steel, PathTrackSupport::Wooden,
                        uint8_t(WoodenStyle::Plain), uint8_t(TunnelFamily::Square), 0, Pieces),
    Named, {});
static_assert(PathTrackImageCount(ReverseWhoaBellyRollerCoasterPath) == 0);

namespace {

constexpr uint8_t TunnelLevel = TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level);
constexpr int LevelClearance = 32;

// A box given for view direction 0, turned a quarter for odd ones.
void BoxAdd(uint32_t image, uint8_t v, int16_t x, int16_t y, int16_t lengthX, int16_t lengthY, int32_t z,
            int height, bool chained = false) {
    const bool odd = v & 1;
    PaintBoxOffset = {odd ? y : x, odd ? x : y, int16_t(z)};
    const ImageId id = image | TrackImageColourFlags | ImageIdTwoRemaps;
    const int16_t lx = odd ? lengthY : lengthX, ly = odd ? lengthX : lengthY;
    if (chained)
        PaintAddImageChained(id, 0, 0, int16_t(z), lx, ly, int8_t(height));
    else
        PaintAddImageBox(id, 0, 0, int16_t(z), lx, ly, int8_t(height));
}

void LevelPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    BoxAdd(ReverseWhoaBellyLevelImage + (v & 1), v, 0, 6, 32, 20, input.z, 3);
    WoodenSupportsPaint(v & 1, input.z, 0, SupportImageColourFlags);
    TunnelListAppend(v & 1, uint8_t(std::max(0, input.z) >> 4), TunnelLevel);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + LevelClearance), SupportSlopeFlatTop);
}

// Stations: level track on the plate, the platforms either side (the near edge 2 lower where the
// neighbour is neither the entrance nor the exit).
constexpr uint32_t StationPlateImage = 0x91CC;
constexpr uint32_t StationPlatformImage = 0x91CE;
constexpr uint8_t PlatformRise = 5;

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const bool odd = v & 1;
    PaintBoxOffset = {int16_t(odd ? 2 : 0), int16_t(odd ? 0 : 2), int16_t(input.z)};
    PaintAddImageBox((StationPlateImage + (odd ? 1 : 0)) | SupportImageColourFlags, int8_t(odd ? 2 : 0),
                     int8_t(odd ? 0 : 2), int16_t(input.z), odd ? 28 : 32, odd ? 32 : 28, 1);
    LevelPaint(input);
    StationPlatformsPaint(input, {StationPlatformImage, StationFenceImage, 2, PlatformRise});
}

// The run-up by tile: box height (its box 32 x 20 from (0, 6) but at the foot and the vertical part)
// and the general support above the tile's base.
struct RunUpRow {
    int16_t x, y, lengthX, lengthY;
    uint8_t height;
    uint8_t clearance;
};
constexpr RunUpRow RunUpRows[RunUpTiles] = {
    {0, 6, 32, 20, 3, 32},   {0, 6, 32, 20, 6, 48},   {0, 6, 32, 20, 14, 56},  {0, 6, 32, 20, 27, 72},
    {0, 6, 32, 20, 59, 104}, {3, 3, 26, 26, 126, 192}, {0, 6, 2, 20, 126, 240},
};

void RunUpPaint(const TrackPaintInput& input) {
    if (input.sequence >= RunUpTiles) return;
    const uint8_t v = input.direction & 3;
    const RunUpRow& row = RunUpRows[input.sequence];
    BoxAdd(RunUpImage(v, input.sequence), v, row.x, row.y, row.lengthX, row.lengthY, input.z, row.height);
    BoxAdd(RunUpChainedImage(v, input.sequence), v, row.x, row.y, row.lengthX, row.lengthY, input.z, row.height,
           true);
    WoodenSupportsPaint(v & 1, input.z, 0, SupportImageColourFlags);
    if (input.sequence == 0) TunnelListAppend(v & 1, uint8_t(std::max(0, input.z) >> 4), TunnelLevel);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + row.clearance), SupportSlopeFlatTop);
}

// Vertical track: the foot over the tile, then the track on the edge behind the tile, which the
// land under it opens round.
constexpr int VerticalHeight = 79;
constexpr int VerticalClearance = 80;
void VerticalPaint(const TrackPaintInput& input) {
    if (input.sequence > 1) return;
    const uint8_t v = input.direction & 3;
    if (input.sequence == 0) {
        BoxAdd(ReverseWhoaBellyVerticalFootImage + v, v, 3, 3, 26, 26, input.z, VerticalHeight);
    } else {
        // The track stands on the edge the piece came in by: towards +x seen in view direction 0.
        constexpr int16_t Edge[4][2] = {{30, 6}, {6, 0}, {0, 6}, {6, 30}};
        const bool odd = v & 1;
        PaintBoxOffset = {Edge[v][0], Edge[v][1], int16_t(input.z)};
        PaintAddImageBox((ReverseWhoaBellyVerticalImage + v) | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0,
                         int16_t(input.z), odd ? 20 : 2, odd ? 2 : 20, VerticalHeight);
        TunnelVertical = uint8_t((input.z + 32) >> 4);
    }
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + VerticalClearance), SupportSlopeFlatTop);
}

void EmptyPaint(const TrackPaintInput&) {}

constexpr DirectionPaintTable EmptyDirections = EachDirection(EmptyPaint);
constexpr DirectionPaintTable LevelDirections = EachDirection(LevelPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);
constexpr DirectionPaintTable RunUpDirections = EachDirection(RunUpPaint);
constexpr DirectionPaintTable VerticalDirections = EachDirection(VerticalPaint);

constexpr auto Table = [] {
    std::array<const DirectionPaintTable*, 126> pieces{};
    pieces.fill(&EmptyDirections);
    pieces[0] = &LevelDirections;
    pieces[1] = pieces[2] = pieces[3] = &StationDirections;
    pieces[PieceRunUp] = &RunUpDirections;
    pieces[PieceVertical] = &VerticalDirections;
    return pieces;
}();

} // namespace

constexpr TrackElementPaintTable ReverseWhoaBellyRollerCoasterModule{Table.data(), 126};
