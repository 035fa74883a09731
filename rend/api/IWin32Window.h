#pragma once
// The application window the renderer draws into: opened once with its title and size, full screen or not;
// message handlers see each message the window gets.
#include "core/IBase.h"

#include <cstdint>
#include <string>

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IWin32Window = 2352136957u;
inline constexpr unsigned int CID_Win32Window = 1196119294u;

class IWin32Window : public IBase {
public:
    static constexpr unsigned int IID = IID_IWin32Window;

    // Answers 1 when it consumed the message, else 0.
    using MessageHandler = int (*)(void* window, unsigned int message, std::uintptr_t firstParameter,
        std::intptr_t secondParameter);

    // False when the window could not be made.
    virtual bool open(const std::string& title, unsigned int width, unsigned int height, bool fullScreen,
        bool hideCursor, int iconResource) = 0;
    virtual void addMessageHandler(MessageHandler handler) = 0;
    virtual void removeMessageHandler(MessageHandler handler) = 0;
    // The native handle; null while the window is not open.
    virtual void* getHandle() = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void close() = 0;

protected:
    ~IWin32Window() = default;
};

}  // namespace quor::tal2::rend
