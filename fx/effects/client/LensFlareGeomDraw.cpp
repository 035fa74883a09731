#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "fx/effects/Flare.h"
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/Sprite.h"

namespace quor::tal2::world {

void LensFlareGeom::loadShader() {
    if (rend::renderer)
        mVertexShader.reset(rend::renderer->createVertexShader(kShaderName, {LensFlareVertex::m_format}));
    if (!mVertexShader)
        debugError() << "Error loading: " << kShaderName << " vertex shader";
}

void LensFlareGeom::draw(rend::IRenderView*, rend::IRenderContext*) {
    rend::IRenderStates* states = rend::renderStates;
    if (!gLensFlareDB.mEnabled || !states)
        return;
    states->push();
    states->setRenderState(D3DRS_ALPHABLENDENABLE, 1);
    states->setRenderState(D3DRS_SRCBLEND, rend::BMSourceAlpha);
    states->setRenderState(D3DRS_DESTBLEND, rend::BMOne);
    states->setRenderState(D3DRS_ALPHATESTENABLE, 1);
    states->setRenderState(D3DRS_ZWRITEENABLE, 0);
    if (rend::renderer && (equalsIgnoreCase(mLensFlare.getName(), "sun") || mLensFlare.getIsSun())) {
        states->setVertexShader(mVertexShader.get());
        for (int i = 0; i < mLensFlare.getTotSprites(); ++i) {
            states->setTexture(0, mLensFlare.getFlare(i)->mTexture.get());
            rend::renderer->draw(rend::BlockPrimitive(7), 1, LensFlareVertex::m_format, &mVertices[std::size_t(i) * 4]);
        }
    }
    states->pop();
}

}  // namespace quor::tal2::world
