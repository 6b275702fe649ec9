// The piece the construction window's selections choose, and where it goes: by mode, direction,
// selections and the codes of the neighbouring piece.
#include <gtest/gtest.h>

#include "rides/ride_construction.h"
#include "track_fixture.h"

using namespace track_fixture;

namespace {

// Fills a case's piece column when the choice is refused: Chosen returns it if TrackPieceChoose
// gives false, so it must stay a number that no piece has.
constexpr uint8_t Nothing = 0xff;

// The defaults are level, unbanked, straight track built forwards, so a case names only what
// differs. Designated initialisers must follow the order of the fields, so reordering these breaks
// the cases below.
struct Selection {
    uint8_t mode = ConstructionModeForwards;
    uint8_t direction = 0;
    uint8_t curve = CurveStraight;
    uint8_t slope = 0;
    uint8_t bank = 0;
    // Forwards, the previous codes are those the chosen piece starts with, and slope and bank
    // those it ends with: slope 2 after previousSlope 4 chooses piece 8, which starts at 4 and
    // ends at 2.
    uint8_t previousSlope = 0;
    uint8_t previousBank = 0;
    uint8_t chainLift = 0;
    uint8_t trackStyle = 0;
};

void Select(const Selection& s) {
    RideConstructionState& c = RideConstruction;
    // RideConstruction outlives a case and TrackPieceChoose can write to it, as when it turns
    // chainLift off, so each selection starts from a cleared state.
    c = {};
    c.ride = TestRide;
    c.mode = s.mode;
    c.position = {int16_t(World(20)), int16_t(World(20)), 64, s.direction};
    c.curve = s.curve;
    c.slope = s.slope;
    c.bank = s.bank;
    c.previousSlope = s.previousSlope;
    c.previousBank = s.previousBank;
    c.chainLift = s.chainLift;
    c.trackStyle = s.trackStyle;
    c.brakeSpeed = 8;
    c.boosterSpeed = 18;
}

uint8_t Chosen(const Selection& s) {
    Select(s);
    TrackPieceChoice choice;
    return TrackPieceChoose(choice) ? choice.piece : Nothing;
}

class TrackPieceChooseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RideRecord& ride = TrackPark();
        // The park record gets the type's own track features, so that a refusal comes from the
        // selection and not from what the park offers. The chain lift test takes one group away
        // again.
        GameState.parkRecord.trackFeatureAvailability[ride.type] = RideTypeTrackFeatureAvailability[ride.type];
    }
};

struct Case {
    Selection selection;
    uint8_t piece;
};

TEST_F(TrackPieceChooseTest, SelectionsNameThePieces) {
    // A change of codes needs one piece that makes it: from bank right to level there is 21, from
    // right to left there is none. Backwards, the far end of the piece meets the joint, so a large
    // left turn at direction 0 is 135, which ends straight, where forwards it is 133, which starts
    // straight.
    const Case cases[] = {
        {{.curve = CurveStraight}, 0},
        {{.bank = TrackBankLeft, .previousBank = TrackBankLeft}, 32},
        {{.bank = TrackBankRight, .previousBank = TrackBankRight}, 33},
        {{.bank = TrackBankLeft}, 18},
        {{.previousBank = TrackBankRight}, 21},
        {{.bank = TrackBankLeft, .previousBank = TrackBankRight}, Nothing},
        {{.slope = 2, .previousSlope = 2}, 4},
        {{.slope = 8, .previousSlope = 8}, 11},
        {{.slope = 18, .previousSlope = 18}, 127},
        {{.slope = 2, .previousBank = TrackBankRight}, 25},
        {{.slope = 0, .bank = TrackBankLeft, .previousSlope = 6}, 30},
        {{.slope = 4}, 62},
        {{.slope = 2, .previousSlope = 4}, 8},
        {{.slope = 18, .previousSlope = 8}, 131},
        {{.slope = 2, .previousSlope = 10}, Nothing},
        // Diagonal track.
        {{.direction = 5}, 141},
        {{.direction = 5, .bank = TrackBankRight, .previousBank = TrackBankRight}, 171},
        {{.direction = 5, .slope = 6}, 150},
        {{.direction = 5, .slope = 10, .previousSlope = 10}, Nothing},
        // Curves keep their slope; the bank is the end bank.
        {{.curve = CurveLeft}, 16},
        {{.curve = CurveRight, .bank = TrackBankRight}, 23},
        {{.curve = CurveSmallLeft, .slope = 6, .previousSlope = 6}, 48},
        {{.curve = CurveSmallRight, .slope = 8, .previousSlope = 8}, 98},
        {{.curve = CurveVerySmallLeft, .bank = TrackBankLeft}, Nothing},
        {{.curve = CurveLeft, .slope = 2}, Nothing},
        {{.curve = CurveLargeLeft}, 133},
        {{.direction = 4, .curve = CurveLargeLeft}, 135},
        {{.direction = 4, .curve = CurveLargeLeft, .bank = TrackBankLeft}, 139},
        {{.mode = ConstructionModeBackwards, .direction = 0, .curve = CurveLargeLeft}, 135},
        {{.mode = ConstructionModeBackwards, .direction = 4, .curve = CurveLargeRight}, 134},
        // Specials: the loop needs the gentle climb before it; the platform needs level track.
        {{.curve = TrackCurvePieceFirst + TrackPieceLeftVerticalLoop, .previousSlope = 2}, 40},
        {{.curve = TrackCurvePieceFirst + TrackPieceLeftVerticalLoop}, Nothing},
        {{.mode = ConstructionModeBackwards, .curve = TrackCurvePieceFirst + 41, .previousSlope = 6}, 41},
        {{.curve = TrackCurvePieceFirst + TrackPieceStationEnd, .previousSlope = 2}, Nothing},
        {{.curve = TrackCurvePieceFirst + TrackPieceStationEnd}, 1},
        {{.curve = TrackCurvePieceFirst + 56, .previousSlope = 8}, 56},
        {{.curve = TrackCurveNeverConnects}, Nothing},
    };
    for (const Case& c : cases) {
        const Selection& s = c.selection;
        EXPECT_EQ(Chosen(s), c.piece) << "mode " << int(s.mode) << " direction " << int(s.direction) << " curve "
                                      << int(s.curve) << " slope " << int(s.previousSlope) << "->"
                                      << int(s.slope) << " bank " << int(s.previousBank) << "->" << int(s.bank);
    }
}

TEST_F(TrackPieceChooseTest, EnclosedTrackReplacesThePieceAndNeverCarriesAChain) {
    // RideTypeCount means none found yet. If it is still there after the search, the test stops
    // before MakeRide gets a number that is no type.
    uint8_t styled = RideTypeCount;
    for (uint8_t type = 0; type < RideTypeCount && styled == RideTypeCount; type++)
        if (RideTypeInfo[type].flags & RideTypeFlagTrackStyles) styled = type;
    ASSERT_LT(styled, RideTypeCount);
    MakeRide(styled);
    Select({.curve = CurveLeft, .chainLift = 1, .trackStyle = 1});
    TrackPieceChoice choice;
    ASSERT_TRUE(TrackPieceChoose(choice));
    EXPECT_EQ(choice.piece, 81);
    EXPECT_FALSE(choice.chainLift);
    // The same curve with style 0 gives 16, so the 81 above came from the style and not from the
    // ride type.
    Select({.curve = CurveLeft, .trackStyle = 0});
    ASSERT_TRUE(TrackPieceChoose(choice));
    EXPECT_EQ(choice.piece, 16);
}

TEST_F(TrackPieceChooseTest, ChainLiftOnlyWherePiecesTakeOne) {
    TrackPieceChoice choice;
    Select({.slope = 2, .chainLift = 1});
    ASSERT_TRUE(TrackPieceChoose(choice));
    EXPECT_TRUE(choice.chainLift);
    // A curve without the curved chain group: dropped, and the button goes off.
    GameState.parkRecord.trackFeatureAvailability[GameState.rideArray[TestRide].type] &=
        ~(1u << TrackFeatureChainLiftCurved);
    Select({.curve = CurveLeft, .slope = 2, .previousSlope = 2, .chainLift = 1});
    // Losing the chain refuses nothing: the climbing curve is still chosen, only without it.
    ASSERT_TRUE(TrackPieceChoose(choice));
    EXPECT_FALSE(choice.chainLift);
    EXPECT_EQ(RideConstruction.chainLift, 0);
}

TEST_F(TrackPieceChooseTest, BrakesCarryTheirSpeedAboveTheHeight) {
    Select({.curve = TrackCurvePieceFirst + TrackPieceBrakes});
    // Set after Select, which would overwrite it with 8.
    RideConstruction.brakeSpeed = 12;
    TrackPieceChoice choice;
    ASSERT_TRUE(TrackPieceChoose(choice));
    // One int32_t carries both values, the height in the low 16 bits and the speed above them: 12
    // * 65536 + 64 = 786496.
    EXPECT_EQ(choice.z & 0xffff, 64);
    EXPECT_EQ(uint32_t(choice.z) >> 16, 12u);
}

// Building backwards, the chosen piece ends where the first piece starts, whatever it is.
TEST_F(TrackPieceChooseTest, BackwardsEveryPieceJoinsTheFirstOne) {
    const int32_t x = World(25), y = World(25), z = 64;
    struct Back {
        uint8_t curve;
        uint8_t slope;
    };
    const Back backs[] = {{CurveStraight, 0}, {CurveLeft, 0},  {CurveRight, 0},     {CurveSmallLeft, 0},
                          {CurveSmallRight, 0}, {CurveStraight, 2}, {CurveStraight, 6}, {CurveLargeLeft, 0},
                          {TrackCurvePieceFirst + TrackPieceStationEnd, 0}};
    for (uint8_t direction = 0; direction < 4; direction++)
        for (const Back& back : backs) {
            // Laid anew each round, so that the piece placed in the round before is not found as
            // the neighbour.
            TrackPark();
            ASSERT_NE(Place(x, y, z, TrackPieceFlat, direction), GameCommandFailure);
            // With no neighbour the walk returns a null element but still fills in the open joint,
            // which becomes the position to build from.
            const TrackWalkResult before = TrackPreviousPiece(x, y, *BlockAt(x, y, z, TrackPieceFlat, direction));
            ASSERT_EQ(before.element, nullptr);
            RideConstruction = {};
            RideConstruction.ride = TestRide;
            RideConstruction.mode = ConstructionModeBackwards;
            // The walk's direction and the one the window state takes here are half a turn apart;
            // the exclusive or with 2 makes 1 into 3 and 3 into 1.
            RideConstruction.position = {int16_t(before.x), int16_t(before.y), int16_t(before.z),
                                         uint8_t(before.direction ^ 2)};
            RideConstruction.curve = back.curve;
            // previousSlope and both banks stay 0 from the reset, which fits the flat piece that
            // the new one has to join.
            RideConstruction.slope = back.slope;
            TrackPieceChoice choice;
            ASSERT_TRUE(TrackPieceChoose(choice)) << int(back.curve);
            ASSERT_NE(Place(choice.x, choice.y, choice.z, choice.piece, choice.direction), GameCommandFailure)
                << "piece " << int(choice.piece) << " direction " << int(direction) << ": "
                << GameCommandErrorText;
            // Looked up again, because placing a piece adds elements to the map and a pointer
            // taken before may no longer hold.
            const MapElement* first = BlockAt(x, y, z, TrackPieceFlat, direction);
            const TrackWalkResult walk = TrackPreviousPiece(x, y, *first);
            ASSERT_NE(walk.element, nullptr) << "piece " << int(choice.piece) << " direction " << int(direction);
            EXPECT_EQ(walk.element->TrackType(), choice.piece);
        }
}

} // namespace
