// The Log Flume: a channel of water on steel columns with its near wall as a second image, lift hills
// with their own chain forms, stations on the steel plates; its turns and S-bends drawn along the
// boats' line.
#include <array>

#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/track_piece_shapes.h"

namespace {

constexpr uint8_t SupportKind = 3;
constexpr uint8_t PieceStationEnd = 1, PieceStationBegin = 2, PieceStationMiddle = 3;

constexpr uint16_t Segments(std::initializer_list<int> segments) {
    uint16_t bits = 0;
    for (int segment : segments)
        bits = uint16_t(bits | (1u << segment));
    return bits;
}

// The channel over the tile's middle with its near wall chained, one column under the centre that
// reaches up into a sloped underside; the centre and the segments along the channel blocked.
struct ChannelForm {
    SlopeShape shape;
    uint8_t rise; // over the tile
    TunnelEnd startEnd, endEnd;
    int8_t endTunnelZ;
};
using Steps = std::array<TrackPieceStep, 4>;

// Seen from its start in view directions 0 and 1 and from its end in 2 and 3.
constexpr Steps ChannelSteps(const ChannelForm& form, const std::array<uint32_t, 4>& images, uint32_t second,
                             int16_t chainStep) {
    Steps steps{};
    for (uint8_t v = 0; v < 4; v++) {
        TrackPieceStep& step = steps[v];
        const bool fromStart = v < 2;
        step.image = images[v];
        step.chainedImage = images[v] + second;
        step.chainStep = chainStep;
        step.boxY = 6;
        step.lengthX = 32;
        step.lengthY = 20;
        step.height = uint8_t(form.rise + 2);
        step.supportKind = TrackSupportMetal;
        step.supportType = SupportKind;
        step.supportTop = SteelExtraHeight(form.shape);
        step.tunnelKind = TunnelKindOf(TunnelFamily::Steel, fromStart ? form.startEnd : form.endEnd);
        step.tunnelZ = fromStart ? 0 : form.endTunnelZ;
        step.segments = (v & 1) ? Segments({4, 5, 8}) : Segments({4, 6, 7});
        step.clearance = SlopeClearances[uint8_t(form.shape)];
    }
    return steps;
}

constexpr std::array<uint32_t, 4> ByAxis(uint32_t first) {
    return {first, first + 1, first, first + 1};
}
constexpr std::array<uint32_t, 4> Slope(int block) {
    const uint32_t first = LogFlumeSlopeImage + uint32_t(block) * LogFlumeSlopeBlock;
    return {first, first + 1, first + 2, first + 3};
}

constexpr Steps Level = ChannelSteps({SlopeShape::Level, 0, TunnelEnd::Level, TunnelEnd::Level, 0},
                                     ByAxis(LogFlumeLevelImage), LogFlumeSecondStep, LogFlumeLevelChainStep);
constexpr Steps Up25 = ChannelSteps({SlopeShape::Up25, 16, TunnelEnd::Low, TunnelEnd::High, 8}, Slope(0),
                                    LogFlumeSlopeSecondStep, LogFlumeSlopeChainStep);
constexpr Steps LevelTo25 = ChannelSteps({SlopeShape::LevelTo25, 8, TunnelEnd::Level, TunnelEnd::High, 0},
                                         Slope(1), LogFlumeSlopeSecondStep, LogFlumeSlopeChainStep);
constexpr Steps Up25ToLevel = ChannelSteps({SlopeShape::Up25ToLevel, 8, TunnelEnd::Low, TunnelEnd::Level, 0},
                                           Slope(2), LogFlumeSlopeSecondStep, LogFlumeSlopeChainStep);

// A down piece is its up partner seen from the other end.
struct StraightPiece {
    uint8_t piece;
    const Steps* steps;
    bool down;
};
constexpr StraightPiece StraightPieces[] = {
    {0, &Level, false}, {4, &Up25, false},        {6, &LevelTo25, false}, {9, &Up25ToLevel, false},
    {10, &Up25, true},  {12, &Up25ToLevel, true}, {15, &LevelTo25, true},
};

void StraightPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    for (const StraightPiece& straight : StraightPieces)
        if (straight.piece == input.element.TrackType()) {
            const uint8_t v = uint8_t((input.direction + (straight.down ? 2 : 0)) & 3);
            return TrackPieceStepPaint((*straight.steps)[v], input);
        }
}

// The station: the channel on a plate, columns either side of it, the platforms 5 up.
constexpr uint8_t PlatformRise = 5;

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const bool odd = v & 1;
    const int16_t z = int16_t(input.z);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageBox((LogFlumeStationPlateImage + (odd ? 1 : 0)) | SupportImageColourFlags, 0, 0, z,
                     odd ? 28 : 32, odd ? 32 : 28, 1);
    PaintBoxOffset = {int16_t(odd ? 6 : 0), int16_t(odd ? 0 : 6), z};
    const uint32_t channel = LogFlumeLevelImage + (odd ? 1 : 0);
    for (uint32_t image : {channel, channel + LogFlumeSecondStep})
        PaintAddImageChained(image | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, z, odd ? 20 : 32,
                             odd ? 32 : 20, 2);
    for (uint8_t segment : {odd ? 6 : 5, odd ? 7 : 8})
        MetalSupportsPaint(segment, SupportKind, z, 0, SupportImageColourFlags);
    TunnelListAppend(odd, uint8_t(z >> 4), TunnelKindOf(TunnelFamily::Square, TunnelEnd::Level));
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    StationPlatformsPaint(input, {StationPlatformOpenImages[v] - (v & 1), StationFenceImage,
                                  uint8_t(odd ? 2 : 8), PlatformRise});
    GeneralSupportHeightRaise(uint16_t(z + 32), SupportSlopeFlatTop);
}

void EmptyPaint(const TrackPaintInput&) {}

constexpr DirectionPaintTable EmptyDirections = EachDirection(EmptyPaint);
constexpr DirectionPaintTable StraightDirections = EachDirection(StraightPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

// Every piece the flume paints; the straight pieces and stations show the numbers named above
// instead of the line's images kept for them.
constexpr uint8_t PathPieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 15, 38, 39, 42, 43};
constexpr uint8_t TableLength = 44;

} // namespace

constexpr PathTrackModule LogFlumePath = PathTrackModuleMake(
    RideTypeLogFlume, PathTrackStyle::Flume, PathTrackSupport::Metal, SupportKind,
    uint8_t(TunnelFamily::Steel), PathTrackImageBlockOf(RideTypeLogFlume).first, PathPieces);
static_assert(PathTrackImageCount(LogFlumePath) == PathTrackImageBlockOf(RideTypeLogFlume).count);

namespace {

constexpr std::array<const DirectionPaintTable*, TableLength> PiecesMake() {
    std::array<const DirectionPaintTable*, TableLength> pieces{};
    for (int piece = 0; piece < TableLength; piece++)
        pieces[size_t(piece)] = LogFlumePath.painted[size_t(piece)] ? &PathTrackDirections : &EmptyDirections;
    for (const StraightPiece& straight : StraightPieces)
        pieces[straight.piece] = &StraightDirections;
    pieces[PieceStationEnd] = pieces[PieceStationBegin] = pieces[PieceStationMiddle] = &StationDirections;
    return pieces;
}
constexpr auto Pieces = PiecesMake();

} // namespace

constexpr TrackElementPaintTable LogFlumeModule{Pieces.data(), TableLength};
