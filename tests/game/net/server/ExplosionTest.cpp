// Explosions on the server: splash falls off linearly to nothing at the radius, soldiers take the share of
// their body the blast reaches, pushes point away (soldiers upwards, an object at the centre along the ground),
// the object hit directly is spared, the hit statistics count enemies only, and damage waits for the next
// playing tick. The terrain line test runs upwards in world coordinates.
#include "game/net/VectorCollider.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/game/net/server/ContactFixture.h"
#include "tests/support/DebugCapture.h"

#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Terrain that records each segment it is asked about and answers as the test says.
class SegmentTerrain : public quor::tal2::RefCountedExtends<FakeTerrain, quor::tal2::geom::IVectorCollider> {
public:
    // The same object serves as terrain and as line collider. Asking it for the collider interface
    // must give the pointer to that base, not to the terrain base; other ids go on to the fake
    // terrain.
    quor::tal2::IBase* queryInterface(unsigned int iid) override {
        if (iid == quor::tal2::geom::IID_IVectorCollider)
            return static_cast<quor::tal2::geom::IVectorCollider*>(this);
        return FakeTerrain::queryInterface(iid);
    }
    // Normal and point are filled in even when the answer is no hit, and the unnamed outputs are
    // left as the caller had them. Code under test must therefore go by the returned flag.
    bool getDistanceToGeometry(bool flag, const quor::tal2::Mat4& m, const Vec3& start, const Vec3& vector,
        Vec3& normal, Vec3& point, float&, float&, float&, int*) override {
        flags.push_back(flag);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                identity = identity && m(row, column) == (row == column ? 1.0f : 0.0f);
        starts.push_back(start);
        vectors.push_back(vector);
        normal = Vec3(0, 1, 0);
        point = Vec3(1, 2, 3);
        return blocks(start, vector);
    }
    // The default lets every segment through; a test that wants cover replaces it.
    std::function<bool(const Vec3&, const Vec3&)> blocks = [](const Vec3&, const Vec3&) { return false; };
    std::vector<bool> flags;
    std::vector<Vec3> starts, vectors;
    // Turns false at the first matrix that is not the identity and stays so, because clearing the
    // recorded segments does not reset it.
    bool identity = true;
};

// One blast setup serves all tests: 100 damage of material 9 by player 3 of team 1 with weapon 77.
// The modifier for this material against the targets' is 1, so the logged damage is simply the
// percentage of the blast that reached the object.
class Explosion : public ContactFixture {
protected:
    Explosion() {
        materialTable.damageMods[{kBlast, kTargetMaterial}] = 1.0f;
        shooter = addTeamPlayer("Dan", 3, 1, true);
    }
    // The parameter named shooter is a player id and hides the member of the same name, which is
    // the player object. Without an armour in hit, nothing counts as struck directly.
    void blast(const Pos3& at, float radius, float force = 0.0f, float yMod = 1.0f,
        quor::tal2::world::IArmor* hit = nullptr, int shooter = 3, int team = 1, bool counted = false) {
        server->handleExplosion(at, radius, kBlast, 100.0f, shooter, hit, team, 77, force, nullptr, yMod, true,
            counted);
    }
    static constexpr int kBlast = 9;
    quor::gw::GWPlayer* shooter = nullptr;
};

TEST_F(Explosion, SplashFallsOffToTheRadiusAndLandsOnTheNextTick) {
    // With radius 10, the object 10 m away gets 1 - 10/10 = 0 and no damage line at all, the one 5
    // m away gets 50 and the one at the centre 100.
    Seat* edge = target({10.0f, 0.0f, 0.0f});
    Seat* half = target({0.0f, 0.0f, 5.0f});
    Seat* centre = target({0.0f, 0.0f, 0.0f});
    Seat* above = target({0.0f, 8.0f, 0.0f});
    // The fake object manager hands out this list as the objects near the blast, so an object left
    // out of it is not considered, however close it stands. The damage lines come in the order of
    // the list.
    objects.nearby = quor::tal2::world::ObjectVector{edge, half, centre};
    blast({0.0f, 0.0f, 0.0f}, 10.0f);
    EXPECT_TRUE(damageLines().empty());
    ticks(1);
    EXPECT_EQ(damageLines(), (std::vector<std::string>{"damage 50 by 3", "damage 100 by 3"}));
    // Half the vertical distance counts: 8 m up is 4 m away from a blast of radius 5.
    log.clear();
    objects.nearby = quor::tal2::world::ObjectVector{above};
    // The factor 0.5 shrinks the height of 8 m to 4 m, and 1 - 4/5 leaves 20 of the 100. At its
    // true distance the object would be beyond the radius of 5.
    blast({0.0f, 0.0f, 0.0f}, 5.0f, 0.0f, 0.5f);
    ticks(1);
    EXPECT_EQ(damageLines(), std::vector<std::string>{"damage 20 by 3"});
}

TEST_F(Explosion, AStandingSoldierInTheOpenTakesHalfOfACrouchingOne) {
    // All three soldiers are 4 m from the blast and level with it, so the radius of 8 halves the
    // damage to 50 for each. What differs after that comes from the pose: the standing one gets
    // 25, the other two get equal amounts.
    BlastSoldier* standing = soldier({0.0f, 1.0f, 4.0f}, 0);
    BlastSoldier* crouching = soldier({0.0f, 1.0f, -4.0f}, 1);
    BlastSoldier* lying = soldier({4.0f, 1.0f, 0.0f}, 2);
    // A line test that finds no object leaves every checked point of the body open to the blast.
    objects.lineHit = [](const Pos3&, const Vec3&, quor::tal2::world::ObjectPredicator*) { return nullptr; };
    objects.nearby = quor::tal2::world::ObjectVector{standing, crouching, lying};
    blast({0.0f, 1.0f, 0.0f}, 8.0f);
    ticks(1);
    const std::vector<std::string> lines = damageLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], lines[2]);
    EXPECT_EQ(lines[0], "damage 25 by 3");
}

TEST_F(Explosion, CoveredPointsAndUnknownPosesTakeNothing) {
    BlastSoldier* behindWall = soldier({0.0f, 0.0f, 4.0f}, 1);
    // Pose 7 has no set of body points to check. The soldier takes nothing, and the error appears
    // once for the blast.
    BlastSoldier* odd = soldier({0.0f, 0.0f, -4.0f}, 7);
    Seat* wall = target({0.0f, 0.0f, 2.0f});
    // The wall answers every line test, so no point of the crouching soldier is reached. The
    // filter has to reject soldiers, or a body could count as cover for itself.
    objects.lineHit = [&](const Pos3&, const Vec3&, quor::tal2::world::ObjectPredicator* filter) {
        // The filter leaves soldiers out of the line test.
        EXPECT_FALSE(filter->predicate(behindWall));
        return static_cast<quor::tal2::world::IObject*>(wall);
    };
    objects.nearby = quor::tal2::world::ObjectVector{behindWall, odd};
    DebugCapture capture;
    blast({0.0f, 0.0f, 0.0f}, 8.0f);
    ticks(1);
    EXPECT_TRUE(damageLines().empty());
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"Unknown pose"});
}

TEST_F(Explosion, TheTerrainSegmentRunsUpwardsInWorldCoordinates) {
    SmartPtr<SegmentTerrain> ground(new SegmentTerrain());
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot(quor::tal2::geom::terrainBase, ground.get());
    objects.lineHit = [](const Pos3&, const Vec3&, quor::tal2::world::ObjectPredicator*) { return nullptr; };
    // A lying soldier is checked at three points, which is why three segments are expected. The
    // first point lies 0.7 below his position.
    BlastSoldier* below = soldier({0.0f, 0.0f, 0.0f}, 2);
    // Above the blast the segments start at the soldier's points and run up to it.
    ground->blocks = [](const Vec3&, const Vec3&) { return true; };
    // The function returns the share of the points reached: 0 when the terrain blocks all three
    // segments and 1 when it blocks none. From -0.7 up to the blast at 10 the first segment is
    // 10.7 long.
    EXPECT_EQ(quor::gw::ServerExplosions::checkForHitOnSoldier({0.0f, 10.0f, 0.0f}, below, nullptr), 0.0f);
    ASSERT_EQ(ground->starts.size(), 3u);
    EXPECT_EQ(ground->starts[0], Vec3(0.0f, -0.7f, 0.0f));
    EXPECT_EQ(ground->vectors[0], Vec3(0.0f, 10.7f, 0.0f));
    EXPECT_TRUE(ground->identity);
    EXPECT_EQ(ground->flags, std::vector<bool>(3, false));
    // Emptying the lists makes index 0 the first segment of the second call. That blast lies below
    // the soldier, so the segment starts at the blast and climbs from -5 to -0.7, which is 4.3.
    ground->starts.clear();
    ground->vectors.clear();
    ground->blocks = [](const Vec3&, const Vec3&) { return false; };
    EXPECT_FLOAT_EQ(quor::gw::ServerExplosions::checkForHitOnSoldier({0.0f, -5.0f, 0.0f}, below, nullptr), 1.0f);
    EXPECT_EQ(ground->starts[0], Vec3(0.0f, -5.0f, 0.0f));
    EXPECT_NEAR(ground->vectors[0].y, 4.3f, 1e-5);

    Vec3 hitPoint;
    EXPECT_FALSE(quor::gw::vectorCollider(quor::tal2::Mat4::getIdentity(), ground.get(), {0, 0, 0}, {0, 1, 0},
        hitPoint));
    ground->blocks = [](const Vec3&, const Vec3&) { return true; };
    EXPECT_TRUE(quor::gw::vectorCollider(quor::tal2::Mat4::getIdentity(), ground.get(), {0, 9, 0}, {0, -1, 0},
        hitPoint));
    EXPECT_EQ(hitPoint, Vec3(1, 2, 3));
    // Without a terrain the line test reports no hit instead of failing.
    EXPECT_FALSE(quor::gw::vectorCollider(quor::tal2::Mat4::getIdentity(), nullptr, {0, 9, 0}, {0, -1, 0}, hitPoint));
}

TEST_F(Explosion, SoldiersArePushedUpOnlyWithinTheRadiusCut) {
    objects.lineHit = [](const Pos3&, const Vec3&, quor::tal2::world::ObjectPredicator*) { return nullptr; };
    BlastSoldier* near = soldier({2.0f, 1.0f, 0.0f}, 1);
    BlastSoldier* far = soldier({6.0f, 1.0f, 0.0f}, 1);
    FakePhysicsNode* nearNode = node(near);
    FakePhysicsNode* farNode = node(far);
    objects.nearby = quor::tal2::world::ObjectVector{near, far};
    // The blast is level with both soldiers, so the upward part of the push comes from the lift
    // alone. At 2 m of 10 the lift is 5 x (1 - 2/10) = 4, giving the direction (2, 4, 0) of length
    // root 20. The soldier at 6 m is not pushed.
    blast({0.0f, 1.0f, 0.0f}, 10.0f, 100.0f);
    // Strength 1 x 0.1 x 100; direction the x axis plus (1, 5 x 0.8, 0), normalised.
    EXPECT_NEAR(nearNode->positionalAcceleration.x, 10.0f * 2.0f / std::sqrt(20.0f), 1e-4);
    EXPECT_NEAR(nearNode->positionalAcceleration.y, 10.0f * 4.0f / std::sqrt(20.0f), 1e-4);
    EXPECT_EQ(farNode->positionalAcceleration, Vec3(0, 0, 0));
    // Push and falling animation happen during the blast itself; only the damage waits for the
    // tick. Both soldiers are damaged, though just the near one is thrown.
    EXPECT_EQ(near->falls, 1);
    ticks(1);
    EXPECT_EQ(damageLines().size(), 2u);
    near->mPhysicsNode.reset();
    far->mPhysicsNode.reset();
}

TEST_F(Explosion, ABlastAtAnObjectsPlacePushesAlongTheGround) {
    FakeTerrain ground;
    // The normal has length 1, so it sets the direction of the push without changing its strength.
    ground.normalAt = [](float, float) { return Vec3(0.0f, 0.6f, 0.8f); };
    ScopedSlot<quor::tal2::geom::ITerrain*> terrainSlot(quor::tal2::geom::terrainBase, &ground);
    Seat* crate = target({3.0f, 0.0f, 3.0f});
    FakePhysicsNode* crateNode = node(crate);
    objects.nearby = quor::tal2::world::ObjectVector{crate};
    // Blast and crate share one place, so no direction leads away from it and the terrain normal
    // is used. The strength is 50 x 0.1 = 5, split by the normal into 5 x 0.6 = 3 and 5 x 0.8 = 4.
    blast({3.0f, 0.0f, 3.0f}, 10.0f, 50.0f);
    EXPECT_NEAR(crateNode->positionalAcceleration.y, 3.0f, 1e-4);
    EXPECT_NEAR(crateNode->positionalAcceleration.z, 4.0f, 1e-4);
    crate->mPhysicsNode.reset();
}

TEST_F(Explosion, ADirectHitOnAVehicleSparesItButNotItsOccupants) {
    Seat* tank = target({0.0f, 0.0f, 0.0f});
    Seat* driver = target({0.0f, 0.0f, 1.0f});
    // The driver is not in the list of nearby objects; the blast finds him through the seat of the
    // tank, which here is the tank itself.
    tank->occupant = driver;
    tank->pcos[0] = tank;
    objects.nearby = quor::tal2::world::ObjectVector{tank};
    // The armour passed as the direct hit marks the tank as already dealt with, or it would log
    // 100. The driver, 1 m from the centre, gets 1 - 1/10, so 90.
    blast({0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 1.0f, &armourOf(tank));
    ticks(1);
    EXPECT_EQ(damageLines(), std::vector<std::string>{"damage 90 by 3"});
}

TEST_F(Explosion, OnlyEnemiesInTheBlastCountAHitForTheShooter) {
    quor::gw::GWPlayer* dan = shooter;
    Seat* friendly = target({1.0f, 0.0f, 0.0f});
    friendly->setTeam(1);
    Seat* unmanned = target({2.0f, 0.0f, 0.0f});
    objects.nearby = quor::tal2::world::ObjectVector{friendly, unmanned};
    blast({0.0f, 0.0f, 0.0f}, 10.0f);
    EXPECT_TRUE(dan->getBulletsGivingDamage().empty());
    Seat* enemy = target({3.0f, 0.0f, 0.0f});
    enemy->setTeam(2);
    objects.nearby->push_back(enemy);
    // The enemy is in the blast this time, but the last argument says the shot has been counted,
    // so the statistics stay empty. The same blast without it counts one hit for weapon 77,
    // although three objects are in reach.
    blast({0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 1.0f, nullptr, 3, 1, true);
    EXPECT_TRUE(dan->getBulletsGivingDamage().empty()) << "counted by the direct hit already";
    blast({0.0f, 0.0f, 0.0f}, 10.0f);
    EXPECT_EQ(dan->getBulletsGivingDamage().at(77), 1);
}

}  // namespace
}  // namespace tarvos::test
