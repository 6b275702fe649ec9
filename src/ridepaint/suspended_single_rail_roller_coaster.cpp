// The Suspended Single-Rail Roller Coaster: one rail with the cars hanging below it, on a column of
// the kind for the view's axis under the middle of level track and beside sloped track, where the
// swinging cars pass clear of it; its stations on a plate on heavier columns.
#include "core/map_element.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Even = 0b0101, Odd = 0b1010;
constexpr uint8_t Pieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 17, 38, 39, 42, 43};

// The numbers its Part names: level track and 25 up, each with its chain form 0x32 further on.
constexpr PathNamedImage Named[] = {
    {0x7AFD, 0, Even, 0, false},   {0x7AFE, 0, Odd, 0, false},    {0x7B2F, 0, Even, 0, true},
    {0x7B30, 0, Odd, 0, true},     {0x7AFF, 4, 0b0001, 0, false}, {0x7B05, 4, 0b0010, 0, false},
    {0x7B31, 4, 0b0001, 0, true},  {0x7B37, 4, 0b0010, 0, true},
};

} // namespace

constexpr PathTrackModule SuspendedSingleRailRollerCoasterPath =
    PathTrackModuleInBlocks(RideTypeSuspendedSingleRailRollerCoaster, PathTrackStyle::HangingRail,
                            PathTrackSupport::Metal, 1, uint8_t(TunnelFamily::Steel), Pieces, Named);
static_assert(PathTrackBlocksFilled(SuspendedSingleRailRollerCoasterPath));

namespace {

constexpr uint8_t StationSupportType = 3;
// The rail runs this far above the cars' line; the columns reach up to it.
constexpr int8_t RailHeight = 16;

constexpr bool Sloped(uint8_t piece) {
    return piece >= 4 && piece <= 15;
}

void TrackPaint(const TrackPaintInput& input) {
    const uint8_t v = input.direction & 3;
    const uint8_t piece = input.element.TrackType();
    PathTileStyle style = PathTileStyleOf(SuspendedSingleRailRollerCoasterPath);
    style.supportType = uint8_t(1 + (v & 1));
    style.supportExtra = RailHeight;
    if (piece == 0) {
        style.supportSegments = 1u << 4;
        style.blockedSegments = (v & 1) ? uint16_t((1u << 4) | (1u << 5) | (1u << 8))
                                        : uint16_t((1u << 4) | (1u << 6) | (1u << 7));
        style.clearance = 48;
    } else if (Sloped(piece)) {
        style.supportSegments = uint16_t(1u << ((v & 1) ? 6 : 8));
        style.clearance = 72;
    }
    PathTrackStyledPaint(input, SuspendedSingleRailRollerCoasterPath, style);
}

void StationPaint(const TrackPaintInput& input) {
    PathPlateStationPaint(input, SuspendedSingleRailRollerCoasterPath, {0x91CE, StationSupportType, 0, 0});
}

constexpr DirectionPaintTable TrackDirections = EachDirection(TrackPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr PathTrackPieces Table = PathTrackPiecesWith(SuspendedSingleRailRollerCoasterPath, &TrackDirections, &StationDirections);

} // namespace

constexpr TrackElementPaintTable SuspendedSingleRailRollerCoasterModule{Table.data(), 44};
