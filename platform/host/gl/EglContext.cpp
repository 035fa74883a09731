// The surfaceless context: Mesa's EGL platform without any window system.
#include "platform/host/gl/GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace tarvos::host::gl {

namespace {

// The EGL display is shared: eglTerminate would end every context on it, so it stays up once made.
EGLDisplay surfacelessDisplay(std::string* error) {
    // Set only after a successful start, so a failed call leaves it empty and the next call tries
    // again.
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY)
        return display;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        if (error)
            *error = "EGL has no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay made = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    // The order matters: eglInitialize is reached only with a real display.
    if (made == EGL_NO_DISPLAY || !eglInitialize(made, &major, &minor)) {
        if (error)
            *error = "EGL's surfaceless platform is not available";
        return EGL_NO_DISPLAY;
    }
    display = made;
    return display;
}

// Gives EGL's lookup the plain void* signature of a ProcLoader.
void* eglLoader(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

// Owns the context but not the display, which other contexts may share.
class EglContext final : public GlContext {
public:
    EglContext(EGLDisplay display, EGLContext context) : mDisplay(display), mContext(context) {}
    ~EglContext() override {
        // EGL puts off destroying a context that is still current, so it is released first;
        // another context that is current stays so.
        if (eglGetCurrentContext() == mContext)
            eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(mDisplay, mContext);
    }
    // With no surface bound there is no default framebuffer to draw into, so rendering has to go
    // to framebuffer objects.
    bool makeCurrent() override { return eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext); }
    void swap() override {}
    bool hasWindow() const override { return false; }

private:
    EGLDisplay mDisplay;
    EGLContext mContext;
};

}  // namespace

std::unique_ptr<GlContext> createSurfacelessContext(std::string* error) {
    EGLDisplay display = surfacelessDisplay(error);
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglCreateContext makes a context for the API bound at that time, and EGL's default is OpenGL
    // ES, so the bind comes first. eglChooseConfig also succeeds when nothing matches, hence the
    // test of count.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        if (error)
            *error = "EGL offers no OpenGL configuration";
        return nullptr;
    }
    // The call table holds fixed-function entries such as glBegin and glMatrixMode, which a core
    // profile lacks.
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        if (error)
            *error = "EGL cannot make an OpenGL compatibility context";
        return nullptr;
    }
    // From here the object owns the context, so a failed start destroys it on return.
    auto made = std::make_unique<EglContext>(display, context);
    if (!made->start(eglLoader, error))
        return nullptr;
    return made;
}

}  // namespace tarvos::host::gl
