// The soldier's face and voice: hand signs, the mouth shapes of spoken letters, the look it returns to,
// the tone of a spoken line, the radio voices and the soldier's sounds.
#include "world/game/soldier/SoldierVoice.h"

#include "anim/machine/AnimationStateMachine.h"
#include "core/Debug.h"
#include "sound/api/IPerformance.h"
#include "world/api/IAnimatedBundle.h"
#include "world/api/ISoundObject.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/template/Bundle.h"

#include <algorithm>

namespace quor::tal2::world {
namespace {

// The hand sign layer of the body is driven apart from the face, so a sign can run while the mouth
// moves.
constexpr int kHandSignLayer = 3;
constexpr int kHandSignCount = 7;
constexpr float kLetterTime = 0.1f;
constexpr float kLookBackTime = 0.5f;
constexpr unsigned int kRadioPerformance = 23;

const anim::AnimationStateMachine* speechMachine() {
    return anim::AnimationStateMachine::getActiveAnimationStateMachine();
}

// The first hand sign's state, -1 (logged) when the machine lacks it.
int firstHandSign(const anim::AnimationStateMachine& machine) {
    // The name of the first sign is enough: callers add the sign's number to this state, so the
    // machine has to keep the seven hand sign states in one unbroken run.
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

void SoldierVoice::playFaceAnimation(int state) {
    if (IAnimatedBundle* bundle = face(mBody.getBoundChildren()))
        bundle->setAnimationState(state);
}

void SoldierVoice::playFaceAnimation(const std::string& name) {
    if (IAnimatedBundle* bundle = face(mBody.getBoundChildren()))
        bundle->setAnimationState(name);
}

// While letters are queued, updateSpeech owns the face and brings the look back itself. Once the
// last letter has been taken the queue is empty, so a call in the half second after it changes the
// face at once.
void SoldierVoice::restFace() {
    if (!mSpeechQueue.empty())
        return;
    if (const anim::AnimationStateMachine* machine = speechMachine())
        playFaceAnimation(machine->findState("FaceLook", true));
}

// Appends to whatever is still being mouthed and leaves the timer and the tone alone. A sign
// outside 0 to 6, or no active machine, skips only the sign and the letters are still queued; a
// valid sign whose first state is missing drops the whole line.
void SoldierVoice::speakLine(int handSign, const std::string& text) {
    const anim::AnimationStateMachine* machine = speechMachine();
    if (handSign >= 0 && handSign < kHandSignCount && machine) {
        const int first = firstHandSign(*machine);
        if (first < 0)
            return;
        mBody.layer(kHandSignLayer).setCurrentState(first + handSign);
    }
    mSpeechQueue.insert(mSpeechQueue.end(), text.begin(), text.end());
}

// Unlike speakLine this replaces the queued letters, and without a machine or hand sign state it
// leaves the line being spoken untouched. A sign of -1 is played as 0 and one of 9 as 6.
void SoldierVoice::speak(int handSign, const std::string& text, const std::string& soundName) {
    const anim::AnimationStateMachine* machine = speechMachine();
    if (!machine)
        return;
    const int first = firstHandSign(*machine);
    if (first < 0)
        return;
    mBody.layer(kHandSignLayer).setCurrentState(first + std::clamp(handSign, 0, kHandSignCount - 1));
    mSpeechQueue.assign(text.begin(), text.end());
    // A zero timer lets the next update with a positive time step take the first letter at once
    // instead of waiting out the previous line.
    mSpeechTimer = 0.0f;
    mTone.reset(gw::ITone::create());
    if (!mTone) {
        // The letters are already queued here, so the mouth moves even when there is no tone to
        // load.
        debugError() << "couldn't create tone in speak for:" << soundName;
        return;
    }
    mTone->load(soundName, false, false);
}

void SoldierVoice::playVoice(RadioVoice voice) {
    ISoundObject* sound = mSoldier.getSoundObject();
    if (!sound)
        return;
    // Stored before the patch is looked up, so getRadioVoice gives the requested voice even if the
    // performance or patch is absent.
    mRadioVoice = voice;
    gw::IPerformance* radio = sound->getPerformance(kRadioPerformance);
    if (gw::ISoundPatch* patch = radio ? radio->getSoundPatch(static_cast<unsigned int>(voice)) : nullptr)
        patch->play();
}

// One timer has two uses: the gap between letters while the queue is filled, and the wait before
// the look back once it is empty. With two letters that both have mouth shapes, the first is shown
// for 0.1 s, the second sets 0.5 s, and then FaceLook returns.
void SoldierVoice::updateSpeech(float timeStep) {
    if (mSpeechQueue.empty()) {
        if (mSpeechTimer > 0.0f) {
            mSpeechTimer -= timeStep;
            if (mSpeechTimer <= 0.0f) {
                // Stopping at exactly zero makes the look back happen once; later updates with an
                // empty queue fail the test above.
                mSpeechTimer = 0.0f;
                playFaceAnimation("FaceLook");
            }
        }
        return;
    }
    mSpeechTimer -= timeStep;
    if (mSpeechTimer > 0.0f)
        return;
    const char letter = mSpeechQueue.front();
    mSpeechQueue.pop_front();
    const anim::AnimationStateMachine* machine = speechMachine();
    const int mouth = machine ? machine->getSpeakConnectionState(static_cast<signed char>(letter)) : -1;
    // A letter without a mouth shape leaves the timer at or below zero, so the next letter follows
    // on the next update rather than after 0.1 s.
    if (mouth >= 0) {
        playFaceAnimation(mouth);
        mSpeechTimer = kLetterTime;
    }
    // Overrides the last letter's 0.1 s. A line appended by speakLine during this wait begins only
    // when the rest of it has run out.
    if (mSpeechQueue.empty())
        mSpeechTimer = kLookBackTime;
}

int SoldierVoice::getSoundTrigger() const {
    const int upper = mBody.layer(1).getSoundTrigger();
    // With a parent the upper body's answer is final, even 0, so the lower body's trigger can't
    // sound there.
    if (mSoldier.getParent() || upper != 0)
        return upper;
    return mBody.layer(0).getSoundTrigger();
}

void SoldierVoice::updateSound(float timeStep) {
    if (ISoundObject* sound = mSoldier.getSoundObject(); sound && mSoldierSound)
        mSoldierSound->update(timeStep, sound, SoldierSoundTrigger(getSoundTrigger()));
}

void SoldierVoice::playSound(SoldierSoundTrigger trigger) {
    // The time step is zero because this call comes on top of updateSound, which already passes on
    // the elapsed time.
    if (ISoundObject* sound = mSoldier.getSoundObject(); sound && mSoldierSound)
        mSoldierSound->update(0.0f, sound, trigger);
}

void SoldierVoice::setMaterial(unsigned int material) {
    if (mSoldierSound)
        mSoldierSound->setMaterial(material);
}

}  // namespace quor::tal2::world
