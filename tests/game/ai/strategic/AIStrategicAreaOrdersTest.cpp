// The orders that send a bot to an area along a path of objects: aircraft over the objects, ground units to
// drawn points the path finding accepts or to a landing zone, units without a mobile view to drawn points;
// the random points themselves, the filters of empty vehicles and units, and the search for empty vehicles.
#include "core/Random.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/AILandingZone.h"
#include "game/ai/strategic/AILandingZoneManager.h"
#include "game/ai/strategic/FreeUnitPred.h"
#include "game/ai/world/Information.h"
#include "tests/game/ai/strategic/AreaBotsWorld.h"
#include "tests/support/DebugCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::AILandingZone;
using quor::gw::ai::strategic::AILandingZoneManager;
using quor::gw::ai::strategic::AIStrategicArea;
using quor::gw::ai::strategic::AIStrategicObject;
using quor::gw::ai::strategic::ObjectPath;
using quor::tal2::Pos2;
using quor::tal2::Pos3;
using tarvos::test::FakeMobileTemplate;
using tarvos::test::FakeOrderList;

class AreaOrdersTest : public tarvos::test::AreaBotsWorld {
protected:
    // The landing zone manager is shared by the whole program, so zones made by one test would
    // still be found by name in the next.
    ~AreaOrdersTest() override { aiLandingZoneManagerImpl()->reset(); }

    FakeOrderList* order(const ObjectPath& path) { return order(path, BotSetup()); }
    // The bot is registered in no area, and the order is always given by the target, whatever the
    // path. That is why a path of one other object is possible.
    FakeOrderList* order(const ObjectPath& path, const BotSetup& setup) {
        const int id = botAt(nullptr, setup);
        target.orderBot(1, path, id);
        return orderOf(id);
    }
    // The ground height the tests expect. It slopes with x and z, so a height taken at the wrong
    // place gives a different number.
    static float height(const Pos3& p) { return 0.1f * (p.x + p.z); }
    // Inside the rectangle, and no further up than three tenths of the extent beyond the centre.
    static bool inLowerPart(AIStrategicObject& object, const Pos3& p) {
        const Pos2 centre = object.getPosition(1);
        const float w = object.getXExtent(1), h = object.getYExtent(1);
        // Points are drawn over 0.8 of the extent from the lower edge, which ends at 0.8 - 0.5 =
        // 0.3 of the extent past the centre. The small margin absorbs rounding.
        return p.x >= centre.x - 0.5f * w && p.x <= centre.x + 0.3f * w + 1e-4f && p.z >= centre.y - 0.5f * h &&
               p.z <= centre.y + 0.3f * h + 1e-4f;
    }
    AILandingZone* zone(const std::string& name, Pos2 low, Pos2 high) {
        return aiLandingZoneManagerImpl()->createLandingZone(name, low, high, LZXMin);
    }
    // A move-to order along the path: its radius, the areas its points lie in, the ids the points name.
    struct MoveCase {
        const char* what;
        ObjectPath path;
        float radius;
        std::vector<AIStrategicArea*> in;
        std::vector<int> ids;
    };
    // The three paths, the radius a quarter of the last area's plus the size; the one object is named as the
    // area.
    std::vector<MoveCase> moveCases(float size) {
        // An empty path leads into the target itself. A path of one object draws its point in that
        // object and uses its radius, yet the point carries the target's id. On the longest path,
        // far is where the bot starts and gets no point.
        return {
            {"already there", {}, 0.25f * target.getRadius(1) + size, {&target}, {target.getId()}},
            {"one object", {&near}, 0.25f * near.getRadius(1) + size, {&near}, {target.getId()}},
            {"three areas", {&far, &near, &target}, 0.25f * target.getRadius(1) + size, {&near, &target},
                {near.getId(), target.getId()}},
        };
    }
    // The ASSERT macros return only from this helper, so a caller continues with its next case
    // after a failure.
    static void expectMoveOrder(const FakeOrderList* list, const MoveCase& c) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->kind, WPKMoveTo);
        EXPECT_EQ(list->numbers, std::vector<float>{c.radius});
        EXPECT_EQ(list->count, 2u);
        EXPECT_EQ(list->areaIds, c.ids);
        // Has to hold before the loop, which indexes the points by the expected areas.
        ASSERT_EQ(list->points.size(), c.in.size());
        for (std::size_t i = 0; i < c.in.size(); ++i) {
            EXPECT_TRUE(inLowerPart(*c.in[i], list->points[i]));
            // Each point lies 25 above the ground at its own x and z.
            EXPECT_FLOAT_EQ(list->points[i].y, height(list->points[i]) + 25.0f);
        }
    }
    // A craft whose vehicle type and path-finding vehicle have different numbers, so a mix-up of
    // the two shows: the landing areas admit type 1, the search uses 2.
    BotSetup craft() {
        BotSetup setup;
        setup.vehicleType = 1;
        setup.pathVehicle = 2;
        return setup;
    }

    AIStrategicArea& target = area("target", Pos2(0.0f, 0.0f));
    // Twice the half size of target and far, so a radius or extent taken from the wrong area is
    // noticed.
    AIStrategicArea& near = area("near", Pos2(100.0f, 0.0f), 20.0f);
    AIStrategicArea& far = area("far", Pos2(200.0f, 0.0f));
    const float r = 3.0f;  // twice the vehicles' radius
};

TEST_F(AreaOrdersTest, AnAircraftFliesOverTheObjectsAfterTheFirstAt75AboveTheGround) {
    BotSetup plane;
    plane.types = tarvos::test::typeBit(ITAir);
    // As for ground units, an empty path means the target, and a longer path skips its first
    // object. The points are the objects' positions themselves, with nothing drawn.
    const struct {
        const char* what;
        ObjectPath path;
        std::vector<AIStrategicArea*> over;
    } cases[] = {
        {"already there", {}, {&target}},
        {"one object", {&near}, {&near}},
        {"three areas", {&far, &near, &target}, {&near, &target}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FakeOrderList* list = order(c.path, plane);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->kind, WPKAltitudeMoveTo);
        // The first number is the target's radius even when the path holds only near, unlike the
        // ground order, which takes the radius of the last object.
        EXPECT_EQ(list->numbers, (std::vector<float>{target.getRadius(1), 120.0f, 50.0f}));
        EXPECT_EQ(list->count, 2u);
        ASSERT_EQ(list->points.size(), c.over.size());
        for (std::size_t i = 0; i < c.over.size(); ++i) {
            const Pos2 at = c.over[i]->getPosition(1);
            // For near at (100, 0) the ground is 10 high, so the aircraft's point is at 85.
            EXPECT_EQ(list->points[i], Pos3(at.x, 0.1f * (at.x + at.y) + 75.0f, at.y));
        }
    }
    AIStrategicArea& wide = area("wide", Pos2(0.0f, 500.0f), 50.0f);
    const int id = botAt(nullptr, plane);
    wide.orderBot(1, {}, id);
    ASSERT_NE(orderOf(id), nullptr);
    EXPECT_EQ(orderOf(id)->numbers[0], 40.0f) << "the radius is at most 40";
}

TEST_F(AreaOrdersTest, AGroundUnitMovesToAcceptedPointsOfTheObjectsAfterTheFirst) {
    for (const MoveCase& c : moveCases(r)) {
        SCOPED_TRACE(c.what);
        pathfinding.asked.clear();
        expectMoveOrder(order(c.path), c);
        // One question for each point, since the fake accepts the first. The repeated value 1 is
        // the default path-finding vehicle, not a count.
        EXPECT_EQ(pathfinding.asked, std::vector<int>(c.in.size(), 1)) << "each point asked for the bot's vehicle";
    }
}

TEST_F(AreaOrdersTest, TwentyRefusedPointsFallBackToTheOrderPosition) {
    // Away from the centre, so the fallback can be told from the area's own position.
    target.setOrderPos(1, Pos2(3.0f, 4.0f));
    // Both limits ask twenty times: with 19 the last question is accepted and its drawn point
    // used, with 20 the order position takes over.
    for (int refusals : {19, 20}) {
        SCOPED_TRACE(refusals);
        pathfinding.asked.clear();
        pathfinding.refusals = refusals;
        const FakeOrderList* list = order({});
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->points.size(), 1u);
        EXPECT_EQ(pathfinding.asked.size(), 20u);
        // The ground at (3, 4) is 0.7 high, so the fallback point stands at 25.7.
        const bool atOrderPosition = list->points[0] == Pos3(3.0f, height(Pos3(3.0f, 0.0f, 4.0f)) + 25.0f, 4.0f);
        EXPECT_EQ(atOrderPosition, refusals == 20);
    }
}

TEST_F(AreaOrdersTest, ALandingCraftLandsAtTheFirstObjectOnItsWayThatLandsIt) {
    AIStrategicArea& mid = area("mid", Pos2(150.0f, 0.0f));
    AILandingZone* nearBeach = zone("near beach", Pos2(80.0f, -40.0f), Pos2(120.0f, -30.0f));
    AILandingZone* targetBeach = zone("target beach", Pos2(-10.0f, -20.0f), Pos2(10.0f, -15.0f));
    zone("other beach", Pos2(-10.0f, 30.0f), Pos2(10.0f, 35.0f));
    near.attachLandingZone("near beach");
    // Attached before the nearer zone, so taking the first attached zone would give the wrong
    // beach.
    target.attachLandingZone("other beach");
    target.attachLandingZone("target beach");
    near.addToLandingZoneUsers(1);
    target.addToLandingZoneUsers(1);
    // An empty path or a single landing object gives a plain landing; longer paths give a move
    // that ends in a landing. When near and target both land the craft, near wins because it comes
    // first. When only the target does, mid remains as a point to pass, and its radius is used.
    const struct {
        const char* what;
        ObjectPath path;
        int kind;
        AILandingZone* zone;
        float radius;
        std::vector<int> ids;
    } cases[] = {
        {"already at a landing area: its zone nearest the bot", {}, WPKBeachLanding, targetBeach, r, {}},
        {"one landing object", {&near}, WPKBeachLanding, nearBeach, r, {}},
        {"the first object lands", {&near, &target}, WPKMoveToBeachLanding, nearBeach, 1.0f, {}},
        {"the second lands", {&far, &near, &target}, WPKMoveToBeachLanding, nearBeach, 1.0f, {}},
        {"the last lands", {&far, &mid, &target}, WPKMoveToBeachLanding, targetBeach, 0.25f * mid.getRadius(1) + r,
            {mid.getId()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BotSetup setup = craft();
        // From z = -30 the target beach begins 10 away at -20, while the other beach begins 60
        // away at 30.
        setup.at = Pos3(0.0f, 0.0f, -30.0f);
        // The helper is not used because the bot's id is needed below, to check that the order
        // refers to this very bot.
        const int id = botAt(nullptr, setup);
        target.orderBot(1, c.path, id);
        const FakeOrderList* list = orderOf(id);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->kind, c.kind);
        EXPECT_EQ(list->zone, c.zone);
        EXPECT_EQ(list->numbers, std::vector<float>{c.radius});
        EXPECT_EQ(list->searchType, 2) << "the craft's path-finding vehicle";
        EXPECT_EQ(list->bot, &bot(id));
        EXPECT_EQ(list->areaIds, c.ids);
        if (c.kind == WPKMoveToBeachLanding) {
            EXPECT_EQ(list->extra, 3);
        }
    }
}

TEST_F(AreaOrdersTest, AnAreaWithoutAZoneOrNotForTheVehicleTypeMovesTheBotOn) {
    // Two separate reasons not to land: near admits the craft but has no zone, while the target
    // has a zone but admits only type 1. Each ends in an ordinary move.
    near.addToLandingZoneUsers(1);  // but no zone attached
    zone("beach", Pos2(-10.0f, -20.0f), Pos2(10.0f, -15.0f));
    target.attachLandingZone("beach");
    target.addToLandingZoneUsers(1);
    const FakeOrderList* zoneless = order({&near}, craft());
    ASSERT_NE(zoneless, nullptr);
    EXPECT_EQ(zoneless->kind, WPKMoveTo);
    const FakeOrderList* tank = order({});
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->kind, WPKMoveTo) << "vehicle type 0 does not land here";
}

TEST_F(AreaOrdersTest, AUnitWithoutAMobileViewGetsUncheckedPointsAndTheBareRadius) {
    BotSetup fixed;
    fixed.mobile = false;
    // The size added to the radius is 0 here: without a mobile view there is no vehicle size to
    // add, so a quarter of the area's radius remains.
    for (const MoveCase& c : moveCases(0.0f)) {
        SCOPED_TRACE(c.what);
        expectMoveOrder(order(c.path, fixed), c);
    }
    EXPECT_TRUE(pathfinding.asked.empty());
}

TEST_F(AreaOrdersTest, NoListNoOrder) {
    BotSetup noUnit;
    noUnit.unitPart = false;
    const int bare = botAt(nullptr, noUnit);
    // Calls the ground order directly, so the missing unit view is met in that method itself.
    target.orderNormalBot(1, {}, bare);
    EXPECT_EQ(orderOf(bare), nullptr) << "a ground order needs the unit view";
    // No bot has this id; the call just has to return without giving an order.
    target.orderBot(1, {}, 42);

    // Has to exist before the refused order, or the message would not be caught.
    tarvos::test::DebugCapture capture;
    tarvos::test::OrderMakers::refuse() = true;
    const int tank = botAt(nullptr);
    target.orderBot(1, {}, tank);
    EXPECT_EQ(orderOf(tank), nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"});
}

TEST_F(AreaOrdersTest, RandomPointsCoverTheRectangleAndTheScaleKeepsThemOffItsUpperPart) {
    quor::tal2::Random probe;
    // The state is used as a seed, so the probe yields the very numbers the shared generator will
    // give next, without advancing it.
    probe.setSeed(static_cast<std::uint32_t>(quor::tal2::Rand.getState()));
    const float u1 = probe.getUniform(), u2 = probe.getUniform();
    quor::tal2::Vec2 point(0.0f, 0.0f);
    near.randomizePos(1, 1.0f, point);
    // The rectangle is 40 wide, so a draw of 0.5 gives the centre x of 100, and the range starts
    // at 80.
    EXPECT_EQ(point, Pos2(100.0f + u1 * 40.0f - 20.0f, u2 * 40.0f - 20.0f)) << "x from the first draw";

    for (float scale : {1.0f, 0.8f}) {
        SCOPED_TRACE(scale);
        float low = 1e9f, high = -1e9f, lowZ = 1e9f, highZ = -1e9f;
        for (int i = 0; i < 4000; ++i) {
            target.randomizePos(1, scale, point);
            low = std::min(low, point.x), high = std::max(high, point.x);
            lowZ = std::min(lowZ, point.y), highZ = std::max(highZ, point.y);
        }
        // Only the upper edge moves with the scale: 20 - 10 = 10 at scale 1 and 16 - 10 = 6 at
        // 0.8. The lower edge stays at -10.
        const float top = 20.0f * scale - 10.0f;
        EXPECT_GE(low, -10.0f);
        // With 4000 points over at most 20 units, some are all but certain to come within 0.1 of
        // each edge, which shows that the range is used in full.
        EXPECT_LT(low, -9.9f);
        EXPECT_LE(high, top);
        EXPECT_GT(high, top - 0.1f);
        EXPECT_LT(lowZ, -9.9f);
        EXPECT_LE(highZ, top);
    }
}

TEST_F(AreaOrdersTest, AFreeUnitIsAMovableVehicleWithAnUnoccupiedSeat) {
    FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
    // Free seats matter only once the vehicle is occupied: an empty one is free without any. An
    // empty seat that lacks a unit view does not count as free.
    const struct {
        const char* what;
        bool occupied;
        std::vector<bool> seats;
        unsigned int types;
        bool moves, unit, seatUnit;
        bool free;
    } cases[] = {
        {"an empty vehicle", false, {}, 0, true, true, true, true},
        {"occupied, a free seat", true, {true, false}, 0, true, true, true, true},
        {"occupied, every seat taken", true, {true, true}, 0, true, true, true, false},
        {"occupied, a seat without a unit view", true, {false}, 0, true, true, false, false},
        {"fixed", false, {}, 0, false, true, true, false},
        {"a ship", false, {}, tarvos::test::typeBit(ITNaval), true, true, true, false},
        {"a soldier", false, {}, tarvos::test::typeBit(ITSoldier), true, true, true, false},
        {"no unit", false, {}, 0, true, false, true, false},
    };
    strategic::FreeUnitPred freeUnit(1);
    strategic::UnitPredicate anyUnit;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        VehicleSetup setup;
        setup.occupied = c.occupied;
        setup.seats = c.seats;
        setup.types = c.types;
        setup.mobile = c.moves ? &mobile : nullptr;
        setup.unitPart = c.unit;
        AIObject* made = vehicle(setup);
        // The view is taken from the seat before the predicate looks at it. Index 0 exists because
        // the one case that asks for this lists a seat.
        if (!c.seatUnit)
            record(seatsOf(made)[0]->getInformation(1))->removePlugIn(IPTUnit);
        Information* info = record(seenBy(made, 1));
        EXPECT_EQ(freeUnit.predicate(info), c.free);
        // The base predicate asks only for a unit view, so the ship, the soldier and the fixed
        // unit pass it.
        EXPECT_EQ(anyUnit.predicate(info), c.unit);
    }
    EXPECT_FALSE(freeUnit.includeInformation(nullptr));
    EXPECT_FALSE(anyUnit.includeInformation(nullptr));
}

TEST_F(AreaOrdersTest, KnownEmptyVehiclesAreTheFreeUnitsWithinTheSearchRadius) {
    FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
    VehicleSetup empty, taken;
    empty.mobile = taken.mobile = &mobile;
    taken.occupied = true;
    const unsigned int free = seenBy(vehicle(empty), 1);
    // The taken vehicle is listed first, so simply returning the first find would fail. It is
    // occupied and has no seats, hence not free.
    ground.listed = {seenBy(vehicle(taken), 1), free};
    target.setVehicleSearchRadius(30.0f);
    // Starts with an entry to show that results are appended and what the caller had is kept.
    std::vector<unsigned int> out{5u};
    target.getKnownEmptyVehicles(out, 1);
    EXPECT_EQ(out, (std::vector<unsigned int>{5u, free}));
    ASSERT_EQ(ground.searches.size(), 1u);
    // The search is centred on the target's own position and uses the radius set above.
    EXPECT_EQ(ground.searches[0].centre, Pos3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ground.searches[0].radius, 30.0f);
    EXPECT_EQ(ground.searches[0].side, 1);
    EXPECT_TRUE(ground.searches[0].units);
    // Side 3 starts no search at all: the count of searches stays at one.
    target.getKnownEmptyVehicles(out, 3);
    EXPECT_EQ(ground.searches.size(), 1u);
}

}  // namespace
