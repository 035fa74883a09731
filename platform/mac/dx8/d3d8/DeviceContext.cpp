/*
 * Keeps the window's OpenGL context, its call table and the back buffer in step. Creating fills
 * the table before anything calls through it, and destroying empties it after the back buffer is
 * gone. A frame is shown by resolving the back buffer, copying it to the window and binding it
 * again for drawing.
 */
#include "platform/mac/dx8/d3d8/DeviceContext.h"

namespace dx8 {

DeviceContext::DeviceContext() : mBackBuffer(mGl), mUnits(mGl) {}

bool DeviceContext::create(tarvos::host::WindowId window, const ContextSettings& settings) {
    destroy();
    mContext = tarvos::host::gl::createContextFor(window);
    if (!mContext)
        return false;
    mGl = mContext->api();
    if (!mBackBuffer.create(settings)) {
        destroy();
        return false;
    }
    // Lock pitches are tight.
    mGl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    mGl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    mGl.Viewport(0, 0, settings.width, settings.height);
    mUnits.reset();
    mUnits.createWhiteTexture();
    return true;
}

void DeviceContext::destroy() {
    if (!mContext)
        return;
    // The back buffer's objects can be deleted only in their own context, which must be current
    // and still alive.
    mContext->makeCurrent();
    mBackBuffer.destroy();
    mContext.reset();
    mGl = {};
    mUnits.reset();
}

bool DeviceContext::resize(const ContextSettings& settings) {
    if (!mContext)
        return false;
    ContextSettings next = settings;
    // The depth the first back buffer settled on.
    next.depthBits = mBackBuffer.depthBits() ? mBackBuffer.depthBits() : settings.depthBits;
    if (!mBackBuffer.create(next))
        return false;
    mGl.Viewport(0, 0, next.width, next.height);
    mGl.DepthRange(0, 1);
    return true;
}

void DeviceContext::present() {
    if (!mContext)
        return;
    if (!mContext->hasWindow()) {
        mGl.Flush();
        return;
    }
    mBackBuffer.resolveForReading();
    mGl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const int w = mBackBuffer.width(), h = mBackBuffer.height();
    // Both rectangles are equal, so rows keep their order and nothing is scaled.
    mGl.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    mContext->swap();
    mBackBuffer.bind();
}

}  // namespace dx8
