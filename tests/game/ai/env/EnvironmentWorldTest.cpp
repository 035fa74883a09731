/*
 * Runs GWEnvironment against AI objects attached to world objects, where the queries for enemies,
 * cover, objects in view and control points have to follow those links. The fixture builds
 * vehicles with a unit part and hands out side 1's handle for them, while the bot's own record is
 * swapped between queries to change what it drives. AI objects must be destroyed before the world
 * objects they stand for: the fixture sees to this for its vehicles, and the cover test destroys
 * its own AI object by hand.
 */
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectUnit.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/game/ai/env/EnvTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "rend/math/Frustum.h"
#include "world/api/IObjectManager.h"

#include <algorithm>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;
using Handles = std::vector<unsigned int>;
using Armed = VehicleOf<quor::tal2::world::CompositeObject>;

// The environment among real AI objects of the world's objects.
class EnvironmentWorld : public AIWorldTest {
protected:
    // This body runs before the members and the base fixture go, so the environment and the record
    // manager are still there while each AI object is destroyed, and then its vehicle released.
    ~EnvironmentWorld() override {
        for (auto& [ai, vehicle] : mVehicles) {
            destroy(ai);
            vehicle->release();
        }
    }
    // A vehicle of the side at the position with a unit part, occupied or not; its handle as side 1 knows it.
    unsigned int vehicle(const Pos3& at, int side, bool occupied) {
        // The fixture keeps the reference from this new until its destructor releases it.
        auto* made = new Armed(makeTemplate("tank"));
        made->occupied = occupied;
        made->setAbsolutePosition(at);
        FakeAITemplate& kind = make<FakeAITemplate>();
        // The template's mask is a set of bits by part kind; it announces the unit part that is
        // added by hand below.
        kind.plugInMask = 1u << AIOFUnit;
        AIObject* ai = aiObject(kind, made, side);
        ai->addPlugIn(new AIObjectUnit(ai, &make<FakeUnitTemplate>()));
        mVehicles.emplace_back(ai, made);
        // Called for its effect, as the handle is dropped. The one returned is side 1's, also for
        // a vehicle of side 2.
        ai->getInformation(side);
        return ai->getInformation(1);
    }
    // The bot's own record: of the types, at the position.
    void equip(const Pos3& at, unsigned int types) {
        // Each call inserts a further record and points the bot at it; earlier ones stay with the
        // manager. The record has no AI object behind it, so the types given are what marks it as
        // aircraft or ground vehicle.
        bot.equipment = records().insert(new PlacedRecord(at, bot.side, types));
    }
    Handles sorted(Handles handles) {
        std::sort(handles.begin(), handles.end());
        return handles;
    }

    GWEnvironment real;
    FakeBot bot;

private:
    std::vector<std::pair<AIObject*, Armed*>> mVehicles;
};

TEST_F(EnvironmentWorld, EnemiesAreOccupiedUnitsOfOtherSidesWithinTheVehiclesRadius) {
    // Seen from the bot at x 500, near is 70 units away and far is 500.
    const unsigned int near = vehicle(Pos3(570, 0, 500), 2, true);
    const unsigned int far = vehicle(Pos3(1000, 0, 500), 2, true);
    // The empty enemy at 60 units and the friend at 50 are closer than near, so a missing check on
    // occupation or side would show up in the lists.
    vehicle(Pos3(560, 0, 500), 2, false);
    vehicle(Pos3(550, 0, 500), 1, true);
    const struct {
        unsigned int types;
        float radius;
        Handles found;
    } cases[] = {{1u << ITAir, -1.0f, {near, far}}, {1u << ITGround, -1.0f, {near}}, {0, -5.0f, {near}},
        {1u << ITAir, 100.0f, {near}}, {0, 0.0f, {}}};
    // A negative radius of whatever size means the default of the bot's vehicle: an aircraft's
    // reaches 500 units, a ground vehicle's 70 but not 500, and a record of neither type fares
    // like the ground vehicle. A radius of 100 overrides the aircraft's default, and 0 is taken as
    // it is and finds nobody.
    for (const auto& c : cases) {
        equip(Pos3(500, 0, 500), c.types);
        Handles list;
        real.getEnemyObjects(list, &bot, c.radius);
        EXPECT_EQ(sorted(list), sorted(c.found)) << c.types << " " << c.radius;
    }
}

TEST_F(EnvironmentWorld, CoverIsSoughtWithinTheMobileTemplatesRadiusInBothKindsOfGrid) {
    FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
    // With the bot at x 100 the search reaches x 130.
    mobile.coverSearchRadius = 30.0f;
    AIObject* own = aiObject(make<FakeAITemplate>(), worldObject(Pos3(100, 0, 100)), 1);
    own->addPlugIn(new AIObjectMobile(own, &mobile));
    bot.equipment = own->getInformation(1);
    // Without the record or its mobile view the search below would come back empty for the wrong
    // reason, so the test stops here.
    ASSERT_NE(record(bot.equipment), nullptr);
    ASSERT_TRUE(record(bot.equipment)->hasPlugIn(IPTMobile));

    // The record's side and the grid's side are given apart, as side 1's grids also hold what it
    // knows of the enemy.
    const auto cover = [&](float x, int side, unsigned int types, bool withView, int gridSide, bool units) {
        // The shift binds tighter than the or, so the cover bit is added to whatever types were
        // passed.
        auto* made = new PlacedRecord(Pos3(x, 0, 100), side, types | 1u << ITCover);
        if (withView)
            made->addPlugIn(new PresentView(made, IPTCover));
        const unsigned int handle = records().insert(made);
        real.getInformationGrid(gridSide, units)->addInfo(handle);
        return handle;
    };
    const unsigned int wall = cover(110, 1, 0, true, 1, false);
    const unsigned int neutralRock = cover(120, 0, 0, true, 0, false);
    // An enemy record that counts because it is a structure; the one at 115 differs in lacking
    // that type and is turned down. It also sits in the unit grid, so both kinds must be searched.
    const unsigned int enemyBunker = cover(125, 2, 1u << ITStructure, true, 1, true);
    cover(115, 2, 0, true, 1, false);           // the enemy's own cover
    cover(112, 1, 1u << ITAir, true, 1, true);  // a friendly aircraft
    cover(113, 1, 1u << ITNaval, true, 1, false);
    cover(114, 1, 0, false, 1, false);  // no cover view
    cover(140, 1, 0, true, 1, false);   // beyond 30
    Handles list{7};
    real.getCover(&bot, list);
    EXPECT_EQ(list.front(), 7u) << "appended";
    // Sorted from the second entry on, since the order among the grids is not what is checked.
    EXPECT_EQ(sorted(Handles(list.begin() + 1, list.end())), sorted({wall, neutralRock, enemyBunker}));

    Handles none;
    // Same place and side as before, but no mobile view and so no search radius.
    bot.equipment = records().insert(new PlacedRecord(Pos3(100, 0, 100), 1, 0));
    real.getCover(&bot, none);
    EXPECT_TRUE(none.empty()) << "a record without a mobile view";
    // Not one of the fixture's vehicles, so its destructor would not clear this one away.
    destroy(own);
}

// Accepts the AI objects of one side.
struct OfSide final : AIObjectPredicate {
    explicit OfSide(int side) : side(side) {}
    // Uses the object unchecked, so the query must not offer it a world object that has no AI
    // object.
    bool predicate(IAIObject* object) override { return object->getSide() == side; }
    int side;
};

TEST_F(EnvironmentWorld, WorldObjectsInViewGiveTheirAIObjectsTheFilterAccepts) {
    const auto wall = [&](float x, int side) {
        CompositeObject* object = place(makeTemplate("wall"), Vec3(x, 0, 100), Vec3(-5, 0, -5), Vec3(5, 10, 5));
        // A negative side leaves the wall in the world without an AI object.
        return side < 0 ? nullptr : aiObject(make<FakeAITemplate>(), object, side);
    };
    AIObject* ours = wall(100, 1);
    AIObject* theirs = wall(300, 2);
    wall(500, -1);
    // Brings the object manager's grid up to date with the walls just placed, before anything is
    // looked up in view.
    quor::tal2::world::objectManager->updateObjectsInGrid();
    quor::tal2::Frustum view;
    view.setupFrustum(2.5f, 1.0f, 1.0f, 1000.0f);
    quor::tal2::Mat4 at = quor::tal2::Mat4::getIdentity();
    // The eye is 300 units in front of the row of walls and level with the middle one; the outer
    // two are 200 to either side.
    at.at(3) = quor::tal2::Vec3(300, 5, -200);
    view.transform(at);
    OfSide sideOne(1);
    // The null put in first must survive, which shows that the query appends.
    IAIEnvironment::AIObjects found{nullptr};
    real.getWorldFrustumObjects(found, view, &sideOne);
    EXPECT_EQ(found, (IAIEnvironment::AIObjects{nullptr, ours}));
    IAIEnvironment::AIObjects all;
    // The wall at 500 lies as far to one side as ours does to the other, so it is in view too; it
    // is missing because it has no AI object, and no null stands in for it.
    real.getWorldFrustumObjects(all, view, nullptr);
    // Pointers have no order known beforehand, so both lists are sorted before they are compared.
    std::sort(all.begin(), all.end());
    IAIEnvironment::AIObjects both{ours, theirs};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(all, both);
}

// The arguments (0, 0) and (10, 10) make a box from 0 to 20 on x and z, borders included: (20, 20)
// is in, while 20.5, 20.01 and -0.1 are out. Height does not count, as the point at y 9 shows, and
// of two points inside, the first in the list wins.
TEST_F(EnvironmentWorld, ControlPointsAreFoundInListOrderInsideTheCentreBox) {
    const struct {
        std::vector<Pos3> points;
        int found;
    } cases[] = {{{Pos3(20.5f, 0, 5), Pos3(20, 0, 20)}, 1}, {{Pos3(20.5f, 0, 5)}, -1}, {{Pos3(0, 0, 0)}, 0},
        {{Pos3(-0.1f, 0, 5), Pos3(5, 0, 20.01f)}, -1}, {{Pos3(3, 9, 3), Pos3(4, 0, 4)}, 0}};
    for (const auto& c : cases) {
        // The object manager keeps its list between cases, so points of the case before would
        // shift the indices.
        quor::tal2::world::objectManager->getControlPointVector().clear();
        for (const Pos3& at : c.points)
            quor::tal2::world::objectManager->addControlPoint(worldObject(at));
        EXPECT_EQ(real.findControlPoint(Vec2(0, 0), Vec2(10, 10)), c.found) << c.points.size();
    }
    // The two points of the last case are still listed, so index 1 is (4, 0, 4). The starting
    // values of -1 differ from the right answers, which proves that both are written.
    quor::tal2::Vec3 position(-1, -1, -1);
    float radius = -1.0f;
    EXPECT_TRUE(real.getControlPointInfo(1, position, radius));
    EXPECT_EQ(position, quor::tal2::Vec3(4, 0, 4));
    EXPECT_EQ(radius, 0.0f) << "an object that is no control point has no radius";
    // One past the end and one before the start are refused.
    EXPECT_FALSE(real.getControlPointInfo(2, position, radius));
    EXPECT_FALSE(real.getControlPointInfo(-1, position, radius));
    EXPECT_EQ(real.getNumberOfControlPoints(0), 0);
    // Takes the points out of the manager's list, so that it does not keep them beyond this test.
    quor::tal2::world::objectManager->getControlPointVector().clear();
}

}  // namespace
}  // namespace tarvos::test
