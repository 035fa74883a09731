/*
 * Writes text straight onto a window through GDI: acquire takes the window's device context,
 * prepare sets its colours and blackens the text area, and release hands it back. prepare and
 * textOut use the stored context as it is, so they belong between a successful acquire and its
 * release.
 */
#include "game/view/TextModeContext.h"

#include "core/Debug.h"
#include "platform/mac/client/Paint.h"

namespace quor::gw {

using namespace quor::tal2;

namespace {

// Made once for the program's life and never released.
bool gFontFirstUse = true;
HFONT gFont = nullptr;

HDC contextOf(void* context) { return static_cast<HDC>(context); }

void selectFont(HDC context) {
    if (gFont && !SelectObject(context, gFont))
        debugError() << "Failed to selectobject";
}

}  // namespace

bool TextModeContext::acquire(void* windowHandle) {
    if (mHeld)
        return true;
    mWindow = windowHandle;
    HDC context = GetWindowDC(static_cast<HWND>(windowHandle));
    mContext = context;
    if (!context) {
        mHeld = false;
        return false;
    }
    if (gFontFirstUse) {
        // Cleared before the attempt, so a font that could not be made is not tried again;
        // selectFont then leaves the context's own font in place.
        gFontFirstUse = false;
        gFont = CreateFontA(12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "courier new");
        if (!gFont)
            debugError() << "Failed to bind font";
        else
            selectFont(context);
    }
    GetClientRect(static_cast<HWND>(windowHandle), &mRectangle);
    // Only the left and top edges move: a 640 by 480 client area becomes 8, 30 to 640, 480.
    mRectangle.left += 8;
    mRectangle.top += 30;
    mHeld = true;
    return true;
}

void TextModeContext::release() {
    if (mHeld)
        ReleaseDC(static_cast<HWND>(mWindow), contextOf(mContext));
    mHeld = false;
}

void TextModeContext::prepare() {
    HDC context = contextOf(mContext);
    selectFont(context);
    SetBkMode(context, OPAQUE);
    SetBkColor(context, RGB(0, 0, 0));
    SetTextColor(context, RGB(255, 255, 255));
    FillRect(context, &mRectangle, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

void TextModeContext::textOut(int x, int y, const std::string& text) {
    TextOutA(contextOf(mContext), x, y, text.c_str(), static_cast<int>(text.size()));
}

}  // namespace quor::gw
