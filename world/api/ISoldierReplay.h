#pragma once
// The part of the game's soldier (template class 38035) that a client's re-simulation of its own player
// switches: while replaying, the soldier's ticks leave sound, timers and what the player sees alone. The
// soldier's body answers it.
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class ISoldierReplay {
public:
    virtual void setIsReplaying(bool replaying) = 0;

protected:
    ~ISoldierReplay() = default;
};

// The soldier behind the object (one of template class 38035), or null.
inline ISoldierReplay* getSoldierReplay(IObject* object) {
    return objectOfKind<ISoldierReplay>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
