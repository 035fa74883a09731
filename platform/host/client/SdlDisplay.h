/*
 * Puts the display interface onto SDL2: open starts video and is the way to get an object, the
 * window calls take SDL window ids, and the private members hold what must last between calls. A
 * mode given to setMode waits there until setFullScreen uses it.
 */
#pragma once
// The window system's screens and windows through SDL2's video subsystem.
#include "platform/host/Display.h"

#include <map>
#include <memory>

// Declared here so that including this header does not pull in SDL's.
struct SDL_Window;
struct SDL_Cursor;

namespace tarvos::host {

class SdlDisplay final : public Display {
public:
    // Null when SDL's video cannot start (no driver, no display).
    static std::unique_ptr<Display> open();
    ~SdlDisplay() override;
    // A copy would free the same cursors and release video twice.
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    int screenCount() override;
    ScreenRect screenBounds(int screen) override;
    std::vector<DisplayMode> modes(int screen) override;
    DisplayMode currentMode(int screen) override;
    DisplayMode desktopMode(int screen) override;
    bool setMode(int screen, const DisplayMode& mode) override;
    bool setBrightness(int screen, float level) override;
    bool gammaRamp(int screen, GammaRamp& ramp) override;
    bool setGammaRamp(int screen, const GammaRamp& ramp) override;

    WindowId createWindow(const WindowRequest& request) override;
    void destroyWindow(WindowId window) override;
    void showWindow(WindowId window, bool show) override;
    bool isVisible(WindowId window) override;
    void raiseWindow(WindowId window) override;
    void fillBlack(WindowId window) override;
    void setContentBounds(WindowId window, const ScreenRect& content) override;
    ScreenRect contentBounds(WindowId window) override;
    void setTitle(WindowId window, const std::string& utf8) override;
    std::string title(WindowId window) override;
    bool setFullScreen(WindowId window, bool fullScreen) override;
    bool isFullScreen(WindowId window) override;

    void showCursor(bool show) override;
    void setCursor(CursorShape shape) override;

private:
    SdlDisplay() = default;
    SDL_Window* find(WindowId window) const;

    // The full-screen mode each screen was given; applied when a window goes full screen there.
    std::map<int, DisplayMode> mScreenModes;
    // Owned: made on first use and freed in the destructor. An entry is null when SDL could not
    // make the shape.
    std::map<CursorShape, SDL_Cursor*> mCursors;
    // Ids from createWindow until destroyWindow; the gamma and brightness calls go through them.
    std::vector<WindowId> mWindows;
};

}  // namespace tarvos::host
