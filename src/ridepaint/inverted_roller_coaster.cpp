// The Inverted Roller Coaster: cars hanging under track on tall columns, through loops, in-line
// twists, half loops, corkscrews, large helices and steep turns; level track and stations by the
// hanging routines, the rest along the cars' line.
#include "gfx/image_table.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Pieces[] = {0, 49, 52, 61, 95, 99, 102, 105, 114, 114, 133, 153, 158, 171};
constexpr uint8_t HalfBeamPieces[] = {143, 145, 146, 149, 151, 152};
constexpr uint8_t MetalKind = 3;

constexpr auto Named = [] {
    std::array<PathNamedImage, 8> named{};
    size_t next = 0;
    for (uint8_t v = 0; v < 4; v++) {
        named[next++] = {InvertedLevelImage + (v & 1), 0, uint8_t(1u << v), 0, false};
        named[next++] = {InvertedLevelImage + 2 + (v & 1), 0, uint8_t(1u << v), 0, true};
    }
    return named;
}();

} // namespace

constexpr PathTrackModule InvertedRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeInvertedRollerCoaster, PathTrackStyle::Hanging, PathTrackSupport::Metal, MetalKind,
                        uint8_t(TunnelFamily::Inverted), 0, Pieces),
    Named, PathTrackSpansOf(RideTypeInvertedRollerCoaster), HalfBeamPieces);
static_assert(PathTrackImageCount(InvertedRollerCoasterPath) == PathTrackSpanRoom(InvertedRollerCoasterPath));

namespace {
// The brakes and the photo section show level track: the steel family's camera stands on a plate on
// the ground, its posts and columns too low for track that hangs.
constexpr PathTrackPieces Table = HangingPiecesMake(InvertedRollerCoasterPath);
} // namespace

constexpr TrackElementPaintTable InvertedRollerCoasterModule{Table.data(), 172};
