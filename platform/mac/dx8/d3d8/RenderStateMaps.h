#pragma once
// Direct3D render-state values to OpenGL's. A value with no OpenGL form keeps the previous one; which blend
// factors have one is the device's rule (RenderStateAnswers.h).
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"

namespace dx8 {

GLenum sourceBlendFactor(DWORD blend, GLenum previous);
GLenum destinationBlendFactor(DWORD blend, GLenum previous);
GLenum stencilOperation(DWORD operation, GLenum previous);
// Anything but the four others adds.
GLenum blendEquation(DWORD operation);
// D3DCMP_NEVER (1) ... D3DCMP_ALWAYS (8) and GL_NEVER ... GL_ALWAYS.
inline GLenum compareFunction(DWORD value) { return value + 0x1FF; }

}  // namespace dx8
