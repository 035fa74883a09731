// The soldier hurt and touching things: hit and death animations by pose, side and bone, heals, the
// slow deaths' share, the ground normal and contact bit over several contacts, obstacles, the kill
// material, the vehicle just left, blast landings and the kit parts' damping.
#include "platform/mac/CRuntime.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/firearms/FireArms.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/game/vehicle/Obstacle.h"

namespace tarvos::test {
namespace {

using quor::tal2::world::IArmor;

// Drives one soldier through damage and contact calls and reads the results from its two animation
// layers (0 legs, 1 arms), its state bits and a shared call log. The fixture puts fakes for armor,
// collision mesh, sound and physics into the soldier; the fakes write to the log in call order, so
// a test can compare whole sequences. A damage test normally picks a pose with stand, revives the
// soldier if an earlier hit killed him, then calls hit, which empties the log before the damage.
// Contact tests call handleCollision directly and set the bits, normals and flags it depends on
// beforehand.
class SoldierDamageTest : public SoldierTest {
protected:
    SoldierDamageTest() {
        std::vector<std::pair<std::string, unsigned int>> states{{"Lb_Stand", 0}, {"Ub_StandAim", 0},
            {"Lb_Crouch", GWSoldierTemplate::IsCrouching}, {"Lb_Swim", GWSoldierTemplate::IsSwimming},
            {"Lb_ParachuteFall", 0}, {"Lb_ExplosionForward", 0}, {"Lb_ExplosionBackward", 0},
            {"Lb_DieHitGround", 0}, {"Ub_DieHitGround", 0}, {"Ub_DieInVehicle", 0}};
        // These states carry no flags. In the list above, only the crouching and swimming legs do,
        // and the pose cases below depend on that difference.
        for (const char* name : {"Ub_HitLie", "Ub_HitChestCrouch", "Ub_HitBackCrouch", "Ub_HitChestStand",
                 "Ub_HitBackStand", "Lb_DieChestCrouch", "Lb_DieBackCrouch", "Ub_DieChestCrouch",
                 "Ub_DieBackCrouch", "Lb_DieChestStand", "Lb_DieBackStand", "Ub_DieChestStand", "Ub_DieBackStand",
                 "Lb_DieSwim", "Ub_DieSwim", "Lb_DieSlow", "Ub_DieSlow", "Lb_DieHead", "Ub_DieHead",
                 "Lb_ExplosionLandFront", "Ub_ExplosionLandFront", "Lb_ExplosionLandBack", "Ub_ExplosionLandBack",
                 "Lb_ExplosionBounceFront", "Ub_ExplosionBounceFront", "Lb_ExplosionBounceBack",
                 "Ub_ExplosionBounceBack"})
            states.emplace_back(name, 0);
        makeStates(states);
        soldier = makeSoldier(makeSoldierTemplate("hurt"));
        soldier->setComponent(quor::tal2::world::IID_IArmor, static_cast<IArmor*>(armor.get()));
        SoldierSetup(soldier)
            .collisionMesh(mesh.get())
            .soldierSound(std::unique_ptr<ISoldierSound>(new FakeSoldierSound(log)));
        soldier->mSoundObject = new FakeSoundObject(log);
        physics = std::make_unique<BorrowedPhysics>(soldier);
        stand("Lb_Stand");
    }
    // The fakes are members of this class and go before the base class part, so the soldier must
    // let go of them here. The sound fakes were built with the log, so they are removed while it
    // still exists.
    ~SoldierDamageTest() override {
        physics.reset();
        delete soldier->mSoundObject;
        soldier->mSoundObject = nullptr;
        SoldierSetup(soldier).soldierSound(nullptr).collisionMesh(nullptr);
        soldier->setComponent(quor::tal2::world::IID_IArmor, nullptr);
    }
    std::string stateName(int layer) const { return SoldierTest::stateName(soldier, layer); }
    // The tests also rely on this putting the arms back to Ub_StandAim, so that a state left by an
    // earlier hit cannot pass for a new result.
    void stand(const std::string& lower) { SoldierTest::stand(soldier, lower); }
    // A hit on the bone from the direction (the soldier faces +z).
    void hit(int bone, const Vec3& direction, bool destroyed) {
        mesh->hitBone = bone;
        mesh->hitDirection = direction;
        armor->destroyed = destroyed;
        // Cleared after the setup and just before the damage, so the log holds what this one hit
        // caused and nothing older.
        log.clear();
        soldier->handleDamage(10.0f);
    }

    // Declared ahead of the fakes built from it: members are initialised in this order and
    // destroyed in reverse, so the log and the effects outlive the armor.
    CallLog log;
    quor::tal2::world::DamageEffectMap effects;
    SmartPtr<FakeArmor> armor{new FakeArmor(effects, log)};
    SmartPtr<FakeSkeletonCollisionMesh> mesh{new FakeSkeletonCollisionMesh()};
    GWSoldier* soldier = nullptr;
    std::unique_ptr<BorrowedPhysics> physics;
};

TEST_F(SoldierDamageTest, HealsSoundOnlyBelowFullHealthAndNothingComesOfZero) {
    armor->setMaxHitPoints(100.0f);
    // The fake's current hit points. At 100 of 100 the heal still reaches the armor but makes no
    // sound; at 50 the same heal also gives sound 22.
    armor->values["setHitPoints"] = 100.0f;
    soldier->handleDamage(-5.0f);
    EXPECT_EQ(log, (CallLog{"armor.heal 5"}));
    log.clear();
    armor->values["setHitPoints"] = 50.0f;
    soldier->handleDamage(-5.0f);
    EXPECT_EQ(log, (CallLog{"armor.heal 5", "soldierSound.update 22"}));
    log.clear();
    // Health is still 50 here, so the silence comes from the zero amount and not from full health.
    // Zero takes the heal path, and the arms keep their state.
    soldier->handleDamage(0.0f);
    EXPECT_EQ(log, (CallLog{"armor.heal 0"}));
    EXPECT_EQ(stateName(1), "Ub_StandAim");
}

TEST_F(SoldierDamageTest, HitsPlayTheUpperBodyStateOfPoseAndSideAndKeepTheLegs) {
    struct Case {
        const char* lower;
        Vec3 direction;
        const char* upper;
    };
    // The soldier faces +z, so a hit travelling along +z strikes his back and one along -z his
    // chest. The lengths 2 and 1 differ on purpose of coverage: the sign along his facing picks
    // the side.
    for (const Case& c : {Case{"Lb_Stand", Vec3(0, 0, 2), "Ub_HitBackStand"},
             Case{"Lb_Stand", Vec3(0, 0, -2), "Ub_HitChestStand"},
             Case{"Lb_Crouch", Vec3(0, 0, 1), "Ub_HitBackCrouch"}}) {
        SCOPED_TRACE(std::string(c.lower) + " " + c.upper);
        stand(c.lower);
        hit(2, c.direction, false);
        EXPECT_EQ(stateName(0), c.lower);
        EXPECT_EQ(stateName(1), c.upper);
        EXPECT_EQ(log, (CallLog{"armor.damage 10", "soldierSound.update 19"}));
        EXPECT_FALSE(soldier->getIsDead());
    }
    // Without a recorded bone the hit counts as from the chest; a blast flight keeps its states.
    stand("Lb_Stand");
    // The direction is the one that gave Ub_HitBackStand above, so the chest state shows that the
    // missing bone overrides it.
    hit(-1, Vec3(0, 0, 2), false);
    EXPECT_EQ(stateName(1), "Ub_HitChestStand");
    stand("Lb_ExplosionForward");
    hit(2, Vec3(0, 0, 2), false);
    EXPECT_EQ(stateName(1), "Ub_StandAim");
}

TEST_F(SoldierDamageTest, DeathsPickTheirStatesAndTheDeadIgnoreFurtherDamage) {
    const int head = soldier->soldierTemplate()->headBone;
    // A head bone of -1 would be the same value as no recorded bone, and the head case would then
    // test something else.
    ASSERT_GE(head, 0);
    struct Case {
        const char* what;
        const char* lower;
        int bone;
        Vec3 direction;
        const char *dyingLower, *dyingUpper;
    };
    // None of these is a body hit on a standing soldier, because that death is sometimes replaced
    // by the slow one and would make the result vary.
    for (const Case& c : {Case{"head", "Lb_Stand", head, Vec3(0, 0, 1), "Lb_DieHead", "Ub_DieHead"},
             Case{"crouching, back", "Lb_Crouch", 2, Vec3(0, 0, 1), "Lb_DieBackCrouch", "Ub_DieBackCrouch"},
             Case{"swimming", "Lb_Swim", 2, Vec3(0, 0, 1), "Lb_DieSwim", "Ub_DieSwim"},
             Case{"free fall", "Lb_ParachuteFall", 2, Vec3(0, 0, 1), "Lb_DieHitGround", "Ub_DieHitGround"}}) {
        SCOPED_TRACE(c.what);
        GWSoldier* victim = soldier;
        stand(c.lower);
        // The same soldier dies in each case, so he is revived first. The free fall bit is set for
        // all four, yet only the legs in Lb_ParachuteFall lead to the HitGround states: the bit
        // alone does not choose them.
        SoldierSetup(victim).dead(false).stateBits(SsbFreeFall);
        hit(c.bone, c.direction, true);
        EXPECT_TRUE(victim->getIsDead());
        EXPECT_EQ(stateName(0), c.dyingLower);
        EXPECT_EQ(stateName(1), c.dyingUpper);
    }
    EXPECT_FALSE(soldier->body().getStateBits() & SsbParachuteOpen);
    log.clear();
    // A dead soldier's damage stops before the armor, which would otherwise have logged the call.
    soldier->handleDamage(10.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(SoldierDamageTest, AFirstPersonWeaponBeingRaisedKeepsTheArmsOfTheDying) {
    SmartPtr<FireArmsTemplate> gunTemplate(new FireArmsTemplate());
    for (bool firstPerson : {true, false}) {
        SCOPED_TRACE(firstPerson ? "first person" : "third person");
        auto* gun = makeSimpleObject<FireArms>(gunTemplate.get());
        ASSERT_TRUE(gun);
        giveWeapon(soldier, gun);
        gun->mFireHeld = true;  // its animation is not ready for use
        SoldierSetup(soldier).firstPerson(firstPerson);
        // Crouching keeps the outcome fixed, as a standing death could become Lb_DieSlow. It also
        // resets the arms to Ub_StandAim, the state the first person pass expects to find
        // untouched.
        stand("Lb_Crouch");
        SoldierSetup(soldier).dead(false);
        hit(2, Vec3(0, 0, -1), true);
        EXPECT_EQ(stateName(0), "Lb_DieChestCrouch");
        EXPECT_EQ(stateName(1), firstPerson ? "Ub_StandAim" : "Ub_DieChestCrouch");
    }
}

TEST_F(SoldierDamageTest, AboutOneStandingDeathInFourIsSlow) {
    // A fixed seed repeats the same std::rand sequence in each run.
    std::srand(1234);
    int slow = 0;
    for (int i = 0; i < 400; ++i) {
        stand("Lb_Stand");
        // Without the revival the second hit would be ignored, leaving the legs in Lb_Stand and
        // failing the check below.
        SoldierSetup(soldier).dead(false);
        hit(2, Vec3(0, 0, -1), true);
        if (stateName(0) == "Lb_DieSlow")
            ++slow;
        else
            EXPECT_EQ(stateName(0), "Lb_DieChestStand");
    }
    // One in four of 400 is 100, with a standard deviation of sqrt(400 x 0.25 x 0.75), about 8.7.
    // The limits lie 40 away, more than four deviations, so an ordinary sequence stays inside
    // them.
    EXPECT_GT(slow, 60);
    EXPECT_LT(slow, 140);
}

TEST_F(SoldierDamageTest, ContactsKeepTheSteepestNormalAndWaterAloneGivesNoGround) {
    struct Contact {
        Vec3 normal;
        int material;
    };
    struct Case {
        const char* what;
        std::vector<Contact> contacts;
        float normalY;
        bool ground;
    };
    // The normal with the largest y is kept: a wall (0) then a floor (0.8) gives 0.8. Material 1
    // is the water; it takes part in the normal but not in the ground bit, so water (1.0) then
    // floor (0.6) keeps 1.0 and still has ground.
    for (const Case& c : {Case{"floor then wall", {{Vec3(0, 1, 0), 5}, {Vec3(1, 0, 0), 5}}, 1.0f, true},
             Case{"wall then floor", {{Vec3(1, 0, 0), 5}, {Vec3(0, 0.8f, 0.6f), 5}}, 0.8f, true},
             Case{"water", {{Vec3(0, 1, 0), 1}}, 1.0f, false},
             Case{"water then floor", {{Vec3(0, 1, 0), 1}, {Vec3(0, 0.6f, 0.8f), 5}}, 1.0f, true}}) {
        SCOPED_TRACE(c.what);
        // Starting from a normal pointing down, even a wall with y 0 counts as better than the old
        // value.
        SoldierSetup(soldier).stateBits(0).groundNormal(Vec3(0, -1, 0));
        physics->response->contactCount = 0;
        for (const Contact& contact : c.contacts) {
            EXPECT_TRUE(soldier->handleCollision(nullptr, Vec3(0, -3, 0), contact.normal, Vec3(0, 0, 0), 0,
                contact.material));
            // The test does the counting between calls, so the handler sees 0 earlier contacts at
            // the first call and 1 at the second.
            ++physics->response->contactCount;
        }
        EXPECT_FLOAT_EQ(soldier->locomotion().ground().getGroundNormal().y, c.normalY);
        EXPECT_EQ(physics->response->meanNormal, soldier->locomotion().ground().getGroundNormal());
        EXPECT_TRUE(soldier->locomotion().ground().getGroundIsTerrain());
        EXPECT_EQ((soldier->body().getStateBits() & SsbGroundContact) != 0, c.ground);
    }
}

TEST_F(SoldierDamageTest, ObstaclesTheKillMaterialAndTheVehicleJustLeftOnServerAndClient) {
    FakeGame game(log);
    ScopedSlot gameSlot(quor::gw::game, static_cast<quor::gw::IGame*>(&game));
    ScopedSlot<IAuthority*> authoritySlot(authority, nullptr);
    SmartPtr<ObstacleTemplate> wireTemplate(new ObstacleTemplate());
    wireTemplate->obstacleSettings().damage = 7.0f;
    SmartPtr<IObject> wire(wireTemplate->createObject());
    SmartPtr<IObject> vehicle(makeObject());
    for (bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "client");
        game.isServer = server;
        authoritySlot.set(server ? &game : nullptr);
        // The flag is set by the client pass and has to be cleared, or the server pass would not
        // be a first touch of the wire.
        SoldierSetup(soldier).slowedByObstacle(false);
        log.clear();
        EXPECT_FALSE(soldier->handleCollision(wire, Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 0), 0, 5));
        EXPECT_TRUE(soldier->locomotion().getSlowedByObstacle());
        const bool damaged = std::count_if(log.begin(), log.end(),
                                 [](const std::string& l) { return l.rfind("game.giveDamage", 0) == 0; }) == 1;
        EXPECT_EQ(damaged, server);
        log.clear();
        // Material 99 is the deadly one: the server logs exactly one call for it, the client none.
        EXPECT_TRUE(soldier->handleCollision(vehicle, Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 0), 0, 99));
        EXPECT_EQ(log.size(), server ? 1u : 0u);
    }
    // The obstacle hurts once; the vehicle just left is passed over without anything else.
    log.clear();
    // The last pass ran as the server and left the slowed flag set, so damage would be possible
    // here and is held back because the wire is already being touched.
    soldier->handleCollision(wire, Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 0), 0, 5);
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.rfind("game.give", 0) == 0; }));
    // With the bits cleared, a ground contact taken from this upward normal would show up in the
    // check below.
    SoldierSetup(soldier).exitedVehicle(vehicle).stateBits(0);
    log.clear();
    EXPECT_TRUE(soldier->handleCollision(vehicle, Vec3(0, -9, 0), Vec3(0, 1, 0), Vec3(0, 0, 0), 0, 5));
    EXPECT_EQ(soldier->body().getStateBits() & SsbGroundContact, 0);
    EXPECT_EQ(log, (CallLog{"soldierSound.setMaterial 5"}));  // footsteps still take the surface
}

TEST_F(SoldierDamageTest, BlastLandingsDependOnLifeAndOnFloorOrWall) {
    struct Case {
        const char* what;
        bool dead;
        const char* flight;
        Vec3 normal;
        const char* landing;
    };
    // A dead soldier lands on a floor (y 1) and bounces off a wall (y 0) whose normal points
    // against his flight, with front or back following the flight. The slope, y 0.2 and facing
    // along the flight, is neither, so the flight state stays.
    for (const Case& c : {Case{"alive", false, "Lb_ExplosionForward", Vec3(0, 1, 0), "Lb_Stand"},
             Case{"dead on the floor", true, "Lb_ExplosionBackward", Vec3(0, 1, 0), "Lb_ExplosionLandBack"},
             Case{"dead against a wall behind", true, "Lb_ExplosionBackward", Vec3(0, 0, 1), "Lb_ExplosionBounceBack"},
             Case{"dead against a wall ahead", true, "Lb_ExplosionForward", Vec3(0, 0, -1), "Lb_ExplosionBounceFront"},
             Case{"dead on a slope", true, "Lb_ExplosionForward", Vec3(0, 0.2f, 0.98f), "Lb_ExplosionForward"}}) {
        SCOPED_TRACE(c.what);
        SoldierSetup(soldier).dead(c.dead);
        stand(c.flight);
        soldier->handleCollision(nullptr, Vec3(0, 0, 0), c.normal, Vec3(0, 0, 0), 0, 5);
        EXPECT_EQ(stateName(0), c.landing);
    }
}

TEST_F(SoldierDamageTest, OwnTeamHitsSoundAtMostEveryThreeSeconds) {
    FakePerformance performance(log);
    performance.name = "ouch";
    auto* sound = static_cast<FakeSoundObject*>(soldier->mSoundObject);
    sound->performances.assign(20, nullptr);
    // Entry 19 is the only one filled, so the log shows a play only if the hit picks that
    // performance.
    sound->performances[19] = &performance;
    SmartPtr<TeamPlayer> player(new TeamPlayer("ann", 1, 2));
    SoldierSetup(soldier).occupingPlayer(player.get());
    ScopedSlot<double> time(WorldPref::mWorldTime, 10.0);
    struct Step {
        double time;
        int team;
        bool sounds;
    };
    // The player is on team 2. The team 1 hit neither sounds nor starts the wait, since a team 2
    // hit at the same time sounds. At 13.0 exactly 3 seconds have passed, which is not yet enough;
    // 3.5 seconds are.
    for (const Step& s : {Step{10.0, 1, false}, Step{10.0, 2, true}, Step{13.0, 2, false}, Step{13.5, 2, true}}) {
        WorldPref::mWorldTime = s.time;
        log.clear();
        soldier->projectileHit(s.team);
        EXPECT_EQ(log, s.sounds ? CallLog{"ouch play"} : CallLog{}) << s.time << " team " << s.team;
    }
    SoldierSetup(soldier).occupingPlayer(nullptr);
}

TEST_F(SoldierDamageTest, TheSmallestKitPartDampingCounts) {
    // Locals are destroyed in reverse order, so the objects are released before the templates they
    // were made from.
    std::vector<SmartPtr<ActiveKitPartTemplate>> parts;
    std::vector<SmartPtr<IObject>> objects;
    auto part = [&](float damping) {
        auto* t = new ActiveKitPartTemplate();
        t->activeSettings().damping = damping;
        parts.emplace_back(t);
        auto* object = dynamic_cast<IPlayerObject*>(makeSimpleObject<IObject>(t));
        objects.emplace_back(object);
        return object;
    };
    EXPECT_EQ(soldier->health().getDamageDampingFromActiveKitParts(), 1.0f);
    soldier->inventory().kit().addActiveKitPart(part(0.5f));
    soldier->inventory().kit().addActiveKitPart(part(0.8f));
    EXPECT_EQ(soldier->health().getDamageDampingFromActiveKitParts(), 0.5f);
    // The 0.5 part has to go first, or it would still be the smallest. The 1.5 that follows shows
    // that the 1.0 returned without parts is a default and not an upper limit.
    soldier->inventory().kit().clearActiveKitParts();
    soldier->inventory().kit().addActiveKitPart(part(1.5f));
    EXPECT_EQ(soldier->health().getDamageDampingFromActiveKitParts(), 1.5f);
    // Empties the kit while the parts are still held by the vectors of this test.
    soldier->inventory().kit().clearActiveKitParts();
}

}  // namespace
}  // namespace tarvos::test
