// No window hands out a device context here, so every drawing call meets a missing context and fails.
#include "platform/mac/client/Gdi.h"

HDC GetWindowDC(HWND) { return nullptr; }

int ReleaseDC(HWND, HDC context) { return context ? 1 : 0; }

HFONT CreateFontA(int, int, int, int, int, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, LPCSTR) {
    return nullptr;
}

HGDIOBJ SelectObject(HDC, HGDIOBJ) { return nullptr; }

int SetBkMode(HDC, int) { return 0; }

COLORREF SetBkColor(HDC, COLORREF) { return CLR_INVALID; }

COLORREF SetTextColor(HDC, COLORREF) { return CLR_INVALID; }

HGDIOBJ GetStockObject(int) { return nullptr; }

int FillRect(HDC, const RECT*, HBRUSH) { return 0; }

BOOL TextOutA(HDC, int, int, LPCSTR, int) { return FALSE; }

BOOL GetClientRect(HWND, RECT* rectangle) {
    if (rectangle)
        *rectangle = RECT{0, 0, 0, 0};
    return FALSE;
}
