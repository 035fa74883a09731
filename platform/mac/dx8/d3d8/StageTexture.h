#pragma once
// What the texture stages need of an emulated texture: its OpenGL target, name and level count, its
// parameter cache and its binding. Every emulated texture class derives from it beside its Direct3D
// interface; a texture set on a stage that does not counts as none.
#include "platform/host/gl/GlApi.h"

namespace dx8 {

// The texture's parameters as last sent (OpenGL's defaults at first), so unchanged ones are not sent again.
struct GLTexState {
    GLint wrapS = GL_REPEAT;
    GLint wrapT = GL_REPEAT;
    GLint wrapR = GL_REPEAT;
    GLint magFilter = GL_LINEAR;
    GLint minFilter = GL_NEAREST_MIPMAP_LINEAR;
    float maxAnisotropy = 1.0f;
    // The texture's store sets it to 0 when it uploads its first level.
    GLint baseLevel = 0;
    // Counts the parameters sent, so that a stage knows whether another stage or an upload changed them since.
    unsigned changes = 0;
};

class StageTexture {
public:
    virtual GLenum glTarget() const = 0;
    virtual GLuint glName() const = 0;
    virtual unsigned levelCount() const = 0;
    virtual GLTexState& texState() = 0;
    // On the active unit.
    virtual void Bind() = 0;

protected:
    ~StageTexture() = default;
};

}  // namespace dx8
