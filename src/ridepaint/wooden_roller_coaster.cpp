// The Wooden Roller Coaster: track on ties over wooden trestles, slopes with their special tops,
// stations with their platforms, brakes and the on-ride photo section; its turns, banks, S-bends,
// diagonals and water splash drawn along their cars' line.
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

constexpr uint8_t PieceLevel = 0, PieceStationEnd = 1, PieceStationBegin = 2, PieceStationMiddle = 3;
constexpr uint8_t PieceBrakes = 99, PieceOnRidePhoto = 114, PieceWaterSplash = 117;
constexpr uint8_t ClearanceLevel = 32;

constexpr uint8_t Tunnel(TunnelEnd end) {
    return TunnelKindOf(TunnelFamily::Square, end);
}

// A straight piece in one view direction: the track on its ties in the tile's middle, the trestle
// along it, all nine segments blocked.
constexpr TrackPieceStep Straight(uint32_t image, int16_t chainStep, uint8_t top, uint8_t tunnel,
                                  int8_t tunnelZ, uint8_t clearance, uint32_t chained = 0) {
    TrackPieceStep step{};
    step.image = image;
    step.chainStep = chainStep;
    step.boxX = 0;
    step.boxY = 2;
    step.lengthX = 32;
    step.lengthY = 27;
    step.height = 2;
    step.supportKind = TrackSupportWooden;
    step.supportType = uint8_t(WoodenStyle::Plain);
    step.supportAlongTrack = true;
    step.supportTop = top;
    step.tunnelKind = tunnel;
    step.tunnelZ = tunnelZ;
    step.segments = SupportSegmentsAll;
    step.clearance = clearance;
    step.chainedImage = chained;
    step.imageAtBox = true;
    return step;
}

using Steps = std::array<TrackPieceStep, 4>;

// Level track: one image for v and v + 2; the chain forms one per view direction.
constexpr Steps LevelSteps(uint32_t image, bool chain) {
    Steps steps{};
    for (uint8_t v = 0; v < 4; v++) {
        const uint32_t plain = image + (v & 1);
        const int16_t toChain = chain ? int16_t(int32_t(WoodenLevelChainImage + v) - int32_t(plain)) : 0;
        steps[v] = Straight(plain, toChain, 0, Tunnel(TunnelEnd::Level), 0, ClearanceLevel);
    }
    return steps;
}

// A slope piece seen from its start in view directions 0 and 1 and from its end in 2 and 3.
struct SlopeForm {
    SlopeShape shape;
    std::array<uint32_t, 4> images;
    std::array<uint32_t, 4> chained;
    TunnelEnd startEnd, endEnd;
    int8_t endTunnelZ;
};

constexpr Steps SlopeSteps(const SlopeForm& form) {
    Steps steps{};
    const uint8_t clearance = SlopeClearances[uint8_t(form.shape)];
    for (uint8_t v = 0; v < 4; v++) {
        const bool fromStart = v < 2;
        steps[v] = Straight(form.images[v], WoodenSlopeChainStep, WoodenSpecialTop(form.shape, v),
                            Tunnel(fromStart ? form.startEnd : form.endEnd), fromStart ? 0 : form.endTunnelZ,
                            clearance, form.chained[v]);
    }
    return steps;
}

constexpr std::array<uint32_t, 4> Run(uint32_t first) {
    return {first, first + 1, first + 2, first + 3};
}
constexpr std::array<uint32_t, 4> AfterFirstTwo(const uint32_t (&images)[4]) {
    return {images[0] + 1, images[1] + 1, 0, 0};
}
constexpr std::array<uint32_t, 4> Array(const uint32_t (&images)[4]) {
    return {images[0], images[1], images[2], images[3]};
}

constexpr Steps Level = LevelSteps(WoodenLevelImage, true);
constexpr Steps Brakes = LevelSteps(WoodenBrakesImage, false);
constexpr Steps StationTrack = LevelSteps(WoodenStationImage, false);
constexpr Steps PhotoTrack = [] {
    Steps steps = LevelSteps(WoodenLevelImage, false);
    for (TrackPieceStep& step : steps)
        step.tunnelKind = TunnelKindTall;
    return steps;
}();
constexpr Steps LevelTo25 =
    SlopeSteps({SlopeShape::LevelTo25, Run(WoodenLevelTo25Image), {}, TunnelEnd::Level, TunnelEnd::High, 0});
constexpr Steps Up25ToLevel =
    SlopeSteps({SlopeShape::Up25ToLevel, Run(Wooden25ToLevelImage), {}, TunnelEnd::Low, TunnelEnd::Level, 0});
constexpr Steps Up25 =
    SlopeSteps({SlopeShape::Up25, Run(Wooden25Image), {}, TunnelEnd::Low, TunnelEnd::High, 8});
constexpr Steps Up25To60 =
    SlopeSteps({SlopeShape::Up25To60, Array(Wooden25To60Images), AfterFirstTwo(Wooden25To60Images),
                TunnelEnd::Low, TunnelEnd::High, 0});
constexpr Steps Up60To25 =
    SlopeSteps({SlopeShape::Up60To25, Array(Wooden60To25Images), AfterFirstTwo(Wooden60To25Images),
                TunnelEnd::Low, TunnelEnd::High, 0});
constexpr Steps Up60 =
    SlopeSteps({SlopeShape::Up60, Run(Wooden60Image), {}, TunnelEnd::Low, TunnelEnd::High, 0});

// The straight pieces drawn from their records; a down piece is its up partner seen from the
// other end.
struct StraightPiece {
    uint8_t piece;
    const Steps* steps;
    bool down;
};
constexpr StraightPiece StraightPieces[] = {
    {PieceLevel, &Level, false}, {4, &Up25, false},
    {5, &Up60, false},           {6, &LevelTo25, false},
    {7, &Up25To60, false},       {8, &Up60To25, false},
    {9, &Up25ToLevel, false},    {10, &Up25, true},
    {11, &Up60, true},           {12, &Up25ToLevel, true},
    {13, &Up60To25, true},       {14, &Up25To60, true},
    {15, &LevelTo25, true},      {PieceBrakes, &Brakes, false},
};

const StraightPiece* StraightPieceOf(uint8_t piece) {
    for (const StraightPiece& straight : StraightPieces)
        if (straight.piece == piece) return &straight;
    return nullptr;
}

void StraightPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const StraightPiece* straight = StraightPieceOf(input.element.TrackType());
    if (straight == nullptr) return;
    const uint8_t v = uint8_t((input.direction + (straight->down ? 2 : 0)) & 3);
    TrackPieceStepPaint((*straight->steps)[v], input);
}

// Platforms 9 units up; towards anything but the station's doors the near edge is lowered.
constexpr uint8_t PlatformRise = 9;
StationImages PlatformImages(uint8_t v) {
    return {StationPlatformOpenImages[v] - (v & 1), StationFenceImage, uint8_t((v & 1) ? 2 : 8),
            PlatformRise};
}

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    TrackPieceStepPaint(StationTrack[input.direction & 3], input);
    StationPlatformsPaint(input, PlatformImages(input.direction & 3));
}

// The photo section: level track between two posts, the camera on one of them flashing while the
// element's photo timer runs.
void OnRidePhotoPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    TrackPieceStepPaint(PhotoTrack[v], input);
    OnRidePhotoCameraPaint(input, WoodenCameraPostImage + (v & 1), WoodenCameraImage + (v & 1), input.z);
}

// The water splash: track along the line with the water standing 16 above it, seen through while the
// view shows water that way.
constexpr uint32_t SplashWaterImage = 0x5E6C;
constexpr ImageId SplashGlassImage = 0x60365E67;
constexpr uint16_t ViewFlagSeeThroughWater = 0x0080;

void WaterSplashPaint(const TrackPaintInput& input) {
    PathTrackPaint(input);
    const int16_t z = int16_t(input.z + 16);
    const ImageId water =
        (PaintViewFlags & ViewFlagSeeThroughWater) ? SplashGlassImage : ImageId(SplashWaterImage);
    PaintBoxOffset = {0, 0, z};
    PaintAddImageChained(water, 0, 0, z, 32, 32, 1);
    TunnelListAppend(input.direction & 1, uint8_t((input.z + 16) >> 4), Tunnel(TunnelEnd::Level));
    GeneralSupportHeightRaise(uint16_t(input.z + 48), SupportSlopeFlatTop);
}

void EmptyPaint(const TrackPaintInput&) {}

constexpr DirectionPaintTable EmptyDirections = EachDirection(EmptyPaint);
constexpr DirectionPaintTable StraightDirections = EachDirection(StraightPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);
constexpr DirectionPaintTable PhotoDirections = EachDirection(OnRidePhotoPaint);
constexpr DirectionPaintTable SplashDirections = EachDirection(WaterSplashPaint);

// The pieces drawn along their line.
constexpr uint8_t PathPieces[] = {16, 39, 42, 49, 117, 117, 133, 153, 158, 171};

} // namespace

constexpr PathTrackModule WoodenRollerCoasterPath =
    PathTrackModuleMake(RideTypeWoodenRollerCoaster, PathTrackStyle::Wooden, PathTrackSupport::Wooden,
                        uint8_t(WoodenStyle::Plain), uint8_t(TunnelFamily::Square),
                        PathTrackImageBlockOf(RideTypeWoodenRollerCoaster).first, PathPieces);
static_assert(PathTrackImageCount(WoodenRollerCoasterPath) ==
              PathTrackImageBlockOf(RideTypeWoodenRollerCoaster).count);

namespace {

constexpr std::array<const DirectionPaintTable*, TrackPieceCount> PiecesMake() {
    std::array<const DirectionPaintTable*, TrackPieceCount> pieces{};
    for (int piece = 0; piece < TrackPieceCount; piece++)
        pieces[size_t(piece)] =
            WoodenRollerCoasterPath.painted[size_t(piece)] ? &PathTrackDirections : &EmptyDirections;
    for (const StraightPiece& straight : StraightPieces)
        pieces[straight.piece] = &StraightDirections;
    pieces[PieceStationEnd] = pieces[PieceStationBegin] = pieces[PieceStationMiddle] = &StationDirections;
    pieces[PieceOnRidePhoto] = &PhotoDirections;
    pieces[PieceWaterSplash] = &SplashDirections;
    return pieces;
}
constexpr auto Pieces = PiecesMake();

} // namespace

constexpr TrackElementPaintTable WoodenRollerCoasterModule{Pieces.data(), TrackPieceCount};
