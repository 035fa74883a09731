#pragma once
// What the chat line asks of its two edit boxes ("Chat/SayAllData", "Chat/SayTeamData"), and its form over the
// edit data it publishes for them.
namespace quor::vyne {
class GwEditData;
class System;
}  // namespace quor::vyne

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

// The edit data's current box (nothing without a data or a box).
class EditDataChatBox final : public IChatEditBox {
public:
    explicit EditDataChatBox(vyne::System& system) : mSystem(system) {}
    void setData(vyne::GwEditData* data) { mData = data; }
    vyne::GwEditData* data() const { return mData; }
    void setLocked(bool locked) override;
    void buttonPress(int button) override;
    void unicodePress(unsigned char character) override;
    void clear() override;

private:
    vyne::System& mSystem;
    vyne::GwEditData* mData = nullptr;
};

}  // namespace quor::gw
