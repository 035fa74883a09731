// The game's context: on its SDL window, shown by swapping the window.
#include "platform/host/gl/GlContext.h"

#include <SDL.h>

namespace tarvos::host::gl {

namespace {

void* sdlLoader(const char* name) { return SDL_GL_GetProcAddress(name); }

class SdlGlContext final : public GlContext {
public:
    SdlGlContext(SDL_Window* window, SDL_GLContext context) : mWindow(window), mContext(context) {}
    // A context still current on this thread is released before it is deleted. The window is only
    // borrowed and outlives this object.
    ~SdlGlContext() override {
        if (SDL_GL_GetCurrentContext() == mContext)
            SDL_GL_MakeCurrent(mWindow, nullptr);
        SDL_GL_DeleteContext(mContext);
    }
    bool makeCurrent() override { return SDL_GL_MakeCurrent(mWindow, mContext) == 0; }
    void swap() override { SDL_GL_SwapWindow(mWindow); }
    bool hasWindow() const override { return true; }

private:
    SDL_Window* mWindow;
    SDL_GLContext mContext;
};

// Null for a zero id, for an id SDL does not know, and while SDL's video subsystem is not running.
SDL_Window* sdlWindow(WindowId window) {
    if (!window || !SDL_WasInit(SDL_INIT_VIDEO))
        return nullptr;
    return SDL_GetWindowFromID(window);
}

}  // namespace

std::unique_ptr<GlContext> createWindowContext(WindowId window, std::string* error) {
    SDL_Window* sdl = sdlWindow(window);
    if (!sdl || !(SDL_GetWindowFlags(sdl) & SDL_WINDOW_OPENGL)) {
        if (error)
            *error = "the window has no OpenGL";
        return nullptr;
    }
    // Must be set before SDL_GL_CreateContext, which reads the attribute.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context) {
        if (error)
            *error = std::string("SDL cannot make an OpenGL context: ") + SDL_GetError();
        return nullptr;
    }
    auto made = std::make_unique<SdlGlContext>(sdl, context);
    // The object already owns the context, so a failed start deletes it on return, with the reason
    // already in error.
    if (!made->start(sdlLoader, error))
        return nullptr;
    return made;
}

// An SDL window without OpenGL gives null, not a surfaceless context: the fallback is taken only
// when the id names no SDL window.
std::unique_ptr<GlContext> createContextFor(WindowId window, std::string* error) {
    if (sdlWindow(window))
        return createWindowContext(window, error);
    return createSurfacelessContext(error);
}

}  // namespace tarvos::host::gl
