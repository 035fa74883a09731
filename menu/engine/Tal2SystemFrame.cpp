// The engine menu system's frame: its own level of the render-state stack with the menus' states, the menu
// space's view, projection and world transforms, and immediate mode around the painted quads.
#include "core/Matrix4.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Tal2System.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

#include <cmath>

namespace quor::tal2::menu {

void Tal2System::onPrePaint() {
    rend::IRenderStates* states = rend::renderStates;
    mFramed = states != nullptr;
    if (!states)
        return;
    states->push();
    states->setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    states->setRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    states->setRenderState(D3DRS_ZENABLE, FALSE);
    states->setRenderState(D3DRS_ZWRITEENABLE, FALSE);
    states->setTextureStageState(0, D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP);
    states->setTextureStageState(0, D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP);
    states->setTextureStageState(0, D3DTSS_ADDRESSW, D3DTADDRESS_CLAMP);
    updateViewMatrix();
    updateProjectionMatrix();
    updateWorldMatrix();
    states->beginIM();
    resetBatchedQuadStates();
}

void Tal2System::onPostPaint() {
    if (!mFramed)
        return;
    mFramed = false;
    flushBatchedQuads();
    rend::renderStates->endIM();
    restoreBatchedQuadStates();
    rend::renderStates->pop();
}

void Tal2System::updateViewMatrix() {
    if (!mRenderView)
        return;
    Mat4 identity;
    identity.setIdentity();
    mRenderView->setTransformation(identity);
    rend::renderStates->setTransform(D3DTS_VIEW, mRenderView->getViewMatrix());
}

void Tal2System::updateProjectionMatrix() {
    if (!mRenderView)
        return;
    // The menu space, whatever the display's size.
    mRenderView->setProjectionType(1);
    mRenderView->setNearPlane(0.01f);
    mRenderView->setViewDistance(1.0f);
    mRenderView->setOrthoWidth(800.0f);
    mRenderView->setOrthoHeight(600.0f);
    rend::renderStates->setTransform(D3DTS_PROJECTION, mRenderView->getProjectionMatrix());
}

void Tal2System::updateWorldMatrix() {
    // Half a turn about x puts menu y downward; the quads lie just inside the near plane.
    const float angle = 3.14159274f;
    const float c = std::cos(angle), s = std::sin(angle);
    const Mat4 world(Mat4::Row(1, 0, 0, 0), Mat4::Row(0, c, s, 0), Mat4::Row(0, -s, c, 0), Mat4::Row(0, 0, 0.02f, 1));
    rend::renderStates->setTransform(D3DTS_WORLD, world);
}

}  // namespace quor::tal2::menu
