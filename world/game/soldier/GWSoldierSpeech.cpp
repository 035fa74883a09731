// The soldier's face: hand signs, the mouth shapes of spoken letters, the look it returns to, the tone of
// a spoken line and the radio voices.
#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "sound/api/IPerformance.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/ISoundObject.h"
#include "world/game/soldier/GWSoldier.h"

#include <algorithm>

namespace quor::tal2::world {
namespace {

constexpr int kHandSignLayer = 3;
constexpr int kHandSignCount = 7;
constexpr float kLetterTime = 0.1f;
constexpr float kLookBackTime = 0.5f;
constexpr unsigned int kRadioPerformance = 23;

// The first hand sign's state, -1 (logged) when the machine lacks it.
int firstHandSign(const anim::AnimationStateMachine& machine) {
    // Callers add the sign's number to this id, so the machine must number the seven hand signs
    // consecutively, starting with this one.
    const int state = machine.findState("HandSign_Freeze");
    if (state < 0)
        debugError() << "handsign not found";
    return state;
}

// The first bound child that is an animated bundle: the face.
IAnimatedBundle* face(const std::vector<ChildToSkeleton>& children) {
    for (const ChildToSkeleton& bound : children)
        if (IAnimatedBundle* bundle = asAnimatedBundle(bound.object))
            return bundle;
    return nullptr;
}

}  // namespace

void GWSoldier::playFaceAnimation(int state) {
    if (IAnimatedBundle* bundle = face(mBody.mBoundChildren))
        bundle->setAnimationState(state);
}

void GWSoldier::playFaceAnimation(const std::string& name) {
    if (IAnimatedBundle* bundle = face(mBody.mBoundChildren))
        bundle->setAnimationState(name);
}

// Appends to the letters still waiting and leaves the timer alone, so lines queue up one behind
// the other. A sign outside 0 to 6 plays no sign, but the text is still queued.
void GWSoldier::speakLine(int handSign, const std::string& text) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (handSign >= 0 && handSign < kHandSignCount && machine) {
        const int first = firstHandSign(*machine);
        if (first < 0)
            return;
        setAnimationState(kHandSignLayer, first + handSign);
    }
    mVoice.mSpeechQueue.insert(mVoice.mSpeechQueue.end(), text.begin(), text.end());
}

void GWSoldier::speak(int handSign, const std::string& text, const std::string& soundName) {
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    if (!machine)
        return;
    const int first = firstHandSign(*machine);
    if (first < 0)
        return;
    // Unlike speakLine, a number out of range still plays a sign: 9 becomes 6 and -1 becomes 0.
    setAnimationState(kHandSignLayer, first + std::clamp(handSign, 0, kHandSignCount - 1));
    // Replaces whatever was still being spoken; the zeroed timer lets the next updateSpeech take
    // the first letter at once. Both are set before the tone is created, so the mouth moves even
    // when there is no tone.
    mVoice.mSpeechQueue.assign(text.begin(), text.end());
    mVoice.mSpeechTimer = 0.0f;
    mVoice.mTone.reset(gw::ITone::create());
    if (!mVoice.mTone) {
        debugError() << "couldn't create tone in speak for:" << soundName;
        return;
    }
    mVoice.mTone->load(soundName, false, false);
}

void GWSoldier::playVoice(SoldierVoice::RadioVoice voice) {
    if (!mSoundObject)
        return;
    // The voice is recorded even when the performance or its patch is missing and nothing plays.
    mVoice.mRadioVoice = voice;
    gw::IPerformance* radio = mSoundObject->getPerformance(kRadioPerformance);
    if (gw::ISoundPatch* patch = radio ? radio->getSoundPatch(static_cast<unsigned int>(voice)) : nullptr)
        patch->play();
}

void GWSoldier::updateSpeech(float timeStep) {
    if (mVoice.mSpeechQueue.empty()) {
        // The timer doubles as the wait before the face returns to its look. It is set to exactly
        // 0 once that is done, so the look is set once and not on each later tick.
        if (mVoice.mSpeechTimer > 0.0f) {
            mVoice.mSpeechTimer -= timeStep;
            if (mVoice.mSpeechTimer <= 0.0f) {
                mVoice.mSpeechTimer = 0.0f;
                playFaceAnimation("FaceLook");
            }
        }
        return;
    }
    // At most one letter is taken per call, and time overshot is not carried over: with steps of
    // 0.03 a letter lasts four calls, 0.12 seconds rather than 0.1.
    mVoice.mSpeechTimer -= timeStep;
    if (mVoice.mSpeechTimer > 0.0f)
        return;
    const char letter = mVoice.mSpeechQueue.front();
    mVoice.mSpeechQueue.pop_front();
    const anim::AnimationStateMachine* machine = anim::AnimationStateMachine::getActiveAnimationStateMachine();
    // The cast gives the same number whether or not the platform's char is signed: byte 0xE9 is
    // passed as -23.
    const int mouth = machine ? machine->getSpeakConnectionState(static_cast<signed char>(letter)) : -1;
    // A letter without a mouth shape leaves the timer at or below zero, so the next call goes
    // straight on to the following letter.
    if (mouth >= 0) {
        playFaceAnimation(mouth);
        mVoice.mSpeechTimer = kLetterTime;
    }
    // Overwrites the letter time, so the last mouth shape is held for half a second before the
    // look returns.
    if (mVoice.mSpeechQueue.empty())
        mVoice.mSpeechTimer = kLookBackTime;
}

}  // namespace quor::tal2::world
