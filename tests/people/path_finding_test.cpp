// How guests choose their way: the search toward a goal and its memory of junctions.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/footpath.h"
#include "people/guest_fixture.h"
#include "people/path_walking.h"

namespace {

using namespace guest_fixture;
using namespace park_builder;

constexpr uint8_t Height = 4;
constexpr uint8_t Tarmac = 1;

// A row along y = 20 from x = 15 to 25 and a branch down from (20, 21) to (20, 25); the guest
// stands on the junction (20, 20).
Entity& GuestAtTJunction() {
    FlatParkLay({.height = Height});
    RidesAndNamesClear();
    EXPECT_TRUE(PathLineBuild({15, 20}, {25, 20}, Height, Tarmac));
    EXPECT_TRUE(PathLineBuild({20, 21}, {20, 25}, Height, Tarmac));
    Entity& guest = GuestInside({20, 20}, Height);
    PersonOf(guest).footing = 0;
    return guest;
}

PathGoal GoalAt(Tile tile) {
    return {World(tile.x), World(tile.y), Height, false};
}

TEST(PathFind, TJunctionHeadsForEachGoal) {
    struct Case {
        Tile goal;
        int direction;
    };
    const Case cases[] = {{{15, 20}, 0}, {{20, 25}, 1}, {{25, 20}, 2}, {{24, 25}, 1}, {{16, 21}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.x * 100 + c.goal.y);
        Entity& guest = GuestAtTJunction();
        EXPECT_EQ(PathFindDirection(guest, GoalAt(c.goal)), c.direction);
    }
}

TEST(PathFind, AJunctionRevisitedForOneGoalOffersEachWayOnce) {
    Entity& guest = GuestAtTJunction();
    // A goal no path reaches: every way looks alike.
    const PathGoal goal = GoalAt({60, 60});
    std::set<int> tried;
    for (int visit = 0; visit < 3; visit++)
        tried.insert(PathFindDirection(guest, goal));
    EXPECT_EQ(tried, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(PathFindDirection(guest, goal), -1) << "every way tried: none is left to offer";
    EXPECT_EQ(PathFindDirection(guest, goal), -1) << "and the memory is not refilled";

    // Another goal starts the memory afresh: the best way again.
    EXPECT_EQ(PathFindDirection(guest, GoalAt({20, 25})), 1);
    EXPECT_EQ(PathFindDirection(guest, GoalAt({20, 25})), 0) << "the way taken is not offered again";
}

TEST(PathFind, APlazaDecisionStaysUnderTheCapAndHeadsForItsGoal) {
    FlatParkLay({.height = Height, .ownedFirst = 5, .ownedLast = 60});
    RidesAndNamesClear();
    for (int y = 30; y < 50; y++)
        ASSERT_TRUE(PathLineBuild({30, y}, {49, y}, Height, Tarmac));
    // A walk leaves the plaza's far corner.
    ASSERT_TRUE(PathLineBuild({49, 29}, {49, 20}, Height, Tarmac));
    Entity& guest = GuestInside({30, 40}, Height);
    PersonOf(guest).footing = 0;
    const int direction = PathFindDirection(guest, GoalAt({49, 20}));
    EXPECT_LE(PathSearchNodesVisited, PathSearchNodeCap);
    EXPECT_GT(PathSearchNodesVisited, 0);
    EXPECT_TRUE(direction == 3 || direction == 2) << "towards the walk (smaller y) or into the plaza";
    EXPECT_NE(direction, 1) << "not away from the goal";
}

} // namespace
