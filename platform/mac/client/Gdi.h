#pragma once
// The Win32 drawing calls on a window's device context, as the text-mode console and statistics make them.
// This platform has no device context for a window: GetWindowDC answers none, so nothing ever draws through
// them; each call made without a context fails as Win32 does.
#include "platform/mac/Win32Types.h"

struct HDC_Mac;
using HDC = HDC_Mac*;
struct HGDIOBJ_Mac;
using HGDIOBJ = HGDIOBJ_Mac*;
using HFONT = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using COLORREF = DWORD;

// Red in the lowest byte.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) {
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 | static_cast<COLORREF>(blue) << 16;
}

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int BLACK_BRUSH = 4;
constexpr int FW_BOLD = 700;
constexpr DWORD DEFAULT_CHARSET = 1;

// Always none here.
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC context);
// None without a context to make it for.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
    DWORD strikeOut, DWORD charSet, DWORD outputPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
    LPCSTR face);
// The object selected before; none on failure.
HGDIOBJ SelectObject(HDC context, HGDIOBJ object);
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// The previous mode (0 on failure) or colour (CLR_INVALID on failure).
int SetBkMode(HDC context, int mode);
COLORREF SetBkColor(HDC context, COLORREF colour);
COLORREF SetTextColor(HDC context, COLORREF colour);
HGDIOBJ GetStockObject(int object);
int FillRect(HDC context, const RECT* rectangle, HBRUSH brush);
BOOL TextOutA(HDC context, int x, int y, LPCSTR text, int length);
// The client area from (0, 0); FALSE, with an empty rectangle, for a window the shell draws no client area of.
BOOL GetClientRect(HWND window, RECT* rectangle);
