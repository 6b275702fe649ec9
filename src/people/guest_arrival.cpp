// Guest arrival, names, the people list and removal.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "core/effects.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "core/random.h"
#include "gfx/text_format.h"
#include "gfx/user_strings.h"
#include "park/news.h"
#include "people/guest.h"
#include "people/guest_list_window.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/staff.h"
#include "people/thoughts.h"
#include "rides/ride.h"
#include "ui/sound.h"
#include "ui/window_invalidate.h"

namespace {

// Creates guests with randomised traits, keeps the people list sorted by displayed name, and
// renames or removes people. Names are formatted on demand from a text id and number and cached by
// entity index; the sort, the special-name test and the rename comparison read them through
// PersonName. Creation therefore sets number and text id before the sorted insertion, and a rename
// stores its new id before sorting again. Removal first takes the person out of queue, windows and
// news, and frees the entity last.
constexpr uint16_t TextGuestNumbered = 767; // "Guest |"
constexpr uint16_t TextInvalidGuestName = 1486;
constexpr uint16_t TextCantNameGuest = 1485;
// Arrivals stop while fewer unreserved slots than this are free, which leaves room for other
// entities.
constexpr int GuestCreateFreeEntities = 400;
// Indexed by a 3-bit draw, so repeats are odds: 0 comes up 1 time in 8, 1 twice, 2 three times and
// 3 twice.
constexpr uint8_t NauseaToleranceTable[8] = {0, 1, 1, 2, 2, 2, 3, 3};
constexpr int NameCacheBytes = 40;
// Multiplied by a byte draw and shifted down 8, this gives 0..26: a draw of 255 yields 6885 >> 8 =
// 26.
constexpr uint8_t ColourChoices = 27;
constexpr int32_t GuestCashDefault = 500;

// Hidden special names (upper case): a guest so named behaves in its own way.
constexpr const char* SpecialNames[] = {
    "ORLA VANTERPOOL",  "BRISK MCCALLUM", "TESSA QUILLFEATHER", "GRIMSBY OAKHART",   "PIP LARKSPUR",
    "MARLOWE DUNCROFT", "IVY TREMAINE",   "OSWIN FAIRBROOK",    "HESTER BALLANTYNE",
};
constexpr int SpecialNameCount = int(std::size(SpecialNames));
// Names that switch a guest flag on.
struct SpecialNameFlag {
    uint8_t name;
    uint16_t flag;
};
// The first member is an index into SpecialNames, so reordering that array moves the flags to
// other names.
constexpr SpecialNameFlag SpecialNameFlags[] = {
    {5, GuestFlagIdleActA}, {4, GuestFlagIdleActB}, {7, GuestFlagIdleActC}, {8, GuestFlagWow}};
constexpr uint8_t SpecialNameCheerful = 6;

// Formatted names by entity index; a name is valid while its key matches the person's name.
struct NameCacheEntry {
    // Text id and number together form the key; an empty text marks an entry that has to be
    // formatted again, whatever its key.
    uint16_t nameTextId;
    uint32_t number;
    char text[NameCacheBytes];
};
NameCacheEntry NameCache[EntityCount];

// Only the numbered guest and staff texts get the number as their argument; for other names the
// argument bytes stay zero.
void NameFormat(const Entity& person, char* output, size_t size) {
    uint8_t arguments[8] = {};
    const bool staffNumbered =
        person.nameTextId >= TextStaffNameFirst && person.nameTextId < TextStaffNameFirst + StaffKindCount;
    if (person.nameTextId == TextGuestNumbered || staffNumbered)
        std::memcpy(arguments, &PersonOf(person).number, 4);
    FormatArguments args = FormatArgumentsOver(arguments, sizeof arguments);
    FormatText(person.nameTextId, args, output, size);
}

// The person must already be in the people list: with no previous link it is taken for the head,
// and the head is rewritten.
void PersonListUnlink(Entity& person) {
    Entity* previous = EntityGet(person.previousInList);
    Entity* next = EntityGet(person.nextInList);
    if (previous != nullptr)
        previous->nextInList = person.nextInList;
    else
        GameState.entityListHeads[EntityListPeople / 2] = person.nextInList;
    if (next != nullptr) next->previousInList = person.previousInList;
    person.nextInList = person.previousInList = EntityNone;
}

// Expects an unlinked person. With next null it is appended after last, and with both null it
// becomes the sole entry; last is not read when next is given.
void PersonListLinkBefore(Entity& person, Entity* next, Entity* last) {
    if (next == nullptr) {
        // The next link is still EntityNone from PersonListUnlink, which ends the list here.
        person.previousInList = last != nullptr ? last->index : EntityNone;
        if (last != nullptr)
            last->nextInList = person.index;
        else
            GameState.entityListHeads[EntityListPeople / 2] = person.index;
        return;
    }
    person.nextInList = next->index;
    person.previousInList = next->previousInList;
    if (Entity* previous = EntityGet(next->previousInList))
        previous->nextInList = person.index;
    else
        GameState.entityListHeads[EntityListPeople / 2] = person.index;
    // Written last, because the lines above still need the old previous link of next.
    next->previousInList = person.index;
}

uint8_t Clamped(int value) {
    return uint8_t(std::clamp(value, 0, 255));
}

// A setting of 0 means the default and -1 means no money. Otherwise the two-bit draw adds -100, 0,
// 100 or 200, floored at 0: a setting of 300 gives 200 to 500, and 50 with a draw of 0 gives 0
// rather than -50.
int32_t StartingCash(int16_t setting, uint8_t draw) {
    if (setting == 0) return GuestCashDefault;
    if (setting == -1) return 0;
    return std::max<int32_t>(0, int32_t(draw & 3) * 100 - 100 + setting);
}

// Flags are cleared as well as set, so renaming a guest away from a special name ends its effect.
// The values given by the cheerful name are a single change that a later rename does not take
// back.
void SpecialNamesApply(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    for (const SpecialNameFlag& special : SpecialNameFlags) {
        if (GuestHasSpecialName(person.index, special.name))
            fields.guestFlags |= special.flag;
        else
            fields.guestFlags &= uint16_t(~special.flag);
    }
    if (GuestHasSpecialName(person.index, SpecialNameCheerful)) {
        fields.happiness = fields.happinessTarget = 250;
        fields.energy = fields.energyTarget = 127;
        fields.nausea = fields.nauseaTarget = 0;
    }
}

} // namespace

// The pointer leads into the cache and its text changes when that entity's entry is formatted
// again, so copy it to keep it.
const char* PersonName(const Entity& person) {
    NameCacheEntry& entry = NameCache[person.index % EntityCount];
    const uint32_t number = PersonOf(person).number;
    // A string altered under the same id and number would go unnoticed here; emptying the text, as
    // PeopleNamesRebuild does, forces the formatting.
    if (entry.nameTextId != person.nameTextId || entry.number != number || entry.text[0] == '\0') {
        entry.nameTextId = person.nameTextId;
        entry.number = number;
        NameFormat(person, entry.text, sizeof entry.text);
    }
    return entry.text;
}

void PeopleNamesRebuild() {
    for (NameCacheEntry& entry : NameCache)
        entry.text[0] = '\0';
}

// The person is unlinked first so that the walk cannot meet it. Comparison is by byte value, so
// digits compare one at a time and "10" sorts ahead of "9"; among equal names the person goes
// last.
void PeopleListInsertSorted(Entity& person) {
    PersonListUnlink(person);
    const char* name = PersonName(person);
    Entity* last = nullptr;
    Entity* next = nullptr;
    uint16_t index = EntityListHead(EntityListPeople);
    // The step limit ends the walk even if the links form a loop.
    for (int steps = 0; steps < EntityCount; steps++) {
        Entity* other = EntityGet(index);
        if (other == nullptr) break;
        if (std::strcmp(PersonName(*other), name) > 0) {
            next = other;
            break;
        }
        last = other;
        index = other->nextInList;
    }
    PersonListLinkBefore(person, next, last);
}

// Ignores the case of the person's name, which works because the table is in upper case. An
// unknown person or an index past the table gives false.
bool GuestHasSpecialName(uint16_t index, uint8_t specialName) {
    const Entity* person = PersonGet(index);
    if (person == nullptr || specialName >= SpecialNameCount) return false;
    const char* name = PersonName(*person);
    const char* special = SpecialNames[specialName];
    for (;; name++, special++) {
        // This also settles unequal lengths, since a terminator never equals a letter. The cast is
        // needed because toupper is undefined for negative char values.
        if (std::toupper(static_cast<unsigned char>(*name)) != *special) return false;
        if (*name == '\0') return true;
    }
}

// Both failure exits come before any guest number or park count is used up.
Entity* GuestCreate(int32_t x, int32_t y, int32_t z) {
    if (EntityFreeSlotsUnreserved() < GuestCreateFreeEntities) return nullptr;
    Entity* entity = EntityAllocate(0);
    if (entity == nullptr) return nullptr;
    Entity& guest = *entity;
    // Puts the guest in the people list now, as PeopleListInsertSorted below begins by unlinking
    // it from there.
    EntityListMove(guest, EntityListPeople);
    guest.type = EntityTypePerson;
    guest.kind = 0;
    std::memset(guest.kindBytes, 0, sizeof guest.kindBytes);
    PersonRecord& fields = PersonOf(guest);
    const ParkRecord& park = GameState.parkRecord;
    fields.personKind = PersonKindGuest;
    fields.outsidePark = 1;
    fields.state = PersonStateFalling;
    fields.action = PersonActionNone;
    fields.spriteType = 0;
    guest.direction = 0;
    PersonUpdateActionSprite(guest);

    uint32_t r = RandomNext();
    // Takes the low bits and rotates them to the top, so successive calls read fresh bits of one
    // random number. The bit count must be 1..31, as a shift by 32 is undefined.
    auto take = [&r](int bits) {
        const uint32_t value = r & ((1u << bits) - 1);
        r = (r >> bits) | (r << (32 - bits));
        return value;
    };
    fields.mass = uint8_t(take(5) + 45);
    // a is 3..10. The packed byte holds the maximum in its high half and the minimum in its low
    // half: a = 5 gives 2..5, stored as 0x52, while a = 9 gives 4..15, stored as 0xF4.
    const int a = int(take(3)) + 3;
    const int minimum = std::max(0, std::min(a, 7) - 3);
    const int maximum = a < 7 ? a : 15;
    fields.intensityPreference = uint8_t(maximum << 4 | minimum);
    fields.nauseaTolerance = NauseaToleranceTable[take(3)];
    // Reads bits 19..23 without rotating r, so the draws below are not shifted. The offset is
    // -15..16 around the park's setting, where 0 stands for 128; hunger and thirst have no such
    // fallback.
    const int happiness = int((r >> 19 | r << 13) & 31) - 15 +
                          (park.guestStartingHappiness == 0 ? 128 : park.guestStartingHappiness);
    fields.happiness = fields.happinessTarget = Clamped(happiness);
    fields.hunger = Clamped(int(take(8) & 31) - 15 + park.guestStartingHunger);
    fields.thirst = Clamped(int(take(8) & 31) - 15 + park.guestStartingThirst);
    fields.cash = StartingCash(park.guestStartingCash, uint8_t(take(2)));
    fields.parkEntryTicks = -1;
    fields.tshirtColour = uint8_t(((RandomNext() & 0xff) * ColourChoices) >> 8);
    fields.trousersColour = uint8_t(((RandomNext() & 0xff) * ColourChoices) >> 8);
    // Gives 65..128, with the target equal to the starting value.
    fields.energy = fields.energyTarget = uint8_t((RandomNext() & 63) + 65);

    for (ThoughtRecord& thought : fields.thoughts)
        thought.type = ThoughtTypeNone;
    fields.targetRide = PersonRideNone;
    fields.refusedRide = PersonRideNone;
    fields.rideLookedAt = PersonRideNone;
    fields.currentRide = PersonRideNone;
    fields.photoRide = PersonRideNone;
    // Voucher kinds start at 0, so having none needs a value of its own over the cleared bytes.
    fields.voucherKind = 0xff;
    fields.personAhead = EntityNone;
    PathFindReset(guest);

    fields.number = GameState.nextGuestNumber++;
    guest.nameTextId = TextGuestNumbered;
    EntityMove(guest, int16_t(x), int16_t(y), int16_t(z));
    // Needs the number and name text set above, since it formats the name to find the place.
    PeopleListInsertSorted(guest);
    GameState.parkRecord.guestsHeadingForPark++;
    return &guest;
}

void GuestEnteringParkStart(Entity& guest, uint8_t direction, int32_t destinationX, int32_t destinationY) {
    PersonRecord& fields = PersonOf(guest);
    fields.walkingDirection = direction & 3;
    fields.destinationX = int16_t(destinationX);
    fields.destinationY = int16_t(destinationY);
    fields.destinationTolerance = 5;
    // Clearing the low five bits rounds down to the tile's origin: 100 becomes 96.
    fields.tileX = int16_t(guest.x & ~31);
    fields.tileY = int16_t(guest.y & ~31);
    fields.tileHeight = uint8_t(guest.z / HeightUnitWorldZ);
    fields.phase = 0;
    PersonStateSet(guest, PersonStateEnteringPark, 0);
}

// A guest holds one voucher at a time; a second one replaces the kind and subject of the first.
void GuestVoucherGive(Entity& guest, uint8_t voucherKind, uint8_t subject) {
    PersonRecord& fields = PersonOf(guest);
    fields.items |= ShopItemBit(ShopItemVoucher);
    fields.voucherKind = voucherKind;
    fields.voucherSubject = subject;
}

void GuestRideTargetSet(Entity& guest, uint8_t ride) {
    PersonRecord& fields = PersonOf(guest);
    fields.targetRide = ride;
    fields.lostCountdown = 240;
}

void PersonResetToWalking(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    // Must come before the state changes, as the old state is what tells that the person stands in
    // a queue.
    if (fields.state == PersonStateQueuing) QueueRemovePerson(person);
    PersonStateSet(person, PersonStateReset, 0);
    PersonSetPose(person, PersonPoseNormal);
}

// Leaves the park's guest counts alone; GuestRemoveCounted adjusts them and then calls this.
// Everything that needs the person's kind or index runs before EntityFree.
void PersonRemove(Entity& person) {
    PersonResetToWalking(person);
    StaffSlotRelease(person);
    const bool staff = PersonOf(person).personKind == PersonKindStaff;
    WindowInvalidateByClass(staff ? WindowClassStaffList : WindowClassGuestList);
    WindowInvalidateByClass(WindowClassPerson, person.index);
    NewsSubjectRemoved(staff ? NewsTypeStaff : NewsTypeGuest, person.index);
    NameCache[person.index % EntityCount].text[0] = '\0';
    EntityFree(person);
}

void GuestRemoveCounted(Entity& guest) {
    ParkRecord& park = GameState.parkRecord;
    // Staff share the falls and drownings of guests but were never counted among them.
    const bool counted = PersonIsGuest(guest);
    // State and whereabouts are read before PersonRemove, which resets the state. The tests
    // against 0 keep the counts from wrapping.
    if (counted && PersonIsInsidePark(guest)) {
        if (park.guestsInPark > 0) park.guestsInPark--;
        WindowWidgetInvalidateByClass(WindowClassBottomToolbar, BottomToolbarLeftPanel);
    } else if (counted && PersonOf(guest).state == PersonStateEnteringPark && park.guestsHeadingForPark > 0) {
        park.guestsHeadingForPark--;
    }
    PersonRemove(guest);
}

void GuestNumberReset() {
    GameState.nextGuestNumber = 1;
}

void PeopleReset() {
    PeopleNamesRebuild();
    GuestListStateReset();
}

void PathElementsChangedAt(int32_t tileX, int32_t tileY, uint8_t height) {
    const int32_t x = tileX * TileSize;
    const int32_t y = tileY * TileSize;
    EntitiesAtForEach(int16_t(x), int16_t(y), [&](Entity& entity) {
        if (entity.type != EntityTypePerson) return;
        PersonRecord& fields = PersonOf(entity);
        // The height test spares people sitting on another level of the same tile.
        if (fields.state != PersonStateSitting || fields.tileHeight != height) return;
        PersonStateSet(entity, PersonStateWalking, 0);
        DestinationSet(fields, TileCentre(x), TileCentre(y), 5);
    });
}

void GuestsCelebrate() {
    EntityListForEach(EntityListPeople, [](Entity& person) {
        if (person.type != EntityTypePerson || !PersonIsGuest(person) || !PersonIsInsidePark(person)) return;
        PersonRecord& fields = PersonOf(person);
        // The balloon leaves the guest's items even when the guest is off the map; only the rising
        // balloon needs a position.
        if (fields.items & ShopItemBit(ShopItemBalloon)) {
            fields.items &= uint16_t(~ShopItemBit(ShopItemBalloon));
            fields.windowRefresh |= PersonRefreshItems;
            if (person.x != EntityOffMap)
                MiscEffectCreateKind7(person.x, person.y, person.z + 9, fields.tshirtColour, BalloonRising);
        }
        if ((fields.state == PersonStateWalking || fields.state == PersonStateQueuing) &&
            fields.action >= PersonActionIdle)
            PersonActionStart(person, PersonActionClap);
    });
    SoundPlay(0x2c, 0x8000);
}

GuestMoodCounts GuestsMoodCount() {
    GuestMoodCounts counts{0, 0};
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type != EntityTypePerson || !PersonIsGuest(person) || !PersonIsInsidePark(person)) return;
        const PersonRecord& fields = PersonOf(person);
        // A guest at exactly 128 is not counted as happy. The two counts are independent, so one
        // guest can be in both.
        if (fields.happiness > 128) counts.happy++;
        if ((fields.guestFlags & GuestFlagLeavingPark) && fields.lostCountdown < 90) counts.lost++;
    });
    return counts;
}

int32_t GuestRenameCommand(uint16_t flags, GameCommandArgs& args) {
    Entity* person = PersonGet(uint16_t(args.x));
    char name[GameCommandNameLength + 1];
    switch (GameCommandNamePart(flags, args, name)) {
    case NamePartResult::Invalid:
        return GameCommandFail(TextCantNameGuest);
    case NamePartResult::Stored:
        return 0;
    case NamePartResult::Complete:
        break;
    }
    if (person == nullptr) return GameCommandFail(TextCantNameGuest);
    // Confirming the displayed name unchanged succeeds without using a string slot, and a numbered
    // guest keeps its numbered name.
    if (StringsEqual(name, PersonName(*person))) return 0;
    if (name[0] == '\0') return GameCommandFail(TextInvalidGuestName);
    // Allocated even when the command is only being tried, so a lack of string space shows up
    // before the change is applied; the trial then gives the string back.
    const uint16_t id = UserStringAllocate(name, 0);
    if (id == 0) return GameCommandFailure;
    if (!(flags & GameCommandFlagApply)) {
        UserStringFree(id);
        return 0;
    }
    const uint16_t old = person->nameTextId;
    person->nameTextId = id;
    // Numbered names use shared texts, so only a user string is freed. The new string was
    // allocated while the old one still existed, so the ids differ and the cached name is seen as
    // stale.
    if (UserStringIdIs(old)) UserStringFree(old);
    PeopleListInsertSorted(*person);
    SpecialNamesApply(*person);
    WindowInvalidateByClass(WindowClassPerson, person->index);
    WindowInvalidateByClass(WindowClassGuestList);
    return 0;
}

int32_t GuestRenameSend(uint16_t person, const char* name) {
    return GameCommandNameSend(GameCommand::GuestRenameCommand, TextCantNameGuest, person, name);
}

void GuestNameArgumentsSet(const Entity& guest) {
    // The id fills bytes 0-1 and the number bytes 2-5, which is why the ride's arguments in
    // GuestNewsAdd start at 6.
    FormatArgsSet16(0, guest.nameTextId);
    FormatArgsSet32(2, PersonOf(guest).number);
}

void GuestNewsAdd(uint16_t textId, const Entity& guest, uint8_t ride) {
    GuestNameArgumentsSet(guest);
    // With the default of 0xff there is no ride to name, and the arguments from 6 on are left as
    // they were.
    if (const RideRecord* record = RideGet(ride)) {
        FormatArgsSet16(6, record->name);
        FormatArgsSet16(8, record->nameArgument1);
        FormatArgsSet16(10, record->nameArgument2);
    }
    NewsAdd(NewsTypeGuest, textId, guest.index);
}
