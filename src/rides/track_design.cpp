#include "rides/track_design.h"

bool TrackDesignBuildFromRide(uint8_t) { return true; }
FileResult TrackDesignFileWrite() { return FileResult::Unreadable; }
FileResult TrackDesignFileRead() { return FileResult::Unreadable; }
