/*
 * Keeps a display entirely in memory: a call looks up its screen or window record, changes it and,
 * for many of the changes, appends a line to the public log. A lookup that finds no record gives
 * an empty value, false or no effect. The fail flags are tested before state changes, so a refused
 * call leaves the records and the log as they were. One gamma table and one brightness level serve
 * the whole object.
 */
#include "platform/host/HeadlessDisplay.h"

#include <string>

namespace tarvos::host {

namespace {

// Both dimensions must fit, and the order stays largest first: a 1024 x 700 screen gets 800 x 600
// and 640 x 480. A screen below 640 x 480 gets an empty list.
std::vector<DisplayMode> standardModes(int width, int height) {
    std::vector<DisplayMode> modes;
    for (DisplayMode mode :
        {DisplayMode{1024, 768, 32, 60}, DisplayMode{800, 600, 32, 60}, DisplayMode{640, 480, 32, 60}})
        if (mode.width <= width && mode.height <= height)
            modes.push_back(mode);
    return modes;
}

std::string text(const DisplayMode& mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + "x" + std::to_string(mode.bitsPerPixel) +
           "@" + std::to_string(mode.refreshHz);
}

// The four edges, not a size: 640 x 480 content at 100,50 reads "100,50,740,530".
std::string text(const ScreenRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

HeadlessDisplay::HeadlessDisplay(int mainWidth, int mainHeight) {
    addScreen(mainWidth, mainHeight);
    for (int i = 0; i < 256; ++i)
        mGamma.red[i] = mGamma.green[i] = mGamma.blue[i] = static_cast<float>(i) / 255.0f;
}

void HeadlessDisplay::addScreen(int width, int height) {
    // The new screen starts where the last added one ends: 800 wide after a 1024 wide screen at 0
    // spans 1024 to 1824.
    int left = mScreens.empty() ? 0 : mScreens.back().bounds.right;
    addScreen({left, 0, left + width, height});
}

void HeadlessDisplay::addScreen(const ScreenRect& bounds) {
    // Current and desktop mode start equal; setMode later changes only the current one, so
    // desktopMode still answers this size.
    DisplayMode desktop{bounds.width(), bounds.height(), 32, 60};
    mScreens.push_back({bounds, standardModes(bounds.width(), bounds.height()), desktop, desktop});
}

void HeadlessDisplay::setModes(int index, std::vector<DisplayMode> modes) {
    if (Screen* found = screen(index))
        found->modes = std::move(modes);
}

HeadlessDisplay::Screen* HeadlessDisplay::screen(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer leads
    // into a vector, so it must not be kept across addScreen, which may move the records.
    return index >= 0 && index < screenCount() ? &mScreens[static_cast<std::size_t>(index)] : nullptr;
}

// Map nodes do not move, so the pointer holds until this window is destroyed, even when others are
// created.
HeadlessDisplay::Window* HeadlessDisplay::find(WindowId window) {
    auto it = mWindows.find(window);
    return it == mWindows.end() ? nullptr : &it->second;
}

const HeadlessDisplay::Window* HeadlessDisplay::window(WindowId window) const {
    auto it = mWindows.find(window);
    return it == mWindows.end() ? nullptr : &it->second;
}

ScreenRect HeadlessDisplay::screenBounds(int index) {
    Screen* s = screen(index);
    return s ? s->bounds : ScreenRect{};
}

std::vector<DisplayMode> HeadlessDisplay::modes(int index) {
    Screen* s = screen(index);
    return s ? s->modes : std::vector<DisplayMode>{};
}

DisplayMode HeadlessDisplay::currentMode(int index) {
    Screen* s = screen(index);
    return s ? s->current : DisplayMode{};
}

DisplayMode HeadlessDisplay::desktopMode(int index) {
    Screen* s = screen(index);
    return s ? s->desktop : DisplayMode{};
}

bool HeadlessDisplay::setMode(int index, const DisplayMode& mode) {
    Screen* s = screen(index);
    if (!s || failSetMode)
        return false;
    s->current = mode;
    // The top left corner stays and the far edges follow the mode. Neighbouring screens are not
    // shifted.
    s->bounds.right = s->bounds.left + mode.width;
    s->bounds.bottom = s->bounds.top + mode.height;
    log.push_back("setMode " + std::to_string(index) + " " + text(mode));
    return true;
}

bool HeadlessDisplay::setBrightness(int, float level) {
    if (failBrightness)
        return false;
    mBrightness = level;
    return true;
}

bool HeadlessDisplay::gammaRamp(int screen, GammaRamp& ramp) {
    // The parameter hides the lookup method of the same name, hence this->. On failure the
    // caller's ramp is left untouched.
    if (failGamma || !this->screen(screen))
        return false;
    ramp = mGamma;
    return true;
}

bool HeadlessDisplay::setGammaRamp(int screen, const GammaRamp& ramp) {
    if (failGamma || !this->screen(screen))
        return false;
    mGamma = ramp;
    log.push_back("setGammaRamp " + std::to_string(screen));
    return true;
}

WindowId HeadlessDisplay::createWindow(const WindowRequest& request) {
    if (failCreateWindow)
        return 0;
    // Ids count up from 1 and are not reused after a destroy, which leaves 0 free to mean failure.
    WindowId id = mNextWindow++;
    mWindows[id] = Window{request};
    log.push_back("create " + std::to_string(id) + " " + text(request.content));
    return id;
}

void HeadlessDisplay::fillBlack(WindowId window) {
    if (Window* found = find(window)) {
        found->black = true;
        log.push_back("black " + std::to_string(window));
    }
}

void HeadlessDisplay::destroyWindow(WindowId window) {
    // erase returns how many records went, so destroying an unknown or already destroyed window
    // logs nothing.
    if (mWindows.erase(window))
        log.push_back("destroy " + std::to_string(window));
}

void HeadlessDisplay::showWindow(WindowId window, bool show) {
    if (Window* w = find(window)) {
        w->visible = show;
        // Logged even when the state was already the same: showing a window twice gives two lines.
        log.push_back((show ? "show " : "hide ") + std::to_string(window));
    }
}

bool HeadlessDisplay::isVisible(WindowId window) {
    Window* w = find(window);
    return w && w->visible;
}

void HeadlessDisplay::raiseWindow(WindowId window) {
    if (find(window))
        log.push_back("raise " + std::to_string(window));
}

void HeadlessDisplay::setContentBounds(WindowId window, const ScreenRect& content) {
    if (Window* w = find(window)) {
        // The stored request doubles as the live state, so contentBounds answers the creation
        // rectangle until the first move.
        w->request.content = content;
        log.push_back("move " + std::to_string(window) + " " + text(content));
    }
}

ScreenRect HeadlessDisplay::contentBounds(WindowId window) {
    Window* w = find(window);
    return w ? w->request.content : ScreenRect{};
}

void HeadlessDisplay::setTitle(WindowId window, const std::string& utf8) {
    if (Window* w = find(window))
        w->request.title = utf8;
}

std::string HeadlessDisplay::title(WindowId window) {
    Window* w = find(window);
    return w ? w->request.title : std::string{};
}

bool HeadlessDisplay::setFullScreen(WindowId window, bool fullScreen) {
    Window* w = find(window);
    // The failure flags block only entering full screen; a known window can always go back to
    // windowed.
    if (!w || (fullScreen && (failSetMode || failFullScreen)))
        return false;
    w->fullScreen = fullScreen;
    log.push_back((fullScreen ? "fullScreen " : "windowed ") + std::to_string(window));
    return true;
}

bool HeadlessDisplay::isFullScreen(WindowId window) {
    Window* w = find(window);
    return w && w->fullScreen;
}

void HeadlessDisplay::showCursor(bool show) { mCursorVisible = show; }

void HeadlessDisplay::setCursor(CursorShape shape) { mCursor = shape; }

}  // namespace tarvos::host
