// World points to pixels: straight ahead is the screen's centre at any distance, points behind the camera
// and a program without a renderer answer false and leave the screen position alone.
#include "rend/api/TransformUtil.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using namespace quor::tal2::rend;

// A depth projection as the camera view builds it: w is the view depth (column 3), z its scaled depth.
class ProjectingView : public FakeRenderView {
public:
    const Mat4& getProjectionMatrix() override {
        const float near = 1.0f, far = 1000.0f, q = far / (far - near);
        depthProjection.set(quor::tal2::BaseVector4<float>(2, 0, 0, 0), quor::tal2::BaseVector4<float>(0, 2, 0, 0),
            quor::tal2::BaseVector4<float>(0, 0, q, 1), quor::tal2::BaseVector4<float>(0, 0, -q * near, 0));
        return depthProjection;
    }
    Mat4 depthProjection;
};

class TransformUtilTest : public ::testing::Test {
protected:
    TransformUtilTest() {
        fake->videoMode.width = 800;
        fake->videoMode.height = 600;
        view->look(Vec3(10, 5, 0), Vec3(1, 0, 0));
    }
    SmartPtr<FakeRenderer> fake{new FakeRenderer()};
    ScopedSlot<IRenderer*> slot{renderer, fake.get()};
    SmartPtr<ProjectingView> view{new ProjectingView()};
};

TEST_F(TransformUtilTest, APointStraightAheadIsTheScreenCentre) {
    for (float distance : {2.0f, 50.0f, 900.0f}) {
        Vec3 screen;
        ASSERT_TRUE(TransformUtil::convertWorldPosToScreenPos(Vec3(10 + distance, 5, 0), screen, view.get()));
        EXPECT_NEAR(screen.x, 400.0f, 1e-3f) << distance;
        EXPECT_NEAR(screen.y, 300.0f, 1e-3f) << distance;
        EXPECT_NEAR(screen.z, 1.0f / distance, 1e-6f) << "the reciprocal of w, the view depth";
    }
    Vec3 screen;
    // Up and to the right of the centre: y grows downwards.
    ASSERT_TRUE(TransformUtil::convertWorldPosToScreenPos(Vec3(20, 7.5f, 0), screen, view.get()));
    EXPECT_LT(screen.y, 300.0f);
}

TEST_F(TransformUtilTest, BehindTheCameraOrWithoutARendererIsFalse) {
    Vec3 screen(-7, -7, -7);
    EXPECT_FALSE(TransformUtil::convertWorldPosToScreenPos(Vec3(0, 5, 0), screen, view.get()));
    EXPECT_EQ(screen, Vec3(-7, -7, -7));
    ScopedSlot<IRenderer*> none(renderer, nullptr);
    EXPECT_FALSE(TransformUtil::convertWorldPosToScreenPos(Vec3(20, 5, 0), screen, view.get()));
    EXPECT_EQ(screen, Vec3(-7, -7, -7));
}

}  // namespace
}  // namespace tarvos::test
