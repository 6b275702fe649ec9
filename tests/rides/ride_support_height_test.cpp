#include <gtest/gtest.h>

#include "core/land.h"
#include "core/land_fixture.h"
#include "rides/ride_type.h"

// Land may not sink so far below a ride's track that its supports would pass the type's limit.
TEST(RideSupportHeight, LandUnderTrackKeepsWithinTheTypesSupportLimit) {
    constexpr GameCommand SetLandHeight = GameCommand::SetLandHeightCommand;
    constexpr uint8_t TrackTop = 64;
    struct Case {
        uint8_t rideType;
        uint8_t newLand;
        bool allowed;
    };
    const Case cases[] = {
        {RideTypeGoKarts, 36, true},            // 28 below the track: 7 steps, the karts' limit
        {RideTypeGoKarts, 32, false},           // 8 steps
        {RideTypeSteelRollerCoaster, 32, true}, // a coaster's supports reach 35 steps
        {RideTypeBoatHire, 20, true},           // floating rides have no limit
        {200, 20, true},                        // a type this game does not know limits nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.rideType});
        FlatPark();
        GameState.rideArray[3].type = c.rideType;
        AddRecord(20, 20, {MapElementTypeTrack << 2, 0x0f, TrackTop - 4, TrackTop, {0, 0, 0, 3}});
        const int32_t result = Command(SetLandHeight, TileArgs(20, 20, c.newLand));
        EXPECT_EQ(result != GameCommandFailure, c.allowed);
        if (!c.allowed) {
            EXPECT_EQ(GameCommandErrorText, TextSupportsCannotExtend);
        }
        EXPECT_EQ(Surface(20, 20).baseHeight, c.allowed ? c.newLand : FlatLand);
    }
}
