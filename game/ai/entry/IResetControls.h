#pragma once
// What the reset-controls entries read of a reset statement (BAPAResetControls implements it): one input to
// release, or the groups of inputs (movement, look, buttons) to release. The entries read their statement
// through statementAs with this interface, so that any other class fails.
namespace quor::gw::ai {

class IResetControls {
public:
    virtual bool hasSingleInput() const = 0;
    // The player input id of the single input.
    virtual int getInput() const = 0;
    virtual bool getResetMovement() const = 0;
    virtual bool getResetLook() const = 0;
    virtual bool getResetButtons() const = 0;

protected:
    ~IResetControls() = default;
};

}  // namespace quor::gw::ai
