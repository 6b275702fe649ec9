// The Wooden Crazy Rodent Roller Coaster: short wooden track with one-tile turns and steep drops, on wooden trestles.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
constexpr uint8_t Pieces[] = {0, 15, 42, 43, 46, 51, 62, 65};
} // namespace

constexpr PathTrackModule WoodenCrazyRodentRollerCoasterPath =
    PathTrackModuleMake(RideTypeWoodenCrazyRodentRollerCoaster, PathTrackStyle::Wooden, PathTrackSupport::Wooden, uint8_t(WoodenStyle::Plain), uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeWoodenCrazyRodentRollerCoaster).first, Pieces);
static_assert(PathTrackImageCount(WoodenCrazyRodentRollerCoasterPath) == PathTrackImageBlockOf(RideTypeWoodenCrazyRodentRollerCoaster).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(WoodenCrazyRodentRollerCoasterPath);
} // namespace

constexpr TrackElementPaintTable WoodenCrazyRodentRollerCoasterModule{Table.data(), 66};
