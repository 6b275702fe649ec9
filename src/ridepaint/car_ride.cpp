// The Car Ride: a lane between low kerbs on steel columns.
#include "ridepaint/path_track.h"
#include "ridepaint/track_paint_families.h"

namespace {
// Turns inclusive ranges of piece types, such as 0 to 4 and 50 to 51, into the ride's paint table
// while compiling.
constexpr uint8_t Pieces[] = {0, 4, 6, 6, 9, 10, 12, 12, 15, 15, 42, 43, 50, 51};
} // namespace

constexpr PathTrackModule CarRidePath =
    PathTrackModuleMake(RideTypeCarRide, PathTrackStyle::CarRide, PathTrackSupport::Metal, 3, uint8_t(TunnelFamily::Steel),
                        PathTrackImageBlockOf(RideTypeCarRide).first, Pieces);
static_assert(PathTrackImageCount(CarRidePath) == PathTrackImageBlockOf(RideTypeCarRide).count);

namespace {
constexpr PathTrackPieces Table = PathTrackPiecesMake(CarRidePath);
} // namespace

// The length is one past the last piece listed, 51, so it must follow the end of Pieces.
constexpr TrackElementPaintTable CarRideModule{Table.data(), 52};
