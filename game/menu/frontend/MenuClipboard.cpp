/*
 * Fetches the clipboard's text through a table of four function pointers, called in a fixed order:
 * open, ask for a format, get the data, close.
 */
#include "game/menu/frontend/MenuClipboard.h"

#include "platform/mac/client/Window.h"

namespace quor::gw::menu {

ClipboardCalls systemClipboardCalls() {
    return {[](void* window) -> int { return OpenClipboard(static_cast<HWND>(window)); },
        []() -> int { return CloseClipboard(); },
        [](unsigned int format) -> int { return IsClipboardFormatAvailable(format); },
        [](unsigned int format) { return GetClipboardData(format); }};
}

std::string MenuClipboard::getClipboard() {
    std::string text;
    // A failed open returns without the close, which belongs only to a successful open.
    if (!mCalls.open(nullptr))
        return text;
    // Either format is enough, but the data is asked for as kText in both cases. A null answer
    // leaves the text empty, and the copy is made before the close, while the data may still be
    // read.
    if (mCalls.isFormatAvailable(kText) || mCalls.isFormatAvailable(kOemText))
        if (const char* data = static_cast<const char*>(mCalls.getData(kText)))
            text = data;
    // Closed without emptying it, so the text stays for the next paste.
    mCalls.close();
    return text;
}

}  // namespace quor::gw::menu
