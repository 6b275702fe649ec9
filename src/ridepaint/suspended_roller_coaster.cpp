// The Suspended Roller Coaster: cars swinging under track that hangs from a beam on steel columns;
// level track, stations and the unbanked helices by their own routines, the rest along the cars'
// line.
#include "core/map_element.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/supports.h"
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {

constexpr uint8_t Pieces[] = {0, 17, 34, 39, 42, 43, 46, 49, 99, 99, 106, 109, 133, 136, 141, 153};
constexpr uint8_t HalfBeamPieces[] = {143, 145, 146, 147, 151, 152};
constexpr uint8_t HelixFirst = 106, HelixLast = 109;

// One tile of an unbanked helix seen in view direction 0: the image's place among the piece's five
// (0 none, else 5 - place from the first), its box and the column under it.
struct HelixRow {
    uint8_t place;
    uint8_t lengthX, lengthY;
    int8_t boxX, boxY, boxZ;
    int8_t columnTop; // 0: none
    bool tunnel;
};
constexpr HelixRow HelixRows[7] = {
    {5, 32, 20, 0, 6, 35, 46, true}, {0, 0, 0, 0, 0, 0, 0, false},   {4, 32, 16, 0, 0, 43, 0, false},
    {3, 16, 16, 0, 16, 43, 0, false}, {0, 0, 0, 0, 0, 0, 0, false},  {2, 16, 32, 16, 0, 43, 0, false},
    {1, 20, 32, 6, 0, 43, 58, false},
};
constexpr int HelixClearance = 48;

// The helix image of a tile: five to each piece and view direction, the first tile's the highest.
constexpr uint32_t HelixImage(uint8_t piece, uint8_t v, uint8_t sequence) {
    const HelixRow& row = HelixRows[sequence];
    if (row.place == 0) return 0;
    return SuspendedHelixImage + uint32_t((piece - HelixFirst) * 4 + v) * 5 + row.place - 1;
}

constexpr auto Named = [] {
    std::array<PathNamedImage, 8 + SuspendedHelixImageCount> named{};
    size_t next = 0;
    // Level track: v and v + 2 show one image; the chain form 2 on.
    for (uint8_t v = 0; v < 4; v++) {
        named[next++] = {SuspendedLevelImage + (v & 1), 0, uint8_t(1u << v), 0, false};
        named[next++] = {SuspendedLevelImage + 2 + (v & 1), 0, uint8_t(1u << v), 0, true};
    }
    for (uint8_t piece = HelixFirst; piece <= HelixLast; piece++)
        for (uint8_t v = 0; v < 4; v++)
            for (uint8_t sequence = 0; sequence < 7; sequence++)
                if (HelixRows[sequence].place != 0) {
                    // The tiles that draw nothing are carried by the images of the tiles after them.
                    const int8_t also = sequence > 0 && HelixRows[sequence - 1].place == 0 ? int8_t(sequence - 1) : int8_t(-1);
                    named[next++] = {HelixImage(piece, v, sequence), piece, uint8_t(1u << v), sequence, false, false, also};
                }
    return named;
}();

// The first images of 25 up, the large turns and the diagonals at the numbers they are known by.
constexpr uint8_t Up25[] = {4}, LargeTurns[] = {16, 17}, ToDiagonal[] = {133, 134, 135, 136},
                  Diagonals[] = {141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151};
constexpr auto Runs = PathImageRunsJoined(
    PathImageRunsFrom(Suspended25UpImages, Up25), PathImageRunsFrom(SuspendedLargeTurnImages, LargeTurns),
    PathImageRunsFrom(SuspendedToDiagonalImages, ToDiagonal), PathImageRunsFrom(SuspendedDiagonalImages, Diagonals));
constexpr PathImageRunSpan RunSpans[] = {Suspended25UpImages, SuspendedLargeTurnImages, SuspendedToDiagonalImages,
                                         SuspendedDiagonalImages};
static_assert(PathImageRunsFill(Runs, RunSpans));

void HelixPaint(const TrackPaintInput& input) {
    const uint8_t piece = input.element.TrackType();
    if (piece < HelixFirst || piece > HelixLast || input.sequence >= 7) return;
    const uint8_t v = input.direction & 3;
    const HelixRow& row = HelixRows[input.sequence];
    const int16_t z = int16_t(input.z);
    if (row.place != 0) {
        const bool odd = v & 1;
        PaintBoxOffset = {int16_t(odd ? row.boxY : row.boxX), int16_t(odd ? row.boxX : row.boxY),
                          int16_t(z + row.boxZ)};
        PaintAddImageBox(HelixImage(piece, v, input.sequence) | TrackImageColourFlags | ImageIdTwoRemaps, 0, 0, z,
                         odd ? row.lengthY : row.lengthX, odd ? row.lengthX : row.lengthY, 3);
    }
    if (row.columnTop != 0) MetalSupportsPaint(4, 0, input.z + row.columnTop, 0, SupportImageColourFlags);
    if (row.tunnel)
        TunnelListAppend(v & 1, uint8_t(std::max(0, input.z) >> 4),
                         TunnelKindOf(TunnelFamily::Inverted, TunnelEnd::Level));
    const uint16_t segments = PathTrackTileOf(piece, v, input.sequence).segments;
    if (segments != 0) SupportSegmentsSet(segments, SupportHeightBlocked, 0);
    GeneralSupportHeightRaise(uint16_t(input.z + HelixClearance), SupportSlopeFlatTop);
}
constexpr DirectionPaintTable HelixDirections = EachDirection(HelixPaint);

} // namespace

constexpr PathTrackModule SuspendedRollerCoasterPath = PathTrackModuleNamed(
    PathTrackModuleMake(RideTypeSuspendedRollerCoaster, PathTrackStyle::Hanging, PathTrackSupport::Metal, 0,
                        uint8_t(TunnelFamily::Inverted), 0, Pieces),
    Named, PathTrackSpansOf(RideTypeSuspendedRollerCoaster), HalfBeamPieces, Runs);
static_assert(PathTrackImageCount(SuspendedRollerCoasterPath) == PathTrackSpanRoom(SuspendedRollerCoasterPath));
static_assert(PathRunsCoverFirstImages(SuspendedRollerCoasterPath));

namespace {
constexpr PathTrackPieces Table = [] {
    PathTrackPieces pieces = HangingPiecesMake(SuspendedRollerCoasterPath);
    for (uint8_t piece = HelixFirst; piece <= HelixLast; piece++)
        pieces[piece] = &HelixDirections;
    return pieces;
}();
} // namespace

constexpr TrackElementPaintTable SuspendedRollerCoasterModule{Table.data(), 172};
