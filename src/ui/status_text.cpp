/*
 * Turns a screen point into a map pick, a status text with its arguments, or an opened window.
 * ViewportClickPick and MapTooltipText each make their own pick and write their words through a
 * StatusWriter into the shared MapTooltipArgs. ViewportLeftClick runs the former and opens a
 * window from its result, so a click can rewrite the status as well. Constructing a StatusWriter
 * clears the array, so a path that constructs none leaves the earlier words in place.
 */
#include "ui/status_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "core/small_scenery.h"
#include "paint/screen_pick.h"
#include "park/park_window.h"
#include "people/guest.h"
#include "people/person.h"
#include "people/person_window.h"
#include "rides/ride.h"
#include "rides/ride_status.h"
#include "rides/ride_type.h"
#include "rides/ride_window.h"
#include "rides/vehicle.h"
#include "ui/input.h"
#include "ui/window_manager.h"

uint16_t MapTooltipArgs[MapTooltipArgsWords];

namespace {

constexpr uint16_t TextTwoLines = 2030;
constexpr uint16_t TextRideStation = 1385; // 1386 with the station's number
constexpr uint16_t TextRideEntrance = 1387;
constexpr uint16_t TextRideExit = 1389;
constexpr uint16_t TextRideVehicle = 1224;
constexpr uint16_t TextQueueEmpty = 1267; // then one person, then ~ people
constexpr uint16_t TextGuestStatus = 1480;
constexpr uint16_t TextGuestStatusTracked = 1481;
constexpr uint16_t TextStaffStatus = 1482;
constexpr uint16_t TextRightClickModify = 1217;
constexpr uint16_t TextRightClickRemove = 1218;
constexpr uint16_t TextPathTypeFirst = 1233;
constexpr uint16_t TextPathAdditionFirst = 1586;
constexpr uint16_t TextLargeSceneryFirst = 2014;
constexpr uint16_t TextWall = 721;
constexpr uint8_t EffectKindClickable = 8;
// Bounds the walk in TrainNumber, so car-ahead links that loop without coming back to the starting
// car still end.
constexpr int CarsWalkedMost = 64;

// Writes MapTooltipArgs word by word from the status text on, never past its end.
class StatusWriter {
  public:
    // The first word written is the status text.
    StatusWriter() { std::fill(std::begin(MapTooltipArgs), std::end(MapTooltipArgs), 0); }
    // Goes through the clearing constructor first, so words left from a longer earlier status read
    // as zero.
    explicit StatusWriter(uint16_t text) : StatusWriter() { Word(text); }
    // Returns the writer so that calls can be chained; a word past the twentieth is dropped
    // silently.
    StatusWriter& Word(uint16_t value) {
        if (next_ < MapTooltipArgsWords) MapTooltipArgs[next_++] = value;
        return *this;
    }
    // A ride's name takes three words: a text id and its two arguments.
    StatusWriter& RideName(const RideRecord& ride) {
        return Word(ride.name).Word(ride.nameArgument1).Word(ride.nameArgument2);
    }
    // The low word goes first: 0x00012345 is stored as 0x2345, then 0x0001.
    StatusWriter& Long(uint32_t value) { return Word(uint16_t(value)).Word(uint16_t(value >> 16)); }
    // The number of words varies with the status, so callers write this last; anything after it
    // would have no fixed place.
    StatusWriter& RideStatus(const RideRecord& ride) {
        const RideStatusTextRecord status = RideStatusText(ride);
        Word(status.text);
        for (int i = 0; i < status.argumentWords; i++)
            Word(status.arguments[i]);
        return *this;
    }

  private:
    int next_ = 0;
};

// A guest: its face, name and status in brackets (the tracked form when it is tracked); staff:
// name and status.
void PersonStatusWrite(const Entity& person) {
    const PersonRecord& fields = PersonOf(person);
    const bool guest = PersonIsGuest(person);
    StatusWriter writer(guest ? (fields.guestFlags & GuestFlagTracked ? TextGuestStatusTracked : TextGuestStatus)
                              : TextStaffStatus);
    // Only the guest forms carry the face image's two words before the name; for staff they would
    // shift every later argument.
    if (guest) writer.Long(PersonFaceImages(person).small);
    writer.Word(person.nameTextId).Long(fields.number);
    const PersonStatus status = PersonStatusText(person);
    writer.Word(status.textId);
    // When RideGet finds no ride, the words after the status text stay zero from the constructor.
    if (const RideRecord* ride = RideGet(status.ride)) writer.RideName(*ride);
}

// The ride a picked element of kind 3 belongs to: track, ride entrance or exit, or a queue path.
uint8_t ElementRide(const MapElement& element) {
    switch (element.Type()) {
    case MapElementTypeTrack:
        return element.TrackRide();
    case MapElementTypeEntrance:
        return element.EntranceRide();
    case MapElementTypePath:
        return element.PathQueueRide();
    default:
        // Callers pass the result through RideGet and check for null before they use the ride.
        return RideNone;
    }
}

// Counts the slots in use. They may have gaps, so this is not the highest station index plus one.
int StationCount(const RideRecord& ride) {
    return int(std::count_if(std::begin(ride.stationStart), std::end(ride.stationStart),
                             [](uint16_t start) { return start != RideStationNone; }));
}

// 1 + the stations below this one that exist.
uint16_t StationNumber(const RideRecord& ride, uint8_t station) {
    // With slots 0 and 2 in use, slot 2 is shown as station 2, because the empty slot 1 is not
    // counted.
    uint16_t number = 1;
    // The minimum keeps a station index beyond the array from reading past stationStart.
    for (int s = 0; s < std::min<int>(station, RideStationCount); s++)
        if (ride.stationStart[s] != RideStationNone) number++;
    return number;
}

bool IsStationPiece(const MapElement& element) {
    // The element type is checked first, so that the track type is asked only of track elements.
    if (element.Type() != MapElementTypeTrack) return false;
    const uint8_t piece = element.TrackType();
    return piece >= 1 && piece <= 3;
}

// The value matters only for entrances, exits and station track; RideElementLine leaves it unused
// for other elements.
uint8_t ElementStation(const MapElement& element) {
    return element.Type() == MapElementTypeEntrance ? element.EntranceStation() : element.TrackStationIndex();
}

// The first line naming an entrance, an exit, a station or just the ride.
void RideElementLine(StatusWriter& out, const RideRecord& ride, const MapElement& element) {
    const bool numbered = StationCount(ride) > 1;
    const uint16_t station = StationNumber(ride, ElementStation(element));
    if (element.Type() == MapElementTypeEntrance) {
        // Any entrance kind other than the ride entrance is worded as an exit.
        const bool exit = element.EntranceKindOf() != EntranceKindRideEntrance;
        // The bool adds 0 or 1 to the text id: an entrance is 1387 on a ride with one station and
        // 1388 with several.
        out.Word(uint16_t((exit ? TextRideExit : TextRideEntrance) + numbered)).RideName(ride);
        // Only the numbered forms read the station's number.
        if (numbered) out.Word(station);
        return;
    }
    if (IsStationPiece(element)) {
        // A ride type beyond the table gives noun 0 instead of reading past RideTypeNouns.
        const uint16_t noun = ride.type < RideTypeCount ? RideTypeNouns[ride.type].station : 0;
        out.Word(uint16_t(TextRideStation + numbered)).RideName(ride).Word(noun);
        if (numbered) out.Word(station);
        return;
    }
    // Other track and queue paths get the ride's name alone, so its text id stands where a line's
    // own id would be.
    out.RideName(ride);
}

void RideElementStatus(const RideRecord& ride, const MapElement& element) {
    if (element.Type() == MapElementTypeEntrance && element.EntranceKindOf() != EntranceKindRideEntrance) {
        // The exit's own line is the whole status.
        StatusWriter out;
        RideElementLine(out, ride, element);
        return;
    }
    // The outer text is followed by two nested texts, each an id with its arguments: first the
    // element's line, then the queue or the ride's status.
    StatusWriter out(TextTwoLines);
    RideElementLine(out, ride, element);
    if (element.Type() == MapElementTypeEntrance) {
        const uint8_t station = ElementStation(element);
        // An entrance whose station index is out of range is shown with an empty queue.
        const uint8_t queue = station < RideStationCount ? ride.queueLength[station] : 0;
        // Nobody gives 1267, one person 1268, and two or more 1269. The count is written in each
        // case, so a queue of 7 writes 1269 and 7.
        out.Word(uint16_t(TextQueueEmpty + std::min<int>(queue, 2))).Word(queue);
        return;
    }
    out.RideStatus(ride);
}

// The train number of a car: 1 + the index of the train whose first car the car-ahead links reach.
uint16_t TrainNumber(const RideRecord& ride, Entity& car) {
    Entity* head = &car;
    for (int walked = 0; walked < CarsWalkedMost; walked++) {
        Entity* ahead = VehicleGet(VehicleOf(*head).carAhead);
        // The walk ends at a car with nothing ahead of it, or when the links come round to the
        // starting car.
        if (ahead == nullptr || ahead == &car) break;
        head = ahead;
    }
    // The head's entity index is looked up among the ride's trains: a match in vehicles[2] is
    // train 3.
    for (int train = 0; train < RideTrainCount; train++)
        if (ride.vehicles[train] == head->index) return uint16_t(train + 1);
    // A car whose head is not in the list is shown as train 1.
    return 1;
}

bool BuildingToolOrWindowOpen() {
    constexpr uint16_t building = InputFlagToolActive | InputFlagBuildingTool;
    // Comparing with the whole mask requires both flags; either one alone does not count as
    // building.
    return (InputFlags & building) == building || WindowFind(WindowClassRideConstruction) != nullptr ||
           WindowFind(WindowClassFootpath) != nullptr;
}

// Nothing under the pointer: the drawn person whose picture's centre is nearest, by |dx| + |dy| in
// view pixels, within reach, at zooms 0 and 1 only (small figures are hard to hit exactly).
ClickPickResult PersonNearPointer(int32_t x, int32_t y) {
    constexpr int32_t Reach = 32;
    const WindowRecord* w = WindowFindAt(x, y);
    if (w == nullptr || w->viewport == nullptr) return {};
    const ViewportRecord& v = *w->viewport;
    // The right and bottom edges are exclusive, so a point at screenX + width is already outside.
    if (v.zoom > 1 || x < v.screenX || y < v.screenY || x >= v.screenX + v.width || y >= v.screenY + v.height)
        return {};
    // Screen offsets are scaled by the zoom: at zoom 1, a point 10 pixels from the left edge lies
    // at viewX + 20.
    const int32_t viewX = v.viewX + ((x - v.screenX) << v.zoom);
    const int32_t viewY = v.viewY + ((y - v.screenY) << v.zoom);
    Entity* nearest = nullptr;
    // Starting at 33 with a strict comparison accepts a distance of exactly 32 and, on a tie,
    // keeps the person met first.
    int32_t nearestDistance = Reach + 1;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        // This value is a marker and not a picture edge, so it must not enter the centre worked
        // out below.
        if (person.screenLeft == EntityOffMap) return;
        const int32_t distance = std::abs((person.screenLeft + person.screenRight) / 2 - viewX) +
                                 std::abs((person.screenTop + person.screenBottom) / 2 - viewY);
        if (distance < nearestDistance) {
            nearest = &person;
            nearestDistance = distance;
        }
    });
    if (nearest == nullptr) return {};
    PersonStatusWrite(*nearest);
    // Clearing the low five bits gives the tile corner: 100 becomes 96.
    return {PaintKindEntity, nullptr, nearest, nearest->x & ~31, nearest->y & ~31};
}

ClickPickResult ResultOf(const PickResult& pick) {
    return {pick.kind, pick.object.element, pick.object.entity, pick.x, pick.y};
}

} // namespace

ClickPickResult ViewportClickPick(int32_t x, int32_t y) {
    // The empty result has kind 0, for which ViewportLeftClick opens nothing.
    if (TitleModeActive()) return {};
    const PickResult pick =
        ScreenPick(x, y,
                   PickOnly(PickIgnoreKind(PaintKindEntity) | PickIgnoreKind(PaintKindRide) |
                            PickIgnoreKind(PaintKindParkEntrance)));
    switch (pick.kind) {
    case PaintKindRide: {
        if (pick.object.element == nullptr) return {};
        const RideRecord* ride = RideGet(ElementRide(*pick.object.element));
        if (ride == nullptr) return {};
        RideElementStatus(*ride, *pick.object.element);
        return ResultOf(pick);
    }
    case PaintKindEntity: {
        Entity* entity = pick.object.entity;
        if (entity == nullptr) return {};
        if (entity->type == EntityTypeVehicle) {
            const RideRecord* ride = RideGet(VehicleOf(*entity).ride);
            if (ride == nullptr) return {};
            const uint16_t noun = ride->type < RideTypeCount ? RideTypeNouns[ride->type].vehicle : 0;
            // The vehicle line takes the ride's name, the noun and the train number, in that
            // order; the ride's status forms the second line.
            StatusWriter(TextTwoLines)
                .Word(TextRideVehicle)
                .RideName(*ride)
                .Word(noun)
                .Word(TrainNumber(*ride, *entity))
                .RideStatus(*ride);
            return ResultOf(pick);
        }
        if (entity->type == EntityTypePerson) {
            PersonStatusWrite(*entity);
            return ResultOf(pick);
        }
        // The pick is returned with no status words written, and ViewportLeftClick opens no window
        // for it.
        if (entity->type == EntityTypeEffect && entity->kind == EffectKindClickable) return ResultOf(pick);
        // Other entities are treated as if nothing had been hit, so a person close to them can
        // still be chosen.
        return PersonNearPointer(x, y);
    }
    case PaintKindParkEntrance: {
        const ParkRecord& park = GameState.parkRecord;
        // The name's argument is split low word first, the same order as Long.
        StatusWriter(park.nameTextId)
            .Word(uint16_t(park.nameArgument))
            .Word(uint16_t(park.nameArgument >> 16));
        return ResultOf(pick);
    }
    default:
        return PersonNearPointer(x, y);
    }
}

ClickPickResult MapTooltipText(int32_t x, int32_t y) {
    if (TitleModeActive()) return {};
    // The mask here names the kinds to leave out, where ViewportClickPick names the ones to keep.
    const PickResult pick =
        ScreenPick(x, y, PickIgnoreKind(PaintKindSurface) | PickIgnoreKind(PaintKindWater));
    MapElement* element = pick.object.element;
    switch (pick.kind) {
    case PaintKindRide: {
        // A queue path can be picked as part of a ride, but it gets no right click action here.
        if (element == nullptr || element->Type() == MapElementTypePath) return {};
        const RideRecord* ride = RideGet(ElementRide(*element));
        if (ride == nullptr) return {};
        // Only a closed ride gets the hint, yet the pick is returned whatever the ride's status.
        if (ride->status == RideStatusClosed) {
            StatusWriter out(TextRightClickModify);
            RideElementLine(out, *ride, *element);
        }
        return ResultOf(pick);
    }
    case PaintKindEntity: {
        Entity* entity = pick.object.entity;
        if (entity == nullptr || entity->type != EntityTypeVehicle) return {};
        const RideRecord* ride = RideGet(VehicleOf(*entity).ride);
        if (ride == nullptr) return {};
        if (ride->status == RideStatusClosed) StatusWriter(TextRightClickModify).RideName(*ride);
        return ResultOf(pick);
    }
    case PaintKindSmallScenery:
    case PaintKindFootpath:
    case PaintKindPathAddition:
    case PaintKindWall:
    case PaintKindLargeScenery:
        break;
    default:
        return {};
    }
    // From here on are scenery, paths and walls, which answer only while a building tool or window
    // is in use.
    if (element == nullptr || !BuildingToolOrWindowOpen()) return {};
    // Walls keep this name; the other four kinds replace it below.
    uint16_t name = TextWall;
    switch (pick.kind) {
    case PaintKindSmallScenery:
        name = SmallSceneryNameText(element->SmallSceneryType());
        break;
    case PaintKindFootpath:
        // Path types have consecutive text ids: type 2 gives 1233 + 2 = 1235.
        name = uint16_t(TextPathTypeFirst + element->PathType());
        break;
    case PaintKindPathAddition:
        name = uint16_t(TextPathAdditionFirst + element->PathAddition());
        break;
    case PaintKindLargeScenery:
        name = uint16_t(TextLargeSceneryFirst + element->LargeSceneryObject());
        break;
    default:
        break;
    }
    StatusWriter(TextRightClickRemove).Word(name);
    return ResultOf(pick);
}

void ViewportLeftClick(int32_t x, int32_t y) {
    const ClickPickResult pick = ViewportClickPick(x, y);
    switch (pick.kind) {
    case PaintKindEntity:
        if (pick.entity == nullptr) return;
        // An effect passes neither type test, so clicking it opens nothing here.
        if (pick.entity->type == EntityTypeVehicle) RideWindowOpenForVehicle(pick.entity->index);
        if (pick.entity->type == EntityTypePerson) PersonWindowOpen(pick.entity->index);
        break;
    case PaintKindRide: {
        if (pick.element == nullptr) return;
        const uint8_t ride = ElementRide(*pick.element);
        if (RideGet(ride) == nullptr) return;
        // Entrances, exits and station track open the window at their own station; other track and
        // queue paths have none to show.
        if (pick.element->Type() == MapElementTypeEntrance || IsStationPiece(*pick.element))
            RideWindowOpenForStation(ride, ElementStation(*pick.element));
        else
            RideWindowOpen(ride);
        break;
    }
    case PaintKindParkEntrance:
        ParkWindowOpenEntrancePage();
        break;
    default:
        break;
    }
}
