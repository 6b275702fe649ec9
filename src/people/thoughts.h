#pragma once
// What a guest thinks: five recent thoughts, newest first, with their reactions.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "people/person.h"

enum ThoughtType : uint8_t {
    ThoughtCantAffordRide = 0,
    ThoughtSpentMoney = 1,
    ThoughtSick = 2,
    ThoughtVerySick = 3,
    ThoughtMoreThrilling = 4,
    ThoughtTooIntense = 5,
    ThoughtHaventFinished = 6,
    ThoughtSickJustLooking = 7,
    ThoughtBadValueRide = 8,
    ThoughtGoHome = 9,
    ThoughtGoodValueRide = 10,
    ThoughtAlreadyGot = 11,
    ThoughtCantAffordItem = 12,
    ThoughtNotHungry = 13,
    ThoughtNotThirsty = 14,
    ThoughtDrowning = 15,
    ThoughtLost = 16,
    ThoughtWasGreat = 17,
    ThoughtQueuingAges = 18,
    ThoughtTired = 19,
    ThoughtHungry = 20,
    ThoughtThirsty = 21,
    ThoughtBathroom = 22,
    ThoughtCantFind = 23,
    ThoughtNotPayingToUse = 24,
    ThoughtRaining = 25,
    ThoughtBadLitter = 26,
    ThoughtCantFindExit = 27,
    ThoughtGetOff = 28,
    ThoughtGetOut = 29,
    ThoughtNotSafe = 30,
    ThoughtPathDisgusting = 31,
    ThoughtCrowded = 32,
    ThoughtVandalism = 33,
    ThoughtScenery = 34,
    ThoughtClean = 35,
    ThoughtFountains = 36,
    ThoughtMusic = 37,
    ThoughtGoodValueItemFirst = 38, // + item
    ThoughtBadValueItemFirst = 54,  // + item
    ThoughtWow = 70,
};
inline constexpr int ThoughtTypeCount = 71;
inline constexpr uint16_t ThoughtTextFirst = 1515;
inline constexpr uint8_t ThoughtArgumentNone = 0xff;
// A thought that is being shown is cleared after this many steps and then ages.
inline constexpr uint8_t ThoughtShownSteps = 220;
inline constexpr uint8_t ThoughtFreshnessGone = 28;

// Adds a thought in front; the same thought already held moves to the front as a new one.
void PersonInsertThought(Entity& person, uint8_t type, uint8_t argument);
// The ride type flag of the rides that answer a hunger, thirst or bathroom thought; 0 for others.
uint32_t ThoughtAnsweringRideTypeFlag(uint8_t type);
// Removes the hunger, thirst or bathroom thought that the ride type answers.
void ThoughtRemoveSatisfied(Entity& person, uint8_t rideType);
// Forgets what the ageing remembers of each record beside the image (after a load, say); never
// needed for the right result, since that memory is checked against the thoughts themselves.
void ThoughtsCountingOnForget();
// The action a thought makes an idle guest act out, or PersonActionNone.
uint8_t ThoughtReaction(uint8_t type);
// The thought's text and its arguments: the ride's name, the item's name, or the item with its
// article, by the type.
PersonText ThoughtTextArgs(uint8_t type, uint8_t argument);

// The ageing's memory of each record, beside the image, and its common step: here so that the
// people's step ages thoughts without a call.

// The five thoughts' bytes as words, for comparing and counting on all slots at once. A slot's
// timer is its last byte.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(PersonRecord::thoughts) == 20);
// Packed to four-byte alignment, so that the record below takes 24 bytes rather than 32.
struct [[gnu::packed, gnu::aligned(4)]] ThoughtsBytes {
    uint64_t first;  // slots 0 and 1
    uint64_t second; // slots 2 and 3
    uint32_t last;   // slot 4
};

inline bool operator==(const ThoughtsBytes& a, const ThoughtsBytes& b) {
    return a.first == b.first && a.second == b.second && a.last == b.last;
}

inline ThoughtsBytes ThoughtsBytesOf(const PersonRecord& fields) {
    ThoughtsBytes bytes;
    std::memcpy(&bytes.first, &fields.thoughts[0], 8);
    std::memcpy(&bytes.second, &fields.thoughts[2], 8);
    std::memcpy(&bytes.last, &fields.thoughts[4], 4);
    return bytes;
}

inline void ThoughtsBytesStore(PersonRecord& fields, const ThoughtsBytes& bytes) {
    std::memcpy(&fields.thoughts[0], &bytes.first, 8);
    std::memcpy(&fields.thoughts[2], &bytes.second, 8);
    std::memcpy(&fields.thoughts[4], &bytes.last, 4);
}

// One added to the timer of each slot whose bit is set in the index.
extern const std::array<ThoughtsBytes, 32> ThoughtsTimerOnesBySlots;

// What the last ageing of a record left in its thoughts, and how many steps from there only count
// some slots on: while the record's thoughts are as the ageing left them, a step of ageing is one
// add per word. Run-time only and keyed by the bytes themselves, so thoughts changed by anything
// else (a new thought, a loaded game) are simply aged in full.
struct ThoughtsCountingOn {
    ThoughtsBytes left;
    uint8_t steps;
    uint8_t slots; // a bit per slot whose timer counts on
};
static_assert(sizeof(ThoughtsCountingOn) == 24);
extern ThoughtsCountingOn ThoughtsCountingOnTable[EntityCount];

// A step of ageing in full, remembering where it left the thoughts.
void PersonThoughtsAgeInFull(Entity& person);

// One step of ageing: the shown thought times out, old ones fade out, a waiting one is shown.
inline void PersonThoughtsAge(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (person.index < EntityCount) {
        ThoughtsCountingOn& counting = ThoughtsCountingOnTable[person.index];
        const ThoughtsBytes now = ThoughtsBytesOf(fields);
        if (counting.steps != 0 && now == counting.left) {
            // No timer that counts on is at its end, so none carries into the next slot.
            const ThoughtsBytes& ones = ThoughtsTimerOnesBySlots[counting.slots];
            const ThoughtsBytes next{now.first + ones.first, now.second + ones.second, now.last + ones.last};
            ThoughtsBytesStore(fields, next);
            counting.left = next;
            counting.steps--;
            return;
        }
    }
    PersonThoughtsAgeInFull(person);
}
