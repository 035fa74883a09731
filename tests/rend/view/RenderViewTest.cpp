// The renderer's camera view as maths: the field-of-view modifier against the first field of view of the
// process, the one aspect the application allows, the projections (perspective clipping 0.1 beyond the near
// plane, orthographic), the view matrix as the inverse of a rigid transformation, the frustum from the near
// plane to the view distance beyond it, and a clone that starts its modifier at 1 again; the module makes
// views by the class id.
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "rend/view/RenderView.h"
#include "rend/view/MiscModule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test {
namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;
using quor::tal2::rend::RenderView;

quor::tal2::SmartPtr<RenderView> newView() {
    quor::tal2::SmartPtr<RenderView> view;
    view.reset(new RenderView());
    return view;
}

TEST(RenderViewTest, TheModifierComparesWithTheFirstFieldOfViewAndACloneStartsAtOne) {
    auto first = newView();
    first->setFieldOfView(1.2f);
    const float start = RenderView::getStartFieldOfView();
    auto view = newView();
    view->setFieldOfView(start);
    EXPECT_FLOAT_EQ(view->getFieldOfViewModifier(), 1.0f);
    view->setFieldOfView(start / 2.0f);
    const float expected = std::tan(start / 2.0f) / std::tan(start / 4.0f);
    EXPECT_NEAR(view->getFieldOfViewModifier(), expected, 1e-5f);
    EXPECT_NEAR(view->getInverseFieldOfViewModifier(), 1.0f / expected, 1e-5f);

    quor::tal2::SmartPtr<RenderView> copy;
    copy.reset(view->clone());
    EXPECT_FLOAT_EQ(copy->getFieldOfView(), start / 2.0f);
    EXPECT_FLOAT_EQ(copy->getFieldOfViewModifier(), 1.0f);
}

TEST(RenderViewTest, TheProjectionsAndTheFrustumSpanFromTheNearPlaneToTheViewDistanceBeyondIt) {
    auto view = newView();
    view->setAspect(0.5625f);
    EXPECT_FLOAT_EQ(view->getAspect(), 0.75f) << "the one aspect the application allows";
    view->setFieldOfView(1.0471976f);
    view->setNearPlane(0.1f);
    view->setViewDistance(1000.0f);
    const Mat4& p = view->getProjectionMatrix();
    const float c = 1.0f / std::tan(1.0471976f / 2.0f);
    EXPECT_NEAR(p(0, 0), 0.75f * c, 1e-5f);
    EXPECT_NEAR(p(1, 1), c, 1e-5f);
    // Depth 0 at 0.2 and 1 at 1000.2: the projection clips 0.1 beyond the near plane.
    const float q = p(2, 2), w = p(3, 2);
    EXPECT_NEAR(0.2f * q + w, 0.0f, 1e-4f);
    EXPECT_NEAR((1000.2f * q + w) / 1000.2f, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p(2, 3), 1.0f);
    EXPECT_FLOAT_EQ(view->getProjectionMatrixTranspose()(3, 2), p(2, 3));
    EXPECT_FLOAT_EQ(view->getFrustum().getNearDist(), 0.1f);
    EXPECT_FLOAT_EQ(view->getFrustum().getFarDist(), 1000.1f);

    view->setProjectionType(1);
    view->setOrthoWidth(200.0f);
    view->setOrthoHeight(100.0f);
    EXPECT_FLOAT_EQ(view->getProjectionMatrix()(0, 0), 0.01f);
    EXPECT_FLOAT_EQ(view->getProjectionMatrix()(1, 1), 0.02f);
    EXPECT_FLOAT_EQ(view->getProjectionMatrix()(3, 3), 1.0f);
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
    quor::tal2::SmartPtr<quor::tal2::IModule> module;
    module.reset(new quor::tal2::rend::MiscModule());
    registry->registerServer(module.get());
    quor::tal2::SmartPtr<quor::tal2::IBase> made;
    made.reset(registry->createInstance(quor::tal2::rend::CID_RenderView, quor::tal2::rend::IID_IRenderView, nullptr));
    ASSERT_NE(made.get(), nullptr);
    EXPECT_FLOAT_EQ(static_cast<quor::tal2::rend::IRenderView*>(made.get())->getViewDistance(), 1000.0f);
}

}  // namespace
}  // namespace tarvos::test
