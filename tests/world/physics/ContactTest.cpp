// The collision passes on a flat ground with water and real box meshes: impulses and their merging,
// friction's two states and wheels, the terrain and water test, object pairs, projectile hits, and
// whole ticks in the game's order.
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/PhysicsTick.h"
#include "tests/world/physics/CollisionTest.h"
#include "world/physics/PointResponsePhysics.h"
#include "world/physics/ResponsePhysics.h"

#include <cmath>

namespace tarvos::test {

using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;
namespace {

constexpr float kGround = geom::NullTerrain::kGroundHeight;
const Vec3 kCrate(0.5f, 0.5f, 0.5f);

class ContactTest : public CollisionTest {
protected:
    static ResponsePhysics& mobile(IObject* object) { return static_cast<ResponsePhysics&>(responseOf(object)); }
};

TEST_F(ContactTest, ContactsPushingTheSameWayDoNotAddUpOpposingOnesCancel) {
    struct Case {
        float first, second, merged;
    };
    for (const Case& c : {Case{0.2f, 0.5f, 0.5f}, Case{0.5f, -0.2f, 0.3f}, Case{-0.2f, -0.5f, -0.5f}}) {
        Hittable* crate = body(Pos3(0, 20, 0), kCrate);
        ResponsePhysics& response = mobile(crate);
        const Vec3 up(0, 1, 0);
        response.impulseOn(Vec3(), Vec3(), up, -c.first, 0, 0);
        response.impulseOn(Vec3(), Vec3(), up, -c.second, 0, 0);
        EXPECT_NEAR(response.getPositionalAdjusts().y, c.merged, 1e-6f) << c.first << " " << c.second;
        EXPECT_EQ(response.getContactCount(), 2);
    }
}

TEST_F(ContactTest, ElasticityDecidesHowMuchOfTheSpeedCorrectionIsQueued) {
    mMaterials.materials[7] = {0.5f, 1.0f, 0.0f};
    for (const auto& [material, share] : {std::pair{0, 0.5f}, std::pair{7, 1.0f}}) {
        Hittable* crate = body(Pos3(0, 20, 0), kCrate);
        PhysicsNode& node = nodeOf(crate);
        mobile(crate).impulseOn(Vec3(0, -0.5f, 0), Vec3(0, -3, 0), Vec3(0, 1, 0), -0.1f, material, material);
        mobile(crate).solveImpulse(&node);
        EXPECT_NEAR(crate->getAbsolutePosition().y, 20.1f, 1e-5f);
        // Over one step the queued acceleration changes the speed by share x the correction (3).
        EXPECT_NEAR(node.getPositionalAcceleration().y * kTick, 3 * share, 1e-4f) << material;
        EXPECT_EQ(mobile(crate).getPositionalAdjusts(), Vec3());
    }
}

TEST_F(ContactTest, StaticFrictionSticksBelowTheKineticLimitAndSlipsAboveTheStaticOne) {
    Hittable* crate = body(Pos3(0, kGround + 0.5f, 0), kCrate);
    PhysicsNode& node = nodeOf(crate);
    ResponsePhysics& response = mobile(crate);
    const float gravityStep = mSystem->getGravity() / 30;
    // One contact sliding along x at the speed (the system's gravity added to u.y is taken out again).
    auto step = [&](float sliding) {
        response.impulseOn(Vec3(0, -0.5f, 0), Vec3(sliding, -gravityStep, 0), Vec3(0, 1, 0), 0, 0, 0);
        response.addFriction(&node, 0, 0, 0, 0, 0, 0);
        return (response.getCurrentGrip() & 0x80) != 0;
    };
    EXPECT_FALSE(step(0.6f));  // sliding stays sliding above 1.5 x 9.82 / 30
    EXPECT_TRUE(step(0.48f));  // below 0.491 it sticks
    EXPECT_TRUE(step(0.7f));   // sticking holds up to 0.7365
    EXPECT_FALSE(step(0.75f));
    // No contact: the whole grip is cleared.
    response.addFriction(&node, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(response.getCurrentGrip(), 0);
}

TEST_F(ContactTest, RollGripResistsSidewaysOnlyContactGripEverything) {
    for (const auto& [grip, resistsForward] : {std::pair{2, false}, std::pair{1, true}}) {
        Hittable* wheel = body(Pos3(0, kGround + 0.5f, 0), kCrate);
        PhysicsNode& node = nodeOf(wheel);
        mobile(wheel).setPermanentGrip(static_cast<unsigned char>(grip));
        const float gravityStep = mSystem->getGravity() / 30;
        mobile(wheel).impulseOn(Vec3(0, -0.5f, 0), Vec3(0.2f, -gravityStep, 0.2f), Vec3(0, 1, 0), 0, 0, 0);
        mobile(wheel).addFriction(&node, 0, 0, 0, 0, 0, 0);
        const Vec3 friction = node.getPositionalFriction();
        EXPECT_LT(friction.x, 0.0f) << grip;  // sideways (the wheel's x axis) is always resisted
        EXPECT_EQ(friction.z < 0.0f, resistsForward) << grip;
    }
}

TEST_F(ContactTest, AWheelsSpinAngleStaysWithinOneTurn) {
    Hittable* wheel = body(Pos3(0, 20, 0), kCrate);  // radius 0.5
    mobile(wheel).setPermanentGrip(2);
    mobile(wheel).spinWheel(0.5f * 200);
    mobile(wheel).spinWheel(0.5f * 200);
    EXPECT_NEAR(mobile(wheel).getSpinAngle(), 40.0f, 1e-4f);
    mobile(wheel).spinWheel(20000);  // a wild value is dropped
    EXPECT_NEAR(mobile(wheel).getSpinAngle(), 40.0f, 1e-4f);
}

TEST_F(ContactTest, TheTerrainAndWaterTest) {
    // A vertex exactly at the ground is a contact of depth 0.
    Hittable* crate = body(Pos3(0, kGround + 0.5f, 0), kCrate);
    crate->hits.clear();
    responseOf(crate).checkVsTerrain(kTick);
    Vec3 point;
    EXPECT_TRUE(responseOf(crate).getIsIntersectingTerrain(point));
    EXPECT_NEAR(point.y, kGround, 1e-5f);
    EXPECT_EQ(mobile(crate).getContactCount(), 4);
    EXPECT_EQ(responseOf(crate).getPositionalAdjusts(), Vec3());

    // Half in a lake: under water by the depth of the lowest vertex, one water event.
    mTerrain->setWaterLevel(kGround + 2);
    Hittable* boat = body(Pos3(0, kGround + 2, 0), Vec3(1, 1, 1));
    responseOf(boat).checkVsTerrain(kTick);
    EXPECT_NEAR(nodeOf(boat).getUnderWater(), 1.0f, 1e-5f);
    ASSERT_EQ(boat->hits.size(), 1u);
    EXPECT_EQ(boat->hits[0].otherMaterial, 1);
    EXPECT_EQ(boat->hits[0].other, nullptr);

    // The landscape group never touches ground or water.
    Hittable* ghost = body(Pos3(0, kGround, 0), kCrate);
    responseOf(ghost).addToCollisionGroup(CGLandscape);
    responseOf(ghost).checkVsTerrain(kTick);
    EXPECT_FALSE(responseOf(ghost).getIsIntersectingTerrain(point));
    EXPECT_EQ(nodeOf(ghost).getUnderWater(), 0.0f);
    EXPECT_TRUE(ghost->hits.empty());
}

// A flat ground at 0 that counts the height queries made for single vertices.
class CountingTerrain : public FakeTerrain {
public:
    float getHeightAndNormal(float x, float z, Vec3& normal) const override {
        ++vertexQueries;
        return FakeTerrain::getHeightAndNormal(x, z, normal);
    }
    mutable int vertexQueries = 0;
};

TEST_F(ContactTest, TheTerrainTestQueriesTheGroundOnlyAtTheVerticesItTests) {
    SmartPtr<CountingTerrain> ground(new CountingTerrain());
    ScopedSlot<geom::ITerrain*> groundSlot{geom::terrainBase, ground.get()};
    // Meshes of 8 or more vertices: a box of half size 0.5 with further vertices inside. Smaller ones:
    // vertices 0.7 below the centre, the first at (0.2, 0.3).
    auto meshOf = [](int count) {
        std::vector<Vec3> further;
        for (int i = 8; i < count; ++i)
            further.push_back(Vec3(0, -0.4f, 0.1f * i - 1));
        if (count >= 8)
            return boxCollisionMesh(kCrate, 0, further);
        std::vector<TestVertex> vertices;
        for (int i = 0; i < count; ++i)
            vertices.push_back({Vec3(0.2f - 0.3f * i, -0.7f, 0.3f - 0.4f * (i % 2))});
        return collisionMeshOf(vertices, count == 3 ? std::vector<TestFace>{{{0, 1, 2}}} : std::vector<TestFace>{});
    };
    struct Case {
        const char* what;
        int vertices;
        float height;
        unsigned int templateClass;
        int queries;
    };
    const Case cases[] = {
        {"a big mesh high up", 12, 40, 0, 0},
        {"a big mesh near the ground", 12, 0.6f, 0, 12},
        {"a small mesh high up", 8, 40, 0, 8},
        {"a soldier", 8, 40, CID_GWSoldierTemplate, 5},
        {"three vertices", 3, 0.6f, 0, 1},
        {"one vertex", 1, 0.6f, 0, 1},
    };
    for (const Case& c : cases) {
        Hittable* object = body(Pos3(0, c.height, 0), kCrate, Kind::Mobile, c.templateClass);
        useMesh(object, meshOf(c.vertices));
        ASSERT_EQ(responseOf(object).getVertexCollision(0)->getVertexCount(), unsigned(c.vertices)) << c.what;
        ground->vertexQueries = 0;
        responseOf(object).checkVsTerrain(kTick);
        EXPECT_EQ(ground->vertexQueries, c.queries) << c.what;
        if (c.vertices < 8) {
            // Only the first vertex, 0.1 in the ground, touches.
            Vec3 point;
            EXPECT_TRUE(responseOf(object).getIsIntersectingTerrain(point)) << c.what;
            EXPECT_NEAR((point - Vec3(0.2f, 0, 0.3f)).getMagnitude(), 0.0f, 1e-5f) << c.what;
            EXPECT_NEAR(responseOf(object).getPositionalAdjusts().y, 0.1f, 1e-5f) << c.what;
        }
    }
}

TEST_F(ContactTest, AProjectileNeverHitsItsOwnShooter) {
    FakePlayerManager players;
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    FakePlayer shooter("shooter", "Player", 1);
    FakePlayer other("other", "Player", 2);
    players.add(shooter);
    players.add(other);
    Hittable* soldier = body(Pos3(0, 20, 0), Vec3(0.3f, 1, 0.3f), Kind::Mobile, CID_GWSoldierTemplate);
    Hittable* rifle = part(soldier, Vec3(0.2f, 0.5f, 0), Vec3(0.05f, 0.05f, 0.4f));
    struct Case {
        IObject* controlled;  // by the shooter
        int owner;
        bool hits;
    };
    const Case cases[] = {
        {soldier, 1, false},
        {rifle, 1, false},  // a part of the soldier: the same root
        {soldier, 2, true},
        {soldier, 7, true},  // no such player
        {soldier, -1, true},
    };
    for (const Case& c : cases) {
        shooter.vehicle = c.controlled;
        // From x = -1 to x = 1 through the soldier in one step.
        Hittable* bullet = body(Pos3(1, 20, 0), Vec3(0.05f, 0.05f, 0.05f), Kind::Point, CID_ProjectileTemplate);
        bullet->owner = c.owner;
        nodeOf<PointPhysicsNode>(bullet).setPositionalSpeed(Vec3(60, 0, 0));
        responseOf(bullet).checkObjectVsObject(bullet, soldier, kTick, 1);
        responseOf(bullet).solveImpulse(bullet->getPhysicsNode());
        ASSERT_EQ(bullet->hits.size(), c.hits ? 1u : 0u) << c.owner;
        if (c.hits) {
            EXPECT_EQ(bullet->hits[0].other, soldier);
        }
    }
}

TEST_F(ContactTest, HeavyBodiesTakeNoShareOfAContactEqualOnesHalfEach) {
    struct Case {
        float massA, massB, shareA, shareB;
    };
    for (const Case& c : {Case{1000, 40000, 1, 0}, Case{500, 500, 0.5f, -0.5f}}) {
        // A sinks 0.1 into B's top face, moving down.
        Hittable* b = body(Pos3(0, 20, 0), Vec3(2, 1, 2));
        Hittable* a = body(Pos3(0, 21.4f, 0), kCrate);
        nodeOf(a).setMass(c.massA);
        nodeOf(b).setMass(c.massB);
        nodeOf(a).setPositionalSpeed(Vec3(0, -3, 0));
        responseOf(a).checkObjectVsObject(a, b, kTick, 1);
        EXPECT_NEAR(responseOf(a).getPositionalAdjusts().y, 0.1f * c.shareA, 1e-4f) << c.massA;
        EXPECT_NEAR(responseOf(b).getPositionalAdjusts().y, 0.1f * c.shareB, 1e-4f) << c.massA;
        // The contact was fast: both were told, each with its own view of the speed.
        ASSERT_FALSE(a->hits.empty());
        EXPECT_EQ(a->hits[0].other, b);
        EXPECT_EQ(b->hits[0].speed, -a->hits[0].speed);
    }
}

TEST_F(ContactTest, SlowContactsRaiseNoEventsButStillCorrect) {
    Hittable* b = body(Pos3(0, 20, 0), Vec3(2, 1, 2));
    Hittable* a = body(Pos3(0, 21.4f, 0), kCrate);
    nodeOf(a).setPositionalSpeed(Vec3(0, -std::sqrt(0.05f), 0));
    nodeOf(b).setMass(1e6f);
    responseOf(a).checkObjectVsObject(a, b, kTick, 1);
    EXPECT_TRUE(a->hits.empty());
    EXPECT_TRUE(b->hits.empty());
    EXPECT_NEAR(responseOf(a).getPositionalAdjusts().y, 0.1f, 1e-4f);
}

TEST_F(ContactTest, NonSolidFacesStopCratesButNotBullets) {
    Hittable* hedge = body(Pos3(0, 20, 0), Vec3(2, 1, 2), Kind::Static, 0, 90);
    Hittable* crate = body(Pos3(0, 21.4f, 0), kCrate, Kind::Mobile, 0);
    Hittable* bullet = body(Pos3(1, 21.4f, 1), kCrate, Kind::Mobile, CID_ProjectileTemplate);
    for (Hittable* mover : {crate, bullet}) {
        nodeOf(mover).setPositionalSpeed(Vec3(0, -3, 0));
        responseOf(mover).checkObjectVsObject(mover, hedge, kTick, 1);
    }
    EXPECT_GT(responseOf(crate).getPositionalAdjusts().y, 0.0f);
    EXPECT_EQ(responseOf(bullet).getPositionalAdjusts(), Vec3());
    EXPECT_TRUE(bullet->hits.empty());
}

TEST_F(ContactTest, SoldiersArePushedApartDirectly) {
    Hittable* a = body(Pos3(0, kGround + 1, 0), Vec3(0.3f, 1, 0.3f), Kind::Mobile, CID_GWSoldierTemplate);
    Hittable* b = body(Pos3(0.5f, kGround + 1, 0), Vec3(0.3f, 1, 0.3f), Kind::Mobile, CID_GWSoldierTemplate);
    responseOf(a).checkObjectVsObject(a, b, kTick, 1);
    EXPECT_NEAR(a->getAbsolutePosition().x, -0.25f, 1e-5f);
    EXPECT_NEAR(b->getAbsolutePosition().x, 0.75f, 1e-5f);
    EXPECT_EQ(a->getAbsolutePosition().y, kGround + 1);
    // At the same spot they part along Z.
    b->setAbsolutePosition(a->getAbsolutePosition());
    responseOf(a).checkObjectVsObject(a, b, kTick, 1);
    EXPECT_NEAR(b->getAbsolutePosition().z - a->getAbsolutePosition().z, 1.0f, 1e-5f);
    EXPECT_EQ(b->getAbsolutePosition().x, a->getAbsolutePosition().x);
}

TEST_F(ContactTest, AProjectileReportsTheFirstSurfaceOfItsPath) {
    // Falling fast across a hedge, a wall and then the ground in one step: the hedge (material 90) is not
    // solid to it, the wall is crossed next.
    Hittable* hedge = body(Pos3(4.5f, kGround + 2, 0), Vec3(0.05f, 2, 2), Kind::Static, 0, 90);
    Hittable* wall = body(Pos3(5, kGround + 2, 0), Vec3(0.05f, 2, 2), Kind::Static);
    // The step moves it from (4, 14) to about (6, 9): through the wall at x = 5, y = 11.5, then the ground.
    Hittable* grenade = body(Pos3(4, kGround + 4, 0), Vec3(0.1f, 0.1f, 0.1f), Kind::Point, CID_ProjectileTemplate);
    nodeOf<PointPhysicsNode>(grenade).setPositionalSpeed(Vec3(60, -150, 0));
    runPhysicsTick(kTick);
    ASSERT_FALSE(grenade->hits.empty());
    EXPECT_EQ(grenade->hits.back().other, wall);
    EXPECT_TRUE(hedge->hits.empty());

    // Into the sea from above: a water hit of material 1, and the depth under water.
    mTerrain->setWaterLevel(kGround + 5);
    Hittable* shell = body(Pos3(50, kGround + 7, 50), Vec3(0.1f, 0.1f, 0.1f), Kind::Point, CID_ProjectileTemplate);
    nodeOf<PointPhysicsNode>(shell).setPositionalSpeed(Vec3(0, -90, 0));
    runPhysicsTick(kTick);
    ASSERT_FALSE(shell->hits.empty());
    EXPECT_EQ(shell->hits.back().otherMaterial, 1);
    EXPECT_EQ(shell->hits.back().other, nullptr);
    EXPECT_GT(nodeOf<PointPhysicsNode>(shell).getUnderWater(), 0.0f);
}

TEST_F(ContactTest, ADroppedCrateComesToRestAndAPushedOneStops) {
    Hittable* crate = body(Pos3(0, kGround + 3, 0), kCrate);
    for (int i = 0; i < 120; ++i)
        runPhysicsTick(kTick);
    const float rest = crate->getAbsolutePosition().y;
    EXPECT_NEAR(rest, kGround + 0.5f, 0.1f);
    for (int i = 0; i < 30; ++i)
        runPhysicsTick(kTick);
    EXPECT_NEAR(crate->getAbsolutePosition().y, rest, 0.02f);

    nodeOf(crate).setPositionalSpeed(Vec3(4, 0, 0));
    for (int i = 0; i < 60; ++i)
        runPhysicsTick(kTick);
    EXPECT_LT(std::abs(nodeOf(crate).getPositionalSpeed().x), 0.2f);
    EXPECT_GT(crate->getAbsolutePosition().x, 0.05f);
}

TEST_F(ContactTest, ACrateResponseWeightsByTheBodiesSizes) {
    // Two crates falling onto each other are tested once per pass, by whichever comes first.
    Hittable* lower = body(Pos3(0, kGround + 0.5f, 0), kCrate);
    Hittable* upper = body(Pos3(0, kGround + 1.45f, 0), kCrate);
    nodeOf(upper).setPositionalSpeed(Vec3(0, -1, 0));
    runPhysicsTick(kTick);
    EXPECT_GT(upper->getAbsolutePosition().y, kGround + 1.3f);
    EXPECT_EQ(responseOf(lower).getCollisionChecked(), responseOf(upper).getCollisionChecked());
}

TEST_F(ContactTest, AChainMemberWithoutAResponseEndsItsWalk) {
    DebugCapture debug;
    Hittable* tank = body(Pos3(0, kGround + 1, 0), Vec3(3, 1, 3));
    Hittable* hatch = part(tank, Vec3(0, 1, 0), kCrate);
    Hittable* jeep = body(Pos3(2, kGround + 1, 0), Vec3(1, 1, 1));
    nodeOf(jeep).setPositionalSpeed(Vec3(-1, 0, 0));
    // The chain was built; then the part loses its response (kept alive here, as the chain still names it).
    ASSERT_EQ(responseOf(tank).getNextToCheck(), &responseOf(hatch));
    SmartPtr<IResponsePhysics> kept(addRefed(&responseOf(hatch)));
    hatch->mResponsePhysics = SmartPtr<IResponsePhysics>();
    manager().updateObjectsInGrid();
    mResponses->reset();
    mResponses->checkObjectVsObjects(kTick, jeep);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"No response!"});
    responseOf(tank).setDirtyNextToCheck();  // the chain must not outlive the kept response
}

}  // namespace
}  // namespace tarvos::test
