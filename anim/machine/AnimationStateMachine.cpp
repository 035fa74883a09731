#include "anim/machine/AnimationStateMachine.h"

#include "core/Debug.h"
#include "io/console/Console.h"

namespace quor::anim {

namespace {

std::unique_ptr<AnimationStateMachine> sActiveMachine;
unsigned int sMachinesMade = 0;

}  // namespace

AnimationStateMachine::AnimationStateMachine() : mSerial(++sMachinesMade) {
    for (int& state : mSpeakConnectionStates)
        state = -1;
}

AnimationStateMachine::~AnimationStateMachine() = default;

void AnimationStateMachine::init() {
    sActiveMachine.reset();
    sActiveMachine = std::make_unique<AnimationStateMachine>();
}

void AnimationStateMachine::discard() { sActiveMachine.reset(); }

AnimationStateMachine* AnimationStateMachine::getActiveAnimationStateMachine() { return sActiveMachine.get(); }

AnimationState* AnimationStateMachine::getActiveAnimationState() {
    return sActiveMachine ? sActiveMachine->getActiveState() : nullptr;
}

void AnimationStateMachine::createState(const std::string& name) {
    if (mStateNames.count(name))
        tal2::debugError() << "createState. State already exists:" << name;
    const int number = static_cast<int>(mStates.size());
    mStateNames.emplace(name, number);
    mStates.push_back(std::make_unique<AnimationState>(this, number, name));
    mActiveState = mStates.back().get();
}

void AnimationStateMachine::setActiveState(const std::string& name) {
    for (const std::unique_ptr<AnimationState>& state : mStates) {
        if (state->getName() == name) {
            mActiveState = state.get();
            return;
        }
    }
    const std::string& workingPath = tal2::io::mainConsole ? tal2::io::mainConsole->getWorkingPath() : std::string();
    if (!workingPath.empty())
        tal2::debugError() << workingPath << " state not found: " << name;
}

AnimationState* AnimationStateMachine::getState(int number) const {
    if (number < 0 || number >= static_cast<int>(mStates.size()))
        return nullptr;
    return mStates[static_cast<std::size_t>(number)].get();
}

AnimationState* AnimationStateMachine::getActiveState() const { return mStates.empty() ? nullptr : mActiveState; }

int AnimationStateMachine::findState(const std::string& name, bool) const {
    auto found = mStateNames.find(name);
    return found != mStateNames.end() ? found->second : -1;
}

void AnimationStateMachine::addSpeakConnectionSymbol(const std::string& symbol) {
    const int c = static_cast<signed char>(symbol.c_str()[0]);
    if (c < 0 || c > 255) {
        tal2::debugError() << "addSpeakConnectionSymbol not found:" << symbol;
        return;
    }
    if (mStates.empty()) {
        tal2::debugError() << "addSpeakConnectionSymbol no active state for symbol:" << symbol;
        return;
    }
    mSpeakConnectionStates[c] = static_cast<int>(mStates.size()) - 1;
}

int AnimationStateMachine::getSpeakConnectionState(int c) const {
    return c >= 0 && c < 256 ? mSpeakConnectionStates[c] : 0;
}

void AnimationStateMachine::setAnimationSpeed(const std::string& name, float thirdPerson, float firstPerson) {
    AnimationState* state = getState(findState(name));
    if (!state)
        return;
    constexpr float kUnchanged = 4711.0f;
    state->mSpeedChanged = true;
    if (thirdPerson != kUnchanged && state->getAnimationCount() > 0)
        state->mAnimations[0].mSpeed = thirdPerson;
    if (firstPerson != kUnchanged && state->getAnimationCount() > 1)
        state->mAnimations[1].mSpeed = firstPerson;
}

void AnimationStateMachine::set3pAnimationSpeed(const std::string& name, float speed) {
    setAnimationSpeed(name, speed, 4711.0f);
}

void AnimationStateMachine::set1pAnimationSpeed(const std::string& name, float speed) {
    setAnimationSpeed(name, 4711.0f, speed);
}

void AnimationStateMachine::saveAll(const std::string& path) {
    tal2::debugError() << "AnimationStateMachine.saveAll " << path
                       << ": saving the animation state machine is not supported";
}

}  // namespace quor::anim
