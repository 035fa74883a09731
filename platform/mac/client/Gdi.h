#pragma once
// The Win32 drawing calls, as the text-mode console and statistics make them: a device context draws into
// its port's in-memory surface (GdiPort.h). Text is placed and logged in the port, not drawn. GetWindowDC
// answers none; each call made without a context fails as Win32 does.
#include "platform/mac/Win32Types.h"

class HDC_Mac;
using HDC = HDC_Mac*;
class HGDIOBJ_Mac;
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
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int FW_BOLD = 700;
constexpr DWORD DEFAULT_CHARSET = 1;

// Always none here; a window's own context comes from GetDC (Paint.h).
HDC GetWindowDC(HWND window);
// Height, weight, italic, underline, strike-out and face name make the font; the rest are not looked at.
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
// The shared stock object with one more reference; null for a kind that has none.
HGDIOBJ GetStockObject(int object);
HBRUSH CreateSolidBrush(COLORREF colour);
// TRUE; draws no glyphs.
int FillRect(HDC context, const RECT* rectangle, HBRUSH brush);
BOOL TextOutA(HDC context, int x, int y, LPCSTR text, int length);
