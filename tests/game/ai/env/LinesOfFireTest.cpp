/*
 * Checks GWEnvironment's geometric answers against a world built from fakes: whether a straight or
 * ballistic line of fire is clear, where a target can be sensed, which geometry an object shows
 * first and how high a bot stands. The fixture places boxes, meshes and weapons, and the tests
 * then put their questions to one real environment. Line queries read the object grid, so a new
 * box must be followed by updateObjectsInGrid before a query can meet it. Physics, terrain and the
 * random generator are reached through globals, which the fixture or the test sets before asking.
 */
#include "core/Random.h"
#include "game/ai/env/GWEnvironment.h"
#include "game/ai/templates/WeaponTemplateImpl.h"
#include "game/ai/world/AIObjectCover.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/ai/env/EnvTest.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IPlayerControlObject.h"

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;
using quor::tal2::geom::CollisionFace;
using quor::tal2::geom::CollisionVertex;
using AIObjects = IAIEnvironment::AIObjects;

class LinesOfFire : public AIWorldTest {
protected:
    // The sense position tests draw from this shared generator, so a fixed seed gives each run the
    // same draws and makes a failure repeatable.
    LinesOfFire() { quor::tal2::Rand.setSeed(20261229u); }
    // The geometries go with the fixture's fakes, before the world deletes its objects.
    ~LinesOfFire() override {
        // This body runs before the base class is torn down, so the listed objects still exist
        // here. A test must not delete an object it got from meshObject, or the loop would follow
        // a stale pointer.
        for (CompositeObject* object : mWithMesh)
            object->setComponent(quor::tal2::geom::IID_IGeometry, nullptr);
    }

    // A box of ±5 (or the half-width given, 200 high) on the ground at the position, with a real AI object when
    // asked; the world's line queries meet it after the next updateObjectsInGrid.
    AIObject* box(const Vec3& at, bool withAI = true, float halfWidth = 0.0f) {
        // Zero or less selects the default cube. A positive value sets the half-width along x
        // alone: 2 at (170, 0, 300) covers x 168 to 172, z 280 to 320 and heights 0 to 200.
        const Vec3 low = halfWidth > 0 ? Vec3(-halfWidth, 0, -20) : Vec3(-5, 0, -5);
        const Vec3 high = halfWidth > 0 ? Vec3(halfWidth, 200, 20) : Vec3(5, 10, 5);
        CompositeObject* object = place(makeTemplate("wall"), at, low, high);
        // The box stands in the world either way. Null means that no AI object refers to it, so a
        // test cannot name it in an ignore list.
        return withAI ? aiObject(make<FakeAITemplate>(), object, 1) : nullptr;
    }
    // A world object whose geometry offers the collision mesh.
    CompositeObject* meshObject(quor::tal2::geom::ICollisionMesh* mesh, const Pos3& at,
        CompositeObject* parent = nullptr, unsigned int classId = 38901) {
        CompositeObject* object = worldObject(at, parent, classId);
        FakeGeometry& geometry = make<FakeGeometry>();
        geometry.collisionMesh = mesh;
        // A fake mesh that also implements IVectorCollider serves as the geometry's collider too;
        // for other meshes the collider stays as FakeGeometry set it.
        if (auto* collider = dynamic_cast<quor::tal2::geom::IVectorCollider*>(mesh))
            geometry.collider = collider;
        object->setComponent(quor::tal2::geom::IID_IGeometry, geometry.asBase());
        mWithMesh.push_back(object);
        return object;
    }
    FakeBallisticWeapon& weapon(float exitVelocity, const Vec3& at) {
        // The smart pointers live in storage that make provides, not in this stack frame, so the
        // returned reference can be used after the call. Each call builds a new weapon with a
        // template of its own.
        auto& weaponTemplate = make<quor::tal2::SmartPtr<WeaponTemplateImpl>>(new WeaponTemplateImpl(6));
        weaponTemplate->init(0.0f, 1.0f, exitVelocity, 0, 10, 1);
        auto& made = make<quor::tal2::SmartPtr<FakeBallisticWeapon>>(new FakeBallisticWeapon(weaponTemplate.get()));
        made->position = at;
        return *made;
    }

    // Members are destroyed in reverse order: the environment goes first, then the slot, then the
    // physics object the slot points at. Declaring the slot above the physics would break that.
    FakePhysicsSystem physics;
    ScopedSlot<quor::tal2::world::IPhysicsSystem*> physicsSlot{quor::tal2::world::basicPhysicsSystem, &physics};
    GWEnvironment real;

private:
    // Objects whose geometry the destructor has to detach; the list does not own them.
    std::vector<CompositeObject*> mWithMesh;
};

TEST_F(LinesOfFire, ObjectsBlockTheLineUnlessIgnoredOrSeeThrough) {
    // The default cube covers x 95 to 105, z 95 to 105 and heights 0 to 10, so a line at height 5
    // along z = 100 runs through its middle.
    AIObject* wall = box(Vec3(100, 0, 100));
    box(Vec3(100, 0, 200), false);
    quor::tal2::world::objectManager->updateObjectsInGrid();
    const Pos3 before(80, 5, 100), after(120, 5, 100);
    EXPECT_TRUE(real.collideLineWithWorld(before, after, {}, false, 0.0f, false));
    EXPECT_FALSE(real.collideLineWithWorld(before, after, AIObjects{wall}, false, 0.0f, false));
    // At z = 150 the line passes between the two boxes, which end at 105 and begin again at 195.
    EXPECT_FALSE(real.collideLineWithWorld(Pos3(80, 5, 150), Pos3(120, 5, 150), {}, false, 0.0f, false));
    EXPECT_TRUE(real.collideLineWithWorld(Pos3(80, 5, 200), Pos3(120, 5, 200), AIObjects{wall}, false, 0.0f, false))
        << "an object without an AI object is never ignored";

    // The sphere test with a miss factor of 0 always hits, unless the object is left out.
    EXPECT_TRUE(real.collideLineWithWorld(before, after, {}, true, 0.0f, false));
    EXPECT_FALSE(real.collideLineWithWorld(before, after, AIObjects{wall}, true, 0.0f, false));

    FakeCoverTemplate& glass = make<FakeCoverTemplate>();
    glass.transparency = 0.5f;
    wall->addPlugIn(new AIObjectCover(wall, &glass));
    // The last argument asks for see-through objects to be passed over. With 0.5 the wall lets the
    // line through, and the next check shows that the same wall blocks when the flag is off. The
    // sphere test follows the same rule.
    EXPECT_FALSE(real.collideLineWithWorld(before, after, {}, false, 0.0f, true));
    EXPECT_TRUE(real.collideLineWithWorld(before, after, {}, false, 0.0f, false));
    EXPECT_FALSE(real.collideLineWithWorld(before, after, {}, true, 0.0f, true));
    // The cover holds a pointer to this template, so the new value counts in the next query
    // without a new plug-in. Exactly 0.1 still blocks because the threshold itself is excluded.
    glass.transparency = 0.1f;
    EXPECT_TRUE(real.collideLineWithWorld(before, after, {}, false, 0.0f, true)) << "0.1 is not above 0.1";
}

TEST_F(LinesOfFire, AnIndirectLineNeedsAFiringDirectionAndAClearArc) {
    // On level ground a shot reaches at most v * v / g. At speed 40 that is 1600 / 10 = 160,
    // enough for the target 80 away but not for the one 1900 away; at speed 1 it is a mere 0.1.
    physics.gravity = -10.0f;
    timer.gameTime = 50.0f;
    const Vec3 from(100, 1, 300), to(180, 1, 300);
    EXPECT_TRUE(real.hasIndirectLineOfFire(&weapon(40.0f, from), from, to, {}));
    // Asked again at the same game time for a target out of reach: the answer is for the new target.
    EXPECT_FALSE(real.hasIndirectLineOfFire(&weapon(40.0f, from), from, Vec3(2000, 1, 300), {}));
    EXPECT_FALSE(real.hasIndirectLineOfFire(&weapon(1.0f, from), from, to, {})) << "too slow to reach";
    EXPECT_FALSE(real.hasIndirectLineOfFire(nullptr, from, to, {}));
    // A tall wall under the arc's way down is in the way unless it is ignored.
    AIObject* wall = box(Vec3(170, 0, 300), true, 2.0f);
    quor::tal2::world::objectManager->updateObjectsInGrid();
    EXPECT_TRUE(real.hasIndirectLineOfFire(&weapon(40.0f, from), from, to, AIObjects{wall}));
    EXPECT_FALSE(real.hasIndirectLineOfFire(&weapon(40.0f, from), from, to, {}));
}

TEST_F(LinesOfFire, SensePositionsLieOnTheCollisionGeometry) {
    const struct {
        const char* name;
        std::vector<Vec3> vertices;
        std::vector<CollisionFace> faces;
        // Set where the mesh yields no point: the local position is then zero and the world
        // position is the object's own.
        bool fallback;
    } cases[] = {
        {"one face", {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 2, 0)}, {CollisionFace{{0, 1, 2}, 0}}, false},
        // The far corner is no face's: faces win over the vertex list.
        {"faces and a loose vertex", {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 2, 0), Vec3(50, 50, 50)},
            {CollisionFace{{0, 1, 2}, 0}}, false},
        {"vertices only", {Vec3(1, 1, 1), Vec3(2, 2, 2)}, {}, false},
        {"neither", {}, {}, true},
        // A damaged mesh whose face names a corner it does not have gives no point.
        {"a face past its corners", {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(0, 2, 0)}, {CollisionFace{{0, 1, 7}, 0}}, true},
    };
    for (const auto& c : cases) {
        FakeTriangleMesh& mesh = make<FakeTriangleMesh>();
        for (const Vec3& v : c.vertices)
            mesh.vertices.push_back(CollisionVertex{v, 0});
        mesh.faces = c.faces;
        // The object is moved but not turned, so a world position must equal the local one plus
        // (10, 0, 20).
        CompositeObject* object = meshObject(&mesh, Pos3(10, 0, 20));
        AIObject* ai = aiObject(make<FakeAITemplate>(), object, 1);
        // A pick is random, so many draws are checked against the bounds of the shape rather than
        // one draw against a fixed point.
        for (int draw = 0; draw < 200; ++draw) {
            // Starting at -1 makes an output that was not written show up, since the fallback has
            // to write zeros.
            Pos3 position(-1, -1, -1);
            Vec3 local(-1, -1, -1);
            real.pickRandomSensePosition(position, local, Pos3(0, 0, 0), ai);
            if (c.fallback) {
                EXPECT_EQ(local, Vec3(0, 0, 0)) << c.name;
                EXPECT_EQ(Vec3(position), Vec3(10, 0, 20)) << c.name;
                // The fallback has no random part, so one draw is enough. This leaves the inner
                // loop alone, and the level check below still runs for these cases.
                break;
            }
            EXPECT_EQ(Vec3(position), local + Vec3(10, 0, 20)) << c.name;
            // Without faces the pick is one of the listed vertices exactly, not a point between
            // them.
            if (c.faces.empty()) {
                EXPECT_TRUE(local == c.vertices[0] || local == c.vertices[1]) << c.name;
                continue;
            }
            // Inside the triangle x/4 + y/2 <= 1 in the z = 0 plane.
            EXPECT_GE(local.x, 0.0f) << c.name;
            EXPECT_GE(local.y, 0.0f) << c.name;
            // The loose vertex at (50, 50, 50) lies off this plane, so a pick that used it would
            // be caught here.
            EXPECT_EQ(local.z, 0.0f) << c.name;
            // On the long edge the sum is 1, as at (2, 1) with 0.5 + 0.5; the small margin allows
            // for rounding.
            EXPECT_LE(local.x / 4 + local.y / 2, 1.0f + 1e-5f) << c.name;
        }
        EXPECT_EQ(mesh.level, 1u) << c.name << ": its level is put back";
        // The world object stays behind with its geometry until the fixture's destructor detaches
        // it.
        destroy(ai);
    }
}

TEST_F(LinesOfFire, SoldierSensePositionsAreItsBodyPoints) {
    FakeAITemplate& soldierKind = make<FakeAITemplate>();
    soldierKind.types = 1 << ITSoldier;
    // Created directly instead of through worldObject, so the test deletes it itself at the end.
    auto* soldier =
        new BodyPointsOf<CompositeObject>(makeTemplate("soldier", quor::tal2::world::CID_GWSoldierTemplate));
    soldier->points = {Vec3(0, 1, 0), Vec3(0, 1.5f, 0.2f), Vec3(0, 1.8f, 0)};
    soldier->setAbsolutePosition(Pos3(30, 2, 40));
    AIObject* ai = aiObject(soldierKind, soldier, 1);
    // The crate shares the soldier's template and so carries the soldier bit as well. It is the
    // world object behind it, one without body points, that makes the query below fail.
    AIObject* crate = aiObject(soldierKind, worldObject(Pos3(1, 2, 3)), 1);

    Pos3 position(-1, -1, -1);
    Vec3 local(-1, -1, -1);
    EXPECT_FALSE(real.getSoldierSensePosition(position, local, ai, 3)) << "index = count";
    EXPECT_FALSE(real.getSoldierSensePosition(position, local, crate, 0)) << "not a soldier";
    EXPECT_EQ(local, Vec3(-1, -1, -1)) << "outputs untouched";
    ASSERT_TRUE(real.getSoldierSensePosition(position, local, ai, 1));
    EXPECT_EQ(local, Vec3(0, 1.5f, 0.2f));
    // The soldier stands at (30, 2, 40) unturned, so body point 1 is simply added: 2 + 1.5 = 3.5
    // and 40 + 0.2 = 40.2.
    EXPECT_EQ(Vec3(position), Vec3(30, 3.5f, 40.2f));
    for (int draw = 0; draw < 50; ++draw) {
        // 99 is outside the three body points, so an index that was not written fails the range
        // check.
        unsigned int index = 99;
        ASSERT_TRUE(real.pickSoldierRandomSensePosition(position, local, ai, index));
        ASSERT_LT(index, 3u);
        EXPECT_EQ(local, soldier->points[index]);
    }
    // A draw of exactly 1 (the generator's largest) still picks a body point.
    quor::tal2::Rand.setSeed(1886966950u);
    unsigned int last = 99;
    ASSERT_TRUE(real.pickSoldierRandomSensePosition(position, local, ai, last));
    EXPECT_EQ(last, 2u);
    // The template is shared by pointer or reference with the AI object, so clearing its types
    // takes the soldier bit away at once. The random pick then refuses although the body points
    // are still there, and leaves the index alone.
    soldierKind.types = 0;
    unsigned int index = 99;
    EXPECT_FALSE(real.pickSoldierRandomSensePosition(position, local, ai, index));
    EXPECT_EQ(index, 99u);
    destroy(ai);
    destroy(crate);
    // The AI objects are destroyed first and the component is cleared before the soldier is
    // deleted, so that nothing is left in that slot when it goes.
    soldier->setComponent(IID_IAIObject, nullptr);
    delete soldier;
}

TEST_F(LinesOfFire, TheFirstGeometryDoesNotLookIntoVehiclesBelowTheStart) {
    FakeTriangleMesh& mesh = make<FakeTriangleMesh>();
    CompositeObject* root = worldObject();
    // The vehicle is attached before the sibling, so a plain walk through the children would reach
    // the geometry inside it first. Passing over the vehicle is what makes the sibling the answer
    // for the root.
    CompositeObject* vehicle = worldObject(Pos3(0, 0, 0), root, quor::tal2::world::CID_PlayerControlObjectTemplate);
    CompositeObject* inVehicle = meshObject(&mesh, Pos3(0, 0, 0), vehicle);
    // Both objects share one mesh, but meshObject gives each its own geometry, so the pointer
    // comparisons can tell them apart.
    CompositeObject* sibling = meshObject(&mesh, Pos3(0, 0, 0), root);
    EXPECT_EQ(real.getFirstGeometry(root), sibling->getGeometry());
    EXPECT_EQ(real.getFirstGeometry(vehicle), inVehicle->getGeometry()) << "the start itself is looked into";
    EXPECT_EQ(real.getFirstGeometry(sibling), sibling->getGeometry());
    EXPECT_EQ(real.getFirstGeometry(worldObject()), nullptr);
    EXPECT_EQ(real.getFirstGeometry(nullptr), nullptr);
}

TEST_F(LinesOfFire, PathfindingStandsABotOnTheFirstObjectItMayStandOnUnlessTheGroundIsHigher) {
    FakeTerrain terrain;
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot{quor::tal2::geom::terrainBase, &terrain};
    // Floors below the bot at (50, 10, 50) whose probe runs from 12 down to 8.
    const unsigned int soldierOnly =
        aiObject(make<FakeAITemplate>(), meshObject(&make<FakeFloorCollider>(9.0f, 110), Pos3(50, 0, 50)), 1)
            ->getInformation(1);
    const unsigned int plank =
        aiObject(make<FakeAITemplate>(), meshObject(&make<FakeFloorCollider>(8.5f, 3), Pos3(50, 0, 50)), 1)
            ->getInformation(1);
    const unsigned int noMesh = aiObject(make<FakeAITemplate>(), worldObject(Pos3(50, 0, 50)), 1)->getInformation(1);
    // The order of the handles is the order of the search. In the first case an object without
    // geometry and a handle of 0 are passed over before the floor at 9 answers, and the lower
    // plank is not needed.
    const struct {
        const char* name;
        bool soldier;
        std::vector<unsigned int> below;
        float ground;
        bool onObject;
        float height;
    } cases[] = {
        {"a soldier stands on material 110", true, {noMesh, 0, soldierOnly, plank}, 0.0f, true, 9.0f},
        {"a vehicle falls through to the next", false, {soldierOnly, plank}, 0.0f, true, 8.5f},
        {"and to the ground", false, {soldierOnly}, 0.0f, false, 0.0f},
        {"ground above the hit wins", true, {soldierOnly}, 9.5f, false, 9.5f},
        {"ground level with the hit does not", true, {soldierOnly}, 9.0f, true, 9.0f},
    };
    for (const auto& c : cases) {
        terrain.height = [&c](float, float) { return c.ground; };
        FakeBot bot;
        bot.below = c.below;
        auto* own = new PlacedRecord(Pos3(50, 10, 50), 1, c.soldier ? 1u << ITSoldier : 0u);
        // The view's last value, 2, is the radius the query has to hand back; the 5 must not
        // appear there.
        own->addPlugIn(new RadiusView(own, 5.0f, 2.0f));
        bot.equipment = records().insert(own);
        float height = -1.0f, radius = -1.0f;
        Vec3 normal(9, 9, 9);
        EXPECT_EQ(real.getPathfindingHeightAndNormal(&bot, 50, 50, height, normal, radius), c.onObject) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        EXPECT_EQ(radius, 2.0f) << c.name;
        // Object and ground both answer with the upright normal, overwriting the 9s.
        EXPECT_EQ(normal, Vec3(0, 1, 0)) << c.name;
    }
    // Settled: without the bot's record there is nothing to probe with; the ground answers.
    terrain.height = [](float, float) { return 4.0f; };
    // This bot is given no equipment, so the plank below it is not used: the ground's 4 comes back
    // with a radius of 0.
    FakeBot gone;
    gone.below = {plank};
    float height = -1.0f, radius = -1.0f;
    Vec3 normal;
    EXPECT_FALSE(real.getPathfindingHeightAndNormal(&gone, 50, 50, height, normal, radius));
    EXPECT_EQ(height, 4.0f);
    EXPECT_EQ(radius, 0.0f);
}

}  // namespace
}  // namespace tarvos::test
