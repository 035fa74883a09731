#pragma once
// A headless frame of menu painting, and the menu's 800 x 600 units, y down, over a corner of the back buffer, as the
// engine's menu system sets them before it paints (through the render-state stack, so the pop that ends the menu's
// level gives the old ones back); with lighting and culling off.
#include "core/Matrix4.h"
#include "platform/mac/D3D8.h"
#include "menu/engine/QuadDrawer.h"
#include "rend/api/Color32.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/ITexture2D.h"
#include "tests/support/HeadlessRenderer.h"

#include <cstring>

namespace tarvos::test {

// The viewport places the menu space: the projection maps its 800 x 600 units onto the whole of clip space.
inline void setMenuSpace(quor::tal2::rend::IRenderStates& states) {
    using Axis = quor::tal2::Mat4::Axis;
    quor::tal2::Mat4 projection(Axis(2.0f / 800, 0, 0), Axis(0, -2.0f / 600, 0), Axis(0, 0, 1));
    projection.mRows[3] = quor::tal2::Mat4::Row(-1, 1, 0, 1);
    quor::tal2::Mat4 identity;
    identity.setIdentity();
    states.setTransform(D3DTS_PROJECTION, projection);
    states.setTransform(D3DTS_VIEW, identity);
    states.setTransform(D3DTS_WORLD, identity);
    states.setRenderState(D3DRS_LIGHTING, FALSE);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
}

// An edge x edge device texture of opaque white, or none.
inline SmartPtr<quor::tal2::rend::ITexture2D> whiteSheet(HeadlessRenderer& headless, unsigned int edge) {
    using namespace quor::tal2::rend;
    SmartPtr<ITexture2D> sheet(
        headless.renderer().createTexture2D(int(edge), int(edge), 1, TF_ARGB_8888, 0, "", nullptr));
    TEX2DDATA texels;
    if (!sheet || !sheet->lock(nullptr, TF_ARGB_8888, 0, texels, TLM_READWRITE))
        return {};
    for (unsigned int y = 0; y < edge; ++y)
        std::memset(static_cast<unsigned char*>(texels.bits) + y * texels.pitch, 0xFF, edge * 4);
    sheet->unlock(0);
    return sheet;
}

// A 200 x 150 frame cleared to blue showing the menu space; paint runs between the drawer's resetStates and
// flush, inside a pushed level of the state stack, in immediate mode.
template <class Paint>
void menuFrame(HeadlessRenderer& headless, Paint paint) {
    headless.beginFrame(quor::tal2::rend::Color32(0, 0, 255, 255).deviceValue());
    headless.renderer().setViewport(0, 0, 200, 150);
    quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
    states.push();
    setMenuSpace(states);
    states.beginIM();
    quor::tal2::menu::quadDrawer.resetStates();
    paint();
    quor::tal2::menu::quadDrawer.flush();
    states.endIM();
    states.pop();
    headless.endFrame();
}

}  // namespace tarvos::test
