#pragma once
// What a guest thinks: five recent thoughts, newest first, with their reactions.
#include <cstdint>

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
// One step of ageing: the shown thought times out, old ones fade out, a waiting one is shown.
void PersonThoughtsAge(Entity& person);
// Forgets what the ageing remembers of each record beside the image (after a load, say); never
// needed for the right result, since that memory is checked against the thoughts themselves.
void ThoughtsCountingOnForget();
// The action a thought makes an idle guest act out, or PersonActionNone.
uint8_t ThoughtReaction(uint8_t type);
// The thought's text and its arguments: the ride's name, the item's name, or the item with its
// article, by the type.
PersonText ThoughtTextArgs(uint8_t type, uint8_t argument);
