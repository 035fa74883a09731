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
    setViewportAndProjection(settings.width, settings.height);
    mUnits.reset();
    mUnits.createWhiteTexture();
    return true;
}

void DeviceContext::destroy() {
    if (!mContext)
        return;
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
    setViewportAndProjection(next.width, next.height);
    mGl.DepthRange(0, 1);
    return true;
}

void DeviceContext::setViewportAndProjection(int width, int height) {
    mGl.Viewport(0, 0, width, height);
    mGl.MatrixMode(GL_PROJECTION);
    mGl.LoadIdentity();
    mGl.Ortho(0, width, 0, height, -1, 1);
    mGl.Scalef(1, -1, 1);
    mGl.Translatef(0, static_cast<float>(-height), 0);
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
    mGl.BlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    mContext->swap();
    mBackBuffer.bind();
}

}  // namespace dx8
