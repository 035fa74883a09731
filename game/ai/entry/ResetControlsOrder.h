#pragma once
// What the reset-controls entries read of a reset statement: one input to release, or the groups of inputs
// (movement, look, buttons) to release.
namespace quor::gw::ai {

class ResetControlsOrder {
public:
    virtual ~ResetControlsOrder() = default;
    virtual bool hasSingleInput() = 0;
    // The player input id of the single input.
    virtual int getInput() = 0;
    virtual bool getResetMovement() = 0;
    virtual bool getResetLook() = 0;
    virtual bool getResetActions() = 0;
};

}  // namespace quor::gw::ai
