#pragma once
// Resets the bot's controls: either the groups its three flags choose (movement axes, look axes, buttons)
// or one single input. The reset entries of the vehicles do the resetting; its own execute only succeeds.
#include "game/ai/plan/PlaneReads.h"
#include "game/ai/plan/BAPStatement.h"

namespace quor::gw::ai {

class BAPAResetControls : public BAPAction, public IControlsReset {
public:
    // The flag form: input 0, no controls.
    BAPAResetControls(bool resetMovement, bool resetLook, bool resetButtons, int behaviourId);
    // The single-input form: the controls are the input's bit alone.
    BAPAResetControls(int input, int behaviourId);

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTResetControls; }
    bool hasDefault() override { return false; }

    bool hasSingleInput() const override { return controls != 0; }
    int getInput() const override { return mInput; }
    bool getResetMovement() const override { return mResetMovement; }
    bool getResetLook() const override { return mResetLook; }
    bool getResetButtons() const override { return mResetButtons; }

    TARVOS_AI_POOLED;

private:
    bool mResetMovement;
    bool mResetLook;
    bool mResetButtons;
    int mInput;
};

}  // namespace quor::gw::ai
