// The soldier's tick: the position history and what a replay pass leaves alone, keeping upright and lying
// along the ground, the parachute's landing, free fall steered by the camera, the repair progress's
// timeout, blast flights, the end of pack use in the event log, dead bodies and the hit-test skeleton.
#include "anim/skeleton/Skeleton.h"
#include "platform/mac/CRuntime.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeEventLogger.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/PhysicsTick.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/api/WorldPref.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/game/firearms/HandFireArmsTemplate.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"

#include <algorithm>
#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::WorldPref;

// A soldier whose physics node, response, sounds and collision mesh are fakes, so a test can set
// speeds or axes on the node, run one tick and read back what the soldier wrote. The fakes are
// lent, not given: the destructor takes them out again before the base destructor deletes the
// soldier.
class SoldierTickTest : public SoldierTest {
protected:
    SoldierTickTest() {
        std::vector<std::pair<std::string, unsigned int>> states{
            {"Lb_Stand", 0}, {"Ub_StandAim", 0}, {"Lb_Lie", GWSoldierTemplate::IsLying}};
        // The tick switches to these states by name-resolved ids, so they must exist before the
        // soldier is made below. They carry no flags; Lb_Lie alone is marked as lying.
        for (const char* name : {"Lb_ParachuteFall", "Ub_ParachuteFall", "Lb_ParachuteOpen", "Ub_ParachuteOpen",
                 "Lb_ParachuteHitGround", "Ub_ParachuteHitGround", "Lb_ParachuteDeadHitGround",
                 "Ub_ParachuteDeadHitGround", "Lb_ExplosionForward", "Ub_ExplosionForward", "Lb_ExplosionBackward",
                 "Ub_ExplosionBackward", "Lb_Hover", "Ub_Hover"})
            states.emplace_back(name, 0);
        makeStates(states);
        soldier = makeSoldier(makeSoldierTemplate("runner"));
        SoldierSetup(soldier).soldierSound(std::unique_ptr<ISoldierSound>(new FakeSoldierSound(log)));
        soldier->mSoundObject = new FakeSoundObject(log);
        SoldierSetup(soldier).collisionMesh(mesh.get());
        physics = std::make_unique<BorrowedPhysics>(soldier);
        // A shortcut into the borrowed physics, valid for as long as physics lives.
        node = physics->node.get();
        stand("Lb_Stand");
    }
    ~SoldierTickTest() override {
        // Puts the soldier's own physics node and response back first; node dangles from here on.
        physics.reset();
        // A camera is there just in tests that called giveCamera, which adds it both as a child
        // and to the camera list, so it is taken out of both.
        if (camera)
            soldier->removeChild(static_cast<ICompositeObject*>(camera.get()));
        soldier->seat().getCameras().clear();
        SoldierSetup(soldier).parachute(nullptr);
        soldier->inventory().kit().clearActiveKitParts();
        // The fake was allocated by the constructor above and is deleted here; clearing the
        // pointer keeps the soldier from reaching it when it is deleted later.
        delete soldier->mSoundObject;
        soldier->mSoundObject = nullptr;
        SoldierSetup(soldier).soldierSound(nullptr).collisionMesh(nullptr);
    }
    std::string stateName(int layer) const { return SoldierTest::stateName(soldier, layer); }
    void stand(const std::string& lower) { SoldierTest::stand(soldier, lower); }
    // Pass 0 is an ordinary tick. The tests hand in 0x4 for a replay pass.
    void tick(unsigned int pass = 0) { soldier->handleUpdate(kTick, pass); }
    int soundUpdates() const {
        // rfind with position 0 matches at the start of the line alone, so this is a prefix test.
        return static_cast<int>(std::count_if(log.begin(), log.end(),
            [](const std::string& line) { return line.rfind("soldierSound.update", 0) == 0; }));
    }
    // A parachute child, closed.
    void giveParachute() {
        parachute = SmartPtr<IObject>(makeSimpleTemplate("canopy")->createObject());
        // The disabled flag is what closed means for the canopy; the tick sets it again when the
        // parachute closes.
        parachute->updateFlags(OFIsDisabled, 0);
        SoldierSetup(soldier).parachute(parachute);
    }
    // A camera child at the front of the soldier's list.
    IObject* giveCamera() {
        camera = SmartPtr<IObject>(makeTemplateOf<CameraTemplate>(CID_CameraTemplate, "eyes")->createObject());
        soldier->addChild(static_cast<ICompositeObject*>(camera.get()));
        // The front camera is the one the tick steers and moves in these tests.
        soldier->seat().getCameras().push_front(dynamic_cast<ICameraObject*>(camera.get()));
        return camera;
    }

    SmartPtr<FakeSkeletonCollisionMesh> mesh{new FakeSkeletonCollisionMesh()};
    GWSoldier* soldier = nullptr;
    std::unique_ptr<BorrowedPhysics> physics;
    FakePhysicsNode* node = nullptr;
    // The world has just started.
    ScopedSlot<double> worldTime{WorldPref::mWorldTime, 0.0};
    SmartPtr<IObject> parachute;
    SmartPtr<IObject> camera;
};

TEST_F(SoldierTickTest, TheHistoryWrapsAfterSixteenTicksAndAReplayKeepsHistoryTimersAndSound) {
    // The history is a ring of 16 that writes and then advances. Ticks 0 to 15 fill it, and the
    // 17th puts x 16 over slot 0 and leaves the index at 1, with 15 still in the last slot.
    for (int i = 0; i < 17; ++i) {
        soldier->setAbsolutePosition(Pos3(static_cast<float>(i), 0, 0));
        tick();
    }
    EXPECT_EQ(soldier->seat().getPositionHistoryIndex(), 1);
    EXPECT_EQ(soldier->seat().getPositionHistory()[0].x, 16.0f);
    EXPECT_EQ(soldier->seat().getPositionHistory()[15].x, 15.0f);
    EXPECT_EQ(soundUpdates(), 17);

    SoldierSetup(soldier).ownPlatformTimer(0.5f);
    const float skeletonTimer = soldier->body().getCollisionSkeletonTimer();
    // A position found nowhere in the history, so a write by the replay pass would show up in slot
    // 1, which holds 1 from the second tick.
    soldier->setAbsolutePosition(Pos3(99, 0, 0));
    tick(0x4);
    EXPECT_EQ(soldier->seat().getPositionHistoryIndex(), 1);
    EXPECT_EQ(soldier->seat().getPositionHistory()[1].x, 1.0f);
    EXPECT_EQ(soldier->locomotion().ladder().getOwnPlatformTimer(), 0.5f);
    EXPECT_EQ(soldier->body().getCollisionSkeletonTimer(), skeletonTimer);
    EXPECT_EQ(soundUpdates(), 17);

    // An ordinary tick carries on where the history stopped: 99 goes into slot 1, the timer falls
    // by one step and the sound is updated again.
    tick();
    EXPECT_FLOAT_EQ(soldier->locomotion().ladder().getOwnPlatformTimer(), 0.5f - kTick);
    EXPECT_EQ(soldier->seat().getPositionHistory()[1].x, 99.0f);
    EXPECT_EQ(soundUpdates(), 18);
}

TEST_F(SoldierTickTest, ADisabledSoldierOrOneWithoutPhysicsOnlyKeepsItsHistory) {
    // The first argument of updateFlags sets flags and the second clears them.
    soldier->updateFlags(OFIsDisabled, 0);
    // A tilted up axis that a standing, enabled soldier would have had corrected by the tick.
    node->transformation.at(1) = Vec3(0.8f, 0.6f, 0);
    tick();
    EXPECT_EQ(soldier->seat().getPositionHistoryIndex(), 1);
    EXPECT_EQ(node->transformation.at(1).y, 0.6f);  // not straightened
    soldier->updateFlags(0, OFIsDisabled);
}

TEST_F(SoldierTickTest, StandingSoldiersStraightenAndLyingOnesFollowTheGround) {
    struct Case {
        const char* name;
        const char* lower;
        Vec3 up, groundNormal, expectedUp;
    };
    // Halving adds the old up axis and the vertical: (0.866, 0.5) + (0, 1) = (0.866, 1.5),
    // normalised (0.5, 0.866). Lying mixes nine tenths of the old axis with a tenth of the normal:
    // (0.06, 0.98), normalised (0.0611, 0.9981). A normal with y 0.2 counts as a wall, and the
    // body goes upright in one tick.
    for (const Case& c : {Case{"y 0.1 snaps upright", "Lb_Stand", Vec3(0.99499f, 0.1f, 0), Vec3(0, 1, 0), Vec3(0, 1, 0)},
             Case{"y 0.5 halves the difference", "Lb_Stand", Vec3(0.866025f, 0.5f, 0), Vec3(0, 1, 0),
                 Vec3(0.5f, 0.866025f, 0)},
             Case{"lying takes a tenth of the floor", "Lb_Lie", Vec3(0, 1, 0), Vec3(0.6f, 0.8f, 0),
                 Vec3(0.0611f, 0.99813f, 0)},
             Case{"lying against a wall rights itself", "Lb_Lie", Vec3(0.6f, 0.8f, 0), Vec3(0.98f, 0.2f, 0),
                 Vec3(0, 1, 0)}}) {
        SCOPED_TRACE(c.name);
        stand(c.lower);
        SoldierSetup(soldier).groundNormal(c.groundNormal).groundIsTerrain(false);
        // The right axis is the up axis turned a quarter about z, so the tilt leaves the facing at
        // +z. The checks after the tick expect the same relation, meaning the axes stay at right
        // angles.
        node->transformation = Mat4(Vec3(c.up.y, -c.up.x, 0), c.up, Vec3(0, 0, 1));
        tick();
        const Mat4& m = node->transformation;
        expectNear(Vec3(m.at(1)), c.expectedUp, 1e-3f);
        expectNear(Vec3(m.at(2)), Vec3(0, 0, 1), 1e-4f);
        expectNear(Vec3(m.at(0)), Vec3(c.expectedUp.y, -c.expectedUp.x, 0), 1e-3f);
    }
}

TEST_F(SoldierTickTest, AnOpenParachuteClosesOnASlowDescentOnTheServerOrInFirstPerson) {
    struct Case {
        const char* name;
        float verticalSpeed;
        bool server, dead;
        bool closes;
        const char* lower;
    };
    giveParachute();
    // A descent at 5 stays open and one at 1 closes, but a client that is not in first person
    // leaves the parachute alone at the slow speed too. A dead soldier closes it as well and gets
    // a landing state of its own.
    for (const Case& c : {Case{"fast", -5.0f, true, false, false, "Lb_ParachuteOpen"},
             Case{"slow", -1.0f, true, false, true, "Lb_ParachuteHitGround"},
             Case{"slow on a client in third person", -1.0f, false, false, false, "Lb_ParachuteOpen"},
             Case{"dead", -1.0f, true, true, true, "Lb_ParachuteDeadHitGround"}}) {
        SCOPED_TRACE(c.name);
        setServer(c.server);
        // Closing first clears what the previous row left open. The soldier is alive while the
        // parachute opens and dies afterwards, and the ground contact bit is set so that the
        // server's tick can be seen to clear it.
        SoldierSetup(soldier).dead(false).parachuting(false).parachuting(true).dead(c.dead).stateBit(SsbGroundContact,
            true);
        node->positionalSpeed = Vec3(0, c.verticalSpeed, 0);
        tick();
        EXPECT_EQ((soldier->body().getStateBits() & SsbParachuteOpen) == 0, c.closes);
        EXPECT_EQ(stateName(0), c.lower);
        EXPECT_EQ((parachute->getFlags() & OFIsDisabled) != 0, c.closes);
        if (c.server)
            EXPECT_FALSE(soldier->body().getStateBits() & SsbGroundContact);
    }
    setServer(true);
    SoldierSetup(soldier).dead(false);
}

TEST_F(SoldierTickTest, FreeFallIsSteeredByTheCameraButNeverUpwardsAndLandsSlowly) {
    // The soldier hands out its template as const, and the cast lets the test set the speed that
    // scales the steering.
    const_cast<GWSoldierTemplate*>(soldier->soldierTemplate())->parachuteSpeed = 10.0f;
    stand("Lb_ParachuteFall");
    node->positionalSpeed = Vec3(0, -20, 0);
    tick();
    EXPECT_TRUE(soldier->body().getStateBits() & SsbFreeFall);
    expectNear(node->positionalAcceleration, Vec3(0, 0, 0));  // no camera, no steering

    giveCamera();
    struct Case {
        const char* name;
        float aimPitch;
        Vec3 acceleration;
    };
    // An aim pitch of 10 is 25 degrees off level here: 10 sin 25 = 4.2262 and 10 cos 25 = 9.0631.
    // Looking up drops the vertical part, and the forward part is not scaled back up to 10.
    for (const Case& c : {Case{"looking down", -10.0f, Vec3(0, -4.2262f, 9.0631f)},
             Case{"looking up", 10.0f, Vec3(0, 0, 9.0631f)}}) {
        SCOPED_TRACE(c.name);
        // Cleared so that the check sees what this one tick adds.
        node->positionalAcceleration = Vec3(0, 0, 0);
        SoldierSetup(soldier).aimPitch(c.aimPitch);
        tick();
        expectNear(node->positionalAcceleration, c.acceleration, 1e-3f);
    }

    // Falling at 1.5 instead of 20 counts as landing: both layers change state and the free fall
    // bit goes.
    node->positionalSpeed = Vec3(0, -1.5f, 0);
    tick();
    EXPECT_EQ(stateName(0), "Lb_ParachuteHitGround");
    EXPECT_EQ(stateName(1), "Ub_ParachuteHitGround");
    EXPECT_FALSE(soldier->body().getStateBits() & SsbFreeFall);

    // The open parachute glides along the soldier's facing, whatever the camera does.
    SoldierSetup(soldier).parachuting(true);
    // Fast enough to keep the parachute from closing on a slow descent. The aim still points up
    // from the last row, yet the result is the full 10 along +z.
    node->positionalSpeed = Vec3(0, -5, 0);
    node->positionalAcceleration = Vec3(0, 0, 0);
    tick();
    expectNear(node->positionalAcceleration, Vec3(0, 0, 10), 1e-4f);
}

TEST_F(SoldierTickTest, TheFirstPersonCameraTurnsWithTheAimAndEasesToThePoseHeight) {
    const_cast<GWSoldierTemplate*>(soldier->soldierTemplate())->setPoseCameraPos(0, Vec3(0, 1.6f, 0.2f));
    IObject* eyes = giveCamera();
    SoldierSetup(soldier).aimYaw(10.0f);  // -30 degrees
    tick();
    const Mat4& m = eyes->getRelativeTransformation();
    // A tick covers half of the remaining way to the pose position (0, 1.6, 0.2): first 0.8 and
    // 0.1, then 1.2 and 0.15. The turn has no such easing and is complete after one tick.
    expectNear(Vec3(m.at(3)), Vec3(0, 0.8f, 0.1f), 1e-4f);
    expectNear(Vec3(m.at(0)), Vec3(0.866025f, 0, 0.5f), 1e-4f);
    expectNear(Vec3(m.at(2)), Vec3(-0.5f, 0, 0.866025f), 1e-4f);
    tick(0x4);  // a replay leaves the camera
    expectNear(Vec3(eyes->getRelativeTransformation().at(3)), Vec3(0, 0.8f, 0.1f), 1e-4f);
    tick();
    expectNear(Vec3(eyes->getRelativeTransformation().at(3)), Vec3(0, 1.2f, 0.15f), 1e-4f);
}

TEST_F(SoldierTickTest, ARepairProgressUnchangedForASecondIsClearedAndAChangeRestartsTheSecond) {
    SoldierSetup(soldier).repairPackProgress(0.3f);
    // The first tick sees a new value, copies it as the last one seen and starts the idle time
    // from there.
    tick();
    EXPECT_EQ(soldier->health().packs().getLastRepairPackProgress(), 0.3f);
    for (int i = 0; i < 27; ++i)
        tick();
    EXPECT_EQ(soldier->health().packs().getRepairPackProgress(), 0.3f);
    SoldierSetup(soldier).repairPackProgress(0.4f);
    // By now more than 50 ticks have passed since the first value, but 28 since the change, which
    // is still under a second. Six more go beyond it, and the progress, its copy and the timer are
    // all reset.
    for (int i = 0; i < 28; ++i)
        tick();
    EXPECT_EQ(soldier->health().packs().getRepairPackProgress(), 0.4f);
    for (int i = 0; i < 6; ++i)
        tick();
    EXPECT_EQ(soldier->health().packs().getRepairPackProgress(), -1.0f);
    EXPECT_EQ(soldier->health().packs().getLastRepairPackProgress(), -1.0f);
    EXPECT_EQ(soldier->health().packs().getRepairIdleTimer(), 0.0f);
}

TEST_F(SoldierTickTest, AFastFlightSoonAfterABlastPicksTheBlastStatesByTheFacing) {
    struct Case {
        const char* name;
        double sinceBlast;
        Vec3 velocity;
        bool parachute;
        const char* lower;
        const char* upper;
    };
    worldTime.set(3.0);
    // The blast states need a blast less than about 0.2 seconds old (0.19 counts, 0.21 does not)
    // and a speed above 7.9. Forward is chosen when the velocity has a part along the facing, +z;
    // straight sideways that part is zero, which gives backward.
    for (const Case& c : {Case{"against the facing", 0.1, Vec3(0, 0, -10), false, "Lb_ExplosionBackward", "Ub_ExplosionBackward"},
             Case{"along the facing", 0.19, Vec3(3, 0, 10), false, "Lb_ExplosionForward", "Ub_ExplosionForward"},
             Case{"sideways", 0.1, Vec3(10, 0, 0), false, "Lb_ExplosionBackward", "Ub_ExplosionBackward"},
             Case{"after the window", 0.21, Vec3(0, 0, -10), false, "Lb_Stand", "Ub_StandAim"},
             Case{"too slow", 0.1, Vec3(0, 0, -7.9f), false, "Lb_Stand", "Ub_StandAim"},
             Case{"under the parachute", 0.1, Vec3(0, -10, -10), true, "Lb_Stand", "Ub_StandAim"}}) {
        SCOPED_TRACE(c.name);
        // States last from one tick to the next, so the row has to start from standing again, or
        // the previous blast state would remain.
        stand("Lb_Stand");
        // The parachute row falls at 10, too fast for the landing that would otherwise change the
        // states.
        SoldierSetup(soldier).parachuting(c.parachute).blastTime(3.0 - c.sinceBlast);
        node->transformation = Mat4::getIdentity();
        node->positionalSpeed = c.velocity;
        tick();
        EXPECT_EQ(stateName(0), c.lower);
        EXPECT_EQ(stateName(1), c.upper);
    }
}

TEST_F(SoldierTickTest, ASoldierNeverBlastedFliesWithoutTheBlastStatesFromTheWorldsStart) {
    // The early times matter: if a soldier never blasted counted as blasted at time 0, then 0.0,
    // 0.1 and 0.19 would all fall inside the window, and this speed is high enough for the blast
    // states.
    for (double now : {0.0, 0.1, 0.19, 5.0}) {
        SCOPED_TRACE(now);
        worldTime.set(now);
        node->transformation = Mat4::getIdentity();
        node->positionalSpeed = Vec3(0, -10, -10);
        tick();
        EXPECT_EQ(stateName(0), "Lb_Stand");
        EXPECT_EQ(stateName(1), "Ub_StandAim");
    }
}

TEST_F(SoldierTickTest, PackUseEndsInTheEventLogWhenALogOrARecorderIsThere) {
    CallLog events;
    FakeEventLogger logger(events);
    FakeStatsRecorder recorder;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot(quor::gw::setup, &setup);
    TeamPlayer medic("medic", 7, 1);
    SoldierSetup(soldier).occupingPlayer(&medic);
    SmartPtr<HandFireArmsTemplate> packTemplate(new HandFireArmsTemplate());
    auto* pack = makeSimpleObject<HandFireArms>(packTemplate.get());
    ASSERT_TRUE(pack);
    // The round count of the pack's magazine is what the log lines report as the status, 37.
    pack->mMags = {37};
    giveWeapon(soldier, pack);
    struct Case {
        const char* name;
        bool logger, recorder, item;
        float start;
        std::vector<std::string> lines;
        float startAfter;
    };
    // Either a logger or a recorder is enough to end the use and reset the start to -1, though
    // lines are written just with a logger. Without both the start stays at 0.5. The status is
    // left out when no item is in hand.
    for (const Case& c : {Case{"log, pack in hand", true, false, true, 0.5f,
                              {"event endMedPack 7 medpack_status=37", "event endRepair 7 repair_status=37"}, -1.0f},
             Case{"log, empty hands", true, true, false, 0.5f, {"event endMedPack 7", "event endRepair 7"}, -1.0f},
             Case{"recorder only", false, true, true, 0.5f, {}, -1.0f},
             Case{"neither", false, false, true, 0.5f, {}, 0.5f},
             Case{"use not begun before this life's time", true, false, true, 1.0f, {}, 1.0f}}) {
        SCOPED_TRACE(c.name);
        setup.eventLogger = c.logger ? &logger : nullptr;
        setup.statsRecorder = c.recorder ? &recorder : nullptr;
        SoldierSetup(soldier)
            .activeItemIndex(c.item ? 1 : -1)
            .aliveTime(1.0f)
            .medPackStartTime(c.start)
            .repairPackStartTime(c.start);
        // Drops lines from earlier rows and from the setup, so the comparison covers this tick
        // alone.
        events.clear();
        tick();
        EXPECT_EQ(events, c.lines);
        EXPECT_EQ(soldier->health().packs().getMedPackStartTime(), c.startAfter);
        EXPECT_EQ(soldier->health().packs().getRepairPackStartTime(), c.startAfter);
        EXPECT_FLOAT_EQ(soldier->health().packs().getAliveTime(), 1.0f + kTick);
    }
    // The player is a local of this test and the soldier outlives it, so the link is cut here.
    SoldierSetup(soldier).occupingPlayer(nullptr);
}

TEST_F(SoldierTickTest, ADeadBodySlidesOnlyDownSettlesOnTheGroundAndFacesItsBlastFlight) {
    SoldierSetup(soldier).dead(true);
    // The tick keeps the downward part of the surface speed, -2, and zeroes the horizontal parts.
    physics->response->surfaceSpeed = Vec3(3, -2, 4);
    node->rotationalSpeed = Vec3(1, 2, 3);
    // Two steps in one tick: the lying rule gives (0.0611, 0.9981), then 0.3 of that plus 0.7 of
    // the normal gives (0.438, 0.859), normalised (0.4543, 0.8908).
    SoldierSetup(soldier).groundNormal(Vec3(0.6f, 0.8f, 0));
    tick();
    expectNear(physics->response->surfaceSpeed, Vec3(0, -2, 0));
    expectNear(node->rotationalSpeed, Vec3(0, 0, 0));
    // A tenth towards the normal as a lying body, then 0.7 of the rest of the way.
    expectNear(Vec3(node->transformation.at(1)), Vec3(0.4543f, 0.8908f, 0), 1e-3f);

    SoldierSetup(soldier).groundNormal(Vec3(0, 1, 0));
    node->transformation = Mat4::getIdentity();
    // The flight goes against the facing, so the state is the backward one, and the body is turned
    // to face exactly away from its direction of flight. This test sets no blast time: a dead body
    // takes the state from its speed.
    node->positionalSpeed = Vec3(10, 0, -10);
    tick();
    EXPECT_EQ(stateName(0), "Lb_ExplosionBackward");
    expectNear(Vec3(soldier->getAbsoluteTransformation().at(2)), Vec3(-0.7071f, 0, 0.7071f), 1e-3f);
    expectNear(Vec3(soldier->getAbsoluteTransformation().at(1)), Vec3(0, 1, 0), 1e-3f);
}

TEST_F(SoldierTickTest, ADeadSoldiersCollisionOffsetFollowsTheSpineUnlessTheSkeletonLacksIt) {
    struct Case {
        const char* name;
        int spine;
        Vec3 offset;
    };
    auto* t = const_cast<GWSoldierTemplate*>(soldier->soldierTemplate());
    SoldierSetup(soldier).dead(true);
    // The offset takes x and z from the spine bone and leaves its height of 1.5 out. Index -1 and
    // index 40, beyond the skeleton's seven bones, leave the 9s untouched.
    for (const Case& c : {Case{"spine bone", 1, Vec3(0.3f, 0, -0.2f)}, Case{"no spine bone", -1, Vec3(9, 9, 9)},
             Case{"a bone the skeleton lacks", 40, Vec3(9, 9, 9)}}) {
        SCOPED_TRACE(c.name);
        t->spineBone = c.spine;
        mesh->offset = Vec3(9, 9, 9);
        soldier->body().getSkeleton()->getBone(1).mAbsolute.at(3) = Vec3(0.3f, 1.5f, -0.2f);
        tick();
        expectNear(mesh->offset, c.offset);
    }
    t->spineBone = 1;
}

TEST_F(SoldierTickTest, TheHitSkeletonTakesTheDrawnPoseEveryHalfSecondAndARandomPartOfOne) {
    std::srand(5);
    // Takes the number the tick is about to draw; seeding again with the same value makes the tick
    // draw it once more. A draw is 0 to 29, so the timer starts at 0.5 seconds plus up to 29/30.
    const int draw = crtRand() % 30;
    std::srand(5);
    quor::anim::Skeleton& collision = *soldier->body().getCollisionSkeleton();
    // A position the drawn pose does not have, so the comparison below fails unless this bone is
    // really overwritten.
    collision.getBone(3).mAbsolute.at(3) = Vec3(7, 7, 7);
    tick();
    EXPECT_FLOAT_EQ(soldier->body().getCollisionSkeletonTimer(), 0.5f + static_cast<float>(draw) / 30.0f);
    for (int i = 0; i < collision.getBoneCount(); ++i)
        expectMatrixNear(collision.getBone(i).mAbsolute, soldier->body().getSkeleton()->getBone(i).mAbsolute);

    // The timer is running now, so the next tick merely counts it down, and the moved bone does
    // not reach the hit skeleton.
    soldier->body().getSkeleton()->getBone(3).mAbsolute.at(3) = Vec3(5, 5, 5);
    tick();
    EXPECT_NE(collision.getBone(3).mAbsolute.at(3).x, 5.0f);
    EXPECT_FLOAT_EQ(soldier->body().getCollisionSkeletonTimer(), 0.5f + static_cast<float>(draw) / 30.0f - kTick);
}

TEST_F(SoldierTickTest, InFirstPersonTheHitSkeletonIsPosedOnItsOwnAtTheCharacterHeight) {
    SoldierSetup(soldier).firstPerson(true);
    // A mark in the drawn skeleton: had the tick copied it, bone 1 of the hit skeleton would be at
    // 5 and not at 0.1, which is the root's -0.9 plus one.
    soldier->body().getSkeleton()->getBone(1).mAbsolute.at(3) = Vec3(5, 5, 5);
    tick();
    const quor::anim::Skeleton& collision = *soldier->body().getCollisionSkeleton();
    // Bones one unit apart from the root, which stands at the character height (-0.9) under the soldier.
    expectNear(Vec3(collision.getBone(0).mAbsolute.at(3)), Vec3(0, -0.9f, 0));
    expectNear(Vec3(collision.getBone(1).mAbsolute.at(3)), Vec3(0, 0.1f, 0));
    SoldierSetup(soldier).firstPerson(false);
}

TEST_F(SoldierTickTest, AnActiveKitPartOverridesThePoseAnimationsAndGivesThemBack) {
    auto* t = makeTemplateOf<ActiveKitPartTemplate>(CID_ActiveKitPartTemplate, "jetpack");
    SmartPtr<IObject> part(t->createObject());
    soldier->inventory().kit().addActiveKitPart(dynamic_cast<IPlayerObject*>(part.get()));
    t->setDefaultAnims("Lb_Hover", "Ub_Hover");
    tick();
    EXPECT_EQ(stateName(0), "Lb_Hover");
    EXPECT_EQ(stateName(1), "Ub_Hover");
    EXPECT_EQ(soldier->animator().getSavedLowerBodyState(), state("Lb_Stand"));
    // On this tick the layer already holds Lb_Hover. Saving again would replace Lb_Stand with it,
    // and the soldier could not get his own pose back.
    tick();
    EXPECT_EQ(soldier->animator().getSavedLowerBodyState(), state("Lb_Stand"));  // saved once

    t->setDefaultAnims("", "Ub_Hover");
    // The two layers are handled apart: the lower one returns to its saved state and the saved id
    // goes to -1, while the upper one stays with the part's animation.
    tick();
    EXPECT_EQ(stateName(0), "Lb_Stand");
    EXPECT_EQ(soldier->animator().getSavedLowerBodyState(), -1);
    EXPECT_EQ(stateName(1), "Ub_Hover");

    t->setDefaultAnims("", "");
    tick();
    EXPECT_EQ(stateName(1), "Ub_StandAim");
    EXPECT_EQ(soldier->animator().getSavedUpperBodyState(), -1);
}

TEST_F(SoldierTickTest, TheSoldierLetsGoOfALadderWhoseArmourIsDestroyedOrCriticallyDamaged) {
    quor::tal2::world::DamageEffectMap effects;
    SmartPtr<FakeArmor> armor(new FakeArmor(effects, log));
    SimpleObject* ladder = makeSimpleObject(makeSimpleTemplate("ladder"));
    // The tick reaches the armour through this component of the ladder, so the fake's two damage
    // switches decide each row.
    ladder->setComponent(quor::tal2::world::IID_IArmor, static_cast<quor::tal2::world::IArmor*>(armor.get()));
    struct Case {
        const char* name;
        bool destroyed, critical, keeps;
    };
    for (const Case& c : {Case{"intact", false, false, true}, Case{"critically damaged", false, true, false},
             Case{"destroyed", true, false, false}}) {
        SCOPED_TRACE(c.name);
        armor->destroyed = c.destroyed;
        armor->criticalDamaged = c.critical;
        // Set again for each row, since a damaged ladder makes the soldier let go.
        SoldierSetup(soldier).ladder(ladder);
        tick();
        EXPECT_EQ(soldier->locomotion().ladder().getLadder() == ladder, c.keeps);
    }
    // The soldier lets go before the armour is taken off the ladder, as the fake armour is a local
    // of this test.
    SoldierSetup(soldier).ladder(nullptr);
    ladder->setComponent(quor::tal2::world::IID_IArmor, nullptr);
}

}  // namespace
}  // namespace tarvos::test
