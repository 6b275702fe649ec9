// The Steel Mini Roller Coaster: light steel track on one column a piece, of the kind for the view's
// axis; half-tile crossbeams under the diagonal slopes; its stations on a plate on heavier columns.
#include "core/map_element.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Even = 0b0101, Odd = 0b1010;
constexpr uint8_t Pieces[] = {0, 17, 34, 39, 42, 43, 46, 49, 62, 65, 99, 99, 133, 136, 141, 157};

// The numbers its Part names: level track and 25 up, each with its chain form 0x6a further on, and
// level to 60 up with its chain form 12 on.
constexpr PathNamedImage Named[] = {
    {0x799D, 0, Even, 0, false},   {0x799E, 0, Odd, 0, false},    {0x7A07, 0, Even, 0, true},
    {0x7A08, 0, Odd, 0, true},     {0x799F, 4, 0b0001, 0, false}, {0x79AB, 4, 0b0010, 0, false},
    {0x79A3, 4, 0b0100, 0, false}, {0x79AD, 4, 0b1000, 0, false}, {0x7A09, 4, 0b0001, 0, true},
    {0x7A15, 4, 0b0010, 0, true},  {0x7A0D, 4, 0b0100, 0, true},  {0x7A17, 4, 0b1000, 0, true},
    {0x7A4D, 62, 0b0001, 0, false}, {0x7A4E, 62, 0b0010, 0, false}, {0x7A4F, 62, 0b0100, 0, false},
    {0x7A50, 62, 0b1000, 0, false}, {0x7A59, 62, 0b0001, 0, true},  {0x7A5A, 62, 0b0010, 0, true},
    {0x7A5B, 62, 0b0100, 0, true},  {0x7A5C, 62, 0b1000, 0, true},
};

} // namespace

constexpr PathTrackModule SteelMiniRollerCoasterPath =
    PathTrackModuleInBlocks(RideTypeSteelMiniRollerCoaster, PathTrackStyle::MiniSteel, PathTrackSupport::Metal, 1,
                            uint8_t(TunnelFamily::Steel), Pieces, Named);
static_assert(PathTrackBlocksFilled(SteelMiniRollerCoasterPath));

namespace {

constexpr uint8_t StationSupportType = 3;

// Kind 1 along the view's x, kind 2 along its y.
void TrackPaint(const TrackPaintInput& input) {
    PathTileStyle style = PathTileStyleOf(SteelMiniRollerCoasterPath);
    style.supportType = uint8_t(1 + (input.direction & 1));
    const uint8_t piece = input.element.TrackType();
    style.metalB = piece >= 142 && piece <= 157;
    PathTrackStyledPaint(input, SteelMiniRollerCoasterPath, style);
}

void StationPaint(const TrackPaintInput& input) {
    PathPlateStationPaint(input, SteelMiniRollerCoasterPath, {0x91CC, StationSupportType, 0, 0});
}

constexpr DirectionPaintTable TrackDirections = EachDirection(TrackPaint);
constexpr DirectionPaintTable StationDirections = EachDirection(StationPaint);

constexpr PathTrackPieces Table = PathTrackPiecesWith(SteelMiniRollerCoasterPath, &TrackDirections, &StationDirections);

} // namespace

constexpr TrackElementPaintTable SteelMiniRollerCoasterModule{Table.data(), 172};
