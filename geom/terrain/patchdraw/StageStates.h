#pragma once
// Texture-stage settings the terrain's ground and water passes share, set through the render-state stack.
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

namespace quor::tal2::geom {

// Colour and alpha operations of a stage with the same two arguments.
inline void setStageOperations(rend::IRenderStates& states, unsigned int stage, unsigned int colourOp,
    unsigned int alphaOp, unsigned int argument1, unsigned int argument2) {
    states.setTextureStageState(stage, D3DTSS_COLOROP, colourOp);
    states.setTextureStageState(stage, D3DTSS_COLORARG1, argument1);
    states.setTextureStageState(stage, D3DTSS_COLORARG2, argument2);
    states.setTextureStageState(stage, D3DTSS_ALPHAOP, alphaOp);
    states.setTextureStageState(stage, D3DTSS_ALPHAARG1, argument1);
    states.setTextureStageState(stage, D3DTSS_ALPHAARG2, argument2);
}

inline void setAddressing(rend::IRenderStates& states, unsigned int stage, unsigned int u, unsigned int v,
    unsigned int w) {
    states.setTextureStageState(stage, D3DTSS_ADDRESSU, u);
    states.setTextureStageState(stage, D3DTSS_ADDRESSV, v);
    states.setTextureStageState(stage, D3DTSS_ADDRESSW, w);
}

// The detail texture's stage: added signed onto the colour below, filtered linearly, on the second
// coordinate set, repeating across the ground. The caller binds the texture.
inline void setDetailStage(rend::IRenderStates& states, unsigned int stage, unsigned int mipFilter) {
    states.setTextureStageState(stage, D3DTSS_COLOROP, D3DTOP_ADDSIGNED);
    states.setTextureStageState(stage, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states.setTextureStageState(stage, D3DTSS_COLORARG2, D3DTA_CURRENT);
    states.setTextureStageState(stage, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    states.setTextureStageState(stage, D3DTSS_MAGFILTER, D3DTEXF_LINEAR);
    states.setTextureStageState(stage, D3DTSS_MIPFILTER, mipFilter);
    states.setTextureStageState(stage, D3DTSS_TEXCOORDINDEX, 1);
    setAddressing(states, stage, D3DTADDRESS_WRAP, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP);
}

}  // namespace quor::tal2::geom
