// Cameras: the view modes a template allows, the six views, the chase smoothing, the fly-by trace,
// temporary views, messages, mouse look, the vehicle's interior and field of view, and the script.
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/fakes/FakeWorldServices.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "tests/world/object/TestObjects.h"

#include "world/template/Camera.h"
#include "world/template/CameraTemplate.h"
#include "world/api/ILodObject.h"
#include "world/api/ISoldierView.h"
#include "world/template/LookAt.h"

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;
using VehicleBundle = VehicleOf<Bundle>;


// The rows of the result are right, up, forward and the eye's position. With the target 10 further
// along z, the axes are those of the identity.
TEST(LookAtTest, LooksFromTheEyeAtTheTargetKeepingUpUp) {
    const Mat4 view = lookAt(Pos3(1, 2, 3), Pos3(1, 2, 13), Vec3(0, 1, 0));
    expectNear(view.at(0), Vec3(1, 0, 0), 1e-6f);
    expectNear(view.at(1), Vec3(0, 1, 0), 1e-6f);
    expectNear(view.at(2), Vec3(0, 0, 1), 1e-6f);
    expectNear(view.at(3), Vec3(1, 2, 3), 0);
    // Straight up, or onto the eye itself: the identity axes (forward excepted), the eye kept.
    const Mat4 up = lookAt(Pos3(1, 2, 3), Pos3(1, 7, 3), Vec3(0, 1, 0));
    // Looking along the up vector leaves no sideways direction to derive, so right and up stay at
    // the identity's axes. Forward still points at the target, which makes it equal to up in this
    // case.
    expectNear(up.at(0), Vec3(1, 0, 0), 0);
    expectNear(up.at(1), Vec3(0, 1, 0), 0);
    expectNear(up.at(2), Vec3(0, 1, 0), 0);
    expectNear(up.at(3), Vec3(1, 2, 3), 0);
    const Mat4 same = lookAt(Pos3(1, 2, 3), Pos3(1, 2, 3), Vec3(0, 1, 0));
    // The distance is zero and can't be normalised, so forward stays at the identity's z axis
    // instead of becoming invalid numbers.
    expectNear(same.at(2), Vec3(0, 0, 1), 0);
    expectNear(same.at(3), Vec3(1, 2, 3), 0);
}

// Every test starts from a camera template "cam", which is the active template for console lines,
// and a jeep template that has it as its only member. No objects exist until mount is called, so a
// test can change either template first.
class CameraTest : public BaseTemplateTest {
protected:
    CameraTest() {
        // These three are static and would carry over from the test before, so they are put back
        // before any camera is made.
        Camera::m_traceClock = 0.0f;
        Camera::m_lastViewMode = 18;
        Camera::m_vehicleFovApplied = false;
        cameraTemplate = makeTemplateOf<CameraTemplate>(CID_CameraTemplate, "cam");
        jeepTemplate->addTemplate("cam");
        // The camera sits 2 above and 1 behind the jeep's origin. The expected positions below
        // build on it: a jeep at (5,0,0) has its camera at (5,2,-1).
        jeepTemplate->setPosition(Vec3(0, 2, -1), 0);
        jeepTemplate->settings().hasMobilePhysics = true;  // the views read its speed
    }

    // A jeep at the position with the camera as its one member; the camera.
    Camera* mount(const Pos3& at = Pos3(0, 0, 0)) {
        // Each call makes a new pair and points jeep and camera at it, so a test that mounts again
        // goes on with a camera that has no view history.
        jeep = makeSimpleObject<VehicleBundle>(jeepTemplate.get());
        jeep->setAbsolutePosition(at);
        // The cast relies on the camera being the first child, which holds as long as it is the
        // template's first member.
        camera = static_cast<Camera*>(jeep->getChild());
        return camera;
    }
    // Each call counts as one frame: it moves the smoothing and the fly-by clock on by timeStep,
    // so calling it a second time is not a neutral read.
    Mat4 view(float timeStep) {
        Mat4 m;
        m.setIdentity();
        EXPECT_TRUE(camera->getTransformation(timeStep, m));
        return m;
    }
    // The chase and fly-by distances grow with the size of the vehicle; the expected values are
    // given as multiples of this length.
    float reach() { return 1.2f * jeep->getBoundingRadius(); }

    FakeTerrain terrain;
    // Declared after terrain and so destroyed before it: the slot lets go of the fake while the
    // fake still exists.
    ScopedSlot<geom::ITerrain*> terrainSlot{geom::terrainBase, &terrain};
    CameraTemplate* cameraTemplate;
    // Made directly and not through the console, so cam stays the active template. The SmartPtr
    // keeps it alive for the whole test.
    SmartPtr<BundleTemplate> jeepTemplate{
        new TemplateOf<VehicleBundle, CID_PlayerControlObjectTemplate, BundleTemplate>("jeep")};
    VehicleBundle* jeep = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ANewCameraShowsItsOwnPlaceFromInside) {
    mount(Pos3(5, 0, 0));
    EXPECT_EQ(camera->getViewMode(), CVMInside);
    EXPECT_FALSE(camera->hasTemporaryTransformation());
    EXPECT_EQ(camera->queryInterface(IID_ICameraObject), static_cast<ICameraObject*>(camera));
    const Mat4 m = view(0);
    const Mat4& own = camera->getAbsoluteTransformation();
    // The inside view of a camera without shake or offset is its absolute transformation,
    // unchanged in all 16 elements.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m(i), own(i)) << i;
    expectNear(m.at(3), Vec3(5, 2, -1), 0);
    // With no earlier mode to go back to, the call still succeeds and leaves the inside view.
    EXPECT_TRUE(camera->prevViewMode());
    EXPECT_EQ(camera->getViewMode(), CVMInside);
}

TEST_F(CameraTest, TheTemplateSaysWhichViewModesItsCamerasTake) {
    mount();
    struct Case {
        int mode;
        bool accepted;
        CameraViewMode after;
    };
    // The cases run in order on one camera. A refused mode leaves the current one in place, so
    // CVMFlyBy stays through five refusals. Both 0 and 3 lead to the inside view.
    const Case cases[] = {
        {12, true, CVMChase},   {0, true, CVMInside},  {13, true, CVMFrontChase}, {14, true, CVMFlyBy},
        {16, false, CVMFlyBy},  {17, false, CVMFlyBy}, {15, false, CVMFlyBy},     {1, false, CVMFlyBy},
        {18, false, CVMFlyBy},  {3, true, CVMInside},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(camera->setViewMode(CameraViewMode(c.mode), nullptr, false), c.accepted) << c.mode;
        EXPECT_EQ(camera->getViewMode(), c.after) << c.mode;
    }
    // The template changes under a camera that already exists. The next setViewMode has to follow
    // it, which shows that the permissions are asked for at each call and not copied when the
    // camera is made.
    EXPECT_EQ(run("ObjectTemplate.CVMTrace 1"), "");
    EXPECT_EQ(run("ObjectTemplate.CVMExternTrace 1"), "");
    EXPECT_EQ(run("ObjectTemplate.CVMChase 0"), "");
    EXPECT_TRUE(camera->setViewMode(CVMTrace, nullptr, false));
    EXPECT_FALSE(camera->setViewMode(CVMChase, nullptr, false));
    // The template's permission is not enough for this mode; the camera also needs an outside
    // place, and setExternCameraTrans provides it.
    EXPECT_FALSE(camera->setViewMode(CVMExternTrace, nullptr, false));  // no outside place yet
    Mat4 outside;
    outside.setIdentity();
    outside.at(3) = Vec3(0, 10, -20);
    camera->setExternCameraTrans(outside);
    EXPECT_TRUE(camera->setViewMode(CVMExternTrace, nullptr, false));
    EXPECT_TRUE(camera->prevViewMode());
    EXPECT_EQ(camera->getViewMode(), CVMTrace);
    // The previous mode is the one before the last accepted call, even the same one.
    EXPECT_TRUE(camera->setViewMode(CVMTrace, nullptr, false));
    // The repeated call made CVMTrace its own predecessor, so going back no longer leads to any
    // other mode.
    EXPECT_TRUE(camera->prevViewMode());
    EXPECT_EQ(camera->getViewMode(), CVMTrace);
}

TEST_F(CameraTest, TheInsideViewShakesWithTheSoldierInTheVehicle) {
    SmartPtr<SimpleObjectTemplate> soldierTemplate(new TemplateOf<FakeSoldier, CID_GWSoldierTemplate>("soldier"));
    auto* soldier = makeSimpleObject<FakeSoldier>(soldierTemplate.get());
    soldier->shake.at(3) = Vec3(0, 0.1f, 0);
    cameraTemplate->mOutsideHudOffset = Vec3(1, 0, 0);
    mount(Pos3(5, 0, 0));
    jeep->occupant = soldier;

    jeep->cameraShake = 4;
    // The shake raises the eye by 0.1, from 2 to 2.1. The HUD offset of 1 along x is not in it
    // yet, because the inside view was not asked for with that offset.
    expectNear(view(0.1f).at(3), Vec3(5, 2.1f, -1), 1e-6f);
    // The order matters: the vehicle's shake is triggered, the soldier's update works it into the
    // matrix, and the trigger with -1 comes last.
    EXPECT_EQ(soldier->calls, (std::vector<std::string>{"trigger 4 0 0", "update", "trigger -1 0 0"}));
    // Without a vehicle shake only a soldier that takes no updates of its own is updated.
    soldier->calls.clear();
    jeep->cameraShake = -1;
    view(0.1f);
    EXPECT_TRUE(soldier->calls.empty());
    // Being disabled, the soldier gets no updates of its own, so the camera has to run one to keep
    // the shake current. No trigger goes with it, as the vehicle has no shake.
    soldier->updateFlags(OFIsDisabled, 0);
    view(0.1f);
    EXPECT_EQ(soldier->calls, std::vector<std::string>{"update"});
    // The outside HUD offset is taken when the inside view is asked for with it.
    EXPECT_TRUE(camera->setViewMode(CVMInside, nullptr, true));
    expectNear(view(0.1f).at(3), Vec3(6, 2.1f, -1), 1e-6f);

    // The soldier learns about first and third person when the mode changes.
    soldier->calls.clear();
    camera->setViewMode(CVMChase, nullptr, false);
    camera->setViewMode(CVMChase, nullptr, false);
    camera->setViewMode(CVMInside, nullptr, false);
    // Three calls give two messages: the second CVMChase changes nothing and must not tell the
    // soldier again.
    EXPECT_EQ(soldier->calls, (std::vector<std::string>{"thirdPerson", "firstPerson"}));
}

TEST_F(CameraTest, ChaseViewsApproachTheirOffsetSmoothlyAndStayAboveTheGround) {
    struct Case {
        CameraViewMode mode;
        int frames;
        float speed;   // of the vehicle, forward
        float ground;  // terrain height
    };
    const Case cases[] = {
        {CVMChase, 1, 0, 0},      {CVMChase, 10, 0, 0}, {CVMChase, 200, 0, 0}, {CVMFrontChase, 1, 0, 0},
        {CVMFrontChase, 200, 0, 0}, {CVMChase, 200, 10, 0}, {CVMFrontChase, 200, 10, 0}, {CVMChase, 1, 0, 50},
    };
    const float step = 0.05f;
    for (const Case& c : cases) {
        // A fresh camera for each case, since the smoothed offset of the last one would otherwise
        // be the starting point.
        mount(Pos3(0, 0, 0));
        jeep->getPhysicsNode()->setPositionalSpeed(Vec3(0, 0, c.speed));
        terrain.height = [ground = c.ground](float, float) { return ground; };
        // Does by hand what message 2 does when a local human gets in.
        camera->setTraceValid(true);
        ASSERT_TRUE(camera->setViewMode(c.mode, nullptr, false));
        Mat4 m;
        for (int i = 0; i < c.frames; ++i)
            m = view(step);
        const float forward = c.mode == CVMChase ? -1.0f : 1.0f;
        // The place aimed for is one reach behind the camera, or ahead of it for the front chase,
        // and 0.3 of a reach up. Speed pushes it out by 0.6 per unit: at 10 the eye ends up 6
        // further away.
        const Vec3 wanted = Vec3(0, 0.3f, forward) * reach() + Vec3(0, 0, c.speed * 0.6f * forward);
        // The offset starts at zero and closes in at a rate of 2 per second, whatever the number
        // of frames. One frame of 0.05 covers about 10 percent, ten frames 63 percent, and 200
        // frames practically all of it.
        Vec3 offset = wanted * (1.0f - std::exp(-2.0f * step * c.frames));
        Pos3 eye = Pos3(0, 2, -1) + offset;
        // The eye is kept at least 1 above the terrain. In the last case, with ground at 50, it is
        // lifted to 51.
        eye.y = std::max(eye.y, c.ground + 1.0f);
        const std::string what = std::to_string(c.mode) + " x" + std::to_string(c.frames);
        expectNear(m.at(3), eye, 1e-3f, what);
        // It looks at the camera.
        Vec3 towards = Pos3(0, 2, -1) - eye;
        // Taken from the raised eye: the view direction has to be worked out after the height is
        // corrected, or a lifted camera would look over the vehicle.
        towards.normalize();
        expectNear(m.at(2), towards, 1e-4f, what);
    }
}

TEST_F(CameraTest, TheFlyByViewWaitsAheadWhileTheVehiclePasses) {
    mount();
    camera->setTraceValid(true);
    ASSERT_TRUE(camera->setViewMode(CVMFlyBy, nullptr, false));
    jeep->getPhysicsNode()->setPositionalSpeed(Vec3(0, 0, 5));
    // The waiting point lies 3.2 reaches ahead of the camera, plus 0.96 per unit of speed, so a
    // speed of 5 adds 4.8.
    const Pos3 first = Pos3(0, 2, -1) + Vec3(0, 0, reach() * 3.2f + 5 * 0.96f);
    expectNear(view(1).at(3), first, 1e-4f);
    struct Step {
        float at;      // the vehicle's z
        float clock;   // the step
        bool renewed;  // a new point ahead of it
    };
    // Renewed when the interval (480) has run out, and at the next view once more.
    const Step steps[] = {{10, 1, false}, {30, 100, false}, {60, 378, false}, {80, 1, true}, {90, 10, true},
        {95, 10, false}};
    Pos3 eye = first;
    // The jeep moves on in every row, but the eye may move only in the renewed ones. The first
    // view and the first three rows add up to 1 + 1 + 100 + 378 = 480; the old point still holds
    // there, and the next view takes a new one.
    for (const Step& s : steps) {
        jeep->setAbsolutePosition(Pos3(0, 0, s.at));
        if (s.renewed)
            eye = Pos3(0, 2, s.at - 1) + Vec3(0, 0, reach() * 3.2f + 5 * 0.96f);
        const Mat4 m = view(s.clock);
        expectNear(m.at(3), eye, 1e-3f, std::to_string(s.at));
        Vec3 towards = camera->getAbsolutePosition() - eye;
        // The eye stands still, but the direction is worked out anew at each view, so the camera
        // turns after the passing vehicle.
        towards.normalize();
        expectNear(m.at(2), towards, 1e-4f, std::to_string(s.at));
    }
    // Another mode in between starts a new trace.
    camera->setViewMode(CVMChase, nullptr, false);
    view(1);
    camera->setViewMode(CVMFlyBy, nullptr, false);
    jeep->setAbsolutePosition(Pos3(0, 0, 100));
    expectNear(view(1).at(3), Pos3(0, 2, 99) + Vec3(0, 0, reach() * 3.2f + 5 * 0.96f), 1e-3f);
    // An eye below the ground is raised and looks at the camera again; a step of 0 too.
    terrain.height = [](float, float) { return 20.0f; };
    // The fly-by view keeps 0.5 above the ground, where the chase views keep 1: terrain at 20
    // gives 20.5. Only the height changes; the point along z is the one from the view before.
    expectNear(view(0).at(3), Pos3(0, 20.5f, 99 + reach() * 3.2f + 5 * 0.96f), 1e-3f);
}

TEST_F(CameraTest, TheTraceGivesTheEyeBetweenItsTwoOldestPoints) {
    mount();
    // The arguments are the time, the position and the least time since the oldest point. The
    // third call comes 5 after it but asks for 20, so its position is not recorded.
    camera->writeFrame(0, Pos3(0, 0, 0), 0);
    camera->writeFrame(10, Pos3(10, 0, 0), 0);
    camera->writeFrame(5, Pos3(99, 0, 0), 20);  // too soon after the oldest
    // A time before the oldest point gives that point; nothing is extrapolated backwards.
    expectNear(camera->readFrame(-5), Vec3(0, 0, 0), 0);
    // Time 5 is halfway between the points at 0 and 10, hence x = 5. Both points are still needed
    // and stay in the buffer.
    expectNear(camera->readFrame(5), Vec3(5, 0, 0), 1e-6f);
    EXPECT_EQ(camera->getTraceBuffer().size(), 2u);
    // Time 12 is past the second point, so the oldest is dropped and the remaining one is returned
    // as it is, not extended to 12.
    expectNear(camera->readFrame(12), Vec3(10, 0, 0), 0);
    EXPECT_EQ(camera->getTraceBuffer().size(), 1u);
    // Starting a trace empties the buffer: the point left over from above is gone, and the read
    // that follows reports a size of 0.
    camera->setTraceValid(true);
    DebugCapture debug;
    camera->readFrame(1);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{
        "trace buffer size 0.: camera id2 (cam) has recorded no position to trace yet; it stays where it is"});
}

TEST_F(CameraTest, TraceViewsDriftTowardsTheTraceObjectOrStraightAhead) {
    // Both lines are meant for cam, so they come before the rock template is made.
    EXPECT_EQ(run("ObjectTemplate.CVMTrace 1"), "");
    EXPECT_EQ(run("ObjectTemplate.CVMExternTrace 1"), "");
    SimpleObjectTemplate* rockTemplate = makeSimpleTemplate("rock");
    rockTemplate->settings().hasCollisionPhysics = true;  // found in the grid of colliding objects
    auto* rock = makeSimpleObject(rockTemplate);
    rock->setAbsolutePosition(Pos3(20, 2, -1));
    mount();
    ASSERT_TRUE(camera->setViewMode(CVMTrace, nullptr, false));
    // The target starts 20 straight ahead of the camera, from (0,2,-1) to (0,2,19).
    expectNear(camera->getLookTarget(), Vec3(0, 2, 19), 0);
    Mat4 m = view(0.1f);
    expectNear(m.at(3), Vec3(0, 2, -1), 0);
    expectNear(m.at(2), Vec3(0, 0, 1), 1e-6f);
    // A fifth of the way to a trace object more than 2 away.
    camera->setTraceObjectId(rock->mId);
    view(0.1f);
    // From (0,2,19) towards the rock at (20,2,-1), a fifth of the way is (4,2,15).
    expectNear(camera->getLookTarget(), Vec3(0, 2, 19) + (Vec3(20, 2, -1) - Vec3(0, 2, 19)) * 0.2f, 1e-4f);
    for (int i = 0; i < 40; ++i)
        view(0.1f);
    expectNear(camera->getLookTarget(), Vec3(20, 2, -1), 1e-2f);
    // Without one, the target travels with the vehicle and a tenth of the way to straight ahead, unless
    // it is nearly straight ahead already.
    jeep->setAbsolutePosition(Pos3(0, 0, 5));
    camera->setTraceObjectId(0);
    // The target is held relative to the vehicle, so the jeep's step of 5 along z is added before
    // the approach is worked out. From about (20,2,4), a tenth of the way to (0,2,24) is (18,2,6).
    const Pos3 moved = camera->getLookTarget() + Vec3(0, 0, 5);
    const Pos3 straight(0, 2, 24);
    view(0.1f);
    expectNear(camera->getLookTarget(), moved + (straight - moved) * 0.1f, 1e-4f);
    for (int i = 0; i < 40; ++i)
        view(0.1f);
    // The tolerance is zero because the target is set to straight ahead once it is close. Steps of
    // a tenth alone would still be about 0.4 off after this many views.
    expectNear(camera->getLookTarget(), straight, 0);

    // From an outside place: a tenth of the way to the trace object, or to straight ahead of the place.
    Mat4 outside;
    outside.setIdentity();
    outside.at(3) = Vec3(0, 10, -20);
    camera->setExternCameraTrans(outside);
    ASSERT_TRUE(camera->setViewMode(CVMExternTrace, nullptr, false));
    m = view(0.1f);
    expectNear(m.at(3), Vec3(0, 10, -20), 0);
    // Entering the mode puts the target 20 ahead of the outside place at once, with no drift from
    // the old target.
    expectNear(camera->getLookTarget(), Vec3(0, 10, 0), 1e-5f);
    camera->setTraceObjectId(rock->mId);
    view(0.1f);
    expectNear(camera->getLookTarget(), Vec3(0, 10, 0) + (Vec3(20, 2, -1) - Vec3(0, 10, 0)) * 0.1f, 1e-4f);

    // A camera with no player control object above it leaves the view as it was.
    jeep->removeChild(camera);
    Mat4 untouched;
    untouched.setIdentity();
    untouched.at(3) = Vec3(7, 7, 7);
    // Called directly and not through view, which would start from the identity and expect
    // success. The odd position (7,7,7) shows that nothing was written to the matrix.
    camera->getTransformation(0.1f, untouched);
    expectNear(untouched.at(3), Vec3(7, 7, 7), 0);
}

TEST_F(CameraTest, ATemporaryViewShowsTheOutsidePlaceUntilItRunsOutOrIsEnded) {
    // The temporary view runs in this mode, so the template has to allow it.
    EXPECT_EQ(run("ObjectTemplate.CVMExternTrace 1"), "");
    mount();
    Mat4 before, first, second;
    before.setIdentity();
    before.at(3) = Vec3(1, 1, 1);
    first.setIdentity();
    first.at(3) = Vec3(0, 10, 0);
    second.setIdentity();
    second.at(3) = Vec3(0, 20, 0);
    // This is the ordinary outside place that must come back at the end. Starting a temporary view
    // replaces it, so the camera has to remember it.
    camera->setExternCameraTrans(before);
    camera->setTemporaryTransformation(first, 5);
    camera->setTemporaryTransformation(second, 2);
    EXPECT_EQ(camera->getViewMode(), CVMExternTrace);
    // The second call changes the place shown, but its shorter time of 2 does not cut the
    // remaining 5.
    EXPECT_EQ(camera->getTemporaryTime(), 5.0f);
    EXPECT_EQ(camera->getExternCameraTrans()->at(3), Vec3(0, 20, 0));
    camera->handleUpdate(3, 3);
    camera->handleUpdate(1, 0x4);  // a pass the camera sits out
    // Only the first update counts: 5 - 3 = 2. The pass with 0x4 takes nothing off.
    EXPECT_EQ(camera->getTemporaryTime(), 2.0f);
    // Input other than use or action is ignored meanwhile.
    io::PlayerInput input;
    input.setInputIsMapped(io::PIFire, true);
    input.setInput(io::PIFire, 1);
    camera->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_TRUE(camera->hasTemporaryTransformation());
    camera->handleUpdate(2, 3);
    EXPECT_FALSE(camera->hasTemporaryTransformation());
    EXPECT_EQ(camera->getViewMode(), CVMInside);
    // The place from before the first call returns, not the one from the first call: the second
    // call, made while a temporary view was running, must not overwrite what was remembered.
    EXPECT_EQ(camera->getExternCameraTrans()->at(3), Vec3(1, 1, 1));

    camera->setTemporaryTransformation(first, 5);
    input.setInputIsMapped(io::PIUse, true);
    // The input need not be at its full value of 1 to end the view; 0.6 is enough.
    input.setInput(io::PIUse, 0.6f);
    camera->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_FALSE(camera->hasTemporaryTransformation());
}

TEST_F(CameraTest, GettingInStartsTheTraceForLocalHumansAndLeavingResetsTheView) {
    mount();
    FakePlayer remote("remote"), local("local");
    remote.remote = true;
    Mat4 outside;
    outside.setIdentity();
    outside.at(3) = Vec3(0, 10, -20);
    EXPECT_EQ(run("ObjectTemplate.CVMExternTrace 1"), "");
    camera->setTemporaryTransformation(outside, 5);
    // A remote player getting in ends the temporary view just the same, but starts no trace.
    camera->handleMessage(TemplateMessage(2), &remote);
    EXPECT_FALSE(camera->getTraceValid());
    EXPECT_FALSE(camera->hasTemporaryTransformation());
    camera->handleMessage(TemplateMessage(2), &local);
    EXPECT_TRUE(camera->getTraceValid());

    camera->setViewMode(CVMChase, nullptr, false);
    // Computes one chase frame so that the view offset is not zero, which gives the reset below
    // something to clear.
    view(0.1f);
    camera->mInput = Vec3(1, 0, 0);
    camera->handleMessage(TemplateMessage(3), &local);
    EXPECT_FALSE(camera->getTraceValid());
    EXPECT_EQ(camera->getViewMode(), CVMInside);
    EXPECT_EQ(camera->mInput, Vec3(0, 0, 0));
    // The offset is cleared to zero in all 16 elements, the diagonal included; it is not set to
    // the identity.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(camera->getViewOffset()(i), 0.0f) << i;
    // The mode to go back to is reset as well, so the next occupant can't step back into the last
    // one's chase view.
    EXPECT_TRUE(camera->prevViewMode());
    EXPECT_EQ(camera->getViewMode(), CVMInside);
}

TEST_F(CameraTest, WithToggleMouseLookTheViewSwingsBackWhenTheKeyIsUp) {
    EXPECT_EQ(run("ObjectTemplate.toggleMouseLook 1"), "");
    EXPECT_EQ(run("ObjectTemplate.inputToYaw 4"), "");
    mount();
    EXPECT_TRUE(camera->getToggleMouseLook());
    io::PlayerInput input;
    input.setInputIsMapped(io::PIMouseLookX, true);
    input.setInput(io::PIMouseLookX, 1);
    camera->handlePlayerInput(nullptr, input, 0.1f);
    // With toggleMouseLook set, mouse movement counts only while the mouse look key is held.
    EXPECT_EQ(camera->mInput.x, 0.0f);  // not without the key
    input.setInputIsMapped(io::PIMouseLook, true);
    input.setInput(io::PIMouseLook, 1);
    camera->handlePlayerInput(nullptr, input, 0.1f);
    EXPECT_EQ(camera->mInput.x, 1.0f);

    camera->mRotation = Vec3(40, -20, 0);
    camera->mRotationSpeed = Vec3(3, 3, 3);
    input.setInput(io::PIMouseLook, 0);
    camera->handlePlayerInput(nullptr, input, 0.1f);
    // With the key up, a step of 0.1 takes off a quarter of each angle: 40 becomes 30 and -20
    // becomes -15.
    EXPECT_EQ(camera->mRotation, Vec3(30, -15, 0));
    // The speed has to be cleared too, or it would go on turning the view against the way back.
    EXPECT_EQ(camera->mRotationSpeed, Vec3(0, 0, 0));
    Mat4 turned;
    turned.setIdentity();
    setRotation(turned, Vec3(30, -15, 0));
    expectNear(camera->getRelativeTransformation().at(2), turned.at(2), 1e-6f);  // applied at once
}

TEST_F(CameraTest, TheVehicleInteriorShowsOnlyInTheInsideView) {
    mount();
    SmartPtr<TestTemplate<FakeInterior, CID_LodObjectTemplate>> interiorTemplate(
        new TestTemplate<FakeInterior, CID_LodObjectTemplate>());
    auto* interior = static_cast<FakeInterior*>(interiorTemplate->createObject());
    // The interior is no member of the jeep template; it is attached by hand before the first
    // change of mode, so that it records every value from then on.
    jeep->addChild(interior);
    camera->setViewMode(CVMChase, nullptr, false);
    camera->setViewMode(CVMInside, nullptr, false);
    FakePlayer remote("remote");
    remote.remote = true;
    jeep->player = &remote;
    camera->setViewMode(CVMFlyBy, nullptr, false);
    jeep->player = nullptr;
    camera->handleMessage(TemplateMessage(3), nullptr);
    // The values follow the four steps: chase gives 0, inside 1, fly-by with a remote player 1,
    // and message 3 gives 0, although the mode goes back to inside.
    EXPECT_EQ(interior->values, (std::vector<float>{0, 1, 1, 0}));
}

TEST_F(CameraTest, TheVehicleFieldOfViewIsAppliedAndGivenBack) {
    mount();
    FakeRenderView renderView(1.0f);
    jeep->fov = 0.5f;
    camera->setVehicleFOV(&renderView);
    EXPECT_EQ(renderView.getFieldOfView(), 0.5f);
    EXPECT_TRUE(Camera::m_vehicleFovApplied);
    // A second call with the vehicle's value already in place must leave it at 0.5 and not take it
    // for the player's own.
    camera->setVehicleFOV(&renderView);
    EXPECT_EQ(renderView.getFieldOfView(), 0.5f);
    // In a vehicle without one, the player's own comes back.
    jeep->fov = 0.0f;
    // A value of 0 means that the vehicle has no field of view of its own. The static flag tells
    // that one was applied before, and it is cleared once the player's 1.0 is back.
    camera->setVehicleFOV(&renderView);
    EXPECT_EQ(renderView.getFieldOfView(), 1.0f);
    EXPECT_FALSE(Camera::m_vehicleFovApplied);
}

TEST_F(CameraTest, TheScriptWritesTheCameraSettingsWithItsSeat) {
    // An untouched template already writes its CVMFlyBy line, while the other view modes appear
    // only when they differ from their defaults.
    EXPECT_EQ(scriptOf(cameraTemplate), "ObjectTemplate.create Camera cam\nObjectTemplate.CVMFlyBy 1\n");
    const std::string text = R"(ObjectTemplate.create Camera cam
ObjectTemplate.setMaxRotation 30/60/0
ObjectTemplate.setInputToYaw c_PIMouseLookX
ObjectTemplate.setHasTarget 1
ObjectTemplate.toggleMouseLook 1
ObjectTemplate.CameraId 2
ObjectTemplate.pcoId 1
ObjectTemplate.CVMInside 0
ObjectTemplate.CVMChase 0
ObjectTemplate.CVMFrontChase 0
ObjectTemplate.CVMFlyBy 1
ObjectTemplate.CVMTrace 1
ObjectTemplate.CVMExternTrace 1
ObjectTemplate.OutsideHudOffset 0.5/0/-1
)";
    // The script names the yaw input by this constant, so it must be defined before the text is
    // read. The writer turns the number back into the name.
    io::mainConsole->addConstant("c_PIMouseLookX", "4");
    expectScriptReadsBack("cam", text);
    // Reads the value through the console as well, since the property is used under this name both
    // for setting and for reading.
    EXPECT_EQ(run("ObjectTemplate.pcoId"), "1");
}

}  // namespace
}  // namespace tarvos::test
