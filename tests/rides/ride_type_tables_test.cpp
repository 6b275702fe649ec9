/*
 * Checks the fixed tables indexed by ride type against each other, so that a change to one row
 * that its partners do not follow shows up as a failure. The tests walk the types from 0 up to
 * RideTypeCount, and a type's flags decide which of its entries must be filled and which must be
 * empty. Mode and train lists are walked up to an end mark. Some checks run the other way, from
 * the modes or train types back to the ride types that list them.
 */
#include <gtest/gtest.h>

#include <set>

#include "people/shop_items.h"
#include "rides/ride_type.h"
#include "rides/vehicle_types.h"

namespace {

uint32_t Flags(int type) {
    return RideTypeInfo[type].flags;
}

// The group is a bit number in the type's feature word, and the shift brings that bit down to bit
// 0: a word of 0x24 offers groups 2 and 5.
bool Offers(int type, int group) {
    return (RideTypeTrackFeatureAvailability[type] >> group) & 1;
}

// Counts the entries before the end mark, so an empty list gives 0. The list must not be null and
// must carry the mark, or the walk runs off it.
int ListLength(const uint8_t* list) {
    int length = 0;
    while (list[length] != RideTypeListEnd)
        length++;
    return length;
}

} // namespace

TEST(RideTypeTables, ShopsSellTheirItemsAndRunNoTrains) {
    for (int type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(type);
        const RideTypeShopItemsRecord& items = RideTypeShopItems[type];
        EXPECT_TRUE(ShopItemValid(items.firstItem) || items.firstItem == ShopItemNone);
        EXPECT_TRUE(ShopItemValid(items.secondItem) || items.secondItem == ShopItemNone);
        if (items.secondItem != ShopItemNone) {
            EXPECT_NE(items.firstItem, ShopItemNone);
        }
        const bool shop = Flags(type) & RideTypeFlagShop;
        // Checked in both directions: the shop flag without the shop category fails, and so does
        // the category without the flag.
        EXPECT_EQ(shop, RideTypeLimits[type].newRideCategory == NewRideCategoryShop);
        if (!shop) {
            EXPECT_EQ(items.firstItem, ShopItemNone);
            continue;
        }
        // A bathroom sells a visit, every other shop an item.
        EXPECT_EQ(items.firstItem == ShopItemNone, (Flags(type) & RideTypeFlagBathroom) != 0);
        if (Flags(type) & RideTypeFlagSellsFood) {
            // The mask has a bit for each item number accepted as food: 6 to 9, 13 and 15. Item 7
            // gives 0xa3c0 >> 7 = 0x147, whose low bit is 1; item 10 gives 0x28 and fails.
            EXPECT_TRUE((0xa3c0 >> items.firstItem) & 1);
        }
        if (Flags(type) & RideTypeFlagSellsDrink) {
            EXPECT_EQ(items.firstItem, ShopItemDrink);
        }
        EXPECT_TRUE(Flags(type) & RideTypeFlagNoStationChoice);
        EXPECT_TRUE(Flags(type) & RideTypeFlagNoTrackNeeded);
        EXPECT_EQ(RideTypeBreakdownReasons[type], 0u);
        EXPECT_EQ(*RideTypeAllowedTrainTypes(type), RideTypeListEnd);
        const RideTypeValueWeightsRecord weights = RideTypeValueWeights[type];
        EXPECT_EQ(weights.excitement | weights.intensity | weights.nausea, 0);
    }
}

TEST(RideTypeTables, EveryTypeHasPricesLimitsAndDefaultsWithinThem) {
    for (int type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(type);
        EXPECT_GT(RideTypePriceTable[type].trackPriceFactor, 0);
        const RideTypeLimitsRecord& limits = RideTypeLimits[type];
        EXPECT_LT(limits.newRideCategory, NewRideCategoryCount);
        EXPECT_GT(limits.costFactor, 0);
        EXPECT_GT(limits.trainCreationValue, 0);
        const RideTypeInfoRecord& info = RideTypeInfo[type];
        EXPECT_LE(info.optionLowest, info.optionHighest);
        // A quarter of the way up from the lowest, rounded down: 1 and 20 give 23 / 4 = 5. With
        // the lowest no greater than the highest, the sum is at least four times the lowest, so
        // rounding cannot take it below.
        const int option = (3 * info.optionLowest + info.optionHighest) / 4;
        EXPECT_GE(option, info.optionLowest);
        EXPECT_LE(option, info.optionHighest);
        // Rides that float need no supports; no other type is unbounded.
        EXPECT_EQ(limits.highestSupportHeight == 255, (info.flags & RideTypeFlagOnWater) != 0);
        EXPECT_EQ(RideTypeBreakdownReasons[type] >> 8, 0u);
        EXPECT_GE(RideTypeTrackColourPresets[type].count, 1);
        // The on-ride photo is the second thing a ride sells; rides without one charge nothing for it.
        if (RideTypeShopItems[type].secondItem == ShopItemNone) {
            // With no second item a price can only be for the photo, so it must be set exactly
            // where the photo section is offered.
            EXPECT_EQ(RideTypeShopItems[type].secondPrice != 0, Offers(type, TrackFeatureOnRidePhoto));
        }
    }
    // No roller coaster is lower than a go-kart track.
    for (int type = 0; type < RideTypeCount; type++)
        if (RideTypeLimits[type].newRideCategory == NewRideCategoryRollerCoaster) {
            EXPECT_GT(RideTypeLimits[type].highestSupportHeight,
                      RideTypeLimits[RideTypeGoKarts].highestSupportHeight)
                << type;
        }
}

TEST(RideTypeTables, ModeAndTrainListsEndAndHoldKnownValues) {
    // Shared by all ride types, so a train type listed under two of them fails at the insert. With
    // each entry below TrainTypeCount and no repeats, a full size at the end proves that every
    // train type belongs to one ride type.
    std::set<int> trainTypesListed;
    for (int type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(type);
        const uint8_t* modes = RideTypeAllowedModes(type);
        ASSERT_NE(modes, nullptr);
        EXPECT_GE(ListLength(modes), 1);
        for (const uint8_t* mode = modes; *mode != RideTypeListEnd; mode++) {
            EXPECT_LT(*mode, RideModeCount);
        }
        // The race and bumper-car modes count laps and time in the operation option.
        if (RideTypeListHas(modes, RideModeRace) || RideTypeListHas(modes, RideModeBumperCar)) {
            EXPECT_GT(RideTypeInfo[type].optionLowest, 0);
        }

        const uint8_t* trains = RideTypeAllowedTrainTypes(type);
        ASSERT_NE(trains, nullptr);
        const bool hasTrains = !(Flags(type) & RideTypeFlagShop);
        EXPECT_EQ(ListLength(trains) >= 1, hasTrains);
        for (const uint8_t* train = trains; *train != RideTypeListEnd; train++) {
            EXPECT_LT(*train, TrainTypeCount);
            EXPECT_TRUE(trainTypesListed.insert(*train).second) << "train type listed twice: " << int{*train};
        }
    }
    EXPECT_EQ(trainTypesListed.size(), size_t{TrainTypeCount});
    // The lookups answer a type past the table with null, and the search takes a null list as one
    // that holds nothing, so the two can be chained without a check between them.
    EXPECT_EQ(RideTypeAllowedModes(RideTypeCount), nullptr);
    EXPECT_EQ(RideTypeAllowedTrainTypes(0xff), nullptr);
    EXPECT_FALSE(RideTypeListHas(nullptr, 1));
}

// A mode the trains can run that no ride type offers could never be chosen. Modes 11 and 15 have
// neither a name nor a way of running.
TEST(RideTypeTables, EveryModeTheTrainsRunIsOfferedBySomeType) {
    for (int mode = 0; mode < RideModeCount; mode++) {
        if (mode == 11 || mode == 15) continue;
        bool offered = false;
        for (int type = 0; type < RideTypeCount; type++)
            offered = offered || RideTypeListHas(RideTypeAllowedModes(type), uint8_t(mode));
        EXPECT_TRUE(offered) << "mode " << mode;
    }
}

// A shuttle turns round at the end of its line by turning its motor round: every car of every
// train of a type that offers it has one.
TEST(RideTypeTables, ShuttlesAreOfferedOnlyToTrainsThatDriveThemselves) {
    // Without this count the test would pass with nothing checked if no type listed the shuttle
    // mode.
    int shuttleTypes = 0;
    for (int type = 0; type < RideTypeCount; type++) {
        if (!RideTypeListHas(RideTypeAllowedModes(type), RideModeShuttle)) continue;
        SCOPED_TRACE(type);
        shuttleTypes++;
        for (const uint8_t* train = RideTypeAllowedTrainTypes(type); *train != RideTypeListEnd; train++)
            for (int car = 0; car < TrainCarsMost; car++) {
                // All positions from 0 to TrainCarsMost - 1 are looked up, so one unpowered car
                // anywhere in the train fails.
                const uint8_t vehicle = TrainTypeCarVehicleType(*train, car, TrainCarsMost);
                EXPECT_TRUE(VehicleTypeInfo[vehicle].flags & VehicleTypeFlagPowered)
                    << "train type " << int(*train) << " car " << car;
            }
    }
    EXPECT_GT(shuttleTypes, 0);
}

TEST(RideTypeTables, TrackFeaturesMatchTheTypeKind) {
    for (int type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(type);
        const uint32_t features = RideTypeTrackFeatureAvailability[type];
        const bool builtOfTrack =
            !(Flags(type) & (RideTypeFlagNoTrackNeeded | RideTypeFlagStationPerPiece)) &&
            type != RideTypeHedgeMaze;
        // Every ride built piece by piece has straight track and a station platform.
        EXPECT_EQ(builtOfTrack, Offers(type, TrackFeatureStraight));
        EXPECT_EQ(builtOfTrack, Offers(type, TrackFeatureStationPlatform));
        if (Flags(type) & RideTypeFlagNoTrackNeeded) {
            EXPECT_EQ(features, 0u);
        }
        // The same fact is kept in two tables, the track flags and the feature word, and has to
        // agree in both.
        EXPECT_EQ((RideTypeTrackFlags[type] & RideTypeTrackFlagSteepChainLift) != 0,
                  Offers(type, TrackFeatureChainLiftSteep));
        // This rule runs one way: a steep or curved lift needs the plain one, but a plain lift may
        // stand alone. The booster and large curve checks below work likewise.
        if (Offers(type, TrackFeatureChainLiftSteep) || Offers(type, TrackFeatureChainLiftCurved)) {
            EXPECT_TRUE(Offers(type, TrackFeatureChainLift));
        }
        if (RideTypeInfo[type].boosterSpeedHighest != 0) {
            EXPECT_TRUE(Offers(type, TrackFeatureBooster));
        }
        if (Flags(type) & RideTypeFlagLargeCurves) {
            EXPECT_TRUE(Offers(type, TrackFeatureCurves));
        }
        // Inversions are for roller coasters.
        for (int group :
             {TrackFeatureVerticalLoop, TrackFeatureInLineTwist, TrackFeatureHalfLoop, TrackFeatureCorkscrew})
            if (Offers(type, group)) {
                EXPECT_EQ(RideTypeLimits[type].newRideCategory, NewRideCategoryRollerCoaster);
            }
    }
}

TEST(RideTypeTables, MusicAndPersonPositionsOnlyWhereTheyAreUsed) {
    for (int type = 0; type < RideTypeCount; type++) {
        SCOPED_TRACE(type);
        const RideTypeMusicList& music = RideTypeMusicLists[type];
        EXPECT_EQ(music.count != 0, (Flags(type) & RideTypeFlagMusic) != 0);
        for (int i = 0; i < music.count; i++) {
            EXPECT_LT(music.styles[i], RideMusicStyleCount);
        }
        // Offsets are laid out as 4 track directions by 4 exit directions by 4 steps, 64 in all;
        // the entry read below is 2 * 16 + 1 * 4 + 0 = 36.
        EXPECT_EQ(RideTypePersonOffsets[type].count, type == RideTypeSpiralSlide ? 64 : 0);
    }
    // Spiral slide, track direction 2, exit direction 1, step 0.
    const RidePersonOffset offset = RideTypePersonOffsets[RideTypeSpiralSlide].offsets[2 * 16 + 1 * 4];
    EXPECT_EQ(offset.x, 24);
    EXPECT_EQ(offset.y, -24);
}
