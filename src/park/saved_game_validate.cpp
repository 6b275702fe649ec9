/*
 * Decides whether a decoded game state image may replace the live game, by checking indices,
 * kinds, counts and texts against their limits. SavedGameImageValid is the way in: it runs the
 * checks one after another and stops at the first that fails. The checks of single records can be
 * called on their own, while those that refer to rides or people also take the image, to look up
 * what the record points at. Nothing in the image is changed. The walk over the map also yields
 * the tile pointers, which are complete only when the walk succeeds.
 */
#include "park/saved_game_validate.h"

#include <cstring>

#include "core/entity.h"
#include "core/footpath.h"
#include "core/game_state_image.h"
#include "core/land.h"
#include "core/large_scenery.h"
#include "core/map.h"
#include "core/small_scenery.h"
#include "core/walls.h"
#include "core/weather.h"
#include "gfx/game_text.h"
#include "gfx/user_strings.h"
#include "park/finance.h"
#include "park/research.h"
#include "people/guest_ride.h"
#include "people/person_sprites.h"
#include "people/staff.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "rides/track_pieces.h"
#include "rides/vehicle.h"
#include "rides/vehicle_paths.h"
#include "rides/vehicle_types.h"

namespace {

// A fixed-size text field read from a file holds its terminator.
bool Terminated(const char* text, size_t size) {
    return std::memchr(text, 0, size) != nullptr;
}

// EntityNone means no link and is accepted. This checks the range alone, not what kind of entity
// is found there.
bool EntityLinkValid(uint16_t index) {
    return index == EntityNone || index < EntityCount;
}

bool UserStringsValid(const GameStateImage& image) {
    for (const UserString& slot : image.userStringTable)
        if (!Terminated(slot.text, sizeof slot.text)) return false;
    return true;
}

bool RidesValid(const GameStateImage& image) {
    for (const RideRecord& ride : image.rideArray)
        if (!RideRecordValid(ride)) return false;
    return true;
}

// The range is tested first because the number comes from the file and is then used as an index.
bool RideInUse(const GameStateImage& image, uint8_t ride) {
    return ride < RideCount && RideTypeValid(image.rideArray[ride].type);
}

bool SurfaceValid(const MapElement& surface) {
    return surface.SurfaceStyle() < SurfaceStyleCount && surface.SurfaceEdgeStyle() < EdgeStyleCount;
}

bool PathValid(const MapElement& path) {
    return path.PathType() < FootpathTypeCount && path.PathAddition() < FootpathAdditionKindCount;
}

bool TrackValid(const MapElement& track, const GameStateImage& image) {
    const uint8_t piece = track.TrackType();
    // The piece must be known to be valid before its block count and station property are looked
    // up below.
    if (!TrackPieceValid(piece) || !RideInUse(image, track.TrackRide())) return false;
    // A maze tile keeps its hedges where other pieces keep their block and station.
    if (piece == TrackPieceMaze) return true;
    if (track.TrackSequence() >= TrackPieceBlockCount(piece)) return false;
    // The station index counts only on station pieces; on others its value is not looked at.
    return !TrackPieceIsStation(piece) || track.TrackStationIndex() < RideStationCount;
}

bool EntranceValid(const MapElement& entrance, const GameStateImage& image) {
    const uint8_t kind = entrance.EntranceKindOf();
    if (kind >= EntranceKindCount) return false;
    // A park entrance belongs to no ride, so only its part is checked. The other kinds must name a
    // ride in use and one of its stations.
    if (kind == EntranceKindParkEntrance) return entrance.ParkEntrancePart() < ParkEntrancePartCount;
    return RideInUse(image, entrance.EntranceRide()) && entrance.EntranceStation() < RideStationCount;
}

bool WallValid(const MapElement& wall) {
    for (uint8_t edge = 0; edge < 4; edge++) {
        const uint8_t type = wall.WallTypeOnEdge(edge);
        // An edge without a wall holds WallNoType, which must be let through before the range
        // test.
        if (type != WallNoType && type >= WallTypeCount) return false;
    }
    return true;
}

// The 16,384 tile runs, each headed by a surface and ending within the store, and every record in
// them, in one walk that notes where each run starts; stale slots after them are never read.
// Surfaces, most of the records, are checked here without the call; where a run ends is counted,
// not branched on.
bool MapElementsValid(const GameStateImage& image, MapTilePointers& tilePointers) {
    // Counts the tiles finished so far, and so is also the number of the tile being walked.
    uint32_t tilesEnded = 0;
    uint32_t tileFirst = 0;
    for (uint32_t index = 0; index < uint32_t(MapElementCount); index++) {
        const MapElement& element = image.mapElementStore[index];
        if (element.IsFree()) return false;
        // A surface may stand anywhere in a run, but the first record of a run must be one: any
        // other type at tileFirst is refused.
        if (element.Type() == MapElementTypeSurface) {
            if (!SurfaceValid(element)) return false;
        } else if (tileFirst == index || !MapElementValid(element, image)) {
            return false;
        }
        // Written for each record, not just the first of a tile; the repeats store the same value.
        // If tile 0 has records 0 to 2, entry 0 is set to 0 three times and record 3 then sets
        // entry 1 to 3. The index stays in range because the walk returns once the last tile has
        // ended.
        tilePointers.table[tilesEnded] = tileFirst;
        const uint32_t last = uint32_t(element.IsLastForTile());
        tilesEnded += last;
        if (tilesEnded == uint32_t(MapTileCount)) {
            // One past the last record in use.
            tilePointers.end = index + 1;
            return true;
        }
        tileFirst = last != 0 ? index + 1 : tileFirst;
    }
    // The store ran out before every tile had its last record.
    return false;
}

// Vehicles and people in one pass over the entity table, which is most of the image.
bool VehiclesAndPeopleValid(const GameStateImage& image) {
    // Entities of other types are passed over here.
    for (const Entity& entity : image.entityArray) {
        if (entity.type == EntityTypeVehicle && !VehicleEntityValid(entity)) return false;
        if (entity.type == EntityTypePerson && !PersonEntityValid(entity, image)) return false;
    }
    return true;
}

bool MapAnimationsValid(const GameStateImage& image) {
    const uint16_t count = image.mapAnimationCount;
    // The count comes from the file and bounds the loop below, so it must fit the list before any
    // entry is read.
    if (count > MapAnimationCapacity) return false;
    for (uint16_t i = 0; i < count; i++)
        if (image.mapAnimationList[i].type >= MapAnimationTypeCount) return false;
    return true;
}

// Slot 0 is the ticker; the slot after the last queued item is always empty.
bool NewsValid(const GameStateImage& image) {
    bool queueEnded = false;
    for (const NewsItem& item : image.newsItemQueue) {
        if (!NewsItemValid(item)) return false;
        // One empty slot anywhere in the queue is enough. The archive has no such need and may be
        // full.
        queueEnded |= item.type == NewsTypeNone;
    }
    if (!queueEnded) return false;
    for (const NewsItem& item : image.newsArchive)
        if (!NewsItemValid(item)) return false;
    return true;
}

} // namespace

// Accepts a built-in text or an id in the user string range. It does not ask whether that user
// string is filled in.
bool NameTextIdValid(uint16_t textId) {
    return textId < GameTextCount || UserStringIdIs(textId);
}

bool RideRecordValid(const RideRecord& ride) {
    // An empty slot passes without a look at its other fields, which may hold leftovers.
    if (ride.type == RideTypeNone) return true;
    if (ride.type >= RideTypeCount) return false;
    if (!NameTextIdValid(ride.name)) return false;
    if (ride.stationCount > RideStationCount || ride.trainCount > RideTrainCount) return false;
    // Here and for the train at a station, 0xff stands for none and is the one value allowed past
    // the range.
    if (ride.measurementSlot != 0xff && ride.measurementSlot >= RideMeasurementSlotCount) return false;
    for (int station = 0; station < RideStationCount; station++) {
        const uint8_t train = ride.trainAtStation[station];
        if (train != 0xff && train >= RideTrainCount) return false;
        if (!EntityLinkValid(ride.queueLast[station])) return false;
    }
    // All the train slots are checked, not just the first trainCount of them, so a leftover link
    // in an unused slot must be in range too.
    for (int train = 0; train < RideTrainCount; train++)
        if (!EntityLinkValid(ride.vehicles[train])) return false;
    return EntityLinkValid(ride.mechanic) && EntityLinkValid(ride.raceWinner);
}

bool ParkRecordValid(const ParkRecord& park) {
    if (!NameTextIdValid(park.nameTextId)) return false;
    // The level is used as an index, for one into the table of research costs.
    if (park.researchFundingLevel >= ResearchFundingLevelCount) return false;
    if (!ResearchListValid(park) || park.researchStage > ResearchStageCompleting) return false;
    // In the initial stage nothing has been chosen yet, so the item and category may hold
    // anything. From the next stage on both must be valid.
    if (park.researchStage != ResearchStageInitial &&
        (!ResearchItemValid(park.researchItemInProgress) ||
         park.researchCategoryInProgress >= ResearchCategoryCount))
        return false;
    if (park.lastItemInvented != ResearchItemNone && !ResearchItemValid(park.lastItemInvented)) return false;
    // Interest is charged on the loan as an unsigned amount: a negative loan would cost a fortune.
    if (park.loan < 0 || park.maximumLoan < 0) return false;
    if (park.guestTrend >= GuestTrendCount || park.objectiveType >= ObjectiveTypeCount) return false;
    // An x of 0xffff marks a point not in use, whose direction is then ignored. Otherwise the
    // direction must be 0 to 3.
    for (const GuestArrivalPoint& point : park.arrivalPoints)
        if (point.x != 0xffff && point.direction > 3) return false;
    // The subject matters only while the campaign has weeks left to run; it is then the number of
    // a ride.
    if (park.marketingCampaignWeeks[CampaignRideAdvertising] != 0 &&
        park.marketingCampaignSubject[CampaignRideAdvertising] >= RideCount)
        return false;
    for (const AwardSlot& slot : park.awardSlots)
        if (slot.monthsLeft != 0 && slot.awardType >= AwardTypeCount) return false;
    return Terminated(park.playerName, sizeof park.playerName);
}

bool NewsItemValid(const NewsItem& item) {
    const uint8_t type = item.type;
    if (type >= NewsTypeCount) return false;
    // Stricter than Terminated: the last byte itself must be zero, so a text that ends early but
    // has a stray last byte is refused.
    if (item.text[sizeof item.text - 1] != 0) return false;
    const uint32_t subject = item.subject;
    // The subject is an index for these types alone: into the rides for ride news, into the
    // entities for guests and staff. For other types it is not checked.
    if (type == NewsTypeRide) return subject < uint32_t(RideCount);
    if (type == NewsTypeGuest || type == NewsTypeStaff) return subject < uint32_t(EntityCount);
    return true;
}

// MapElementsValid handles surfaces itself and comes here for the rest; the surface case serves a
// caller with a single element. A type not listed is refused.
bool MapElementValid(const MapElement& element, const GameStateImage& image) {
    switch (element.Type()) {
    case MapElementTypeSurface:
        return SurfaceValid(element);
    case MapElementTypePath:
        return PathValid(element);
    case MapElementTypeTrack:
        return TrackValid(element, image);
    case MapElementTypeSmallScenery:
        return element.SmallSceneryType() < SmallSceneryTypeCount;
    case MapElementTypeEntrance:
        return EntranceValid(element, image);
    case MapElementTypeWall:
        return WallValid(element);
    case MapElementTypeLargeScenery:
        return LargeSceneryTileOf(element) != nullptr;
    default:
        return false;
    }
}

bool VehicleEntityValid(const Entity& car) {
    const VehicleFields& vehicle = VehicleOf(car);
    if (!VehicleTypeValid(vehicle.vehicleType) || vehicle.status >= VehicleStatusCount) return false;
    if (vehicle.station >= RideStationCount || vehicle.trackPathKind >= VehiclePathKindCount) return false;
    // A hired boat sailing free keeps the tile it heads for where a car on the track keeps its piece.
    return vehicle.status == VehicleStatusTravellingBoat ||
           TrackPieceValid(vehicle.trackTypeAndDirection >> 2u);
}

bool PersonEntityValid(const Entity& person, const GameStateImage& image) {
    const PersonRecord& fields = PersonOf(person);
    if (fields.personKind > PersonKindStaff || fields.state >= PersonStateCount ||
        fields.state == PersonStateUnused18)
        return false;
    if (fields.personKind == PersonKindStaff && fields.staffKind >= StaffKindCount) return false;
    if (!PersonSpriteTypeValid(fields.spriteType) || !PersonActionValid(fields.action) ||
        fields.pose >= PersonPoseCount)
        return false;
    if (fields.walkingDirection > 3) return false;
    // Each slot is checked, and empty ones may lie between filled ones.
    for (const ThoughtRecord& thought : fields.thoughts)
        if (thought.type != ThoughtTypeNone && thought.type >= ThoughtTypeCount) return false;
    // In these four states the sub-state is held to the guest ride range, with 10 and 11 refused
    // inside it. In other states it is not checked.
    const bool rideSubStates = fields.state == PersonStateQueuingFront || fields.state == PersonStateOnRide ||
                               fields.state == PersonStateLeavingRide ||
                               fields.state == PersonStateEnteringRide;
    if (rideSubStates &&
        (fields.subState >= GuestRideSubStateCount || fields.subState == 10 || fields.subState == 11))
        return false;
    // The states that act on their ride need one that exists.
    const bool onRide =
        rideSubStates || fields.state == PersonStateQueuing || fields.state == PersonStateBuying;
    // Queuing and buying need a ride as well, but put no limit on the sub-state.
    if (onRide && !RideInUse(image, fields.currentRide)) return false;
    // A mechanic keeps its walking timer where a guest keeps the one ahead of it in a queue.
    if (fields.personKind == PersonKindGuest && fields.personAhead != EntityNone &&
        (fields.personAhead >= EntityCount || image.entityArray[fields.personAhead].type != EntityTypePerson))
        return false;
    return true;
}

bool SavedGameImageValid(const GameStateImage& image, MapTilePointers* tilePointers) {
    // Checks with no use for the pointers note them here.
    static MapTilePointers unused;
    const SavedViewCentreRecord view = image.savedViewCentre;
    // Zoom and rotation are checked here because the view is restored from them after a load.
    if (view.zoom >= ViewZoomLevelCount || view.rotation >= ViewRotationCount) return false;
    // A failure can leave the tile pointers partly filled, so a caller may use them only when the
    // result is true.
    return EntityTableValidate(image) && WeatherStateValid(image.weatherState) &&
           ParkRecordValid(image.parkRecord) && RidesValid(image) &&
           MapElementsValid(image, tilePointers != nullptr ? *tilePointers : unused) &&
           VehiclesAndPeopleValid(image) && UserStringsValid(image) && MapAnimationsValid(image) &&
           NewsValid(image) && Terminated(image.scenarioName, sizeof image.scenarioName);
}
