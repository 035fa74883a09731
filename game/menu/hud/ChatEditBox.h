#pragma once
// What the chat line asks of its two edit boxes ("Chat/SayAllData", "Chat/SayTeamData"): the edit box widget
// answers it, and the root menu hands the chat line the two it publishes.
namespace quor::gw {

class IChatEditBox {
public:
    // Locked, the box has the focus without the focus lock.
    virtual void setLocked(bool locked) = 0;
    // The edit box's buttons: Leftwards 5, Rightwards 7, Backspace 15.
    virtual void buttonPress(int button) = 0;
    virtual void unicodePress(unsigned char character) = 0;
    virtual void clear() = 0;

protected:
    ~IChatEditBox() = default;
};

}  // namespace quor::gw
