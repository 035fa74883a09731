#pragma once
// The device's back buffer: a framebuffer object with a colour and a depth-stencil renderbuffer, drawn into
// in a window and without one alike. With samples it is drawn multisampled and resolved into a plain one
// before it is shown or read.
#include "platform/host/gl/GlApi.h"

namespace dx8 {

class GlFramebuffer {
public:
    struct Request {
        int width = 0;
        int height = 0;
        GLenum colourFormat = GL_RGBA8;
        // 0: no depth buffer; 32 falls back to 24, then 16, when the framebuffer is not complete with it.
        int depthBits = 0;
        int stencilBits = 0;
        int samples = 0;
    };

    explicit GlFramebuffer(tarvos::host::gl::GlApi& api) : mGl(api) {}
    ~GlFramebuffer() { destroy(); }
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Leaves the framebuffer bound for drawing; false when no depth size makes it complete.
    bool create(const Request& request);
    void destroy();
    // Binds it for drawing (and reading, when it is not multisampled).
    void bind();
    // The resolved framebuffer, bound for reading; the drawing one stays bound for drawing.
    void resolveForReading();
    GLuint readFramebuffer() const { return mResolve ? mResolve : mDraw; }
    int depthBits() const { return mDepthBits; }
    int samples() const { return mSamples; }
    int width() const { return mRequest.width; }
    const Request& request() const { return mRequest; }
    GLuint depthRenderbuffer() const { return mDepth; }
    // The depth renderbuffer's internal format; 0 without one.
    GLenum depthFormat() const;
    // Without samples the colour buffer is a texture, whose rectangles clear without drawing; else 0.
    GLuint colourTexture() const { return mColourTexture; }
    int height() const { return mRequest.height; }

private:
    bool attach(int depthBits);
    void attachColourTexture();
    void deleteObjects();

    tarvos::host::gl::GlApi& mGl;
    Request mRequest;
    GLuint mDraw = 0;
    GLuint mColour = 0;
    GLuint mColourTexture = 0;
    GLuint mDepth = 0;
    GLuint mResolve = 0;
    GLuint mResolveColour = 0;
    int mDepthBits = 0;
    int mSamples = 0;
};

}  // namespace dx8
