#pragma once
// The device's OpenGL side: the context on the main window (or surfaceless when the main window is the fake
// display's), the back buffer as a framebuffer object, and showing a frame. The device
// holds one copy of the context's call table, which every part of it calls through.
#include "platform/host/gl/GlContext.h"
#include "platform/mac/dx8/d3d8/GlFramebuffer.h"
#include "platform/mac/dx8/d3d8/TextureUnits.h"

#include <memory>

namespace dx8 {

// The back buffer the context is made with.
using ContextSettings = GlFramebuffer::Request;

class DeviceContext {
public:
    DeviceContext();
    ~DeviceContext() { destroy(); }
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // On the host window; false (and nothing made) when no context or back buffer can be had.
    bool create(tarvos::host::WindowId window, const ContextSettings& settings);
    void destroy();
    bool exists() const { return mContext != nullptr; }
    // A new size or format: the back buffer is made again (its depth as before), and the viewport follows.
    bool resize(const ContextSettings& settings);
    // Windowed: the back buffer is copied to the window and the window swapped; headless: glFlush.
    void present();
    // The back buffer, resolved, bound for reading; the drawing stays on the back buffer.
    void bindForReading() { mBackBuffer.resolveForReading(); }
    // Draws into the back buffer again (the buffer GL_BACK names).
    void bindBackBuffer() { mBackBuffer.bind(); }

    tarvos::host::gl::GlApi& gl() { return mGl; }
    TextureUnits& textureUnits() { return mUnits; }
    const TextureUnits& textureUnits() const { return mUnits; }
    const GlFramebuffer& backBuffer() const { return mBackBuffer; }
    bool hasWindow() const { return mContext && mContext->hasWindow(); }

private:
    std::unique_ptr<tarvos::host::gl::GlContext> mContext;
    tarvos::host::gl::GlApi mGl;
    GlFramebuffer mBackBuffer;
    TextureUnits mUnits;
};

}  // namespace dx8
