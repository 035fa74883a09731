#pragma once
// SoldierVoice: what the soldier says and sounds like: spoken lines with their hand signs and mouth
// shapes, the face's look, the radio voices, and the sounds of his movement, hits and refills.
#include "sound/api/ITone.h"
#include "world/api/ISoldierSpeech.h"
#include "world/services/sound/ISoldierSound.h"

#include <list>
#include <memory>
#include <string>

namespace quor::tal2::world {

class Bundle;
class SoldierBody;

// It answers the soldier's speech that the game's services and commands ask for.
class SoldierVoice : public ISoldierSpeech {
public:
    // A radio voice: the cue the soldier's radio performance plays.
    enum RadioVoice : int {};

    SoldierVoice(Bundle& soldier, SoldierBody& body) : mSoldier(soldier), mBody(body) {}

    // The first bound animated bundle (the face) takes the state.
    void playFaceAnimation(int state);
    void playFaceAnimation(const std::string& name);
    // The face looks around again, unless a line is being mouthed.
    void restFace();
    bool isSpeaking() const { return !mSpeechQueue.empty(); }
    // Hand sign 0 to 6 (others: none) and the letters the mouth shapes.
    void speakLine(int handSign, const std::string& text);
    // As speakLine with the hand sign kept within 0 to 6, restarting the mouth and loading the sound.
    void speak(int handSign, const std::string& text, const std::string& soundName) override;
    void playVoice(RadioVoice voice);
    // The mouth shapes of the queued letters, one per 0.1 s, and the look back half a second after.
    void updateSpeech(float timeStep);

    // The animations' sound trigger: the upper body's, on foot the lower body's when the upper has none.
    int getSoundTrigger() const;
    // The movement sound of this update (the animation's trigger).
    void updateSound(float timeStep);
    // A sound of the moment (damage, a hit).
    void playSound(SoldierSoundTrigger trigger);
    void triggerRefillAmmoSound() override { playSound(SSTRefill); }
    // The ground material the footsteps sound of.
    void setMaterial(unsigned int material);

    float getSpeechTimer() const { return mSpeechTimer; }
    // The letters still to be mouthed.
    const std::list<char>& getSpeechQueue() const { return mSpeechQueue; }
    RadioVoice getRadioVoice() const { return mRadioVoice; }
    ISoldierSound* getSoldierSound() const { return mSoldierSound.get(); }

private:
    // The test builder puts a soldier into states no input reaches on its own.
    friend struct SoldierTestAccess;
    Bundle& mSoldier;
    SoldierBody& mBody;
    float mSpeechTimer = 0.0f;
    std::list<char> mSpeechQueue;
    RadioVoice mRadioVoice{};
    std::unique_ptr<gw::ITone> mTone;
    std::unique_ptr<ISoldierSound> mSoldierSound{ISoldierSound::create()};
};

}  // namespace quor::tal2::world
