// The Steel Corkscrew Roller Coaster: the steel coaster's track and supports under its own images,
// its level, station, brakes and booster pieces under the numbers they are known by.
#include "gfx/image_table.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Pieces[] = {0, 49, 56, 61, 87, 100, 114, 114, 133, 153, 158, 171};

// One named image for each view direction of a one-tile piece, by v & 1.
constexpr std::array<PathNamedImage, 4> ByHalf(uint8_t piece, uint32_t image) {
    return {PathNamedImage{image, piece, 0b0001, 0, false}, PathNamedImage{image + 1, piece, 0b0010, 0, false},
            PathNamedImage{image, piece, 0b0100, 0, false}, PathNamedImage{image + 1, piece, 0b1000, 0, false}};
}

constexpr auto Named = [] {
    std::array<PathNamedImage, 28> named{};
    size_t next = 0;
    for (uint8_t piece : {0, 1, 2, 3, 99, 100}) {
        const uint32_t image = piece == 0    ? CorkscrewLevelImage
                               : piece == 99  ? CorkscrewBrakesImage
                               : piece == 100 ? CorkscrewBoosterImage
                                              : CorkscrewStationImage;
        for (const PathNamedImage& one : ByHalf(piece, image))
            named[next++] = one;
    }
    // The chain forms: 2 on for v = 0 and 1, 4 on for v = 2 and 3.
    for (uint8_t v = 0; v < 4; v++)
        named[next++] = {CorkscrewLevelImage + (v & 1) + (v < 2 ? 2u : 4u), 0, uint8_t(1u << v), 0, true};
    return named;
}();

// The special pieces' first images at the numbers they are known by.
constexpr uint8_t Up25[] = {4}, LargeHelices[] = {91, 92, 93, 94}, SmallHelices[] = {87, 88, 89, 90},
                  SteepTurns[] = {95, 96, 97, 98}, Loops[] = {40, 41}, HalfLoops[] = {56, 57},
                  HalfCorkscrews[] = {58, 59, 60, 61}, Diagonal[] = {141};
constexpr auto Runs = PathImageRunsJoined(
    PathImageRunsFrom(Corkscrew25UpImages, Up25), PathImageRunsFrom(CorkscrewLargeHelixImages, LargeHelices),
    PathImageRunsFrom(CorkscrewSmallHelixImages, SmallHelices), PathImageRunsFrom(CorkscrewSteepTurnImages, SteepTurns),
    PathImageRunsFrom(CorkscrewLoopImages, Loops), PathImageRunsFrom(CorkscrewHalfLoopImages, HalfLoops),
    PathImageRunsFrom(CorkscrewHalfCorkscrewImages, HalfCorkscrews), PathImageRunsFrom(CorkscrewDiagonalImages, Diagonal));
constexpr PathImageRunSpan RunSpans[] = {Corkscrew25UpImages,     CorkscrewLargeHelixImages, CorkscrewSmallHelixImages,
                                         CorkscrewSteepTurnImages, CorkscrewLoopImages,      CorkscrewHalfLoopImages,
                                         CorkscrewHalfCorkscrewImages, CorkscrewDiagonalImages};
static_assert(PathImageRunsFill(Runs, RunSpans));

} // namespace

constexpr PathTrackModule SteelCorkscrewRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeSteelCorkscrewRollerCoaster, PathTrackStyle::Steel, PathTrackSupport::Metal, 0,
                        uint8_t(TunnelFamily::Steel), 0, Pieces),
    Named, PathTrackSpansOf(RideTypeSteelCorkscrewRollerCoaster), {}, Runs);
static_assert(PathTrackImageCount(SteelCorkscrewRollerCoasterPath) ==
              PathTrackSpanRoom(SteelCorkscrewRollerCoasterPath));
static_assert(PathRunsCoverFirstImages(SteelCorkscrewRollerCoasterPath));

namespace {
constexpr PathTrackPieces Table = PathPlatedPiecesMake(SteelCorkscrewRollerCoasterPath, PathPhoto::SteelCamera);
} // namespace

constexpr TrackElementPaintTable SteelCorkscrewRollerCoasterModule{Table.data(), 172};
