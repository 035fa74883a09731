// The light the shadows are cast from, and the slot views placed toward it above their objects.
#include "tests/fx/shadow/client/ShadowFixture.h"

namespace tarvos::test {

namespace {

using ShadowLight = ShadowFixture;

// A light already steep enough is kept as given, while a short one is brought to length 1. A zero
// or downward light becomes straight up, and a level one is tilted up but keeps its side.
TEST_F(ShadowLight, ALowLightIsRaisedUntilItIsSteep) {
    struct Case {
        Vec3 given;
        Vec3 kept;  // (0, 0, 0): only its steepness and length are known
    };
    start();
    for (const Case& c : {Case{Vec3(0, 1, 0), Vec3(0, 1, 0)}, Case{Vec3(0, 0.5f, 0), Vec3(0, 1, 0)},
             Case{Vec3(0.3f, 0.954f, 0), Vec3(0.3f, 0.954f, 0)}, Case{Vec3(0, 0, 0), Vec3(0, 1, 0)},
             Case{Vec3(1, 0, 0), Vec3(0, 0, 0)}, Case{Vec3(0, -1, 0), Vec3(0, 1, 0)}}) {
        shadows->setLightDirection(c.given);
        const Vec3 light = shadows->getLightDirection();
        EXPECT_GE(light.y, 0.8f) << c.given;
        if (c.kept == Vec3(0, 0, 0)) {
            EXPECT_NEAR(light.getMagnitude(), 1.0f, 1e-5f) << c.given;
            EXPECT_GT(light.x, 0.0f) << c.given;
            EXPECT_EQ(light.z, 0.0f) << c.given;
        } else {
            // Compared exactly: (0.3, 0.954, 0) must come back unscaled although its length is
            // slightly over 1.
            EXPECT_EQ(light, c.kept) << c.given;
        }
    }
}

TEST_F(ShadowLight, TheSlotViewStandsAboveTheObjectTowardTheLightAndLooksAtIt) {
    struct Case {
        Vec3 light;
        Vec3 right;
    };
    for (const Case& c : {Case{Vec3(0.3f, 0.954f, 0), Vec3(0, 0, 1)}, Case{Vec3(0, 1, 0), Vec3(1, 0, 0)}}) {
        // A new manager for each case, so no slot of the case before is left.
        start();
        shadows->setLightDirection(c.light);
        const Vec3 target(2, 0.5f, 3);
        CompositeObject* object = caster(target, 1.5f);
        frame();
        const fx::Shadow& slot = slotOf(object);
        const float r = 1.02f * 1.5f;
        EXPECT_NEAR(slot.mRadius, r, 1e-5f);
        rend::IRenderView& view = *slot.mView;
        EXPECT_EQ(view.getProjectionType(), 1);
        EXPECT_NEAR(view.getOrthoWidth(), 2 * r, 1e-5f);
        EXPECT_NEAR(view.getOrthoHeight(), 2 * r, 1e-5f);
        // The eye is 2r from the object, so planes at r and 3r just enclose its sphere: for r =
        // 1.53, depths 1.53 to 4.59 around 3.06.
        EXPECT_NEAR(view.getNearPlane(), r, 1e-5f);
        EXPECT_NEAR(view.getViewDistance(), 3 * r, 1e-5f);

        const Mat4& placed = view.getTransformation();
        Vec3 forward = -c.light;
        forward.normalize();
        Vec3 right = c.right;
        // Under a vertical light the cross product with the world's up is zero and has no
        // direction, so the case's fixed right stands. The tilted light gives (0, 0, 0.3),
        // normalized to (0, 0, 1).
        if (c.light.x != 0) {
            right.cross(Vec3(0, 1, 0), forward);
            right.normalize();
        }
        Vec3 up;
        up.cross(forward, right);
        expectNear(placed.at(3), target + c.light * (2 * r), 1e-4f, "eye");
        expectNear(placed.at(2), forward, 1e-5f, "forward");
        expectNear(placed.at(0), right, 1e-5f, "right");
        expectNear(placed.at(1), up, 1e-5f, "up");
        Vec3 seen;
        view.getViewMatrix().transformVec(object->getAbsolutePosition(), seen);
        // The eye's offset is the light times 2r, so the depth scales with the light's length,
        // which is not exactly 1.
        expectNear(seen, Vec3(0, 0, 2 * r * c.light.getMagnitude()), 1e-4f, "the object straight ahead");
        // Otherwise the next case's grid query would find this object too.
        grid->near.clear();
    }
}

}  // namespace

}  // namespace tarvos::test
