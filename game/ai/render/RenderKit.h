#pragma once
// What the ribbons and the AI meshes share: the unit-length rule of their side vectors and normals, and the
// render states both draw with.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "platform/mac/D3D8.h"
#include "rend/api/IRenderStates.h"

#include <cmath>

namespace quor::gw::ai {

// A vector already of unit length within the float epsilon stays as it is, one shorter than the epsilon
// becomes zero, any other is normalised.
inline quor::tal2::Vec3 unitOrZero(const quor::tal2::Vec3& v) {
    constexpr float kEpsilon = 1.1920929e-07f;
    const float squared = v.dot(v);
    if (std::fabs(squared - 1.0f) < kEpsilon)
        return v;
    if (squared < kEpsilon)
        return quor::tal2::Vec3(0.0f, 0.0f, 0.0f);
    return v * (1.0f / std::sqrt(squared));
}

// Untransformed, coloured by the vertex colour alone, without fog, blending or culling.
inline void setFlatColourStates(quor::tal2::rend::IRenderStates& states) {
    states.setTransform(D3DTS_WORLD, quor::tal2::Mat4::getIdentity());
    states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    states.setTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states.setRenderState(D3DRS_ALPHABLENDENABLE, 0);
    states.setFogEnable(false);
    states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
}

}  // namespace quor::gw::ai
