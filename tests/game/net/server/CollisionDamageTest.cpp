// Contacts on the server: projectile hits deal their damage by the materials and the angle, landings and
// impacts by the speed (soldiers by their fall height and kit too), water damage has no threshold, and a ram
// is credited to the driver who is or just was in the rammer, never to the slower of two team-mates.
#include "tests/game/net/server/ContactFixture.h"

#include "world/api/WorldPref.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec3;

// Feeds contacts straight into the server's collision handlers and reads the damage from the fake
// armour of the objects hit. A contact gives a velocity, a surface normal, a place and two
// materials; the material table turns the pair into a base damage, which the angle, the speed and
// the teams then scale. Direct hits are recorded at once, a projectile's splash only on the next
// tick. Hit points are raised where a target must outlast several blows.
class CollisionDamage : public ContactFixture {
protected:
    // Gives a shell hit on the target material a base of 40 × 0.5 = 20, before angle and team.
    CollisionDamage() {
        materialTable.materials[kShellMaterial].damage = 40.0f;
        materialTable.damageMods[{kShellMaterial, kTargetMaterial}] = 0.5f;
    }
};

TEST_F(CollisionDamage, AProjectileHitDealsItsDamageByTheMaterialsAndTheAngle) {
    // The fired shots are credited to this player, so Dan's id 3 is the attacker and his team 1
    // decides which tank is friendly.
    addTeamPlayer("Dan", 3, 1, true);
    Seat* tank = target({0.0f, 0.0f, 0.0f}, 0.2f);
    FakeArmor& armour = armourOf(tank);
    armour.values["setHitPoints"] = 1000.0f;
    struct Case {
        // Square on, the full 20 counts. Grazing, the velocity is at right angles to the normal
        // and leaves 20 × 0.2 = 4, the 0.2 being the value given to the tank. On a team mate's
        // tank it is 20 × 0.8 = 16.
        const char* what;
        Vec3 velocity;
        int tankTeam;
        float damage;
    };
    // The shooter's team counts: a team mate's tank takes the vehicles' friendly-fire share (0.8).
    const Case cases[] = {{"square", {0, 0, -300}, 0, 20.0f}, {"grazing", {300, 0, 0}, 0, 4.0f},
        {"square on a mate", {0, 0, -300}, 1, 16.0f}};
    for (const Case& c : cases) {
        armour.taken.clear();
        tank->setTeam(c.tankTeam);
        server->handleCollisionForProjectile(shot(), tank, c.velocity, {0, 0, 1}, {0, 1, 0}, kShellMaterial,
            kTargetMaterial);
        ASSERT_EQ(armour.taken.size(), 1u) << c.what;
        EXPECT_NEAR(armour.taken[0].amount, c.damage, 1e-4) << c.what;
        EXPECT_EQ(armour.taken[0].attacker, 3);
        EXPECT_EQ(armour.values["setLastHitDamageType"], 77.0f);
        EXPECT_EQ(armour.taken[0].place, Vec3(0.0f, 0.0f, -50.0f)) << "from where it was fired";
    }
    // The bots are told of each of the three hits, the friendly one included.
    EXPECT_EQ(bots.hits, (std::vector<quor::tal2::world::IObject*>{tank, tank, tank}));
}

TEST_F(CollisionDamage, AHitTooWeakToCountPlaysItsEffectAndStillExplodes) {
    Seat* tank = target({0.0f, 0.0f, 0.0f});
    Seat* nearby = target({0.0f, 0.0f, 5.05f});
    // The tank is listed among the nearby objects too, so only the rule that spares the direct
    // target can keep it undamaged.
    objects.nearby = quor::tal2::world::ObjectVector{tank, nearby};
    // Makes the direct hit worth 40 × 0.0002 = 0.008, low enough to be dropped. The splash uses
    // material 7 with its own damage and modifier and is not weakened by this.
    materialTable.damageMods[{kShellMaterial, kTargetMaterial}] = 0.0002f;
    materialTable.damageMods[{7, kTargetMaterial}] = 1.0f;
    materialTable.materials[7].damage = 100.0f;
    materialTable.effect = kind.get();
    auto& settings = shell->projectileSettings();
    settings.damageType = 1;
    settings.hasCollisionEffect = true;
    settings.radius = 10.0f;
    settings.material2 = 7;
    server->handleCollisionForProjectile(shot(), tank, {0, 0, -300}, {0, 0, 1}, {0, 0, 0}, kShellMaterial,
        kTargetMaterial);
    EXPECT_TRUE(logged("materials.effect 3 5 1"));
    // The splash spares the object hit directly and lands on the next tick.
    EXPECT_TRUE(damageLines().empty());
    ticks(1);
    EXPECT_TRUE(armourOf(tank).taken.empty());
    EXPECT_EQ(damageLines(), std::vector<std::string>{"damage 50.5"});
}

TEST_F(CollisionDamage, ShotsIntoTheGroundAndIntoTheirOwnPartsDoNoDamage) {
    // Needed for the line checks: with drawing on, the missing line shows that a hit on the
    // projectile's own part is skipped altogether, while the shot into the ground does leave one.
    server->setDrawDebug(true);
    quor::tal2::world::Projectile* ownShot = shot();
    Seat* fin = target({0.0f, 0.0f, 0.0f});
    ownShot->addChild(fin);
    server->handleCollisionForProjectile(ownShot, fin, {0, 0, -300}, {0, 0, 1}, {0, 0, 0}, kShellMaterial, 5);
    EXPECT_TRUE(damageLines().empty());
    EXPECT_TRUE(server->parts().debugLines.colours().empty());
    // A null object stands for the ground. The bots learn of the miss by the shooter's id, 7.
    server->handleCollisionForProjectile(shot(7), nullptr, {0, 0, -300}, {0, 0, 1}, {0, 0, 0}, kShellMaterial, 2);
    EXPECT_TRUE(damageLines().empty());
    EXPECT_EQ(bots.misses, std::vector<int>{7});
    EXPECT_EQ(server->parts().debugLines.colours(), std::vector<unsigned int>{0xff0000});
    // Undoes the link made above, so that neither object still refers to the other at teardown.
    ownShot->removeChild(fin);
}

TEST_F(CollisionDamage, ASoldiersLandingHurtsBySpeedHeightAndKit) {
    materialTable.materials[2].damage = 1.0f;
    materialTable.damageMods[{2, kTargetMaterial}] = 1.0f;
    // At cos 0.5 the angle term is 0.125 before the height and speed raise it.
    const float s = std::sqrt(3.0f) / 2.0f;
    struct Case {
        const char* what;
        float speed, lastHeight, kit, damage;
    };
    // The expected numbers fit a speed factor of (20 - 8)² = 144 and a height factor of ((height -
    // 1) × kit)², at least 1. At 5 m with kit 0.5 that is (4 × 0.5)² = 4; at 3.5 m with 0.25 it
    // would be 0.39 and becomes 1. The angle term is 0.2125 up to 2 m, reaches 1 at 3 m and is
    // halfway, 0.60625, at 2.5 m.
    const Case cases[] = {
        {"at 8 m/s", 8.0f, 10.0f, 1.0f, 0.0f},
        {"low: h is 1", 20.0f, 1.5f, 1.0f, 144.0f * 0.2125f},
        {"2 to 3 m: the angle term rises", 20.0f, 2.5f, 1.0f, 2.25f * 144.0f * 0.60625f},
        {"above 3 m: h grows, kit damps", 20.0f, 5.0f, 0.5f, 4.0f * 144.0f},
        {"damped below 1", 20.0f, 3.5f, 0.25f, 144.0f},
    };
    unsigned int id = 1000;
    for (const Case& c : cases) {
        // A fresh soldier for each case, so no earlier landing or height carries over.
        BlastSoldier* landing = soldier({0.0f, 0.0f, 0.0f}, 0);
        landing->kitDamping = c.kit;
        FakeArmor& armour = armourOf(landing);
        armour.lastCollisionHeight = c.lastHeight;
        armour.values["setHitPoints"] = 1000.0f;
        // The two components give a vector as long as the speed, at cosine 0.5 to the upward
        // normal. Without another object there is nobody to credit, hence the attacker -1.
        server->handleCollision(nullptr, landing, {s * c.speed, -0.5f * c.speed, 0}, {0, 1, 0}, {0, 0, 0}, 2,
            kTargetMaterial);
        if (c.damage == 0.0f) {
            EXPECT_TRUE(armour.taken.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(armour.taken.size(), 1u) << c.what;
        EXPECT_NEAR(armour.taken[0].amount, c.damage, 1e-2) << c.what;
        EXPECT_EQ(armour.taken[0].attacker, -1);
    }
}

TEST_F(CollisionDamage, WaterDamagesTheRootWithoutThreshold) {
    Seat* boat = target({0.0f, 0.0f, 0.0f});
    Seat* hull = target({0.0f, 0.0f, 0.0f});
    boat->addChild(hull);
    armourOf(boat).values["setHitPoints"] = 1000.0f;
    // Set on the hull alone: the part touched decides whether water hurts, while its root takes
    // the damage.
    armourOf(hull).setDamageFromWater(true);
    materialTable.materials[1].damage = 0.5f;
    materialTable.damageMods[{1, kTargetMaterial}] = 1.0f;
    server->handleCollision(nullptr, hull, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, 1, kTargetMaterial);
    ASSERT_EQ(armourOf(boat).taken.size(), 1u);
    EXPECT_FLOAT_EQ(armourOf(boat).taken[0].amount, 0.5f);
    EXPECT_TRUE(armourOf(hull).taken.empty()) << "the hull's own settings, the root's damage";
    // The same blow on land is below the threshold.
    materialTable.materials[4].damage = 0.5f;
    materialTable.damageMods[{4, kTargetMaterial}] = 1.0f;
    server->handleCollision(nullptr, hull, {0, -1, 0}, {0, 1, 0}, {0, 0, 0}, 4, kTargetMaterial);
    // Still the one blow from the water; the count would be two had this one passed.
    EXPECT_EQ(armourOf(boat).taken.size(), 1u);
    boat->removeChild(hull);
}

TEST_F(CollisionDamage, ARamIsCreditedToTheDriverWhoJustLeftButNotToASlowerTeamMate) {
    // The time since the driver left is measured against this world time, so it must be set before
    // the jeep's last occupied time is worked out from it.
    quor::tal2::WorldPref::mWorldTime = 100.0;
    quor::gw::GWPlayer* dan = addTeamPlayer("Dan", 3, 1, true);
    quor::gw::GWPlayer* eve = addTeamPlayer("Eve", 4, 1, true);
    materialTable.materials[6].damage = 1.0f;
    materialTable.damageMods[{6, kTargetMaterial}] = 1.0f;
    Seat* jeep = object({0.0f, 0.0f, 0.0f});
    Seat* truck = target({5.0f, 0.0f, 0.0f});
    FakeArmor& armour = armourOf(truck);
    armour.values["setHitPoints"] = 1000.0f;
    jeep->lastOccupant = 3;
    // 1.5 seconds after leaving, Dan is still credited; at exactly 2.0 he no longer is, and the
    // same damage is dealt with no attacker.
    for (const auto& [leftAgo, credited] : {std::pair{1.5, 3}, {2.0, -1}}) {
        jeep->lastOccupiedTime = 100.0 - leftAgo;
        armour.taken.clear();
        server->handleCollision(jeep, truck, {10, 0, 0}, {1, 0, 0}, {0, 0, 0}, 6, kTargetMaterial);
        ASSERT_EQ(armour.taken.size(), 1u) << leftAgo;
        EXPECT_EQ(armour.taken[0].attacker, credited) << leftAgo;
        // The impact speed of 10 squared, with material damage and modifier both 1.
        EXPECT_FLOAT_EQ(armour.taken[0].amount, 100.0f);
    }
    // Two team-mates driving: the one slower along the impact is not blamed.
    jeep->player = dan;
    jeep->setTeam(1);
    truck->player = eve;
    truck->setTeam(1);
    // The contact velocity stays at 10 in both rounds, so the credit can only follow the speeds of
    // the two physics nodes: at 2 against 8 the jeep is the slower and Dan is spared, at 8 against
    // 2 he is named.
    for (const auto& [jeepSpeed, truckSpeed, credited] : {std::tuple{2.0f, 8.0f, -1}, {8.0f, 2.0f, 3}}) {
        node(jeep, {jeepSpeed, 0, 0});
        node(truck, {truckSpeed, 0, 0});
        armour.taken.clear();
        server->handleCollision(jeep, truck, {10, 0, 0}, {1, 0, 0}, {0, 0, 0}, 6, kTargetMaterial);
        ASSERT_EQ(armour.taken.size(), 1u);
        EXPECT_EQ(armour.taken[0].attacker, credited) << jeepSpeed;
    }
    // The nodes were attached for this test only and are released before the objects are torn
    // down.
    jeep->mPhysicsNode.reset();
    truck->mPhysicsNode.reset();
}

}  // namespace
}  // namespace tarvos::test
