// Awards judged from the guests' fresh thoughts, rides and prices; warnings of widespread
// complaints; the days queuing guests have waited.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "core/date.h"
#include "core/random.h"
#include "gfx/game_text.h"
#include "park/awards.h"
#include "park/news.h"
#include "park_fixture.h"
#include "people/guest.h"
#include "people/thoughts.h"
#include "rides/ride_type.h"

namespace {

// Stands for a guest who heads for no ride. It is the default target of the guests below, so only
// tests that name a ride send anyone to one.
constexpr uint8_t RideNowhere = 0xff;

// A park open to guests with no rides, no guests and no news.
void OpenPark() {
    EmptyPark();
    NewsReset();
    Park().flags |= ParkFlagOpen;
    // This count is set by hand and does not follow the guests created below. Each test picks it
    // on its own, so a park can count 800 guests while only 24 exist.
    Park().guestsInPark = 0;
    Park().entranceFee = 0;
    Park().totalRideValueSurplus = 0;
}

// Guests inside the park whose newest thought is `thought`, `age` steps into its showing.
void AddThinkingGuests(int count, uint8_t thought, uint8_t age = 0, uint8_t targetRide = RideNowhere) {
    for (int i = 0; i < count; i++) {
        Entity* guest = GuestCreate(100, 100, 0);
        // A fatal assertion leaves only this helper, not the test that called it. The failure is
        // recorded, but the test runs on with fewer guests than it asked for.
        ASSERT_NE(guest, nullptr);
        PersonOf(*guest).outsidePark = 0;
        PersonOf(*guest).targetRide = targetRide;
        PersonInsertThought(*guest, thought, ThoughtArgumentNone);
        // The newest thought is at index 0, so its age can be set only after the insertion. Before
        // it, index 0 would be some other thought.
        PersonOf(*guest).thoughts[0].freshness = age;
    }
}

// Scans the types in ascending order and returns the first that shares a bit with `flag`. If none
// does, the result is RideTypeNone, which the callers do not check for.
uint8_t FirstRideTypeWith(uint32_t flag) {
    for (int type = 0; type < RideTypeCount; type++)
        if (RideTypeInfo[type].flags & flag) return uint8_t(type);
    return RideTypeNone;
}

uint8_t FirstRideTypeInCategory(uint8_t category) {
    for (int type = 0; type < RideTypeCount; type++)
        if (RideTypeLimits[type].newRideCategory == category) return uint8_t(type);
    return RideTypeNone;
}

// Fills ride indexes 0 to count - 1. Cases that then close or crash a single ride rely on this:
// six coasters are rides 0 to 5.
void AddCoasters(int count) {
    for (int i = 0; i < count; i++)
        AddRide(i).type = FirstRideTypeInCategory(NewRideCategoryRollerCoaster);
}

// Writes the slot directly, so no news item is posted and counts of award news stay at zero until
// a check gives something.
void Hold(int slot, uint16_t type, uint16_t months = AwardMonthsHeld) {
    Park().awardSlots[slot] = AwardSlot{months, type};
}

bool Held(uint16_t type) {
    // A slot whose months have run out keeps its old type, so the type alone does not tell whether
    // the award is held. The months must be tested as well.
    for (const AwardSlot& slot : Park().awardSlots)
        if (slot.monthsLeft != 0 && slot.awardType == type) return true;
    return false;
}

// The award type the next check would draw, as the check draws it: skipping held types.
int NextDraw() {
    // The generator is saved here and put back below, so looking ahead uses up no random numbers
    // and the real check then draws the same ones.
    const RandomStateRecord before = GameState.randomState;
    int type;
    do {
        // Scales a byte of 0 to 255 to a type: 0 gives type 0, 255 gives AwardTypeCount - 1. Held
        // types are drawn again, which ends because there are fewer slots than types.
        type = int(((RandomNext() & 0xff) * AwardTypeCount) >> 8);
    } while (Held(uint16_t(type)));
    GameState.randomState = before;
    return type;
}

// Moves the random generator on until the next award check draws `type`.
void DrawNext(int type) {
    // Call this last before AwardsCheck. Any random number used or award held afterwards changes
    // what the check draws. The type asked for must not be held itself, as held types are skipped
    // and it would never come up.
    for (int draws = 0; draws < 10000 && NextDraw() != type; draws++)
        RandomNext();
    ASSERT_EQ(NextDraw(), type);
}

int QueuedNews(uint8_t type, uint32_t subject) {
    int count = 0;
    for (const NewsItem& item : GameState.newsItemQueue)
        if (item.type == type && item.subject == subject) count++;
    return count;
}

// Gives the subjects of the guest warnings in queue order. Unlike the count above it stops at the
// first empty item, so it relies on the queue being filled from the front without gaps.
std::vector<uint32_t> QueuedComplaintSubjects() {
    std::vector<uint32_t> subjects;
    for (const NewsItem& item : GameState.newsItemQueue) {
        if (item.type == NewsTypeNone) break;
        if (item.type == NewsTypeGuestThought) subjects.push_back(uint32_t{item.subject});
    }
    return subjects;
}

} // namespace

// Each case sets up a new park, steers the random draw to the award in question and runs one
// check. Without the steering, a case that expects no award could pass merely because another type
// was drawn.
TEST(Awards, EachAwardIsGivenOnlyWhenItsTestPasses) {
    struct Case {
        const char* name;
        int type;
        std::function<void()> setUp;
        bool given;
    };
    // The first argument is only the park's count of guests. The other three create guests with
    // one kind of complaint each, and the award tests add them together: 3 + 2 + 2 makes the 7
    // that is enough for 100 guests.
    const auto untidy = [](int guests, int litter, int paths, int vandalism) {
        Park().guestsInPark = uint16_t(guests);
        AddThinkingGuests(litter, ThoughtBadLitter);
        AddThinkingGuests(paths, ThoughtPathDisgusting);
        AddThinkingGuests(vandalism, ThoughtVandalism);
    };
    const auto prices = [](uint16_t fee, uint16_t surplus) {
        Park().entranceFee = fee;
        Park().totalRideValueSurplus = surplus;
    };
    const Case cases[] = {
        // 100 guests: more than 100 / 16 = 6 must complain of mess.
        {"untidy: 7 of 100 complain", AwardMostUntidy, [&] { untidy(100, 3, 2, 2); }, true},
        {"untidy: 6 of 100 complain", AwardMostUntidy, [&] { untidy(100, 6, 0, 0); }, false},
        {"untidy: old thoughts do not count", AwardMostUntidy,
         [&] {
             Park().guestsInPark = 100;
             // One step past the age limit. The next case uses the same seven guests exactly at
             // the limit, so the two together fix the limit as inclusive.
             AddThinkingGuests(7, ThoughtBadLitter, ThoughtFreshAge + 1);
         },
         false},
        {"untidy: a thought just old enough counts", AwardMostUntidy,
         [&] {
             Park().guestsInPark = 100;
             AddThinkingGuests(7, ThoughtBadLitter, ThoughtFreshAge);
         },
         true},
        {"untidy: guests outside do not count", AwardMostUntidy,
         [&] {
             untidy(100, 7, 0, 0);
             // The guests are created inside and then all moved out, so the seven complaints that
             // win in the first case now count for nothing.
             EntityListForEach(EntityListPeople, [](Entity& guest) { PersonOf(guest).outsidePark = 1; });
         },
         false},
        {"untidy: staff do not count", AwardMostUntidy,
         [&] {
             untidy(100, 7, 0, 0);
             EntityListForEach(EntityListPeople,
                               [](Entity& guest) { PersonOf(guest).personKind = PersonKindStaff; });
         },
         false},
        {"untidy: not while tidiest is held", AwardMostUntidy,
         [&] {
             untidy(100, 7, 0, 0);
             // Seven complaints would be enough, so the held opposite award is the only thing that
             // can stop this one.
             Hold(0, AwardTidiest);
         },
         false},
        // 128 guests: more than 2 must find it clean, at most 5 find it messy.
        {"tidiest: 3 of 128 clean, 5 mess", AwardTidiest,
         [&] {
             untidy(128, 5, 0, 0);
             AddThinkingGuests(3, ThoughtClean);
         },
         true},
        {"tidiest: 2 of 128 clean", AwardTidiest,
         [&] {
             Park().guestsInPark = 128;
             AddThinkingGuests(2, ThoughtClean);
         },
         false},
        {"tidiest: 6 find a mess", AwardTidiest,
         [&] {
             // No single kind of complaint goes above 2, but the sum is 6, one more than the 5
             // allowed in the first of these cases.
             untidy(128, 2, 2, 2);
             AddThinkingGuests(3, ThoughtClean);
         },
         false},
        {"tidiest: not while untidy is held", AwardTidiest,
         [&] {
             Park().guestsInPark = 128;
             AddThinkingGuests(3, ThoughtClean);
             // The opposite award sits in slot 2 here and in slot 0, 1 or 3 in the other such
             // cases, so a check that looked at one slot only would fail.
             Hold(2, AwardMostUntidy);
         },
         false},
        {"coasters: six open", AwardBestRollerCoasters, [] { AddCoasters(6); }, true},
        {"coasters: five open", AwardBestRollerCoasters, [] { AddCoasters(5); }, false},
        {"coasters: one of six closed", AwardBestRollerCoasters,
         [] {
             AddCoasters(6);
             // Closing ride 3 leaves five open coasters, the number that is too few in the case
             // before.
             GameState.rideArray[3].status = RideStatusClosed;
         },
         false},
        {"coasters: one of six crashed", AwardBestRollerCoasters,
         [] {
             AddCoasters(6);
             // The ride's status is left as it was, so the crash flag alone must take it out of
             // the count.
             GameState.rideArray[5].lifecycleFlags |= RideLifecycleCrashed;
         },
         false},
        {"coasters: six open gentle rides", AwardBestRollerCoasters,
         [] {
             // Same number of rides and same state as the case that wins. Only the category
             // differs, so counting any open ride would fail here.
             for (int i = 0; i < 6; i++)
                 AddRide(i).type = FirstRideTypeInCategory(NewRideCategoryGentle);
         },
         false},
        {"best value: fee 48 against surplus 100", AwardBestValue, [&] { prices(48, 100); }, true},
        {"best value: fee 49 against surplus 100", AwardBestValue, [&] { prices(49, 100); }, false},
        {"best value: free entry, surplus 99", AwardBestValue, [&] { prices(0, 99); }, false},
        {"best value: not while worst value is held", AwardBestValue,
         [&] {
             prices(0, 200);
             Hold(1, AwardWorstValue);
         },
         false},
        // 256 guests: more than 2 must admire the scenery, at most 15 find a mess.
        {"beautiful: 3 of 256, 15 mess", AwardMostBeautiful,
         [&] {
             // 5 + 5 + 5 makes 15 complaints, the most still allowed. The later case with 16 goes
             // one over.
             untidy(256, 5, 5, 5);
             AddThinkingGuests(3, ThoughtScenery);
         },
         true},
        {"beautiful: 2 of 256", AwardMostBeautiful,
         [&] {
             Park().guestsInPark = 256;
             AddThinkingGuests(2, ThoughtScenery);
         },
         false},
        {"beautiful: 16 find a mess", AwardMostBeautiful,
         [&] {
             untidy(256, 16, 0, 0);
             AddThinkingGuests(3, ThoughtScenery);
         },
         false},
        {"worst value: fee 100 against surplus 99", AwardWorstValue, [&] { prices(100, 99); }, true},
        {"worst value: fee 100 against surplus 100", AwardWorstValue, [&] { prices(100, 100); }, false},
        {"worst value: free entry", AwardWorstValue, [&] { prices(0, 0); }, false},
        {"worst value: not while best value is held", AwardWorstValue,
         [&] {
             prices(100, 0);
             Hold(3, AwardBestValue);
         },
         false},
        {"safest: two vandals", AwardSafest, [&] { untidy(10, 0, 0, 2); }, true},
        {"safest: three vandals", AwardSafest, [&] { untidy(10, 0, 0, 3); }, false},
        {"safest: a train about to crash", AwardSafest, [] { AddRide(4).crashCountdown = 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPark();
        c.setUp();
        // This must follow the set-up, because awards held there change which types the draw
        // skips.
        DrawNext(c.type);
        AwardsCheck();
        EXPECT_EQ(QueuedNews(NewsTypeAwards, 0), c.given ? 1 : 0);
        if (c.given) {
            EXPECT_EQ(GameState.newsItemQueue[0].monthCounter, GameState.dateMonth);
            EXPECT_STREQ(GameState.newsItemQueue[0].text, GameTextView(AwardTextFirst + c.type).data());
            // Given for five months; the first of them passes at this check.
            int slot = 0;
            // The slot is not known beforehand, so the loop looks for it. The assertion both moves
            // on to the next slot and ends the test if there are none left, which keeps the index
            // inside the array.
            while (Park().awardSlots[slot].monthsLeft == 0 || Park().awardSlots[slot].awardType != c.type)
                ASSERT_LT(++slot, AwardSlotCount);
            // The same check first gives the award and then counts it down, so a new award of five
            // months shows four.
            EXPECT_EQ(Park().awardSlots[slot].monthsLeft, AwardMonthsHeld - 1);
        } else {
            EXPECT_FALSE(Held(uint16_t(c.type)));
        }
    }
}

TEST(Awards, FourHeldGiveNoNewOneButAllCountDown) {
    OpenPark(); // nothing crashes and no one vandalises: the park deserves the safest award
    // The four lengths differ, so a slot counted down twice or swapped with another is noticed.
    // The last one goes from 1 to 0 and becomes free.
    const uint16_t months[AwardSlotCount] = {5, 4, 2, 1};
    const uint16_t types[AwardSlotCount] = {AwardTidiest, AwardBestRollerCoasters, AwardBestValue,
                                            AwardMostBeautiful};
    for (int slot = 0; slot < AwardSlotCount; slot++)
        Hold(slot, types[slot], months[slot]);
    // The draw is set to an award the park deserves, so full slots are the only reason for none
    // being given.
    DrawNext(AwardSafest);
    AwardsCheck();
    EXPECT_EQ(QueuedNews(NewsTypeAwards, 0), 0);
    for (int slot = 0; slot < AwardSlotCount; slot++) {
        EXPECT_EQ(Park().awardSlots[slot].monthsLeft, months[slot] - 1) << slot;
        // The type stays in place even in slot 3, whose months have just reached 0.
        EXPECT_EQ(Park().awardSlots[slot].awardType, types[slot]) << slot;
    }
    // The slot that ran out is free next month.
    DrawNext(AwardSafest);
    AwardsCheck();
    EXPECT_TRUE(Held(AwardSafest));
    EXPECT_EQ(QueuedNews(NewsTypeAwards, 0), 1);
}

TEST(Awards, AClosedParkGetsNoneAndDrawsNothingButHeldOnesCountDown) {
    OpenPark();
    Park().flags &= ~ParkFlagOpen;
    Hold(2, AwardBestValue, 3);
    // In an open park this draw would win the safest award. The generator is copied only after
    // this, as the steering itself uses random numbers.
    DrawNext(AwardSafest);
    const RandomStateRecord before = GameState.randomState;
    AwardsCheck();
    // Comparing the whole generator state shows that the check took no random number at all, not
    // merely that it gave no award.
    EXPECT_EQ(std::memcmp(&before, &GameState.randomState, sizeof before), 0);
    EXPECT_FALSE(Held(AwardSafest));
    EXPECT_EQ(QueuedNews(NewsTypeAwards, 0), 0);
    EXPECT_EQ(Park().awardSlots[2].monthsLeft, 2);
}

TEST(Awards, OppositeAwardsAreNeverHeldTogether) {
    // Guests of a park that counts none inside: one messy and one clean guest earn untidy and
    // tidiest alike; a fee above the surplus and one far below it take turns through the months.
    OpenPark();
    AddThinkingGuests(1, ThoughtBadLitter);
    AddThinkingGuests(1, ThoughtClean);
    bool seen[AwardTypeCount] = {};
    for (int month = 0; month < 600; month++) {
        Park().totalRideValueSurplus = 300;
        // Against a surplus of 300, a fee of 400 earns worst value and a fee of 10 best value.
        // Draws are left to chance here, and 600 months give each type many turns.
        Park().entranceFee = month % 2 ? 400 : 10;
        AwardsCheck();
        ASSERT_FALSE(Held(AwardMostUntidy) && Held(AwardTidiest)) << month;
        ASSERT_FALSE(Held(AwardBestValue) && Held(AwardWorstValue)) << month;
        for (int type = 0; type < AwardTypeCount; type++)
            seen[type] |= Held(uint16_t(type));
    }
    // Each of the four was held at some time: the test does not pass for want of awards.
    for (int type : {AwardMostUntidy, AwardTidiest, AwardBestValue, AwardWorstValue})
        EXPECT_TRUE(seen[type]) << type;
}

TEST(ParkComplaints, WarnWhenEnoughGuestsComplain) {
    struct Case {
        const char* name;
        uint16_t guestsInPark;
        int count;
        uint8_t thought;
        std::vector<uint32_t> subjects; // of the warnings posted
        uint8_t age = 0;
    };
    // The hunger rows fit two limits at once: at least 25 guests, and at least a thirty-second of
    // the park's count rounded down. 831 / 32 is 25, so 25 are enough, while 832 / 32 is 26.
    // Litter has no such share: 20 are enough among 1000, where a thirty-second would be 31.
    const Case cases[] = {
        {"24 hungry among 800", 800, 24, ThoughtHungry, {}},
        {"25 hungry among 800", 800, 25, ThoughtHungry, {ThoughtHungry}},
        {"25 hungry among 831", 831, 25, ThoughtHungry, {ThoughtHungry}},
        {"25 hungry among 832", 832, 25, ThoughtHungry, {}},
        {"hungry but their thought is old", 800, 30, ThoughtHungry, {}, ThoughtFreshAge + 1},
        {"25 thirsty", 100, 25, ThoughtThirsty, {ThoughtThirsty}},
        {"27 need the bathroom", 100, 27, ThoughtBathroom, {}},
        {"28 need the bathroom", 100, 28, ThoughtBathroom, {ThoughtBathroom}},
        {"19 see litter", 1000, 19, ThoughtBadLitter, {}},
        {"20 see litter", 1000, 20, ThoughtBadLitter, {ThoughtBadLitter}},
        {"20 on disgusting paths", 1000, 20, ThoughtPathDisgusting, {ThoughtPathDisgusting}},
        {"14 see vandalism", 1000, 14, ThoughtVandalism, {}},
        {"15 see vandalism", 1000, 15, ThoughtVandalism, {ThoughtVandalism}},
        {"7 lost", 1000, 7, ThoughtLost, {}},
        {"8 lost", 1000, 8, ThoughtLost, {ThoughtLost}},
        {"8 cannot find the exit", 1000, 8, ThoughtCantFindExit, {ThoughtCantFindExit}},
        {"30 tired: no warning of that kind", 10, 30, ThoughtTired, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPark();
        Park().guestsInPark = c.guestsInPark;
        AddThinkingGuests(c.count, c.thought, c.age);
        ParkComplaintsCheck();
        // The whole list is compared, so a warning of some other kind fails the case as well as a
        // wanted one that is absent.
        EXPECT_EQ(QueuedComplaintSubjects(), c.subjects);
    }
}

// Every case has just enough complaining guests for a warning. If the one guest with a target is
// left out, 25 becomes 24 or 28 becomes 27, and no warning is due. A target that does not answer
// the complaint leaves the count whole.
TEST(ParkComplaints, GuestsHeadingForTheAnswerDoNotComplain) {
    struct Case {
        const char* name;
        uint8_t thought;
        int count;
        uint32_t rideTypeFlag; // of the ride one of them heads for
        bool warned;
    };
    const Case cases[] = {
        {"hungry, one heading for food", ThoughtHungry, 25, RideTypeFlagSellsFood, false},
        {"hungry, one heading for drinks", ThoughtHungry, 25, RideTypeFlagSellsDrink, true},
        {"thirsty, one heading for drinks", ThoughtThirsty, 25, RideTypeFlagSellsDrink, false},
        {"bathroom, one heading for a bathroom", ThoughtBathroom, 28, RideTypeFlagBathroom, false},
        {"bathroom, one heading for food", ThoughtBathroom, 28, RideTypeFlagSellsFood, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPark();
        Park().guestsInPark = 100;
        AddRide(7).type = FirstRideTypeWith(c.rideTypeFlag);
        AddThinkingGuests(c.count - 1, c.thought);
        // Only this guest heads for ride 7. The others keep the default target and always count.
        AddThinkingGuests(1, c.thought, 0, 7);
        ParkComplaintsCheck();
        EXPECT_EQ(QueuedNews(NewsTypeGuestThought, c.thought), c.warned ? 1 : 0);
    }
}

TEST(ParkComplaints, CannotFindTheExitComesBeforeLost) {
    OpenPark();
    // Twenty lost guests are well over the 8 that bring a warning on their own, so its absence
    // below comes from the other warning taking its place.
    AddThinkingGuests(20, ThoughtLost);
    AddThinkingGuests(8, ThoughtCantFindExit);
    ParkComplaintsCheck();
    EXPECT_EQ(QueuedComplaintSubjects(), std::vector<uint32_t>{ThoughtCantFindExit});
}

TEST(ParkComplaints, AWarningWaitsFourChecksAndOthersDoNotWaitWithIt) {
    OpenPark();
    Park().guestsInPark = 100;
    AddThinkingGuests(25, ThoughtHungry);
    std::vector<int> hungerWarnings;
    for (int check = 0; check < 6; check++) {
        // The litter guests arrive while the hunger warning is still waiting. Theirs must be
        // posted in this same check, and its own wait then lasts beyond the final check, so the
        // total stays at 1.
        if (check == 2) AddThinkingGuests(20, ThoughtBadLitter);
        const int before = QueuedNews(NewsTypeGuestThought, ThoughtHungry);
        ParkComplaintsCheck();
        // Warnings stay in the queue from one check to the next, so the difference tells what this
        // check added.
        hungerWarnings.push_back(QueuedNews(NewsTypeGuestThought, ThoughtHungry) - before);
        // Fresh thoughts stay fresh here: the guests are not stepped.
        EXPECT_EQ(QueuedNews(NewsTypeGuestThought, ThoughtBadLitter), check >= 2 ? 1 : 0) << check;
    }
    // Posted at check 0, held back at checks 1 to 4 and posted again at check 5.
    EXPECT_EQ(hungerWarnings, (std::vector<int>{1, 0, 0, 0, 0, 1}));
}

TEST(ParkComplaints, EachCheckRecountsTheRides) {
    OpenPark();
    // A wrong count on purpose: the check must replace it with 3, not add to it. The ride indexes
    // have gaps, so a count that stopped at the first empty ride would give 1.
    Park().ridesInUse = 40;
    AddRide(0);
    AddRide(9);
    AddRide(200);
    ParkComplaintsCheck();
    EXPECT_EQ(Park().ridesInUse, 3);
}

TEST(GuestsDailyCounter, QueuingGuestsWaitOneMoreDayEachDayUpTo255) {
    OpenPark();
    AddThinkingGuests(3, ThoughtTired);
    Entity* guests[3];
    int i = 0;
    // The park has no other guests, so exactly three are found and the array is filled. Which
    // guest comes first does not matter, as they are alike until the states are set.
    EntityListForEach(EntityListPeople, [&](Entity& guest) { guests[i++] = &guest; });
    PersonOf(*guests[0]).state = PersonStateQueuing;
    // Five days bring this to 255. A sixth would wrap a byte round to 0 if the count did not stop
    // there.
    PersonOf(*guests[0]).daysQueuing = 250;
    PersonOf(*guests[1]).state = PersonStateQueuing;
    PersonOf(*guests[1]).daysQueuing = 0;
    PersonOf(*guests[2]).state = PersonStateWalking;
    PersonOf(*guests[2]).daysQueuing = 7;
    // A month of the calendar: every new day counts once.
    GameState.dateMonthProgress = 0;
    int days = 0;
    uint8_t events;
    do {
        events = DateStep();
        // Counted before the loop tests for the month's end, so a new day that arrives in the same
        // step as the new month is included.
        if (events & CalendarNewDay) days++;
    } while (!(events & CalendarNewMonth));
    // More than six days are needed for the first guest to go past 255. In a shorter run the limit
    // would not be put to the test.
    ASSERT_GT(days, 6);
    EXPECT_EQ(PersonOf(*guests[0]).daysQueuing, 255);
    EXPECT_EQ(PersonOf(*guests[1]).daysQueuing, days);
    EXPECT_EQ(PersonOf(*guests[2]).daysQueuing, 7);
}
