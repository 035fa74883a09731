#pragma once
// The system clipboard's text for the edit boxes' paste (slot clipboard): plain or OEM text, read through the
// window system's clipboard calls, which tests replace. The clipboard keeps its text: a paste is no cut.
#include "game/api/IClipboard.h"

#include <string>

namespace quor::gw::menu {

struct ClipboardCalls {
    int (*open)(void* window);
    int (*close)();
    int (*isFormatAvailable)(unsigned int format);
    void* (*getData)(unsigned int format);
};

// The platform's calls.
ClipboardCalls systemClipboardCalls();

class MenuClipboard : public IClipboard {
public:
    static constexpr unsigned int kText = 1;
    static constexpr unsigned int kOemText = 7;

    MenuClipboard() : mCalls(systemClipboardCalls()) {}
    explicit MenuClipboard(const ClipboardCalls& calls) : mCalls(calls) {}
    // Empty when the clipboard does not open or holds no text.
    std::string getClipboard() override;

private:
    ClipboardCalls mCalls;
};

}  // namespace quor::gw::menu
