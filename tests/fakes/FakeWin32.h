/*
 * Replaces the window functions with a table of static functions, which write to whichever fake is
 * current. Building a fake points the shared pointer at it and puts the table in the slot; code
 * that calls through the table then leaves a log line and gets its answer from the fake's fields.
 * A test sets those fields beforehand and reads the log, the class names and the window procedure
 * afterwards. Handles are addresses of the fake's own tags, so one entry can recognise what
 * another gave out.
 */
#pragma once
// The Win32 calls of the output window, recorded: each call writes one line with its values
// ("RegisterClassExA 48 0 Tarvos icon:32512 cursor:32512 brush:0", "CreateWindowExA 8 Tarvos 90000000 0 0
// 800 600", "ShowWindow 5"). Registering a class name twice fails, as the host's does; the window made is a
// handle of the fake's own. The test owns the layer, which puts its table in place for as long as it lives
// (one at a time).
#include "rend/window/Win32Calls.h"
#include "tests/support/ScopedSlot.h"

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

class FakeWin32 {
public:
    // The table's entries are plain functions with no object to work on, so they reach the fake
    // through this pointer and use it without a check. They may be called only while a fake lives.
    FakeWin32() { current = this; }
    ~FakeWin32() { current = nullptr; }
    FakeWin32(const FakeWin32&) = delete;
    FakeWin32& operator=(const FakeWin32&) = delete;

    // The handle the windows get.
    HWND window() { return reinterpret_cast<HWND>(&mWindowTag); }

    std::vector<std::string> calls;
    // Names registered so far. A test can put a name in beforehand to make its registration fail.
    std::set<std::string> classes;
    int metrics = 0;  // every system metric
    bool refuseWindow = false;
    // The procedure of the latest registration, kept even when that registration failed, so that a
    // test can send it messages directly.
    WNDPROC registeredProcedure = nullptr;
    // Not 0, so a window procedure that passes on the default answer can be told from one that
    // returns 0 itself.
    LRESULT defaultAnswer = 77;

private:
    // Stock icons and cursors are named by a small number cast to a pointer. Streaming it as text
    // would read memory at address 32512, so it is logged as a number.
    static std::uintptr_t id(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name); }
    template <class... T>
    static void note(const char* call, const T&... values) {
        std::ostringstream line;
        line << call;
        ((line << ' ' << values), ...);
        current->calls.push_back(line.str());
    }
    static BOOL systemParametersInfo(UINT action, UINT uParam, void* pv, UINT flags) {
        note("SystemParametersInfoA", action, uParam, pv ? "data" : "null", flags);
        return TRUE;
    }
    static HMODULE getModuleHandle(LPCSTR name) {
        note("GetModuleHandleA", name ? name : "null");
        return reinterpret_cast<HMODULE>(&current->mInstanceTag);
    }
    static void* loadIcon(HINSTANCE instance, LPCSTR name) {
        note("LoadIconA", instance ? "instance" : "null", id(name));
        return &current->mIconTag;
    }
    static HCURSOR loadCursor(HINSTANCE instance, LPCSTR name) {
        note("LoadCursorA", instance ? "instance" : "null", id(name));
        return reinterpret_cast<HCURSOR>(&current->mCursorTag);
    }
    static void* createSolidBrush(DWORD colour) {
        note("CreateSolidBrush", colour);
        return &current->mBrushTag;
    }
    static WORD registerClassEx(const WNDCLASSEXA* c) {
        note("RegisterClassExA", c->cbSize, c->style, c->cbClsExtra, c->cbWndExtra, c->hInstance ? "instance" : "null",
            c->hIcon == &current->mIconTag ? "icon" : "no icon",
            c->hCursor == &current->mCursorTag ? "arrow" : "no cursor",
            c->hbrBackground == &current->mBrushTag ? "brush" : "no brush", c->lpszMenuName ? "menu" : "no menu",
            c->lpszClassName, c->hIconSm ? "small icon" : "no small icon");
        current->registeredProcedure = c->lpfnWndProc;
        // insert reports whether the name was new: the first "Tarvos" answers 1, a second one 0,
        // which is the host's failure value.
        return current->classes.insert(c->lpszClassName).second ? 1 : 0;
    }
    static HWND createWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width,
        int height, HWND parent, void* menu, HINSTANCE instance, void* param) {
        // note writes numbers in decimal, so the style is turned into hex text first: 0x90000000
        // is logged as 90000000.
        std::ostringstream hexStyle;
        hexStyle << std::hex << style;
        note("CreateWindowExA", exStyle, className, title, hexStyle.str(), x, y, width, height,
            parent ? "parent" : "null", menu ? "menu" : "null", instance ? "instance" : "null",
            param ? "param" : "null");
        return current->refuseWindow ? nullptr : current->window();
    }
    static int getSystemMetrics(int index) {
        note("GetSystemMetrics", index);
        return current->metrics;
    }
    static HCURSOR setCursor(HCURSOR cursor) {
        note("SetCursor", cursor ? "cursor" : "null");
        return nullptr;
    }
    static int showCursor(BOOL show) {
        note("ShowCursor", show);
        // The host answers with a display count, where below zero means hidden. Here it does not
        // add up over calls: showing gives 0 and hiding gives -1 each time.
        return show ? 0 : -1;
    }
    static BOOL showWindow(HWND, int command) {
        note("ShowWindow", command);
        return TRUE;
    }
    static BOOL setForegroundWindow(HWND) {
        note("SetForegroundWindow");
        return TRUE;
    }
    static BOOL updateWindow(HWND) {
        note("UpdateWindow");
        return TRUE;
    }
    static BOOL destroyWindow(HWND) {
        note("DestroyWindow");
        return TRUE;
    }
    static HWND setFocus(HWND) {
        note("SetFocus");
        return nullptr;
    }
    static void postQuitMessage(int code) { note("PostQuitMessage", code); }
    static void outputDebugString(LPCSTR text) { note("OutputDebugStringA", std::string(text)); }
    static LRESULT defWindowProc(HWND, UINT message, WPARAM, LPARAM) {
        note("DefWindowProcA", message);
        return current->defaultAnswer;
    }

    static inline FakeWin32* current = nullptr;
    // Filled by position, so the order must follow the members of Win32Calls. setForegroundWindow,
    // updateWindow and destroyWindow have the same signature: swapping them would still compile
    // and log the wrong names.
    static constexpr quor::tal2::rend::Win32Calls kCalls{systemParametersInfo, getModuleHandle, loadIcon, loadCursor,
        createSolidBrush, registerClassEx, createWindowEx, getSystemMetrics, setCursor, showCursor, showWindow,
        setForegroundWindow, updateWindow, destroyWindow, setFocus, postQuitMessage, defWindowProc, outputDebugString};

    // Only the addresses count, as distinct handles; the values are not read.
    int mWindowTag = 0, mInstanceTag = 0, mIconTag = 0, mCursorTag = 0, mBrushTag = 0;
    ScopedSlot<const quor::tal2::rend::Win32Calls*> mSlot{quor::tal2::rend::win32Calls, &kCalls};
};

}  // namespace tarvos::test
