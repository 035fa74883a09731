// The renderer's camera view as maths: the field-of-view modifier against the first field of view of the
// process, the one aspect the application allows, the projections (perspective clipping 0.1 beyond the near
// plane, orthographic), the view matrix as the inverse of a rigid transformation, the frustum from the near
// plane to the view distance beyond it, and a clone that starts its modifier at 1 again; the module makes
// views by the class id. The first field of view is the process's: this is a program of its own.
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "rend/view/RenderView.h"
#include "rend/api/RendModules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using quor::tal2::Vec4;
using quor::tal2::rend::RenderView;

quor::tal2::SmartPtr<RenderView> newView() {
    quor::tal2::SmartPtr<RenderView> view;
    view.reset(new RenderView());
    return view;
}

constexpr float kDegree = 3.14159265f / 180.0f;

// The process's first field of view, whichever case runs first: 60 degrees.
float startAt60() {
    auto first = newView();
    first->setFieldOfView(60.0f * kDegree);
    return first->getStartFieldOfView();
}

TEST(RenderViewTest, TheModifierComparesWithTheFirstFieldOfViewOfTheProcess) {
    ASSERT_FLOAT_EQ(startAt60(), 60.0f * kDegree);
    auto view = newView();
    view->setFieldOfView(30.0f * kDegree);
    EXPECT_FLOAT_EQ(view->getStartFieldOfView(), 60.0f * kDegree) << "only the first call fixes the start";
    EXPECT_NEAR(view->getFieldOfViewModifier(), 2.1547f, 1e-4f) << "tan 30 / tan 15";
    EXPECT_NEAR(view->getInverseFieldOfViewModifier(), 1.0f / 2.1547f, 1e-4f);

    // The start's value again: modifier 1, yet the projection and frustum are made again.
    auto same = newView();
    same->setFieldOfView(50.0f * kDegree);
    same->setFieldOfView(60.0f * kDegree);
    EXPECT_FLOAT_EQ(same->getFieldOfViewModifier(), 1.0f);
    same->getProjectionMatrix();
    same->getFrustum();
    same->setFieldOfView(60.0f * kDegree);
    EXPECT_FLOAT_EQ(same->getFieldOfViewModifier(), 1.0f);
    EXPECT_TRUE(same->isProjectionDirty());
    EXPECT_TRUE(same->isFrustumDirty());
}

TEST(RenderViewTest, ACloneCopiesTheSettingsButStartsItsModifierAtOne) {
    startAt60();
    auto view = newView();
    view->setFieldOfView(70.0f * kDegree);
    view->setViewPort(Vec4(0.5f, 0.0f, 0.5f, 1.0f));
    view->setPlayerDefinedFOVEnabled(true);
    ASSERT_LT(view->getFieldOfViewModifier(), 0.9f);
    quor::tal2::SmartPtr<quor::tal2::rend::IRenderView> copy;
    copy.reset(view->clone());
    EXPECT_FLOAT_EQ(copy->getFieldOfView(), 70.0f * kDegree);
    EXPECT_FLOAT_EQ(copy->getFieldOfViewModifier(), 1.0f);
    EXPECT_FLOAT_EQ(copy->getInverseFieldOfViewModifier(), 1.0f);
    EXPECT_EQ(copy->getViewPort(), Vec4(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_TRUE(copy->getPlayerDefinedFOVEnabled());
}

TEST(RenderViewTest, AViewTakesOnlyTheAspectTheApplicationAllows) {
    for (float aspect : {0.75f, 0.5625f, 1.0f}) {
        auto view = newView();
        view->getProjectionMatrix();
        view->setAspect(aspect);
        EXPECT_FLOAT_EQ(view->getAspect(), 0.75f) << aspect;
        EXPECT_TRUE(view->isProjectionDirty()) << aspect;
    }
}

TEST(RenderViewTest, ThePerspectiveClipsOneTenthBeyondTheNearPlaneAndTheFrustumDoesNot) {
    startAt60();
    auto view = newView();
    view->setFieldOfView(60.0f * kDegree);
    view->setNearPlane(0.1f);
    view->setViewDistance(1000.0f);
    const Mat4& p = view->getProjectionMatrix();
    const float c = 1.0f / std::tan(30.0f * kDegree);
    EXPECT_NEAR(p(0, 0), 0.75f * c, 1e-5f);
    EXPECT_NEAR(p(1, 1), c, 1e-5f);
    EXPECT_NEAR(p(2, 2), 1.0002f, 1e-6f);
    EXPECT_NEAR(p(3, 2), -0.20004f, 1e-6f);
    EXPECT_FLOAT_EQ(p(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(p(3, 3), 0.0f);
    const Mat4& t = view->getProjectionMatrixTranspose();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(t(column, row), p(row, column)) << row << column;
    EXPECT_FALSE(view->isProjectionDirty());
    EXPECT_FLOAT_EQ(view->getFrustum().getNearDist(), 0.1f);
    EXPECT_FLOAT_EQ(view->getFrustum().getFarDist(), 1000.1f);
    EXPECT_FALSE(view->isFrustumDirty());
}

TEST(RenderViewTest, TheOrthographicProjectionAndWhatDirtiesIt) {
    auto view = newView();
    view->setProjectionType(1);
    view->setOrthoWidth(800.0f);
    view->setOrthoHeight(600.0f);
    view->setNearPlane(1.0f);
    view->setViewDistance(1000.0f);
    const Mat4& p = view->getProjectionMatrix();
    EXPECT_FLOAT_EQ(p(0, 0), 0.0025f);
    EXPECT_NEAR(p(1, 1), 0.0033333f, 1e-7f);
    EXPECT_FLOAT_EQ(p(2, 2), 0.001f);
    EXPECT_FLOAT_EQ(p(3, 2), -0.001f);
    EXPECT_FLOAT_EQ(p(3, 3), 1.0f);
    EXPECT_FLOAT_EQ(p(2, 3), 0.0f);
    view->getFrustum();

    // Equal values change nothing; another one makes both again.
    view->setOrthoWidth(800.0f);
    view->setOrthoHeight(600.0f);
    view->setProjectionType(1);
    EXPECT_FALSE(view->isProjectionDirty());
    EXPECT_FALSE(view->isFrustumDirty());
    view->setOrthoWidth(400.0f);
    EXPECT_TRUE(view->isProjectionDirty());
    EXPECT_TRUE(view->isFrustumDirty());
    EXPECT_FLOAT_EQ(view->getProjectionMatrix()(0, 0), 0.005f);
    EXPECT_EQ(view->getFrustum().getOutcode(Vec3(150, 0, 500)), 0u);
    EXPECT_NE(view->getFrustum().getOutcode(Vec3(250, 0, 500)), 0u);
}

TEST(RenderViewTest, TheViewMatrixUndoesTheEyesTransformation) {
    auto view = newView();
    const Mat4& identity = view->getViewMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(identity(i), Mat4::getIdentity()(i)) << i;
    // Turned a quarter about the vertical and standing at (10, 2, -4): its own eye maps to the origin and a
    // point one metre ahead to (0, 0, 1).
    Mat4 eye;
    eye.set(Vec3(0, 0, -1), Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(10, 2, -4));
    view->setTransformation(eye);
    const Mat4& v = view->getViewMatrix();
    auto apply = [&](const Vec3& p) {
        return Vec3(p.x * v(0, 0) + p.y * v(1, 0) + p.z * v(2, 0) + v(3, 0),
            p.x * v(0, 1) + p.y * v(1, 1) + p.z * v(2, 1) + v(3, 1),
            p.x * v(0, 2) + p.y * v(1, 2) + p.z * v(2, 2) + v(3, 2));
    };
    const Vec3 origin = apply(Vec3(10, 2, -4)), ahead = apply(Vec3(11, 2, -4));
    EXPECT_NEAR(origin.x, 0.0f, 1e-5f);
    EXPECT_NEAR(origin.y, 0.0f, 1e-5f);
    EXPECT_NEAR(origin.z, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, 1.0f, 1e-5f);
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
}

TEST(RenderViewTest, TheModuleMakesViewsByTheirClassId) {
    quor::tal2::SmartPtr<quor::tal2::IClassManager> registry{new quor::tal2::ClassManager()};
    quor::tal2::SmartPtr<quor::tal2::IModule> module(quor::tal2::rend::newMiscModule());
    registry->registerServer(module.get());
    quor::tal2::SmartPtr<quor::tal2::IBase> made;
    made.reset(registry->createInstance(quor::tal2::rend::CID_RenderView, quor::tal2::rend::IID_IRenderView, nullptr));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<quor::tal2::rend::IRenderView*>(made.get())->getViewDistance(), 1000.0f);
}

}  // namespace
}  // namespace tarvos::test
