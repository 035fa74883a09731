// The free camera: free flight, the death camera's views, following living teammates, its parts as
// camera, entry point and player control object, and its Game commands.
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/template/BaseTemplateTest.h"

#include "io/api/Input.h"
#include "world/template/FreeCamera.h"
#include "world/object/ObjectTree.h"

#include <cmath>
#include <limits>
#include <map>

namespace tarvos::test {
namespace {


// Flies the free camera with hand-made input and fixed time steps and compares its position and
// axes with values worked out in the tests. The fixture puts fake terrain, players and setup into
// the global slots and seats the player own in a camera. In the death tests setDeathCamera starts
// a view, handleUpdate advances its time, and updateDeathCamera places the eye for the time
// reached, so the order of these calls matters. Between steps the tests kill or remove teammates
// to force a change of view. The enable switch and the three speeds are static and outlive a test,
// so the fixture resets them.
io::PlayerInput inputOf(std::initializer_list<std::pair<int, float>> values) {
    io::PlayerInput input;
    for (const auto& [id, value] : values) {
        input.setInputIsMapped(id, true);
        input.setInput(id, value);
    }
    return input;
}

class FreeCameraTest : public BaseTemplateTest {
protected:
    FreeCameraTest() {
        FreeCamera::setEnableFreeCamera(false);
        cameraTemplate = makeTemplateOf<FreeCameraTemplate>(CID_FreeCameraTemplate, "MultiPlayerFreeCamera");
        // The order of adding is the order in which the next teammate is looked for.
        for (TeamPlayer* p : {&own, &a, &b, &enemy, &dead, &bot, &c})
            players.add(*p);
        dead.alive = false;
        bot.ai = true;
        camera = makeCamera();
        int inputId = 0;
        EXPECT_TRUE(camera->enter(&own, inputId));
    }
    ~FreeCameraTest() override {
        // The hull is a member of this fixture and is gone before the base class destructor runs,
        // so the vehicle has to let go of it here.
        if (vehicle)
            vehicle->setComponent(geom::IID_IGeometry, nullptr);
        FreeCamera::setEnableFreeCamera(false);
        // The free flight distances are worked out from these values, and the command test changes
        // two of them.
        FreeCameraTemplate::m_freeCameraBaseSpeed = 1.0f;
        FreeCameraTemplate::m_freeCameraSlowSpeed = 0.1f;
        FreeCameraTemplate::m_freeCameraFastSpeed = 10.0f;
    }

    FreeCamera* makeCamera() { return makeSimpleObject<FreeCamera>(cameraTemplate); }
    // An object at the position, found in the grid of colliding objects.
    SimpleObject* thing(const Pos3& at) {
        // The template is made on the first call and found by name afterwards; its collision
        // setting is in place before the first object is built from it.
        SimpleObjectTemplate* t = static_cast<SimpleObjectTemplate*>(templates().getTemplate("thing"));
        if (!t) {
            t = makeSimpleTemplate("thing");
            t->settings().hasCollisionPhysics = true;
        }
        SimpleObject* object = makeSimpleObject(t);
        object->setAbsolutePosition(at);
        return object;
    }
    Pos3 eye() { return camera->getAbsolutePosition(); }
    // The vehicle of player a, with a hull of radius 2, and its camera at (0, 5, 0).
    void giveVehicle(unsigned int traceObjectId = 0) {
        FreeCamera* view = makeCamera();
        view->setAbsolutePosition(Pos3(0, 5, 0));
        // When player a dies while being followed, the watching camera takes over this id as the
        // object to look at.
        view->setTraceObjectId(traceObjectId);
        a.camera = view;
        vehicle = thing(Pos3(3, 0, 0));
        vehicle->setComponent(geom::IID_IGeometry, hull.asBase());
        a.vehicle = vehicle;
    }

    // The fakes are declared before the slots that point to them. Members are destroyed in reverse
    // order, so the slots go while the fakes still exist.
    FakeTerrain terrain;
    FakePlayerManager players;
    FakeSetup setup;
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    // Name, player id and team. With dead not alive and bot marked as ai, the ids left to follow
    // on team 1 are 1, 2 and 6.
    TeamPlayer own{"own", 0, 1}, a{"a", 1, 1}, b{"b", 2, 1}, enemy{"enemy", 3, 2}, dead{"dead", 4, 1},
        bot{"bot", 5, 1}, c{"c", 6, 1};
    FreeCameraTemplate* cameraTemplate;
    FreeCamera* camera;
    FakeGeometry hull{2.0f};
    SimpleObject* vehicle = nullptr;
};

TEST_F(FreeCameraTest, FreeFlightMovesTwentyUnitsASecondTimesTheSpeed) {
    FreeCamera::setEnableFreeCamera(true);
    struct Case {
        bool walk, run;
        float distance;
    };
    // Distance is 20 times the speed for one second: 20 * 1, 20 * 0.1 with walk and 20 * 10 with
    // run. With both held it is 20 again, as 0.1 * 10 = 1 gives.
    for (const Case& c : {Case{false, false, 20}, Case{true, false, 2}, Case{false, true, 200}, Case{true, true, 20}}) {
        // Each case starts from the origin, or the distances would add up.
        camera->setAbsoluteTransformation(Mat4::getIdentity());
        camera->handlePlayerInput(nullptr,
            inputOf({{io::PIThrottle, 1}, {io::PIWalk, c.walk ? 1.0f : 0.0f}, {io::PIRun, c.run ? 1.0f : 0.0f}}), 1.0f);
        expectNear(eye(), Vec3(0, 0, c.distance), 1e-4f, std::to_string(c.distance));
    }
    camera->setAbsoluteTransformation(Mat4::getIdentity());
    // PIYaw slides the camera sideways instead of turning it: 20 * -0.5 * 0.5 seconds = -5 along
    // x.
    camera->handlePlayerInput(nullptr, inputOf({{io::PIYaw, -0.5f}}), 0.5f);
    expectNear(eye(), Vec3(-5, 0, 0), 1e-5f);
}

TEST_F(FreeCameraTest, FreeFlightTurnsWithTheMouseAndNeverRolls) {
    FreeCamera::setEnableFreeCamera(true);
    // The mouse turns 100 degrees a second at full input, so 0.5 for 0.1 seconds gives the 5
    // degrees measured below against the z axis.
    camera->handlePlayerInput(nullptr, inputOf({{io::PIMouseLookX, 0.5f}}), 0.1f);
    const Vec3 forward = camera->getAbsoluteTransformation().at(2);
    EXPECT_NEAR(std::acos(forward.z) * 180.0f / 3.14159265f, 5.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-6f);
    // Many mixed turns in a row would let rounding errors and roll build up if the axes were not
    // kept straight.
    for (int i = 0; i < 20; ++i)
        camera->handlePlayerInput(nullptr, inputOf({{io::PIMouseLookX, 0.7f}, {io::PIMouseLookY, -0.4f}}), 0.1f);
    const Mat4& m = camera->getAbsoluteTransformation();
    // Row 0 is the axis to the right. With no height in it the camera is level, and this is
    // compared exactly, without a tolerance.
    EXPECT_EQ(m(0, 1), 0.0f);
    EXPECT_NEAR(m.at(0).dot(m.at(1)), 0.0f, 1e-5f);
    EXPECT_NEAR(m.at(1).dot(m.at(2)), 0.0f, 1e-5f);
    EXPECT_NEAR(m.at(2).getMagnitude(), 1.0f, 1e-5f);

    // Too little input, a parent, or the switch off: nothing moves.
    const Mat4 before = camera->getAbsoluteTransformation();
    auto unchanged = [&](const char* what) {
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(camera->getAbsoluteTransformation()(i), before(i)) << what;
    };
    // Counted as input, these values would turn the camera by 0.9 degrees and move it by 0.18
    // units in this second.
    camera->handlePlayerInput(nullptr, inputOf({{io::PIMouseLookX, 0.009f}, {io::PIThrottle, -0.009f}}), 1);
    unchanged("small");
    FreeCamera* held = makeCamera();
    makeObject(makeTemplate("holder"))->addChild(held);
    const Pos3 heldAt = held->getAbsolutePosition();
    held->handlePlayerInput(nullptr, inputOf({{io::PIThrottle, 1}}), 1);
    expectNear(held->getAbsolutePosition(), heldAt, 0);
    FreeCamera::setEnableFreeCamera(false);
    // The death camera is put off as well, so that nothing but the throttle could move the camera
    // here.
    camera->setDeathCamera(false, nullptr);
    camera->handlePlayerInput(nullptr, inputOf({{io::PIThrottle, 1}}), 1);
    unchanged("switched off");
}

TEST_F(FreeCameraTest, TheNextTeammateIsTheNextLivingHumanOneRoundTheList) {
    std::vector<int> forward, backward;
    for (int i = 0; i < 4; ++i) {
        camera->followNextPlayer(false);
        forward.push_back(camera->getFollowedPlayerId());
    }
    camera->setDeathCamera(true, nullptr);
    // Going back from 1 wraps to the end of the list, and from 6 it passes the bot, the dead
    // player and the enemy to reach 2.
    for (int i = 0; i < 4; ++i) {
        camera->followNextPlayer(true);
        backward.push_back(camera->getFollowedPlayerId());
    }
    // own, enemy, dead and bot are never followed.
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 6, 1}));
    EXPECT_EQ(backward, (std::vector<int>{6, 2, 1, 6}));

    for (TeamPlayer* p : {&a, &b, &c})
        p->alive = false;
    // With nobody left to follow the step changes nothing, so the 6 of the last step back stays
    // although that player is dead too.
    camera->followNextPlayer(false);
    EXPECT_EQ(camera->getFollowedPlayerId(), 6);
    // A new death view drops the followed player, so this time the fruitless search leaves -1.
    camera->setDeathCamera(true, nullptr);
    camera->followNextPlayer(false);
    EXPECT_EQ(camera->getFollowedPlayerId(), -1);
}

TEST_F(FreeCameraTest, TheCameraModeKeyStepsToTheNextTeammateOncePerPressOnTheServer) {
    const io::PlayerInput down = inputOf({{io::PIToggleCameraMode, 1}});
    const io::PlayerInput up = inputOf({{io::PIToggleCameraMode, 0}});
    // The key stays down over three calls and counts once; a further step needs a call with the
    // key up in between.
    for (int i = 0; i < 3; ++i)
        camera->handlePlayerInput(nullptr, down, 0.1f);
    EXPECT_EQ(camera->getFollowedPlayerId(), 1);
    // Following a teammate belongs to the time from 10 seconds on, so the step sets the death time
    // to 10 at once.
    EXPECT_EQ(camera->getDeathTime(), 10.0f);
    camera->handlePlayerInput(nullptr, up, 0.1f);
    camera->handlePlayerInput(nullptr, down, 0.1f);
    EXPECT_EQ(camera->getFollowedPlayerId(), 2);

    camera->handlePlayerInput(nullptr, up, 0.1f);
    // The key was released just before, so the next call is a new press and would step on if this
    // were the server.
    setServer(false);
    camera->handlePlayerInput(nullptr, down, 0.1f);
    setServer(true);
    game.status = 4;
    camera->handlePlayerInput(nullptr, down, 0.1f);
    EXPECT_EQ(camera->getFollowedPlayerId(), 2);
}

TEST_F(FreeCameraTest, DeathTypeZeroRisesOverTheDeathPlaceForThreeSeconds) {
    SimpleObject* wreck = thing(Pos3(10, 2, 10));
    camera->setDeathCamera(true, wreck);
    const float step = 0.5f;
    float lastHeight = 0;
    for (int i = 0; i <= 8; ++i) {
        const float t = i * step;
        EXPECT_EQ(camera->getDeathTime(), t);
        // The eye is placed for time t before handleUpdate moves the time on, so each check sees
        // the height that belongs to t.
        camera->updateDeathCamera();
        // The eye starts 1 above the wreck and rises along a sine. From 3 seconds on it keeps the
        // last height it was given, the one for 2.5 seconds: 1 + 29 * sin(1.308), about 29.0, not
        // the 30 the curve would reach at 3.
        if (t < 3.0f)
            lastHeight = 1.0f + 29.0f * std::sin(1.57f * t / 3.0f);
        expectNear(eye(), Vec3(10, 2 + lastHeight, 10), 1e-4f, std::to_string(t));
        expectNear(camera->getAbsoluteTransformation().at(2), Vec3(0, -1, 0), 1e-6f);
        camera->handleUpdate(step, 3);
    }
    // The time runs on the server only.
    setServer(false);
    // Nine steps of 0.5 seconds in the loop made 4.5, and this one must add nothing.
    camera->handleUpdate(step, 3);
    EXPECT_EQ(camera->getDeathTime(), 4.5f);
}

TEST_F(FreeCameraTest, DeathTypeOneThenTurnsTowardsTheKiller) {
    setup.deathCameraType = 1;
    SimpleObject* wreck = thing(Pos3(10, 0, 10));
    SimpleObject* killer = thing(Pos3(30, 0, 10));
    camera->setDeathCamera(true, wreck);
    camera->setTraceObjectId(killer->mId);
    // One step of 4 seconds skips the rise altogether, and the eye is put at the full height of 30
    // over the wreck.
    camera->handleUpdate(4.0f, 3);
    camera->updateDeathCamera();
    expectNear(eye(), Vec3(10, 30, 10), 1e-5f);
    // The look point travels from the wreck to the killer between 3 and 5 seconds. At 4 it is half
    // way, at x = (10 + 30) / 2 = 20.
    Vec3 towards = Vec3(20, 0, 10) - Vec3(10, 30, 10);
    towards.normalize();
    expectNear(camera->getAbsoluteTransformation().at(2), towards, 1e-5f);
    // From 5 seconds on, and without the killer, it stays.
    const Mat4 held = camera->getAbsoluteTransformation();
    camera->handleUpdate(2.0f, 3);
    camera->updateDeathCamera();
    // A new death starts without the killer's id, so at 4 seconds there is nothing to turn to and
    // the view reached before must stay.
    camera->setDeathCamera(true, wreck);
    camera->handleUpdate(4.0f, 3);
    camera->updateDeathCamera();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(camera->getAbsoluteTransformation()(i), held(i)) << i;
}

TEST_F(FreeCameraTest, ADeathWithoutAPlaceFollowsATeammateOrWaitsWhereTheTeamSpawns) {
    setup.beforeSpawn[1] = Pos3(5, 50, 5);
    // An object standing exactly at the origin counts as having no place of death.
    SimpleObject* nowhere = thing(Pos3(0, 0, 0));
    camera->setDeathCamera(true, nowhere);
    EXPECT_EQ(camera->getFollowedPlayerId(), 1);
    EXPECT_EQ(camera->getDeathTime(), 0.0f);

    for (TeamPlayer* p : {&a, &b, &c})
        p->alive = false;
    // With no teammate to follow either, the camera goes to the waiting place of team 1, and the
    // time of -1 marks the view as stopped.
    camera->setDeathCamera(true, nowhere);
    expectNear(eye(), Vec3(5, 50, 5), 0);
    EXPECT_EQ(camera->getDeathTime(), -1.0f);
    camera->setAbsolutePosition(Pos3(0, -5, 0));
    camera->updateDeathCamera();  // stopped: not even kept above the ground
    expectNear(eye(), Vec3(0, -5, 0), 0);

    PlayerObject* lost = makeObject();  // outside the grid
    // A NaN compares unequal to everything, so a test against the origin alone would not catch
    // this position.
    lost->setAbsolutePosition(Pos3(std::numeric_limits<float>::quiet_NaN(), 0, 0));
    camera->setAbsolutePosition(Pos3(0, 0, 0));
    camera->setDeathCamera(true, lost);
    expectNear(eye(), Vec3(5, 50, 5), 0);
    EXPECT_EQ(camera->getTraceObjectId(), ~0u);
}

TEST_F(FreeCameraTest, AfterTenSecondsTheCameraChasesATeammatesView) {
    giveVehicle(77);
    camera->setDeathCamera(true, thing(Pos3(40, 0, 40)));
    camera->handleUpdate(10.5f, 3);
    camera->updateDeathCamera();
    ASSERT_EQ(camera->getFollowedPlayerId(), 1);
    // The wanted eye is one bounding radius behind the teammate's view and 0.3 radii above it;
    // behind is -z because that view is not turned.
    const Vec3 wanted = Vec3(0, 0.3f, -1) * vehicle->getBoundingRadius();
    EXPECT_GT(vehicle->getBoundingRadius(), 1.0f);
    // The eye starts at the teammate's view and each call closes 1 - exp(-2/30), about 6.4
    // percent, of the distance left. After 300 more calls the rest is around exp(-20) of it, far
    // below the tolerance.
    const float approach = 1.0f - std::exp(-2.0f / 30.0f);
    expectNear(eye(), Vec3(0, 5, 0) + wanted * approach, 1e-5f, "first");
    for (int i = 0; i < 300; ++i)
        camera->updateDeathCamera();
    expectNear(eye(), Vec3(0, 5, 0) + wanted, 1e-4f, "converged");
    Vec3 towards = -wanted;
    towards.normalize();
    expectNear(camera->getAbsoluteTransformation().at(2), towards, 1e-4f, "looking");

    // When the teammate dies too, its death is shown, looking at its killer.
    a.alive = false;
    // The view turns into the death view of player a: the time restarts at 0, 77 comes from that
    // player's camera, and the eye is 1 above the vehicle at (3, 0, 0), the height for time 0.
    camera->updateDeathCamera();
    EXPECT_EQ(camera->getFollowedPlayerId(), -1);
    EXPECT_EQ(camera->getDeathTime(), 0.0f);
    EXPECT_EQ(camera->getTraceObjectId(), 77u);
    expectNear(eye(), Vec3(3, 1, 0), 1e-5f, "death");

    // A teammate who left is replaced by the next one.
    camera->followNextPlayer(false);
    ASSERT_EQ(camera->getFollowedPlayerId(), 2);
    // Player a is dead and b is now out of the list, which leaves c with id 6.
    players.players.remove(&b);
    camera->updateDeathCamera();
    EXPECT_EQ(camera->getFollowedPlayerId(), 6);
}

TEST_F(FreeCameraTest, ASolidObjectBetweenBringsTheChasingEyeForward) {
    manager().initGrid(Vec2(-1024, -1024), Vec2(1024, 1024), 0, Vec3());
    giveVehicle();
    camera->setDeathCamera(true, thing(Pos3(40, 0, 40)));
    camera->handleUpdate(10.5f, 3);
    for (int i = 0; i < 300; ++i)
        camera->updateDeathCamera();
    // The eye's place with a clear view has to be taken before the wall exists, since the wall is
    // put half way to it.
    const Pos3 open = eye();

    // A wall of radius 0.2 half way, in the grid with its collision mesh.
    FakeSphereCollider collider(0.2f);
    FakeGeometry geometry(0.2f);
    geometry.collider = &collider;
    geometry.collisionMesh = &collider;
    PlayerObject* wall = makeObject();
    wall->setComponent(geom::IID_IGeometry, geometry.asBase());
    const Pos3 middle = Pos3(0, 5, 0) + (open - Pos3(0, 5, 0)) * 0.5f;
    wall->setAbsolutePosition(middle);
    wall->updateFlags(OFIsVisible | OFHasCollision, 0);
    wall->updateFlags(OFIsInGrid, 0);
    // Position, flags and geometry are all in place before this pass, so the next camera update
    // meets the wall in the grid.
    manager().updateObjectsInGrid();
    camera->updateDeathCamera();
    Vec3 direction = open - Pos3(0, 5, 0);
    direction.normalize();
    // The eye stops 0.1 in front of the wall's surface, which is 0.2 from its centre. One update
    // is enough: being brought forward is not eased like the chase, which would close about 6
    // percent.
    EXPECT_NEAR((eye() - Pos3(0, 5, 0)).dot(direction), (middle - Pos3(0, 5, 0)).dot(direction) - 0.2f - 0.1f, 1e-2f);
    // The geometry is local to this test and the wall outlives it, so it must be taken off before
    // the end.
    wall->setComponent(geom::IID_IGeometry, nullptr);
}

TEST_F(FreeCameraTest, ItIsItsOwnVehicleForOnePlayer) {
    EXPECT_EQ(camera->queryInterface(IID_ICameraObject), static_cast<ICameraObject*>(camera));
    EXPECT_EQ(camera->queryInterface(IID_IEntryPointObject), static_cast<IEntryPointObject*>(camera));
    EXPECT_EQ(camera->queryInterface(IID_IPlayerControlObject), static_cast<IPlayerControlObject*>(camera));
    EXPECT_EQ(camera->getCameras(), (std::list<ICameraObject*>{camera}));
    EXPECT_EQ(camera->getPcos().at(0), static_cast<IPlayerControlObject*>(camera));
    EXPECT_EQ(camera->getFlags() & (OFIsDynamic | OFIsInGrid | OFHasUpdate), OFIsDynamic | OFIsInGrid | OFHasUpdate);

    int inputId = 9;
    EXPECT_FALSE(camera->enter(&a, inputId));  // own is in
    EXPECT_EQ(camera->getPlayer(), &own);
    EXPECT_TRUE(camera->exit(&own));
    EXPECT_FALSE(camera->exit(&own));
    // The camera calls itself occupied even when nobody is in it; whether a player may enter does
    // not depend on this answer, as the next enter shows.
    EXPECT_TRUE(camera->isOccupied());
    camera->setInputId(3);
    EXPECT_TRUE(camera->enter(&a, inputId));
    // Entering hands the camera's own input id to the caller, replacing the 9.
    EXPECT_EQ(inputId, 3);
    EXPECT_EQ(camera->getOccupingPlayer(), &a);

    EXPECT_FALSE(camera->setViewMode(CVMInside, nullptr, false));
    EXPECT_EQ(camera->getViewMode(), 0);
    EXPECT_TRUE(camera->setViewMode(CameraViewMode(0), nullptr, false));
    Mat4 m;
    camera->setAbsolutePosition(Pos3(1, 2, 3));
    EXPECT_TRUE(camera->getTransformation(0.1f, m));
    expectNear(m.at(3), Vec3(1, 2, 3), 0);
    // Kept above the ground.
    terrain.height = [](float, float) { return 10.0f; };
    // The camera stood at height 2 under ground of height 10, and the update lifts it to 1 above
    // the ground.
    camera->handleUpdate(0.1f, 3);
    expectNear(eye(), Vec3(1, 11, 3), 0);
}

TEST_F(FreeCameraTest, GameCommandsSetTheClassWideSettingsAndTheTemplateWritesOnlyBundleLines) {
    struct Case {
        const char* line;
        const char* result;
    };
    // The lines run in order and build on each other: without an argument a command reads the
    // value, so the switch answers 0, is set, and then answers 1.
    const Case cases[] = {
        {"Game.EnableFreeCamera", "0"},       {"Game.EnableFreeCamera 1", ""},   {"Game.EnableFreeCamera", "1"},
        {"Game.freeCameraBaseSpeed 2.5", ""}, {"Game.freeCameraBaseSpeed", "2.5"}, {"Game.freeCameraSlowSpeed", "0.1"},
        {"Game.freeCameraFastSpeed 4", ""},   {"Game.freeCameraFastSpeed", "4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.line), c.result) << c.line;
    EXPECT_TRUE(FreeCamera::getEnableFreeCamera());
    EXPECT_EQ(FreeCameraTemplate::m_freeCameraFastSpeed, 4.0f);
    // Two speeds differ from their usual values by now, yet the template's text has no line for
    // them, as they belong to the class.
    EXPECT_EQ(scriptOf(cameraTemplate), "ObjectTemplate.create FreeCamera MultiPlayerFreeCamera\n");
}

}  // namespace
}  // namespace tarvos::test
