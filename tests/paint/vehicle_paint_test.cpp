// Cars and their riders: every vehicle type in every pose names only images that exist and show
// something, in its own set; and the cases the painters single out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/entity.h"
#include "core/game_state_image.h"
#include "gfx/image_table.h"
#include "paint/paint_run.h"
#include "paint/tile_paint.h"
#include "paint/vehicle_paint.h"
#include "people/guest.h"
#include "people/person.h"
#include "ride_paint_fixture.h"
#include "rides/vehicle.h"
#include "support/game_data.h"

namespace {

using namespace ride_paint;

// Tile 40, 40 begins at 1280 on both axes, and 16 more puts the car at 1296, the middle of a
// 32-unit tile.
constexpr int16_t CarX = 40 * 32 + 16, CarY = 40 * 32 + 16, CarZ = 64;

// Poses a car by writing its fields and reads back what VehiclePaint adds for it. Fields keep
// their values between calls of Paint, so a test that reuses a car has to put back what an earlier
// step changed.
class VehiclePaintTest : public ::testing::Test {
  protected:
    // The tests call VehiclePaint directly, with no viewport render around it, so the pool limit
    // and the rotation that Paint projects with are set here.
    void SetUp() override {
        LoadGameDataForTest();
        EntityStoreReset();
        CurrentRotation = 0;
        PaintPoolEnd = PaintPoolSize;
    }
    // PaintDrawTarget still points at this fixture's target member after a paint and would dangle
    // once the fixture is destroyed.
    void TearDown() override {
        CurrentRotation = 0;
        PaintDrawTarget = nullptr;
    }

    // Makes a head car with no car ahead and empty seats, so a test sets up just what it looks at.
    // Another call adds another car to the store, which is why the sweeps reuse one and change its
    // type.
    Entity& Car(uint8_t type) {
        Entity* entity = EntityAllocate(0);
        EXPECT_NE(entity, nullptr);
        entity->type = EntityTypeVehicle;
        entity->kind = VehicleKindHead;
        entity->x = CarX;
        entity->y = CarY;
        entity->z = CarZ;
        VehicleFields& car = VehicleOf(*entity);
        car.vehicleType = type;
        // Two different colours, so that swapping the two remaps would give another image id; the
        // record test expects 5, then 9.
        car.colours[0] = 5;
        car.colours[1] = 9;
        car.carAhead = EntityNone;
        for (uint16_t& rider : car.riders)
            rider = EntityNone;
        for (int seat = 0; seat < VehicleSeatCount; seat++)
            car.riderColours[seat] = uint8_t(seat % 27);
        return *entity;
    }

    // The images one car adds at an image direction, as the view at zoom would add them.
    std::vector<AddedImage> Paint(Entity& car, uint8_t imageDirection, uint8_t zoom = 0) {
        const ViewPoint point = MapPointToView(car.x, car.y, car.z, CurrentRotation);
        // A 1024 square centred on the car's projected point leaves 512 units on each side, so the
        // car is not lost to clipping. It has no pixels because the images are read from the paint
        // run, not drawn.
        target = {nullptr, int16_t(point.x - 512), int16_t(point.y - 512), 1024, 1024, 0, zoom};
        PaintDrawTarget = &target;
        // Resetting before the paint keeps images of earlier calls out of the result, whose exact
        // size the tests compare.
        PaintSessionReset();
        PaintTileOrigin = {car.x, car.y};
        PaintInteractionKind = PaintKindEntity;
        VehiclePaint(car, imageDirection, car.z);
        return RunImages();
    }

    // A member and not a local of Paint, because PaintDrawTarget keeps its address after Paint
    // returns.
    DrawTarget target{};
};

std::vector<ImageKind> CarKinds() {
    return {ImageKind::VehicleSet, ImageKind::Cabin, ImageKind::Wake, ImageKind::Wreck};
}

// Every type in every pitch and bank the tables know, and one past each, at headings that cover
// the cardinal, diagonal and in-between cases of both halves of the turn: never a fault, every
// image named exists, shows something and belongs to the cars' sets.
TEST_F(VehiclePaintTest, SweepOfTypePitchBankAndHeadingNamesOnlyCarImages) {
    NamedImages named;
    Entity& car = Car(0);
    VehicleFields& fields = VehicleOf(car);
    fields.ridersSeated = 8;
    const uint8_t headings[] = {0, 3, 9, 14, 21, 26};
    for (int type = 0; type < VehicleTypeCount; type++)
        for (int pitch = 0; pitch <= VehiclePitchHighest + 1; pitch++)
            for (int bank = 0; bank <= VehicleBankHighest + 1; bank++)
                for (uint8_t heading : headings) {
                    fields.vehicleType = uint8_t(type);
                    VehiclePitch(car) = uint8_t(pitch);
                    VehicleBank(car) = uint8_t(bank);
                    const std::vector<AddedImage> images = Paint(car, heading);
                    for (const AddedImage& added : images)
                        named.Add(added.image);
                    // A pose one past the tables has to come back empty. Spinning cars and types
                    // whose shape is VehicleShapeCount are exempt, but their images have gone into
                    // named like the rest and still have to pass its check.
                    if (pitch > VehiclePitchHighest || bank > VehicleBankHighest) {
                        ASSERT_TRUE(images.empty() ||
                                    VehicleShapeOf(uint8_t(type)) == VehicleShapeSpinningCar ||
                                    VehicleShapeOf(uint8_t(type)) == VehicleShapeCount)
                            << "type " << type << " pitch " << pitch << " bank " << bank;
                    }
                }
    named.Check(CarKinds(), "cars by pose");
}

// Restraints, frames and riders at every heading, level and on a slope, with the rotations.
TEST_F(VehiclePaintTest, SweepOfRestraintFrameAndRidersNamesOnlyCarImages) {
    NamedImages named;
    Entity& car = Car(0);
    VehicleFields& fields = VehicleOf(car);
    const uint8_t restraints[] = {0, 0x3f, 0x40, 0x80, 0xc0, 0xff};
    const uint8_t frames[] = {0, 1, 7, 8, 200};
    const uint8_t riders[] = {0, 1, 3, 8, 32, 255};
    for (int type = 0; type < VehicleTypeCount; type++)
        for (uint8_t restraint : restraints)
            for (uint8_t frame : frames)
                for (uint8_t seated : riders)
                    for (uint8_t pitch : {0, 1})
                        for (int heading = 0; heading < 32; heading += 3) {
                            fields.vehicleType = uint8_t(type);
                            fields.restraintPosition = restraint;
                            // Type 0 goes by animationFrame and the type 34 cabin by swingFrame,
                            // so both get the value and a frame such as 200 reaches whichever one
                            // a type reads.
                            fields.animationFrame = frame;
                            fields.swingFrame = frame;
                            fields.ridersSeated = seated;
                            VehiclePitch(car) = pitch;
                            VehicleBank(car) = 0;
                            // Headings go up by 3, so their low two bits give rotations 0, 3, 2, 1
                            // and then repeat: all four are covered without a loop of their own.
                            CurrentRotation = uint8_t(heading & 3);
                            for (const AddedImage& added : Paint(car, uint8_t(heading)))
                                named.Add(added.image);
                        }
    named.Check(CarKinds(), "cars by restraint, frame and riders");
}

TEST_F(VehiclePaintTest, SpriteIndexFollowsPitchBankAndHeading) {
    struct Case {
        const char* name;
        uint8_t pitch, bank, d;
        int index;
    };
    // Here d counts sixteen headings to the turn, and -1 means no sprite. Sums show how a row is
    // found: pitch 52 in slot 3 starts at 0x14C + 3 * 4, and pitch 55 in slot 7 at heading 8 is
    // 0x14C + 7 * 4 + 8 / 4, since those rows hold one sprite for each quarter turn.
    const Case cases[] = {
        {"level, heading 5", 0, 0, 5, 5},
        {"level pitch 44 counts as level", 44, 0, 3, 3},
        {"banked 1, cardinal", 0, 1, 4, 0x51},
        {"banked 1, diagonal", 0, 1, 6, 0x17D},
        {"banked 3, cardinal", 0, 3, 8, 0x56},
        {"banked 2", 0, 2, 7, 0x37},
        {"banked 4", 0, 4, 9, 0x49},
        {"banked 7", 0, 7, 12, 0xBC + 8 + 3},
        {"pitch 3, cardinal", 3, 0, 4, 0x10 + 8 + 2},
        {"pitch 10 of a loop", 10, 0, 8, 0x80 + 4 + 2},
        {"pitch 30 of a corkscrew", 30, 0, 12, 0xE4 + 24 + 3},
        {"pitch 3, diagonal", 3, 0, 5, 0x155},
        {"pitch 7, diagonal", 7, 0, 9, 0x166},
        {"pitch 2, diagonal table", 2, 0, 3, 106},
        {"pitch 6, diagonal table", 6, 0, 11, 124},
        {"pitch 4, diagonal table", 4, 0, 15, 319},
        {"pitch 1, the fourth table", 1, 0, 1, 320},
        {"pitch 50 in slot 0", 50, 0, 4, 0x14C + 1},
        {"pitch 52 in slot 3", 52, 0, 0, 0x14C + 12},
        {"pitch 54 in slot 5", 54, 0, 0, 0x14C + 20},
        {"pitch 55 in slot 7", 55, 0, 8, 0x14C + 28 + 2},
        {"pitch 56 draws nothing", 56, 0, 0, -1},
        {"sloped and banked, pitch 1, bank 1", 1, 1, 4, 0x58 + 1},
        {"sloped and banked, pitch 2, bank 3", 2, 3, 0, 0x58 + 8 + 4},
        {"diagonal sloped and banked, pitch 50, bank 1", 50, 1, 2, 0x16C},
        {"bank 15 draws nothing", 0, 15, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VehicleSpriteIndex(c.pitch, c.bank, c.d), c.index) << c.name;
}

TEST_F(VehiclePaintTest, RecordsRestraintsRidersAndTheTypesThatDrawNothing) {
    const VehicleImageBoxEntry& entry = VehicleImageBoxTable[0];
    Entity& car = Car(0);
    VehicleFields& fields = VehicleOf(car);

    // Heading 5 (image direction 10) uses record 5.
    std::vector<AddedImage> images = Paint(car, 10);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, ImageIdWithTwoRemaps(entry.records[5].image, 5, 9));
    EXPECT_EQ(images[0].interactionKind, PaintKindEntity);

    // Heading 4 with restraints 0x80: restraint image [1][1] in record 4's box.
    fields.restraintPosition = 0x80;
    images = Paint(car, 8);
    // Still one image: the restraint picture takes the place of the body and is not laid over it.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image & ImageNumberMask, entry.restraint[1][1]);
    fields.restraintPosition = 0;

    struct RiderCase {
        uint8_t seated;
        uint8_t zoom;
        size_t pairs;
    };
    // Riders are drawn in pairs, an odd one rounding up: 3 riders give 2 pairs, at one and two
    // riderSteps past the body's image. Type 0 stops at 4 pairs, so 255 riders look like 8, and at
    // zoom 2 riders are left out while the body stays.
    for (const RiderCase& c : {RiderCase{0, 0, 0}, RiderCase{1, 0, 1}, RiderCase{3, 0, 2}, RiderCase{8, 0, 4},
                               RiderCase{8, 1, 4}, RiderCase{8, 2, 0}, RiderCase{255, 0, 4}}) {
        fields.ridersSeated = c.seated;
        images = Paint(car, 0, c.zoom);
        ASSERT_EQ(images.size(), 1 + c.pairs) << int(c.seated) << " riders at zoom " << int(c.zoom);
        for (size_t pair = 0; pair < c.pairs; pair++)
            EXPECT_EQ(images[1 + pair].image & ImageNumberMask,
                      entry.records[0].image + entry.riderStep * (pair + 1));
    }

    // The car still has 255 riders from the last case, so an empty result shows that no rider
    // images are added without a body either.
    for (uint8_t type : {47, 48, 49, 50, 51, 52, 53, 54, 58, 59, 61, 255}) {
        fields.vehicleType = type;
        EXPECT_TRUE(Paint(car, 0).empty()) << "type " << int(type);
    }
    // A frame past the set's frames draws nothing, never a neighbour's image.
    fields.vehicleType = 0;
    // Type 0 had to be put back first, since type 255 would draw nothing whatever the frame.
    fields.animationFrame = 1;
    EXPECT_TRUE(Paint(car, 0).empty());
}

TEST_F(VehiclePaintTest, RidersWearTheirOwnShirtsAndAnEmptySeatItsColourByte) {
    Entity& car = Car(0);
    VehicleFields& fields = VehicleOf(car);
    Entity* guest = EntityAllocate(0);
    ASSERT_NE(guest, nullptr);
    guest->type = EntityTypePerson;
    PersonOf(*guest).tshirtColour = 17;
    fields.riders[1] = guest->index;
    // Seats 0 and 1 share the one rider image. Seat 0 is empty and gives its colour byte 3 as the
    // first remap; seat 1 holds the guest, whose shirt 17 has to win over the byte 1 that Car
    // wrote there.
    fields.riderColours[0] = 3;
    fields.ridersSeated = 2;
    const std::vector<AddedImage> images = Paint(car, 0);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[1].image & ~ImageNumberMask, ImageIdWithTwoRemaps(0, 3, 17));
}

TEST_F(VehiclePaintTest, WreckSpinningCarsCabinsSplashAndWake) {
    Entity& car = Car(0);
    VehicleFields& fields = VehicleOf(car);

    car.flags = VehicleEntityFlagWreck;
    fields.animationFrame = 6;
    EXPECT_EQ(ImageNumbers(Paint(car, 0)), std::vector<uint32_t>{WreckImageFirst + 6});
    fields.animationFrame = 8;
    EXPECT_TRUE(Paint(car, 0).empty());
    car.flags = 0;
    fields.animationFrame = 0;

    // Spinning: a spin frame of 5 at pitch 0 takes record 1, plus the spin frame the type adds.
    fields.vehicleType = 7;
    // The spin frame is the angle in steps of 4096, so this is frame 5; its low two bits, 5 & 3,
    // give record 1.
    fields.swingAngle = 5 << 12;
    fields.swingFrame = 2;
    fields.ridersSeated = 8;
    const VehicleImageBoxEntry& spinning = VehicleImageBoxTable[7];
    std::vector<uint32_t> numbers = ImageNumbers(Paint(car, 0));
    // The second pair sits half a turn of sixteen frames from the first, at 5 + 8 = 13. The
    // expected offsets fit frame / 4 + 1 riderSteps: 5 gives 2 and 13 gives 4.
    ASSERT_EQ(numbers.size(), 3u) << "type 7 draws two rider pairs at most";
    EXPECT_EQ(numbers[0], spinning.records[1].image + 2u);
    EXPECT_EQ(numbers[1], numbers[0] + spinning.riderStep * 2u) << "frame 5 has bit 2 set";
    EXPECT_EQ(numbers[2], numbers[0] + spinning.riderStep * 4u) << "frame 13 has bits 2 and 3 set";
    fields.vehicleType = 44;
    EXPECT_EQ(Paint(car, 0).size(), 5u) << "type 44 draws four";
    // Flipping bit 3 turns heading 2 to the opposite heading 10, so the expected index is 10 * 4 +
    // 1 + 52 = 93.
    EXPECT_EQ(VehicleSpinSpriteIndex(7, 6, 2, 1), (2 ^ 8) * 4 + 1 + 0x34) << "pitch 6 mirrors pitch 2";

    // Cabins: two images, riders on the whoa belly only.
    fields.vehicleType = 31;
    fields.restraintPosition = 0x40;
    fields.ridersSeated = 3;
    numbers = ImageNumbers(Paint(car, 8)); // quarter heading 1
    EXPECT_EQ(numbers, (std::vector<uint32_t>{0x7C2C, 0x7C2B, 0x7C31 + 1 * 3 + 1, 0x7C31 + 2 * 3 + 1}));
    // Three riders are still seated from the case before, so getting two images also shows that
    // this type adds none for them.
    fields.vehicleType = 34;
    fields.restraintPosition = 0;
    fields.swingFrame = 3;
    EXPECT_EQ(ImageNumbers(Paint(car, 0)), (std::vector<uint32_t>{0x7DDE, 0x7DDF}));
    fields.swingFrame = 11;
    EXPECT_TRUE(Paint(car, 0).empty()) << "a swing frame past the cabin's images";

    // Splash on the water splash piece behind a fast first car; a wake on the level heading.
    Entity& front = Car(2);
    Entity& behind = Car(2);
    behind.kind = VehicleKindTail;
    VehicleOf(behind).carAhead = front.index;
    // The speed goes to the front car while the car behind is the one painted: the splash depends
    // on the car reached by walking carAhead.
    VehicleOf(front).velocity = 0x60000;
    // The piece number sits above two direction bits, so this is piece 117 in direction 0.
    VehicleOf(behind).trackTypeAndDirection = 117 << 2;
    VehicleOf(behind).trackProgress = 60;
    // The splash frame is half the step counter, 6 / 2 = 3. The boat below is painted at the same
    // step and so shows frame 3 of its own images.
    GameState.stepCounter = 6;
    numbers = ImageNumbers(Paint(behind, 0));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1], SplashImageFirst + 3);
    VehicleOf(front).ride = 7; // another ride's car ahead: the walk stops, no splash
    EXPECT_EQ(Paint(behind, 0).size(), 1u);

    Entity& boat = Car(45);
    // A negative speed has to raise a wake as well. Direction 8 is an exact quarter turn; one step
    // on, at 9, the boat is drawn alone.
    VehicleOf(boat).velocity = -0x60000;
    boat.direction = 8;
    numbers = ImageNumbers(Paint(boat, 8));
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1], SplashImageFirst + 8 + 3);
    boat.direction = 9;
    EXPECT_EQ(Paint(boat, 9).size(), 1u);
}

} // namespace
