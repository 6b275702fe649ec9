// The flat rides and stalls through their own modules: every type's piece on every tile, in every
// view direction, over every vehicle position, named from the type's own images; and the edge
// cases of the maze, slide, ships, stalls, wheel, simulator, gravitron and space rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "gfx/image_table.h"
#include "object_paint_fixture.h"
#include "paint/viewport_record.h"
#include "people/person.h"
#include "ride_paint_fixture.h"
#include "ridepaint/ride_paint.h"
#include "rides/ride.h"
#include "rides/track_piece_shapes.h"
#include "rides/vehicle.h"

namespace {

using namespace object_paint;
using namespace ride_paint;

constexpr int TileX = 10, TileY = 10;
constexpr uint8_t RideIndex = 3;

class FlatRidePaintTest : public ObjectPaintTest {
  protected:
    void SetUp() override {
        ObjectPaintTest::SetUp();
        EntityStoreReset();
        // Clears each ride's type, so the record a test fills through RideOfType is the only ride
        // with one.
        for (RideRecord& record : GameState.rideArray)
            record.type = RideTypeNone;
    }

    // Resets the one record the tests share, so it must run before RideVehicle: it empties the
    // vehicle slots and clears the flag that RideVehicle sets. Stations and vehicles get their
    // none values because a zeroed record would name tile 0, 0 and entity 0.
    RideRecord& RideOfType(uint8_t type) {
        RideRecord& ride = GameState.rideArray[RideIndex];
        ride = {};
        ride.type = type;
        ride.trackMainColour = 4;
        ride.trackAdditionalColour = 7;
        ride.supportColour = 11;
        ride.vehicleColours[0] = {12, 14};
        for (int station = 0; station < RideStationCount; station++)
            ride.stationEntrance[station] = ride.stationExit[station] = RideStationNone;
        for (uint16_t& vehicle : ride.vehicles)
            vehicle = EntityNone;
        return ride;
    }

    // Places a track record 8 height units tall that belongs to the test's ride, and returns it so
    // that a caller can still change its mask, direction or height. Several calls with different
    // sequences build a larger base, as SquareAdd does.
    MapElement& TrackAdd(int tileX, int tileY, uint8_t piece, uint8_t direction, uint8_t sequence,
                         uint8_t base = LandBase) {
        MapElement& element =
            scenery_fixture::RecordAdd(tileX, tileY, MapElementTypeTrack, base, uint8_t(base + 8), 0x0f);
        element.TrackInit({.direction = direction,
                           .clearanceHeight = uint8_t(base + 8),
                           .piece = piece,
                           .sequence = sequence,
                           .ride = RideIndex});
        return element;
    }

    // Train `train`'s vehicle, with a pitch, bank, door position and riders.
    Entity& RideVehicle(RideRecord& ride, uint8_t pitch, uint8_t riders, uint8_t train = 0) {
        // The link has to run both ways: the car names the ride, and the ride's slot names the
        // entity. Seats start with EntityNone because a zero there would be read as the index of
        // entity 0.
        Entity* entity = EntityAllocate(0);
        EXPECT_NE(entity, nullptr);
        entity->type = EntityTypeVehicle;
        VehiclePitch(*entity) = pitch;
        VehicleFields& car = VehicleOf(*entity);
        car.ride = RideIndex;
        car.colours[0] = 20;
        car.colours[1] = 21;
        car.ridersSeated = riders;
        for (uint16_t& rider : car.riders)
            rider = EntityNone;
        // The flag is added to those already set. A test that leaves out this call paints the ride
        // as one without trains.
        ride.lifecycleFlags |= RideLifecycleTrainsExist;
        ride.vehicles[train] = entity->index;
        return *entity;
    }

    std::vector<AddedImage> TileImages(int tileX = TileX, int tileY = TileY, uint8_t zoom = 0) {
        PaintOneTile(tileX, tileY, zoom);
        std::vector<AddedImage> images = RunImages();
        // Land is dropped, so an empty result means that the ride itself drew nothing; the check
        // of the other piece types depends on this.
        std::erase_if(images, [](const AddedImage& a) { return a.interactionKind == PaintKindSurface; });
        return images;
    }
    std::vector<uint32_t> Numbers(int tileX = TileX, int tileY = TileY, uint8_t zoom = 0) {
        return ImageNumbers(TileImages(tileX, tileY, zoom));
    }
    // Counts the numbers from first up to but not including end, so a single image n is counted
    // with n and n + 1.
    static int Count(const std::vector<uint32_t>& numbers, uint32_t first, uint32_t end) {
        return int(std::count_if(numbers.begin(), numbers.end(),
                                 [&](uint32_t number) { return number >= first && number < end; }));
    }
};

// A type's piece and the numbers it may name besides the supports' and the shared base block.
struct TypeImages {
    uint8_t type;
    uint8_t piece;
    std::vector<std::pair<uint32_t, uint32_t>> ranges; // first, end
};

// Four images in a row, as the stalls have them for their four view directions; the second number
// of the pair is one past the last image.
constexpr std::pair<uint32_t, uint32_t> Run4(uint32_t first) {
    return {first, first + 4};
}
// One range covers floors and fences together, which works because the fence images come after the
// floor images. Tests further down likewise take the numbers between the two firsts as floors.
const std::pair<uint32_t, uint32_t> SquareFloors = {SquareFloorImageFirst, SquareFenceImageFirst + 4};

const std::vector<TypeImages>& EveryTypeImages() {
    // Built once, on the first call, and handed out by reference. The ranges are half-open like
    // the pairs from Run4, so a lone image such as 0x91CA is written as {0x91CA, 0x91CB}.
    static const std::vector<TypeImages> types = {
        {RideTypeHedgeMaze,
         101,
         {{MazeGroundImage, MazeGroundImage + 1},
          {MazeHedgeNearAlongXImage, MazeHedgeNearAlongYImage + 1},
          {MazeHedgeCornerImage, MazeHedgeInnerAlongYImage + 1},
          {MazeHedgeFarAlongXImage, MazeHedgeCornerPostImage + 1}}},
        {RideTypeSpiralSlide,
         110,
         {{SpiralSlideFloorImageFirst, SpiralSlideGuestImageFirst + SpiralSlideGuestFrames},
          {SpiralSlideTowerImage, SpiralSlideTowerImage + 1}}},
        {RideTypeBumperCars,
         111,
         {{BumperCarsFloorImage, BumperCarsGlassImageFirst + 4},
          {BumperCarsFenceImageFirst, BumperCarsFenceImageFirst + 2}}},
        {RideTypeSwingingShip,
         116,
         {{SwingingShipImageFirst, SwingingShipFrameImage + 4},
          {0x91CA, 0x91CB},
          {0x91CF, 0x91D0},
          {0x91DA, 0x91DB},
          {0x91DF, 0x91E0}}},
        {RideTypeSwingingInverterShip,
         119,
         {{InverterShipRestImage, InverterShipFrameImageFirst + 4}, {0x91D7, 0x91D9}, {0x91DA, 0x91DB}}},
        {RideTypeIceCreamStall, 118, {Run4(IceCreamStallImageFirst)}},
        {RideTypeFriesStall, 118, {Run4(FriesStallImageFirst)}},
        {RideTypeDrinkStall, 118, {Run4(DrinkStallImageFirst)}},
        {RideTypeCottonCandyStall, 118, {Run4(CottonCandyStallImageFirst)}},
        {RideTypeBurgerBar, 118, {Run4(BurgerBarImageFirst)}},
        {RideTypeBalloonStall, 118, {Run4(BalloonStallImageFirst)}},
        {RideTypeInformationKiosk, 121, {Run4(InformationKioskImageFirst)}},
        {RideTypeBathroom, 118, {Run4(BathroomImageFirst)}},
        {RideTypeSouvenirStall, 118, {Run4(SouvenirStallImageFirst)}},
        {RideTypeMerryGoRound,
         123,
         {SquareFloors, {MerryGoRoundImageFirst, MerryGoRoundRiderImageFirst + MerryGoRoundRiderImageCount}}},
        {RideTypeFerrisWheel, 122, {SquareFloors, {FerrisWheelImageFirst, FerrisWheelSupportImageFirst + 4}}},
        {RideTypeMotionSimulator,
         110,
         {{SquareFloorImageFirst, SquareFloorImageFirst + 1},
          {SpiralSlideFenceImageFirst, SpiralSlideFenceImageFirst + 2},
          {MotionSimulatorImageFirst, MotionSimulatorSlabImageFirst + 4}}},
        {RideType3DCinema, 123, {SquareFloors, Run4(CinemaStructureImageFirst)}},
        {RideTypeGravitron,
         123,
         {SquareFloors,
          {GravitronRotorImageFirst, GravitronRotorImageFirst + 2 * GravitronTurnCount},
          Run4(GravitronBaseImageFirst),
          {GravitronCarImageFirst, GravitronCarImageFirst + 0x17C}}},
        {RideTypeSpaceRings,
         123,
         {{SquareFloorImageFirst, SquareFloorImageFirst + 4},
          Run4(SpaceRingsFenceImageFirst),
          {SpaceRingsImageFirst, SpaceRingsImageFirst + 0x1C0}}},
        {RideTypePizzaStall, 118, {Run4(PizzaStallImageFirst)}},
        {RideTypePopcornStall, 118, {Run4(PopcornStallImageFirst)}},
        {RideTypeScrambledEggs,
         123,
         {SquareFloors,
          {ScrambledEggsRotorImageFirst, ScrambledEggsRiderImageFirst + ScrambledEggsTurnFrames}}},
        {RideTypeHauntedHouse,
         123,
         {SquareFloors, {HauntedHouseImageFirst, HauntedHouseDoorImageFirst + 4 * HauntedHouseDoorFrames}}},
    };
    return types;
}

// Tells whether a number is one of the support or base block images, which the caller then accepts
// without looking at the type's own ranges. A number outside the image table gives false and so
// still has to be found among the type's own.
bool SharedImage(uint32_t number) {
    const ImageRange* range = ImageRangeOf(number);
    if (range == nullptr) return false;
    switch (range->kind) {
    case ImageKind::WoodenSection:
    case ImageKind::WoodenFlatFoot:
    case ImageKind::WoodenSlopeFoot:
    case ImageKind::MetalColumn:
    case ImageKind::MetalFoot:
    case ImageKind::MetalCrossbeam:
        return true;
    default:
        return number == StallBaseBlockImage || number == StallBaseBlockImage + 1;
    }
}

} // namespace

// Every type's piece on every tile (and one past the last) in every view direction and rotation,
// raised so that supports show, with no vehicle and with vehicles at every pitch, bank and door
// position and from no riders to past the seats: every image named exists, shows something and is
// the type's own or a support's. The type's other pieces draw nothing.
TEST_F(FlatRidePaintTest, EveryTypeNamesOnlyItsOwnImagesOverEveryVehiclePosition) {
    for (const TypeImages& type : EveryTypeImages()) {
        EntityStoreReset();
        RideRecord& ride = RideOfType(type.type);
        ride.stationCount = 1;
        ride.trainCount = 2;
        // The entrance is packed with x in the low byte and y in the high byte: tile 10, 9 becomes
        // 10 + 9 x 256 = 2314.
        ride.stationEntrance[0] = uint16_t(TileX | ((TileY - 1) << 8));
        MapElement& element = TrackAdd(TileX, TileY, type.piece, 0, 0, LandBase + 4);
        // The full hedge mask here and the guest count of 1 below let the maze and the slide name
        // their optional images too.
        element.SetMazeHedgeMask(0xffff);
        ride.slidePersonCount = 1;
        NamedImages named;
        // Paints the one element as each tile of the piece in turn by rewriting its sequence and
        // direction in place. It returns at the first foreign image, so one mistake does not
        // repeat over the remaining tiles, and the HasFailure check then ends the test.
        auto paintAll = [&](int value) {
            for (uint8_t direction = 0; direction < 4; direction++)
                for (uint8_t sequence = 0; sequence <= 16; sequence++) {
                    element.SetTrackSequence(sequence & 15);
                    element.SetDirection(direction);
                    // The rotation moves with both the tile and the value. As the values rise by
                    // 3, the first tile meets rotations 0, 3, 2 and 1 in turn, so all four come up
                    // without another loop.
                    CurrentRotation = uint8_t((value + sequence) & 3);
                    ride.slideStepCounter = uint8_t(value);
                    for (const AddedImage& added : TileImages(TileX, TileY, uint8_t(value % 3))) {
                        const uint32_t number = added.image & ImageNumberMask;
                        named.Add(number);
                        if (SharedImage(number)) continue;
                        const bool own =
                            std::any_of(type.ranges.begin(), type.ranges.end(), [&](const auto& r) {
                                return number >= r.first && number < r.second;
                            });
                        EXPECT_TRUE(own)
                            << "type " << int(type.type) << " value " << value << " names " << number;
                        if (!own) return;
                    }
                }
        };
        paintAll(0); // no vehicle
        // Runs 86 rounds, from 0 to 255 inclusive. The entity store is emptied in each, since
        // every round allocates four new vehicles and overwrites the ride's slots with them.
        for (int value = 0; value < 256; value += 3) {
            EntityStoreReset();
            for (uint8_t train = 0; train < 4; train++) {
                // The rider count takes every value from 0 to 39, because steps of 3 reach each
                // remainder of 40 within the 86 rounds. The upper end lies past the 32 seats a
                // vehicle has.
                Entity& vehicle = RideVehicle(ride, uint8_t(value), uint8_t(value % 40), train);
                // Bank runs against pitch, so one is 255 while the other is 0. The door position
                // below wraps in its byte: value 39 gives 273 - 256 = 17.
                VehicleBank(vehicle) = uint8_t(255 - value);
                VehicleOf(vehicle).restraintPosition = uint8_t(value * 7);
                VehicleOf(vehicle).seats = uint8_t(value);
                vehicle.direction = uint8_t(value);
            }
            paintAll(value);
            if (HasFailure()) return;
        }
        named.Check({ImageKind::FlatRidePart, ImageKind::FlatRideStructure, ImageKind::Surface,
                     ImageKind::Object, ImageKind::WoodenSection, ImageKind::WoodenFlatFoot,
                     ImageKind::WoodenSlopeFoot, ImageKind::MetalColumn, ImageKind::MetalFoot,
                     ImageKind::MetalCrossbeam, ImageKind::RideModule, ImageKind::StationPlatform},
                    "type " + std::to_string(type.type));
        // Every other piece type, and one past the table, draws nothing.
        for (int piece = 0; piece < 256; piece += 1) {
            if (piece == type.piece) continue;
            // The piece changes while the ride keeps its type, vehicles and entrance, so an image
            // drawn now would come from a piece that does not belong to the type.
            element.SetTrackType(uint8_t(piece));
            element.SetTrackSequence(0);
            EXPECT_TRUE(TileImages().empty()) << "type " << int(type.type) << " piece " << piece;
            if (HasFailure()) return;
        }
        // Takes this type's element away; otherwise the next type would be painted with two
        // records on the tile.
        scenery_fixture::FlatOwnedPark();
    }
    // The view rotation is a global that outlives the test, so it is put back to 0.
    CurrentRotation = 0;
}

namespace {

// --- Hedge maze --------------------------------------------------------------------------------------

struct MazeTile {
    std::vector<uint32_t> numbers;
    std::vector<PaintBox> boxes;
};

class MazePaintTest : public FlatRidePaintTest {
  protected:
    // Paints a maze tile on a new park, so masks can be tried one after another without earlier
    // hedges remaining. Both lists leave out the ground image, and the boxes skip the land as
    // well, since the sorted walk still meets the entries that TileImages drops. That walk reads
    // the run TileImages has just painted, so the two loops must keep this order.
    MazeTile Paint(uint16_t mask, uint8_t direction) {
        scenery_fixture::FlatOwnedPark();
        RideOfType(RideTypeHedgeMaze);
        TrackAdd(TileX, TileY, 101, direction, 0).SetMazeHedgeMask(mask);
        MazeTile tile;
        for (const AddedImage& added : TileImages())
            if ((added.image & ImageNumberMask) != MazeGroundImage)
                tile.numbers.push_back(added.image & ImageNumberMask);
        PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
            if ((image & ImageNumberMask) != MazeGroundImage && entry.interactionKind != PaintKindSurface)
                tile.boxes.push_back(entry.box);
        });
        return tile;
    }
};

// Compares position by position, so the same boxes in another order count as different.
bool SameBoxes(const std::vector<PaintBox>& a, const std::vector<PaintBox>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (a[i].xStart != b[i].xStart || a[i].yStart != b[i].yStart || a[i].xEnd != b[i].xEnd ||
            a[i].yEnd != b[i].yEnd || a[i].zBottom != b[i].zBottom || a[i].zTop != b[i].zTop)
            return false;
    return true;
}

// Each direction step moves the mask left by four bits, so bit 0 in direction 1 must draw what bit
// 4 draws in direction 0. Bits that leave at the top come back at the bottom: 0x8001 moved by
// twelve gives 0x1800, and 0x1234 moved by eight gives 0x3412.
TEST_F(MazePaintTest, TheMaskTurnsFourBitsAViewDirection) {
    const MazeTile turned = Paint(0x0001, 1);
    const MazeTile plain = Paint(0x0010, 0);
    // Two tiles without hedges would also compare equal, so the plain one has to show something
    // first.
    ASSERT_FALSE(plain.numbers.empty());
    EXPECT_EQ(turned.numbers, plain.numbers);
    EXPECT_TRUE(SameBoxes(turned.boxes, plain.boxes));
    EXPECT_EQ(MazeMaskInView(0x8001, 3), 0x1800) << "turned right by four";
    EXPECT_EQ(MazeMaskInView(0x1234, 2), 0x3412);
}

TEST_F(MazePaintTest, AnyInnerEdgeBitDrawsTheCentrePostOnce) {
    // Bits 2, 6, 10 and 14, one in each group of four, are tried alone, together and within a full
    // mask. Several of them set at once must not repeat the post.
    for (uint16_t mask : {0x0004, 0x0040, 0x0400, 0x4000, 0x4444, 0xffff}) {
        const MazeTile tile = Paint(mask, 0);
        EXPECT_EQ(std::count(tile.numbers.begin(), tile.numbers.end(), MazeHedgeCentrePostImage), 1) << mask;
    }
    const MazeTile open = Paint(0x0000, 0);
    EXPECT_TRUE(open.numbers.empty()) << "no hedge without bits";
    const MazeTile full = Paint(0xffff, 0);
    EXPECT_EQ(full.numbers.size(), 25u) << "every hedge place";
    // Paths run through the middle of the tile below the hedges' tops.
    EXPECT_EQ(SegmentSupportHeights[4].height, LandZ + 12);
    EXPECT_EQ(SegmentSupportHeights[0].height, SupportHeightBlocked);
}

// --- Swinging ships ----------------------------------------------------------------------------------

TEST_F(FlatRidePaintTest, TheShipsHullFollowsTheSwingClampedToItsFrames) {
    struct Case {
        int8_t swing;
        uint8_t direction;
        uint32_t frame;
    };
    // Swings 0 to 9 take frames 0 to 9 and the negative ones go on from there, so -3 becomes 9 + 3
    // = 12 and -9 would be 18. Directions 2 and 3 reverse the sign: 5 in direction 3 counts as -5,
    // frame 14. Larger swings are held at the end frames. For -128 in direction 2 the reversed
    // value is 128, which does not fit in int8_t, so it has to be reversed in a wider type before
    // it is held at 9.
    const Case cases[] = {{-3, 0, 12}, {-3, 2, 3},    {5, 0, 5},    {5, 3, 14}, {9, 0, 9},
                          {100, 0, 9}, {-100, 0, 18}, {-128, 2, 9}, {0, 1, 0}};
    for (const Case& c : cases) {
        EntityStoreReset();
        RideRecord& ride = RideOfType(RideTypeSwingingShip);
        scenery_fixture::FlatOwnedPark();
        // The 40 riders are more than the ship's eight rider images can show, so the count below
        // also tests that limit.
        Entity& vehicle = RideVehicle(ride, uint8_t(c.swing), 40);
        TrackAdd(TileX, TileY, 116, c.direction, 1);
        // A frame's block for one axis holds the hull and then its eight rider images, nine
        // numbers in all, so the odd directions start 9 further on.
        const uint32_t hull =
            SwingingShipImageFirst + ((c.direction & 1) ? 9 : 0) + c.frame * SwingingShipFrameStep;
        const std::vector<AddedImage> images = TileImages();
        const std::vector<uint32_t> numbers = ImageNumbers(images);
        EXPECT_EQ(Count(numbers, hull, hull + 1), 1) << int(c.swing) << " in " << int(c.direction);
        EXPECT_EQ(Count(numbers, hull + 1, hull + 9), 8) << "eight rider pairs at most";
        // The hull has to carry the vehicle as its object, as that is what picking the image
        // returns.
        for (const AddedImage& added : images)
            if ((added.image & ImageNumberMask) == hull) {
                EXPECT_EQ(added.object.entity, &vehicle);
            }
    }
}

TEST_F(FlatRidePaintTest, TheInverterTurnsRoundItsSeventyTwoPositionsWithNoRiders) {
    struct Case {
        int8_t swing;
        uint8_t direction;
        uint32_t image;
    };
    // The swing is first brought to 0 to 71: -1 becomes 71, 73 becomes 1, and -128 becomes -128 +
    // 144 = 16. Position 0 shows a rest image; position p shows the swing image at 2 x (p - 1),
    // plus 1 in direction 1. Direction 2 reverses the sign, so a swing of 1 there is position 71,
    // at 70 x 2. The rest image for direction 1 lies 16 further on, not 1.
    const Case cases[] = {
        {0, 0, InverterShipRestImage},
        {0, 1, InverterShipRestImage + 16},
        {1, 0, InverterShipSwingImageFirst},
        {-1, 0, InverterShipSwingImageFirst + 70 * 2},
        {1, 2, InverterShipSwingImageFirst + 70 * 2},
        {73, 1, InverterShipSwingImageFirst + 1},
        {-128, 0, InverterShipSwingImageFirst + 15 * 2},
    };
    for (const Case& c : cases) {
        EntityStoreReset();
        RideRecord& ride = RideOfType(RideTypeSwingingInverterShip);
        scenery_fixture::FlatOwnedPark();
        RideVehicle(ride, uint8_t(c.swing), 16);
        TrackAdd(TileX, TileY, 119, c.direction, 1);
        const std::vector<uint32_t> numbers = Numbers();
        // The range takes in all numbers from the rest image up to the frames, so a count of 1
        // also shows that the 16 riders add no image from it.
        EXPECT_EQ(Count(numbers, InverterShipRestImage, InverterShipFrameImageFirst), 1)
            << int(c.swing) << " in " << int(c.direction);
        EXPECT_EQ(Count(numbers, c.image, c.image + 1), 1) << int(c.swing) << " in " << int(c.direction);
        // The frame goes first when seen from the front, after the hull from behind.
        const auto frame =
            std::find(numbers.begin(), numbers.end(), InverterShipFrameImageFirst + c.direction);
        const auto hull = std::find(numbers.begin(), numbers.end(), c.image);
        ASSERT_NE(frame, numbers.end());
        // The list is in drawing order, so the two positions found in it tell which image lies
        // behind the other.
        EXPECT_EQ(frame < hull, c.direction < 2);
    }
}

// --- Spiral slide --------------------------------------------------------------------------------------

TEST_F(FlatRidePaintTest, TheSlidingGuestShowsCloseUpWhileGuestsAreStillToComeDown) {
    struct Case {
        uint8_t counter, people, zoom;
        int frame; // -1 none
    };
    // The frame is the counter less 1 for counters 1 to 46. At 47 the guest stays on the last
    // frame, 45, and at 0 or 48 nobody is shown. A guest count of 0, or zoom 1 or 2, hides the
    // guest even while the counter is in range.
    const Case cases[] = {{5, 1, 0, 4},  {1, 1, 0, 0},  {46, 1, 0, 45}, {47, 1, 0, 45}, {48, 1, 0, -1},
                          {0, 1, 0, -1}, {5, 0, 0, -1}, {5, 1, 1, -1},  {5, 1, 2, -1}};
    RideRecord& ride = RideOfType(RideTypeSpiralSlide);
    ride.slidePersonShirtColour = 9;
    // Tile 3 stands at the base's front in view direction 0.
    TrackAdd(TileX, TileY, 110, 0, 3);
    for (const Case& c : cases) {
        // The ride and its tile stay in place for all cases. Painting reads both counters afresh,
        // so rewriting them is enough to set up the next case.
        ride.slideStepCounter = c.counter;
        ride.slidePersonCount = c.people;
        const std::vector<AddedImage> images = TileImages(TileX, TileY, c.zoom);
        int found = -1;
        for (const AddedImage& added : images) {
            const uint32_t number = added.image & ImageNumberMask;
            if (number >= SpiralSlideGuestImageFirst &&
                number < SpiralSlideGuestImageFirst + SpiralSlideGuestFrames) {
                found = int(number - SpiralSlideGuestImageFirst);
                // An image's first colour sits in the five bits from bit 17. Here it must be the
                // shirt colour, 9, and not the ride's main colour, which RideOfType sets to 4.
                EXPECT_EQ((added.image >> 17) & 0x1f, 9u) << "the kept shirt colour";
            }
        }
        EXPECT_EQ(found, c.frame) << "counter " << int(c.counter) << " people " << int(c.people) << " zoom "
                                  << int(c.zoom);
    }
}

// --- Stalls ----------------------------------------------------------------------------------------------

TEST_F(FlatRidePaintTest, EachStallShowsItsRowsImageByViewDirectionAndItsBaseOnlyOverASupport) {
    struct Case {
        uint8_t type;
        uint8_t piece;
        uint32_t images[4];
        int16_t height;
    };
    // Each row lists the images for directions 0 to 3. The bathroom's row is turned by half:
    // direction 0 shows 0x8D76, and direction 2 goes back to its lowest image, 0x8D74.
    const Case cases[] = {
        {RideTypeIceCreamStall, 118, {0x8BF4, 0x8BF5, 0x8BF6, 0x8BF7}, 45},
        {RideTypeFriesStall, 118, {0x8BF8, 0x8BF9, 0x8BFA, 0x8BFB}, 77},
        {RideTypeBurgerBar, 118, {0x8C04, 0x8C05, 0x8C06, 0x8C07}, 29},
        {RideTypeBalloonStall, 118, {0x8D6C, 0x8D6D, 0x8D6E, 0x8D6F}, 61},
        {RideTypeInformationKiosk, 121, {0x8D70, 0x8D71, 0x8D72, 0x8D73}, 45},
        {RideTypeBathroom, 118, {0x8D76, 0x8D77, 0x8D74, 0x8D75}, 29},
        {RideTypeSouvenirStall, 118, {0x9186, 0x9187, 0x9188, 0x9189}, 77},
        {RideTypePizzaStall, 118, {0x918A, 0x918B, 0x918C, 0x918D}, 77},
        {RideTypePopcornStall, 118, {0x918E, 0x918F, 0x9190, 0x9191}, 77},
    };
    for (const Case& c : cases)
        for (uint8_t direction = 0; direction < 4; direction++) {
            scenery_fixture::FlatOwnedPark();
            RideOfType(c.type);
            MapElement& stall = TrackAdd(TileX, TileY, c.piece, direction, 0);
            // The list must hold exactly this one image, which also shows that no base block is
            // drawn at ground level.
            EXPECT_EQ(Numbers(), std::vector<uint32_t>{c.images[direction]}) << "type " << int(c.type);
            PaintBox box{};
            PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
                if ((image & ImageNumberMask) == c.images[direction]) box = entry.box;
            });
            EXPECT_EQ(box.zTop - box.zBottom, c.height) << "type " << int(c.type);
            // Takes the shorter of the two sides, so the check does not depend on which axis the
            // box lies along in this direction.
            const int across = std::abs(box.xEnd - box.xStart) < std::abs(box.yEnd - box.yStart)
                                   ? std::abs(box.xEnd - box.xStart)
                                   : std::abs(box.yEnd - box.yStart);
            // A box ends on its last unit: 28 across is 27 from start to end.
            EXPECT_EQ(across, c.type == RideTypeBathroom ? 1 : 27) << "type " << int(c.type);
            // Lifts the same record by 4 base units and moves its clearance height up as well, so
            // the next paint finds a gap between the land and the stall.
            stall.baseHeight = LandBase + 4;
            stall.clearanceHeight = LandBase + 16;
            const std::vector<uint32_t> raised = Numbers();
            // Two block images serve the four directions and the lowest direction bit picks
            // between them, so directions 0 and 2 share the first.
            EXPECT_EQ(Count(raised, StallBaseBlockImage + (direction & 1),
                            StallBaseBlockImage + (direction & 1) + 1),
                      1)
                << "type " << int(c.type) << " raised on a support";
            // The stall has to come last, after the block it stands on, or the block would cover
            // it.
            EXPECT_EQ(raised.back(), c.images[direction]);
        }
}

// --- Ferris wheel ---------------------------------------------------------------------------------------

TEST_F(FlatRidePaintTest, AWheelSeatShowsARiderOnlyForAPersonStillOnTheRide) {
    RideRecord& ride = RideOfType(RideTypeFerrisWheel);
    Entity& vehicle = RideVehicle(ride, 3, 6);
    Entity* onRide = EntityAllocate(0);
    Entity* left = EntityAllocate(0);
    Entity* notAPerson = EntityAllocate(0);
    ASSERT_TRUE(onRide && left && notAPerson);
    onRide->type = left->type = EntityTypePerson;
    notAPerson->type = EntityTypeVehicle;
    PersonOf(*onRide).state = PersonStateOnRide;
    PersonOf(*left).state = PersonStateOnRide + 1;
    // Each even seat begins a pair. Seat 0 holds a person on the ride, and the others each fail
    // for a reason of their own: a person in another state, an entity that is not a person, and an
    // index that no entity has. The remaining seats keep the EntityNone that RideVehicle gave
    // them.
    VehicleOf(vehicle).riders[0] = onRide->index;
    VehicleOf(vehicle).riders[2] = left->index;
    VehicleOf(vehicle).riders[4] = notAPerson->index;
    VehicleOf(vehicle).riders[6] = 0xfff0; // names no entity
    TrackAdd(TileX, TileY, 122, 0, 0);
    const std::vector<uint32_t> numbers = Numbers();
    const uint32_t riders = FerrisWheelRiderImageFirst;
    EXPECT_EQ(Count(numbers, riders, riders + 512), 1);
    // The vehicle's pitch is 3, and both the wheel and the riders of pair 0 use it as their
    // offset, so the two turn together.
    EXPECT_EQ(Count(numbers, riders + 3, riders + 4), 1) << "seat pair 0 at the wheel's turn";
    EXPECT_EQ(Count(numbers, FerrisWheelImageFirst + 3, FerrisWheelImageFirst + 4), 1);
    // Back support first, front support last.
    ASSERT_GE(numbers.size(), 3u);
    EXPECT_EQ(Count(numbers, FerrisWheelSupportImageFirst, FerrisWheelSupportImageFirst + 1), 1);
    EXPECT_EQ(numbers.back(), FerrisWheelSupportImageFirst + 1);
    // The vehicle and its riders are unchanged from the paint above, so the zoom alone must remove
    // the rider.
    EXPECT_EQ(Count(Numbers(TileX, TileY, 2), riders, riders + 512), 0) << "none at zoom 2";
}

// --- Space rings -----------------------------------------------------------------------------------------

class SquareRidePaintTest : public FlatRidePaintTest {
  protected:
    // The 3 x 3 base around (TileX, TileY) in a direction, each tile where the direction turns it.
    void SquareAdd(uint8_t direction = 0) {
        // The piece's shape table gives each block's step from the middle tile, and the step is
        // turned by the direction before it is added. The block number becomes the record's
        // sequence, which keeps each tile matched to its part of the ride in every direction.
        const TrackPieceShape& shape = TrackPieceShapeTable.shapes[123];
        for (uint8_t block = 0; block < shape.blockCount; block++) {
            const track_shape::TileStep at =
                track_shape::Rotate(shape.blocks[block].tileX, shape.blocks[block].tileY, direction);
            TrackAdd(TileX + at.x, TileY + at.y, 123, direction, block);
        }
    }
    // The images of the ride's nine tiles in one rotation.
    std::vector<AddedImage> SquareImages() {
        // Tiles are painted one at a time and their images joined, so an image that several tiles
        // draw appears several times.
        std::vector<AddedImage> all;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++)
                for (const AddedImage& added : TileImages(TileX + dx, TileY + dy))
                    all.push_back(added);
        return all;
    }
};

TEST_F(SquareRidePaintTest, SpaceRingsDrawTheRingsOfTheTrainsInUseWhenTheRideHasAStation) {
    struct Case {
        uint8_t stations, trains;
        int rings;
    };
    // With a station the number of rings is the number of trains, so no trains means no rings.
    // Without a station all four rings are drawn, whatever the train count says.
    const Case cases[] = {{1, 2, 2}, {1, 4, 4}, {0, 2, 4}, {0, 0, 4}, {1, 0, 0}};
    for (const Case& c : cases) {
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeSpaceRings);
        ride.stationCount = c.stations;
        ride.trainCount = c.trains;
        std::vector<Entity*> vehicles;
        // Four vehicles exist in each case, with pitches 0, 2, 4 and 6. A ring that took a train
        // beyond the count would therefore show by its entity, not just by a missing frame.
        for (uint8_t train = 0; train < 4; train++)
            vehicles.push_back(&RideVehicle(ride, uint8_t(train * 2), 1, train));
        SquareAdd();
        int rings = 0, picked = 0;
        for (const AddedImage& added : SquareImages()) {
            const uint32_t number = added.image & ImageNumberMask;
            // Numbers from the rider step on are left out, since riders would spoil the count of
            // rings.
            if (number < SpaceRingsImageFirst || number >= SpaceRingsImageFirst + SpaceRingsRiderStep)
                continue;
            rings++;
            // Train k below the train count gives ring k its frame and is what a click picks; the
            // other rings stand at frame 0.
            const uint32_t frame = (number - SpaceRingsImageFirst) / 4;
            if (added.object.entity == nullptr) {
                EXPECT_EQ(frame, 0u);
                continue;
            }
            picked++;
            // A frame has four images, so image offsets 8 to 11 all stand for frame 2, which is
            // the pitch of the second vehicle.
            EXPECT_EQ(frame, uint32_t(VehiclePitch(*added.object.entity)));
            const auto at = std::find(vehicles.begin(), vehicles.end(), added.object.entity);
            EXPECT_LT(at - vehicles.begin(), std::max<int>(c.trains, 1));
        }
        // Train 0 is used even when the count is 0: with no station and no trains, four rings are
        // drawn and one of them picks a vehicle. With no station and 2 trains, two of the four do.
        EXPECT_EQ(picked, std::min<int>(c.rings, std::max<int>(c.trains, 1)));
        EXPECT_EQ(rings, c.rings) << int(c.stations) << " stations, " << int(c.trains) << " trains";
    }
}

TEST_F(SquareRidePaintTest, ARingWithoutItsVehicleStandsAtFrameZeroAndPicksTheRide) {
    RideRecord& ride = RideOfType(RideTypeSpaceRings);
    // The count and the flag below promise trains while the slots still hold EntityNone from
    // RideOfType. The station count is 0, so all four rings are expected.
    ride.trainCount = 4;
    ride.lifecycleFlags |= RideLifecycleTrainsExist; // but no vehicles
    SquareAdd();
    int rings = 0;
    for (const AddedImage& added : SquareImages()) {
        const uint32_t number = added.image & ImageNumberMask;
        // The range runs on past the rings themselves, so a rider image would be let through here
        // and then fail the frame check.
        if (number < SpaceRingsImageFirst || number >= SpaceRingsImageFirst + 0x1C0) continue;
        rings++;
        EXPECT_LT(number, SpaceRingsImageFirst + 4) << "frame 0";
        EXPECT_EQ(added.interactionKind, PaintKindRide);
        EXPECT_EQ(added.object.entity, nullptr);
    }
    EXPECT_EQ(rings, 4);
}

// --- 3 x 3 rides ---------------------------------------------------------------------------------------

TEST_F(SquareRidePaintTest, EachStructureStandsAtOneScreenPointInEveryRotationAndNoFenceFacesTheEntrance) {
    struct Case {
        uint8_t type;
        uint32_t first, end; // the structure's first image
        int tiles = 6;       // that draw it
    };
    // The structure's image is drawn by six of the nine tiles unless a row says otherwise, as the
    // haunted house's does with 3. The ranges span several images because the image may change
    // with the rotation.
    const Case cases[] = {
        {RideTypeMerryGoRound, MerryGoRoundImageFirst, MerryGoRoundImageFirst + 32},
        {RideType3DCinema, CinemaStructureImageFirst, CinemaStructureImageFirst + 4},
        {RideTypeGravitron, GravitronBaseImageFirst, GravitronBaseImageFirst + 4},
        {RideTypeScrambledEggs, ScrambledEggsRotorImageFirst, ScrambledEggsRotorImageFirst + 24},
        {RideTypeHauntedHouse, HauntedHouseImageFirst, HauntedHouseImageFirst + 4, 3},
    };
    for (const Case& c : cases) {
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(c.type);
        Entity& vehicle = RideVehicle(ride, 0, 0);
        SquareAdd();
        // Sets the entrance at tile 10, 12, one step beyond the base, which covers y 9 to 11. It
        // therefore faces the middle tile at dy 1, which is checked below.
        ride.stationEntrance[0] = uint16_t(TileX | ((TileY + 2) << 8));
        std::set<std::pair<int, int>> points;
        for (uint8_t rotation = 0; rotation < 4; rotation++) {
            CurrentRotation = rotation;
            // Screen positions are kept relative to the middle of the centre tile in the same
            // rotation. What remains is the structure's own offset, and the set shrinks to one
            // point if all tiles and rotations agree on it.
            const ViewPoint centre = MapPointToView(World(TileX) + 16, World(TileY) + 16, LandZ, rotation);
            int structures = 0;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int fences = 0;
                    PaintOneTile(TileX + dx, TileY + dy);
                    // Sorted and walked here rather than through TileImages, because the walk also
                    // hands over each image's screen position and entry.
                    PaintSort();
                    PaintSortedForEach(
                        [&](const PaintEntry& entry, ImageId image, int32_t x, int32_t y, bool) {
                            const uint32_t number = image & ImageNumberMask;
                            if (number >= c.first && number < c.end) {
                                structures++;
                                points.insert({x - centre.x, y - centre.y});
                                EXPECT_EQ(entry.object.entity, &vehicle) << "a click on it picks the vehicle";
                            }
                            if (number >= SquareFloorImageFirst && number < SquareFenceImageFirst) {
                                ASSERT_NE(entry.object.element, nullptr);
                                EXPECT_EQ(entry.object.element->TrackRide(), RideIndex)
                                    << "a floor picks its element";
                            }
                            fences += number >= SquareFenceImageFirst && number < SquareFenceImageFirst + 4;
                        });
                    // The middle tiles of two sides are compared. The entrance's place on the map
                    // decides which fence is left out, so the same tile must stay open while the
                    // rotation changes.
                    if (dx == 0 && dy == 1) {
                        EXPECT_EQ(fences, 0) << "the entrance's side, rotation " << int(rotation);
                    } else if (dx == 0 && dy == -1) {
                        EXPECT_EQ(fences, 1) << "the opposite side, rotation " << int(rotation);
                    }
                }
            EXPECT_EQ(structures, c.tiles) << "type " << int(c.type) << " rotation " << int(rotation);
        }
        EXPECT_EQ(points.size(), 1u) << "type " << int(c.type) << ": one screen point in all four rotations";
    }
    CurrentRotation = 0;
}

TEST_F(SquareRidePaintTest, TheFloorIsPlainOnTheCentreAndTheTwoBackEdges) {
    RideOfType(RideTypeMerryGoRound);
    SquareAdd();
    struct Case {
        int dx, dy;
        uint32_t floor;
    };
    // Offsets from the first floor image are 3 on the centre and on the sides towards lower x and
    // lower y, 2 towards higher x, 1 towards higher y, and 0 on the two corners tried.
    const Case cases[] = {{0, 0, SquareFloorImageFirst + 3},  {-1, 0, SquareFloorImageFirst + 3},
                          {0, -1, SquareFloorImageFirst + 3}, {1, 0, SquareFloorImageFirst + 2},
                          {0, 1, SquareFloorImageFirst + 1},  {1, 1, SquareFloorImageFirst},
                          {-1, -1, SquareFloorImageFirst}};
    for (const Case& c : cases) {
        const std::vector<uint32_t> numbers = Numbers(TileX + c.dx, TileY + c.dy);
        // The second count alone would let an extra floor of another kind pass, so the total is
        // checked as well.
        EXPECT_EQ(Count(numbers, SquareFloorImageFirst, SquareFenceImageFirst), 1);
        EXPECT_EQ(Count(numbers, c.floor, c.floor + 1), 1) << c.dx << "," << c.dy;
    }
}

// --- Gravitron and simulator ---------------------------------------------------------------------------

TEST_F(SquareRidePaintTest, TheGravitronsTurnAndBankAreBroughtInsideTheirTables) {
    struct Case {
        uint8_t pitch, bank, doors;
        uint32_t rotor, car;
    };
    // The turn wraps at 48 and the bank at 16: 49 and 17 both give 1, and 255 gives 255 - 240 = 15
    // for either. At door positions 0x40 and 0xff the door images replace those chosen by the
    // bank, so bank 3 leaves no trace in the last two rows.
    const Case cases[] = {
        {0, 0, 0, 0, GravitronCarImageFirst},
        {49, 17, 0, 1, GravitronCarImageFirst + 1},
        {255, 255, 0, 255 % 48, GravitronCarImageFirst + 15},
        {0, 3, 0x40, 0, GravitronDoorImageFirst},
        {0, 3, 0xff, 0, GravitronDoorImageFirst + 2},
    };
    for (const Case& c : cases) {
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeGravitron);
        Entity& vehicle = RideVehicle(ride, c.pitch, 200);
        VehicleBank(vehicle) = c.bank;
        VehicleOf(vehicle).restraintPosition = c.doors;
        SquareAdd();
        const std::vector<uint32_t> numbers = Numbers(TileX - 1, TileY - 1);
        EXPECT_EQ(Count(numbers, GravitronRotorImageFirst + c.rotor, GravitronRotorImageFirst + c.rotor + 1),
                  1)
            << int(c.pitch);
        // The expected image is the car's or the door's, depending on the row, and the riders
        // below are counted from that same image, so they have to follow whichever is shown.
        EXPECT_EQ(Count(numbers, c.car, c.car + 1), 1) << int(c.pitch) << " " << int(c.bank);
        EXPECT_EQ(Count(numbers, c.car + GravitronRiderStep, c.car + GravitronRiderStep * 5), 4)
            << "four rider pairs at most";
    }
}

TEST_F(FlatRidePaintTest, TheSimulatorCabinFollowsTheDoorFromItsOpeningAndThePitchBelowIt) {
    struct Case {
        uint8_t doors, pitch;
        uint32_t frame;
    };
    // From 0x40 on, the door position picks the frame, one for each full 0x40: 0x40 gives 1 and
    // 0xff gives 3. At 0x3f the pitch is still used. Pitch 34 is the last with a frame of its own;
    // 35 and 200 go to frame 0 instead of wrapping or staying at the end.
    const Case cases[] = {{0x40, 7, 1}, {0x3f, 5, 5}, {0xff, 5, 3}, {0, 34, 34}, {0, 35, 0}, {0, 200, 0}};
    for (const Case& c : cases) {
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeMotionSimulator);
        Entity& vehicle = RideVehicle(ride, c.pitch, 0);
        VehicleOf(vehicle).restraintPosition = c.doors;
        TrackAdd(TileX, TileY, 110, 0, 3);
        // Each frame takes up four images, and direction 0 uses the first of them: pitch 5 with
        // the doors at 0x3f expects offset 20.
        const uint32_t cabin = MotionSimulatorImageFirst + 4 * c.frame;
        EXPECT_EQ(Count(Numbers(), cabin, cabin + 1), 1) << int(c.doors) << " " << int(c.pitch);
    }
}

// --- Scrambled eggs and haunted house -------------------------------------------------------------------

TEST_F(SquareRidePaintTest, TheScrambledEggsRotorTurnsWithViewHeadingAndSwingAndItsRidersSitOnlyInTheSeats) {
    struct Case {
        bool trains;
        uint8_t direction, heading, pitch, seats, riders, zoom;
        uint32_t rotor;
        uint32_t firstRider; // frame of the first pair; each next pair 24 frames on round the turn
        int pairs;
    };
    // The position in the turn is 88 x direction + 16 x (heading / 8, rounded down) + pitch, less
    // 216 once it passes the end. Heading 17 counts as 2, and heading 31 as 3. The rotor shows
    // that position modulo 24, while the first rider pair uses it in full. Riders are shown in
    // pairs rounded up, so 3 riders expect 2 pairs.
    const Case cases[] = {
        // Without trains: 88 v below 216, reduced to the rotor's 24 frames, and no riders.
        {false, 0, 0, 0, 16, 0, 0, 0, 0, 0},
        {false, 1, 0, 0, 16, 0, 0, 16, 0, 0},
        {false, 2, 0, 0, 16, 0, 0, 8, 0, 0},
        {false, 3, 0, 0, 16, 0, 0, 0, 0, 0},
        // 88 + 16 x 2 + 100 = 220 goes round once.
        {true, 1, 17, 100, 16, 4, 0, 4, 4, 2},
        // 48 + 48 + 255 = 351, round once to 135.
        {true, 3, 31, 255, 16, 3, 0, 135 % 24, 135, 2},
        {true, 0, 0, 200, 16, 16, 0, 200 % 24, 200, 8},
        {true, 0, 0, 5, 16, 4, 1, 5, 0, 0}, // none at zoom 1
        {true, 2, 8, 10, 16, 0, 0, 202 % 24, 0, 0},
        // More riders than seats: the pairs stop at the car's 16 seats.
        {true, 2, 8, 10, 16, 200, 0, 202 % 24, 202, 8},
        // Paired seats, an odd count: the last pair's second seat is not read.
        {true, 0, 0, 0, VehicleSeatsPaired | 5, 9, 0, 0, 0, 3},
        // A car claiming more seats than a vehicle has: the pairs stop at its 32.
        {true, 0, 0, 190, 127, 255, 0, 190 % 24, 190, 16},
        {true, 0, 0, 0, 0, 6, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " pitch " << int(c.pitch)
                                        << " seats " << int(c.seats) << " riders " << int(c.riders));
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeScrambledEggs);
        // Without a vehicle, the case's heading, pitch and seats are not used, and the rotor
        // depends on the view direction alone.
        if (c.trains) {
            Entity& vehicle = RideVehicle(ride, c.pitch, c.riders);
            vehicle.direction = c.heading;
            VehicleOf(vehicle).seats = c.seats;
            // Each seat's colour is its own index, so the colours in a rider image tell which
            // seats it was made from. Indexes 0 to 31 just fit the five bits of a colour.
            for (int seat = 0; seat < VehicleSeatCount; seat++)
                VehicleOf(vehicle).riderColours[seat] = uint8_t(seat);
        }
        SquareAdd(c.direction);
        // The front corner draws the structure in every view direction.
        std::vector<uint32_t> rotors;
        // Riders keep the complete image because their colour bits are checked below; for the
        // rotor the offset is enough.
        std::vector<ImageId> riders;
        for (const AddedImage& added : TileImages(TileX + 1, TileY + 1, c.zoom)) {
            const uint32_t number = added.image & ImageNumberMask;
            if (number >= ScrambledEggsRotorImageFirst && number < ScrambledEggsRiderImageFirst)
                rotors.push_back(number - ScrambledEggsRotorImageFirst);
            if (number >= ScrambledEggsRiderImageFirst &&
                number < ScrambledEggsRiderImageFirst + ScrambledEggsTurnFrames)
                riders.push_back(added.image);
        }
        EXPECT_EQ(rotors, std::vector<uint32_t>{c.rotor});
        // Ends the test on a wrong count, since the loop below indexes riders up to the expected
        // number of pairs.
        ASSERT_EQ(int(riders.size()), c.pairs);
        // The mask strips the paired flag, leaving 5 in that row, and the cap brings a claim of
        // 127 seats down to 32.
        const int seats = std::min(c.seats & VehicleSeatsMask, VehicleSeatCount);
        for (int pair = 0; pair < c.pairs; pair++) {
            const ImageId rider = riders[size_t(pair)];
            // Pairs sit 24 frames apart and go on past the end of the turn: starting at 190, the
            // second is at 214 and the third at 238 - 216 = 22.
            EXPECT_EQ(rider & ImageNumberMask,
                      ScrambledEggsRiderImageFirst +
                          (c.firstRider + 24 * uint32_t(pair)) % ScrambledEggsTurnFrames)
                << "pair " << pair;
            EXPECT_EQ((rider >> 17) & 0x1f, uint32_t(2 * pair)) << "pair " << pair;
            // The second colour depends on the seats, not on the rider count. With 5 seats the
            // third pair has seat 4 but no seat 5, so its second colour must be 0. With 3 riders
            // in 16 seats the second pair still carries the colour of seat 3.
            EXPECT_EQ((rider >> 24) & 0x1f, 2 * pair + 1 < seats ? uint32_t(2 * pair + 1) : 0u)
                << "pair " << pair;
        }
        EXPECT_EQ(GeneralSupportHeight.height, LandZ + 64);
    }
}

TEST_F(SquareRidePaintTest, TheHauntedHouseStandsOnThreeCornersEachWithItsOwnBox) {
    RideRecord& ride = RideOfType(RideTypeHauntedHouse);
    Entity& vehicle = RideVehicle(ride, 0, 0);
    SquareAdd();
    struct Corner {
        int dx, dy;
        int16_t boxX, boxY, lengthX, lengthY;
    };
    // Box offsets count from the tile's own map position, so the three boxes differ although the
    // image is the same. The corner at -1, -1, the edges and the centre are not listed, and no
    // house image may be drawn there.
    const Corner corners[] = {{-1, 1, 6, 0, 42, 24}, {1, 1, -16, -16, 32, 32}, {1, -1, 0, 6, 24, 42}};
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            SCOPED_TRACE(testing::Message() << "tile " << dx << ", " << dy);
            PaintOneTile(TileX + dx, TileY + dy);
            // Checked before the corners are told apart: all nine tiles must hold supports off up
            // to 128 above the land, including the six that draw no house image.
            EXPECT_EQ(GeneralSupportHeight.height, LandZ + 128);
            PaintSort();
            std::vector<PaintBox> boxes;
            PaintSortedForEach([&](const PaintEntry& entry, ImageId image, int32_t, int32_t, bool) {
                const uint32_t number = image & ImageNumberMask;
                if (number < HauntedHouseImageFirst || number >= HauntedHouseImageFirst + 4) return;
                EXPECT_EQ(number, HauntedHouseImageFirst) << "view direction 0";
                EXPECT_EQ(image, number) << "no colour bits";
                EXPECT_EQ(entry.interactionKind, PaintKindEntity);
                EXPECT_EQ(entry.object.entity, &vehicle);
                boxes.push_back(entry.box);
            });
            const Corner* corner = nullptr;
            for (const Corner& at : corners)
                if (at.dx == dx && at.dy == dy) corner = &at;
            // Asserted because boxes[0] is read below. The six tiles without a corner entry must
            // give no box at all and are then left.
            ASSERT_EQ(boxes.size(), corner != nullptr ? 1u : 0u);
            if (corner == nullptr) continue;
            const PaintBox& box = boxes[0];
            EXPECT_EQ(box.xStart, World(TileX + dx) + corner->boxX);
            EXPECT_EQ(box.yStart, World(TileY + dy) + corner->boxY);
            // A box's end is its last unit inside, so a length of 42 shows as a difference of 41,
            // and the height of 128 shows as 127 in the same way.
            EXPECT_EQ(box.xEnd - box.xStart, corner->lengthX - 1);
            EXPECT_EQ(box.yEnd - box.yStart, corner->lengthY - 1);
            EXPECT_EQ(box.zTop - box.zBottom, 127);
            EXPECT_EQ(box.zBottom, LandZ + 3);
        }
}

TEST_F(SquareRidePaintTest, TheHauntedHouseDoorOpensThroughItsOwnViewsFramesAndStaysOnTheLast) {
    struct Case {
        bool trains;
        uint8_t direction, pitch;
        int frame; // -1 closed
    };
    // Pitch p shows frame p - 1 up to pitch 18, and 19, 40 and 255 all stay on frame 17. Pitch 0,
    // or a ride without a vehicle, leaves the door closed, which means no door image at all.
    const Case cases[] = {
        {false, 0, 0, -1}, {true, 0, 0, -1},  {true, 1, 0, -1},  {true, 0, 1, 0},   {true, 2, 1, 0},
        {true, 1, 9, 8},   {true, 3, 18, 17}, {true, 0, 19, 17}, {true, 1, 40, 17}, {true, 3, 255, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << int(c.direction) << " pitch " << int(c.pitch));
        EntityStoreReset();
        scenery_fixture::FlatOwnedPark();
        RideRecord& ride = RideOfType(RideTypeHauntedHouse);
        if (c.trains) RideVehicle(ride, c.pitch, 0);
        // The centre's front corner draws the house in every view direction.
        SquareAdd(c.direction);
        const std::vector<uint32_t> numbers = Numbers(TileX + 1, TileY + 1);
        const uint32_t doors = HauntedHouseDoorImageFirst, doorsEnd = doors + 4 * HauntedHouseDoorFrames;
        // The door images form four runs, one for each view direction, so direction 2 starts two
        // full runs after the first door image.
        const uint32_t own = doors + HauntedHouseDoorFrames * c.direction;
        EXPECT_EQ(
            Count(numbers, HauntedHouseImageFirst + c.direction, HauntedHouseImageFirst + c.direction + 1),
            1);
        // Counts over all four runs, so a second door image fails here even if it belongs to
        // another view; the check below then ties the one that is left to its own view and frame.
        EXPECT_EQ(Count(numbers, doors, doorsEnd), c.frame < 0 ? 0 : 1);
        if (c.frame >= 0) {
            EXPECT_EQ(Count(numbers, own + uint32_t(c.frame), own + uint32_t(c.frame) + 1), 1);
        }
    }
}

} // namespace
