#pragma once
// The Win32 window-message calls: the message queue and its pump, hooks, window procedures and message
// boxes. The queue and the pump exist only in the game; the server program has message boxes alone.
#include "platform/host/EventSource.h"
#include "platform/mac/Win32Types.h"

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;
using EventRecord = tarvos::host::EventRecord;

// The emulation's message: the Win32 fields, then a copy of the Mac event it came from (zero for posted
// messages). Every MSG handed to PeekMessageA has room for it.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
    EventRecord macEvent;
};

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using TIMERPROC = void (*)(HWND window, UINT message, WPARAM id, DWORD time);

// The lParam of WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);
struct HHOOK_Mac;
using HHOOK = HHOOK_Mac*;

// Two 16-bit halves, as mouse positions and sizes travel in lParam.
inline LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(
        (static_cast<std::uint32_t>(low) & 0xFFFF) | ((static_cast<std::uint32_t>(high) & 0xFFFF) << 16));
}

// Messages.
constexpr UINT WM_NULL = 0;
constexpr UINT WM_CREATE = 1;
constexpr UINT WM_DESTROY = 2;
constexpr UINT WM_MOVE = 3;
constexpr UINT WM_SIZE = 5;
constexpr UINT WM_ACTIVATE = 6;
constexpr UINT WM_SETFOCUS = 7;
constexpr UINT WM_KILLFOCUS = 8;
constexpr UINT WM_PAINT = 15;
constexpr UINT WM_CLOSE = 16;
constexpr UINT WM_QUIT = 18;
constexpr UINT WM_ACTIVATEAPP = 28;
constexpr UINT WM_WINDOWPOSCHANGING = 70;
constexpr UINT WM_WINDOWPOSCHANGED = 71;
constexpr UINT WM_NCDESTROY = 130;
constexpr UINT WM_KEYDOWN = 256;
constexpr UINT WM_KEYUP = 257;
constexpr UINT WM_CHAR = 258;
constexpr UINT WM_SYSKEYDOWN = 260;
constexpr UINT WM_SYSKEYUP = 261;
constexpr UINT WM_TIMER = 275;
constexpr UINT WM_MOUSEMOVE = 512;
constexpr UINT WM_LBUTTONDOWN = 513;
constexpr UINT WM_LBUTTONUP = 514;
constexpr UINT WM_LBUTTONDBLCLK = 515;
constexpr UINT WM_RBUTTONDOWN = 516;
constexpr UINT WM_RBUTTONUP = 517;
constexpr UINT WM_RBUTTONDBLCLK = 518;

// wParam bits of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x01;
constexpr WPARAM MK_RBUTTON = 0x02;
constexpr WPARAM MK_SHIFT = 0x04;
constexpr WPARAM MK_CONTROL = 0x08;
constexpr WPARAM MK_ALT = 0x20;

constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

// Hooks.
constexpr int WH_KEYBOARD = 2;
constexpr int WH_CBT = 5;
constexpr int WH_KEYBOARD_LL = 13;

// Window longs.
constexpr int GWL_WNDPROC = -4;
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;

// Message boxes: the buttons in the style's low 4 bits, the answers.
constexpr UINT MB_OK = 0;
constexpr UINT MB_OKCANCEL = 1;
constexpr UINT MB_YESNO = 4;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

extern "C" {

// Without a window the text and the caption go to standard error and the answer is the default button's.
int MessageBoxA(HWND window, LPCSTR text, LPCSTR caption, UINT type);

BOOL PeekMessageA(MSG* msg, HWND window, UINT minimum, UINT maximum, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
HHOOK SetWindowsHookExA(int id, HOOKPROC procedure, HINSTANCE instance, DWORD threadId);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Window longs are pointer-sized here, so that window procedures and user data fit.
LONG_PTR GetWindowLongA(HWND window, int index);
LONG_PTR SetWindowLongA(HWND window, int index, LONG_PTR value);
BOOL IsWindow(HWND window);
BOOL DestroyWindow(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window);
BOOL SetForegroundWindow(HWND window);

// The cursor: a show level (visible from 0 up) and the current cursor, a CURS resource id.
struct HCURSOR_Mac;
using HCURSOR = HCURSOR_Mac*;
int ShowCursor_Win32(BOOL show);
HCURSOR SetCursor_Win32(HCURSOR cursor);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

// Keyboard queries.
short GetAsyncKeyState(int virtualKey);
int GetKeyNameTextA(LONG lParam, LPSTR buffer, int size);
int GetKeyNameTextW(LONG lParam, wchar_t* buffer, int size);
UINT MapVirtualKeyA(UINT code, UINT mapType);

// The user's and the system's locale number: US English for every language the shell tells apart.
using LCID = DWORD;
LCID GetUserDefaultLCID();
LCID GetSystemDefaultLCID();

}  // extern "C"

// Steps the cursor level to level; returns the level it had.
int MacForceWin32CursorLevel(int level);
// The CURS resource of a cursor.
inline int CursorResourceOf(HCURSOR cursor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(cursor)); }

// The emulation's side of the queue and hooks.
void QueueMSG(const MSG* msg);
// Messages queued for the window (every message for null) lose their window; they stay queued.
void PurgeMSGQueue(HWND window);
HOOKPROC MacGetWindowsHook(HHOOK hook);
