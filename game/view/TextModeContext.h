#pragma once
// The window's device context that the console and the statistics are written into as text while the
// game application does not render (dedicated mode): held for one frame at a time, with a bold 12-pixel
// Courier font made at the first acquisition of the program's life. The porting shell hands out no device
// context for a window, so on this platform it is never held and nothing is written.
#include "platform/mac/Win32Types.h"

#include <string>

namespace quor::gw {

class TextModeContext {
public:
    // True when the context is held (already, or acquired now from the window).
    bool acquire(void* windowHandle);
    void release();
    bool held() const { return mHeld; }
    // Selects the font, makes the background opaque black and the text white, and clears the text area.
    void prepare();
    // One line at the position within the window.
    void textOut(int x, int y, const std::string& text);

private:
    void* mWindow = nullptr;
    void* mContext = nullptr;
    // The window's client area without its top 30 and left 8 pixels.
    tagRECT mRectangle{};
    bool mHeld = false;
};

}  // namespace quor::gw
