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

}  // namespace quor::tal2::geom
