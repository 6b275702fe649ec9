// The Stand-Up Roller Coaster: steel track on a tall spine for riders who stand, on steel columns,
// the columns under its diagonal slopes with half-tile crossbeams only.
#include "gfx/image_table.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Pieces[] = {0, 49, 56, 61, 99, 99, 114, 114, 133, 153, 158, 171};
constexpr uint8_t DiagonalSlopes[] = {142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153,
                                      162, 163, 164, 165, 166, 167, 168, 169};

// Level track by v & 1; its chain forms 0x9a on for v = 0 and 1, 0xe0 on for v = 2 and 3; the
// station track by v & 1.
constexpr auto Named = [] {
    std::array<PathNamedImage, 20> named{};
    size_t next = 0;
    for (uint8_t v = 0; v < 4; v++) {
        named[next++] = {StandUpLevelImage + (v & 1), 0, uint8_t(1u << v), 0, false};
        named[next++] = {StandUpLevelImage + (v & 1) + (v < 2 ? 0x9Au : 0xE0u), 0, uint8_t(1u << v), 0, true};
        for (uint8_t piece : {1, 2, 3})
            named[next++] = {StandUpStationImage + (v & 1), piece, uint8_t(1u << v), 0, false};
    }
    return named;
}();

// Both vertical loops from the number they are known by; the slopes 4 to 9 in turn, each with its
// chain forms 0x9a further on.
constexpr uint8_t Loops[] = {40, 41};
constexpr uint8_t SlopeFirst = 4, SlopeLast = 9;
static_assert(StandUpSlopeChainImages.first == StandUpSlopeImages.first + 0x9A);
constexpr auto SlopeRuns = [] {
    std::array<PathImageRun, 2 * (SlopeLast - SlopeFirst + 1)> runs{};
    for (uint8_t piece = SlopeFirst; piece <= SlopeLast; piece++) {
        const uint32_t at = 4u * (piece - SlopeFirst);
        runs[2 * (piece - SlopeFirst)] = {piece, StandUpSlopeImages.first + at, 4, 0};
        runs[2 * (piece - SlopeFirst) + 1] = {piece, StandUpSlopeChainImages.first + at, 4, 4};
    }
    return runs;
}();
constexpr auto Runs = PathImageRunsJoined(PathImageRunsFrom(StandUpLoopImages, Loops), SlopeRuns);
constexpr PathImageRunSpan RunSpans[] = {StandUpLoopImages, StandUpSlopeImages, StandUpSlopeChainImages};
static_assert(PathImageRunsFill(Runs, RunSpans));

} // namespace

constexpr PathTrackModule StandUpRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeStandUpRollerCoaster, PathTrackStyle::StandUp, PathTrackSupport::Metal, 0,
                        uint8_t(TunnelFamily::Steel), 0, Pieces),
    Named, PathTrackSpansOf(RideTypeStandUpRollerCoaster), DiagonalSlopes, Runs);
static_assert(PathTrackImageCount(StandUpRollerCoasterPath) == PathTrackSpanRoom(StandUpRollerCoasterPath));
static_assert(PathRunsCoverFirstImages(StandUpRollerCoasterPath));

namespace {
constexpr PathTrackPieces Table = PathPlatedPiecesMake(StandUpRollerCoasterPath);
} // namespace

constexpr TrackElementPaintTable StandUpRollerCoasterModule{Table.data(), 172};
