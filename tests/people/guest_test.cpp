// A guest's own rules: creation, pacing, thoughts, eating, buying, rating a ride, the list and
// removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/footpath.h"
#include "park/news.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/thoughts.h"
#include "rides/ride_type.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// Checks the rules of single guests by setting a person record to a known state, moving it on and
// reading it back. A test lays an empty park, places a guest with GuestInside and overwrites the
// fields that matter, then calls one rule directly or runs the whole Step. Where a rule has many
// inputs, a table of cases goes through one body, usually with the park laid afresh, since the
// tests share the global GameState. Several numbers depend on pacing: energy is added to an 8-bit
// accumulator, and the state's work runs when that overflows.
constexpr uint8_t Height = 4;

void EmptyPark() {
    EmptyParkLay(Height);
}

std::vector<uint16_t> PeopleInListOrder() {
    std::vector<uint16_t> order;
    EntityListForEach(EntityListPeople, [&](Entity& person) { order.push_back(person.index); });
    return order;
}

TEST(GuestCreate, CashFollowsTheScenarioSetting) {
    struct Case {
        int16_t setting;
        int32_t lowest;
        int32_t highest;
    };
    // The rows fit steps of 100 from 100 below the setting to 200 above it, cut off at 0: 1000
    // gives 900, 1000, 1100 or 1200, and 50 gives 0, 50, 150 or 250. A setting of 0 stands for a
    // fixed 500, and a negative one leaves the guest without cash.
    const Case cases[] = {{0, 500, 500}, {-1, 0, 0}, {1000, 900, 1200}, {50, 0, 250}, {-300, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EmptyPark();
        GameState.parkRecord.guestStartingCash = c.setting;
        GameState.parkRecord.guestStartingHappiness = 250;
        GameState.parkRecord.guestStartingHunger = 5;
        for (int i = 0; i < 40; i++) {
            const PersonRecord& fields = PersonOf(*GuestCreate(World(20), World(20), 64));
            EXPECT_GE(fields.cash, c.lowest);
            EXPECT_LE(fields.cash, c.highest);
            // With a positive setting the cash must differ from it by whole hundreds; 0 is let
            // through because 50 - 100 is cut off there.
            EXPECT_EQ((fields.cash - c.setting) % 100 == 0 || c.setting <= 0 || fields.cash == 0, true);
            // From a start of 250, a rise past 255 that wrapped would come out near 0 and fail
            // here. In the same way a hunger of 5 that fell below 0 would come out near 255 and
            // fail the check against 21.
            EXPECT_GE(fields.happiness, 235) << "clamped, not wrapped";
            EXPECT_LE(fields.hunger, 21) << "clamped at 0, not wrapped";
        }
    }
}

TEST(GuestCreate, RefusesWhenFewerThan400EntitiesAreFree) {
    EmptyPark();
    const uint16_t heading = GameState.parkRecord.guestsHeadingForPark;
    int created = 0;
    // Ends when creation refuses, which comes while slots are still free. The count of guests
    // heading for the park must have risen by the successful calls alone, so a refused call may
    // not touch it.
    while (GuestCreate(World(20), World(20), 64) != nullptr)
        created++;
    EXPECT_LT(EntityFreeSlotsUnreserved(), 400);
    EXPECT_EQ(GameState.parkRecord.guestsHeadingForPark, heading + created);
    EXPECT_EQ(EntityListLength(EntityListPeople), created);
}

TEST(PersonStateStep, EnergyPacesTheHandler) {
    struct Case {
        uint8_t energy;
        bool slow;
        int runs; // over 4,096 steps
    };
    // The handler runs when the accumulator overflows: 32 * 4096 / 256 = 512 runs. The slow flag
    // halves the pace, so 128 gives 1024 instead of 2048. The energy added over a case is a whole
    // multiple of 256, so the accumulator's starting value does not change the count.
    const Case cases[] = {{32, false, 512}, {64, false, 1024}, {128, false, 2048}, {128, true, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.energy));
        EmptyPark();
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        // Sitting with an umbrella: each run of the handler takes one step off the sitting time.
        fields.state = PersonStateSitting;
        fields.subState = 1;
        fields.spriteType = 18;
        fields.action = PersonActionIdle;
        fields.energy = c.energy;
        fields.guestFlags = c.slow ? GuestFlagSlow : 0;
        fields.sittingTime = 60000;
        for (int step = 0; step < 4096; step++)
            PersonStateStep(guest);
        EXPECT_EQ(60000 - fields.sittingTime, c.runs);
    }
}

// Slot 0 holds the newest thought. Freshness 0 is waiting, 1 is shown and 2 upwards is fading; a
// waiting thought becomes the shown one when no other is shown. The ageing tests below build on
// these numbers.
TEST(Thoughts, AgeRepeatAndPushOutTheOldest) {
    EmptyPark();
    Entity& guest = GuestInside({20, 20}, Height);
    PersonRecord& fields = PersonOf(guest);
    PersonInsertThought(guest, ThoughtHungry, ThoughtArgumentNone);
    PersonThoughtsAge(guest);
    EXPECT_EQ(fields.thoughts[0].freshness, 1) << "shown at once when nothing else is";
    PersonInsertThought(guest, ThoughtThirsty, ThoughtArgumentNone);
    PersonThoughtsAge(guest);
    EXPECT_EQ(fields.thoughts[0].freshness, 0) << "waits while another is shown";
    for (int step = 0; step < ThoughtShownSteps; step++)
        PersonThoughtsAge(guest);
    EXPECT_EQ(fields.thoughts[1].freshness, 2);
    EXPECT_EQ(fields.thoughts[0].freshness, 1) << "the waiting one is shown now";

    // A repeat moves to the front as new; no duplicate.
    PersonInsertThought(guest, ThoughtHungry, ThoughtArgumentNone);
    EXPECT_EQ(fields.thoughts[0].type, ThoughtHungry);
    EXPECT_EQ(fields.thoughts[0].freshness, 0);
    EXPECT_EQ(fields.thoughts[1].type, ThoughtThirsty);
    EXPECT_EQ(fields.thoughts[2].type, ThoughtTypeNone);

    // Fading out at 28: the slots behind move up.
    fields.thoughts[0] = {ThoughtTired, ThoughtArgumentNone, 27, 255};
    fields.thoughts[1] = {ThoughtLost, ThoughtArgumentNone, 3, 0};
    PersonThoughtsAge(guest);
    // Tired stood one count before its end: timer 255 wraps, freshness 27 becomes 28 and the slot
    // is given up.
    EXPECT_EQ(fields.thoughts[0].type, ThoughtLost);
    EXPECT_EQ(fields.thoughts[1].type, ThoughtTypeNone);

    // Five new thoughts push out the oldest.
    for (uint8_t type = ThoughtScenery; type < ThoughtScenery + 6; type++)
        PersonInsertThought(guest, type, ThoughtArgumentNone);
    EXPECT_EQ(fields.thoughts[0].type, ThoughtScenery + 5);
    EXPECT_EQ(fields.thoughts[4].type, ThoughtScenery + 1);
}

// One step of ageing over mixes of waiting, shown and fading thoughts, with the shown one timing out
// and a fading one fading out behind others.
TEST(Thoughts, OneStepOfAgeingOverEveryMix) {
    constexpr ThoughtRecord None = {ThoughtTypeNone, 0, 0, 0};
    auto held = [](uint8_t type, uint8_t freshness, uint8_t timer) {
        return ThoughtRecord{type, ThoughtArgumentNone, freshness, timer};
    };
    struct Case {
        const char* what;
        ThoughtRecord before[PersonThoughtCount];
        ThoughtRecord after[PersonThoughtCount];
    };
    // Thoughts are written as type, freshness, timer, newest first. A shown timer going from 219
    // to 220 ends the showing and starts the fade at freshness 2, timer 0, but a shown timer of
    // 255 merely wraps to 0: the end is a match on 220, not a limit. While fading, a wrap of the
    // timer raises freshness by one, so 5 with 255 becomes 6 with 0. When a thought drops out, the
    // one moving up into its slot still ages once, 7 to 8, not twice.
    const Case cases[] = {
        {"a waiting thought waits while one is shown",
         {held(ThoughtHungry, 2, 10), held(ThoughtTired, 1, 100), held(ThoughtLost, 0, 0), None, None},
         {held(ThoughtHungry, 2, 11), held(ThoughtTired, 1, 101), held(ThoughtLost, 0, 0), None, None}},
        {"the shown thought times out and the waiting one is shown",
         {held(ThoughtHungry, 2, 10), held(ThoughtTired, 1, 219), held(ThoughtLost, 0, 0), None, None},
         {held(ThoughtHungry, 2, 11), held(ThoughtTired, 2, 0), held(ThoughtLost, 1, 0), None, None}},
        {"a thought fades out behind a shown one and the next moves up, counted once",
         {held(ThoughtHungry, 1, 5), held(ThoughtTired, 27, 255), held(ThoughtLost, 3, 7), None, None},
         {held(ThoughtHungry, 1, 6), held(ThoughtLost, 3, 8), None, None, None}},
        {"a fading thought steps on at the end of its timer",
         {held(ThoughtHungry, 2, 1), held(ThoughtTired, 5, 255), held(ThoughtLost, 2, 3), held(ThoughtBathroom, 9, 4),
          held(ThoughtThirsty, 2, 254)},
         {held(ThoughtHungry, 2, 2), held(ThoughtTired, 6, 0), held(ThoughtLost, 2, 4), held(ThoughtBathroom, 9, 5),
          held(ThoughtThirsty, 2, 255)}},
        {"a shown timer wraps and stays shown",
         {held(ThoughtHungry, 1, 255), held(ThoughtTired, 0, 0), None, None, None},
         {held(ThoughtHungry, 1, 0), held(ThoughtTired, 0, 0), None, None, None}},
        {"the oldest of two waiting thoughts is shown",
         {held(ThoughtHungry, 0, 0), held(ThoughtTired, 2, 5), held(ThoughtLost, 0, 0), None, None},
         {held(ThoughtHungry, 0, 0), held(ThoughtTired, 2, 6), held(ThoughtLost, 1, 0), None, None}},
        {"nothing behind an empty slot ages",
         {held(ThoughtHungry, 2, 10), None, held(ThoughtTired, 2, 20), None, None},
         {held(ThoughtHungry, 2, 11), None, held(ThoughtTired, 2, 20), None, None}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPark();
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        std::copy(std::begin(c.before), std::end(c.before), fields.thoughts);
        PersonThoughtsAge(guest);
        for (int slot = 0; slot < PersonThoughtCount; slot++) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(fields.thoughts[slot].type, c.after[slot].type);
            if (c.after[slot].type == ThoughtTypeNone) continue;
            EXPECT_EQ(fields.thoughts[slot].freshness, c.after[slot].freshness);
            EXPECT_EQ(fields.thoughts[slot].timer, c.after[slot].timer);
        }
    }
}

// The step remembers what its ageing left in each guest's thoughts and only counts them on while
// they stay so; over long runs, through shown thoughts timing out, waiting ones shown, fades and
// thoughts changed in between (a new thought, a timer set as a loaded game may hold it), that gives
// what the full ageing of every step gives.
TEST(Thoughts, RememberedCountingOnAgesAsTheFullAgeingDoes) {
    auto held = [](uint8_t type, uint8_t freshness, uint8_t timer) {
        return ThoughtRecord{type, ThoughtArgumentNone, freshness, timer};
    };
    constexpr ThoughtRecord None = {ThoughtTypeNone, 0, 0, 0};
    // The second start has a thought at freshness 27 with timer 240: its sixteenth step wraps the
    // timer, lifts freshness to 28 and drops it, so a removal falls early in the run. The fourth
    // has a gap, behind which nothing ages.
    const ThoughtRecord starts[][PersonThoughtCount] = {
        {held(ThoughtHungry, 0, 0), held(ThoughtTired, 1, 200), held(ThoughtLost, 2, 250), None, None},
        {held(ThoughtHungry, 1, 0), held(ThoughtTired, 0, 0), held(ThoughtLost, 27, 240), held(ThoughtThirsty, 3, 9),
         held(ThoughtBathroom, 2, 255)},
        {held(ThoughtHungry, 0, 0), held(ThoughtTired, 0, 0), None, None, None},
        {held(ThoughtHungry, 2, 10), None, held(ThoughtTired, 2, 20), None, None},
        {None, None, None, None, None},
    };
    constexpr int Steps = 1500;
    for (const auto& start : starts) {
        SCOPED_TRACE(&start - starts);
        std::vector<std::vector<uint8_t>> runs[2];
        for (int run = 0; run < 2; run++) {
            // The first run forgets before each step and so ages in full; the second forgets once
            // at the start and may then count on from memory. That one call is needed too, since
            // the memory lives outside the guest's record and could otherwise carry over from the
            // run before.
            const bool full = run == 0;
            EmptyPark();
            Entity& guest = GuestInside({20, 20}, Height);
            PersonRecord& fields = PersonOf(guest);
            std::copy(std::begin(start), std::end(start), fields.thoughts);
            fields.windowRefresh = 0;
            ThoughtsCountingOnForget();
            for (int step = 0; step < Steps; step++) {
                if (full) ThoughtsCountingOnForget();
                if (step == 300) PersonInsertThought(guest, ThoughtCrowded, ThoughtArgumentNone);
                // Written straight into the record, with no call that announces it: the ageing has
                // to notice from the thoughts themselves that what it remembers is out of date.
                if (step == 700) fields.thoughts[0].timer = 218;
                PersonThoughtsAge(guest);
                const uint8_t* bytes = reinterpret_cast<const uint8_t*>(fields.thoughts);
                std::vector<uint8_t> seen(bytes, bytes + sizeof fields.thoughts);
                // Kept beside the raw thoughts, so the shortcut must also change this field in the
                // same steps as the full ageing does.
                seen.push_back(fields.windowRefresh);
                runs[run].push_back(seen);
            }
        }
        for (int step = 0; step < Steps; step++)
            ASSERT_EQ(runs[1][step], runs[0][step]) << "step " << step;
    }
}

TEST(GuestUpdate, FinishingFoodLeavesItsLeftover) {
    struct Case {
        uint16_t items;
        uint16_t after;
    };
    // Finishing swaps the food's bit for that of its leftover and keeps the rest: umbrella and
    // drink become umbrella and empty can. Ice cream leaves nothing, and with just an umbrella the
    // eating time still runs down to 0 while the items stay.
    const Case cases[] = {
        {ShopItemBit(ShopItemBurger), ShopItemBit(ShopItemEmptyBurgerBox)},
        {ShopItemBit(ShopItemDrink), ShopItemBit(ShopItemEmptyCan)},
        {ShopItemBit(ShopItemPizza), ShopItemBit(ShopItemRubbish)},
        {ShopItemBit(ShopItemIceCream), 0},
        {uint16_t(ShopItemBit(ShopItemUmbrella) | ShopItemBit(ShopItemDrink)),
         uint16_t(ShopItemBit(ShopItemUmbrella) | ShopItemBit(ShopItemEmptyCan))},
        {ShopItemBit(ShopItemUmbrella), ShopItemBit(ShopItemUmbrella)}, // nothing to finish
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        EmptyPark();
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.state = PersonStateWalking;
        fields.items = c.items;
        fields.eatingTime = 3;
        GameState.stepCounter = 7; // not the guest's 512 turn
        GuestUpdate(guest, 0);
        EXPECT_EQ(fields.items, c.after);
        EXPECT_EQ(fields.eatingTime, 0);
    }
}

// In its 512 turn every guest's mood drifts, whatever it is doing: towards a happiness target of
// 128, with its nausea target easing by 2.
TEST(GuestUpdate, MoodDriftsInEveryState) {
    struct Case {
        uint8_t state;
        uint8_t subState;
    };
    const Case cases[] = {
        {PersonStatePicked, 0},       {PersonStateOnRide, 6},      {PersonStateBuying, 0},
        {PersonStateEnteringRide, 1}, {PersonStateLeavingRide, 7}, {PersonStateQueuingFront, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        EmptyPark();
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.state = c.state;
        fields.subState = c.subState;
        fields.happinessTarget = 100;
        fields.nauseaTarget = 10;
        fields.energy = fields.energyTarget = 100;
        fields.hunger = fields.thirst = 200;
        // The accumulator goes from 0 to 100 and does not overflow. This matters because the guest
        // is put into states such as riding without any ride behind them.
        fields.movementAccumulator = 0; // the state's own work waits for a later step
        // Step raises the counter to 0x200, whose low nine bits are 0, the position of the one
        // guest on the list.
        GameState.stepCounter = 0x1ff;  // the next step is the only guest's 512 turn
        Step();
        EXPECT_EQ(fields.happinessTarget, 101);
        EXPECT_EQ(fields.nauseaTarget, 8);
    }
}

// GuestBuyItemRefuses does more than its name says: when it returns false the purchase has been
// made, with the guest's cash and spending and the park's cash changed. When it returns true,
// nothing has been paid on either side.
TEST(GuestBuyItem, RefusalsAndWhatTheParkGets) {
    struct Case {
        const char* name;
        uint8_t item;
        uint16_t price;
        void (*setup)(PersonRecord&);
        bool refused;
        uint8_t thought;
    };
    // The defaults set below describe a willing buyer, and a refusal row breaks one thing. With a
    // drink in hand, another drink gives the thought of already having one, while a burger gives
    // that of not having finished. With no cash at all the thought is of spent money; with 5
    // against a price of 10 it is of not affording the item. ThoughtTypeNone in a row means that
    // no thought is checked.
    const Case cases[] = {
        {"already has one", ShopItemDrink, 10, [](PersonRecord& f) { f.items = ShopItemBit(ShopItemDrink); },
         true, ThoughtAlreadyGot},
        {"not finished", ShopItemBurger, 10, [](PersonRecord& f) { f.items = ShopItemBit(ShopItemDrink); },
         true, ThoughtHaventFinished},
        {"not hungry", ShopItemBurger, 10, [](PersonRecord& f) { f.hunger = 200; }, true, ThoughtNotHungry},
        {"not thirsty", ShopItemDrink, 10, [](PersonRecord& f) { f.thirst = 200; }, true, ThoughtNotThirsty},
        {"too sick", ShopItemDrink, 10, [](PersonRecord& f) { f.nausea = 145; }, true, ThoughtTypeNone},
        {"no money", ShopItemDrink, 10, [](PersonRecord& f) { f.cash = 0; }, true, ThoughtSpentMoney},
        {"too dear for the cash", ShopItemDrink, 10, [](PersonRecord& f) { f.cash = 5; }, true,
         ThoughtCantAffordItem},
        {"bought", ShopItemDrink, 10, [](PersonRecord&) {}, false, ThoughtTypeNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPark();
        GameState.weatherState.currentTemperature = 15;
        GameState.weatherState.currentRainLevel = 0;
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.hunger = fields.thirst = 20;
        fields.nausea = 0;
        fields.cash = 500;
        fields.happiness = 255;
        c.setup(fields);
        for (ThoughtRecord& thought : fields.thoughts)
            thought.type = ThoughtTypeNone;
        const int32_t cashBefore = fields.cash;
        const int32_t parkBefore = GameState.parkRecord.cash;
        EXPECT_EQ(GuestBuyItemRefuses(guest, c.item, 0, c.price), c.refused);
        if (c.thought != ThoughtTypeNone) {
            EXPECT_EQ(fields.thoughts[0].type, c.thought);
        }
        if (c.refused) {
            EXPECT_EQ(fields.cash, cashBefore);
            EXPECT_EQ(GameState.parkRecord.cash, parkBefore);
        } else {
            EXPECT_EQ(fields.cash, cashBefore - c.price);
            EXPECT_EQ(GameState.parkRecord.cash, parkBefore + c.price - ShopItemTable[c.item].cost);
            EXPECT_EQ(fields.spending[PersonSpendingFoodDrink], c.price);
        }
    }
}

TEST(GuestRideExperience, UnknownRatingsMatchEverything) {
    EmptyPark();
    uint8_t ride;
    ASSERT_TRUE(RideOfTypeBuild(TrackRideType(), ride));
    RideRecord& record = GameState.rideArray[ride];
    // A rating of -1 is one not known yet, which the scores below count as a match.
    record.excitement = record.intensity = record.nausea = -1;
    record.value = 0xffff;
    record.price = 10;
    Entity& guest = GuestInside({20, 20}, Height);
    PersonOf(guest).queueTime = 0;
    // Both matched +70, a fair price +15, a short wait +10, a first ride and ride type +10 each.
    EXPECT_EQ(GuestBoardingScore(guest, ride), 115);
    const uint8_t nauseaTarget = PersonOf(guest).nauseaTarget;
    // Records the ride and its type as ridden, which takes both +10 bonuses out of the second
    // score. With the wait of 4500 turning +10 into -35, it comes to 70 + 15 - 35 = 50 instead of
    // 115.
    GuestRideExperience(guest, ride, 0);
    EXPECT_EQ(PersonOf(guest).nauseaTarget, nauseaTarget) << "an unknown nausea rating adds none";
    EXPECT_EQ(PersonOf(guest).ridesRiddenCount, 1);
    PersonOf(guest).queueTime = 4500;
    EXPECT_EQ(GuestBoardingScore(guest, ride), 70 + 15 - 35) << "ridden already, after a long wait";
}

TEST(GuestsStep, RemovalInItsOwnStepSkipsNobody) {
    EmptyPark();
    std::vector<Entity*> guests;
    for (int i = 0; i < 3; i++)
        guests.push_back(&GuestInside({20 + i, 20}, Height));
    const std::vector<uint16_t> order = PeopleInListOrder();
    ASSERT_EQ(order.size(), 3u);
    // The middle one hangs in the air just above the bottom of the world: it is removed in its step.
    Entity& middle = *EntityGet(order[1]);
    EntityMove(middle, middle.x, middle.y, 1);
    for (Entity* guest : guests) {
        PersonOf(*guest).energy = 128;
        // 200 + 128 = 328 overflows the 8-bit accumulator, so the state's work runs in this very
        // step and 72 is left. The last guest is checked for that 72: a 200 still there would mean
        // that the removal made the walk along the list pass it by.
        PersonOf(*guest).movementAccumulator = 200;
    }
    const uint16_t inPark = GameState.parkRecord.guestsInPark;
    GuestsStep();
    EXPECT_NE(middle.type, EntityTypePerson);
    EXPECT_EQ(GameState.parkRecord.guestsInPark, inPark - 1);
    EXPECT_EQ(PersonOf(*EntityGet(order[2])).movementAccumulator, uint8_t(200 + 128))
        << "the last was stepped";
}

TEST(PeopleList, EqualNamesKeepCreationOrderAndTheShownNameNeedsNoString) {
    EmptyPark();
    std::vector<uint16_t> guests;
    for (int i = 0; i < 3; i++) {
        // The same number three times over, as a counter run round would give.
        GameState.nextGuestNumber = 7;
        guests.push_back(GuestInside({20, 20}, Height).index);
    }
    EXPECT_EQ(PeopleInListOrder(), guests);
    ASSERT_NE(GuestRenameSend(guests[0], "Zed"), GameCommandFailure);
    // The rename moves the guest to its new place at once: Zed sorts behind the two that still
    // share the numbered name.
    EXPECT_EQ(PeopleInListOrder(), (std::vector<uint16_t>{guests[1], guests[2], guests[0]}));
    EXPECT_EQ(std::string(PersonName(*EntityGet(guests[0]))), "Zed");

    Entity& second = *EntityGet(guests[1]);
    const std::string shown = PersonName(second);
    // The text equals the name already shown, so the command succeeds and the guest keeps a
    // numbered name with text id 767. An empty name, tried last, is refused.
    ASSERT_NE(GuestRenameSend(guests[1], shown.c_str()), GameCommandFailure);
    EXPECT_EQ(second.nameTextId, 767) << "renamed to its own name: no user string taken";
    EXPECT_EQ(GuestRenameSend(guests[1], ""), GameCommandFailure);
}

TEST(GuestFalling, DrownsWithNewsOrSinksToRemoval) {
    EmptyPark();
    // A pond: water at level 2 (world z 32) over land at height 4 (world z 16).
    MapElement* surface = MapSurfaceAt(World(20), World(20));
    surface->SetSurfaceWaterLevel(2);
    Entity& swimmer = GuestInside({20, 20}, Height);
    // World z 30 is under the water surface at 32 and above the land at 16, so the guest is in the
    // water from the start.
    EntityMove(swimmer, swimmer.x, swimmer.y, 30);
    PersonOf(swimmer).energy = 128;
    for (int step = 0; step < 400 && swimmer.type == EntityTypePerson; step++)
        PersonStateStep(swimmer);
    EXPECT_NE(swimmer.type, EntityTypePerson) << "drowned and removed";
    bool news = false;
    for (const NewsItem& item : GameState.newsItemQueue)
        news = news || (item.type == NewsTypeLocation && std::strstr(item.text, "has drowned") != nullptr);
    EXPECT_TRUE(news);

    Entity& faller = GuestInside({25, 25}, Height);
    MapSurfaceAt(World(25), World(25))->baseHeight = 40; // the land is far above: no ground
    EntityMove(faller, faller.x, faller.y, 9);
    PersonOf(faller).energy = 128;
    std::vector<int> heights;
    for (int step = 0; step < 64 && faller.type == EntityTypePerson; step++) {
        PersonStateStep(faller);
        // The type is looked at again because the step may just have removed the guest. A height
        // is noted when it differs from the last one, since at energy 128 the handler runs every
        // second step and z stays the same in between. The fall goes down by 2 a time, and 1 is
        // the last height: 2 less would be below 0.
        if (faller.type == EntityTypePerson && (heights.empty() || heights.back() != faller.z))
            heights.push_back(faller.z);
    }
    EXPECT_NE(faller.type, EntityTypePerson) << "sank to the bottom and was removed";
    EXPECT_EQ(heights, (std::vector<int>{9, 7, 5, 3, 1}));
}

TEST(GuestLostExitCheck, ThoughtsAt60_30And1AndNewsAt0) {
    EmptyPark();
    Entity& guest = GuestInside({20, 20}, Height);
    PersonRecord& fields = PersonOf(guest);
    fields.guestFlags |= GuestFlagLeavingPark;
    // The countdown drops by one a call, so the second call reaches 60 with the first thought. The
    // 62nd reaches 0, sends the news and sets the countdown to 90.
    fields.lostCountdown = 62;
    std::vector<int> thoughtAt;
    for (int call = 0; call < 62; call++) {
        // Emptied before each call, so that slot 0 tells whether this call gave a thought.
        for (ThoughtRecord& thought : fields.thoughts)
            thought.type = ThoughtTypeNone;
        GuestLostExitCheck(guest);
        if (fields.thoughts[0].type == ThoughtCantFindExit) thoughtAt.push_back(fields.lostCountdown);
    }
    EXPECT_EQ(thoughtAt, (std::vector<int>{60, 30, 1}));
    EXPECT_EQ(fields.lostCountdown, 90) << "restarts after the news";
    bool news = false;
    for (const NewsItem& item : GameState.newsItemQueue)
        news = news ||
               (item.type == NewsTypeGuest && std::strstr(item.text, "can't find the park exit") != nullptr);
    EXPECT_TRUE(news);
}

} // namespace

namespace {

TEST(PersonStatusText, ByStateAndRide) {
    EmptyPark();
    uint8_t ride;
    ASSERT_TRUE(RideOfTypeBuild(RideTypeBathroom, ride));
    Entity& guest = GuestInside({20, 20}, Height);
    PersonRecord& fields = PersonOf(guest);
    // Stays set for the whole table, so walking without a target and sitting name no ride although
    // this field is filled. Queuing, riding and buying name this ride even with no target, while
    // walking goes by targetRide. The unused state gets the text of walking without a target.
    fields.currentRide = ride;
    struct Case {
        uint8_t state;
        uint8_t targetRide;
        uint16_t text;
        bool namesRide;
    };
    const Case cases[] = {
        {PersonStateWalking, PersonRideNone, 1468, false},  {PersonStateWalking, ride, 1469, true},
        {PersonStateQueuing, PersonRideNone, 1470, true},   {PersonStateOnRide, PersonRideNone, 1472, true},
        {PersonStateBuying, PersonRideNone, 1473, true},    {PersonStateSitting, PersonRideNone, 1474, false},
        {PersonStateUnused18, PersonRideNone, 1468, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.state));
        fields.state = c.state;
        fields.targetRide = c.targetRide;
        const PersonStatus status = PersonStatusText(guest);
        EXPECT_EQ(status.textId, c.text);
        EXPECT_EQ(status.ride, c.namesRide ? ride : PersonRideNone);
    }
}

TEST(PersonFaceImages, AngerThenSicknessThenTirednessThenHappiness) {
    EmptyPark();
    Entity& guest = GuestInside({20, 20}, Height);
    PersonRecord& fields = PersonOf(guest);
    struct Case {
        uint8_t angry, nausea, energy, happiness;
        uint32_t large;
    };
    // The rows leave later causes in place to show which one wins: anger beats a nausea of 250,
    // and a nausea of 201 or 171 beats an energy of 30. A nausea of 100 does not count as sick, so
    // tiredness decides at energy 45 and 69. At energy 100 happiness picks the image, and its
    // three rows fit steps of 37: 36 is in the first step, 148 / 37 = 4 gives the fifth, and 255
    // the seventh.
    const Case cases[] = {{1, 250, 30, 0, 0x5f34},  {0, 201, 30, 0, 0x5f24}, {0, 171, 30, 0, 0x5f20},
                          {0, 100, 45, 0, 0x5f1e},  {0, 100, 69, 0, 0x5f1d}, {0, 0, 100, 36, 0x5f16},
                          {0, 0, 100, 148, 0x5f1a}, {0, 0, 100, 255, 0x5f1c}};
    for (const Case& c : cases) {
        fields.angryCounter = c.angry;
        fields.nausea = c.nausea;
        fields.energy = c.energy;
        fields.happiness = c.happiness;
        EXPECT_EQ(PersonFaceImages(guest).large, c.large) << int(c.nausea) << " " << int(c.happiness);
    }
}

} // namespace

namespace {

TEST(GuestSitting, ABenchSeatsTwoASideAndNoSeatTwice) {
    EmptyPark();
    constexpr uint8_t Bench = 4;
    ASSERT_NE(FootpathPlaceSend(20, 20, Height, 1, 0, Bench, GameCommandFlagApply | GameCommandFlagFree),
              GameCommandFailure);
    std::vector<Entity*> guests;
    // Twelve guests compete for eight seats, two on each of the tile's four sides, so four have to
    // go without.
    for (int i = 0; i < 12; i++) {
        Entity& guest = GuestInside({20, 20}, Height);
        PersonOf(guest).energy = PersonOf(guest).energyTarget = 40; // tired: wants to sit
        guests.push_back(&guest);
    }
    int mostSitting = 0;
    for (int step = 0; step < 600; step++) {
        Step();
        std::set<uint8_t> seats;
        int sitting = 0;
        for (Entity* guest : guests) {
            // The sub-state is not looked at, so a seat counts as taken as soon as its guest is in
            // the sitting state.
            if (guest->type != EntityTypePerson || PersonOf(*guest).state != PersonStateSitting) continue;
            sitting++;
            // The low three bits of phase number the seat, 0 to 7, and insert reports false for a
            // seat already in the set. The set is made anew each step, as a seat may be taken
            // again once its guest has left.
            EXPECT_TRUE(seats.insert(PersonOf(*guest).phase & 7).second)
                << "a seat taken twice at step " << step;
        }
        mostSitting = std::max(mostSitting, sitting);
    }
    // Without this the test would also pass if nobody sat down.
    EXPECT_GT(mostSitting, 1);
    EXPECT_LE(mostSitting, 8);
}

// A guest sitting on a bench stands up when the player changes its path, or joins a path to it,
// and walks off from the tile's centre; a path at another height or on another tile leaves it.
TEST(GuestSitting, StandsUpWhenItsPathIsChanged) {
    constexpr uint8_t Bench = 4;
    constexpr uint8_t Tarmac = 1;
    constexpr uint8_t Dirt = 2;
    constexpr uint16_t Free = GameCommandFlagApply | GameCommandFlagFree;
    struct Case {
        const char* what;
        int32_t (*change)();
        bool standsUp;
    };
    // The lambdas capture nothing, as a plain function pointer requires. They can still use the
    // constants above because those are constexpr and are read as values.
    const Case cases[] = {
        {"the path removed", [] { return FootpathRemoveSend(20, 20, Height, Free); }, true},
        {"the path retyped", [] { return FootpathPlaceSend(20, 20, Height, Dirt, 0, Bench, Free); }, true},
        {"a path joined beside it", [] { return FootpathPlaceSend(21, 20, Height, Tarmac, 0, 0, Free); },
         true},
        {"a path above it", [] { return FootpathPlaceSend(20, 20, Height + 8, Tarmac, 0, 0, Free); }, false},
        {"a path on another tile", [] { return FootpathPlaceSend(25, 25, Height, Tarmac, 0, 0, Free); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyPark();
        ASSERT_NE(FootpathPlaceSend(20, 20, Height, Tarmac, 0, Bench, Free), GameCommandFailure);
        Entity& guest = GuestInside({20, 20}, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.energy = fields.energyTarget = 40; // tired: wants to sit
        // Waits for sub-state 1, not just the sitting state, so that the path is changed under a
        // guest at the same point of its sitting in each case.
        for (int step = 0; step < 600 && !(fields.state == PersonStateSitting && fields.subState == 1);
             step++)
            Step();
        ASSERT_EQ(fields.state, PersonStateSitting);
        ASSERT_EQ(fields.subState, 1);
        ASSERT_NE(c.change(), GameCommandFailure) << GameCommandErrorText;
        if (c.standsUp) {
            // No step has run since the change, so the command itself puts the guest back on its
            // feet. The destination is the tile's corner plus 16, half a tile.
            EXPECT_EQ(fields.state, PersonStateWalking);
            EXPECT_EQ(fields.destinationX, World(20) + 16);
            EXPECT_EQ(fields.destinationY, World(20) + 16);
            EXPECT_EQ(fields.destinationTolerance, 5);
        } else {
            EXPECT_EQ(fields.state, PersonStateSitting);
        }
    }
}

// Every 64 steps of its wait a guest in a line takes a bite of what it eats or drinks; one that
// carries nothing to eat, or only a balloon or umbrella, or looks tired, sick or in need, does not.
TEST(GuestQueuing, OnlyGuestsEatingOrDrinkingTakeABiteEvery64Steps) {
    struct Case {
        uint8_t spriteType;
        bool bites;
    };
    const Case cases[] = {{0, false},  {12, true},  {13, true},  {14, true},  {15, true},
                          {16, false}, {17, true},  {18, false}, {19, true},  {21, true},
                          {22, false}, {23, false}, {24, false}, {25, false}, {26, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.spriteType));
        RidePark park;
        ASSERT_TRUE(ParkWithRideBuild(park));
        const Tile tile = park.queue[1];
        Entity& guest = GuestInside(tile, Height);
        PersonRecord& fields = PersonOf(guest);
        fields.footing = 0;
        fields.currentRide = park.ride;
        fields.currentStation = 0;
        QueueAddPerson(guest, park.ride, 0);
        PersonStateSet(guest, PersonStateQueuing, 10);
        // Leaves the guest some way to go, so that it is still queuing after the one step.
        DestinationSet(fields, guest.x, guest.y - 10, 0);
        // Set after PersonStateSet, so that this value stands whatever the change of state did to
        // the sprite.
        fields.spriteType = c.spriteType;
        fields.queueTime = 63; // the step makes it 64
        fields.energy = 128;
        fields.movementAccumulator = 200; // the state's work runs this step
        PersonStateStep(guest);
        ASSERT_EQ(fields.state, PersonStateQueuing);
        EXPECT_EQ(fields.queueTime, 64);
        EXPECT_EQ(fields.action == PersonActionEatFood, c.bites);
    }
}

TEST(GuestRefusedRide, IsForgottenAfter720Steps) {
    EmptyPark();
    Entity& guest = GuestInside({20, 20}, Height);
    PersonRecord& fields = PersonOf(guest);
    fields.state = PersonStatePicked; // no state work: only the bookkeeping runs
    fields.refusedRide = 3;
    fields.refusedSteps = 0;
    // The count goes up in each call, not just when the accumulator overflows: 719 calls leave the
    // refusal standing and the 720th ends it. Energy therefore does not change how long a guest
    // refuses.
    for (int step = 0; step < 719; step++)
        PersonStateStep(guest);
    EXPECT_EQ(fields.refusedRide, 3);
    PersonStateStep(guest);
    EXPECT_EQ(fields.refusedRide, PersonRideNone);
}

} // namespace
