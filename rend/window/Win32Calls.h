#pragma once
// The Win32 calls the output window makes, as one table: the host's by default, a recording one in tests.
// A null entry is skipped.
#include "platform/mac/WinUser.h"
#include "platform/mac/client/Window.h"

namespace quor::tal2::rend {

struct Win32Calls {
    BOOL (*systemParametersInfo)(UINT action, UINT uParam, void* pv, UINT flags);
    HMODULE (*getModuleHandle)(LPCSTR name);
    void* (*loadIcon)(HINSTANCE instance, LPCSTR name);
    HCURSOR (*loadCursor)(HINSTANCE instance, LPCSTR name);
    void* (*createSolidBrush)(DWORD colour);
    WORD (*registerClassEx)(const WNDCLASSEXA* windowClass);
    HWND(*createWindowEx)
    (DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
        void* menu, HINSTANCE instance, void* param);
    int (*getSystemMetrics)(int index);
    HCURSOR (*setCursor)(HCURSOR cursor);
    int (*showCursor)(BOOL show);
    BOOL (*showWindow)(HWND window, int command);
    BOOL (*setForegroundWindow)(HWND window);
    BOOL (*updateWindow)(HWND window);
    BOOL (*destroyWindow)(HWND window);
    HWND (*setFocus)(HWND window);
    void (*postQuitMessage)(int exitCode);
    LRESULT (*defWindowProc)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // One line of debug output (shader file errors).
    void (*outputDebugString)(LPCSTR text);
};

// The table the window calls through.
extern const Win32Calls* win32Calls;

}  // namespace quor::tal2::rend
