// Zoom and scout cameras: the eased field of view, leaving the zoom while switched off, third person, and
// scout cameras placed above the weapon.
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/ExpectNear.h"
#include "tests/world/game/firearms/FireArmsTest.h"
#include "world/object/ObjectSearch.h"

#include <cmath>

namespace tarvos::test {
namespace {

// The view starts at 1.5 and the zoom goes to 0.5, a distance of 1.0 that takes four frames of
// 0.05 s at 5 per second.
class FireArmsZoomTest : public FireArmsTest {
protected:
    FireArmsZoomTest() {
        view.fieldOfView = 1.5f;
        gun->fireArmsSettings().zoomFov = 0.5f;
    }
    void altFire(FireArms* w) { w->handleMessage(kFireArmsAltFire, nullptr); }
    void frames(FireArms* w, int count) {
        for (int i = 0; i < count; ++i)
            w->handleFrameUpdate(0.05f);
    }

    // The view is declared before the slot that takes its address, so it is built first and
    // outlives the slot.
    FakeRenderView view;
    ScopedSlot<quor::tal2::rend::IRenderView*> viewSlot{quor::tal2::rend::renderView, &view};
};

// The view moves by a fixed 5 * 0.05 = 0.25 per frame: 1.25, 1.0, 0.75, 0.5. Ending takes two more
// frames: one snaps the value and sets mTargetFov to -1, meaning no target, and the next clears
// the frame flag.
TEST_F(FireArmsZoomTest, AlternateFireTogglesTheZoomAndTheViewEases) {
    FireArms* w = weapon();
    altFire(w);
    EXPECT_TRUE(w->isZoomed());
    EXPECT_TRUE(w->getFlags() & OFHasFrameUpdate);
    frames(w, 1);
    EXPECT_FLOAT_EQ(view.fieldOfView, 1.25f);  // 5 per second
    frames(w, 3);
    EXPECT_FLOAT_EQ(view.fieldOfView, 0.5f);
    frames(w, 1);  // within 0.001: snapped, done
    EXPECT_EQ(w->mTargetFov, -1.0f);
    frames(w, 1);
    EXPECT_FALSE(w->getFlags() & OFHasFrameUpdate);

    altFire(w);
    EXPECT_FALSE(w->isZoomed());
    frames(w, 4);
    EXPECT_FLOAT_EQ(view.fieldOfView, 1.5f);

    // Starting 0.0005 from the target shows the snap: the view must land on exactly 0.5, not step
    // past it by 0.25.
    view.fieldOfView = 0.5005f;
    w->mTargetFov = 0.5f;
    frames(w, 1);
    EXPECT_EQ(view.fieldOfView, 0.5f);
}

// Easing is driven by frame updates. A weapon that is switched off therefore puts the old view
// back inside setZoom and leaves no target behind.
TEST_F(FireArmsZoomTest, LeavingWhileSwitchedOffRestoresTheViewAtOnce) {
    FireArms* w = weapon();
    altFire(w);
    frames(w, 4);
    w->updateFlags(OFIsDisabled, 0);
    w->setZoom(false);
    EXPECT_EQ(view.fieldOfView, 1.5f);
    EXPECT_EQ(w->mTargetFov, -1.0f);
}

// Outside first person the toggle changes the weapon's own state and nothing else: no target is
// set, the view stays at 1.5 over four frames, and the soldier's zoom targets are not touched.
TEST_F(FireArmsZoomTest, InThirdPersonTheWeaponIsMarkedZoomedOnly) {
    FireArms* w = heldWeapon();
    soldier->firstPerson = false;
    altFire(w);
    EXPECT_TRUE(w->isZoomed());
    EXPECT_EQ(w->mTargetFov, -1.0f);
    frames(w, 4);
    EXPECT_EQ(view.fieldOfView, 1.5f);
    EXPECT_EQ(linesOf("soldier.setZoomTargets"), CallLog{});
}

// Weapons of type 2 place a camera instead of firing a shot. The fake ground decides whether the
// line of aim hits something and where.
class ScoutCameraTest : public FireArmsTest {
protected:
    ScoutCameraTest() {
        gun->fireArmsSettings().type = 2;
        responseManager.terrainCollider = &ground;
    }
    // A launcher at (0, 5, 0) looking down +z; ground, when hit, at the point.
    FireArms* launcher(bool hit, const Vec3& groundPoint = Vec3()) {
        ground.hit = hit;
        ground.hitPoint = groundPoint;
        FireArms* w = weapon();
        w->setAbsolutePosition(Pos3(0, 5, 0));
        return w;
    }
    // The camera the weapon placed last.
    Projectile* camera(FireArms* w) { return static_cast<Projectile*>(objectFromAnyGrid(w->mScoutCameraId)); }

    SmartPtr<FakePlayer> player{new FakePlayer("scout", "Player", 4)};
    FakeVectorCollider ground;
};

// The camera sits 30 above the weapon, at (0, 35, 0). From there to the aim point is (0, -30, 40),
// of length 50, so the third axis is (0, -0.6, 0.8) and the second, at right angles to it, (0,
// 0.8, 0.6).
TEST_F(ScoutCameraTest, TheCameraLooksFromAboveTheWeaponAtTheAimPoint) {
    FireArms* w = launcher(true, Vec3(0, 5, 40));
    w->Fire(player);
    ASSERT_EQ(game.scoutCameras.size(), 1u);
    auto* placed = static_cast<Projectile*>(game.scoutCameras.front());
    EXPECT_EQ(static_cast<int>(placed->mId), w->mScoutCameraId);
    Mat4 expected(Vec3(1, 0, 0), Vec3(0, 0.8f, 0.6f), Vec3(0, -0.6f, 0.8f));
    expected.at(3) = Vec3(0, 35, 0);
    expectMatrixNear(placed->getAbsoluteTransformation(), expected, 1e-6f);
    EXPECT_EQ(placed->mFirePosition, Pos3(0, 5, 40));
    EXPECT_EQ(placed->mOwnerPlayerId, 4);
}

// The aim point lies straight below the camera, so the line of sight is parallel to the up axis
// and gives no sideways direction. The first two axes keep their plain values, the third points
// down, and the position is still (0, 35, 0).
TEST_F(ScoutCameraTest, AVerticalLineOfSightKeepsTheEye) {
    launcher(true, Vec3(0, 0, 0))->Fire(player);
    ASSERT_EQ(game.scoutCameras.size(), 1u);
    Mat4 expected(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0));
    expected.at(3) = Vec3(0, 35, 0);
    expectMatrixNear(game.scoutCameras.front()->getAbsoluteTransformation(), expected, 1e-6f);
}

// Without a ground hit the projectile is still made, but it stays at the weapon, is not raised by
// 30 and is not passed to the game as a camera.
TEST_F(ScoutCameraTest, ASecondCameraDetonatesTheFirstAndOpenSkyIsNotOffered) {
    FireArms* w = launcher(false);
    w->Fire(player);
    EXPECT_TRUE(game.scoutCameras.empty());
    // The pointer is fetched before the second shot, because the helper finds only the camera
    // placed last.
    Projectile* open = camera(w);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->getAbsolutePosition(), Pos3(0, 5, 0));
    w->Fire(player);
    EXPECT_TRUE(open->mIsDetonated);
    EXPECT_TRUE(game.scoutCameras.empty());
    EXPECT_TRUE(bots.fired.empty());  // cameras are not shots
}

}  // namespace
}  // namespace tarvos::test
