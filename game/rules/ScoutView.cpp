// The local human player's scout view from an artillery position.
#include "game/rules/ScoutView.h"

#include "core/Matrix4.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICameraObject.h"
#include "world/api/IObject.h"

namespace quor::gw {

using namespace quor::tal2;

bool ScoutView::lookThrough(world::ICameraObject* camera, world::IObject* scout) {
    const auto scoutView = static_cast<world::CameraViewMode>(kViewMode);
    // The camera gets its outside place before it changes mode, so the scout view starts at the
    // scout object.
    camera->setExternCameraTrans(scout->getAbsoluteTransformation());
    if (camera->getViewMode() != scoutView) {
        mSavedViewMode = static_cast<int>(camera->getViewMode());
        mSavedFieldOfView = rend::renderView ? rend::renderView->getFieldOfView() : 0.0f;
    }
    return camera->setViewMode(scoutView, nullptr, false);
}

// Needs an earlier lookThrough that saved a view; otherwise mode 0 and field of view 0 would be
// set. The identity transformation stands for no outside place.
void ScoutView::restore(world::ICameraObject* camera) {
    if (rend::renderView)
        rend::renderView->setFieldOfView(mSavedFieldOfView);
    camera->setViewMode(static_cast<world::CameraViewMode>(mSavedViewMode), nullptr, false);
    camera->setExternCameraTrans(Mat4::getIdentity());
}

}  // namespace quor::gw
