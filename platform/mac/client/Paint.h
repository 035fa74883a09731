#pragma once
// Painting a window: its device context, the paint bracket over its update region, the client rectangle, and
// the update events the pump makes while a window's region is pending. The window system's expose and resize
// events set a window's region; EndPaint clears it.
#include "platform/host/Display.h"
#include "platform/mac/WinUser.h"
#include "platform/mac/client/Gdi.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};

// A window's icon: no image, the instance it was asked for.
struct HICON_Mac {
    HINSTANCE instance;
    int kind;
};
using HICON = HICON_Mac*;

extern "C" {
// The window's context (null: the screen's), with one more reference; null for a window that is not live.
HDC GetDC(HWND window);
// Releases one reference of the context; 0 for none and for a context only the shell still holds (a window's or
// the screen's), else 1.
int ReleaseDC(HWND window, HDC context);
// The window's context, null for a window without a port or while another paint is in progress. The paint
// record (when given) gets the context and the whole port as its rectangle. Both handles stay the window's:
// EndPaint gives back the references BeginPaint took.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
// Ends the paint and clears the window's update region; TRUE.
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// WM_PAINT now when the window's update region is not empty; FALSE for a window that is not live.
BOOL UpdateWindow(HWND window);
// (0, 0, port width, port height); FALSE for null arguments (last error 87) or a window without a port.
BOOL GetClientRect(HWND window, RECT* rectangle);
// One record per instance, kept for the process: no icon is loaded.
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
}

// The window system exposed or resized a host window: the emulated window on it needs painting.
void InvalidateHostWindow(tarvos::host::WindowId window);
// The update event of the frontmost window whose region is pending (message: its host window); false for none.
bool CheckUpdate(EventRecord& event);
