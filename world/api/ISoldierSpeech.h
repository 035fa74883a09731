#pragma once
// The part of the game's soldier (template class 38035) that the console's debug speech reaches: a spoken
// line with its hand sign and sound. The soldier's voice answers it.
#include "world/api/GameObjectKinds.h"
#include "world/api/ObjectKindCast.h"

#include <string>

namespace quor::tal2::world {

class ISoldierSpeech {
public:
    // Hand sign kept within 0 to 6; the phrase's letters shape the mouth; the sound plays through a tone.
    virtual void speak(int handSign, const std::string& phrase, const std::string& soundName) = 0;
    // The sound of ammunition refilled at a supply depot.
    virtual void triggerRefillAmmoSound() {}

protected:
    ~ISoldierSpeech() = default;
};

// The soldier behind the object, or null.
inline ISoldierSpeech* getSoldierSpeech(IObject* object) {
    return objectOfKind<ISoldierSpeech>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
