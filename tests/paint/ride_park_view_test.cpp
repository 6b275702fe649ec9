// A park built as a player builds it (a coaster with riders in its train, a merry-go-round, a
// stall, guests walking and queuing, a handyman), seen in all four rotations: drawn without a
// fault, and a click on each track tile, each car, each person and the carousel's structure picks
// what it shows.
#include <gtest/gtest.h>

#include <vector>

#include "../people/guest_fixture.h"
#include "core/entity.h"
#include "core/game_state_image.h"
#include "core/map.h"
#include "gfx/image_table.h"
#include "paint/screen_pick.h"
#include "paint/viewport_render.h"
#include "people/guest.h"
#include "people/person.h"
#include "rides/ride.h"
#include "rides/ride_commands.h"
#include "rides/track.h"
#include "rides/vehicle.h"
#include "support/game_data.h"
#include "support/park_builder.h"
#include "ride_paint_fixture.h"
#include "ridepaint/path_track.h"

namespace {

using park_builder::Tile;
using park_builder::World;

// Builds one park with a coaster, a carousel and a stall, then checks that clicking on something
// drawn finds that very thing. Each test turns the map through the four rotations, points the
// global viewport slot at the same tile, renders, and converts world points to screen points to
// hand to the picker. Answers are compared by the address of the map element or entity, so hitting
// a neighbouring tile of the same ride doesn't count. These constants are tile coordinates, which
// World turns into world units.
constexpr int FlatRideX = 20, FlatRideY = 14;
constexpr int StallX = 34, StallY = 23;
constexpr int ViewWidth = 1024, ViewHeight = 768;

class RideParkViewTest : public ::testing::Test {
  protected:
    // The order matters: a ride is created before its track is placed, the carousel gets its doors
    // before it opens, and riders come last because they need the trains. A fatal failure here
    // makes gtest skip the test body, though TearDown still runs.
    void SetUp() override {
        LoadGameDataForTest();
        ASSERT_TRUE(park_builder::ParkWithRideBuild(park));
        // Four height units, the same level as the height of 4 at which the people test puts its
        // guests.
        const int32_t land = 4 * HeightUnitWorldZ;
        ASSERT_TRUE(park_builder::RideOfTypeBuild(RideTypeMerryGoRound, carousel));
        ASSERT_NE(TrackPiecePlaceSend(World(FlatRideX), World(FlatRideY), land, carousel, 123, 0, false, 0,
                                      GameCommandFlagApply),
                  GameCommandFailure);
        // Both doors lie two tiles from the carousel's middle in y, which puts them just outside
        // its block of nine tiles.
        ASSERT_TRUE(park_builder::RideEntranceExitBuild(carousel, {FlatRideX - 1, FlatRideY + 2},
                                                        EntranceKindRideEntrance, 3));
        ASSERT_TRUE(park_builder::RideEntranceExitBuild(carousel, {FlatRideX + 1, FlatRideY + 2},
                                                        EntranceKindRideExit, 3));
        ASSERT_TRUE(park_builder::RideStatusSet(carousel, RideStatusOpen));
        ASSERT_TRUE(park_builder::RideOfTypeBuild(RideTypeIceCreamStall, stall));
        ASSERT_NE(TrackPiecePlaceSend(World(StallX), World(StallY), land, stall, 118, 0, false, 0,
                                      GameCommandFlagApply),
                  GameCommandFailure);
        ASSERT_TRUE(park_builder::RideStatusSet(stall, RideStatusOpen));
        SeatRiders();
    }
    void TearDown() override {
        // Viewports and rotation are globals that outlive the fixture, so they are cleared here to
        // keep one test's view out of the next.
        for (ViewportRecord& slot : ViewportArray)
            slot = {};
        CurrentRotation = 0;
    }

    // Riders in every seat of the coaster's cars and of the carousel, each in a shirt of its own.
    void SeatRiders() {
        // The count runs on from car to car and from the coaster to the carousel, so shirts differ
        // for the first 27 riders; the 28th gets colour 0 again.
        uint8_t colour = 0;
        for (uint8_t ride : {park.ride, carousel}) {
            // Only the first train of each ride is filled.
            Entity* first = VehicleGet(RideGet(ride)->vehicles[0]);
            ASSERT_NE(first, nullptr) << "ride " << int(ride) << " has a train";
            TrainForEachCar(*first, [&](Entity& car) {
                VehicleFields& fields = VehicleOf(car);
                // The seats byte is masked to get the count, then capped at 8, so the loop below
                // writes at most riders[0] to riders[7].
                const int seats = std::min<int>(fields.seats & VehicleSeatsMask, 8);
                for (int seat = 0; seat < seats; seat++) {
                    Entity* rider = EntityAllocate(0);
                    ASSERT_NE(rider, nullptr);
                    rider->type = EntityTypePerson;
                    PersonOf(*rider).tshirtColour = uint8_t(colour++ % 27);
                    // The car refers to its rider by entity index. The rider is given no map
                    // position here.
                    fields.riders[seat] = rider->index;
                }
                // Must agree with the number of rider entries just filled.
                fields.ridersSeated = uint8_t(seats);
                // Cars of both rides go into the list; the track test skips the carousel's.
                cars.push_back(&car);
            });
        }
    }

    // Rotation is set first because the entities' screen bounds and the centring both depend on
    // it. The viewport is made at view position 0, 0 and then moved, since centring needs its
    // size. Each call reuses slot 0, so a reference from an earlier call shows the new view.
    ViewportRecord& ViewOn(uint8_t rotation, int tileX, int tileY) {
        CurrentRotation = rotation;
        EntitiesScreenBoundsRefresh();
        ViewportRecord& viewport = ViewportArray[0];
        viewport = ViewportMake(0, 0, ViewWidth, ViewHeight, 0, 0, 0);
        const ViewPoint origin = ViewportCentreOnMap(viewport, World(tileX), World(tileY), 16);
        viewport.viewX = int16_t(origin.x);
        viewport.viewY = int16_t(origin.y);
        return viewport;
    }

    // Subtracting the view origin is enough only because ViewOn makes a viewport at screen 0, 0
    // with zoom 0. For example, view x 300 with viewX -212 gives screen x 512. The viewport must
    // belong to the current rotation.
    static ViewPoint ScreenPointOf(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z) {
        const ViewPoint view = MapPointToView(x, y, z, CurrentRotation);
        return {view.x - viewport.viewX, view.y - viewport.viewY};
    }

    // Whether a click somewhere on the thing (at one of a few points around x, y, z) picks it: the
    // things in front of it may cover any one point.
    template <typename Picked>
    bool PicksSomewhere(const ViewportRecord& viewport, int32_t x, int32_t y, int32_t z, uint8_t kind,
                        Picked picked) const {
        // Offsets are in world units: the point itself, four diagonals at the same height, four
        // sideways steps raised by 4, then straight up by 8. From a tile's middle at 16, the
        // diagonals reach 8 and 24, still inside the 32-unit tile.
        constexpr int8_t Around[][3] = {{0, 0, 0}, {8, 8, 0},  {-8, -8, 0}, {8, -8, 0}, {-8, 8, 0},
                                        {4, 0, 4}, {-4, 0, 4}, {0, 4, 4},   {0, -4, 4}, {0, 0, 8}};
        for (const auto& d : Around) {
            const ViewPoint at = ScreenPointOf(viewport, x + d[0], y + d[1], z + d[2]);
            if (picked(ScreenPick(at.x, at.y, PickOnly(PickIgnoreKind(kind))))) return true;
        }
        return false;
    }

    park_builder::RidePark park;
    uint8_t carousel = 0, stall = 0;
    // Pointers into the entity store, not owned; SeatRiders fills the list.
    std::vector<Entity*> cars;
};

TEST_F(RideParkViewTest, EachTrackTileCarAndTheCarouselPicksItselfInEveryRotation) {
    std::vector<uint8_t> pixels(size_t(ViewWidth) * ViewHeight);
    // The rendered pixels are not compared with anything; the render is there to exercise drawing,
    // and the picks do the checking.
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        ViewportRecord& viewport = ViewOn(rotation, 27, 18);
        ViewportRender(viewport, {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});

        int tracks = 0;
        for (int tileY = 10; tileY < 26; tileY++)
            for (int tileX = 10; tileX < 36; tileX++)
                for (MapElement* record = MapTileFirst(tileX, tileY); record != nullptr; record++) {
                    MapElement& element = *record;
                    // Only this flag ends the walk over a tile's elements: stepping the record
                    // never makes it null, so the null test covers just a tile without a first
                    // element. Every path through the body must therefore break on it, or the walk
                    // runs on past the tile.
                    const bool last = element.IsLastForTile();
                    if (element.Type() != MapElementTypeTrack) {
                        if (last) break;
                        continue;
                    }
                    const bool flat = element.TrackRide() == carousel;
                    tracks++;
                    const auto itself = [&](const PickResult& pick) { return pick.object.element == &element; };
                    if (!flat && PathTrackModuleOf(GameState.rideArray[element.TrackRide()].type) != nullptr) {
                        // Track drawn along its cars' line is found on that line; a tile it does not
                        // cross shows nothing.
                        const std::vector<ViewPoint> line =
                            ride_paint::PiecePoints(element, World(tileX), World(tileY), rotation);
                        // An empty line counts as found, so a tile without points passes.
                        // Otherwise one hit is enough, and no further picks are made after it.
                        bool found = line.empty();
                        for (const ViewPoint& point : line)
                            found = found || itself(ScreenPick(point.x - viewport.viewX, point.y - viewport.viewY,
                                                               PickOnly(PickIgnoreKind(PaintKindRide))));
                        EXPECT_TRUE(found) << "tile " << tileX << ", " << tileY << " piece "
                                           << int(element.TrackType()) << " in rotation " << int(rotation);
                        if (last) break;
                        continue;
                    }
                    // The carousel's tiles, and track with no path module such as a stall, are
                    // clicked around the tile's middle, just above the element's base.
                    EXPECT_TRUE(PicksSomewhere(
                        viewport, World(tileX) + 16, World(tileY) + 16,
                        element.baseHeight * HeightUnitWorldZ + (flat ? 1 : 2), PaintKindRide,
                        [&](const PickResult& pick) { return pick.object.element == &element; }))
                        << "tile " << tileX << ", " << tileY << " piece " << int(element.TrackType())
                        << " in rotation " << int(rotation);
                    if (last) break;
                }
        // Keeps the loop from passing with nothing checked. The sum is 20, so each rotation must
        // meet at least 21 track elements.
        EXPECT_GT(tracks, 9 + 1 + 10) << "the carousel's tiles, the stall's and the oval's";

        for (Entity* car : cars) {
            const bool carouselCar = VehicleOf(*car).ride == carousel;
            // The carousel's vehicle is checked through its structure below instead.
            if (carouselCar) continue;
            EXPECT_TRUE(PicksSomewhere(viewport, car->x, car->y, car->z + 3, PaintKindEntity,
                                       [&](const PickResult& pick) { return pick.object.entity == car; }))
                << "car " << car->index << " in rotation " << int(rotation);
        }
        // The middle of the carousel's centre tile, raised 24 above the height of 16 that ViewOn
        // centres on. This is a single click, with no search around it.
        const ViewPoint middle =
            ScreenPointOf(viewport, World(FlatRideX) + 16, World(FlatRideY) + 16, 16 + 24);
        const PickResult pick = ScreenPick(middle.x, middle.y, PickOnly(PickIgnoreKind(PaintKindEntity)));
        EXPECT_EQ(pick.object.entity, VehicleGet(RideGet(carousel)->vehicles[0]))
            << "the carousel's structure picks its vehicle in rotation " << int(rotation);
    }
}

// Guests let in on the row and the queue walk and queue for a while; a handyman stands on the
// row. Each person in the view is picked by a click on its figure, whatever it carries.
TEST_F(RideParkViewTest, EachGuestAndTheHandymanPicksItselfInEveryRotation) {
    const uint8_t height = 4;
    std::vector<Entity*> people;
    // Every second path tile gets a guest, and below every queue tile does.
    for (size_t i = 0; i < park.path.size(); i += 2)
        people.push_back(&guest_fixture::GuestInside(park.path[i], height));
    for (const Tile& tile : park.queue)
        people.push_back(&guest_fixture::GuestInside(tile, height));
    // All movement happens before the first view, so the four rotations look at the same standing
    // positions.
    for (int step = 0; step < 160; step++)
        guest_fixture::Step();
    // Staff are hired through their window; here one is put on the row as hiring would leave it.
    Entity* handyman = EntityAllocate(0);
    // Created after the steps, so none of them moves him from where he is put.
    ASSERT_NE(handyman, nullptr);
    handyman->type = EntityTypePerson;
    PersonRecord& fields = PersonOf(*handyman);
    fields.personKind = PersonKindStaff;
    fields.spriteType = 1;
    fields.tshirtColour = 3;
    fields.trousersColour = 3;
    fields.action = PersonActionNone;
    const Tile row = park.path.front();
    // Off the tile's middle, at 8 and 24 from its corner.
    EntityMove(*handyman, int16_t(World(row.x) + 8), int16_t(World(row.y) + 24),
               int16_t(height * HeightUnitWorldZ));
    people.push_back(handyman);

    std::vector<uint8_t> pixels(size_t(ViewWidth) * ViewHeight);
    // Counts sightings, not people: someone in view in all four rotations adds 4.
    int seen = 0;
    for (uint8_t rotation = 0; rotation < 4; rotation++) {
        ViewportRecord& viewport = ViewOn(rotation, 27, 18);
        ViewportRender(viewport, {pixels.data(), 0, 0, ViewWidth, ViewHeight, 0, 0});
        for (Entity* person : people) {
            // The steps may have changed an entity since its pointer was kept, so type and
            // position are looked at again before it is expected on screen.
            if (person->type != EntityTypePerson || person->x == EntityOffMap) continue;
            const ViewPoint at = ScreenPointOf(viewport, person->x, person->y, person->z);
            // Judged by the feet; the right and bottom edges are exclusive, so x 1023 is in view
            // and 1024 is not.
            if (at.x < 0 || at.y < 0 || at.x >= ViewWidth || at.y >= ViewHeight) continue;
            seen++;
            bool picked = false;
            // Heights above the feet, within the paint box of a person, which runs from 3 to 14
            // above them. One hit is enough, as something in front may cover the rest.
            for (int up : {4, 7, 10, 12}) {
                const ViewPoint point = ScreenPointOf(viewport, person->x, person->y, person->z + up);
                picked =
                    picked ||
                    ScreenPick(point.x, point.y, PickOnly(PickIgnoreKind(PaintKindEntity))).object.entity ==
                        person;
            }
            EXPECT_TRUE(picked) << "person " << person->index << " sprite type "
                                << int(PersonOf(*person).spriteType) << " at " << person->x << ", "
                                << person->y << " in rotation " << int(rotation);
        }
    }
    // Guards against every person being skipped: 24 sightings, or six per rotation on average.
    EXPECT_GE(seen, 4 * 6) << "guests and the handyman are in the view";
}

} // namespace
