#pragma once
// The emulated Win32 window: an HWND is the address of an HWND_Mac, tied to one host window (its port).
// The first top-level window made without the "not main" mark is the main window, the one the rest of
// the shell talks to. Here: the window list, the window longs, the main window, the focus and the
// front-to-back order, the window's port, device context and update region; the calls that make, show and
// move windows are in WindowCalls.cpp, painting in Paint.cpp.
#include "platform/host/Display.h"
#include "platform/mac/WinUser.h"
#include "platform/mac/client/GdiPort.h"

#include <array>
#include <vector>

struct WNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    void* hIcon;
    void* hCursor;
    void* hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    void* hIconSm;
};

class HDC_Mac;

struct HWND_Mac {
public:
    // The window has no port until a host window is attached. A class gives the window procedure, instance and
    // class style.
    HWND_Mac(bool isWindow, bool isChild, HWND_Mac* parent, const WNDCLASSEXA* windowClass, bool notMain);
    ~HWND_Mac();
    HWND_Mac(const HWND_Mac&) = delete;
    HWND_Mac& operator=(const HWND_Mac&) = delete;

    static HWND_Mac* GetMainHWND();
    // True for a live window.
    static bool IsHWND(const HWND_Mac* window);

    // Non-negative indexes are byte offsets into the class's extra bytes; the negative ones are the Win32
    // longs. Unknown indexes and offsets outside the bytes read 0 and store nothing. Set returns the old value.
    LONG_PTR SetWindowLongA(int index, LONG_PTR value);
    LONG_PTR GetWindowLongA(int index) const;

    // The window's own surface at its content size (null without a host window). The size is taken from the
    // host window each time: the window system resizes it on its own.
    GrafPort* port();
    // The window's device context, made with the window, over its port (empty until there is a host window).
    HDC_Mac* context() const { return mContext; }
    // The host window this window stands on (0: none); it gives the window its port.
    void attachHostWindow(tarvos::host::WindowId window);
    tarvos::host::WindowId hostWindow() const { return mHostWindow; }
    // What needs painting, in the port's coordinates; empty when nothing does.
    const RECT& updateRegion() const { return mUpdate; }
    bool needsUpdate() const { return mUpdate.right > mUpdate.left && mUpdate.bottom > mUpdate.top; }
    // The whole port needs painting (the window was exposed or resized).
    void invalidate();
    void validate() { mUpdate = RECT{0, 0, 0, 0}; }
    // Its place in the front-to-back order: the front.
    void bringToFront();
    // The live windows, frontmost first.
    static const std::vector<HWND_Mac*>& FrontToBack();
    bool isWindow() const { return mIsWindow; }
    bool isChild() const { return mIsChild; }
    HWND_Mac* parent() const { return mParent; }

private:
    LONG_PTR* longSlot(int index);

    GrafPort mPort{0, 0};
    HDC_Mac* mContext;
    RECT mUpdate{0, 0, 0, 0};
    tarvos::host::WindowId mHostWindow = 0;
    bool mIsWindow;
    bool mIsChild;
    HWND_Mac* mParent;
    std::vector<unsigned char> mExtraBytes;
    std::array<LONG_PTR, 7> mLongs{};
};

// The window the pump gives events without a window of their own: the main window while it is tied to a
// host window (the game has one), else none.
HWND GetActiveHWND();
// The emulated window on a host window; null for none.
HWND GetHWNDFromWindowRef(tarvos::host::WindowId window);
HWND GetHWNDfromMouseEvent(const EventRecord* event);

// Window styles and creation.
constexpr DWORD WS_POPUP = 0x80000000u;
constexpr DWORD WS_CHILD = 0x40000000u;
constexpr DWORD WS_VISIBLE = 0x10000000u;
constexpr DWORD WS_THICKFRAME = 0x00040000u;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
// The exact extended style that, with no class, marks a window that never becomes the main one.
constexpr DWORD kNotMainExStyle = 0xA0;
// The training hook's code for a window being made.
constexpr int HCBT_CREATEWND = 3;

struct CREATESTRUCTA {
    void* lpCreateParams;
    HINSTANCE hInstance;
    void* hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
struct CBT_CREATEWNDA {
    CREATESTRUCTA* lpcs;
    HWND hwndInsertAfter;
};

extern "C" {
// FALSE with last error 87 for null; 0 for a name already registered; else the class's atom.
WORD RegisterClassExA(const WNDCLASSEXA* windowClass);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
    HWND parent, void* menu, HINSTANCE instance, void* param);
// Whether the window was visible before.
BOOL ShowWindow_Win32(HWND window, int command);
BOOL MoveWindow_Win32(HWND window, int x, int y, int width, int height, BOOL repaint);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
// The window's title in the host's UTF-8, from Windows-1252.
BOOL SetWindowTextA(HWND window, LPCSTR text);

BOOL SetRect_Win32(RECT* rect, int left, int top, int right, int bottom);
// a less an edge strip of b (b spanning a's width or height); FALSE when the result is empty.
BOOL SubtractRect(RECT* dst, const RECT* a, const RECT* b);

BOOL OpenClipboard(HWND window);
BOOL CloseClipboard();
BOOL EmptyClipboard();
BOOL IsClipboardFormatAvailable(UINT format);
void* GetClipboardData(UINT format);
}

// The registered class of a name; null for none.
const WNDCLASSEXA* FindWindowClass(LPCSTR name);
