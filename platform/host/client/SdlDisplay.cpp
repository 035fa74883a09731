/*
 * Answers the display interface with SDL2 calls on the video subsystem, which open starts and the
 * destructor releases. Callers know windows by SDL's own ids: find looks the id up again at each
 * use, so an id whose window has gone does nothing or gives an empty answer. Two things outlive
 * the call that sets them: the mode setMode keeps for a screen, which setFullScreen applies to a
 * window there, and the cursors. Brightness and gamma go through the windows in mWindows, so with
 * no window open they fail.
 */
#include "platform/host/client/SdlDisplay.h"

#include "platform/host/DisplayLoss.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace tarvos::host {

namespace {

// A mode's depth is its pixels' size: X's depth-24 visual keeps its pixels in 4 bytes, a 32-bit mode.
DisplayMode fromSdl(const SDL_DisplayMode& mode) {
    return {mode.w, mode.h, 8 * static_cast<int>(SDL_BYTESPERPIXEL(mode.format)), mode.refresh_rate};
}

SDL_SystemCursor sdlCursor(CursorShape shape) {
    switch (shape) {
    case CursorShape::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case CursorShape::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::Arrow:
        break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

std::unique_ptr<Display> SdlDisplay::open() {
    // This has to come before the start of video: without it SDL may take SIGINT and SIGTERM and
    // turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    watchForDisplayLoss();
    return std::unique_ptr<Display>(new SdlDisplay());
}

SdlDisplay::~SdlDisplay() {
    // Cursors go while video still runs. SDL counts a subsystem's users, so the release below ends
    // video only when no other holder is left.
    for (auto& [shape, cursor] : mCursors)
        SDL_FreeCursor(cursor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Window* SdlDisplay::find(WindowId window) const { return window ? SDL_GetWindowFromID(window) : nullptr; }

int SdlDisplay::screenCount() { return std::max(SDL_GetNumVideoDisplays(), 0); }

ScreenRect SdlDisplay::screenBounds(int screen) {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(screen, &r) != 0)
        return {};
    // Right and bottom lie just past the screen: one of 1920 by 1080 at (1920, 0) gives 1920, 0,
    // 3840, 1080.
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

std::vector<DisplayMode> SdlDisplay::modes(int screen) {
    std::vector<DisplayMode> modes;
    int count = SDL_GetNumDisplayModes(screen);
    // An error count is negative and gives an empty list; a mode SDL cannot describe is left out,
    // so an index here need not be SDL's.
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(screen, i, &mode) == 0)
            modes.push_back(fromSdl(mode));
    }
    return modes;
}

DisplayMode SdlDisplay::currentMode(int screen) {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(screen, &mode) == 0 ? fromSdl(mode) : DisplayMode{};
}

DisplayMode SdlDisplay::desktopMode(int screen) {
    SDL_DisplayMode mode;
    return SDL_GetDesktopDisplayMode(screen, &mode) == 0 ? fromSdl(mode) : DisplayMode{};
}

bool SdlDisplay::setMode(int screen, const DisplayMode& mode) {
    // True means remembered, not shown or checked against the screen's modes: a mode too large for
    // the screen fails later, in setFullScreen.
    if (screen < 0 || screen >= screenCount())
        return false;
    // SDL switches a screen's mode only through a full-screen window on it: remember it for that window.
    mScreenModes[screen] = mode;
    return true;
}

bool SdlDisplay::setBrightness(int, float level) {
    // SDL sets gamma through a window: any of ours will do, the ramp is the screen's.
    bool set = false;
    // The call stands before || so that it runs for each window, even after one has succeeded.
    for (WindowId id : mWindows)
        if (SDL_Window* w = find(id))
            set = SDL_SetWindowBrightness(w, level) == 0 || set;
    return set;
}

// SDL keeps gamma per window (the screen's while the window has the focus): ours share one ramp.
bool SdlDisplay::gammaRamp(int, GammaRamp& ramp) {
    for (WindowId id : mWindows) {
        SDL_Window* w = find(id);
        std::array<Uint16, 256> r, g, b;
        if (w && SDL_GetWindowGammaRamp(w, r.data(), g.data(), b.data()) == 0) {
            for (int i = 0; i < 256; ++i) {
                ramp.red[i] = r[i] / 65535.0f;
                ramp.green[i] = g[i] / 65535.0f;
                ramp.blue[i] = b[i] / 65535.0f;
            }
            return true;
        }
    }
    return false;
}

bool SdlDisplay::setGammaRamp(int, const GammaRamp& ramp) {
    // Clamps, then rounds to the nearest step: 0.5 gives 32767.5 + 0.5 = 32768, and 1.0 gives
    // 65535.5, cut to 65535. Without the clamp a value above 1 could leave the 16-bit range.
    auto entry = [](float value) { return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 65535.0f + 0.5f); };
    std::array<Uint16, 256> r, g, b;
    for (int i = 0; i < 256; ++i) {
        r[i] = entry(ramp.red[i]);
        g[i] = entry(ramp.green[i]);
        b[i] = entry(ramp.blue[i]);
    }
    bool set = false;
    for (WindowId id : mWindows)
        if (SDL_Window* w = find(id))
            set = SDL_SetWindowGammaRamp(w, r.data(), g.data(), b.data()) == 0 || set;
    return set;
}

WindowId SdlDisplay::createWindow(const WindowRequest& request) {
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL;
    if (request.frameless)
        flags |= SDL_WINDOW_BORDERLESS;
    if (request.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (request.onTop)
        flags = (flags & ~SDL_WINDOW_OPENGL) | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    auto create = [&](Uint32 withFlags) {
        return SDL_CreateWindow(request.title.c_str(), request.content.left, request.content.top,
            std::max(request.content.width(), 1), std::max(request.content.height(), 1), withFlags);
    };
    SDL_Window* window = create(flags);
    // A driver without OpenGL (the dummy one) still gives plain windows.
    if (!window)
        window = create(flags & ~SDL_WINDOW_OPENGL);
    if (!window)
        return 0;
    // SDL's ids start at 1, which leaves 0 free to mean failure here and no window in find.
    mWindows.push_back(SDL_GetWindowID(window));
    return mWindows.back();
}

void SdlDisplay::destroyWindow(WindowId window) {
    if (SDL_Window* w = find(window))
        SDL_DestroyWindow(w);
    // Erased even when SDL no longer knows the window, so that the gamma calls do not keep a dead
    // id.
    std::erase(mWindows, window);
}

void SdlDisplay::showWindow(WindowId window, bool show) {
    if (SDL_Window* w = find(window))
        show ? SDL_ShowWindow(w) : SDL_HideWindow(w);
}

bool SdlDisplay::isVisible(WindowId window) {
    SDL_Window* w = find(window);
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN);
}

void SdlDisplay::raiseWindow(WindowId window) {
    if (SDL_Window* w = find(window))
        SDL_RaiseWindow(w);
}

void SdlDisplay::fillBlack(WindowId window) {
    SDL_Window* w = find(window);
    // The surface belongs to the window and a resize makes it invalid, so it is fetched each time
    // and not freed. SDL does not allow it together with OpenGL drawing on the same window.
    SDL_Surface* surface = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!surface)
        return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(w);
}

void SdlDisplay::setContentBounds(WindowId window, const ScreenRect& content) {
    if (SDL_Window* w = find(window)) {
        SDL_SetWindowPosition(w, content.left, content.top);
        SDL_SetWindowSize(w, std::max(content.width(), 1), std::max(content.height(), 1));
    }
}

ScreenRect SdlDisplay::contentBounds(WindowId window) {
    SDL_Window* w = find(window);
    if (!w)
        return {};
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(w, &x, &y);
    SDL_GetWindowSize(w, &width, &height);
    return {x, y, x + width, y + height};
}

void SdlDisplay::setTitle(WindowId window, const std::string& utf8) {
    if (SDL_Window* w = find(window))
        SDL_SetWindowTitle(w, utf8.c_str());
}

std::string SdlDisplay::title(WindowId window) {
    SDL_Window* w = find(window);
    return w ? SDL_GetWindowTitle(w) : "";
}

bool SdlDisplay::setFullScreen(WindowId window, bool fullScreen) {
    SDL_Window* w = find(window);
    if (!w)
        return false;
    if (fullScreen) {
        int screen = SDL_GetWindowDisplayIndex(w);
        auto chosen = mScreenModes.find(screen);
        SDL_DisplayMode wanted{};
        if (chosen != mScreenModes.end()) {
            // SDL picks the smallest mode at least as large as the asked one: with 800 by 600
            // absent, 1024 by 768 may serve. When no mode is large enough it gives null, and the
            // window stays as it was. Format 0 asks for the desktop's.
            SDL_DisplayMode asked{0, chosen->second.width, chosen->second.height, chosen->second.refreshHz, nullptr};
            if (!SDL_GetClosestDisplayMode(screen, &asked, &wanted) || SDL_SetWindowDisplayMode(w, &wanted) != 0)
                return false;
        }
    }
    return SDL_SetWindowFullscreen(w, fullScreen ? SDL_WINDOW_FULLSCREEN : 0) == 0;
}

bool SdlDisplay::isFullScreen(WindowId window) {
    SDL_Window* w = find(window);
    return w && (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN);
}

void SdlDisplay::showCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void SdlDisplay::setCursor(CursorShape shape) {
    // A reference into the map: a new shape starts null, and a made cursor stays for later calls.
    // If SDL cannot make one, the present cursor stays and the next call tries again.
    SDL_Cursor*& cursor = mCursors[shape];
    if (!cursor)
        cursor = SDL_CreateSystemCursor(sdlCursor(shape));
    if (cursor)
        SDL_SetCursor(cursor);
}

}  // namespace tarvos::host
