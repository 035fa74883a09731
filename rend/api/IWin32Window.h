#pragma once
// The application window the renderer draws into: opened once with its title and size, full screen or not;
// message handlers see each message the window gets.
#include "core/IBase.h"

#include <cstdint>
#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IWindow = 500025;
inline constexpr unsigned int IID_IWin32Window = 2352136957u;
inline constexpr unsigned int CID_Win32Window = 1196119294u;

class IWindow : public IBase {
public:
    static constexpr unsigned int IID = IID_IWindow;

    // Closes an open window first; false when the window could not be made. An icon of -1 is the
    // application's standard icon.
    virtual bool open(const std::string& title, unsigned int width, unsigned int height, bool fullScreen,
        bool hideCursor, int iconResource) = 0;
    virtual bool isOpen() = 0;
    virtual bool hasFocus() = 0;
    virtual const std::string& getTitle() = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual bool update() = 0;
    // Posts a quit and destroys the window, which ends the main loop.
    virtual void close() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool getVisible() = 0;
    virtual void setHideCursor(bool hide) = 0;
    virtual bool getHideCursor() = 0;

protected:
    ~IWindow() = default;
};

class IWin32Window : public IWindow {
public:
    static constexpr unsigned int IID = IID_IWin32Window;
    using BaseInterface = IWindow;

    // Sees every message but WM_NCHITTEST, after the window acted on it; its answer is not used.
    using MessageHandler = int (*)(void* window, unsigned int message, std::uintptr_t firstParameter,
        std::intptr_t secondParameter);

    // The native handle; null while the window is not open.
    virtual void* getHandle() = 0;
    virtual void addMessageHandler(MessageHandler handler) = 0;
    // Removes every entry of the handler.
    virtual void removeMessageHandler(MessageHandler handler) = 0;

protected:
    ~IWin32Window() = default;
};

}  // namespace quor::tal2::rend
