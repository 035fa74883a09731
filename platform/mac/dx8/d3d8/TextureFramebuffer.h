#pragma once
// A framebuffer over one 2D texture level, its rows counted from the texture's first row, which is Direct3D's
// top. Drawn in with the clip origin at the top, a small render target's picture lands upright in its texture
// without a copy; bound for reading, it is the source of copies out of such a target.
#include "platform/host/gl/GlApi.h"

namespace dx8 {

class TextureStore;

class TextureFramebuffer {
public:
    explicit TextureFramebuffer(tarvos::host::gl::GlApi& gl) : mGl(gl) {}
    TextureFramebuffer(const TextureFramebuffer&) = delete;
    TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

    // Attaches level 0 of the texture, and the depth-stencil renderbuffer when there is one, with the
    // framebuffer bound as the given target; false, with nothing attached, when it cannot be drawn into.
    bool attach(GLenum binding, const TextureStore& texture, GLuint depthStencil = 0, bool stencil = false);
    // Lets go of the texture, which may go before the next attach; the framebuffer stays bound.
    void detach(GLenum binding);
    void bind(GLenum binding) { mGl.BindFramebuffer(binding, mName); }
    // Before the context goes.
    void release();

private:
    tarvos::host::gl::GlApi& mGl;
    GLuint mName = 0;
};

}  // namespace dx8
