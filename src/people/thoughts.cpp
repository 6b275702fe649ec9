#include "people/thoughts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "people/person_sprites.h"
#include "people/shop_items.h"
#include "rides/ride.h"
#include "rides/ride_type.h"

namespace {

struct ThoughtReactionRecord {
    uint8_t type;
    uint8_t action;
};
constexpr ThoughtReactionRecord ThoughtReactions[] = {
    {ThoughtCantAffordRide, PersonActionShakeHead}, {ThoughtSpentMoney, PersonActionEmptyPockets},
    {ThoughtTooIntense, PersonActionWow},           {ThoughtCantAffordItem, PersonActionShakeHead},
    {ThoughtLost, PersonActionLookAround},          {ThoughtWasGreat, PersonActionJoy},
    {ThoughtQueuingAges, PersonActionCheckTime},    {ThoughtCantFind, PersonActionLookAround},
    {ThoughtCantFindExit, PersonActionLookAround},  {ThoughtPathDisgusting, PersonActionDisgust},
    {ThoughtScenery, PersonActionTakePhoto},
};

// The needs a ride type answers, by the flag that says so; a type with several answers the first.
struct NeedAnswerRecord {
    uint8_t thought;
    uint32_t rideTypeFlag;
};
constexpr NeedAnswerRecord NeedAnswers[] = {
    {ThoughtHungry, RideTypeFlagSellsFood},
    {ThoughtThirsty, RideTypeFlagSellsDrink},
    {ThoughtBathroom, RideTypeFlagBathroom},
};

void ThoughtRemoveAt(PersonRecord& fields, int slot) {
    std::copy(fields.thoughts + slot + 1, fields.thoughts + PersonThoughtCount, fields.thoughts + slot);
    fields.thoughts[PersonThoughtCount - 1].type = ThoughtTypeNone;
    fields.windowRefresh |= PersonRefreshThoughts;
}

} // namespace

uint8_t ThoughtReaction(uint8_t type) {
    for (const ThoughtReactionRecord& reaction : ThoughtReactions)
        if (reaction.type == type) return reaction.action;
    return PersonActionNone;
}

void PersonInsertThought(Entity& person, uint8_t type, uint8_t argument) {
    PersonRecord& fields = PersonOf(person);
    const uint8_t reaction = ThoughtReaction(type);
    if (reaction != PersonActionNone && fields.action >= PersonActionIdle)
        PersonActionStart(person, reaction);
    for (int slot = 0; slot < PersonThoughtCount; slot++) {
        const ThoughtRecord& thought = fields.thoughts[slot];
        if (thought.type == ThoughtTypeNone) break;
        if (thought.type == type && thought.argument == argument) {
            ThoughtRemoveAt(fields, slot);
            break;
        }
    }
    std::copy_backward(fields.thoughts, fields.thoughts + PersonThoughtCount - 1,
                       fields.thoughts + PersonThoughtCount);
    fields.thoughts[0] = {type, argument, 0, 0};
    fields.windowRefresh |= PersonRefreshThoughts;
}

uint32_t ThoughtAnsweringRideTypeFlag(uint8_t type) {
    for (const NeedAnswerRecord& answer : NeedAnswers)
        if (answer.thought == type) return answer.rideTypeFlag;
    return 0;
}

void ThoughtRemoveSatisfied(Entity& person, uint8_t rideType) {
    if (!RideTypeValid(rideType)) return;
    const uint32_t flags = RideTypeInfo[rideType].flags;
    uint8_t satisfied = ThoughtTypeNone;
    for (const NeedAnswerRecord& answer : NeedAnswers) {
        if (flags & answer.rideTypeFlag) {
            satisfied = answer.thought;
            break;
        }
    }
    if (satisfied == ThoughtTypeNone) return;
    PersonRecord& fields = PersonOf(person);
    for (int slot = 0; slot < PersonThoughtCount && fields.thoughts[slot].type != ThoughtTypeNone;) {
        if (fields.thoughts[slot].type == satisfied)
            ThoughtRemoveAt(fields, slot);
        else
            slot++;
    }
}

namespace {

// The last timer at which a thought only counts on, by its freshness up to 2: never while it
// waits to be shown, and until its time is up while shown or fading.
constexpr int LastCountOnTimer[3] = {-1, ThoughtShownSteps - 2, 254};

// Ageing from the slot on, as if the slots before held only thoughts that have counted on, one of
// them shown when `shown`. Kept out of line so that the common step below saves no registers.
[[gnu::noinline]] void ThoughtsAgeFrom(PersonRecord& fields, int first, bool shown) {
    int waiting = -1;
    for (int slot = first; slot < PersonThoughtCount;) {
        ThoughtRecord& thought = fields.thoughts[slot];
        if (thought.type == ThoughtTypeNone) break;
        if (thought.freshness == 0) {
            waiting = slot;
        } else if (thought.freshness == 1) {
            shown = true;
            if (++thought.timer >= ThoughtShownSteps) {
                thought.timer = 0;
                thought.freshness = 2;
                shown = false;
            }
        } else if (++thought.timer == 0 && ++thought.freshness >= ThoughtFreshnessGone) {
            ThoughtRemoveAt(fields, slot);
            if (waiting > slot) waiting--;
            continue;
        }
        slot++;
    }
    if (!shown && waiting >= 0) {
        fields.thoughts[waiting].freshness = 1;
        fields.windowRefresh |= PersonRefreshThoughts;
    }
}

// The full ageing of one step.
[[gnu::noinline]] void ThoughtsAgeFully(PersonRecord& fields) {
    // Most held thoughts are shown or fading, in the middle of their time: they only count on.
    // Whether one is shown or fading differs from slot to slot and guest to guest, so the test
    // looks its limit up rather than branch on it.
    bool shown = false;
    for (int slot = 0; slot < PersonThoughtCount; slot++) {
        ThoughtRecord& thought = fields.thoughts[slot];
        if (thought.type == ThoughtTypeNone) return;
        if (thought.timer > LastCountOnTimer[std::min<int>(thought.freshness, 2)]) {
            ThoughtsAgeFrom(fields, slot, shown);
            return;
        }
        shown |= thought.freshness == 1;
        thought.timer++;
    }
}

// One added to the timer of each slot in `slots` (a bit per slot).
constexpr ThoughtsBytes TimerOnes(uint8_t slots) {
    ThoughtsBytes ones{0, 0, 0};
    for (int slot = 0; slot < PersonThoughtCount; slot++) {
        if (!(slots & (1u << slot))) continue;
        const int bit = (slot % 2) * 32 + 24;
        if (slot < 2) ones.first |= uint64_t(1) << bit;
        else if (slot < 4) ones.second |= uint64_t(1) << bit;
        else ones.last |= uint32_t(1) << 24;
    }
    return ones;
}

} // namespace

constexpr std::array<ThoughtsBytes, 32> ThoughtsTimerOnesBySlots = [] {
    std::array<ThoughtsBytes, 32> table{};
    for (int slots = 0; slots < 32; slots++)
        table[slots] = TimerOnes(uint8_t(slots));
    return table;
}();

ThoughtsCountingOn ThoughtsCountingOnTable[EntityCount];

namespace {

// The steps from now in which the held thoughts only count on: none reaches the end of its time
// and none waits to be shown, unless another is shown already; and the slots whose timers count.
ThoughtsCountingOn CountingOnFrom(const PersonRecord& fields) {
    ThoughtsCountingOn counting{ThoughtsBytesOf(fields), 255, 0};
    bool waiting = false;
    bool shown = false;
    for (int slot = 0; slot < PersonThoughtCount; slot++) {
        const ThoughtRecord& thought = fields.thoughts[slot];
        if (thought.type == ThoughtTypeNone) break;
        if (thought.freshness == 0) {
            waiting = true;
            continue;
        }
        shown |= thought.freshness == 1;
        counting.slots |= uint8_t(1u << slot);
        const int steps = LastCountOnTimer[std::min<int>(thought.freshness, 2)] + 1 - thought.timer;
        counting.steps = uint8_t(std::clamp(steps, 0, int(counting.steps)));
    }
    if (waiting && !shown) counting.steps = 0;
    return counting;
}

// Kept out of line, as is the full ageing, so that the common step saves no registers for them.
[[gnu::noinline]] void ThoughtsAgeAndRemember(PersonRecord& fields, ThoughtsCountingOn& counting) {
    ThoughtsAgeFully(fields);
    counting = CountingOnFrom(fields);
}

} // namespace

void PersonThoughtsAgeInFull(Entity& person) {
    PersonRecord& fields = PersonOf(person);
    if (person.index >= EntityCount) {
        ThoughtsAgeFully(fields);
        return;
    }
    ThoughtsAgeAndRemember(fields, ThoughtsCountingOnTable[person.index]);
}

void ThoughtsCountingOnForget() {
    for (ThoughtsCountingOn& counting : ThoughtsCountingOnTable)
        counting.steps = 0;
}

namespace {

enum ThoughtArgumentKind : uint8_t { ArgumentNone, ArgumentRide, ArgumentItem, ArgumentItemWithArticle };

constexpr ThoughtArgumentKind ThoughtArgumentOf(uint8_t type) {
    switch (type) {
    case ThoughtCantAffordRide:
    case ThoughtMoreThrilling:
    case ThoughtTooIntense:
    case ThoughtSickJustLooking:
    case ThoughtBadValueRide:
    case ThoughtGoodValueRide:
    case ThoughtWasGreat:
    case ThoughtQueuingAges:
    case ThoughtCantFind:
    case ThoughtNotPayingToUse:
    case ThoughtRaining:
    case ThoughtGetOff:
    case ThoughtGetOut:
    case ThoughtNotSafe:
        return ArgumentRide;
    case ThoughtHaventFinished:
        return ArgumentItem;
    case ThoughtAlreadyGot:
    case ThoughtCantAffordItem:
        return ArgumentItemWithArticle;
    default:
        return type >= ThoughtGoodValueItemFirst && type < ThoughtWow ? ArgumentRide : ArgumentNone;
    }
}

} // namespace

PersonText ThoughtTextArgs(uint8_t type, uint8_t argument) {
    PersonText text{uint16_t(ThoughtTextFirst + type), {0, 0, 0}};
    switch (ThoughtArgumentOf(type)) {
    case ArgumentRide:
        if (const RideRecord* ride = RideGet(argument))
            text.arguments[0] = ride->name, text.arguments[1] = ride->nameArgument1,
            text.arguments[2] = ride->nameArgument2;
        break;
    case ArgumentItem:
        if (ShopItemValid(argument)) text.arguments[0] = uint16_t(1785 + argument);
        break;
    case ArgumentItemWithArticle:
        if (ShopItemValid(argument)) text.arguments[0] = uint16_t(1817 + argument);
        break;
    default:
        break;
    }
    return text;
}
