#include "rides/track.h"

// Until the piece tables exist every edge of a track tile counts as taken.
bool TrackPieceAllowsWall(const MapElement&, uint8_t) {
    return false;
}

// Until the piece tables exist no track piece opens to a path.
bool TrackPieceConnectsToPath(const MapElement&, uint8_t) {
    return false;
}
