#pragma once
// Screen positions of world points, as the name tags and the HUD place text over the 3D view.
#include "core/Vector.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

class TransformUtil {
public:
    // The pixel position of the world point in the view (x right, y down, z the reciprocal depth); false when
    // it lies behind the camera, and without a renderer (the server), whose screen is its video mode.
    static bool convertWorldPosToScreenPos(const Vec3& world, Vec3& screen, IRenderView* view) {
        const VIDEOMODE* mode = renderer && view ? renderer->getVideoMode() : nullptr;
        if (!mode)
            return false;
        Vec3 camera;
        view->getViewMatrix().rotateVec(world - view->getTransformation().at(3), camera);
        // The projection of the row vector (camera, 1): columns 0, 1 and 3.
        const Mat4& p = view->getProjectionMatrix();
        const auto column = [&](int c) {
            return camera.x * p(0, c) + camera.y * p(1, c) + camera.z * p(2, c) + p(3, c);
        };
        const float w = column(3);
        if (!(w > 0.0f))
            return false;
        const float halfWidth = 0.5f * static_cast<float>(mode->width);
        const float halfHeight = 0.5f * static_cast<float>(mode->height);
        screen.set(halfWidth * column(0) / w + halfWidth, -halfHeight * column(1) / w + halfHeight, 1.0f / w);
        return true;
    }
};

}  // namespace quor::tal2::rend
