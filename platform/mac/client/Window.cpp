/*
 * Keeps the live windows, the main window and the focus in three shared variables, and each
 * window's longs, port and update region in its object. The constructor puts a window at the front
 * of the list and the destructor takes it out, so list membership is what makes a handle valid.
 * The calls that read or set longs and DestroyWindow check it before they touch the object.
 */
#include "platform/mac/client/Window.h"

#include "platform/mac/client/GdiObjects.h"
#include "platform/mac/client/Paint.h"

#include <algorithm>
#include <cstring>

namespace {

std::vector<HWND_Mac*> gWindows;
HWND_Mac* gMainWindow = nullptr;
HWND gFocus = nullptr;

// The negative indexes' slots.
constexpr int kLongIndexes[] = {GWL_WNDPROC, GWL_HINSTANCE, GWL_HWNDPARENT, GWL_STYLE, GWL_EXSTYLE, GWL_USERDATA,
    GWL_ID};

}  // namespace

HWND_Mac::HWND_Mac(bool isWindow, bool isChild, HWND_Mac* parent, const WNDCLASSEXA* windowClass, bool notMain)
    : mContext(new HDC_Mac(&mPort, 0)), mIsWindow(isWindow), mIsChild(isChild), mParent(parent) {
    gWindows.insert(gWindows.begin(), this);
    if (windowClass) {
        // A negative count is taken as 0; cast to an unsigned size it would become huge.
        mExtraBytes.assign(static_cast<std::size_t>(std::max(windowClass->cbWndExtra, 0)), 0);
        SetWindowLongA(GWL_WNDPROC, reinterpret_cast<LONG_PTR>(windowClass->lpfnWndProc));
        SetWindowLongA(GWL_HINSTANCE, reinterpret_cast<LONG_PTR>(windowClass->hInstance));
        SetWindowLongA(GWL_STYLE, static_cast<LONG_PTR>(windowClass->style));
    }
    // Once the main window is gone, the next window made without the mark takes its place.
    if (!notMain && !gMainWindow)
        gMainWindow = this;
}

HWND_Mac::~HWND_Mac() {
    EndPaint(this, nullptr);
    std::erase(gWindows, this);
    PurgeMSGQueue(this);
    if (mHostWindow)
        tarvos::host::display().destroyWindow(mHostWindow);
    // Cleared without a message, for a window deleted other than through DestroyWindow.
    if (gFocus == this)
        gFocus = nullptr;
    if (gMainWindow == this)
        gMainWindow = nullptr;
    // A context someone still holds outlives the window: it draws on the screen from now on.
    if (mContext->refCount() > 1)
        mContext->SetGrafPtr(nullptr);
    // The port is a member and ends with the window, so a shared context has had to let go of it
    // by here.
    mContext->Delete();
}

void HWND_Mac::attachHostWindow(tarvos::host::WindowId window) { mHostWindow = window; }

GrafPort* HWND_Mac::port() {
    if (!mHostWindow)
        return nullptr;
    const tarvos::host::ScreenRect content = tarvos::host::display().contentBounds(mHostWindow);
    // Each call may change the size, but the address returned stays the same for the window's
    // life.
    mPort.resize(content.width(), content.height());
    return &mPort;
}

void HWND_Mac::invalidate() {
    GrafPort* surface = port();
    mUpdate = surface ? RECT{0, 0, surface->width(), surface->height()} : RECT{0, 0, 0, 0};
}

void HWND_Mac::bringToFront() {
    std::erase(gWindows, this);
    gWindows.insert(gWindows.begin(), this);
}

const std::vector<HWND_Mac*>& HWND_Mac::FrontToBack() { return gWindows; }

HWND_Mac* HWND_Mac::GetMainHWND() { return gMainWindow; }

bool HWND_Mac::IsHWND(const HWND_Mac* window) {
    // Only addresses are compared, so a handle to a deleted window can be tested without reading
    // it.
    return window && std::find(gWindows.begin(), gWindows.end(), window) != gWindows.end();
}

// The place in kLongIndexes is also the place in mLongs, so a new index needs a larger array too.
LONG_PTR* HWND_Mac::longSlot(int index) {
    if (index >= 0)
        return nullptr;
    for (std::size_t i = 0; i < std::size(kLongIndexes); ++i) {
        if (kLongIndexes[i] == index)
            return &mLongs[i];
    }
    return nullptr;
}

LONG_PTR HWND_Mac::SetWindowLongA(int index, LONG_PTR value) {
    LONG_PTR previous = GetWindowLongA(index);
    if (LONG_PTR* slot = longSlot(index)) {
        *slot = value;
    } else if (index >= 0 && static_cast<std::size_t>(index) + sizeof value <= mExtraBytes.size()) {
        // Copied as bytes because the offset need not be aligned for a LONG_PTR.
        std::memcpy(mExtraBytes.data() + index, &value, sizeof value);
    }
    return previous;
}

// The whole value must fit: with 12 extra bytes and an 8-byte LONG_PTR, offset 4 is the last that
// works and 5 reads 0.
LONG_PTR HWND_Mac::GetWindowLongA(int index) const {
    LONG_PTR value = 0;
    if (const LONG_PTR* slot = const_cast<HWND_Mac*>(this)->longSlot(index)) {
        value = *slot;
    } else if (index >= 0 && static_cast<std::size_t>(index) + sizeof value <= mExtraBytes.size()) {
        std::memcpy(&value, mExtraBytes.data() + index, sizeof value);
    }
    return value;
}

HWND GetActiveHWND() { return gMainWindow && gMainWindow->hostWindow() ? gMainWindow : nullptr; }

HWND GetHWNDFromWindowRef(tarvos::host::WindowId window) {
    if (!window)
        return nullptr;
    for (HWND_Mac* candidate : gWindows)
        if (candidate->hostWindow() == window)
            return candidate;
    return nullptr;
}

// The event is not looked at, so the mouse position plays no part.
HWND GetHWNDfromMouseEvent(const EventRecord*) { return GetActiveHWND(); }

LONG_PTR GetWindowLongA(HWND window, int index) { return HWND_Mac::IsHWND(window) ? window->GetWindowLongA(index) : 0; }

LONG_PTR SetWindowLongA(HWND window, int index, LONG_PTR value) {
    return HWND_Mac::IsHWND(window) ? window->SetWindowLongA(index, value) : 0;
}

BOOL IsWindow(HWND window) { return HWND_Mac::IsHWND(window) ? TRUE : FALSE; }

BOOL DestroyWindow(HWND window) {
    if (!HWND_Mac::IsHWND(window))
        return FALSE;
    // Both messages go out while the window is still listed and its longs can be read. The focus
    // is given up next, so that WM_KILLFOCUS also reaches a live window.
    SendMessageA(window, WM_DESTROY, 0, 0);
    SendMessageA(window, WM_NCDESTROY, 0, 0);
    if (gFocus == window)
        SetFocus(nullptr);
    delete window;
    return TRUE;
}

HWND GetFocus() { return gFocus; }

HWND SetFocus(HWND window) {
    if (window == gFocus)
        return window;
    HWND previous = gFocus;
    // Set before the messages, so a handler that asks for the focus sees the new window, and one
    // that sets the same focus again stops at the test above.
    gFocus = window;
    if (previous)
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window) {
        SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        SetActiveWindow(window);
    }
    return previous;
}

BOOL SetForegroundWindow(HWND window) {
    SetFocus(window);
    return TRUE;
}
