#pragma once
// The fake display: screens with their modes, window records and a log of the calls that change anything.
// By default one 1024 x 768 screen at 32 bits and 60 Hz, modes 640 x 480 to 1024 x 768. Tests set failures.
#include "platform/host/Display.h"

#include <map>

namespace tarvos::host {

class HeadlessDisplay final : public Display {
public:
    struct Screen {
        ScreenRect bounds;
        std::vector<DisplayMode> modes;
        DisplayMode current;
        DisplayMode desktop;
    };
    struct Window {
        WindowRequest request;
        bool visible = false;
        bool fullScreen = false;
        bool black = false;
    };

    // The main screen's size; its modes are the standard ones that fit.
    explicit HeadlessDisplay(int mainWidth = 1024, int mainHeight = 768);

    int screenCount() override { return static_cast<int>(mScreens.size()); }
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

    // A second screen to the right of the last one, or at the given place.
    void addScreen(int width, int height);
    void addScreen(const ScreenRect& bounds);
    // The modes a screen lists in place of the standard ones.
    void setModes(int screen, std::vector<DisplayMode> modes);
    const Window* window(WindowId window) const;
    std::size_t windowCount() const { return mWindows.size(); }
    float brightness() const { return mBrightness; }
    // The tables of screen 0 (identity at the start).
    const GammaRamp& gamma() const { return mGamma; }
    bool cursorVisible() const { return mCursorVisible; }
    CursorShape cursor() const { return mCursor; }

    // One line per call that changed something ("setMode 0 800x600x32@60", "show 1", ...).
    std::vector<std::string> log;
    bool failSetMode = false;
    bool failBrightness = false;
    bool failGamma = false;
    bool failCreateWindow = false;
    bool failFullScreen = false;

private:
    Screen* screen(int index);
    Window* find(WindowId window);

    std::vector<Screen> mScreens;
    std::map<WindowId, Window> mWindows;
    WindowId mNextWindow = 1;
    float mBrightness = 1;
    GammaRamp mGamma;
    bool mCursorVisible = true;
    CursorShape mCursor = CursorShape::Arrow;
};

}  // namespace tarvos::host
