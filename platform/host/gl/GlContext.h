#pragma once
// An OpenGL compatibility context and the table of its entry points: surfaceless over EGL (tests, CI,
// no display) or on an SDL window (the game). The context is made current when it is made.
#include "platform/host/Display.h"
#include "platform/host/gl/GlApi.h"

#include <memory>
#include <string>

namespace tarvos::host::gl {

class GlContext {
public:
    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    virtual ~GlContext() = default;

    virtual bool makeCurrent() = 0;
    // Shows the window's default framebuffer; nothing without a window.
    virtual void swap() = 0;
    // True when the context draws into a window (its default framebuffer can be shown).
    virtual bool hasWindow() const = 0;
    GlApi& api() { return mApi; }
    // Makes the context current and loads its table; false with the reason in error.
    bool start(ProcLoader loader, std::string* error);

protected:
    GlApi mApi;
};

// Null, with the reason in error, when EGL or Mesa's surfaceless platform is missing.
std::unique_ptr<GlContext> createSurfacelessContext(std::string* error = nullptr);
// On an SDL window of the process's display; null when the window is not one or has no OpenGL.
std::unique_ptr<GlContext> createWindowContext(WindowId window, std::string* error = nullptr);
// The window's own context when it is an SDL window, else a surfaceless one.
std::unique_ptr<GlContext> createContextFor(WindowId window, std::string* error = nullptr);

}  // namespace tarvos::host::gl
