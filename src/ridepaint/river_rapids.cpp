// The River Rapids: round boats down a channel of water on wooden trestles, its side wall a second
// image; rapids, a waterfall and a whirlpool whose water moves with the world's step count; stations
// with their platforms 12 up.
#include <array>

#include "core/game_state_image.h"
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/ride_paint.h"
#include "ridepaint/track_paint_families.h"
#include "rides/track_piece_shapes.h"

namespace {

constexpr uint8_t PieceLevel = 0, PieceStationEnd = 1, PieceStationBegin = 2, PieceStationMiddle = 3;
constexpr uint8_t PieceTurnLeft = 50, PieceTurnRight = 51;
constexpr uint8_t PieceWaterfall = 112, PieceRapids = 113, PieceWhirlpool = 120;
constexpr uint8_t TableLength = 121;

// The water's frame: a new one every second step, round again after 16.
uint32_t WaterFrame() {
    return (GameState.worldTicks >> 1) & uint32_t(RiverRapidsFrameCount - 1);
}

// An image with its box, both given for even view directions and turned a quarter for odd ones; the
// image stands at the tile origin and the element's base.
void AddTurned(uint32_t image, uint8_t v, int16_t x, int16_t y, int16_t z, int16_t lengthX, int16_t lengthY,
               uint8_t height, int16_t boxZ, bool chained = false) {
    const bool odd = v & 1;
    PaintBoxOffset = {odd ? y : x, odd ? x : y, int16_t(z + boxZ)};
    const ImageId id = image | TrackImageColourFlags | ImageIdTwoRemaps;
    if (chained) {
        PaintAddImageChained(id, 0, 0, z, odd ? lengthY : lengthX, odd ? lengthX : lengthY, int8_t(height));
    } else {
        PaintAddImageBox(id, 0, 0, z, odd ? lengthY : lengthX, odd ? lengthX : lengthY, int8_t(height));
    }
}

// The water in its box over the tile's middle, and its side wall along the near edge.
void WaterAndWallPaint(uint8_t v, int16_t z, uint32_t water, uint32_t wall, uint8_t rise) {
    AddTurned(water, v, 0, 4, z, 32, 24, uint8_t(11 + rise), 0);
    AddTurned(wall, v, 0, 27, z, 32, 1, uint8_t(3 + rise), 17);
}

// The trestle, the tunnel, every segment blocked and the height the piece reaches.
void BelowPaint(const TrackPaintInput& input, uint8_t v, uint8_t specialTop, uint8_t tunnelKind, int tunnelZ,
                uint8_t clearance) {
    WoodenSupportsPaint(WoodenKindAlong(WoodenStyle::Plain, v), input.z, specialTop, SupportImageColourFlags);
    TunnelListAppend(v & 1, uint8_t((input.z + tunnelZ) >> 4), tunnelKind);
    SupportSegmentsSet(SupportSegmentsAll, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + clearance), SupportSlopeFlatTop);
}

constexpr uint8_t Square(TunnelEnd end) {
    return TunnelKindOf(TunnelFamily::Square, end);
}

void LevelPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint32_t water = RiverRapidsLevelImage + (v & 1);
    WaterAndWallPaint(v, int16_t(input.z), water, water + RiverRapidsWallStep, 0);
    BelowPaint(input, v, 0, Square(TunnelEnd::Level), 0, 32);
}

// Slopes by view direction, seen from their start in view directions 0 and 1 and from their end in 2
// and 3; a down piece is its up partner seen from the other end.
struct SlopePiece {
    uint8_t piece;
    uint8_t block; // of the slope images
    bool down;
    SlopeShape shape;
    uint8_t rise;
    TunnelEnd startEnd, endEnd;
    int8_t endTunnelZ;
};
constexpr SlopePiece SlopePieces[] = {
    {4, 0, false, SlopeShape::Up25, 16, TunnelEnd::Low, TunnelEnd::High, 8},
    {6, 1, false, SlopeShape::LevelTo25, 8, TunnelEnd::Level, TunnelEnd::High, 0},
    {9, 2, false, SlopeShape::Up25ToLevel, 8, TunnelEnd::Low, TunnelEnd::Level, 0},
    {10, 0, true, SlopeShape::Up25, 16, TunnelEnd::Low, TunnelEnd::High, 8},
    {12, 2, true, SlopeShape::Up25ToLevel, 8, TunnelEnd::Low, TunnelEnd::Level, 0},
    {15, 1, true, SlopeShape::LevelTo25, 8, TunnelEnd::Level, TunnelEnd::High, 0},
};

void SlopePaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    for (const SlopePiece& slope : SlopePieces) {
        if (slope.piece != input.element.TrackType()) continue;
        const uint8_t v = uint8_t((input.direction + (slope.down ? 2 : 0)) & 3);
        const uint32_t water = RiverRapidsSlopeImage + slope.block * RiverRapidsSlopeBlock + v;
        WaterAndWallPaint(v, int16_t(input.z), water, water + RiverRapidsWallStep, slope.rise);
        const bool fromStart = v < 2;
        BelowPaint(input, v, WoodenSpecialTop(slope.shape, v),
                   Square(fromStart ? slope.startEnd : slope.endEnd), fromStart ? 0 : slope.endTunnelZ,
                   SlopeClearances[uint8_t(slope.shape)]);
        return;
    }
}

// The one-tile turns: the right turn bends round the same quarter as the left turn seen a quarter
// further round.
void TurnPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const bool right = input.element.TrackType() == PieceTurnRight;
    const uint8_t v = uint8_t((input.direction + (right ? 3 : 0)) & 3);
    const uint32_t water = RiverRapidsTurnImage + v;
    WaterAndWallPaint(input.direction & 3, int16_t(input.z), water, water + RiverRapidsWallStep, 0);
    BelowPaint(input, input.direction & 3, 0, Square(TunnelEnd::Level), 0, 32);
}

// The station: the level water and wall, then 12 up the platforms, the near half lowered unless the
// station's entrance or exit stands beside it.
constexpr StationImages Platforms{0x91C8, 0x919A, 2, 12, 0x91C4, false};

void StationPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    LevelPaint(input);
    StationPlatformsPaint(input, Platforms);
}

// The rapids: white water by frame in a box the height of the channel, the wall as high.
void RapidsPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z);
    const uint32_t first = RiverRapidsRapidsImage + ((v & 1) ? RiverRapidsRapidsOddStep : 0);
    AddTurned(first + WaterFrame(), v, 0, 4, z, 32, 24, 11, 0);
    AddTurned(first + RiverRapidsFrameCount, v, 0, 27, z, 32, 1, 11, 17);
    BelowPaint(input, v, 0, Square(TunnelEnd::Level), 0, 32);
}

// The waterfall: the channel with its water, the falls on its far and near sides 17 up, the near
// water drawn with the near falls.
void WaterfallPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const uint32_t axis = v & 1, f = WaterFrame();
    const uint32_t frames = RiverRapidsFrameCount;
    const int16_t z = int16_t(input.z);
    AddTurned(RiverRapidsWaterfallChannelImage + axis, v, 0, 4, z, 32, 24, 11, 0);
    AddTurned(RiverRapidsWaterfallWaterImage + axis * frames + f, v, 0, 4, z, 32, 24, 11, 0, true);
    AddTurned(RiverRapidsWaterfallFarFallsImage + axis * frames + f, v, 0, 4, z, 32, 1, 27, 17);
    AddTurned(RiverRapidsWaterfallNearFallsImage + axis * frames + f, v, 0, 27, z, 32, 1, 27, 17);
    AddTurned(RiverRapidsWaterfallNearWaterImage + axis * frames + f, v, 0, 27, z, 32, 1, 27, 17, true);
    BelowPaint(input, v, 0, TunnelKindTall, 0, 48);
}

// The whirlpool: its swirl by frame, the channel's wall on the near side.
void WhirlpoolPaint(const TrackPaintInput& input) {
    if (input.sequence != 0) return;
    const uint8_t v = input.direction & 3;
    const int16_t z = int16_t(input.z);
    const uint32_t axis = v & 1;
    AddTurned(RiverRapidsWhirlpoolImage + axis * RiverRapidsFrameCount + WaterFrame(), v, 0, 4, z, 32, 24, 11,
              0);
    AddTurned(RiverRapidsLevelImage + RiverRapidsWallStep + axis, v, 0, 27, z, 32, 1, 3, 17);
    BelowPaint(input, v, 0, Square(TunnelEnd::Level), 0, 32);
}

void EmptyPaint(const TrackPaintInput&) {}

constexpr DirectionPaintTable EmptyDirections = EachDirection(EmptyPaint);
constexpr DirectionPaintTable LevelDirections = EachDirection(LevelPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);
constexpr DirectionPaintTable SlopeDirections = EachDirection(SlopePaint);
constexpr DirectionPaintTable TurnDirections = EachDirection(TurnPaint);
constexpr DirectionPaintTable RapidsDirections = EachDirection(RapidsPaint);
constexpr DirectionPaintTable WaterfallDirections = EachDirection(WaterfallPaint);
constexpr DirectionPaintTable WhirlpoolDirections = EachDirection(WhirlpoolPaint);

constexpr std::array<const DirectionPaintTable*, TableLength> PiecesMake() {
    std::array<const DirectionPaintTable*, TableLength> pieces{};
    pieces.fill(&EmptyDirections);
    pieces[PieceLevel] = &LevelDirections;
    pieces[PieceStationEnd] = pieces[PieceStationBegin] = pieces[PieceStationMiddle] = &StationDirections;
    for (const SlopePiece& slope : SlopePieces)
        pieces[slope.piece] = &SlopeDirections;
    pieces[PieceTurnLeft] = pieces[PieceTurnRight] = &TurnDirections;
    pieces[PieceRapids] = &RapidsDirections;
    pieces[PieceWaterfall] = &WaterfallDirections;
    pieces[PieceWhirlpool] = &WhirlpoolDirections;
    return pieces;
}
constexpr auto Pieces = PiecesMake();

} // namespace

constexpr TrackElementPaintTable RiverRapidsModule{Pieces.data(), TableLength};
