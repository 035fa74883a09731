// The waypoint lists as the move-to behaviours rate them and the generators read them: reach radii, when a
// point counts as reached or passed, the urgencies with and without strategic areas, the patrol rounds, the
// aircraft boxes, the beach landings' switch from approach to beach, and the makers the module fills.
#include "game/ai/orders/WaypointLists.h"
#include "core/Random.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/strategic/AILandingZone.h"
#include "game/ai/strategic/AIStrategicObjectManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AILandingZone;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObjectManager;
using quor::tal2::Pos2;
using Points = std::list<Pos3>;

// A bot of side 1 whose one adjustable value is the removal distance, which the move-to lists add
// to their rounded radius. The 0.5 default turns a radius of 5 into a reach of 5.5; tests that
// want whole numbers set it to 0.
struct ListBot : Bot {
    int getPlayerId() override { return 1; }
    AIPlayer* getPlayer() override { return nullptr; }
    bool isDeactivated() override { return false; }
    int getSide() override { return 1; }
    int getBotId() override { return 0; }
    float getMaxPathPosRemovalDistance() override { return removal; }
    float removal = 0.5f;
};

class WaypointListsTest : public ::testing::Test {
protected:
    // The object manager is shared by the whole program, so areas made by one test would otherwise
    // still be there, under the same names, for the next.
    ~WaypointListsTest() override { areas().reset(); }
    static AIStrategicObjectManager& areas() { return *aiStrategicObjectManagerImpl(); }
    // An area from (x - 10, -10) to (x + 10, 10), with radius sqrt(200) for both sides.
    AIStrategicArea* area(const std::string& name, float x, StatusMap::Status status) {
        // The second point is the centre, not the opposite corner. For x = 100 the corner (90,
        // -10) and centre (100, 0) span up to (110, 10), and the radius is the half diagonal,
        // sqrt(10^2 + 10^2).
        EXPECT_TRUE(areas().create(name, Pos2(x - 10.0f, -10.0f), Pos2(x, 0.0f), 1.0f, ""));
        AIStrategicArea* made = areas().getStrategicArea(name);
        // Set for side 1 because that is the side ListBot reports; the urgencies below depend on
        // the status that side sees.
        made->setStatus(1, status);
        return made;
    }

    ListBot bot;
};

TEST_F(WaypointListsTest, KindsRadiiAndStartingFlags) {
    AILandingZone zone("beach", 0, Pos2(0.0f, 0.0f), Pos2(20.0f, 20.0f), LZXMin);
    const Points one{Pos3(1.0f, 0.0f, 1.0f)};
    struct Case {
        std::unique_ptr<WaypointList> list;
        int id;
        float radius;
    };
    std::vector<Case> cases;
    // Move-to and patrol lists raise a small radius to 5 but keep a larger one such as 12, while
    // the altitude lists take even 0.5 as given. The landing list reports 10 although 3 was asked
    // for.
    cases.push_back({std::make_unique<WPMoveTo>(3.0f, 0u, one, -1), WPKMoveTo, 5.0f});
    cases.push_back({std::make_unique<WPMoveTo>(12.0f, 0u, one, -1), WPKMoveTo, 12.0f});
    cases.push_back({std::make_unique<WPPatrol>(3.0f, 0u, one), WPKPatrol, 5.0f});
    cases.push_back({std::make_unique<WPBeachLanding>(&zone, 3.0f, 0, nullptr), WPKBeachLanding, 10.0f});
    cases.push_back({std::make_unique<WPMoveToBeachLanding>(&zone, 3.0f, 0, 0, std::list<AreaPoint>{}, nullptr),
        WPKMoveToBeachLanding, 5.0f});
    cases.push_back({std::make_unique<WPAltitudeMoveTo>(2.0f, 1.0f, 0.5f, 0u, one), WPKAltitudeMoveTo, 2.0f});
    cases.push_back({std::make_unique<WPAltitudePatrol>(0.5f, 1.0f, 0.5f, 0u, one), WPKAltitudePatrol, 0.5f});
    cases.push_back({std::make_unique<WPEmpty>(Pos3(0.0f, 0.0f, 0.0f)), WPKEmpty, 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.list->getId(), c.id);
        EXPECT_FLOAT_EQ(c.list->getWayPointRadius(), c.radius);
        EXPECT_TRUE(c.list->getGoalChanged()) << "a new list's first goal is to be planned";
        EXPECT_FALSE(c.list->getFinished());
        EXPECT_FALSE(c.list->getWayPointError());
    }
}

TEST_F(WaypointListsTest, MoveToLastPointWithoutArea) {
    WPMoveTo empty(5.0f, 0u, Points{}, -1);
    Pos3 goal;
    EXPECT_FALSE(empty.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(empty.getUrgency(Pos3(0.0f, 0.0f, 0.0f), &bot), 0.0f);
    EXPECT_TRUE(empty.getFinished());

    // R = ceil(5) + 0.5 = 5.5; height does not count.
    struct Case {
        float x;
        float urgency;
        bool finished;
    };
    // With R = 5.5 the urgency is the squared distance over (2R)^2 = 121, capped at 1, and 0
    // within R. Finished has a wider limit, 2R^2 = 60.5: at 7 the square 49 is under it, at 7.9
    // the square 62.41 is not. So a list can be finished while its urgency is still above 0, as at
    // 6 and 7.
    for (const Case& c : {Case{4.0f, 0.0f, true}, Case{7.0f, 49.0f / 121.0f, true}, Case{7.9f, 62.41f / 121.0f, false},
             Case{30.0f, 1.0f, false}, Case{6.0f, 0.297521f, true}}) {
        SCOPED_TRACE(c.x);
        // Each case gets its own list, so a finished flag from one distance can't carry over to
        // the next.
        WPMoveTo list(5.0f, 0u, Points{Pos3(0.0f, 0.0f, 0.0f)}, -1);
        EXPECT_NEAR(list.getUrgency(Pos3(c.x, 40.0f, 0.0f), &bot), c.urgency, 1e-5f);
        EXPECT_EQ(list.getFinished(), c.finished);
        EXPECT_EQ(list.getCoords().size(), 1u) << "the last point stays";
    }
    // The radius is rounded up: 5.2 reaches 6 + 0.5.
    WPMoveTo rounded(5.2f, 0u, Points{Pos3(0.0f, 0.0f, 0.0f)}, -1);
    // 6.2 squared is 38.44, below 6.5^2 = 42.25. Without the rounding the reach would be 5.7,
    // whose square 32.49 is too small, and the urgency would not be 0.
    EXPECT_FLOAT_EQ(rounded.getUrgency(Pos3(6.2f, 0.0f, 0.0f), &bot), 0.0f);
    EXPECT_TRUE(rounded.getFinished());
    WPMoveTo near(5.0f, 0u, Points{Pos3(0.0f, 0.0f, 0.0f)}, -1);
    // The first call, at 11, gives 121 / 121 = 1; the second, on the same list, falls to 0. The
    // urgency follows the bot's present position, and the last point remains a goal even when
    // reached.
    near.getUrgency(Pos3(11.0f, 0.0f, 0.0f), &bot);
    EXPECT_NEAR(near.getUrgency(Pos3(1.0f, 0.0f, 0.0f), &bot), 0.0f, 1e-6f);
    EXPECT_TRUE(near.getGoalPoint(goal));

    // A blocked point without an area gives no urgency; reaching it clears the block.
    WPMoveTo blocked(5.0f, 0u, Points{Pos3(0.0f, 0.0f, 0.0f)}, -1);
    blocked.setWayPointError(true);
    // Unblocked, a distance of 9 would give 81 / 121, so the 0 comes from the error flag, which
    // stays up while the point is out of reach.
    EXPECT_FLOAT_EQ(blocked.getUrgency(Pos3(9.0f, 0.0f, 0.0f), &bot), 0.0f);
    EXPECT_TRUE(blocked.getWayPointError());
    EXPECT_FLOAT_EQ(blocked.getUrgency(Pos3(1.0f, 0.0f, 0.0f), &bot), 0.0f);
    EXPECT_FALSE(blocked.getWayPointError());
}

TEST_F(WaypointListsTest, MoveToLastPointInArea) {
    const int hostile = area("hostile", 100.0f, StatusMap::Hostile)->getId();
    const int owned = area("owned", 200.0f, StatusMap::Owned)->getId();
    // The limits become 25 for reaching, 50 for finishing and 100 as the divisor of the urgency,
    // all squared.
    bot.removal = 0.0f;  // R = 5

    WPMoveTo attack(5.0f, 0u, Points{Pos3(100.0f, 0.0f, 0.0f)}, hostile);
    // The bot stands inside the hostile area, yet that does not settle the point as it does in an
    // owned one: 64 is beyond 25, so the ratio 0.64 counts, doubled to 1.28.
    EXPECT_FLOAT_EQ(attack.getUrgency(Pos3(100.0f, 0.0f, 8.0f), &bot), 2.0f * 64.0f / 100.0f);
    // The cap comes before the doubling: 1600 / 100 is cut to 1 and then doubled.
    EXPECT_FLOAT_EQ(attack.getUrgency(Pos3(100.0f, 0.0f, 40.0f), &bot), 2.0f) << "doubled up to 2";

    WPMoveTo hold(5.0f, 0u, Points{Pos3(200.0f, 0.0f, 0.0f)}, owned);
    // The squared distance is 64 + 64 = 128, too far to reach or finish by distance. Standing
    // within the owned area's box is what brings the urgency to 0 and finishes the list.
    EXPECT_FLOAT_EQ(hold.getUrgency(Pos3(208.0f, 0.0f, 8.0f), &bot), 0.0f);
    EXPECT_TRUE(hold.getFinished());
    // Outside the owned area the area's radius (squared: 200) comes off the distance.
    WPMoveTo approach(5.0f, 0u, Points{Pos3(200.0f, 0.0f, 0.0f)}, owned);
    // 400 - 200 leaves 200, which over 100 is capped at 1 and is not below the finishing limit of
    // 50.
    EXPECT_FLOAT_EQ(approach.getUrgency(Pos3(200.0f, 0.0f, 20.0f), &bot), 1.0f);
    EXPECT_FALSE(approach.getFinished());
    WPMoveTo edge(5.0f, 0u, Points{Pos3(200.0f, 0.0f, 0.0f)}, owned);
    // 225 - 200 leaves 25, so the urgency is 25 / 100. Reaching needs less than 25, which is why
    // it isn't 0.
    EXPECT_FLOAT_EQ(edge.getUrgency(Pos3(200.0f, 0.0f, 15.0f), &bot), 0.25f);
    EXPECT_TRUE(edge.getFinished()) << "225 - 200 < 50";

    // A blocked point in an area is drawn anew inside it, keeping its height.
    quor::tal2::Rand.setSeed(77);
    WPMoveTo blocked(5.0f, 0u, Points{Pos3(150.0f, 3.0f, 50.0f)}, hostile);
    blocked.setWayPointError(true);
    blocked.getUrgency(Pos3(0.0f, 0.0f, 0.0f), &bot);
    EXPECT_FALSE(blocked.getWayPointError());
    const Pos3 moved = blocked.getCoords().front();
    // The old point (150, 50) lies outside the area, which runs from 90 to 110 in x, so being
    // inside proves that the point was replaced.
    EXPECT_TRUE(areas().getStrategicArea(hostile)->isInside(quor::tal2::Vec3(moved)));
    EXPECT_FLOAT_EQ(moved.y, 3.0f);
}

TEST_F(WaypointListsTest, MoveToPassesPointsOnTheWay) {
    const int owned = area("owned", 100.0f, StatusMap::Owned)->getId();
    const Points abc{Pos3(0.0f, 0.0f, 0.0f), Pos3(50.0f, 0.0f, 0.0f), Pos3(90.0f, 0.0f, 0.0f)};

    WPMoveTo list(5.0f, 0u, abc, owned);
    // A new list starts with the flag up; it is lowered here so that a later true can only come
    // from passing a point.
    list.setGoalChanged(false);
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(20.0f, 0.0f, 0.0f), &bot), 1.0f);
    EXPECT_FALSE(list.getGoalChanged()) << "out of reach";
    // 9 + 16 = 25 is below 5.5^2 = 30.25, so the first point is passed and the second becomes the
    // goal. The urgency stays 1 because points remain.
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(3.0f, 0.0f, 4.0f), &bot), 1.0f);
    EXPECT_TRUE(list.getGoalChanged());
    EXPECT_FALSE(list.getFinished());
    Pos3 goal;
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(goal.x, 50.0f);
    // A blocked point without an area is given up.
    list.setWayPointError(true);
    // The area id given to the constructor belongs to the last point, so the middle one has none
    // to be redrawn in. The bot is 30 away from it: it goes because of the block, not because it
    // was reached.
    list.getUrgency(Pos3(20.0f, 0.0f, 0.0f), &bot);
    EXPECT_EQ(list.getCoords(), (Points{Pos3(90.0f, 0.0f, 0.0f)}));
    EXPECT_FALSE(list.getWayPointError());

    // A point whose area holds the bot is passed even far from the point.
    WPMoveTo pairs(5.0f, 0u, std::list<AreaPoint>{{Pos3(95.0f, 0.0f, 0.0f), owned}, {Pos3(300.0f, 0.0f, 0.0f), -1}});
    // The squared distance to (95, 0) is 169 + 81 = 250, far over 30.25, but (108, 9) lies within
    // the area's box.
    pairs.getUrgency(Pos3(108.0f, 0.0f, 9.0f), &bot);
    EXPECT_EQ(pairs.getCoords(), (Points{Pos3(300.0f, 0.0f, 0.0f)}));
}

TEST_F(WaypointListsTest, PatrolRounds) {
    const Pos3 a(0.0f, 0.0f, 0.0f), b(50.0f, 0.0f, 0.0f), c(0.0f, 0.0f, 50.0f);
    WPPatrol patrol(5.0f, 0u, Points{a, b, c});
    patrol.setGoalChanged(false);
    // 16 + 9 = 25 also shows that the removal distance is not added for patrols: with 5.5 as the
    // reach this point would be passed.
    patrol.getUrgency(Pos3(0.0f, 4.0f, 3.0f), &bot);
    EXPECT_FALSE(patrol.getGoalChanged()) << "height counts: 25 is not below 25";
    EXPECT_FLOAT_EQ(patrol.getUrgency(Pos3(0.0f, 3.0f, 3.0f), &bot), 1.0f);
    // A reached point moves to the end instead of being dropped, so the round has no last point.
    EXPECT_EQ(patrol.getCoords(), (Points{b, c, a}));
    EXPECT_TRUE(patrol.getGoalChanged());
    patrol.setWayPointError(true);
    // The bot stands right on the front point, yet a block gives 0 and leaves the order as it is.
    EXPECT_FLOAT_EQ(patrol.getUrgency(b, &bot), 0.0f);
    EXPECT_EQ(patrol.getCoords(), (Points{b, c, a}));

    WPAltitudePatrol high(5.0f, 10.0f, 1.0f, 0u, Points{a, b, c});
    // Ground distance and height are judged apart here. The ground part is 1 + 1 = 2, well within
    // 25, but a height difference of 10 is not below the band of 10. At 9 the point is passed,
    // which a plain distance in space would refuse.
    high.getUrgency(Pos3(1.0f, 10.0f, 1.0f), &bot);
    EXPECT_EQ(high.getCoords(), (Points{a, b, c})) << "outside the altitude band";
    high.getUrgency(Pos3(1.0f, 9.0f, 1.0f), &bot);
    EXPECT_EQ(high.getCoords(), (Points{b, c, a}));
    EXPECT_FLOAT_EQ(high.getMoveValue(), 1.0f);

    // A round without points leads nowhere.
    WPPatrol none(5.0f, 0u, Points{});
    WPAltitudePatrol noneHigh(5.0f, 1.0f, 1.0f, 0u, Points{});
    Pos3 goal;
    EXPECT_FALSE(none.getGoalPoint(goal));
    EXPECT_FALSE(noneHigh.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(none.getUrgency(a, &bot), 0.0f);
    EXPECT_FLOAT_EQ(noneHigh.getUrgency(a, &bot), 0.0f);
}

TEST_F(WaypointListsTest, AltitudeMoveToDropsPointsFartherThanTheLast) {
    const Pos3 a(0.0f, 100.0f, 0.0f), b(0.0f, 100.0f, 300.0f), c(0.0f, 100.0f, 60.0f);
    WPAltitudeMoveTo list(10.0f, 5.0f, 0.0f, 0u, Points{a, b, c});
    list.setGoalChanged(false);
    // The radius 10 and the band 5 make the divisor 100 + 25. Right above the point the ground
    // part is 0, and the height of 10 alone gives 100 / 125 = 0.8.
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(0.0f, 110.0f, 0.0f), &bot), (0.0f + 100.0f) / (100.0f + 25.0f));
    EXPECT_EQ(list.getCoords().size(), 3u) << "above the box";
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(0.0f, 102.0f, 0.0f), &bot), 1.0f);
    EXPECT_EQ(list.getCoords(), (Points{b, c}));
    EXPECT_TRUE(list.getGoalChanged());
    // The bot has not moved and B is 300 away, so this is no reach. C, 60 away, is farther than A
    // was too, but is kept as the last point.
    list.getUrgency(Pos3(0.0f, 102.0f, 0.0f), &bot);
    EXPECT_EQ(list.getCoords(), (Points{c})) << "B is farther than A was";
    // Repeated from 340 away because points are dropped across calls: each call is another chance
    // to lose the last one wrongly.
    for (int call = 0; call < 3; ++call)
        list.getUrgency(Pos3(0.0f, 100.0f, 400.0f), &bot);
    EXPECT_EQ(list.getCoords(), (Points{c})) << "the last point stays for good";
    EXPECT_FALSE(list.getFinished());
    // 4 off in z and 3 in height is inside the box, yet the urgency is 25 / 125 = 0.2 and not 0:
    // this list has no zero zone around its last point.
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(0.0f, 103.0f, 56.0f), &bot), (16.0f + 9.0f) / (100.0f + 25.0f));

    // Within the ground radius but beyond the band, the urgency eases with the distance.
    WPAltitudeMoveTo two(10.0f, 5.0f, 0.0f, 0u, Points{a, b});
    EXPECT_FLOAT_EQ(two.getUrgency(Pos3(6.0f, 108.0f, 0.0f), &bot), (36.0f + 64.0f) / 125.0f);
    two.setWayPointError(true);
    // At the point itself a block gives 0, where passing it would have given 1.
    EXPECT_FLOAT_EQ(two.getUrgency(a, &bot), 0.0f);
    WPAltitudeMoveTo empty(10.0f, 5.0f, 0.0f, 0u, Points{});
    EXPECT_FLOAT_EQ(empty.getUrgency(a, &bot), 0.0f);
    EXPECT_TRUE(empty.getFinished());
}

TEST_F(WaypointListsTest, BeachLandingSwitchesFromApproachToBeach) {
    AILandingZone zone("beach", 0, Pos2(0.0f, 0.0f), Pos2(20.0f, 20.0f), LZXMin);
    WPBeachLanding list(&zone, 0.0f, 0, &bot);
    EXPECT_EQ(list.getLandingZone(), &zone);
    Pos3 goal;
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(goal.x, 10.0f) << "10 in from the side opposite the beach";
    EXPECT_FLOAT_EQ(goal.y, 0.0f);

    // One unit short of the zone is still the approach. WPMoveToBeachLanding differs: it takes a
    // near bot as inside.
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(-1.0f, 0.0f, 5.0f), &bot), 1.0f);
    EXPECT_FALSE(list.insideZone()) << "near is not in";
    // getUrgency lowers the flag by itself in this list, so no setGoalChanged(false) is needed
    // before the next check. A caller must read the flag before asking for the urgency again.
    EXPECT_FALSE(list.getGoalChanged()) << "a call that changes nothing clears the flag";
    // Entering the zone is what swaps the goal, from x = 10 to the beach at x = 0.
    list.getUrgency(Pos3(5.0f, 0.0f, 5.0f), &bot);
    EXPECT_TRUE(list.insideZone());
    EXPECT_TRUE(list.getGoalChanged());
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(goal.x, 0.0f) << "on the beach";
    list.getUrgency(Pos3(6.0f, 0.0f, 5.0f), &bot);
    EXPECT_FALSE(list.getGoalChanged());
    list.setWayPointError(true);
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(50.0f, 0.0f, 5.0f), &bot), 0.0f);
    // The switch is not undone by a blocked call from x = 50, outside the zone.
    EXPECT_TRUE(list.insideZone());
}

TEST_F(WaypointListsTest, MoveToBeachLandingFollowsItsPointsThenNearsTheZone) {
    AILandingZone zone("beach", 0, Pos2(0.0f, 0.0f), Pos2(20.0f, 20.0f), LZXMin);
    // Makes the reach exactly 5, so 10 away is outside it and 3 away is inside.
    bot.removal = 0.0f;
    WPMoveToBeachLanding list(&zone, 5.0f, 0, 0, std::list<AreaPoint>{{Pos3(-40.0f, 0.0f, 10.0f), -1}}, &bot);
    Pos3 goal;
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(goal.x, -40.0f);
    list.setGoalChanged(false);
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(-30.0f, 0.0f, 10.0f), &bot), 1.0f);
    EXPECT_EQ(list.getCoords().size(), 1u);
    EXPECT_FALSE(list.getGoalChanged());
    // The last point is passed like any other, and the zone is judged in the same call.
    list.getUrgency(Pos3(-37.0f, 0.0f, 10.0f), &bot);
    // Unlike WPMoveTo, which keeps its last point, this list may run empty: the landing zone takes
    // over as the goal.
    EXPECT_TRUE(list.getCoords().empty());
    EXPECT_FALSE(list.getGoalChanged()) << "far from the zone: nothing changed in the end";
    EXPECT_FALSE(list.getFinished());
    // The bot is 3 short of the zone's edge at x = 0, and the squared distance 3^2 = 9 is what
    // gets compared.
    list.getUrgency(Pos3(-3.0f, 0.0f, 10.0f), &bot);
    EXPECT_TRUE(list.insideZone()) << "9 is below 10";
    EXPECT_TRUE(list.getGoalChanged());
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_FLOAT_EQ(goal.x, 0.0f);
}

TEST_F(WaypointListsTest, EmptyListFollowsTheBot) {
    WPEmpty list(Pos3(1.0f, 2.0f, 3.0f));
    list.setGoalChanged(false);
    // The call takes the bot's position as the new goal, replacing (1, 2, 3). The flag goes up
    // although the urgency is 0, so the two must be read separately.
    EXPECT_FLOAT_EQ(list.getUrgency(Pos3(7.0f, 8.0f, 9.0f), &bot), 0.0f);
    EXPECT_TRUE(list.getGoalChanged());
    Pos3 goal;
    ASSERT_TRUE(list.getGoalPoint(goal));
    EXPECT_EQ(goal, Pos3(7.0f, 8.0f, 9.0f));
}

TEST_F(WaypointListsTest, MakersAreFilledOnlyWhenEmptyAndReleasedOnlyWhenOwn) {
    // The makers are function pointers shared by the whole program; this one is kept because the
    // test overwrites it twice.
    auto* const before = makeWPPatrol;
    makeWPPatrol = nullptr;
    fillWaypointMakers();
    ASSERT_NE(makeWPMoveTo, nullptr);
    // The makers return a raw pointer that the caller owns, hence the unique_ptr around each
    // result.
    std::unique_ptr<WaypointList> move(makeWPMoveTo(3.0f, 1u, Points{Pos3(1.0f, 0.0f, 0.0f)}, 4));
    EXPECT_EQ(move->getId(), WPKMoveTo);
    // The single area id is stored with the last point, here the one point of the list.
    EXPECT_EQ(static_cast<WPMoveTo&>(*move).getPoints().back().second, 4);
    std::unique_ptr<WaypointList> high(makeWPAltitudeMoveTo(1.0f, 2.0f, 3.0f, 1u, Points{}));
    EXPECT_FLOAT_EQ(high->getMoveValue(), 3.0f);
    std::unique_ptr<WaypointList> empty(makeWPEmpty(Pos3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(empty->getId(), WPKEmpty);
    std::unique_ptr<WaypointList> areas(makeWPMoveToAreas(3.0f, 1u, AreaWaypoints{{Pos3(1.0f, 0.0f, 0.0f), 2}}));
    // This maker takes an id for each point instead, so the front one carries its own.
    EXPECT_EQ(static_cast<WPMoveTo&>(*areas).getPoints().front().second, 2);
    AILandingZone zone("beach", 0, Pos2(0.0f, 0.0f), Pos2(20.0f, 20.0f), LZXMin);
    std::unique_ptr<WaypointList> beach(makeWPBeachLanding(&zone, 0.0f, 0, &bot));
    EXPECT_EQ(beach->getLandingZone(), &zone);
    std::unique_ptr<WaypointList> ashore(makeWPMoveToBeachLanding(&zone, 3.0f, 0, 3, AreaWaypoints{}, &bot));
    EXPECT_EQ(ashore->getId(), WPKMoveToBeachLanding);
    EXPECT_EQ(ashore->getLandingZone(), &zone);

    // It captures nothing, which is what lets it be stored in a plain function pointer. The plus
    // sign in the later comparison forces that same conversion.
    auto other = [](float, unsigned int, const Points&) -> WaypointList* { return nullptr; };
    makeWPPatrol = other;
    // Releasing compares each slot with the module's own maker before clearing it, so a
    // replacement set by someone else survives.
    releaseWaypointMakers();
    EXPECT_EQ(makeWPMoveTo, nullptr);
    EXPECT_EQ(makeWPEmpty, nullptr);
    EXPECT_EQ(makeWPMoveToBeachLanding, nullptr);
    EXPECT_EQ(makeWPPatrol, +other) << "another maker stays";
    makeWPPatrol = before;
}

}  // namespace
