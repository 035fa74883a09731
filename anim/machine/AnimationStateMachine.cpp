/*
 * Owns the animation states, finds them by name or number and carries out the script commands that
 * create, copy and tune them. A single machine is active at a time, and pointers to its states die
 * with it. A state's number is its position in mStates, and mStateNames maps names to these
 * numbers, so a state may only be removed from the end. createState makes the new state the active
 * one; copyState clones the active state under a changed name. Tuned speeds are written out as
 * console commands that set them again.
 */
#include "anim/machine/AnimationStateMachine.h"

#include "core/Debug.h"
#include "core/ScriptArg.h"
#include "core/StringHelpers.h"
#include "io/api/GamePath.h"
#include "io/api/Console.h"
#include "io/file/File.h"

namespace quor::anim {

namespace {

std::unique_ptr<AnimationStateMachine> sActiveMachine;
// Raised before use, so serials start at 1 and a machine made by a later init can be told from the
// one before.
unsigned int sMachinesMade = 0;

// Replaces every from in text by to, left to right, going on after each inserted text; nothing when the
// text, from or to is empty or from equals to. True when something was replaced.
bool replaceSubString(std::string& text, const std::string& from, const std::string& to) {
    // An empty from would match at every position, and the loop below would never end.
    if (text.empty() || from.empty() || to.empty() || from == to)
        return false;
    bool replaced = false;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Skips the inserted text, which may itself contain from: replacing a by aa in aba gives
        // aabaa and stops.
        at += to.size();
        replaced = true;
    }
    return replaced;
}

}  // namespace

AnimationStateMachine::AnimationStateMachine() : mSerial(++sMachinesMade) {
    // No symbol has a state yet; -1 cannot be mistaken for state 0.
    for (int& state : mSpeakConnectionStates)
        state = -1;
}

AnimationStateMachine::~AnimationStateMachine() = default;

void AnimationStateMachine::init() {
    // The old machine goes before the new one is built, so init never has both alive. State
    // pointers taken from the old one are invalid from here on.
    sActiveMachine.reset();
    sActiveMachine = std::make_unique<AnimationStateMachine>();
}

void AnimationStateMachine::discard() { sActiveMachine.reset(); }

AnimationStateMachine* AnimationStateMachine::getActiveAnimationStateMachine() { return sActiveMachine.get(); }

AnimationState* AnimationStateMachine::getActiveAnimationState() {
    return sActiveMachine ? sActiveMachine->getActiveState() : nullptr;
}

// A name in use is reported, but the state is still made. emplace leaves the name with the earlier
// number, so findState keeps giving the earlier state.
void AnimationStateMachine::createState(const std::string& name) {
    if (mStateNames.count(name))
        tal2::debugError() << "createState. State already exists:" << name;
    const int number = static_cast<int>(mStates.size());
    mStateNames.emplace(name, number);
    // States are held by pointer, so mActiveState and the source in copyState stay valid when the
    // vector grows.
    mStates.push_back(std::make_unique<AnimationState>(this, number, name));
    mActiveState = mStates.back().get();
}

// With an unknown name the active state stays as it was, and the error is logged only when the
// console has a working path.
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
    // Only the first character counts. Through signed char a byte of 128 or more turns negative,
    // 200 becoming -56, and is refused, which leaves 0 to 127.
    const int c = static_cast<signed char>(symbol.c_str()[0]);
    if (c < 0 || c > 255) {
        tal2::debugError() << "addSpeakConnectionSymbol not found:" << symbol;
        return;
    }
    if (mStates.empty()) {
        tal2::debugError() << "addSpeakConnectionSymbol no active state for symbol:" << symbol;
        return;
    }
    // Links the state created last, which need not be the one setActiveState chose.
    mSpeakConnectionStates[c] = static_cast<int>(mStates.size()) - 1;
}

int AnimationStateMachine::getSpeakConnectionState(int c) const {
    return c >= 0 && c < 256 ? mSpeakConnectionStates[c] : 0;
}

void AnimationStateMachine::setAnimationSpeed(const std::string& name, float thirdPerson, float firstPerson) {
    AnimationState* state = getState(findState(name));
    if (!state)
        return;
    // Marks a speed to leave alone, which is how set3pAnimationSpeed and set1pAnimationSpeed
    // change one slot without touching the other.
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

// Clones the active state under its name with from replaced by to: from Old and to New turn
// Ub_RunOld into Ub_RunNew. Nothing happens when the name does not contain from or the new name is
// taken.
void AnimationStateMachine::copyState(std::string to, const std::string& from, const std::string& to0, float speed0,
    const std::string& to1, float speed1) {
    AnimationState* source = getActiveState();
    if (from == to || !source)
        return;
    std::string name = source->getName();
    if (!replaceSubString(name, from, to) || findState(name) >= 0)
        return;
    createState(name);
    AnimationState* copy = mStates.back().get();
    copy->copyStateData(source);
    // A target such as Ub_IdleOld becomes Ub_IdleNew, so copied states lead to each other, while
    // names without from go on leading to the shared states.
    for (AnimationState::TransitionInfo& t : copy->mTransitions)
        replaceSubString(t.mTargetName, from, to);
    for (AnimationState::CompoundStateInfo& idle : copy->mIdles)
        replaceSubString(idle.mName, from, to);
    replaceSubString(copy->mReturnToStateName, from, to);
    replaceSubString(copy->mWhenDoneStateName, from, to);
    for (std::string& other : copy->mOtherStateNames)
        replaceSubString(other, from, to);

    const std::vector<AnimationState::AnimationInfo> animations = source->getAnimations();
    // A lone clip takes to1 and speed1, unless the new name begins with ub_ in upper or lower
    // case; then it takes to0 and speed0.
    const bool onlyOne = animations.size() == 1 && !tal2::equalsIgnoreCase(name, "ub_", 3);
    for (std::size_t slot = 0; slot < animations.size() && slot < 2; ++slot) {
        const AnimationState::AnimationInfo& info = animations[slot];
        std::string path = info.mEntry ? info.mEntry->mName : std::string();
        float speed = 1.0f;
        if (onlyOne) {
            speed = speed1;
            replaceSubString(path, from, to1);
        } else {
            speed = slot == 0 ? speed0 : speed1;
            replaceSubString(path, from, slot == 0 ? to0 : to1);
        }
        // The renamed path came from a console line: it must stay inside the game's folders.
        const std::optional<tal2::io::GamePath> confined =
            path.empty() ? tal2::io::GamePath() : tal2::io::GamePath::confine(path);
        // A refused path leaves out just this clip; the copy stays if another one loads.
        if (!confined)
            continue;
        copy->addAnimation(*confined, speed, info.mLooping);
    }
    // A source that had no clips to begin with keeps its copy.
    if (copy->getAnimationCount() == 0 && !animations.empty()) {
        // None of the renamed clips loads: the copy goes again.
        auto entry = mStateNames.find(name);
        if (entry != mStateNames.end() && entry->second == copy->getIndex())
            mStateNames.erase(entry);
        // createState appended the copy, so this removes exactly that state and shifts no other
        // number. The copy pointer is dead afterwards, which is why the name is erased first.
        mStates.pop_back();
    }
    // createState made the copy active. Putting the source back lets a script copy it several
    // times in a row.
    mActiveState = source;
}

// Both clip paths get the same replacement as the state name, and the speeds passed on are the
// active state's current ones.
void AnimationStateMachine::copyState2(std::string to, const std::string& from) {
    AnimationState* source = getActiveState();
    const AnimationState::AnimationInfo* third = source ? source->getAnimation(0) : nullptr;
    const AnimationState::AnimationInfo* first = source ? source->getAnimation(1) : nullptr;
    copyState(to, from, to, third ? third->mSpeed : 0.0f, to, first ? first->mSpeed : 0.0f);
}

void AnimationStateMachine::writeAnimationSpeedChanges(const tal2::io::GamePath& path) {
    tal2::io::File file;
    if (!file.open(path, tal2::io::FM_CREATE, tal2::io::FA_WRITE))
        return;
    enum class Mode { FirstPerson, BodyParts, Other };
    // The path chooses which speeds are written; one that matches neither name counts as
    // first-person.
    const Mode mode = path.str() == "Animations/3pAnimationsTweaking.con"     ? Mode::BodyParts
                      : path.str() == "Animations/MiscAnimationsTweaking.con" ? Mode::Other
                                                                              : Mode::FirstPerson;
    std::string text;
    for (const std::unique_ptr<AnimationState>& state : mStates) {
        const std::vector<AnimationState::AnimationInfo>& animations = state->getAnimations();
        if (animations.empty())
            continue;
        if (mode == Mode::FirstPerson) {
            // The first-person speed is in slot 1, so a state without that slot has nothing to
            // write here.
            if (animations.size() < 2)
                continue;
            text += "AnimationStateMachine.set1pAnimationSpeed " + tal2::scriptArg(state->getName()) + " " +
                    tal2::floatText(animations[1].mSpeed) + "\n";
        } else {
            const std::string& name = state->getName();
            const bool bodyPart = name.find("Lb_") != std::string::npos || name.find("Ub_") != std::string::npos;
            // Sends a state to one of the two third-person files: Ub_Run is written in BodyParts
            // mode and skipped in Other, Jump the other way round.
            if (bodyPart != (mode == Mode::BodyParts))
                continue;
            text += "AnimationStateMachine.set3pAnimationSpeed " + tal2::scriptArg(name) + " " +
                    tal2::floatText(animations[0].mSpeed) + "\n";
        }
        // Reached only by states written above. The flag is cleared but does not filter: unchanged
        // speeds are written too.
        state->clearSpeedChanged();
    }
    file.write(text);
}

// A state with two clips lands in the first-person file and in one of the other two.
void AnimationStateMachine::writeAnimationSpeedChanges() {
    for (const char* file : {"Animations/1pAnimationsTweaking.con", "Animations/3pAnimationsTweaking.con",
             "Animations/MiscAnimationsTweaking.con"})
        writeAnimationSpeedChanges(*tal2::io::GamePath::confine(file));
}

}  // namespace quor::anim
