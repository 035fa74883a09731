/*
 * Fills the call table with the platform layer's functions and points win32Calls at it, so callers
 * reach the host until the pointer is set to another table.
 */
#include "rend/window/Win32Calls.h"

#include "platform/mac/Kernel.h"
#include "platform/mac/client/Gdi.h"
#include "platform/mac/client/Paint.h"
#include "platform/mac/client/ScreenQueries.h"

namespace quor::tal2::rend {

namespace {

void* createSolidBrush(DWORD colour) { return CreateSolidBrush(colour); }
void* loadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }

// Entries are matched by position, so their order must follow the fields of Win32Calls.
const Win32Calls kHostCalls{SystemParametersInfoA, GetModuleHandleA, loadIcon, LoadCursorA, createSolidBrush,
    RegisterClassExA, CreateWindowExA, GetSystemMetrics, SetCursor_Win32, ShowCursor_Win32, ShowWindow_Win32,
    SetForegroundWindow, UpdateWindow, DestroyWindow, SetFocus, PostQuitMessage, DefWindowProcA, OutputDebugStringA};

}  // namespace

const Win32Calls* win32Calls = &kHostCalls;

}  // namespace quor::tal2::rend
