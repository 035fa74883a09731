#pragma once
// The part of the game's soldier (template class 38035) that projectile tests ask on the server: where
// the soldier stood as a remote shooter saw it. Soldier objects derive from it, so it is reached from the
// object by a cast.
#include "core/Vector.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IObject.h"
#include "world/api/ObjectKindCast.h"

namespace quor::tal2::world {

class IPlayer;

class ISoldierLatency {
public:
    // The position the shooter's latency puts the soldier at; the current one where nothing is kept.
    // The result is shared by all soldiers and overwritten by the next call.
    virtual const Pos3& getLatencyPosition(IPlayer* shooter) = 0;

protected:
    ~ISoldierLatency() = default;
};

// The soldier behind the object (one of template class 38035), or null.
inline ISoldierLatency* getSoldierLatency(IObject* object) {
    return objectOfKind<ISoldierLatency>(object, CID_GWSoldierTemplate);
}

}  // namespace quor::tal2::world
