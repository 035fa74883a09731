#pragma once
// SoldierVoice: what the soldier says and sounds like: spoken lines with their hand signs and mouth
// shapes, the face's look, the radio voices and the movement sounds.
#include "sound/api/ITone.h"
#include "world/services/sound/ISoldierSound.h"

#include <list>
#include <memory>

namespace quor::tal2::world {

class GWSoldier;

class SoldierVoice {
public:
    // A radio voice: the cue the soldier's radio performance plays.
    enum RadioVoice : int {};

    float getSpeechTimer() const { return mSpeechTimer; }
    void setSpeechTimer(float seconds) { mSpeechTimer = seconds; }
    // The letters still to be mouthed.
    const std::list<char>& getSpeechQueue() const { return mSpeechQueue; }
    RadioVoice getRadioVoice() const { return mRadioVoice; }
    ISoldierSound* getSoldierSound() const { return mSoldierSound.get(); }
    void setSoldierSound(std::unique_ptr<ISoldierSound> sound) { mSoldierSound = std::move(sound); }

private:
    friend class GWSoldier;

    float mSpeechTimer = 0.0f;
    std::list<char> mSpeechQueue;
    RadioVoice mRadioVoice{};
    std::unique_ptr<gw::ITone> mTone;
    std::unique_ptr<ISoldierSound> mSoldierSound{ISoldierSound::create()};
};

}  // namespace quor::tal2::world
