// The park entrance fee as guests pay it: only a fee above 0 makes a guest count a ride's value at
// a quarter.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/entity.h"
#include "core/game_command.h"
#include "core/game_state_image.h"
#include "core/game_tick.h"
#include "park/park.h"
#include "park/scenario_index.h"
#include "park/scenario_start.h"
#include "people/person.h"
#include "people/ride_choice.h"
#include "rides/ride.h"
#include "rides/ride_type.h"
#include "support/harness.h"

namespace {

// The first guest into the fair, let in free or for a fee: only a paid fee makes it count a ride's
// value at a quarter, so at a free park it takes a ride priced at the full value's double.
TEST(StandInParkEntry, AGuestLetInFreeKeepsARidesFullValue) {
    constexpr uint16_t RideValue = 40;
    for (const uint16_t fee : {uint16_t{0}, uint16_t{10}}) {
        SCOPED_TRACE(testing::Message() << "entrance fee " << fee);
        GameHarness game;
        game.RunUntilTitle();
        ScenarioStartRequest(ScenarioFolderPath("SC6.SC4").c_str());
        game.RunFrames(1);
        ASSERT_FALSE(TitleModeActive());
        ASSERT_NE(ParkEntranceFeeSetSend(fee, 0), GameCommandFailure);
        Entity* first = nullptr;
        for (int frame = 0; frame < 5000 && first == nullptr; frame++) {
            game.RunFrames(1);
            EntityListForEach(EntityListPeople, [&](Entity& person) {
                if (first == nullptr && PersonIsGuest(person) && PersonOf(person).outsidePark == 0) first = &person;
            });
        }
        ASSERT_NE(first, nullptr) << "nobody came in";
        PersonRecord& guest = PersonOf(*first);
        EXPECT_EQ(guest.spending[0], fee);
        EXPECT_EQ((guest.guestFlags & GuestFlagPaidEntrance) != 0, fee > 0);

        // A ride with its value known and its ratings not, priced at twice its value.
        int rideIndex = -1;
        for (int index = 0; index < RideCount && rideIndex < 0; index++)
            if (GameState.rideArray[index].type == RideTypeMerryGoRound) rideIndex = index;
        ASSERT_GE(rideIndex, 0);
        RideRecord& ride = GameState.rideArray[rideIndex];
        ride.excitement = -1;
        ride.value = RideValue;
        ride.price = RideValue * 2;
        ride.lifecycleFlags &= uint16_t(~RideLifecycleBrokenDown);
        guest.cash = 1000;
        guest.guestFlags &= uint16_t(~GuestFlagLeavingPark);
        guest.refusedRide = PersonRideNone;
        EXPECT_EQ(GuestConsiderRide(*first, uint8_t(rideIndex), 0, ConsiderSkipQueueTests), fee == 0);
    }
}

} // namespace
