#pragma once
// Screen positions of world points, as the name tags and the HUD place text over the 3D view.
#include "core/Vector.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

class TransformUtil {
public:
    // The pixel position of the world point in the view (x right, y down, z the reciprocal depth); false when
    // it lies behind the camera. The screen is the renderer's video mode.
    static bool convertWorldPosToScreenPos(const Vec3& world, Vec3& screen, IRenderView* view) {
        if (!view)
            return false;
        const Mat4& viewMatrix = view->getViewMatrix();
        const Mat4& projection = view->getProjectionMatrix();
        const Vec3 relative = world - view->getTransformation().at(3);
        Vec3 camera;
        viewMatrix.rotateVec(relative, camera);
        Vec3 clip;
        projection.rotateVec(camera, clip);
        const float w = clip.z;
        if (w <= 0.0f)
            return false;
        const VIDEOMODE mode = currentVideoMode();
        const float halfWidth = 0.5f * static_cast<float>(mode.width);
        const float halfHeight = 0.5f * static_cast<float>(mode.height);
        screen.set(halfWidth * (1.0f + clip.x / w), halfHeight * (1.0f - clip.y / w), 1.0f / w);
        return true;
    }
};

}  // namespace quor::tal2::rend
