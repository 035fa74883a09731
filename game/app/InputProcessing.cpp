#include "game/app/InputProcessing.h"

#include "game/app/Setup.h"

namespace quor::gw {

InputProcessing::InputProcessing(Setup& setup) : mSetup(setup) {}

InputProcessing::~InputProcessing() = default;

bool InputProcessing::createThreadedInput(float rate, int ringSize) {
    mThreadedInput = std::make_unique<ThreadedInput>(rate, ringSize);
    if (mThreadedInput->hasRing())
        return true;
    mThreadedInput.reset();
    return false;
}

bool InputProcessing::setPlayerControlMap(const std::string& name, int playerIndex) {
    return mThreadedInput && mThreadedInput->setPlayerControlMap(name, playerIndex);
}

void InputProcessing::catchUp() {
    if (mThreadedInput)
        mThreadedInput->catchUp();
}

}  // namespace quor::gw
