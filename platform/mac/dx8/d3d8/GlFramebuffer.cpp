/*
 * Builds the drawing framebuffer, trying smaller depth sizes until OpenGL calls it complete, and a
 * second, single-sampled one when samples are in use. Drawing goes to the first; before pixels are
 * read, the resolve step copies its colour into the second, or simply binds the first for reading
 * when there is no second. The request and the sample count must be stored before anything is
 * attached, because the attaching code reads them from the members.
 */
#include "platform/mac/dx8/d3d8/GlFramebuffer.h"

namespace dx8 {

namespace {

// Any stencil bits force the packed 24 + 8 format, whatever depth was asked for.
GLenum depthFormatOf(int depthBits, int stencilBits) {
    if (stencilBits > 0)
        return GL_DEPTH24_STENCIL8;
    switch (depthBits) {
    case 32:
        return GL_DEPTH_COMPONENT32;
    case 16:
        return GL_DEPTH_COMPONENT16;
    default:
        return GL_DEPTH_COMPONENT24;
    }
}

}  // namespace

bool GlFramebuffer::create(const Request& request) {
    destroy();
    mRequest = request;
    GLint maxSamples = 0;
    if (request.samples > 0)
        mGl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // n samples when the OpenGL offers n; else none.
    mSamples = request.samples <= maxSamples ? request.samples : 0;
    // A request for 32 tries 32, 24 and 16; one for 24 tries 24 and 16; 16 or 0 is tried once.
    // With stencil bits there is one try too, as every depth size would give the same packed
    // format.
    for (int bits = request.depthBits;; bits = bits == 32 ? 24 : 16) {
        if (attach(bits)) {
            mDepthBits = bits;
            break;
        }
        // Frees the half-built objects before the next try makes new ones. destroy() would not do
        // here: it also clears mSamples, which attach() needs again.
        deleteObjects();
        if (bits == 0 || bits <= 16 || request.stencilBits > 0)
            return false;
    }
    if (mSamples > 0) {
        mGl.GenFramebuffers(1, &mResolve);
        mGl.BindFramebuffer(GL_FRAMEBUFFER, mResolve);
        mGl.GenRenderbuffers(1, &mResolveColour);
        mGl.BindRenderbuffer(GL_RENDERBUFFER, mResolveColour);
        mGl.RenderbufferStorage(GL_RENDERBUFFER, request.colourFormat, request.width, request.height);
        mGl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mResolveColour);
    }
    // The resolve framebuffer may be the one bound at this point, so the drawing one is bound
    // again.
    bind();
    return true;
}

GLenum GlFramebuffer::depthFormat() const { return mDepth ? depthFormatOf(mDepthBits, mRequest.stencilBits) : 0; }

// Makes one whole set of objects for the given depth size and reports whether it is complete; on
// failure the objects are left for the caller to delete.
bool GlFramebuffer::attach(int depthBits) {
    auto storage = [&](GLuint buffer, GLenum format) {
        mGl.BindRenderbuffer(GL_RENDERBUFFER, buffer);
        if (mSamples > 0)
            mGl.RenderbufferStorageMultisample(GL_RENDERBUFFER, mSamples, format, mRequest.width, mRequest.height);
        else
            mGl.RenderbufferStorage(GL_RENDERBUFFER, format, mRequest.width, mRequest.height);
    };
    mGl.GenFramebuffers(1, &mDraw);
    mGl.BindFramebuffer(GL_FRAMEBUFFER, mDraw);
    if (mSamples > 0) {
        mGl.GenRenderbuffers(1, &mColour);
        storage(mColour, mRequest.colourFormat);
        mGl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, mColour);
    } else {
        attachColourTexture();
    }
    if (depthBits > 0) {
        mGl.GenRenderbuffers(1, &mDepth);
        GLenum format = depthFormatOf(depthBits, mRequest.stencilBits);
        storage(mDepth, format);
        mGl.FramebufferRenderbuffer(GL_FRAMEBUFFER,
            format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    }
    return mGl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlFramebuffer::attachColourTexture() {
    // The texture unit's binding is the device's: it is put back.
    GLint bound = 0;
    mGl.GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    mGl.GenTextures(1, &mColourTexture);
    mGl.BindTexture(GL_TEXTURE_2D, mColourTexture);
    // The texture has a single level; without this limit OpenGL's default filter would expect a
    // full mipmap chain and treat the texture as incomplete.
    mGl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    mGl.TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(mRequest.colourFormat), mRequest.width, mRequest.height, 0,
        GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    mGl.BindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    mGl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mColourTexture, 0);
}

// Each name is zeroed once deleted, so calling this twice, or after a partial attach(), does no
// harm.
void GlFramebuffer::deleteObjects() {
    if (mDraw || mResolve)
        mGl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    for (GLuint* fbo : {&mDraw, &mResolve})
        if (*fbo) {
            mGl.DeleteFramebuffers(1, fbo);
            *fbo = 0;
        }
    if (mColourTexture) {
        mGl.DeleteTextures(1, &mColourTexture);
        mColourTexture = 0;
    }
    for (GLuint* buffer : {&mColour, &mDepth, &mResolveColour})
        if (*buffer) {
            mGl.DeleteRenderbuffers(1, buffer);
            *buffer = 0;
        }
}

// mRequest is kept, so width() and height() still answer with the last request.
void GlFramebuffer::destroy() {
    deleteObjects();
    mDepthBits = 0;
    mSamples = 0;
}

void GlFramebuffer::bind() { mGl.BindFramebuffer(GL_FRAMEBUFFER, mDraw); }

void GlFramebuffer::resolveForReading() {
    if (!mResolve) {
        mGl.BindFramebuffer(GL_READ_FRAMEBUFFER, mDraw);
        return;
    }
    mGl.BindFramebuffer(GL_READ_FRAMEBUFFER, mDraw);
    // A blit reads from one binding and writes to the other, so the drawing binding is borrowed
    // for the resolve and given back at the end.
    mGl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, mResolve);
    mGl.BlitFramebuffer(0, 0, width(), height(), 0, 0, width(), height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    mGl.BindFramebuffer(GL_READ_FRAMEBUFFER, mResolve);
    mGl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, mDraw);
}

}  // namespace dx8
