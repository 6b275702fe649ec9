#pragma once
// What the ride painting modules of one family share: the special tops of the wooden supports and
// the extra heights of the steel family's columns by the shape of the slope above them, the tunnel
// kinds by family and end, and the wooden support kinds by the role they play under a piece.
#include <cstdint>

// The shapes a sloped piece can have, named by its up form; a down piece has its up partner's
// shape, seen from the other end (view direction turned by two).
enum class SlopeShape : uint8_t {
    Level,
    LevelTo25,
    Up25ToLevel,
    Up25,
    Up25To60,
    Up60To25,
    Up60,
    LevelTo60,
    Up60ToLevel,
    Count
};

// The special top passed to the wooden support routine under track of each shape, by view
// direction; 0 under level track. A down piece in view direction v passes its up partner's top for
// v + 2.
inline constexpr uint8_t WoodenSpecialTops[uint8_t(SlopeShape::Count)][4] = {
    {0, 0, 0, 0},     {1, 2, 3, 4},     {5, 6, 7, 8},     {9, 10, 11, 12},  {13, 14, 15, 16},
    {17, 18, 19, 20}, {21, 22, 23, 24}, {29, 30, 31, 32}, {33, 34, 35, 36},
};
constexpr uint8_t WoodenSpecialTop(SlopeShape shape, uint8_t viewDirection, bool down = false) {
    return WoodenSpecialTops[uint8_t(shape)][(viewDirection + (down ? 2 : 0)) & 3];
}

// How far the steel family's column reaches up into the underside of sloped track, by shape.
inline constexpr uint8_t SteelExtraHeights[uint8_t(SlopeShape::Count)] = {0, 3, 6, 8, 12, 20, 32, 0, 0};
constexpr uint8_t SteelExtraHeight(SlopeShape shape) {
    return SteelExtraHeights[uint8_t(shape)];
}

// The general support height a sloped piece raises to, above its base, by shape.
inline constexpr uint8_t SlopeClearances[uint8_t(SlopeShape::Count)] = {32, 48, 40, 56, 72, 72, 104, 0, 0};

// Tunnel kinds come in families of three: the track crossing the face level, leaving it rising (the
// low end of a slope) and reaching it rising (the high end).
enum class TunnelFamily : uint8_t {
    Steel = 0,
    Inverted = 3,
    Square = 6,
};
enum class TunnelEnd : uint8_t {
    Level = 0,
    Low = 1,
    High = 2,
};
constexpr uint8_t TunnelKindOf(TunnelFamily family, TunnelEnd end) {
    return uint8_t(uint8_t(family) + uint8_t(end));
}
// The tall tunnel of the suspended and inverted stations, the wooden photo section and the
// waterfalls.
inline constexpr uint8_t TunnelKindTall = 9;

// Wooden support kinds by the role they play: along the view's x or y under straight track, and the
// four corner kinds under turns and diagonal tiles. The mine style runs the same roles from 6.
enum class WoodenRole : uint8_t {
    AlongX,
    AlongY,
    Corner0,
    Corner1,
    Corner2,
    Corner3,
};
enum class WoodenStyle : uint8_t {
    Plain = 0,
    Mine = 6,
};
constexpr uint8_t WoodenKindOf(WoodenStyle style, WoodenRole role) {
    return uint8_t(uint8_t(style) + uint8_t(role));
}
// Straight track stands on the kind along its view direction.
constexpr uint8_t WoodenKindAlong(WoodenStyle style, uint8_t viewDirection) {
    return WoodenKindOf(style, (viewDirection & 1) ? WoodenRole::AlongY : WoodenRole::AlongX);
}

// The tunnel a one-tile straight piece cuts, by its shape and view direction: seen from its start in
// view directions 0 and 1, from its end in 2 and 3, 8 higher at the high end of a 25-degree slope.
struct SlopeTunnel {
    uint8_t kind;
    int8_t z;
};
constexpr SlopeTunnel SlopeTunnelOf(TunnelFamily family, SlopeShape shape, uint8_t viewDirection) {
    const bool startsLevel =
        shape == SlopeShape::Level || shape == SlopeShape::LevelTo25 || shape == SlopeShape::LevelTo60;
    const bool endsLevel =
        shape == SlopeShape::Level || shape == SlopeShape::Up25ToLevel || shape == SlopeShape::Up60ToLevel;
    if ((viewDirection & 3) < 2) return {TunnelKindOf(family, startsLevel ? TunnelEnd::Level : TunnelEnd::Low), 0};
    return {TunnelKindOf(family, endsLevel ? TunnelEnd::Level : TunnelEnd::High),
            int8_t(shape == SlopeShape::Up25 ? 8 : 0)};
}

// How far a one-tile piece of each shape climbs over its tile, in world units.
inline constexpr uint8_t SlopeRises[uint8_t(SlopeShape::Count)] = {0, 8, 8, 16, 32, 32, 64, 0, 0};

// The one-tile straight pieces 0 and 4..15 by shape; a down piece is its up partner seen from the
// other end.
struct StraightPieceShape {
    bool straight;
    SlopeShape shape;
    bool down;
};
constexpr StraightPieceShape StraightPieceShapeOf(uint8_t piece) {
    // 4..9 climb; 10..15 are 25 down, 60 down, level to 25 down, 25 to 60 down, 60 to 25 down and 25
    // down to level, each the up piece of the mirrored shape run backwards.
    constexpr SlopeShape Up[6] = {SlopeShape::Up25,    SlopeShape::Up60,    SlopeShape::LevelTo25,
                                  SlopeShape::Up25To60, SlopeShape::Up60To25, SlopeShape::Up25ToLevel};
    constexpr SlopeShape Down[6] = {SlopeShape::Up25,     SlopeShape::Up60,     SlopeShape::Up25ToLevel,
                                    SlopeShape::Up60To25, SlopeShape::Up25To60, SlopeShape::LevelTo25};
    if (piece == 0) return {true, SlopeShape::Level, false};
    if (piece >= 4 && piece <= 9) return {true, Up[piece - 4], false};
    if (piece >= 10 && piece <= 15) return {true, Down[piece - 10], true};
    return {false, SlopeShape::Level, false};
}
// The gentle slopes' place in the runs of images the gentle rides keep by view direction: 25 up,
// level to 25 up, 25 up to level.
constexpr uint8_t GentleSlopeSlot(SlopeShape shape) {
    return shape == SlopeShape::LevelTo25 ? 1 : shape == SlopeShape::Up25ToLevel ? 2 : 0;
}
// The pieces the Miniature Railroad and the Monorail both paint, as ranges of piece types.
inline constexpr uint8_t TransportTrackPieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 17, 38, 39, 42, 43, 133, 136,
                                                    141, 142, 144, 144, 147, 148, 150, 150, 153, 153};
