#pragma once
// A camera view whose frustum, view distance and field of view the test sets. The test owns the fake
// with the reference it starts with.
#include "core/RefCounted.h"
#include "rend/math/Frustum.h"
#include "rend/api/IRenderView.h"

namespace tarvos::test {

class FakeRenderView : public quor::tal2::RefCounted<quor::tal2::rend::IRenderView> {
public:
    using Mat4 = quor::tal2::Mat4;
    using Vec3 = quor::tal2::Vec3;

    // A perspective view of the given vertical field of view (radians) and aspect, looking along the
    // forward axis from eye.
    FakeRenderView(float fov = 1.0f, float viewDistance = 500.0f, float aspect = 0.75f)
        : fieldOfView(fov), viewDistance(viewDistance) {
        frustum.setupFrustum(fov, aspect, 1.0f, viewDistance);
        look(Vec3(0, 10, 0), Vec3(0, 0, 1));
    }

    // Places the camera at eye looking along forward (any direction not straight up or down).
    void look(const Vec3& eye, Vec3 forward) {
        forward.normalize();
        Vec3 right;
        right.cross(Vec3(0, 1, 0), forward);
        right.normalize();
        Vec3 up;
        up.cross(forward, right);
        transformation.set(right, up, forward, eye);
        frustum.transform(transformation);
    }

    float getViewDistance() override { return viewDistance; }
    float getFieldOfView() override { return fieldOfView; }
    void setFieldOfView(float fov) override { fieldOfView = fov; }
    void setPlayerDefinedFOVEnabled(bool) override {}
    const Mat4& getTransformation() override { return transformation; }
    const quor::tal2::Frustum& getFrustum() override { return frustum; }

    float fieldOfView;
    float viewDistance;
    Mat4 transformation;
    quor::tal2::Frustum frustum;
};

}  // namespace tarvos::test
