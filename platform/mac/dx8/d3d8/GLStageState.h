#pragma once
// One texture unit's environment and coordinate generation as last sent to OpenGL (OpenGL's defaults at
// first), so a sync sends only what changed. Its bindings are the device's texture units'.
#include "platform/host/gl/GlApi.h"

#include <array>

namespace dx8 {

struct GLCombine {
    GLint combine = GL_MODULATE;
    std::array<GLint, 3> sources{};
    std::array<GLint, 3> operands{};
    float scale = 1.0f;
};

struct GLStageState {
    // GL_TEXTURE_1D, _2D, _3D, _CUBE_MAP.
    std::array<bool, 4> targetEnabled{};
    GLint envMode = GL_MODULATE;
    GLCombine colour{GL_MODULATE, {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT}, {GL_SRC_COLOR, GL_SRC_COLOR, GL_SRC_ALPHA}};
    GLCombine alpha{GL_MODULATE, {GL_TEXTURE, GL_PREVIOUS, GL_CONSTANT}, {GL_SRC_ALPHA, GL_SRC_ALPHA, GL_SRC_ALPHA}};
    std::array<float, 4> constant{};
    // S, T, R, Q.
    std::array<bool, 4> genEnabled{};
    std::array<GLint, 4> genMode{GL_EYE_LINEAR, GL_EYE_LINEAR, GL_EYE_LINEAR, GL_EYE_LINEAR};
};

}  // namespace dx8
