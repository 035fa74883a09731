/*
 * Carries out the Win32 drawing calls on the port behind a device context. The Create calls hand
 * out new objects holding one reference, and SelectObject lets each object place itself in the
 * context. FillRect and TextOutA make the port current and change its foreground colour only until
 * they return.
 */
#include "platform/mac/client/Gdi.h"

#include "platform/mac/client/FontMetrics.h"
#include "platform/mac/client/GdiObjects.h"

#include <string>

namespace {

// The port's foreground colour for the length of one drawing call.
class ForeColorScope {
public:
    ForeColorScope(GrafPort* port, const RGBColor& colour) : mPort(port), mPrevious(port->foreColor) {
        port->foreColor = colour;
    }
    ~ForeColorScope() { mPort->foreColor = mPrevious; }
    ForeColorScope(const ForeColorScope&) = delete;
    ForeColorScope& operator=(const ForeColorScope&) = delete;

private:
    GrafPort* mPort;
    RGBColor mPrevious;
};

constexpr double kStrikeOutHeight = 0.4;

}  // namespace

HDC GetWindowDC(HWND) { return nullptr; }

HFONT CreateFontA(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD, DWORD,
    DWORD, DWORD, DWORD, LPCSTR face) {
    return new HFONT_Mac(height, weight, italic != 0, underline != 0, strikeOut != 0, face);
}

HBRUSH CreateSolidBrush(COLORREF colour) { return new HBRUSH_Mac(kBlackPattern, Win2MacColor(colour)); }

// StockObject adds no reference, so one is added here; the caller's later Delete then leaves the
// shared object's own reference standing.
HGDIOBJ GetStockObject(int object) {
    HGDIOBJ_Mac* stock = StockObject(object);
    if (stock)
        stock->AddRef();
    return stock;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object) {
    if (!context || !object)
        return nullptr;
    return object->SelectObject(context);
}

// No mode changes how text is drawn: TRANSPARENT is answered with OPAQUE as the previous mode.
int SetBkMode(HDC context, int mode) { return context && mode == TRANSPARENT ? OPAQUE : 0; }

COLORREF SetBkColor(HDC context, COLORREF colour) {
    if (!context || !context->port())
        return CLR_INVALID;
    GrafPort* port = context->port();
    const COLORREF previous = Mac2WinColor(port->backColor);
    port->backColor = Win2MacColor(colour);
    return previous;
}

COLORREF SetTextColor(HDC context, COLORREF colour) {
    if (!context)
        return 0;
    const COLORREF previous = context->GetCurrentTextColor();
    context->SetCurrentTextColor(colour);
    return previous;
}

// HBRUSH and HFONT are the same pointer type, so the cast is what turns away a font or pen passed
// as a brush. Clear bits of the pattern take the port's background colour.
int FillRect(HDC context, const RECT* rectangle, HBRUSH brush) {
    auto* fill = dynamic_cast<HBRUSH_Mac*>(brush);
    if (!context || !rectangle || !fill)
        return FALSE;
    PortScope scope(context->port());
    ForeColorScope colour(context->port(), fill->colour());
    context->port()->fillRect(Win2MacRect(*rectangle), fill->pattern());
    return TRUE;
}

BOOL TextOutA(HDC context, int x, int y, LPCSTR text, int length) {
    if (!context)
        return FALSE;
    GrafPort* port = context->port();
    PortScope scope(port);
    ForeColorScope colour(port, Win2MacColor(context->GetCurrentTextColor()));
    HFONT_Mac* font = context->GetCurrentFont();
    // The metrics come from the port's text fields, which selecting a font sets. With Arial at 12
    // and y 100, the ascent 11 puts the baseline at 111, five characters of 7 are 35 wide, and a
    // strike-out line lies 4 higher, at 107.
    const FontInfo info = GetFontInfo(port->textFont, port->textSize);
    const std::string run = text && length > 0 ? std::string(text, static_cast<std::size_t>(length)) : std::string();
    const int baseline = y + info.ascent;
    const int width = info.advance * static_cast<int>(run.size());
    const bool strikeOut = font->strikeOut();
    const int strikeY = strikeOut ? baseline - static_cast<int>(kStrikeOutHeight * font->size()) : baseline;
    if (strikeOut)
        port->drawLine(x, x + width, strikeY);
    // Logged inside the colour scope, so foreColor is the text colour here. A null text or a
    // length of 0 or less is logged as an empty run.
    port->logText(TextRun{x, baseline, width, run, port->foreColor, port->textFont, port->textSize, port->textFace,
        strikeOut, strikeY});
    return TRUE;
}
