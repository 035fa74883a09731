#pragma once
// The output window over the Win32 calls: it makes and shows the window, and its window procedure turns a few
// messages into quit requests, focus tracking and cursor hiding before it hands every message to the
// registered handlers. Only one exists at a time; the window procedure works on the one in win32Window.
#include "core/RefCounted.h"
#include "rend/api/IWin32Window.h"
#include "rend/window/Win32Calls.h"

#include <vector>

namespace quor::tal2::rend {

class Win32Window : public RefCounted<IWin32Window> {
public:
    Win32Window();

    bool open(const std::string& title, unsigned int width, unsigned int height, bool fullScreen, bool hideCursor,
        int iconResource) override;
    bool isOpen() override { return mHandle != nullptr; }
    bool hasFocus() override { return mHasFocus; }
    const std::string& getTitle() override { return mTitle; }
    int getWidth() override { return mWidth; }
    int getHeight() override { return mHeight; }
    bool update() override { return true; }
    void close() override;
    void setVisible(bool visible) override;
    bool getVisible() override { return mVisible; }
    void setHideCursor(bool hide) override { mHideCursor = hide; }
    bool getHideCursor() override { return mHideCursor; }
    void* getHandle() override { return mHandle; }
    void addMessageHandler(MessageHandler handler) override { mHandlers.push_back(handler); }
    void removeMessageHandler(MessageHandler handler) override;

    static LRESULT WndProc(HWND window, UINT message, WPARAM first, LPARAM second);

private:
    ~Win32Window() override;

    bool registerClass(int iconResource);
    // The quit request, the focus and the cursor; whether the message counts as handled.
    bool act(HWND window, UINT message, WPARAM first);

    std::vector<MessageHandler> mHandlers;
    HWND mHandle = nullptr;
    std::string mTitle;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasFocus = false;
    bool mVisible = true;
    bool mHideCursor = false;
};

// The window object while it exists.
extern Win32Window* win32Window;

}  // namespace quor::tal2::rend
