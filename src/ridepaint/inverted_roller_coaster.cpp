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

// The special pieces' first images at the numbers they are known by.
constexpr uint8_t Helices[] = {102, 103, 104, 105}, Up25[] = {4}, SteepTurns[] = {95, 96, 97, 98},
                  Loops[] = {40, 41}, Twists[] = {52, 53, 54, 55}, HalfLoops[] = {56, 57},
                  HalfCorkscrews[] = {58, 59, 60, 61};
constexpr auto Runs = PathImageRunsJoined(
    PathImageRunsFrom(InvertedLargeHelixImages, Helices), PathImageRunsFrom(Inverted25UpImages, Up25),
    PathImageRunsFrom(InvertedSteepTurnImages, SteepTurns), PathImageRunsFrom(InvertedLoopImages, Loops),
    PathImageRunsFrom(InvertedTwistImages, Twists), PathImageRunsFrom(InvertedHalfLoopImages, HalfLoops),
    PathImageRunsFrom(InvertedHalfCorkscrewImages, HalfCorkscrews));
constexpr PathImageRunSpan RunSpans[] = {InvertedLargeHelixImages, Inverted25UpImages,     InvertedSteepTurnImages,
                                         InvertedLoopImages,       InvertedTwistImages,    InvertedHalfLoopImages,
                                         InvertedHalfCorkscrewImages};
static_assert(PathImageRunsFill(Runs, RunSpans));

} // namespace

constexpr PathTrackModule InvertedRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeInvertedRollerCoaster, PathTrackStyle::Hanging, PathTrackSupport::Metal, MetalKind,
                        uint8_t(TunnelFamily::Inverted), 0, Pieces),
    Named, PathTrackSpansOf(RideTypeInvertedRollerCoaster), HalfBeamPieces, Runs);
static_assert(PathTrackImageCount(InvertedRollerCoasterPath) == PathTrackSpanRoom(InvertedRollerCoasterPath));
static_assert(PathRunsCoverFirstImages(InvertedRollerCoasterPath));

namespace {

constexpr uint8_t HalfLoopFirst = 56, HalfLoopLast = 57, SteepTurnFirst = 95, SteepTurnLast = 98;

// The half loops clear 64 above each tile's base; the small turns on 60-degree slopes hang from no
// column and clear 104.
void HalfLoopPaint(const TrackPaintInput& input) {
    PathTileStyle style = PathTileStyleOf(InvertedRollerCoasterPath);
    style.clearance = 64;
    PathTrackStyledPaint(input, InvertedRollerCoasterPath, style);
}
void SteepTurnPaint(const TrackPaintInput& input) {
    PathTileStyle style = PathTileStyleOf(InvertedRollerCoasterPath);
    style.supports = false;
    style.clearance = 104;
    PathTrackStyledPaint(input, InvertedRollerCoasterPath, style);
}
constexpr DirectionPaintTable HalfLoopDirections = EachDirection(HalfLoopPaint);
constexpr DirectionPaintTable SteepTurnDirections = EachDirection(SteepTurnPaint);

constexpr PathTrackPieces Table = [] {
    PathTrackPieces pieces = HangingPiecesMake(InvertedRollerCoasterPath);
    for (uint8_t piece = HalfLoopFirst; piece <= HalfLoopLast; piece++)
        pieces[piece] = &HalfLoopDirections;
    for (uint8_t piece = SteepTurnFirst; piece <= SteepTurnLast; piece++)
        pieces[piece] = &SteepTurnDirections;
    return pieces;
}();

} // namespace

constexpr TrackElementPaintTable InvertedRollerCoasterModule{Table.data(), 172};
