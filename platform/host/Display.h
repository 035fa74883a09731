#pragma once
// The screens and windows the porting shell's game display and windows stand on: the window system through
// SDL2 in the game, or a fake display (tests, servers, TARVOS_HEADLESS=1, no video driver). Screens are
// numbered from 0 (the main one); windows are records named by a non-zero id.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::host {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshHz = 0;  // 0: unknown
    bool operator==(const DisplayMode&) const = default;
};

// In global screen coordinates; right and bottom are outside.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const ScreenRect&) const = default;
};

// A screen's gamma tables: 256 entries per channel, 0 (black) to 1 (full).
struct GammaRamp {
    std::array<float, 256> red{};
    std::array<float, 256> green{};
    std::array<float, 256> blue{};
    bool operator==(const GammaRamp&) const = default;
};

using WindowId = std::uint32_t;

struct WindowRequest {
    std::string title;  // UTF-8
    ScreenRect content;
    bool frameless = false;
    bool resizable = false;
    // Above every other window (the launcher's black shield), and drawn without OpenGL.
    bool onTop = false;
};

// The system cursor shapes the shell's cursor resources map to.
enum class CursorShape { Arrow, Wait, IBeam, Hand };

class Display {
public:
    virtual ~Display() = default;

    virtual int screenCount() = 0;
    // An empty rectangle for a screen that does not exist.
    virtual ScreenRect screenBounds(int screen) = 0;
    // The screen's modes, largest first as the window system lists them.
    virtual std::vector<DisplayMode> modes(int screen) = 0;
    virtual DisplayMode currentMode(int screen) = 0;
    // The mode the screen had before the game changed it.
    virtual DisplayMode desktopMode(int screen) = 0;
    // Another size or depth for the whole screen (a full-screen window's mode); false when refused.
    virtual bool setMode(int screen, const DisplayMode& mode) = 0;
    // The screen's brightness from 1 (normal) to 0 (black); false where gamma cannot be set.
    virtual bool setBrightness(int screen, float level) = 0;
    // The screen's gamma tables; false where they cannot be read or set.
    virtual bool gammaRamp(int screen, GammaRamp& ramp) = 0;
    virtual bool setGammaRamp(int screen, const GammaRamp& ramp) = 0;

    // 0 when the window cannot be made. Windows start hidden.
    virtual WindowId createWindow(const WindowRequest& request) = 0;
    virtual void destroyWindow(WindowId window) = 0;
    virtual void showWindow(WindowId window, bool show) = 0;
    virtual bool isVisible(WindowId window) = 0;
    virtual void raiseWindow(WindowId window) = 0;
    // Its content filled with black (a window made on top, without OpenGL).
    virtual void fillBlack(WindowId window) = 0;
    virtual void setContentBounds(WindowId window, const ScreenRect& content) = 0;
    virtual ScreenRect contentBounds(WindowId window) = 0;
    virtual void setTitle(WindowId window, const std::string& utf8) = 0;
    virtual std::string title(WindowId window) = 0;
    // Full screen at the mode's size on the window's screen, or back to a window; false when refused.
    virtual bool setFullScreen(WindowId window, bool fullScreen) = 0;
    virtual bool isFullScreen(WindowId window) = 0;

    virtual void showCursor(bool show) = 0;
    virtual void setCursor(CursorShape shape) = 0;
};

// The process's display: the one a test installed, else made on first use (SDL in the game unless
// TARVOS_HEADLESS=1 or SDL has no video driver; the fake one otherwise).
Display& display();
// A test's display in place of the process's; null goes back to the process's own.
void installDisplay(Display* display);
// True when TARVOS_HEADLESS is "1".
bool headlessRequested();

}  // namespace tarvos::host
