/*
 * Opens, shows and closes the output window through the win32Calls table and answers its messages.
 * WndProc is a plain callback without an object, so it finds the window through the win32Window
 * global, which the constructor sets and the destructor clears. Hit tests are answered at once;
 * other messages go first to act, which tracks focus and decides whether they count as handled,
 * then to the registered handlers. What act leaves unhandled ends in the default window procedure.
 */
#include "rend/window/Win32Window.h"

#include "rend/api/RenderHost.h"

#include <algorithm>
#include <cstdint>

namespace quor::tal2::rend {

Win32Window* win32Window = nullptr;

namespace {

constexpr UINT kSpiSetForegroundLockTimeout = 0x2001;
constexpr UINT kSpifUpdateAndSend = 3;
constexpr std::uintptr_t kStandardResource = 32512;  // the application icon and the arrow cursor
constexpr DWORD kExTopmost = 0x8;
constexpr DWORD kPopupVisible = 0x90000000u;
constexpr DWORD kOverlappedWindow = 0x00CF0000u;
constexpr int kCxFixedFrame = 32, kCyFixedFrame = 33, kCyCaption = 4;
constexpr int kShow = 5, kHide = 0;

constexpr UINT kWmSetCursor = 32;
constexpr UINT kWmNcHitTest = 132;
constexpr UINT kWmCommand = 273;
constexpr UINT kWmSysCommand = 274;
constexpr WPARAM kF10 = 121;
constexpr WPARAM kIdCancel = 2;
constexpr WPARAM kScSize = 0xF000, kScMove = 0xF010, kScMaximize = 0xF030, kScClose = 0xF060, kScMonitorPower = 0xF170;
constexpr LRESULT kHitClient = 1;

// Win32 lets a small resource number travel in the name pointer; the result must never be read as
// a string.
LPCSTR resourceName(std::uintptr_t id) { return reinterpret_cast<LPCSTR>(id); }

}  // namespace

Win32Window::Win32Window() { win32Window = this; }

Win32Window::~Win32Window() {
    // Done while the global still points here, so messages sent during the close can still reach
    // this object.
    if (mHandle) {
        win32Calls->showWindow(mHandle, kHide);
        close();
    }
    win32Window = nullptr;
}

bool Win32Window::open(const std::string& title, unsigned int width, unsigned int height, bool fullScreen,
    bool hideCursor, int iconResource) {
    if (mHandle)
        close();
    const Win32Calls& calls = *win32Calls;
    // In Win32 a zero timeout lifts the delay on programs taking the foreground, which the
    // setForegroundWindow call below relies on.
    calls.systemParametersInfo(kSpiSetForegroundLockTimeout, 0, nullptr, kSpifUpdateAndSend);
    mHideCursor = hideCursor;
    // Must be set before registerClass, which uses the title as the class name; createWindowEx
    // then finds the class by that same name.
    mTitle = title;
    mWidth = int(width);
    mHeight = int(height);
    if (!registerClass(iconResource))
        return false;
    HINSTANCE instance = calls.getModuleHandle(nullptr);
    if (fullScreen) {
        mHandle = calls.createWindowEx(kExTopmost, mTitle.c_str(), mTitle.c_str(), kPopupVisible, 0, 0, mWidth, mHeight,
            nullptr, nullptr, instance, nullptr);
    } else {
        // The requested size is the drawing area, so the frame and caption are added around it:
        // 800 by 600 with a 3 pixel frame and a 22 pixel caption gives an outer window of 806 by
        // 628.
        const int outerWidth = mWidth + 2 * calls.getSystemMetrics(kCxFixedFrame);
        const int outerHeight =
            mHeight + 2 * calls.getSystemMetrics(kCyFixedFrame) + calls.getSystemMetrics(kCyCaption);
        mHandle = calls.createWindowEx(0, mTitle.c_str(), mTitle.c_str(), kOverlappedWindow, 50, 50, outerWidth,
            outerHeight, nullptr, nullptr, instance, nullptr);
    }
    if (!mHandle)
        return false;
    if (mHideCursor) {
        calls.setCursor(nullptr);
        calls.showCursor(FALSE);
    }
    calls.showWindow(mHandle, kShow);
    calls.setForegroundWindow(mHandle);
    if (calls.updateWindow)
        calls.updateWindow(mHandle);
    return true;
}

bool Win32Window::registerClass(int iconResource) {
    const Win32Calls& calls = *win32Calls;
    HINSTANCE instance = calls.getModuleHandle(nullptr);
    // Any other id is a 16-bit resource number.
    const std::uintptr_t icon = iconResource == -1 ? kStandardResource : std::uint16_t(iconResource);
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = 48;
    windowClass.lpfnWndProc = &Win32Window::WndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = calls.loadIcon ? calls.loadIcon(instance, resourceName(icon)) : nullptr;
    windowClass.hCursor = calls.loadCursor(nullptr, resourceName(kStandardResource));
    // Colour 0 is black, so the background is erased to black.
    windowClass.hbrBackground = calls.createSolidBrush(0);
    windowClass.lpszClassName = mTitle.c_str();
    return calls.registerClassEx(&windowClass) != 0;
}

void Win32Window::close() {
    if (!mHandle)
        return;
    win32Calls->postQuitMessage(0);
    win32Calls->destroyWindow(mHandle);
    // Cleared so that another close, or the destructor, finds nothing left to do.
    mHandle = nullptr;
}

void Win32Window::setVisible(bool visible) {
    // Remembered even when no window is open.
    mVisible = visible;
    if (!mHandle)
        return;
    win32Calls->showWindow(mHandle, visible ? kShow : kHide);
    if (visible)
        win32Calls->setFocus(mHandle);
}

// Removes every entry equal to the handler, so one that was added twice is gone after a single
// call.
void Win32Window::removeMessageHandler(MessageHandler handler) { std::erase(mHandlers, handler); }

// Returns true when the message is dealt with, which makes WndProc answer 0, and false to let the
// default procedure have it too.
bool Win32Window::act(HWND window, UINT message, WPARAM first) {
    const Win32Calls& calls = *win32Calls;
    switch (message) {
    case WM_DESTROY:
    case WM_NCDESTROY:
        calls.postQuitMessage(0);
        return true;
    case WM_SETFOCUS:
        mHasFocus = true;
        return false;
    case WM_KILLFOCUS:
        mHasFocus = false;
        return false;
    // Swallowed, because the default procedure would destroy the window; the registered handlers
    // still hear of it.
    case WM_CLOSE:
        return true;
    case WM_QUIT:
        if (renderHost)
            renderHost->requestQuit();
        return true;
    case kWmSetCursor:
        if (mHideCursor)
            calls.setCursor(nullptr);
        return true;
    case WM_SYSKEYDOWN:
        // F10 alone is held back, since by default it activates the window's menu; other system
        // keys keep their usual effect.
        return first == kF10;
    case kWmCommand:
        // The low 16 bits hold the command's id and the upper ones say where it came from, so
        // 0x00010002 still counts as id 2.
        if ((first & 0xFFFF) == kIdCancel)
            calls.destroyWindow(window);
        return true;
    case kWmSysCommand:
        if (first == kScClose)
            calls.postQuitMessage(0);
        // Sizing, moving, maximizing and monitor power-down are blocked by reporting them handled.
        // A close command is blocked as well, its effect replaced by the quit message posted
        // above.
        return first == kScSize || first == kScMove || first == kScMaximize || first == kScClose ||
               first == kScMonitorPower;
    default:
        return false;
    }
}

LRESULT Win32Window::WndProc(HWND window, UINT message, WPARAM first, LPARAM second) {
    Win32Window* self = win32Window;
    if (!window || !self)
        return 0;
    // Reports every point as client area, so the mouse cannot grab the frame or caption; handlers
    // are not told of these tests.
    if (message == kWmNcHitTest)
        return kHitClient;
    // Runs before the handlers, so they already see the new focus state, and they are called
    // whether or not the message was handled.
    const bool handled = self->act(window, message, first);
    // A handler may remove itself or others: walk a copy.
    const std::vector<MessageHandler> handlers = self->mHandlers;
    for (MessageHandler handler : handlers)
        handler(window, message, first, second);
    return handled ? 0 : win32Calls->defWindowProc(window, message, first, second);
}

}  // namespace quor::tal2::rend
