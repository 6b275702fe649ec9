/*
 * Turns built rides into design records and back into checked ones: a ride's settings and layout
 * are gathered into a private record, copied to TrackDesignBuffer when complete, and written to or
 * read from the file named in FileNameBuffer. Every read goes through one routine that verifies
 * the checksum, decodes, checks the contents and only then hands the record over, so a caller
 * never sees half a design. The layout bytes have two readings, two-byte pieces or four-byte maze
 * entries, and the ride type decides which applies. The list builder uses the same read path to
 * offer the designs that suit a ride type, and picture files are loaded separately.
 */
#include "rides/track_design.h"

#include <algorithm>
#include <cstring>

#include "core/game_state_image.h"
#include "core/map.h"
#include "gfx/text_format.h"
#include "park/file_codec.h"
#include "park/research.h"
#include "park/startup_paths.h"
#include "platform/files.h"
#include "rides/ride_commands.h"
#include "rides/ride_construction.h"
#include "rides/ride_type.h"
#include "rides/track.h"
#include "rides/track_pieces.h"

TrackDesign TrackDesignBuffer;
// The extra row leaves space for the empty name that ends a full list of 500.
char TrackDesignList[TrackDesignListMost + 1][TrackDesignNameSize];

namespace {

constexpr char TrackDesignPattern[] = "*.TD4";
// The layout has 8002 bytes. Tiles may fill 7990 of them, which makes 1997 whole entries; the
// entrance and exit take slots 1997 and 1998, and the four zero bytes take slot 1999, the last of
// the 2000 slots.
constexpr int MazeEntriesMost = int((TrackDesignMazeTilesEnd - TrackDesignLayoutOffset) / 4);
constexpr int MazeEntrySlots = int(TrackDesignLayoutSize / 4);

TrackDesignPieceEntry* PiecesOf(TrackDesign& design) {
    return reinterpret_cast<TrackDesignPieceEntry*>(design.layout);
}
TrackDesignMazeEntry* MazeEntriesOf(TrackDesign& design) {
    return reinterpret_cast<TrackDesignMazeEntry*>(design.layout);
}

bool MazeEntryEmpty(const TrackDesignMazeEntry& entry) {
    return entry.x == 0 && entry.y == 0 && entry.byte2 == 0 && entry.byte3 == 0;
}

// Entries before the four zero bytes; the first is a tile even when it reads as zero. -1 when no
// end lies inside the record.
int MazeEntryCount(const TrackDesign& design) {
    const TrackDesignMazeEntry* entries = TrackDesignMazeEntries(design);
    // Starts at 1 because the first tile has offsets 0, 0 by definition, so with an empty hedge
    // mask it looks just like the end.
    for (int index = 1; index < MazeEntrySlots; index++)
        if (MazeEntryEmpty(entries[index])) return index;
    return -1;
}

bool MazeLayoutCheck(const TrackDesign& design) {
    // A missing end gives -1, which the lower bound below refuses along with layouts too short to
    // hold a tile and both doors.
    const int count = MazeEntryCount(design);
    // At least one tile, then the entrance and the exit, all in the tiles' region and its 12 bytes.
    if (count < 3 || count > MazeEntriesMost + 2) return false;
    const TrackDesignMazeEntry* entries = TrackDesignMazeEntries(design);
    // The doors are found by position, as the last two entries before the end, so their order
    // matters: entrance first, then exit. With a count of 5, entries 0 to 2 are tiles, 3 is the
    // entrance and 4 the exit.
    const TrackDesignMazeEntry& entrance = entries[count - 2];
    const TrackDesignMazeEntry& exit = entries[count - 1];
    return entrance.byte3 == TrackDesignMazeEntrance && entrance.byte2 < 4 && exit.byte3 == TrackDesignMazeExit &&
           exit.byte2 < 4;
}

// Recomputes the feature bits; false when no end marker lies inside the record or a piece is unknown.
bool TrackLayoutCheck(TrackDesign& design) {
    const TrackDesignPieceEntry* pieces = TrackDesignPieces(design);
    uint32_t features = 0;
    // The bound is inclusive: 4000 pieces occupy indices 0 to 3999 and the end marker may stand at
    // 4000, the last two bytes of the layout.
    for (int index = 0; index <= TrackDesignPiecesMost; index++) {
        const uint8_t piece = pieces[index].piece;
        if (piece == TrackDesignPieceEnd) {
            design.featureFlags = features;
            // A marker in the first slot means a layout without pieces, which is refused.
            return index > 0;
        }
        if (!TrackPieceValid(piece)) return false;
        features |= TrackDesignPieceFeature(piece);
    }
    return false;
}

bool ColourValid(uint8_t colour) {
    return colour < RideColourCount;
}

bool SettingsCheck(const TrackDesign& design) {
    const uint8_t type = design.rideType;
    // The type is checked first because it indexes RideTypeInfo and selects the lists the
    // following tests use.
    if (!RideTypeValid(type) || !(RideTypeInfo[type].flags & RideTypeFlagTrackDesign)) return false;
    if (!RideTypeListHas(RideTypeAllowedTrainTypes(type), design.trainType)) return false;
    if (!RideTypeListHas(RideTypeAllowedModes(type), design.mode)) return false;
    if (design.colourScheme >= RideColourSchemeCount) return false;
    if (!ColourValid(design.trackMainColour) || !ColourValid(design.trackAdditionalColour) ||
        !ColourValid(design.supportColour))
        return false;
    for (const RideVehicleColour& colour : design.vehicleColours)
        if (!ColourValid(colour.body) || !ColourValid(colour.trim)) return false;
    if (design.trainCount < 1 || design.trainCount > RideTrainCount) return false;
    if (design.carsPerTrain < 1 || design.carsPerTrain > RideCarsPerTrainMost) return false;
    const RideTypeInfoRecord& info = RideTypeInfo[type];
    // A type whose lowest option is above its highest has no option range, so any value in the
    // record is accepted for it.
    if (info.optionLowest <= info.optionHighest &&
        (design.operationOption < info.optionLowest || design.operationOption > info.optionHighest))
        return false;
    return true;
}

// Reads and checks the design file at `path` into `design`; `design` is untouched on failure.
FileResult DesignFileRead(const char* path, TrackDesign& design) {
    const int32_t handle = FileOpenRead(path);
    if (handle == FileFailed) return FileMissing(path) ? FileResult::Missing : FileResult::Unreadable;
    // Decoding goes into this staging record so that a file failing halfway or refused later never
    // reaches the caller's design. Being static, it is shared by all calls, and each call
    // overwrites it.
    static TrackDesign staging;
    FileResult result = FileResult::Done;
    if (!TrackDesignChecksumVerify(handle)) {
        result = FileResult::Checksum;
    } else {
        FileCodec.checksumMode = ChecksumModeScenario;
        // The seek returns to the first byte, since decoding has to start there wherever the
        // checksum pass left the position. The decoded data must fill the whole record and end
        // exactly where the trailer begins.
        if (FileSeekSet(handle, 0) != 0 || !FileDecodeInit(handle) || !RleReadBlock(&staging, sizeof staging) ||
            !FileDecodeAtTrailer())
            result = FileResult::Unreadable;
    }
    FileClose(handle);
    if (result != FileResult::Done) return result;
    // Scheme bits above 1 are refused here, matching the two bits HeaderFromRide stores. The check
    // also rewrites the staging record's feature bits, so the copy below carries recomputed ones
    // rather than the file's.
    if ((staging.colourScheme >> 2) != 0 || !TrackDesignCheck(staging)) return FileResult::RefusedData;
    std::memcpy(&design, &staging, sizeof design);
    return FileResult::Done;
}

void HeaderFromRide(const RideRecord& ride, TrackDesign& design) {
    // Clearing the whole record does more than set defaults: the feature bits start at 0 for
    // TrackFromRide to add to, and the zero bytes left after a maze's exit are the end of its
    // layout.
    std::memset(&design, 0, sizeof design);
    design.rideType = ride.type;
    design.trainType = ride.trainType;
    design.mode = ride.mode;
    design.colourScheme = ride.vehicleColourScheme & 3;
    std::memcpy(design.vehicleColours, ride.vehicleColours, sizeof design.vehicleColours);
    design.trackMainColour = ride.trackMainColour;
    design.trackAdditionalColour = ride.trackAdditionalColour;
    design.supportColour = ride.supportColour;
    design.departFlags = ride.departFlags;
    design.trainCount = ride.requestedTrainCount;
    design.carsPerTrain = ride.requestedCarsPerTrain;
    design.minimumWaitingTime = ride.minimumWaitingTime;
    design.maximumWaitingTime = ride.maximumWaitingTime;
    design.operationOption = ride.operationOption;
    // The ride keeps speeds and lengths with 16 fraction bits; the design keeps the whole part.
    // 0x002A8000, or 42.5, is stored as 42.
    design.highestSpeed = uint8_t(ride.highestSpeed >> 16);
    design.averageSpeed = uint8_t(ride.averageSpeed >> 16);
    // Sections are summed in 64 bits before the shift, so their fractions add up and the sum
    // cannot overflow 32 bits. Two sections of 10.5 give 21, where shifting each first would give
    // 20.
    int64_t length = 0;
    for (int32_t section : ride.stationSectionLength)
        length += section;
    design.rideLength = uint16_t(length >> 16);
    // Forces in hundredths are divided by 32, rounding down: 250 becomes 7 and -50 becomes -2.
    design.highestVerticalG = int8_t(ride.highestVerticalG >> 5);
    design.lowestVerticalG = int8_t(ride.lowestVerticalG >> 5);
    design.highestLateralG = int8_t(ride.highestLateralG >> 5);
    design.inversions = ride.undercoverAndInversions;
    design.drops = ride.dropsAndChainLifts;
    design.highestDropHeight = ride.highestDropHeight;
    // Ratings in hundredths lose their last digit: 655 becomes 65. BuildFromRide has already
    // turned away negative ratings, so the unsigned cast changes nothing for excitement.
    design.excitement = uint8_t(uint16_t(ride.excitement) / 10);
    design.intensity = uint8_t(uint16_t(ride.intensity) / 10);
    design.nausea = uint8_t(uint16_t(ride.nausea) / 10);
    design.runningCost = ride.runningCost;
}

const MapElement* EntranceOfKind(uint16_t tile, uint8_t ride, uint8_t kind) {
    // A packed tile position has x in the low byte and y in the high byte, so 0x0A05 is tile 5,
    // 10.
    if (tile == TilePositionNone || !TileInMap(tile & 0xff, tile >> 8)) return nullptr;
    return TileFind(tile & 0xff, tile >> 8, [&](const MapElement& element) {
        return element.Type() == MapElementTypeEntrance && !element.IsGhost() &&
               element.EntranceKindOf() == kind && element.EntranceRide() == ride;
    });
}

bool MazeFromRide(uint8_t ride, const RideRecord& record, TrackDesign& design) {
    TrackDesignMazeEntry* entries = MazeEntriesOf(design);
    int count = 0;
    int firstX = -1, firstY = -1;
    // Scans the whole map, x outermost, so the first match has the lowest x and no later tile has
    // a negative x offset. A y offset can still be negative, as when the first tile is 10, 20 and
    // a later one 11, 18 gives 1, -2.
    for (int tileX = 0; tileX < MapSize; tileX++)
        for (int tileY = 0; tileY < MapSize; tileY++)
            for (const MapElement* element = MapTileFirst(tileX, tileY);; element++) {
                if (element->Type() == MapElementTypeTrack && !element->IsGhost() && element->TrackRide() == ride &&
                    element->TrackType() == TrackPieceMaze) {
                    // Stops before a tile would take the slots kept for the doors; this limit is
                    // why the two entries added at the end need no test of their own.
                    if (count == MazeEntriesMost) return false;
                    if (firstX < 0) firstX = tileX, firstY = tileY;
                    const uint16_t hedges = element->MazeHedgeMask();
                    entries[count++] = {int8_t(tileX - firstX), int8_t(tileY - firstY), uint8_t(hedges),
                                        uint8_t(hedges >> 8)};
                }
                if (element->IsLastForTile()) break;
            }
    if (count == 0) return false;
    const MapElement* entrance = EntranceOfKind(record.stationEntrance[0], ride, EntranceKindRideEntrance);
    const MapElement* exit = EntranceOfKind(record.stationExit[0], ride, EntranceKindRideExit);
    if (entrance == nullptr || exit == nullptr) return false;
    // Doors use the same offsets as the tiles, but byte 2 holds a direction and byte 3 the marker
    // that MazeLayoutCheck looks for.
    auto door = [&](uint16_t tile, const MapElement& element, uint8_t marker) {
        return TrackDesignMazeEntry{int8_t((tile & 0xff) - firstX), int8_t((tile >> 8) - firstY),
                                    element.Direction(), marker};
    };
    entries[count++] = door(record.stationEntrance[0], *entrance, TrackDesignMazeEntrance);
    entries[count++] = door(record.stationExit[0], *exit, TrackDesignMazeExit);
    return true;
}

// Two walk results are the same piece when position, height, type and direction all agree.
// Position alone would confuse track that crosses above itself.
bool SameOrigin(const TrackPieceOrigin& a, const TrackPieceOrigin& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.piece == b.piece && a.direction == b.direction;
}

// The first block of the piece a walk arrived at: its origin's tile holds it.
const MapElement* FirstBlockOf(const TrackWalkResult& walk, uint8_t ride) {
    const uint8_t piece = walk.element->TrackType();
    if (!TrackPieceValid(piece)) return nullptr;
    // The walk reports the height of the piece's origin; block 0 may sit above or below it, so its
    // table offset is added before the world height is converted to map units. Heights that do not
    // fit a byte find no block.
    const int32_t z = walk.z + RideTrackBlockTables[piece][0].z;
    if (z < 0 || z / HeightUnitWorldZ > 0xff) return nullptr;
    return TrackBlockFind(walk.x, walk.y, uint8_t(z / HeightUnitWorldZ), piece, walk.direction, 0, ride);
}

// Steps back from a station piece over the station pieces before it.
void PlatformStartFind(const MapElement*& at, int32_t& x, int32_t& y, const TrackPieceOrigin& start, uint8_t ride) {
    // Moves the three reference arguments back one station piece at a time, leaving them at the
    // last good position. Meeting the start piece again ends the walk, which covers a circuit made
    // of nothing but station pieces.
    for (int step = 0; step < TrackDesignPiecesMost; step++) {
        const TrackWalkResult back = TrackPreviousPiece(x, y, *at);
        if (back.element == nullptr || !TrackPieceIsStation(back.element->TrackType())) return;
        const TrackPieceOrigin origin{back.x, back.y, back.z, back.element->TrackType(), back.direction};
        const MapElement* block = FirstBlockOf(back, ride);
        if (block == nullptr || SameOrigin(origin, start)) return;
        at = block;
        x = back.x;
        y = back.y;
    }
}

bool TrackFromRide(uint8_t ride, TrackDesign& design) {
    const TrackPieceOnMap found = RideTrackFindFirst(ride);
    if (found.element == nullptr) return false;
    TrackPieceOrigin start;
    if (!TrackPieceOriginOf(found.x, found.y, *found.element, start)) return false;
    // Back to where the track begins, or once round; never further than a layout holds. Each step
    // stands on a piece's first block, whose tile is the piece's origin.
    const MapElement* first = found.element;
    int32_t firstX = found.x, firstY = found.y;
    // If all 4000 steps are used without reaching a beginning, the track is longer than a layout
    // holds, and the forward walk then fails at its own limit.
    for (int step = 0; step < TrackDesignPiecesMost; step++) {
        const TrackWalkResult back = TrackPreviousPiece(firstX, firstY, *first);
        if (back.element == nullptr) break;
        const TrackPieceOrigin origin{back.x, back.y, back.z, back.element->TrackType(), back.direction};
        const MapElement* block = FirstBlockOf(back, ride);
        if (block == nullptr) break;
        if (SameOrigin(origin, start)) {
            // Once round: a circuit begins at the first piece of the platform the search found,
            // whichever of its pieces that was.
            first = found.element;
            firstX = found.x;
            firstY = found.y;
            PlatformStartFind(first, firstX, firstY, start, ride);
            break;
        }
        first = block;
        firstX = back.x;
        firstY = back.y;
    }
    TrackPieceOrigin firstOrigin;
    if (!TrackPieceOriginOf(firstX, firstY, *first, firstOrigin)) return false;
    TrackDesignPieceEntry* pieces = PiecesOf(design);
    const MapElement* at = first;
    int32_t x = firstX, y = firstY;
    for (int count = 0;; count++) {
        // Refusing the 4001st piece also guarantees a slot for the end marker, which goes at count
        // + 1 and so at most at index 4000.
        if (count == TrackDesignPiecesMost) return false;
        // A station's departure signal is the running train's, not the layout's.
        const uint8_t data = TrackPieceIsStation(at->TrackType()) ? at->TrackStationIndex() : at->TrackPieceData();
        // Bit 7 is the chain lift and the low four bits the data: a lift piece with data 5 gives
        // 0x85, and station 2 without a lift gives 0x02.
        const uint8_t flags =
            uint8_t((at->TrackHasChainLift() ? TrackDesignPieceChainLift : 0) | (data & TrackDesignPieceDataMask));
        pieces[count] = {at->TrackType(), flags};
        design.featureFlags |= TrackDesignPieceFeature(at->TrackType());
        const TrackWalkResult next = TrackNextPiece(x, y, *at);
        TrackPieceOrigin origin;
        // The layout ends at an open end of the track or on returning to its first piece, which is
        // not written twice.
        if (next.element == nullptr || !TrackPieceOriginOf(next.x, next.y, *next.element, origin) ||
            SameOrigin(origin, firstOrigin)) {
            pieces[count + 1].piece = TrackDesignPieceEnd;
            return true;
        }
        at = next.element;
        x = next.x;
        y = next.y;
    }
}

} // namespace

// Gives at most one bit per piece. TrackFromRide and TrackLayoutCheck combine these, and the list
// builder compares the total with what the ride type has available.
uint32_t TrackDesignPieceFeature(uint8_t piece) {
    if (piece == TrackPieceLeftVerticalLoop || piece == TrackPieceRightVerticalLoop)
        return TrackDesignFeatureVerticalLoop;
    if (piece >= 52 && piece <= 55) return TrackDesignFeatureInLineTwist;
    if (piece >= 56 && piece <= 57) return TrackDesignFeatureHalfLoop;
    if (piece >= 58 && piece <= 61) return TrackDesignFeatureCorkscrew;
    if (piece == 117) return TrackDesignFeatureWaterSplash;
    return 0;
}

int TrackDesignMazeTileCount(const TrackDesign& design) {
    // A count of 5 gives 3 tiles; the -1 of a layout without an end would give -3 and is raised to
    // 0.
    return std::max(MazeEntryCount(design) - 2, 0);
}

bool TrackDesignCheck(TrackDesign& design) {
    if (!SettingsCheck(design)) return false;
    if (design.rideType == RideTypeHedgeMaze) {
        design.featureFlags = 0;
        return MazeLayoutCheck(design);
    }
    return TrackLayoutCheck(design);
}

bool TrackDesignBuildFromRide(uint8_t ride) {
    const RideRecord* record = RideGet(ride);
    if (record == nullptr || !(RideTypeInfo[record->type].flags & RideTypeFlagTrackDesign)) return true;
    // Only a rated ride has the statistics a design shows.
    if (record->excitement < 0) return true;
    // Built here rather than in TrackDesignBuffer, so a ride that fails partway leaves the
    // buffer's design intact.
    static TrackDesign design;
    HeaderFromRide(*record, design);
    const bool built = record->type == RideTypeHedgeMaze ? MazeFromRide(ride, *record, design)
                                                         : TrackFromRide(ride, design);
    if (!built) return true;
    std::memcpy(&TrackDesignBuffer, &design, sizeof design);
    return false;
}

FileResult TrackDesignFileWrite() {
    if (!CodedFileWrite(FileNameBuffer, &TrackDesignBuffer, sizeof TrackDesignBuffer, ChecksumModeScenario))
        return FileResult::Unwritable;
    return FileResult::Done;
}

FileResult TrackDesignFileRead() {
    return DesignFileRead(FileNameBuffer, TrackDesignBuffer);
}

std::string TrackDesignFileNameForRide(uint8_t ride) {
    char name[TextBufferSize];
    RideNameFormat(ride, name, sizeof name);
    std::string file;
    for (const char* c = name; *c != 0; c++)
        // No separator, drive or dot of the name takes the file out of the folder or cuts its extension.
        file += (*c == '/' || *c == '\\' || *c == ':' || *c == '.' || uint8_t(*c) < 0x20) ? '_' : *c;
    file += TrackDesignExtension;
    // The limit counts the extension and leaves one byte for the terminator, so a saved name also
    // fits a row of TrackDesignList. A name equal to the extension alone comes from an empty ride
    // name.
    if (file.size() >= size_t(TrackDesignNameSize) || file.size() == std::strlen(TrackDesignExtension)) return {};
    return TracksFolder() + file;
}

int TrackDesignListBuild(uint8_t rideType) {
    int count = 0;
    // Ends the list before anything can fail, so the early returns leave it empty instead of
    // showing the previous type's designs.
    TrackDesignList[0][0] = 0;
    if (!RideTypeValid(rideType)) return 0;
    const std::string folder = TracksFolder();
    FindRecord found;
    const int32_t search = FindFirst((folder + TrackDesignPattern).c_str(), &found);
    if (search == FileFailed) return 0;
    const uint32_t available = RideTypeTrackFeatures(rideType);
    static TrackDesign design;
    do {
        // In this do-while loop, continue jumps to the condition below, so a skipped entry still
        // advances the search.
        if (found.attributes & FindAttributeFolder) continue;
        // A longer name would be cut in the list, and a cut name opens no file.
        const size_t length = strnlen(found.name, sizeof found.name);
        if (length >= size_t(TrackDesignNameSize)) continue;
        if (DesignFileRead((folder + found.name).c_str(), design) != FileResult::Done) continue;
        // A design is dropped if it needs any feature the type lacks. One needing bits 7 and 19
        // where only bit 7 is available leaves bit 19 after the mask and is skipped.
        if (design.rideType != rideType || (design.featureFlags & ~available) != 0 ||
            !ResearchTrainTypeInvented(design.trainType))
            continue;
        std::memcpy(TrackDesignList[count], found.name, length + 1);
        count++;
    } while (count < TrackDesignListMost && FindNext(search, &found) != 0);
    FindClose(search);
    TrackDesignList[count][0] = 0;
    return count;
}

TrackDesignPreviewRecord TrackDesignPreview;

std::string TrackDesignPreviewPath(const std::string& designPath) {
    const size_t nameStart = designPath.find_last_of("/\\") == std::string::npos ? 0
                                                                                  : designPath.find_last_of("/\\") + 1;
    // The search for the dot starts after the last separator, so a dot in a folder name is left
    // alone: "my.park/loop.TD4" is cut after "my.park/loop". Without a dot the whole path is kept
    // and the extension added.
    const size_t dot = designPath.find('.', nameStart);
    return designPath.substr(0, dot) + TrackPreviewExtension;
}

bool TrackDesignPreviewRead(const std::string& designPath) {
    // Cleared before opening, so a failed read cannot leave the previous design's picture marked
    // as present. A short read may have changed the pixels, which makes this flag the one to test
    // before using them.
    TrackDesignPreview.present = false;
    const int32_t handle = FileOpenRead(TrackDesignPreviewPath(designPath).c_str());
    if (handle == FileFailed) return false;
    // The size is compared first, at 51200 bytes, and the position is then returned to the start
    // for the read.
    const bool whole = FileSeekEnd(handle, 0) == int32_t(TrackDesignPreviewSize) && FileSeekSet(handle, 0) == 0 &&
                       FileRead(handle, TrackDesignPreview.pixels, TrackDesignPreviewSize) ==
                           int32_t(TrackDesignPreviewSize);
    FileClose(handle);
    TrackDesignPreview.present = whole;
    return whole;
}
