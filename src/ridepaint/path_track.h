#pragma once
// Track drawn along the line its cars ride: each tile of a piece shows the stretch of the centre line
// that passes over it, so that tiles join and cars sit on the rails. What a tile blocks, where its
// box lies and where its support stands all follow from the same stretch of line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "gfx/image_table.h"
#include "ridepaint/ride_paint.h"
#include "rides/track_piece_shapes.h"

// A point of the centre line over a tile, from the tile's origin and base, with the way the line runs
// there (a unit step), and the track's frame there as its cars ride it: across to the cars' left and
// up from their seats, both square to the line, rolled with the bank and turned over in loops and
// corkscrews.
struct PathTrackPoint {
    float x, y, z;
    float alongX, alongY, alongZ;
    float leftX, leftY, leftZ;
    float upX, upY, upZ;
};
inline constexpr int PathTrackPointsMax = 1024;

// The points of a piece's line in view direction v over one of its tiles, or over every tile seen
// from that one when `whole`. Returns the count written.
int PathTrackPoints(uint8_t piece, uint8_t direction, uint8_t sequence, bool whole, PathTrackPoint* points);

// A box round a stretch of line, from the tile origin and base in the view's frame.
struct PathTrackBox {
    int16_t x, y;
    int16_t lengthX, lengthY;
    int16_t lowZ, highZ;
};

// What the line over one tile of a piece in one view direction occupies.
struct PathTrackTile {
    bool crossed;            // the line passes over the tile
    PathTrackBox box;        // round the line's part over the tile
    PathTrackBox whole;      // round the whole line, for the pieces drawn whole
    int16_t lowZ, highZ;     // the line's lowest and highest point, from the tile's base
    uint16_t segments;       // the segments the line passes over
    uint8_t supportSegment;  // the segment nearest the middle of the line
    uint8_t woodenRole;      // WoodenRole
    bool upright;            // the track stands the right way up over the whole tile
};
// How far the track reaches below its cars' line where it runs upside down.
inline constexpr int16_t PathTrackHangingDepth = 8;
const PathTrackTile& PathTrackTileOf(uint8_t piece, uint8_t direction, uint8_t sequence);

// The look of a type's track in the images datagen draws.
enum class PathTrackStyle : uint8_t {
    Wooden,     // rails on close-set ties
    Steel,      // two tubes on a spine
    Mine,       // rails on heavy timbers
    SingleRail, // one rail on short ties
    CarRide,    // a lane between two low kerbs
    Trough,     // an open trough
    Slide,      // a trough with its water
    VerticalSteel, // four tubes on wide ties, open below
    MiniSteel,     // two thin tubes on flat ties
    HangingRail,   // one rail above the cars, on hangers
    Railway,    // two rails on sleepers
    Monorail,   // a box beam the cars sit astride
    Flume,      // a channel of water between two walls
    Hanging,    // rails hanging under a beam, the cars below them
    StandUp,    // two tubes on a tall spine, the riders standing
};

// The supports a type's track stands on.
enum class PathTrackSupport : uint8_t {
    None,
    Wooden, // the wooden kinds of `woodenStyle` by role
    Metal,  // `metalType` at the segment under the line's middle
};

// A run of numbers a module's images take, when its block does not fit in one.
struct PathTrackImageSpan {
    uint32_t first;
    uint32_t count;
};

// An image a type's Part names for a piece, shown in place of the one in the module's block: in the
// view directions of `directions` (bit v), on tile `sequence` (0 for a piece drawn whole), with the
// chain or without. `second` marks the image chained to the first; `alsoSequence` a tile of the piece
// that draws none, whose stretch this image carries.
struct PathNamedImage {
    uint32_t image;
    uint8_t piece;
    uint8_t directions;
    uint8_t sequence;
    bool chain;
    bool second = false;
    int8_t alsoSequence = -1;
};

// A run of numbers a type's Part gives a piece's images from: `count` of its images from the one at
// `from`, in the block's order (tile by tile, four view directions each, then the chain forms), take
// the numbers from `first`. A piece's runs cover its first images; its others stay in the block.
struct PathImageRun {
    uint8_t piece;
    uint32_t first;
    uint16_t count;
    uint16_t from = 0;
};

// A ride type's track drawn along the line: the pieces it paints, its look, supports and tunnels,
// and where its images begin. Each piece that owns images holds four view directions for each tile
// it draws, then as many again with the chain lift when it takes one. A module made over spans
// (PathTrackModuleNamed) gives its named pieces no block images; one made in blocks keeps them.
struct PathTrackModule {
    uint8_t rideType;
    PathTrackStyle style;
    PathTrackSupport support;
    uint8_t supportType; // the wooden style's first kind, or the metal type
    uint8_t tunnelFamily;
    uint32_t firstImage;
    std::array<bool, TrackPieceCount> painted;
    std::array<uint16_t, TrackPieceCount> imageOffsets; // of the piece whose images it shows
    std::span<const PathNamedImage> named{};
    std::array<PathTrackImageSpan, 3> spans{}; // when the first is set, the block runs over them in turn
    std::span<const uint8_t> supportsB{};       // pieces whose columns take half-tile crossbeams only
    bool namedOwnNone = false;                  // named pieces own no block images, nor their chain forms
    std::span<const PathImageRun> runs{};       // pieces whose first images take given numbers
};

// The vertical track whose foot and track share its tile.
inline constexpr uint8_t PathVerticalWithFootPiece = 125;

// Hanging track stands this far above the element's base, its cars below it.
inline constexpr int PathHangingRise = 29;
// The columns of level hanging track reach this far above its base, to the structure it hangs from.
inline constexpr int HangingColumnTop = 44;
constexpr bool PathTrackHangs(const PathTrackModule& module) {
    return module.style == PathTrackStyle::Hanging;
}

// The piece whose images a piece shows: stations, brakes, booster and photo section show level track;
// the gentle one-tile down pieces show their up partner seen from the other end. The steep ones have
// their own: seen from the other end, the up partner's line would miss their cars by a few pixels.
struct PathImageOwner {
    uint8_t piece;
    uint8_t turn; // added to the view direction
};
constexpr PathImageOwner PathImageOwnerOf(uint8_t piece) {
    switch (piece) {
    case 1:
    case 2:
    case 3:
    case 99:
    case 100:
    case 114:
        return {0, 0};
    case 10:
        return {4, 2};
    case 12:
        return {9, 2};
    case 15:
        return {6, 2};
    default:
        return {piece, 0};
    }
}

// Diagonal pieces are drawn whole from one of their tiles.
constexpr bool PathDrawnWhole(uint8_t piece) {
    return (piece >= 141 && piece <= 171);
}
// The level piece and the up slopes have chain-lift forms.
constexpr bool PathHasChainForm(uint8_t piece) {
    return piece == 0 || (piece >= 4 && piece <= 9);
}
constexpr uint32_t PathImageCount(uint8_t piece) {
    const uint32_t tiles = PathDrawnWhole(piece) ? 1 : TrackPieceShapeTable.shapes[piece].blockCount;
    return tiles * 4 * (PathHasChainForm(piece) ? 2 : 1);
}

constexpr bool PathPieceNamed(const PathTrackModule& module, int piece) {
    for (const PathNamedImage& named : module.named)
        if (named.piece == piece) return true;
    return false;
}
// Whether a piece's images lie in the module's block.
constexpr bool PathPieceOwnsImages(const PathTrackModule& module, int piece) {
    return module.painted[size_t(piece)] && PathImageOwnerOf(uint8_t(piece)).piece == piece &&
           !(module.namedOwnNone && PathPieceNamed(module, piece));
}

// How many of a piece's first images take the numbers of runs.
constexpr uint32_t PathRunCovered(const PathTrackModule& module, int piece) {
    uint32_t covered = 0;
    for (const PathImageRun& run : module.runs)
        if (run.piece == piece) covered += run.count;
    return covered;
}
// The number a run gives the image at an index into a piece's images; 0 when none does.
constexpr uint32_t PathRunImage(const PathTrackModule& module, int piece, uint32_t index) {
    for (const PathImageRun& run : module.runs)
        if (run.piece == piece && index >= run.from && index < uint32_t(run.from + run.count))
            return run.first + index - run.from;
    return 0;
}
// The number of a piece's images that lie in the module's block.
constexpr uint32_t PathBlockImageCount(const PathTrackModule& module, int piece) {
    return PathImageCount(uint8_t(piece)) - PathRunCovered(module, piece);
}
// Whether each piece's runs cover its first images, each image once.
constexpr bool PathRunsCoverFirstImages(const PathTrackModule& module) {
    for (const PathImageRun& run : module.runs)
        for (uint32_t index = 0; index < PathRunCovered(module, run.piece); index++) {
            int times = 0;
            for (const PathImageRun& other : module.runs)
                times += other.piece == run.piece && index >= other.from && index < uint32_t(other.from + other.count);
            if (times != 1) return false;
        }
    return true;
}

// Lays the block out again, after named images, runs or spans were set.
constexpr PathTrackModule PathTrackModuleLaid(PathTrackModule module) {
    uint32_t next = 0;
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        module.imageOffsets[size_t(piece)] = 0;
        if (!PathPieceOwnsImages(module, piece)) continue;
        module.imageOffsets[size_t(piece)] = uint16_t(next);
        next += PathBlockImageCount(module, piece);
    }
    for (int piece = 0; piece < TrackPieceCount; piece++)
        module.imageOffsets[size_t(piece)] = module.imageOffsets[PathImageOwnerOf(uint8_t(piece)).piece];
    return module;
}

template <size_t N>
constexpr PathTrackModule PathTrackModuleMake(uint8_t rideType, PathTrackStyle style, PathTrackSupport support,
                                              uint8_t supportType, uint8_t tunnelFamily, uint32_t firstImage,
                                              const uint8_t (&ranges)[N]) {
    PathTrackModule module{rideType, style, support, supportType, tunnelFamily, firstImage, {}, {}};
    for (size_t i = 0; i + 1 < N; i += 2)
        for (int piece = ranges[i]; piece <= ranges[i + 1]; piece++)
            module.painted[size_t(piece)] = true;
    return PathTrackModuleLaid(module);
}

// The spans of a type's block in the image table, in order.
constexpr std::array<PathTrackImageSpan, 3> PathTrackSpansOf(uint8_t rideType) {
    std::array<PathTrackImageSpan, 3> spans{};
    size_t count = 0;
    for (const PathTrackImageBlock& block : PathTrackImageBlocks)
        if (block.rideType == rideType && count < spans.size()) spans[count++] = {block.first, block.count};
    return spans;
}

// A module whose given numbers stay as named, the runs' pieces' first images at the runs' numbers,
// the rest of its block over the spans listed.
constexpr PathTrackModule PathTrackModuleNamed(PathTrackModule module, std::span<const PathNamedImage> named,
                                               std::array<PathTrackImageSpan, 3> spans,
                                               std::span<const uint8_t> supportsB = {},
                                               std::span<const PathImageRun> runs = {}) {
    module.named = named;
    module.spans = spans;
    module.supportsB = supportsB;
    module.runs = runs;
    module.namedOwnNone = true;
    module.firstImage = spans[0].first;
    return PathTrackModuleLaid(module);
}

// The number of images a module's pieces own.
constexpr uint32_t PathTrackImageCount(const PathTrackModule& module) {
    uint32_t count = 0;
    for (int piece = 0; piece < TrackPieceCount; piece++)
        if (PathPieceOwnsImages(module, piece)) count += PathBlockImageCount(module, piece);
    return count;
}

// The runs of the pieces listed, in turn, over the numbers of a span: each piece takes
// as many of its images as there is room for.
template <size_t N>
constexpr std::array<PathImageRun, N> PathImageRunsFrom(PathImageRunSpan span, const uint8_t (&pieces)[N]) {
    std::array<PathImageRun, N> runs{};
    const uint32_t end = span.end;
    uint32_t next = span.first;
    for (size_t i = 0; i < N; i++) {
        const uint32_t count = next < end ? std::min(end - next, PathImageCount(pieces[i])) : 0;
        runs[i] = {pieces[i], next, uint16_t(count), 0};
        next += count;
    }
    return runs;
}
// Whether runs take every number of their spans, no more.
constexpr bool PathImageRunsFill(std::span<const PathImageRun> runs, std::span<const PathImageRunSpan> spans) {
    uint32_t taken = 0, room = 0;
    for (const PathImageRun& run : runs)
        taken += run.count;
    for (const PathImageRunSpan& span : spans)
        room += span.end - span.first;
    return taken == room;
}
// Runs laid one after another into one list.
template <size_t... N>
constexpr auto PathImageRunsJoined(const std::array<PathImageRun, N>&... lists) {
    std::array<PathImageRun, (N + ...)> runs{};
    size_t next = 0;
    ((std::copy(lists.begin(), lists.end(), runs.begin() + next), next += N), ...);
    return runs;
}
// The room the spans give, when the block runs over spans.
constexpr uint32_t PathTrackSpanRoom(const PathTrackModule& module) {
    uint32_t room = 0;
    for (const PathTrackImageSpan& span : module.spans)
        room += span.count;
    return room;
}

// What an image of a module shows: the piece, view direction, tile, and whether with the chain.
struct PathTrackImage {
    uint8_t piece;
    uint8_t direction;
    uint8_t sequence;
    bool chain;
    bool second = false; // the image chained to a named one
    int8_t alsoSequence = -1;
};
bool PathTrackImageOf(const PathTrackModule& module, uint32_t image, PathTrackImage& shown);

// The modules drawn along the line, one per ride type at most; null for the other types.
const PathTrackModule* PathTrackModuleOf(uint8_t rideType);
std::span<const PathTrackModule* const> PathTrackModules();

// Paints one tile of a piece of the input's ride type along its line: the track image, the support,
// the tunnels at the piece's ends, the segments and the general support.
void PathTrackPaint(const TrackPaintInput& input);
// The image a tile shows, 0 for a tile that draws none.
uint32_t PathTrackImageNumber(const PathTrackModule& module, uint8_t piece, uint8_t direction, uint8_t sequence,
                              bool chain);

// The routines of a module drawn along the line: its pieces, its stations (level track with the
// shared platforms, `platformRise` above the base) and nothing for the pieces it does not paint.
void PathStationPaint(const TrackPaintInput& input);
// The steel family's on-ride photo section: level track on a plate between two posts, the camera of
// the family's one set flashing while the photo timer runs; over hanging track the posts and camera
// stand at the track's height.
void PathSteelPhotoPaint(const TrackPaintInput& input);
extern const DirectionPaintTable PathTrackDirections;
extern const DirectionPaintTable PathStationDirections;
extern const DirectionPaintTable PathSteelPhotoDirections;
extern const DirectionPaintTable PathEmptyDirections;
// A station on the plate under its track (by v & 1), for the steel family's stand-up and corkscrew.
void PathPlatedStationPaint(const TrackPaintInput& input);
extern const DirectionPaintTable PathPlatedStationDirections;
inline constexpr uint32_t PathStationPlateImage = 0x91CA;

// What a module's on-ride photo section (piece 114) shows: level track only, or the steel family's
// plate, posts and camera.
enum class PathPhoto : uint8_t {
    LevelTrack,
    SteelCamera,
};

using PathTrackPieces = std::array<const DirectionPaintTable*, TrackPieceCount>;
constexpr uint8_t PathPhotoPiece = 114;
constexpr PathTrackPieces PathTrackPiecesMake(const PathTrackModule& module,
                                              PathPhoto photo = PathPhoto::LevelTrack) {
    PathTrackPieces pieces{};
    for (int piece = 0; piece < TrackPieceCount; piece++)
        pieces[size_t(piece)] = module.painted[size_t(piece)] ? &PathTrackDirections : &PathEmptyDirections;
    for (int piece = 1; piece <= 3; piece++)
        if (module.painted[size_t(piece)]) pieces[size_t(piece)] = &PathStationDirections;
    if (photo == PathPhoto::SteelCamera && module.painted[PathPhotoPiece])
        pieces[PathPhotoPiece] = &PathSteelPhotoDirections;
    return pieces;
}

// A module's pieces drawn by a routine of its own, its stations by another.
constexpr PathTrackPieces PathTrackPiecesWith(const PathTrackModule& module, const DirectionPaintTable* track,
                                              const DirectionPaintTable* station,
                                              PathPhoto photo = PathPhoto::LevelTrack) {
    PathTrackPieces pieces = PathTrackPiecesMake(module, photo);
    for (int piece = 0; piece < TrackPieceCount; piece++)
        if (module.painted[size_t(piece)] && !(photo == PathPhoto::SteelCamera && piece == PathPhotoPiece))
            pieces[size_t(piece)] = piece >= 1 && piece <= 3 ? station : track;
    return pieces;
}

// The same with stations on the plate under their track.
constexpr PathTrackPieces PathPlatedPiecesMake(const PathTrackModule& module,
                                               PathPhoto photo = PathPhoto::LevelTrack) {
    PathTrackPieces pieces = PathTrackPiecesMake(module, photo);
    for (int piece = 1; piece <= 3; piece++)
        if (module.painted[size_t(piece)]) pieces[size_t(piece)] = &PathPlatedStationDirections;
    return pieces;
}

// The modules drawn along the line.
extern const PathTrackModule WoodenRollerCoasterPath;
extern const PathTrackModule WoodenCrazyRodentRollerCoasterPath;
extern const PathTrackModule SingleRailRollerCoasterPath;
extern const PathTrackModule CarRidePath;
extern const PathTrackModule BobsledRollerCoasterPath;
extern const PathTrackModule SteelRollerCoasterPath;
extern const PathTrackModule WaterSlidePath;
extern const PathTrackModule MineTrainRollerCoasterPath;
extern const PathTrackModule VerticalRollerCoasterPath;
extern const PathTrackModule SteelMiniRollerCoasterPath;
extern const PathTrackModule SuspendedSingleRailRollerCoasterPath;

// A module whose images fill its type's blocks of PathTrackImageBlocks in turn, each piece in the
// first block with room left, so that a type's images may use the gaps between the numbers its Part
// names; imageOffsets then hold image numbers. A piece that fits nowhere leaves the blocks unfilled,
// which the module's check on PathTrackBlocksFilled catches.
template <size_t N>
constexpr PathTrackModule PathTrackModuleInBlocks(uint8_t rideType, PathTrackStyle style, PathTrackSupport support,
                                                  uint8_t supportType, uint8_t tunnelFamily, const uint8_t (&ranges)[N],
                                                  std::span<const PathNamedImage> named) {
    PathTrackModule module = PathTrackModuleMake(rideType, style, support, supportType, tunnelFamily, 0, ranges);
    module.named = named;
    uint32_t used[std::size(PathTrackImageBlocks)] = {};
    for (int piece = 0; piece < TrackPieceCount; piece++) {
        if (!module.painted[size_t(piece)] || PathImageOwnerOf(uint8_t(piece)).piece != piece) continue;
        const uint32_t count = PathImageCount(uint8_t(piece));
        for (size_t block = 0; block < std::size(PathTrackImageBlocks); block++) {
            if (PathTrackImageBlocks[block].rideType != rideType ||
                used[block] + count > PathTrackImageBlocks[block].count)
                continue;
            module.imageOffsets[size_t(piece)] = uint16_t(PathTrackImageBlocks[block].first + used[block]);
            used[block] += count;
            break;
        }
    }
    for (int piece = 0; piece < TrackPieceCount; piece++)
        module.imageOffsets[size_t(piece)] = module.imageOffsets[PathImageOwnerOf(uint8_t(piece)).piece];
    return module;
}
// Whether a module made in blocks fills each of its type's blocks exactly.
constexpr bool PathTrackBlocksFilled(const PathTrackModule& module) {
    for (const PathTrackImageBlock& block : PathTrackImageBlocks) {
        if (block.rideType != module.rideType) continue;
        uint32_t used = 0;
        for (int piece = 0; piece < TrackPieceCount; piece++) {
            const uint32_t at = module.imageOffsets[size_t(piece)];
            if (module.painted[size_t(piece)] && PathImageOwnerOf(uint8_t(piece)).piece == piece && at >= block.first &&
                at < block.first + block.count)
                used += PathImageCount(uint8_t(piece));
        }
        if (used != block.count) return false;
    }
    return true;
}

// How one tile is painted along its line where a type's Part says more than its module's record.
struct PathTileStyle {
    uint8_t tunnelFamily;
    bool pathTunnels = true;         // the tunnels at the piece's ends; false: the caller's own
    bool supports = true;            // false: no support at all
    bool metalB = false;             // the metal columns with half-tile crossbeams only
    uint8_t supportType = 0xff;      // in place of the module's
    uint16_t supportSegments = 0;    // columns at each of these in place of the one under the line's middle
    int8_t supportExtra = 0;         // the columns reach this much higher
    uint8_t specialTop = 0;          // the wooden supports' special top
    uint16_t blockedSegments = 0;    // in place of those the line passes over
    uint16_t clearance = 0;          // the general support this far above the base in place of the line's
    uint32_t image = 0;              // in place of the piece's own
    uint32_t chainedImage = 0;       // drawn in the same box after it
    uint32_t plate = 0;              // a station plate by v & 1 under the track, which is chained to it
};
void PathTrackStyledPaint(const TrackPaintInput& input, const PathTrackModule& module, const PathTileStyle& style);
// The style a module's own record gives a tile.
PathTileStyle PathTileStyleOf(const PathTrackModule& module);

// A station on its plate: the plate with the station track chained to it, columns of `supportType`
// at the tile's two sides, the square tunnel, every segment blocked; then the platforms.
struct PathPlateStation {
    uint32_t plates;   // + (v & 1)
    uint8_t supportType;
    uint32_t platform; // the near half along x (+ 1 along y); 0: the shared ones by view direction
    uint8_t loweredStep;
};
void PathPlateStationPaint(const TrackPaintInput& input, const PathTrackModule& module, const PathPlateStation& station);
extern const PathTrackModule MiniatureRailroadPath;
extern const PathTrackModule MonorailPath;

// One tile of the input's ride type in a style of its module's own routine.
void PathTrackPaintDressed(const TrackPaintInput& input, const PathTileStyle& style);
extern const PathTrackModule LogFlumePath;
extern const PathTrackModule SteelCorkscrewRollerCoasterPath;
extern const PathTrackModule StandUpRollerCoasterPath;
extern const PathTrackModule SuspendedRollerCoasterPath;
extern const PathTrackModule InvertedRollerCoasterPath;
extern const PathTrackModule ReverseWhoaBellyRollerCoasterPath;

// --- Track hanging under its structure (the suspended and inverted coasters) ----------------------

// The level piece: one routine for v and v + 2, the track 29 above the base on a column at the
// middle reaching to z + 44.
void HangingLevelPaint(const TrackPaintInput& input);
// Stations: the plate, the hanging track, platforms 6 up, columns either side, the tall tunnel.
void HangingStationPaint(const TrackPaintInput& input);
extern const DirectionPaintTable HangingLevelDirections;
extern const DirectionPaintTable HangingStationDirections;
// A hanging module's pieces: level track and brakes by the level routine, the photo section by the
// steel family's, the stations by theirs, the rest along the line.
constexpr PathTrackPieces HangingPiecesMake(const PathTrackModule& module) {
    PathTrackPieces pieces = PathTrackPiecesMake(module, PathPhoto::SteelCamera);
    for (int piece : {0, 99})
        if (module.painted[size_t(piece)]) pieces[size_t(piece)] = &HangingLevelDirections;
    for (int piece = 1; piece <= 3; piece++)
        if (module.painted[size_t(piece)]) pieces[size_t(piece)] = &HangingStationDirections;
    return pieces;
}
// The station plates of the hanging types by v & 1.
inline constexpr uint32_t HangingStationPlateImage = 0x91CE;
