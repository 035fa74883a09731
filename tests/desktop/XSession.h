#pragma once
// A test's own X server (Debian's Xvfb: one screen at depth 24) and a client of it, as a user and a window
// manager would be: it finds a program's window by its title, gives it the input focus, sends keys and clicks
// through XTest, asks the window to close (WM_DELETE_WINDOW) and reads what the screen shows. Every wait is
// bounded.
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {

using Seconds = std::chrono::duration<double>;

// What a part of the screen shows: red, green, blue a pixel, top row first.
struct ScreenPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* at(int x, int y) const {
        return &rgb[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
    }
};

class XServer {
public:
    // A server of one width x height x 24 screen, answering once start returns; none when Xvfb is not installed
    // or does not start within the time (the folder keeps its output).
    static std::unique_ptr<XServer> start(int width, int height, const std::filesystem::path& folder);
    ~XServer();
    // ":N", for DISPLAY.
    const std::string& display() const { return mDisplay; }
    // Ends the server at once, as a crash or a lost connection would.
    void kill();

private:
    XServer(ChildProcess process, std::string display);
    ChildProcess mProcess;
    std::string mDisplay;
};

struct XWindowPlace {
    unsigned long id = 0;
    int x = 0, y = 0, width = 0, height = 0;  // on the screen
};

class XClient {
public:
    static std::unique_ptr<XClient> open(const std::string& display);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The mapped window whose title is the name, once there; none at the limit.
    std::optional<XWindowPlace> waitForWindow(const std::string& name, Seconds limit);
    // The window's place now (it may have been moved or resized since it was found); none once it is gone.
    std::optional<XWindowPlace> place(unsigned long window);
    ScreenPicture capture(int x, int y, int width, int height);
    ScreenPicture capture(const XWindowPlace& window) {
        return capture(window.x, window.y, window.width, window.height);
    }
    // The input focus to the window and the pointer into it, as a click on it would.
    void focus(const XWindowPlace& window);
    // A key pressed and released (its X name: "Down", "Tab", "Return", "BackSpace" ...), held for a few frames.
    void key(const std::string& name);
    // A key pressed and released at once, as a plain tap of a remote desktop or a fast typist comes.
    void tap(const std::string& name);
    // The pointer to the screen's point, as an absolute move (a tablet, a remote desktop) sends it.
    void moveTo(int x, int y);
    // The left button pressed and released at the screen's point.
    void click(int x, int y);
    // The window manager's close button.
    void close(unsigned long window);

private:
    explicit XClient(void* display) : mDisplay(display) {}
    void* mDisplay;
};

}  // namespace tarvos::test
