/*
 * Stores which controls to reset, as three group flags or one input, for others to read through
 * the getters.
 */
#include "game/ai/plan/BAPAResetControls.h"

namespace quor::gw::ai {

constinit MemoryPool BAPAResetControls::s_pool(sizeof(BAPAResetControls), 10);

namespace {

// Inputs run from 0 to 54; anything outside the 64-bit mask has no bit.
std::uint64_t inputBit(int input) { return input >= 0 && input < 64 ? std::uint64_t(1) << input : 0; }

}  // namespace

BAPAResetControls::BAPAResetControls(bool resetMovement, bool resetLook, bool resetButtons, int behaviourId)
    : BAPAction(behaviourId), mResetMovement(resetMovement), mResetLook(resetLook), mResetButtons(resetButtons),
      mInput(0) {}

BAPAResetControls::BAPAResetControls(int input, int behaviourId)
    : BAPAction(behaviourId), mResetMovement(false), mResetLook(false), mResetButtons(false), mInput(input) {
    // Input 3 gives mask 8. Input 0 gives 1, which lets hasSingleInput tell it from the flag form,
    // where mInput is also 0. An input outside the mask leaves no bit, so hasSingleInput is then
    // false.
    controls = inputBit(input);
}

bool BAPAResetControls::execute(Bot*, bool& ok, bool& finished) {
    ok = true;
    finished = true;
    return true;
}

}  // namespace quor::gw::ai
