/*
 * Owns the threaded input sampler and forwards calls to it. The sampler is null until
 * createThreadedInput succeeds, so each forwarding method checks for it first.
 */
#include "game/app/InputProcessing.h"

namespace quor::gw {

InputProcessing::InputProcessing(const SetupPartsInUse& parts, SetupMode& mode, SetupRenderSettings& renderSettings,
    const LocalPlayers& players)
    : mParts(parts), mMode(mode), mRenderSettings(renderSettings), mPlayers(players) {}

InputProcessing::~InputProcessing() = default;

bool InputProcessing::createThreadedInput(float rate, int ringSize) {
    mThreadedInput = std::make_unique<ThreadedInput>(rate, ringSize);
    if (mThreadedInput->hasRing())
        return true;
    // A sampler without its ring is discarded, so a stored one had its ring when it was made.
    mThreadedInput.reset();
    return false;
}

bool InputProcessing::getThreadedInputTime(float& time) const {
    // Without a sampler the caller's `time` is left untouched.
    if (mThreadedInput)
        time = mThreadedInput->getTime();
    return mThreadedInput != nullptr;
}

bool InputProcessing::setPlayerControlMap(const std::string& name, int playerIndex) {
    return mThreadedInput && mThreadedInput->setPlayerControlMap(name, playerIndex);
}

void InputProcessing::catchUp() {
    if (mThreadedInput)
        mThreadedInput->catchUp();
}

}  // namespace quor::gw
