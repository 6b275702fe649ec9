// Guests in parks built through the commands: queuing, riding, buying and the money they spend.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/footpath.h"
#include "park/finance.h"
#include "park/saved_game_validate.h"
#include "people/guest_fixture.h"
#include "people/person_sprites.h"
#include "people/ride_choice.h"
#include "people/shop_items.h"
#include "people/staff.h"
#include "people/staff_work.h"
#include "people/thoughts.h"
#include "rides/ride_commands.h"
#include "rides/ride_type.h"
#include "rides/track.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

// Runs whole parks for thousands of steps and checks that queues, riders and money stay in
// agreement. A park comes from the coaster fixture or from FixtureParkBuild, guests are put on its
// paths, and Step moves the game on. After a step the tests compare two records of the same fact:
// the queue chain against the ride's counter, and the guests' spending against the park's ticket
// income. One test instead replays a saved image through two ways of stepping people and compares
// the results byte for byte. The tests share the global GameState.
constexpr uint8_t Height = 4;
constexpr uint8_t FlatRideSquarePiece = 123;
constexpr uint8_t StallPiece = 118;

// Guests on the path row of the coaster park, all heading for the coaster.
std::vector<Entity*> GuestsForTheCoaster(const RidePark& park, int count) {
    // Guests go round path tiles 2 to 7, so i = 7 stands on tile 3 and the path needs at least
    // eight tiles. The pointers lead into the game's own entity store, which is why callers check
    // the type before reading a guest that may have left.
    std::vector<Entity*> guests;
    for (int i = 0; i < count; i++) {
        Entity& guest = GuestInside(park.path[size_t(2 + i % 6)], Height);
        PersonOf(guest).targetRide = park.ride;
        PersonOf(guest).lostCountdown = 200;
        PersonOf(guest).energy = PersonOf(guest).energyTarget = 128;
        guests.push_back(&guest);
    }
    return guests;
}

// The books of a group of guests: each one's cash and spending add up to its starting cash, and
// the ride tickets they bought (those gone included) are what the park took in.
class GuestBooks {
  public:
    // guests_ is declared before tickets_ and so is filled first, which lets tickets_ take its
    // size from it after the parameter has been moved away. Open the books after the guests are
    // placed and before the first step, since cash and income are read here as the zero point.
    explicit GuestBooks(std::vector<Entity*> guests)
        : guests_(std::move(guests)), tickets_(guests_.size(), 0),
          incomeBefore_(GameState.parkRecord.expenditureTable[0][ExpenditureRideTickets]) {
        for (Entity* guest : guests_)
            startingCash_.push_back(PersonOf(*guest).cash);
    }
    // Checks every guest still in the game; false (with a failure) when one does not add up.
    bool Check() {
        for (size_t i = 0; i < guests_.size(); i++) {
            if (guests_[i] == nullptr) continue;
            // The entity is no longer a person, so the guest has left the game. Its entry is
            // cleared for good, so that a later person in the same slot is not measured against
            // this guest's starting cash, while tickets_ keeps the amount last seen.
            if (guests_[i]->type != EntityTypePerson) {
                guests_[i] = nullptr;
                continue;
            }
            const PersonRecord& fields = PersonOf(*guests_[i]);
            if (fields.cash + fields.cashSpent != startingCash_[i]) {
                ADD_FAILURE() << "guest " << i << " has " << fields.cash << " and spent " << fields.cashSpent
                              << " of " << startingCash_[i];
                return false;
            }
            tickets_[i] = fields.spending[PersonSpendingRideTickets];
        }
        return true;
    }
    int32_t TicketsBought() const {
        int32_t total = 0;
        for (int32_t spent : tickets_)
            total += spent;
        return total;
    }
    int32_t TicketIncome() const {
        return GameState.parkRecord.expenditureTable[0][ExpenditureRideTickets] - incomeBefore_;
    }

  private:
    std::vector<Entity*> guests_;
    std::vector<int32_t> startingCash_;
    std::vector<int32_t> tickets_;
    int32_t incomeBefore_;
};

TEST(GuestRides, GuestsBoardTheCoasterTrainAndLeaveItAtUnloading) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    ride.price = 0;
    const std::vector<Entity*> guests = GuestsForTheCoaster(park, 6);
    bool seenOnRide = false;
    bool seenLeaving = false;
    for (int step = 0; step < 12000 && !(seenOnRide && seenLeaving && ride.totalCustomers > 0); step++) {
        Step();
        for (Entity* guest : guests) {
            if (guest->type != EntityTypePerson) continue;
            const PersonRecord& fields = PersonOf(*guest);
            seenOnRide = seenOnRide || fields.state == PersonStateOnRide;
            // Leaving counts from sub-state 8 on; a guest in the leaving state with a lower
            // sub-state does not set the flag yet.
            seenLeaving = seenLeaving || (fields.state == PersonStateLeavingRide && fields.subState >= 8);
        }
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
    }
    EXPECT_TRUE(seenOnRide) << "nobody took a seat in the train";
    EXPECT_TRUE(seenLeaving) << "nobody was let out at unloading";
    EXPECT_GT(ride.totalCustomers, 0u);
}

TEST(GuestRides, MoneyAddsUpAndQueuesStayWhole) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    ride.price = 20;
    ride.value = 0xffff;
    GuestBooks books(GuestsForTheCoaster(park, 10));
    for (int step = 0; step < 6000; step++) {
        Step();
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
        ASSERT_TRUE(books.Check()) << "at step " << step;
    }
    EXPECT_GT(ride.totalCustomers, 0u);
    // Without this, a run in which nobody paid would pass the next comparison as 0 equal to 0.
    EXPECT_GT(books.TicketsBought(), 0);
    EXPECT_EQ(books.TicketIncome(), books.TicketsBought());
}

// Every person stepped whole, one after the other in list order, with its periodic update first
// when its turn has come.
void PeopleStepOneByOne() {
    uint32_t position = 0;
    const uint32_t step = GameState.stepCounter;
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        if (person.type == EntityTypePerson) {
            // Compares the low seven bits, so a turn comes once in 128 steps: at step 130 (130 &
            // 127 = 2) it falls to positions 2 and 130. Position counts on for entities that are
            // not persons too.
            if ((position & 0x7f) == (step & 0x7f)) {
                if (PersonIsGuest(person))
                    GuestUpdate(person, position);
                else
                    StaffUpdate(person);
            }
            PersonStateStep(person);
        }
        position++;
    });
}

// What lives beside the image and changes as the people move, made afresh so that both runs start
// alike (the map's store does not move between them, so its tile pointers hold).
void BesideTheImageRebuild() {
    EntitySpatialRebuild();
    PeopleNamesRebuild();
    ThoughtsCountingOnForget();
}

TEST(GuestsStep, ComesOutAsIfEachPersonWereSteppedWhole) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    GameState.rideArray[park.ride].price = 0;
    // Riders and walkers mixed on the list, slow and fast, hungry, carrying litter, with thoughts
    // and a ride refused; and staff of every kind among them.
    const std::vector<Entity*> riders = GuestsForTheCoaster(park, 40);
    for (int i = 0; i < 60; i++) {
        PersonRecord& fields = PersonOf(GuestInside(park.path[size_t(i % park.path.size())], Height));
        // The product is taken before the remainder, so energies run from 40 (i = 0) up to 127 (i
        // = 29, 87 % 88) and start again at 42 with i = 30.
        fields.energy = fields.energyTarget = uint8_t(40 + i * 3 % 88);
        fields.hunger = uint8_t(i * 37);
        if (i % 3 == 0) fields.items |= ShopItemBit(ShopItemDrink);
        if (i % 5 == 0) fields.guestFlags |= GuestFlagSlow;
        if (i % 7 == 0) {
            fields.refusedRide = park.ride;
            // Runs from 0 to 616 (i = 56), below the 720 at which a refusal is forgotten, so the
            // refusals run out at different steps during the test.
            fields.refusedSteps = uint16_t(i * 11);
        }
        for (int slot = 0; slot < i % 6 && slot < PersonThoughtCount; slot++)
            fields.thoughts[slot] = {uint8_t(ThoughtHungry + slot), ThoughtArgumentNone, uint8_t(slot % 3),
                                     uint8_t(i * 41 + slot * 90)};
    }
    for (uint8_t kind = 0; kind < StaffKindCount; kind++)
        ASSERT_NE(StaffHireOnTile(kind, park.path[size_t(3 + kind)], Height), EntityNone);

    constexpr int Steps = 8000;
    const auto start = std::make_unique<GameStateImage>(GameState);
    // Replays from the saved image, so both runs have the same start whatever the earlier one left
    // behind. The counters go up before the people move, because the periodic turns are picked
    // from stepCounter. Vehicles and rides follow in the same order in both runs, leaving the way
    // people are stepped as the one difference.
    const auto run = [&](bool batched) {
        GameState = *start;
        BesideTheImageRebuild();
        for (int step = 0; step < Steps; step++) {
            GameState.stepCounter++;
            GameState.worldTicks++;
            if (batched)
                GuestsStep();
            else
                PeopleStepOneByOne();
            VehiclesUpdate();
            RidesStep();
        }
        return std::make_unique<GameStateImage>(GameState);
    };
    const auto oneByOne = run(false);
    const auto batched = run(true);
    EXPECT_GT(GameState.rideArray[park.ride].totalCustomers, 0u) << "nobody rode: the runs show little";
    // Covers the whole image, so a difference in rides, vehicles or counters fails as well as one
    // in the people.
    EXPECT_EQ(std::memcmp(oneByOne.get(), batched.get(), sizeof(GameStateImage)), 0);
}

// The park of the fixture, built through the commands: the entrance at (10, 24) facing out, a walk
// along y = 24, a merry-go-round at (30, 16) at price 20 with a five-tile queue from the walk up to
// its entrance at (29, 18) and a walk back from its exit at (31, 18), and a drink stall beside the walk.
struct FixturePark {
    uint8_t ride = 0;
    uint8_t stall = 0;
};

// Returns false at the first step that fails; ride and stall may be filled by then, so the caller
// must not go on with a half-built park. Pieces, entrances and paths go down before the rides are
// opened, and the books are cleared last so that building costs stay out of them.
bool FixtureParkBuild(FixturePark& park) {
    FlatParkLay({.height = Height});
    RidesAndNamesClear();
    CashSet(1000000);
    if (!ParkEntranceBuild({10, 24}, Height, 0) || !PathLineBuild({11, 24}, {35, 24}, Height, 1))
        return false;
    if (!RideOfTypeBuild(RideTypeMerryGoRound, park.ride)) return false;
    if (TrackPiecePlaceSend(World(30), World(16), Height * HeightUnitWorldZ, park.ride, FlatRideSquarePiece,
                            0, false, 0) == GameCommandFailure)
        return false;
    if (!RideEntranceExitBuild(park.ride, {29, 18}, EntranceKindRideEntrance, 3) ||
        !RideEntranceExitBuild(park.ride, {31, 18}, EntranceKindRideExit, 3))
        return false;
    if (!PathLineBuild({29, 23}, {29, 19}, Height, FootpathTypeQueue) ||
        !PathLineBuild({31, 23}, {31, 19}, Height, 1))
        return false;
    if (!RideOfTypeBuild(RideTypeDrinkStall, park.stall)) return false;
    // The stall faces the walk.
    bool placed = false;
    // Tries the four directions until the walk tile at (20, 24) has an edge on bit 3, its side
    // towards the stall at (20, 23). A stall facing another way is removed before the next try,
    // because it would still be standing on the tile; a placement that failed needs no removal.
    for (uint8_t direction = 0; direction < 4 && !placed; direction++) {
        if (TrackPiecePlaceSend(World(20), World(23), Height * HeightUnitWorldZ, park.stall, StallPiece,
                                direction, false, 0) == GameCommandFailure)
            continue;
        const MapElement* walk =
            TileFind(20, 24, [](const MapElement& e) { return e.Type() == MapElementTypePath; });
        placed = walk != nullptr && (walk->PathEdges() & (1 << 3));
        if (!placed)
            TrackPieceRemoveSend(World(20), World(23), Height * HeightUnitWorldZ, StallPiece, direction, 0);
    }
    if (!placed) {
        ADD_FAILURE() << "the stall does not open to the walk";
        return false;
    }
    GameState.rideArray[park.ride].price = 20;
    if (!RideStatusSet(park.ride, RideStatusOpen) || !RideStatusSet(park.stall, RideStatusOpen) ||
        !ParkOpen())
        return false;
    FinanceReset();
    CashSet(1000000);
    return true;
}

TEST(GuestRides, TheFixtureParkAddsUpOver20000Steps) {
    FixturePark park;
    ASSERT_TRUE(FixtureParkBuild(park));
    const RideRecord& ride = GameState.rideArray[park.ride];
    const RideRecord& stall = GameState.rideArray[park.stall];
    std::vector<Entity*> guests;
    for (int i = 0; i < 30; i++) {
        Entity& guest = GuestInside({12 + i % 20, 24}, Height);
        // Low means thirsty: in guest_test.cpp a guest with a thirst of 20 buys a drink and one
        // with 200 refuses it.
        PersonOf(guest).thirst = 20;
        guests.push_back(&guest);
    }
    GuestBooks books(guests);
    for (int step = 0; step < 20000; step++) {
        Step();
        ASSERT_EQ(QueueChainLength(ride, 0), ride.queueLength[0]) << "at step " << step;
        ASSERT_EQ(GuestsInside(), GameState.parkRecord.guestsInPark) << "at step " << step;
        ASSERT_TRUE(books.Check()) << "at step " << step;
    }
    EXPECT_GT(ride.totalCustomers, 0u);
    EXPECT_GT(stall.firstItemSales, 0u);
    // Drinks count in cashSpent but not among the ride tickets, so stall sales do not disturb
    // this. A rider outside the group would raise the income alone and break it.
    EXPECT_EQ(books.TicketIncome(), books.TicketsBought());
}

TEST(GuestRides, ClosingTheRideEmptiesItsQueueWhole) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    RideRecord& ride = GameState.rideArray[park.ride];
    GuestsForTheCoaster(park, 16);
    // Two guests in the queue are needed so that there is a link from one to the other to undo.
    for (int step = 0; step < 8000 && ride.queueLength[0] < 2; step++)
        Step();
    ASSERT_GE(ride.queueLength[0], 2);
    ASSERT_TRUE(RideStatusSet(park.ride, RideStatusClosed));
    // No step runs in between: closing the ride has to empty the queue by itself.
    EXPECT_EQ(ride.queueLength[0], 0);
    EXPECT_EQ(QueueChainLength(ride, 0), 0);
    EntityListForEach(EntityListPeople, [&](Entity& person) {
        const uint8_t state = PersonOf(person).state;
        EXPECT_FALSE(state == PersonStateQueuing || state == PersonStateQueuingFront);
        EXPECT_EQ(PersonOf(person).personAhead, EntityNone);
    });
}

TEST(GuestRides, CorruptPersonFieldsAreRefused) {
    RidePark park;
    ASSERT_TRUE(ParkWithRideBuild(park));
    Entity& guest = GuestInside(park.path[2], Height);
    ASSERT_TRUE(PersonEntityValid(guest, GameState));
    struct Case {
        const char* name;
        void (*corrupt)(PersonRecord&);
    };
    const Case cases[] = {
        {"state 18", [](PersonRecord& f) { f.state = PersonStateUnused18; }},
        {"state 24", [](PersonRecord& f) { f.state = PersonStateCount; }},
        {"ride sub-state 10", [](PersonRecord& f) { f.state = PersonStateEnteringRide, f.subState = 10; }},
        {"ride sub-state 22", [](PersonRecord& f) { f.state = PersonStateLeavingRide, f.subState = 22; }},
        {"sprite type", [](PersonRecord& f) { f.spriteType = 27; }},
        {"action", [](PersonRecord& f) { f.action = 0x40; }},
        {"thought", [](PersonRecord& f) { f.thoughts[2].type = ThoughtTypeCount; }},
        {"queue link", [](PersonRecord& f) { f.personAhead = EntityCount; }},
        {"queue for no ride", [](PersonRecord& f) { f.state = PersonStateQueuing, f.currentRide = 200; }},
        {"staff kind", [](PersonRecord& f) { f.personKind = PersonKindStaff, f.staffKind = 4; }},
        {"walking direction", [](PersonRecord& f) { f.walkingDirection = 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PersonRecord saved = PersonOf(guest);
        c.corrupt(PersonOf(guest));
        EXPECT_FALSE(PersonEntityValid(guest, GameState));
        EXPECT_FALSE(SavedGameImageValid(GameState));
        // Puts the record back, or the next case would be refused for this one's damage.
        PersonOf(guest) = saved;
    }
}

} // namespace
