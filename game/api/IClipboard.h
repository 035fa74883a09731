#pragma once
// The system clipboard's text as the menus' edit boxes paste it. Null in a program without menus.
#include <string>

namespace quor::gw {

class IClipboard {
public:
    // The clipboard's text; empty when it holds none or cannot be opened.
    virtual std::string getClipboard() = 0;

protected:
    ~IClipboard() = default;
};

extern IClipboard* clipboard;

}  // namespace quor::gw
