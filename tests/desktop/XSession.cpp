/*
 * Runs an Xvfb process for a test and acts on its screen through one Xlib connection. Starting the
 * server yields the display name that opening the client needs, so the server comes first. The
 * client then looks for a program's window by title, and the place it returns supplies the id and
 * screen coordinates for focusing, clicking, capturing and closing. Input goes through XTest to
 * the server as a whole rather than to a chosen window, so keys reach whichever window has the
 * focus at that moment.
 */
#include "tests/desktop/XSession.h"

#include "tests/support/DemoRootCopy.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace tarvos::test {

namespace {

// The header holds the connection as void* and so includes no Xlib header; this gives the pointer
// its type back.
Display* x(void* display) { return static_cast<Display*>(display); }

// The program on the PATH; empty when there is none.
std::string onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    // At the last folder find returns npos, which min turns into the length, and the next start
    // lies past it and ends the loop. With "/usr/bin:/bin" the ends are 8 and 13, and the starts
    // 0, 9 and then 14.
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
        start = end + 1;
    }
    return {};
}

std::string titleOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length of 256 counts 32-bit units, so up to 1024 bytes of title are read. A property of
    // another type leaves the title empty, and the older WM_NAME is asked for below.
    if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == utf8)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    char* name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

// Searches the tree depth first, a window before its children, and stops at the first match. The
// title must be equal in full and the window viewable, so one that is created but not yet mapped
// is passed over. The root itself never matches.
Window findNamed(Display* display, Window under, const std::string& name) {
    XWindowAttributes attributes{};
    if (under != DefaultRootWindow(display) && XGetWindowAttributes(display, under, &attributes) &&
        attributes.map_state == IsViewable && titleOf(display, under) == name)
        return under;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findNamed(display, children[i], name);
        if (children)
            XFree(children);
    }
    return found;
}

// A window that went away between the tree's walk and a question about it is no failure of the test's.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::unique_ptr<XServer> XServer::start(int width, int height, const std::filesystem::path& folder) {
    const std::string program = onPath("Xvfb");
    if (program.empty())
        return nullptr;
    // The server picks a free display and writes its number once it answers.
    const std::filesystem::path number = folder / "xvfb-display.txt";
    // A server before this one left its number there.
    std::filesystem::remove(number);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The display number goes to standard output, hence into the polled file, while the server's
    // messages go to the other one. With -noreset the server keeps its state when its last client
    // disconnects.
    ChildProcess process = ChildProcess::withOutputTo(number.string(), program,
        {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
        (folder / "xvfb-output.txt").string());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (process.running() && std::chrono::steady_clock::now() < end) {
        // The newline marks the number as complete: "99\n" gives ":99", while a "9" read halfway
        // through the write is left for the next round.
        const std::string text = readFile(number);
        if (!text.empty() && text.back() == '\n')
            return std::unique_ptr<XServer>(new XServer(std::move(process), ":" + text.substr(0, text.size() - 1)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

XServer::XServer(ChildProcess process, std::string display)
    : mProcess(std::move(process)), mDisplay(std::move(display)) {}

XServer::~XServer() {
    mProcess.signal(SIGTERM);
    mProcess.wait(Seconds(10));
}

void XServer::kill() {
    mProcess.signal(SIGKILL);
    mProcess.wait(Seconds(10));
}

std::unique_ptr<XClient> XClient::open(const std::string& display) {
    Display* opened = XOpenDisplay(display.c_str());
    if (!opened)
        return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    // Keys, taps, moves and clicks all go through XTest, so a display without it gives no client.
    if (!XTestQueryExtension(opened, &event, &error, &major, &minor)) {
        XCloseDisplay(opened);
        return nullptr;
    }
    // The handler holds for the whole process, not just this connection. Xlib's default one would
    // end the test program on the first protocol error.
    XSetErrorHandler(&ignoreErrors);
    return std::unique_ptr<XClient>(new XClient(opened));
}

XClient::~XClient() { XCloseDisplay(x(mDisplay)); }

std::optional<XWindowPlace> XClient::waitForWindow(const std::string& name, Seconds limit) {
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    // The search comes before the time check, so even a limit of zero looks once.
    do {
        if (const Window found = findNamed(x(mDisplay), DefaultRootWindow(x(mDisplay)), name))
            return place(found);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

std::optional<XWindowPlace> XClient::place(unsigned long window) {
    XWindowAttributes attributes{};
    Window child = 0;
    int left = 0, top = 0;
    // The attributes give a position relative to the parent window. Translating the window's own
    // corner (0, 0) to the root gives screen coordinates, also when the window sits inside a
    // window manager's frame.
    if (!XGetWindowAttributes(x(mDisplay), window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(x(mDisplay), window, DefaultRootWindow(x(mDisplay)), 0, 0, &left, &top, &child))
        return std::nullopt;
    return XWindowPlace{window, left, top, attributes.width, attributes.height};
}

ScreenPicture XClient::capture(int left, int top, int width, int height) {
    ScreenPicture picture;
    // Reading from the root gives what the screen really shows, including any window lying over
    // the wanted one. A box reaching off the screen is an error in X, which yields no image and so
    // an empty picture of width 0.
    XImage* image = XGetImage(x(mDisplay), DefaultRootWindow(x(mDisplay)), left, top, unsigned(width), unsigned(height),
        AllPlanes, ZPixmap);
    if (!image)
        return picture;
    picture.width = width;
    picture.height = height;
    picture.rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
    // Each mask's lowest bit and its width: a depth-24 visual has eight bits a channel.
    const unsigned long masks[3] = {image->red_mask, image->green_mask, image->blue_mask};
    for (int y = 0; y < height; ++y)
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, y);
            for (unsigned long mask : masks) {
                // Moves the channel down to the low byte: pixel 0x1A2659 under mask 0xFF0000 is
                // 0x1A0000, and shifted by 16 it is 26. A zero mask is kept from __builtin_ctzl,
                // whose result for 0 is undefined.
                const int shift = mask ? __builtin_ctzl(mask) : 0;
                picture.rgb.push_back(std::uint8_t((pixel & mask) >> shift));
            }
        }
    XDestroyImage(image);
    return picture;
}

void XClient::focus(const XWindowPlace& window) {
    XWarpPointer(x(mDisplay), None, DefaultRootWindow(x(mDisplay)), 0, 0, 0, 0, window.x + window.width / 2,
        window.y + window.height / 2);
    XSetInputFocus(x(mDisplay), window.id, RevertToPointerRoot, CurrentTime);
    // Returns only once the server has handled both requests, so a key sent next finds the focus
    // already set.
    XSync(x(mDisplay), False);
}

void XClient::key(const std::string& name) {
    const KeySym symbol = XStringToKeysym(name.c_str());
    // Finds the physical key that carries the symbol. No modifier is pressed with it, so a symbol
    // that needs Shift would come out as the key's plain one.
    const KeyCode code = XKeysymToKeycode(x(mDisplay), symbol);
    XTestFakeKeyEvent(x(mDisplay), code, True, CurrentTime);
    // Sends the press before the pause; left in Xlib's buffer, it would reach the server together
    // with the release.
    XSync(x(mDisplay), False);
    // Held for a few of the program's frames, as a finger does.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeKeyEvent(x(mDisplay), code, False, CurrentTime);
    XSync(x(mDisplay), False);
}

void XClient::tap(const std::string& name) {
    const KeyCode code = XKeysymToKeycode(x(mDisplay), XStringToKeysym(name.c_str()));
    // Both events wait in Xlib's buffer until the single sync below, so no pause separates press
    // from release.
    XTestFakeKeyEvent(x(mDisplay), code, True, CurrentTime);
    XTestFakeKeyEvent(x(mDisplay), code, False, CurrentTime);
    XSync(x(mDisplay), False);
}

void XClient::moveTo(int left, int top) {
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(x(mDisplay), -1, left, top, CurrentTime);
    XSync(x(mDisplay), False);
}

void XClient::click(int left, int top) {
    XTestFakeMotionEvent(x(mDisplay), -1, left, top, CurrentTime);
    XSync(x(mDisplay), False);
    // Gives the program time to take the move, and so to know what lies under the pointer, before
    // the button goes down.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(x(mDisplay), 1, True, CurrentTime);
    XSync(x(mDisplay), False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(x(mDisplay), 1, False, CurrentTime);
    XSync(x(mDisplay), False);
}

// Asks the program to close its window instead of destroying it from outside, so the program can
// shut down in its own way and return its exit status.
void XClient::close(unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(x(mDisplay), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x(mDisplay), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(x(mDisplay), window, False, NoEventMask, &event);
    XSync(x(mDisplay), False);
}

}  // namespace tarvos::test
