#pragma once
// The person record: guests and staff are one kind of entity, kept on the people list.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/entity.h"

inline constexpr int PersonThoughtCount = 5;
inline constexpr int PersonJunctionMemoryCount = 4;

// The person states; a state's handler is reached through a table of 24 entries. 18 has none.
enum PersonState : uint8_t {
    PersonStateFalling = 0,
    PersonStateReset = 1,
    PersonStateQueuingFront = 2,
    PersonStateOnRide = 3,
    PersonStateLeavingRide = 4,
    PersonStateWalking = 5,
    PersonStateQueuing = 6,
    PersonStateEnteringRide = 7,
    PersonStateSitting = 8,
    PersonStatePicked = 9,
    PersonStatePatrolling = 10,
    PersonStateMowing = 11,
    PersonStateSweeping = 12,
    PersonStateEnteringPark = 13,
    PersonStateLeavingPark = 14,
    PersonStateAnswering = 15,
    PersonStateFixing = 16,
    PersonStateBuying = 17,
    PersonStateUnused18 = 18,
    PersonStateEmptyingBin = 19,
    PersonStateUsingBin = 20,
    PersonStateWatering = 21,
    PersonStateHeadingToInspect = 22,
    PersonStateInspecting = 23,
};
inline constexpr int PersonStateCount = 24;

// Entity flag: the map window blinks this person (the lists set it on the people they show).
inline constexpr uint16_t PersonFlagMapHighlight = 0x0200;

enum PersonKind : uint8_t {
    PersonKindGuest = 0,
    PersonKindStaff = 1,
};

// Guest flags (+0xc8).
enum GuestFlag : uint16_t {
    GuestFlagLeavingPark = 0x0001,
    GuestFlagSlow = 0x0002,
    GuestFlagLost = 0x0004,
    GuestFlagTracked = 0x0008,
    GuestFlagIdleActA = 0x0010,
    GuestFlagPaidEntrance = 0x0020,
    GuestFlagIdleActB = 0x0040,
    GuestFlagIdleActC = 0x0080,
    GuestFlagWow = 0x0100,
};

// Window refresh bits (+0x45).
enum PersonRefresh : uint8_t {
    PersonRefreshThoughts = 0x01,
    PersonRefreshMood = 0x02,
    PersonRefreshEnergy = 0x04,
    PersonRefreshItems = 0x08,
    PersonRefreshStaffWork = 0x10,
};

// Footing (+0x29): bits 3-4 set when standing on land rather than a path; low bits the path slope.
inline constexpr uint8_t PersonFootingLand = 0x08;
inline constexpr uint8_t PersonFootingLandMask = 0x18;

// Actions (+0x71): none, none but an idle animation, or an action number.
inline constexpr uint8_t PersonActionNone = 0xff;
inline constexpr uint8_t PersonActionIdle = 0xfe;

inline constexpr uint8_t PersonRideNone = 0xff;
inline constexpr uint8_t ThoughtTypeNone = 0xff;

#pragma pack(push, 1)

struct ThoughtRecord {
    uint8_t type; // ThoughtTypeNone: empty, and so are all later slots
    uint8_t argument;
    uint8_t freshness; // 0 waiting to be shown, 1 shown now, 2.. ageing
    uint8_t timer;
};
static_assert(sizeof(ThoughtRecord) == 4);

// A junction the path search has left by some ways already, for the remembered goal.
struct PathJunctionMemory {
    uint16_t tile; // tile x | tile y << 8; 0xffff free
    uint8_t height;
    uint8_t directionsLeft; // low 4 bits: directions not tried yet
};
static_assert(sizeof(PathJunctionMemory) == 4);

struct PathMemory {
    uint16_t goalTile; // tile x | tile y << 8; 0xffff none
    uint8_t goalHeight;
    uint8_t nextSlot; // round robin 0..3
    PathJunctionMemory junctions[PersonJunctionMemoryCount];
};
static_assert(sizeof(PathMemory) == 20);

// The bytes of a person from offset 0x24 of its entity record; the sprite direction is the head's
// direction byte and the name text id the head's.
struct PersonRecord {
    int16_t tileX; // world units of the tile walked on, a multiple of 32
    int16_t tileY;
    uint8_t tileHeight;
    uint8_t footing;
    uint8_t outsidePark; // 1 outside (not yet in, or gone out), 0 inside
    uint8_t state;       // PersonState
    uint8_t subState;
    uint8_t spriteType;
    uint8_t personKind; // PersonKind
    union {
        uint8_t ridesRiddenCount; // guests, saturating
        uint8_t staffKind;
    };
    uint8_t tshirtColour; // staff: the uniform colour
    uint8_t trousersColour;
    union {
        int16_t destinationX;
        uint16_t slideStage; // the spiral slide's stage while hidden
    };
    union {
        int16_t destinationY;
        uint16_t slideWait;
    };
    uint8_t destinationTolerance;
    uint8_t phase;
    uint8_t energy; // 32..128, also the walking speed
    uint8_t energyTarget;
    uint8_t happiness;
    uint8_t happinessTarget;
    uint8_t nausea;
    uint8_t nauseaTarget;
    uint8_t hunger; // 255 full, 0 starving
    uint8_t thirst; // 255 quenched
    uint8_t bathroom;
    uint8_t mass;
    uint8_t eatingTime;
    uint8_t intensityPreference; // maximum << 4 | minimum, in hundreds; maximum 15 = none
    uint8_t nauseaTolerance;
    uint8_t windowRefresh; // PersonRefresh
    uint8_t unused46[2];
    uint8_t rideTypesRidden[32];
    uint8_t currentRide;
    uint8_t currentStation;
    uint8_t currentTrain;
    union {
        struct {
            uint8_t currentCar; // or the rounds taken on a ride without vehicles
            uint8_t currentSeat;
        };
        uint16_t sittingTime;
    };
    uint8_t pose;
    uint8_t actionSpriteType;
    uint8_t idleSpriteType;
    uint8_t animationFrame;
    uint8_t action; // PersonActionNone, PersonActionIdle or an action number
    uint8_t actionFrame;
    uint8_t movementAccumulator;
    uint16_t personAhead; // in the same queue; EntityNone first in line. Mechanics: a step timer
    uint8_t stepFlags;
    uint8_t unused77;
    uint8_t walkingDirection;
    uint8_t rideLookedAt; // queue or entrance last looked at while walking
    uint16_t queueTime;
    uint8_t ridesRidden[32];
    uint32_t number; // guest number; staff: number within the staff kind
    int32_t cash;
    int32_t cashSpent;
    int32_t parkEntryTicks; // -1 before entry; staff: the month of hiring
    uint8_t boardingCountdown;
    uint8_t refusedRide;
    uint16_t refusedSteps;
    ThoughtRecord thoughts[PersonThoughtCount];
    uint8_t footingCheckCounter;
    union {
        uint8_t targetRide;
        uint8_t staffSlot;
    };
    union {
        uint8_t lostCountdown;
        uint8_t staffOrders;
    };
    uint8_t photoRide;
    uint16_t guestFlags; // GuestFlag
    uint16_t items;      // one bit per shop item
    PathMemory pathMemory;
    uint8_t walkFrameCounter;
    uint8_t litterHistory;
    union {
        uint8_t timeOnRide;
        uint8_t staffDecisions;
    };
    uint8_t vomitHistory;
    uint16_t spending[4]; // park entry, ride tickets, food and drink, shop items; staff: work counts
    uint8_t foodBought;
    uint8_t drinksBought;
    uint8_t souvenirsBought;
    uint8_t vandalismHistory;
    uint8_t voucherKind;
    uint8_t voucherSubject;
    uint8_t surroundingsCounter;
    uint8_t angryCounter;
    uint8_t deadEndCounter;
    uint8_t daysQueuing;
};

#pragma pack(pop)

enum PersonSpending : uint8_t {
    PersonSpendingParkEntry = 0,
    PersonSpendingRideTickets = 1,
    PersonSpendingFoodDrink = 2,
    PersonSpendingShopItems = 3,
};

#define PERSON_FIELD_AT(field, offset)                                                                       \
    static_assert(offsetof(Entity, kindBytes) + offsetof(PersonRecord, field) == (offset), #field)
PERSON_FIELD_AT(tileX, 0x24);
PERSON_FIELD_AT(tileY, 0x26);
PERSON_FIELD_AT(tileHeight, 0x28);
PERSON_FIELD_AT(footing, 0x29);
PERSON_FIELD_AT(outsidePark, 0x2a);
PERSON_FIELD_AT(state, 0x2b);
PERSON_FIELD_AT(subState, 0x2c);
PERSON_FIELD_AT(spriteType, 0x2d);
PERSON_FIELD_AT(personKind, 0x2e);
PERSON_FIELD_AT(ridesRiddenCount, 0x2f);
PERSON_FIELD_AT(staffKind, 0x2f);
PERSON_FIELD_AT(tshirtColour, 0x30);
PERSON_FIELD_AT(trousersColour, 0x31);
PERSON_FIELD_AT(destinationX, 0x32);
PERSON_FIELD_AT(slideStage, 0x32);
PERSON_FIELD_AT(destinationY, 0x34);
PERSON_FIELD_AT(slideWait, 0x34);
PERSON_FIELD_AT(destinationTolerance, 0x36);
PERSON_FIELD_AT(phase, 0x37);
PERSON_FIELD_AT(energy, 0x38);
PERSON_FIELD_AT(energyTarget, 0x39);
PERSON_FIELD_AT(happiness, 0x3a);
PERSON_FIELD_AT(happinessTarget, 0x3b);
PERSON_FIELD_AT(nausea, 0x3c);
PERSON_FIELD_AT(nauseaTarget, 0x3d);
PERSON_FIELD_AT(hunger, 0x3e);
PERSON_FIELD_AT(thirst, 0x3f);
PERSON_FIELD_AT(bathroom, 0x40);
PERSON_FIELD_AT(mass, 0x41);
PERSON_FIELD_AT(eatingTime, 0x42);
PERSON_FIELD_AT(intensityPreference, 0x43);
PERSON_FIELD_AT(nauseaTolerance, 0x44);
PERSON_FIELD_AT(windowRefresh, 0x45);
PERSON_FIELD_AT(rideTypesRidden, 0x48);
PERSON_FIELD_AT(currentRide, 0x68);
PERSON_FIELD_AT(currentStation, 0x69);
PERSON_FIELD_AT(currentTrain, 0x6a);
PERSON_FIELD_AT(currentCar, 0x6b);
PERSON_FIELD_AT(sittingTime, 0x6b);
PERSON_FIELD_AT(currentSeat, 0x6c);
PERSON_FIELD_AT(pose, 0x6d);
PERSON_FIELD_AT(actionSpriteType, 0x6e);
PERSON_FIELD_AT(idleSpriteType, 0x6f);
PERSON_FIELD_AT(animationFrame, 0x70);
PERSON_FIELD_AT(action, 0x71);
PERSON_FIELD_AT(actionFrame, 0x72);
PERSON_FIELD_AT(movementAccumulator, 0x73);
PERSON_FIELD_AT(personAhead, 0x74);
PERSON_FIELD_AT(stepFlags, 0x76);
PERSON_FIELD_AT(walkingDirection, 0x78);
PERSON_FIELD_AT(rideLookedAt, 0x79);
PERSON_FIELD_AT(queueTime, 0x7a);
PERSON_FIELD_AT(ridesRidden, 0x7c);
PERSON_FIELD_AT(number, 0x9c);
PERSON_FIELD_AT(cash, 0xa0);
PERSON_FIELD_AT(cashSpent, 0xa4);
PERSON_FIELD_AT(parkEntryTicks, 0xa8);
PERSON_FIELD_AT(boardingCountdown, 0xac);
PERSON_FIELD_AT(refusedRide, 0xad);
PERSON_FIELD_AT(refusedSteps, 0xae);
PERSON_FIELD_AT(thoughts, 0xb0);
PERSON_FIELD_AT(footingCheckCounter, 0xc4);
PERSON_FIELD_AT(targetRide, 0xc5);
PERSON_FIELD_AT(staffSlot, 0xc5);
PERSON_FIELD_AT(lostCountdown, 0xc6);
PERSON_FIELD_AT(staffOrders, 0xc6);
PERSON_FIELD_AT(photoRide, 0xc7);
PERSON_FIELD_AT(guestFlags, 0xc8);
PERSON_FIELD_AT(items, 0xca);
PERSON_FIELD_AT(pathMemory, 0xcc);
PERSON_FIELD_AT(walkFrameCounter, 0xe0);
PERSON_FIELD_AT(litterHistory, 0xe1);
PERSON_FIELD_AT(timeOnRide, 0xe2);
PERSON_FIELD_AT(staffDecisions, 0xe2);
PERSON_FIELD_AT(vomitHistory, 0xe3);
PERSON_FIELD_AT(spending, 0xe4);
PERSON_FIELD_AT(foodBought, 0xec);
PERSON_FIELD_AT(drinksBought, 0xed);
PERSON_FIELD_AT(souvenirsBought, 0xee);
PERSON_FIELD_AT(vandalismHistory, 0xef);
PERSON_FIELD_AT(voucherKind, 0xf0);
PERSON_FIELD_AT(voucherSubject, 0xf1);
PERSON_FIELD_AT(surroundingsCounter, 0xf2);
PERSON_FIELD_AT(angryCounter, 0xf3);
PERSON_FIELD_AT(deadEndCounter, 0xf4);
PERSON_FIELD_AT(daysQueuing, 0xf5);
#undef PERSON_FIELD_AT
static_assert(offsetof(PathMemory, junctions) == 4);
static_assert(sizeof(PersonRecord) <= sizeof(Entity::kindBytes));

inline PersonRecord& PersonOf(Entity& entity) {
    return *reinterpret_cast<PersonRecord*>(entity.kindBytes);
}
inline const PersonRecord& PersonOf(const Entity& entity) {
    return *reinterpret_cast<const PersonRecord*>(entity.kindBytes);
}

// The person entity at an index, or null when the index names no person.
inline Entity* PersonGet(uint16_t index) {
    Entity* entity = EntityGet(index);
    return entity != nullptr && entity->type == EntityTypePerson ? entity : nullptr;
}

inline bool PersonIsGuest(const Entity& person) {
    return PersonOf(person).personKind == PersonKindGuest;
}

// Whether a person has come in through the park entrance and not left yet.
inline bool PersonIsInsidePark(const Entity& person) {
    return PersonOf(person).outsidePark == 0;
}

// A need or mood byte moved by `amount`, kept within 0..255.
inline uint8_t AddCapped(uint8_t value, int amount) {
    return uint8_t(std::clamp(int(value) + amount, 0, 255));
}

// The centre of the tile that holds a world coordinate.
constexpr int32_t TileCentre(int32_t world) {
    return (world & ~31) + 16;
}

inline void DestinationSet(PersonRecord& fields, int32_t x, int32_t y, uint8_t tolerance) {
    fields.destinationX = int16_t(x);
    fields.destinationY = int16_t(y);
    fields.destinationTolerance = tolerance;
}

// Changes a person's state, bracketed by the hooks every change runs (the ride's count of guests
// on it, the person's window).
void PersonStateSet(Entity& person, uint8_t state, uint8_t subState);

// A new sprite type: the animation starts over, an action is cut short, and the slow flag follows
// the sprite type.
void PersonSpriteTypeSet(Entity& person, uint8_t spriteType);

// The status line of a person: a text id and, for texts that name a ride, the ride.
struct PersonStatus {
    uint16_t textId;
    uint8_t ride; // PersonRideNone: the text takes no ride
};
PersonStatus PersonStatusText(const Entity& person);

// A text id and its three argument words: what the windows show of a person's status or thought,
// and the 8-byte key the guest list groups and filters by.
struct PersonText {
    uint16_t textId;
    uint16_t arguments[3];
    friend bool operator==(const PersonText&, const PersonText&) = default;
};
static_assert(sizeof(PersonText) == 8);
// The status text with the ride's name as its arguments (zero without a ride).
PersonText PersonStatusTextArgs(const Entity& person);

// The large and small face images the windows show for a guest's mood.
struct PersonFaces {
    uint32_t large;
    uint32_t small;
};
PersonFaces PersonFaceImages(const Entity& person);
