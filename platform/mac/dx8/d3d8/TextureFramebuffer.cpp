#include "platform/mac/dx8/d3d8/TextureFramebuffer.h"

#include "platform/mac/dx8/d3d8/TextureStore.h"

namespace dx8 {

bool TextureFramebuffer::attach(GLenum binding, const TextureStore& texture, GLuint depthStencil, bool stencil) {
    if (!mName)
        mGl.GenFramebuffers(1, &mName);
    mGl.BindFramebuffer(binding, mName);
    mGl.FramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    // The depth attachment may be left from another target; a shared one larger than the texture is allowed,
    // drawing keeping to the part both cover.
    mGl.FramebufferRenderbuffer(binding, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
    mGl.FramebufferRenderbuffer(binding, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil ? depthStencil : 0);
    if (mGl.CheckFramebufferStatus(binding) == GL_FRAMEBUFFER_COMPLETE)
        return true;
    detach(binding);
    return false;
}

void TextureFramebuffer::detach(GLenum binding) {
    mGl.FramebufferTexture2D(binding, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    mGl.FramebufferRenderbuffer(binding, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    mGl.FramebufferRenderbuffer(binding, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
}

void TextureFramebuffer::release() {
    if (mName)
        mGl.DeleteFramebuffers(1, &mName);
    mName = 0;
}

}  // namespace dx8
